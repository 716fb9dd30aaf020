# Picture buttons and option controls with real mouse input: a click on a picture leaves the application
# in front with its focus and its selection; a click on "1 Week" stores its time filter.
. "$(dirname "$0")/lib.sh"

SETTINGS_KEY="$PRODUCT_KEY\\Selvane"
selected='keep this selection'

notepad_start "$selected"
selvane_start Selvane.exe
wait_main_window
sleep 0.5  # the layout step
expect_eq "$(foreground_title)" "$NOTEPAD_TITLE" "the window in front before the click"

# Image11, the 64 x 64 drag picture: a left click activates nothing.
click_main $(place Image11)
sleep 0.5
expect_eq "$(foreground_title)" "$NOTEPAD_TITLE" "the window in front after a click on a picture"
wine_run "$(win_path "$E2E_TOOLS/clipboard.exe")" set marker
xdotool key --window 0 ctrl+c
sleep 0.3
expect_eq "$(clipboard_text)" "$selected" "what notepad copies after the click (its selection)"

# "1 Week" (RadioButton5 in "Search by Date").
expect_reg "$SETTINGS_KEY" Time sz:all
click_main $(place RadioButton5)
wait_reg "$SETTINGS_KEY" Time 'sz:&as_qdr=w1'
echo "pictures: all checks passed"
