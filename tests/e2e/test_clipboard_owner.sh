# A press right after a hand-off that put the selection on the clipboard: the copy in the application in
# front must still reach the next action. Selvane owns the clipboard after such a hand-off, so the copy
# (EmptyClipboard) waits for Selvane's clipboard window, whose thread pauses between Ctrl+C and the read.
# Selvane answers that window while it pauses, so the read finds the copy, not an empty selection.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/services_lib.sh"

S='solar panel'
BING_TRANSLATOR=$(set_picture 3)   # Image86, the English set's Bing Translator picture
SEARCH="$GOOGLE$GOOGLE_QUERY$S&lr=lang_us&hl=us&num=100"

notepad_start "$S"
start_in_front_of_notepad
for round in 1 2 3 4; do
  expect_address "$BING_TRANSLATOR" left "$BING/translator" "round $round: Image86" || continue
  expect_typed "$S$S"'\r\n' "$S" "round $round: Image86 left"
  expect_address "$BING_TRANSLATOR" right "$SEARCH" "round $round: Image86, the press after the paste," || true
done
report_mismatches
echo "clipboard owner: all checks passed"
