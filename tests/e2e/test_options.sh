# The search options clicked in the real window shape the right button's address: the exact-phrase box,
# an operator, an extension and a time range; "In New Tab" makes the keystroke path open a tab ("^t")
# instead of going to the address bar. A swapped or dead control shows as a different address or key.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/services_lib.sh"

SETTINGS_KEY="$PRODUCT_KEY\\Selvane"
S='solar panel'
METAGER_PICTURE=$(place Image155)  # in "Meta Search Engines"
METAGER="https://metager.org/meta/meta.ger3?eingabe=$S"
# The boxes of "\"Phase\"" and "Intitle:" ("Google Search Modus"), ".org" ("Search by Extensions") and
# "In New Tab" ("Search Results").
EXACT_PHRASE=$(place CheckBox4)
INTITLE=$(place RadioButton22)
DOT_ORG=$(place RadioButton37)
IN_NEW_TAB=$(place CheckBox1)
QUERY="site:.org intitle:\"$S\""
SEARCH="$GOOGLE$GOOGLE_QUERY$QUERY&lr=lang_us&hl=us&num=100&as_qdr=w1"

notepad_start "$S"
start_in_front_of_notepad

expect_opened "$METAGER_PICTURE" right "$GOOGLE$GOOGLE_QUERY$S&lr=lang_us&hl=us&num=100" "the search before any option,"
click_option "$EXACT_PHRASE"
click_option "$INTITLE"
click_option "$DOT_ORG"
click_option "$ONE_WEEK"
wait_reg "$SETTINGS_KEY" Time 'sz:&as_qdr=w1'
# On the shell path the exact-phrase quotes would end the browser's argument: they arrive as %22.
expect_opened "$METAGER_PICTURE" right "${SEARCH//\"/%22}" "the search with the options,"
expect_opened "$METAGER_PICTURE" left "$METAGER" "MetaGer's own hand-off, which takes no options,"
# (Clicked while notepad is in front: the browser-like window would cover the box.)
click_option "$IN_NEW_TAB"
wait_reg "$SETTINGS_KEY" InNewTab dword:1

# The keystroke path into a window that Selvane takes for Chrome, with "In New Tab": a new tab, not the
# address bar. The keys in the order they came, Ctrl itself left out.
browser_keys() {
  awk 'BEGIN { name["0x43"] = "c"; name["0x4C"] = "l"; name["0x54"] = "t"; name["0x56"] = "v" }
    $1 == "key" && $2 != "0x11" {
      k = $2 == "0x0D" ? "{enter}" : $2
      if ($3 == "ctrl" && $2 in name) k = "^" name[$2]
      printf "%s%s", sep, k; sep = " " }' "$BROWSER_LOG"
}
# Presses the picture with button $1 into the browser-like window holding the selection, and checks its
# keys ($2) and the field at Enter ($3).
expect_typed_address() {
  wine_run "$(win_path "$E2E_TOOLS/edittext.exe")" set "$BROWSER_TITLE" "$S" || fail "the browser's field is gone"
  : >"$BROWSER_LOG"
  local opened
  opened=$(recorder_count)
  press_main "$1" "$METAGER_PICTURE"
  wait_for 15 grep -q '^enter ' "$BROWSER_LOG" || fail "$1: the browser-like window got no Enter: $(paste -sd' ' "$BROWSER_LOG")"
  sleep 0.3
  expect_eq "$(browser_keys)" "$2" "$1 press: the keys the browser received"
  expect_eq "$(grep '^enter ' "$BROWSER_LOG")" "enter $3" "$1 press: the field at Enter"
  expect_eq "$(recorder_count)" "$opened" "$1 press: addresses opened by the shell"
}

browserlike_start "$S"
expect_eq "$(foreground_title)" "$BROWSER_TITLE" "the window in front"
expect_typed_address right "^c ^t ^v {enter}" "$SEARCH"
expect_typed_address left "^c ^t ^v {enter}" "$METAGER"
echo "options: all checks passed"
