# A keystroke hand-off with nothing selected in the browser and a picture on the clipboard (a DIB and a
# private format of the program that copied it): the address is pasted, and afterwards the clipboard holds
# the picture and the private format again, byte for byte, and no empty text in their place.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/services_lib.sh"

clipboard_tool() { wine_run "$(win_path "$E2E_TOOLS/clipboard.exe")" "$@" 2>/dev/null; }

browserlike_start ''
selvane_start Selvane.exe
wait_main_window
sleep 0.5
bring_to_front "$BROWSER_TITLE" || fail "the browser-like window cannot come to the front"

clipboard_tool picture || fail "the picture cannot be put on the clipboard"
before=$(clipboard_tool describe)
grep -q '^text: no$' <<<"$before" && grep -q '^dib: 28000000' <<<"$before" && grep -q '^private: 0001feff007f80' <<<"$before" ||
  fail "the clipboard does not hold the picture alone: $before"

: >"$BROWSER_LOG"
press_main left "$ETOOLS"
wait_for 10 grep -q '^enter ' "$BROWSER_LOG" || fail "no Enter reached the address field: $(cat "$BROWSER_LOG")"
entered_ms=$(now_ms)
expect_eq "$(grep '^enter ' "$BROWSER_LOG")" "enter https://www.etools.ch/searchSubmit.do?query=&country=web&language=all" \
  "what the address field received"
# The clipboard is put back after the Enter, in time.
clipboard_described() { now=$(clipboard_tool describe) && [ "$now" == "$1" ]; }
put_back_wait "$entered_ms" clipboard_described "$before" ||
  fail "the clipboard after the hand-off, $(put_back_allowed): expected [$before], got [${now:-}]"
echo "ok: the clipboard was put back (seen by a look started $PUT_BACK_LOOK_MS ms after the Enter)"
selvane_running || fail "Selvane ended"
echo "clipboard kept: all checks passed"
