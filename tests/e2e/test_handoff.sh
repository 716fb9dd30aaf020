# The hand-off with real input: text selected in Wine's notepad reaches the recorder browser through the
# MetaGer picture as it was selected, its "&" and "#" escaped so that MetaGer reads them as text.
. "$(dirname "$0")/lib.sh"

selected='solar panel & co #1 — Größe'
in_address='solar panel %26 co %231 — Größe'
notepad_start "$selected"
selvane_start Selvane.exe
wait_main_window
sleep 0.5
settled=$(recorder_count)  # the first run's page

# Image155, the MetaGer picture.
click_main $(place Image155)
recorder_wait_lines $((settled + 1)) 10
address=$(tail -1 "$RECORDER_LOG")
address=${address#argc=1 }
[[ $address == https://*"/meta/meta.ger3?eingabe=$in_address" ]] ||
  fail "MetaGer received [$address], expected its host + /meta/meta.ger3?eingabe=$in_address"
echo "ok: MetaGer received [$address]"

# Notepad kept the focus and its selection.
expect_eq "$(foreground_title)" "$NOTEPAD_TITLE" "the window in front after the click"
wine_run "$(win_path "$E2E_TOOLS/clipboard.exe")" set marker
xdotool key --window 0 ctrl+c
sleep 0.3
expect_eq "$(clipboard_text)" "$selected" "notepad's selection after the hand-off"

# A double quote in the selection would end the browser's argument: it arrives as %22, in one argument.
notepad_retype 'say "hi" now'
expect_eq "$(notepad_selection)" 'say "hi" now' "notepad's new selection"
settled=$(recorder_count)
click_main $(place Image155)
recorder_wait_lines $((settled + 1)) 10
address=$(tail -1 "$RECORDER_LOG")
[[ $address == "argc=1 https://"*"/meta/meta.ger3?eingabe=say %22hi%22 now" ]] ||
  fail "a selection with double quotes gave [$address]"
echo "ok: [$address]"
echo "handoff: all checks passed"
