# Start-up and lifecycle of the real Selvane.exe: first run, restore, a copy under another name, the window's
# placement and size, the end of the program, and bad values in the registry.
. "$(dirname "$0")/lib.sh"

SETTINGS_KEY="$PRODUCT_KEY\\Selvane"

# Once the window shows, the creation handler's shell calls have been made; the recorder needs well under
# two seconds to log a call, so a count taken after that is final.
settled_recorder_count() { sleep 2; recorder_count; }

# A crop of the main window's area out of a screenshot of the whole screen.
shot_main() {  # file [x y w h of the window's client area]
  local full=$E2E_DIR/screen.png x y w h
  screenshot "$full"
  read -r x y w h < <(window_geometry "$MAIN_WINDOW")
  /usr/bin/convert "$full" -crop "${w}x${h}+${x}+${y}" +repage "$1"
}

# Number of pixels that differ between the same region of two pictures (W H X Y, as place_box prints it).
region_difference() {  # a b w h x y
  /usr/bin/convert "$1" -crop "$3x$4+$5+$6" +repage "$E2E_DIR/region-a.png"
  /usr/bin/convert "$2" -crop "$3x$4+$5+$6" +repage "$E2E_DIR/region-b.png"
  /usr/bin/compare -metric AE "$E2E_DIR/region-a.png" "$E2E_DIR/region-b.png" null: 2>&1 || true
}

# The pointer away from where the window shows: a picture under it would be drawn hovered (shifted) in one
# screenshot and not in another.
xdotool mousemove 20 1000

# --- first run: "1-readme.txt" lies in the current directory -----------------------------------------------
mkdir -p "$E2E_DIR/app"
echo "read me" >"$E2E_DIR/app/1-readme.txt"
selvane_start Selvane.exe "$E2E_DIR/app"
wait_main_window
expect_centred 663

expect_reg "$PRODUCT_KEY" ScreenWidth dword:$SCREEN_W
expect_reg "$PRODUCT_KEY" ScreenHeight dword:$SCREEN_H
expect_reg "$PRODUCT_KEY" date "sz:$(date +%y%m%d)"
expect_reg "$PRODUCT_KEY" dateday "dword:$(date +%-d)"
expect_reg "$PRODUCT_KEY" datecount dword:1
expect_defaults "$SETTINGS_KEY"

expect_eq "$(settled_recorder_count)" 2 "shell calls of a first run with 1-readme.txt at hand"
readme_line="argc=1 $(win_path "$E2E_DIR/app/1-readme.txt")"
grep -qxF -- "$readme_line" "$RECORDER_LOG" || fail "1-readme.txt was not opened: $(recorder_lines)"
first_run_page=$(grep -vxF -- "$readme_line" "$RECORDER_LOG")
[[ $first_run_page == "argc=1 http"* ]] || fail "the first-run page is not a web address: $first_run_page"
echo "ok: first-run page ${first_run_page#argc=1 }"

sleep 0.5  # the layout step (75 ms after the start) has run
shot_main "$E2E_DIR/first-run.png"
cp "$E2E_DIR/first-run.png" "$SELVANE_TEST_ROOT/main-window.png"
screenshot "$SELVANE_TEST_ROOT/screen-first-run.png"

# Closing the main window ends the program and writes nothing.
before=$(wine_run reg export "$PRODUCT_KEY" "$(win_path "$E2E_DIR/before.reg")" /y >/dev/null 2>&1; md5sum <"$E2E_DIR/before.reg")
close_main_window
wait_selvane_exit 10 || fail "the program did not end when its main window was closed"
wine_run reg export "$PRODUCT_KEY" "$(win_path "$E2E_DIR/after.reg")" /y >/dev/null 2>&1
expect_eq "$(md5sum <"$E2E_DIR/after.reg")" "$before" "the registry after the close"

# --- second start: nothing opened, the options restored ---------------------------------------------------
reg_set_sz "$SETTINGS_KEY" Time '&as_qdr=y3'
reg_set_dword "$SETTINGS_KEY" SearchResults 250
selvane_start Selvane.exe "$E2E_DIR/app"
wait_main_window
expect_centred 663
expect_eq "$(settled_recorder_count)" 2 "shell calls after the second start"
expect_reg "$SETTINGS_KEY" Time 'sz:&as_qdr=y3'
expect_reg "$SETTINGS_KEY" SearchResults dword:250
sleep 0.5
shot_main "$E2E_DIR/restored.png"
# "Search by Date" shows another button checked; the picture column looks as before.
[ "$(region_difference "$E2E_DIR/first-run.png" "$E2E_DIR/restored.png" $(place_box GroupBox17))" -gt 20 ] ||
  fail "the date buttons look as at the first run although \"3 Years\" was restored"
expect_eq "$(region_difference "$E2E_DIR/first-run.png" "$E2E_DIR/restored.png" $(place_box Panel1))" 0 "changed pixels in the picture column"
selvane_stop

# "Settings" 0 gives the narrow window; "buttonset1" 1 shows "Mix Search" (GroupBox27) in the place of
# "Encyclopedia Engines Search".
reg_set_dword "$SETTINGS_KEY" Settings 0
reg_set_dword "$SETTINGS_KEY" buttonset1 1
selvane_start Selvane.exe "$E2E_DIR/app"
wait_main_window
expect_centred 312
sleep 0.5
shot_main "$E2E_DIR/narrow.png"
[ "$(region_difference "$E2E_DIR/first-run.png" "$E2E_DIR/narrow.png" $(place_box GroupBox27))" -gt 20 ] ||
  fail "the row of \"Mix Search\" looks as at the first run although \"buttonset1\" is 1"
expect_eq "$(settled_recorder_count)" 2 "shell calls after the third start"
selvane_stop

# --- a copy under another name is a first run of its own; 1-readme.txt beside the exe but not in the ------
# --- current directory is not opened ------------------------------------------------------------------------
mkdir -p "$E2E_DIR/elsewhere"
before_finder=$(recorder_count)
selvane_start Finder.exe "$E2E_DIR/app" "$E2E_DIR/elsewhere"
wait_main_window
expect_centred 663
expect_defaults "$PRODUCT_KEY\\Finder"
expect_reg "$SETTINGS_KEY" Settings dword:0
expect_eq "$(settled_recorder_count)" $((before_finder + 1)) "shell calls of Finder's first run"
expect_eq "$(tail -1 "$RECORDER_LOG")" "$first_run_page" "the page Finder's first run opened"
selvane_stop

# --- bad values at start ------------------------------------------------------------------------------------
# An unreadable "SettingsChanged" takes the first-run path again.
reg_set_sz "$SETTINGS_KEY" SettingsChanged 1
before_bad=$(recorder_count)
selvane_start Selvane.exe "$E2E_DIR/app" "$E2E_DIR/elsewhere"
wait_main_window
expect_centred 663
expect_reg "$SETTINGS_KEY" SettingsChanged dword:1
expect_reg "$SETTINGS_KEY" Settings dword:1
expect_eq "$(settled_recorder_count)" $((before_bad + 1)) "shell calls with an unreadable SettingsChanged"
expect_eq "$(tail -1 "$RECORDER_LOG")" "$first_run_page" "the page opened again"
selvane_stop

# Every other value of the wrong type: narrow window, translation mode, hints off, the periodic page for an
# unreadable day count (the date is today's, so the day counter leaves it alone), and no crash.
reg_set_binary "$SETTINGS_KEY" Settings 01
reg_set_sz "$SETTINGS_KEY" DoTranslate 0
reg_set_sz "$SETTINGS_KEY" ShowHint 1
reg_set_sz "$SETTINGS_KEY" SearchResults 100
reg_set_dword "$SETTINGS_KEY" Time 7
reg_set_sz "$PRODUCT_KEY" date "$(date +%y%m%d)"
reg_set_sz "$PRODUCT_KEY" datecount 5
before_bad=$(recorder_count)
selvane_start Selvane.exe "$E2E_DIR/app" "$E2E_DIR/elsewhere"
wait_main_window
expect_centred 312
expect_eq "$(settled_recorder_count)" $((before_bad + 1)) "shell calls with an unreadable datecount"
periodic_page=$(tail -1 "$RECORDER_LOG")
[[ $periodic_page == "argc=1 http"* ]] && [ "$periodic_page" != "$first_run_page" ] ||
  fail "the periodic page is not a web address of its own: $periodic_page"
expect_reg "$PRODUCT_KEY" datecount dword:1
expect_reg "$SETTINGS_KEY" DoTranslate dword:1
expect_reg "$SETTINGS_KEY" ShowHint dword:0
expect_reg "$SETTINGS_KEY" Time dword:7
selvane_running || fail "Selvane ended"
selvane_stop
echo "startup: all checks passed"
