# Selections that an address or the shell would turn into something else, through the real exe: the
# delimiters of an address in the selection arrive escaped, the same on the shell path (notepad in front,
# the recorder as the browser) and the keystroke path (the browser-like window in front), in a query, a
# path, the right button's search and the Baidu address inside Google's page translation; a long selection
# is cut so that the address fits what Wine's shell hands over whole; a stored time range too long for any
# address opens nothing; and Selvane goes on running.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/services_lib.sh"

SETTINGS_KEY="$PRODUCT_KEY\\Selvane"
METAGER_PICTURE=$(place Image155)  # in "Meta Search Engines"
METAGER=https://metager.org/meta/meta.ger3?eingabe=
DUCKDUCKGO_PICTURE=$(place Image149)  # in "Search in Search Engines"
BAIDU_PICTURE=$(place Image148)
WIKIPEDIA_PICTURE=$(place Image13)  # in "Encyclopedia Engines Search"
MERRIAM_PICTURE=$(place Image160)
BAIDU="$TRANSLATE/translate?hl=en&sl=zh-CN&u=https://www.baidu.com/s?wd="
ADDRESS_UNITS=771  # the longest address the shell path opens under Wine
TAIL='&lr=lang_us&hl=us&num=100'

digits() { local text=; while [ ${#text} -lt "$1" ]; do text+=0123456789; done; echo "${text:0:$1}"; }
thousand=$(digits 1000)
ten_thousand=$(digits 10000)

# The selection, what MetaGer receives, what the case is.
cases=(
  "$thousand" "$METAGER${thousand:0:$((ADDRESS_UNITS - ${#METAGER}))}" "1,000 characters"
  "$ten_thousand" "$METAGER${ten_thousand:0:$((ADDRESS_UNITS - ${#METAGER}))}" "10,000 characters"
  '%USERNAME% %PATH%' "$METAGER%25USERNAME%25 %25PATH%25" "environment references"
  'C:\Users\' "${METAGER}C:%5CUsers%5C" "a trailing backslash"
  'say "hi" \"now\"' "${METAGER}say %22hi%22 %5C%22now%5C%22" "quotes"
  $'two\r\nlines' "${METAGER}two%0D%0Alines" "a line break"
  'Привет, мир' "${METAGER}Привет, мир" "Cyrillic"
  'smile 😀 twice 😀😀' "${METAGER}smile 😀 twice 😀😀" "an emoji"
)

notepad_start 'solar panel'
start_in_front_of_notepad

for ((i = 0; i < ${#cases[@]}; i += 3)); do
  selection=${cases[i]} expected=${cases[i + 1]} what=${cases[i + 2]}
  notepad_reset "$selection"
  expect_opened "$METAGER_PICTURE" left "$expected" "MetaGer with $what:"
  selvane_running || fail "Selvane ended after the selection with $what"
done

# The delimiters of an address in a selection, on the shell path: the picture, its button, the selection and
# the address. The nested Baidu address escapes the escapes once more, for Google's decoding of its "u".
delimiters=(
  "$DUCKDUCKGO_PICTURE" left 'C++ tutorial' 'https://duckduckgo.com/?q=C%2B%2B tutorial'
  "$DUCKDUCKGO_PICTURE" left 'C# generics' 'https://duckduckgo.com/?q=C%23 generics'
  "$DUCKDUCKGO_PICTURE" left 'Tom & Jerry' 'https://duckduckgo.com/?q=Tom %26 Jerry'
  "$DUCKDUCKGO_PICTURE" left 'a+b=c' 'https://duckduckgo.com/?q=a%2Bb=c'
  "$WIKIPEDIA_PICTURE" left 'C# generics' 'https://en.wikipedia.org/wiki/C%23 generics'
  "$WIKIPEDIA_PICTURE" left 'what is 50% of 80?' 'https://en.wikipedia.org/wiki/what is 50%25 of 80%3F'
  "$MERRIAM_PICTURE" left 'C# generics' 'https://www.merriam-webster.com/dictionary/C%23 generics'
  "$METAGER_PICTURE" right 'AT&T' "$GOOGLE$GOOGLE_QUERY""AT%26T$TAIL"
  "$METAGER_PICTURE" right 'C++ tutorial' "$GOOGLE$GOOGLE_QUERY""C%2B%2B tutorial$TAIL"
  "$BAIDU_PICTURE" left 'AT&T' "$BAIDU""AT%2526T"
  "$BAIDU_PICTURE" left 'what is 50% of 80?' "$BAIDU""what is 50%2525 of 80%253F"
)
for ((i = 0; i < ${#delimiters[@]}; i += 4)); do
  place=${delimiters[i]} button=${delimiters[i + 1]} selection=${delimiters[i + 2]} expected=${delimiters[i + 3]}
  notepad_reset "$selection"
  expect_opened "$place" "$button" "$expected" "[$selection] at ($place):"
done

# The right button's search cuts the selection before its tail.
google=$GOOGLE$GOOGLE_QUERY
notepad_reset "$ten_thousand"
expect_opened "$METAGER_PICTURE" right "$google${ten_thousand:0:$((ADDRESS_UNITS - ${#google} - ${#TAIL}))}$TAIL" \
  "MetaGer's search with 10,000 characters:"

# A stored time range that no address can hold: the search copies, then opens nothing.
reg_set_sz "$SETTINGS_KEY" Time "$(printf '&as_qdr=w1%.0s' $(seq 100))"
notepad_reset 'solar panel'
clipboard_put marker
opened=$(recorder_count)
press_main right "$METAGER_PICTURE"
end=$((SECONDS + 5))
while [ "$(clipboard_text)" != 'solar panel' ] && [ $SECONDS -lt $end ]; do sleep 0.2; done
expect_eq "$(clipboard_text)" 'solar panel' "the clipboard after the search with a huge time range (it copied)"
sleep 1.5
expect_eq "$(recorder_count)" "$opened" "addresses opened with a time range too long for any address"
selvane_running || fail "Selvane ended after a search with a huge time range"

reg_set_sz "$SETTINGS_KEY" Time all
expect_opened "$METAGER_PICTURE" left "${METAGER}solar panel" "MetaGer afterwards:"
selvane_running || fail "Selvane ended"

# The same selections on the keystroke path, with the browser-like window in front: the address field gets
# the same address, and the clipboard the selection back as it was selected.
browserlike_start 'solar panel'
for ((i = 0; i < ${#delimiters[@]}; i += 4)); do
  place=${delimiters[i]} button=${delimiters[i + 1]} selection=${delimiters[i + 2]} expected=${delimiters[i + 3]}
  wine_run "$(win_path "$E2E_TOOLS/edittext.exe")" set "$BROWSER_TITLE" "$selection" || fail "the address field is gone"
  : >"$BROWSER_LOG"
  press_main "$button" "$place"
  wait_for 10 grep -q '^enter ' "$BROWSER_LOG" || fail "[$selection]: no Enter reached the address field: $(cat "$BROWSER_LOG")"
  expect_eq "$(sed -n 's/^enter //p' "$BROWSER_LOG")" "$expected" "[$selection] at ($place) $button: the address field"
  end=$((SECONDS + 5))
  while [ "$(clipboard_text)" != "$selection" ] && [ $SECONDS -lt $end ]; do sleep 0.2; done
  expect_eq "$(clipboard_text)" "$selection" "the clipboard after [$selection]"
done
selvane_running || fail "Selvane ended"
echo "hostile selections: all checks passed"
