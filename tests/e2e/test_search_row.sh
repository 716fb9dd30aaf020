# The Google search row and the search engines with real mouse input: "G-nl" searches with the left
# button and translates with the right in search mode, and the other way round in translation mode; the
# YouTube picture takes the stored time range in its own terms; the Dogpile picture, with a browser in
# front, types its home page, waits, tabs to the search field, pastes the selection and presses Enter.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/services_lib.sh"

SETTINGS_KEY="$PRODUCT_KEY\\Selvane"
S='solar panel'
G_NL=$(place Image3)        # in "Google Search"
YOUTUBE=$(place Image20)    # in "Video Search"
DOGPILE=$(place Image16)    # in "Search in Search Engines"
DUTCH_SEARCH="$GOOGLE$GOOGLE_QUERY$S&lr=lang_nl&hl=nl&num=100"
DUTCH_TRANSLATION="$TRANSLATE/#auto/nl/$S"

notepad_start "$S"
clipboard_put 'stale clipboard'
start_in_front_of_notepad

expect_opened "$G_NL" left "$DUTCH_SEARCH" "G-nl in search mode,"
expect_opened "$G_NL" right "$DUTCH_TRANSLATION" "G-nl in search mode,"

click_option "$TRANSLATION_MODE"
wait_reg "$SETTINGS_KEY" DoTranslate dword:1
expect_opened "$G_NL" left "$DUTCH_TRANSLATION" "G-nl in translation mode,"
expect_opened "$G_NL" right "$DUTCH_SEARCH" "G-nl in translation mode,"

click_option "$ONE_WEEK"
wait_reg "$SETTINGS_KEY" Time 'sz:&as_qdr=w1'
expect_opened "$YOUTUBE" left "https://www.youtube.com/results?search_query=$S&sp=EgIIAw%253D%253D" "YouTube with 1 Week,"
expect_opened "$G_NL" right "$DUTCH_SEARCH&as_qdr=w1" "G-nl with 1 Week,"

# Dogpile into a window that Selvane takes for Chrome: the keystroke path, so nothing goes to the shell.
browserlike_start "$S"
expect_eq "$(foreground_title)" "$BROWSER_TITLE" "the window in front"
: >"$BROWSER_LOG"
opened=$(recorder_count)

press_main left "$DOGPILE"
wait_for 15 bash -c "[ \$(grep -c '^enter ' '$BROWSER_LOG') -ge 2 ]" ||
  fail "the browser-like window did not get two Enters: $(paste -sd' ' "$BROWSER_LOG")"
# The keys in the order they came, Ctrl itself left out: V with Ctrl is "^v", Tab "{tab}", Enter "{enter}".
keys=$(awk 'BEGIN { name["0x43"] = "c"; name["0x4C"] = "l"; name["0x54"] = "t"; name["0x56"] = "v" }
  $1 == "key" && $2 != "0x11" {
    k = $2 == "0x09" ? "{tab}" : $2 == "0x0D" ? "{enter}" : $2
    if ($3 == "ctrl" && $2 in name) k = "^" name[$2]
    printf "%s%s", sep, k; sep = " " }' "$BROWSER_LOG")
expect_eq "$keys" "^c ^l ^v {enter} {tab} {tab} {tab} {tab} ^v {enter}" "the keys the browser received"
expect_eq "$(grep '^enter ' "$BROWSER_LOG" | head -1)" "enter https://www.dogpile.com/" "the home page typed before the first Enter"
expect_eq "$(grep '^enter ' "$BROWSER_LOG" | tail -1)" "enter https://www.dogpile.com/$S" "the field at the second Enter (the selection pasted)"
expect_eq "$(recorder_count)" "$opened" "addresses opened by the shell"
expect_eq "$(clipboard_text)" "$S" "the clipboard after the hand-off"
echo "search row: all checks passed"
