# A left release that reaches the main window without its press (the press went to a window that was in
# front and is gone, as when a click outside closes another program's popup menu) runs no click action:
# measured before, such a release on DuckDuckGo after a right press on Bing opened a Google search.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/services_lib.sh"

S='solar panel'
DUCK_PICTURE=$(place Image149)  # in "Search in Search Engines"
BING_PICTURE=$(place Image14)  # Bing's own search for either button
buttonup() { wine_run "$(win_path "$E2E_TOOLS/buttonup.exe")" Form1 "$@"; }

notepad_start "$S"
start_in_front_of_notepad

expect_opened "$BING_PICTURE" right "$BING/search?q=$S" "Bing"
before=$(recorder_count)
read -r x y <<<"$DUCK_PICTURE"
read -r sx sy < <(main_to_screen "$x" "$y")
xdotool mousemove $((sx + 1)) $((sy + 1)) sleep 0.05 mousemove "$sx" "$sy" sleep 0.2
buttonup "$x" "$y" || fail "the release could not be posted to the main window"
sleep 3  # a click action would have opened its address within this (150 + 250 ms and the shell's start)
expect_eq "$(recorder_count)" "$before" "addresses opened by the lone release"
selvane_running || fail "Selvane ended"

# The release left nothing behind: DuckDuckGo's own click still works.
expect_opened "$DUCK_PICTURE" left "https://duckduckgo.com/?q=$S" "DuckDuckGo after the lone release"
echo "lone release: all checks passed"
