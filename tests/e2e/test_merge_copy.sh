# Merge copy with real input: double clicks on the copy picture in front of notepad, the clipboard read by
# another program after each. Once the selection is gathered (and ended by the merge copy's "{right}"),
# further merge copies find on the clipboard what the last one put there and append nothing; a new
# selection is appended again.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/services_lib.sh"

COPY_PICTURE=$(place Image28)

clipboard_sequence() { wine_run "$(win_path "$E2E_TOOLS/clipboard.exe")" seq 2>/dev/null; }

# A left double click on the copy picture: a plain copy, then the merge copy.
merge_copy() {
  local sx sy x y
  read -r x y <<<"$COPY_PICTURE"
  read -r sx sy < <(main_to_screen "$x" "$y")
  xdotool mousemove $((sx + 1)) $((sy + 1)) sleep 0.05 mousemove "$sx" "$sy" sleep 0.1 click --repeat 2 --delay 80 1
}

# Waits until the clipboard holds $1, for at most 10 s, then checks it under the name $2.
wait_clipboard() {
  local end=$((SECONDS + 10)) now
  while now=$(clipboard_text) && [ "$now" != "$1" ] && [ $SECONDS -lt $end ]; do sleep 0.2; done
  expect_eq "$now" "$1" "$2"
}

notepad_start 'alpha'
start_in_front_of_notepad

merge_copy
wait_clipboard 'alpha ' "the clipboard after the first merge copy"
for press in 2 3 4 5; do
  # Nothing is selected now, and notepad copies nothing: the only write is the merge copy's own.
  before=$(clipboard_sequence)
  merge_copy
  wait_for 10 bash -c "[ \"\$('$SELVANE_WINE' '$(win_path "$E2E_TOOLS/clipboard.exe")' seq 2>/dev/null)\" != '$before' ]" ||
    fail "merge copy $press did not write the clipboard"
  expect_eq "$(clipboard_text)" 'alpha ' "the clipboard after merge copy $press without a new selection"
done

notepad_reset 'beta'
merge_copy
wait_clipboard 'alpha beta ' "the clipboard after a merge copy of a new selection"
selvane_running || fail "Selvane ended"
echo "merge copy: all checks passed"
