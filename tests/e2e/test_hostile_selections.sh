# Selections that the shell would turn into something else, through the real exe and the recorder: the
# service receives what was selected, a long selection is cut so that the address fits the shell's command
# line, a stored time range too long for any address opens nothing, and Selvane goes on running.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/services_lib.sh"

SETTINGS_KEY="$PRODUCT_KEY\\Selvane"
METAGER_PICTURE=$(place Image155)  # in "Meta Search Engines"
METAGER=https://metager.org/meta/meta.ger3?eingabe=
ADDRESS_UNITS=704  # the longest address the shell path opens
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
echo "hostile selections: all checks passed"
