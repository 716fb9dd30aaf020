# The translation sets with real mouse input: "China" shows the Chinese set, whose first picture opens
# Google Translate with the Chinese selection intact; the right button of the Dutch set's DeepL picture
# runs the Dutch general search with the stored result count; a Bing Translator picture opens the
# translator's page and, after its wait, pastes the selection into the window in front and presses Enter.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/services_lib.sh"

SETTINGS_KEY="$PRODUCT_KEY\\Selvane"
CHINESE='中文'
S='solar panel'
UP_ARROW=$(place UpDown1 8 6)  # the upper arrow of "Search Results"' up-down

notepad_start "$CHINESE"
clipboard_put 'stale clipboard'
start_in_front_of_notepad

click_option "$(language_button China)"
expect_opened "$(set_picture 1)" left "$TRANSLATE/#auto/zh-CN/$CHINESE" "the Chinese set's first picture,"

notepad_reset "$S"
click_option "$UP_ARROW"
wait_reg "$SETTINGS_KEY" SearchResults dword:110
click_option "$(language_button Dutch)"
expect_opened "$(set_picture 1)" right "$GOOGLE$GOOGLE_QUERY$S&lr=lang_nl&hl=nl&num=110" "the Dutch set's DeepL picture,"

expect_opened "$(set_picture 3)" left "$BING/translator" "the Dutch set's Bing Translator picture,"
# The selection is still selected in notepad; with the caret at the end the paste shows.
edit_text end
wait_notepad_text "$S$S"'\r\n' ||
  fail "notepad holds [$NOTEPAD_NOW] after the translator's wait, expected the selection pasted and Enter"
echo "ok: the selection was pasted into notepad and Enter pressed"
expect_eq "$(foreground_title)" "$NOTEPAD_TITLE" "the window in front"
expect_eq "$(clipboard_text)" "$S" "the clipboard after the hand-off"
echo "translation: all checks passed"
