# The keystroke path into a browser in front: a window titled like Chrome with an address field that logs the
# keys it receives. A left click on the eTools picture copies the selection, selects the address field,
# pastes the address and presses Enter, and puts the selection back on the clipboard.
. "$(dirname "$0")/lib.sh"

selected='solar panel & co #1 — Größe'
browserlike_start "$selected"

selvane_start Selvane.exe
wait_main_window
sleep 0.5
: >"$BROWSER_LOG"

# Image154 (eTools): Left 149 in "Meta Search Engines" at (0, 254) of Panel1.
click_main $((PANEL1_X + ROW_DX + 149 + 16)) $((PANEL1_Y + 254 + ROW_DY + 1 + 16))
wait_for 10 grep -q '^enter ' "$BROWSER_LOG" || fail "no Enter reached the address field: $(cat "$BROWSER_LOG")"
sleep 0.5  # the selection goes back on the clipboard after the Enter
entered=$(grep '^enter ' "$BROWSER_LOG" | tail -1)
entered=${entered#enter }
[[ $entered == https://*"/searchSubmit.do?query=$selected&country=web&language=all" ]] ||
  fail "the address field received [$entered]"
echo "ok: the address field received [$entered]"
# The keys that came with Ctrl held, in order: C, L, V (Ctrl itself is logged as 0x11).
expect_eq "$(grep ' ctrl$' "$BROWSER_LOG" | grep -v '^key 0x11' | cut -d' ' -f2 | paste -sd' ')" "0x43 0x4C 0x56" \
  "the Ctrl keys the field received"
expect_eq "$(clipboard_text)" "$selected" "the clipboard after the hand-off"
echo "browser: all checks passed"
