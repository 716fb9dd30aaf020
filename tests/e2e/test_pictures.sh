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

# Image11, the 64 x 64 drag picture at (234, 3) of Panel1: a left click activates nothing.
click_main $((PANEL1_X + 234 + 32)) $((PANEL1_Y + 3 + 32))
sleep 0.5
expect_eq "$(foreground_title)" "$NOTEPAD_TITLE" "the window in front after a click on a picture"
wine_run "$(win_path "$E2E_TOOLS/clipboard.exe")" set marker
xdotool key --window 0 ctrl+c
sleep 0.3
expect_eq "$(clipboard_text)" "$selected" "what notepad copies after the click (its selection)"

# "1 Week" (RadioButton5 at (175, 0), 67 x 20, in Panel2 at (46, 7) of "Search by Date" at (315, 254)).
expect_reg "$SETTINGS_KEY" Time sz:all
click_main $((315 + SETTINGS_DX + 46 + 175 + 30)) $((254 + SETTINGS_DY + 7 + 10))
wait_reg "$SETTINGS_KEY" Time 'sz:&as_qdr=w1'
echo "pictures: all checks passed"
