# The keystroke path into a browser in front: a window titled like Chrome with an address field that logs the
# keys it receives. A left click on the eTools picture copies the selection, selects the address field,
# pastes the address and presses Enter, and puts the selection back on the clipboard.
. "$(dirname "$0")/lib.sh"

selected='solar panel & co #1 — Größe'
browser_log=$E2E_DIR/browser.log
( cd "$E2E_DIR" && exec "$SELVANE_WINE" "$(win_path "$E2E_TOOLS/browserlike.exe")" "$(win_path "$browser_log")" "$selected" ) \
  >"$E2E_DIR/browserlike.out" 2>&1 &
OTHER_PIDS+=("$!")
wait_for 20 xdotool search --onlyvisible --name '^New Tab - Google Chrome$' || fail "the browser-like window did not show"
browser=$(xdotool search --onlyvisible --name '^New Tab - Google Chrome$' | head -1)
read -r bx by bw bh < <(window_geometry "$browser")
xdotool mousemove $((bx + bw / 2)) $((by + bh / 2))
xdotool windowfocus "$browser"
sleep 0.3

selvane_start Selvane.exe
wait_main_window
sleep 0.5
: >"$browser_log"

# Image154 (eTools): Left 149 in "Meta Search Engines" at (0, 254) of Panel1.
click_main $((PANEL1_X + ROW_DX + 149 + 16)) $((PANEL1_Y + 254 + ROW_DY + 1 + 16))
wait_for 10 grep -q '^enter ' "$browser_log" || fail "no Enter reached the address field: $(cat "$browser_log")"
sleep 0.5  # the selection goes back on the clipboard after the Enter
entered=$(grep '^enter ' "$browser_log" | tail -1)
entered=${entered#enter }
[[ $entered == https://*"/searchSubmit.do?query=$selected&country=web&language=all" ]] ||
  fail "the address field received [$entered]"
echo "ok: the address field received [$entered]"
# The keys that came with Ctrl held, in order: C, L, V (Ctrl itself is logged as 0x11).
expect_eq "$(grep ' ctrl$' "$browser_log" | grep -v '^key 0x11' | cut -d' ' -f2 | paste -sd' ')" "0x43 0x4C 0x56" \
  "the Ctrl keys the field received"
expect_eq "$(clipboard_text)" "$selected" "the clipboard after the hand-off"
echo "browser: all checks passed"
