# The window behaviour with real input: Ctrl+C in notepad shows the main window at the pointer, the title
# drags it, double clicks shrink it to 37 by 37 and back, the settings picture widens it, auto-hide collapses
# it to the icon window and back, and the tray menu's "About", "Homepage" and "Exit" work.
. "$(dirname "$0")/lib.sh"
notepad_start 'some text'
selvane_start Selvane.exe
wait_main_window
sleep 0.6
read -r x y w h < <(window_geometry "$MAIN_WINDOW"); note "main at $x $y $w $h"

# Ctrl+C held in notepad
notepad_focus
read -r px py < <(xdotool getmouselocation --shell | awk -F= '/^X=/{x=$2}/^Y=/{y=$2}END{print x, y}')
xdotool keydown --window 0 ctrl keydown --window 0 c sleep 0.4 keyup --window 0 c keyup --window 0 ctrl
read -r x y w h < <(wait_geometry "$MAIN_WINDOW" "$((px + 10)) $((py + 10)) 663 657" 5 || true)
expect_eq "$x $y" "$((px + 10)) $((py + 10))" "main window after Ctrl+C in notepad"

# drag by the title label Label5
read -r sx sy < <(main_to_screen $(place Label5))
xdotool mousemove $((sx+1)) $sy sleep 0.1 mousemove $sx $sy sleep 0.1 mousedown 1 sleep 0.1
for i in 1 2 3 4 5; do xdotool mousemove $((sx + 10*i)) $((sy + 6*i)) sleep 0.05; done
xdotool mouseup 1; sleep 0.3
read -r x2 y2 w h < <(window_geometry "$MAIN_WINDOW")
expect_eq "$x2 $y2" "$((x + 50)) $((y + 30))" "main window after dragging the title by (50, 30)"

# icon-size toggle by a double click on the title, twice
read -r sx sy < <(main_to_screen $(place Label5))
xdotool mousemove $((sx+1)) $sy sleep 0.1 mousemove $sx $sy sleep 0.1 click --repeat 2 --delay 80 1
read -r x y w h < <(wait_geometry "$MAIN_WINDOW" "$x2 $y2 312 657" 3 || true)
expect_eq "$w $h" "312 657" "size after the first double click"
xdotool mousemove $((sx+1)) $sy sleep 0.1 mousemove $sx $sy sleep 0.1 click --repeat 2 --delay 80 1
read -r x y w h < <(wait_geometry "$MAIN_WINDOW" "$x2 $y2 37 37" 3 || true)
expect_eq "$w $h" "37 37" "size after the second double click"
window_shot "$MAIN_WINDOW" "$E2E_DIR/small.png"
# Image1 (Panel1 at (-1, -1) now) restores by variant B
read -r x y < <(place_in Panel1 Image1)
read -r sx sy < <(main_to_screen $((x - 1)) $((y - 1)))
xdotool mousemove $((sx+1)) $sy sleep 0.1 mousemove $sx $sy sleep 0.3 click --repeat 2 --delay 80 1
read -r x y w h < <(wait_geometry "$MAIN_WINDOW" "$x2 $y2 312 657" 3 || true)
expect_eq "$w $h" "312 657" "size after a double click on Image1"
expect_reg "$PRODUCT_KEY\\Selvane" Settings dword:0
# the settings picture widens again (Image12, with Panel1 at (4, 25) now; hovered it grows by 10)
read -r x y < <(place_in Panel1 Image12)
click_main $((4 + x)) $((25 + y))
read -r x y w h < <(wait_geometry "$MAIN_WINDOW" "$x2 $y2 663 657" 3 || true)
expect_eq "$w $h" "663 657" "size after a click on the settings picture"

# auto-hide: the "AutoHide" box
click_main $(place CheckBox5)
sleep 0.5
if xdotool search --onlyvisible --name '^Form1$' >/dev/null 2>&1; then fail "auto-hide did not collapse"; fi
echo "ok: collapsed"
icon=$(xdotool search --onlyvisible --name '.*' | while read -r wid; do
  [ "$(window_geometry "$wid")" == "1856 508 124 65" ] && echo "$wid"; done | head -1)
[ -n "$icon" ] || fail "the icon window is not at the right screen edge"
echo "ok: the icon window shows at 1856 508 124 65"
xdotool mousemove 1900 560 sleep 0.1 mousemove 1888 540 sleep 0.5
wait_for 3 main_window_id || fail "the icon did not restore the window"
echo "ok: restored"
xdotool mousemove 1700 900 sleep 0.5
main_window_id >/dev/null || fail "left without entering: should stay"
read -r x y w h < <(window_geometry "$MAIN_WINDOW")
xdotool mousemove $((x + 100)) $((y + 300)) sleep 0.2 mousemove $((x + 101)) $((y + 301)) sleep 0.4
xdotool mousemove 1700 1000 sleep 0.6
if main_window_id >/dev/null; then fail "did not collapse after leaving"; fi
echo "ok: collapsed after leaving"
screenshot "$E2E_DIR/collapsed.png"

# The tray menu (Wine draws it at the tray's top left): "Settings", "Homepage", "About", "Exit" 17 px apart.
tray=$(xdotool search --name 'Wine System Tray' | head -1)
read -r tx ty tw th < <(window_geometry "$tray"); note "tray $tx $ty $tw $th"
click_at $((tx + 10)) $((ty + 10)) 3
sleep 0.6
screenshot "$E2E_DIR/menu.png"
click_at 46 77
wait_for 3 xdotool search --onlyvisible --name '^About$' || fail "About did not show"
about=$(xdotool search --onlyvisible --name '^About$' | head -1)
note "About at $(window_geometry "$about")"
window_shot "$about" "$E2E_DIR/about.png"
click_at $((tx + 10)) $((ty + 10)) 3; sleep 0.6
click_at 46 60
recorder_wait_exact "argc=1 https://www.selvane.org/index.html" 10
# the recorder may leave a console window over the tray
sleep 1; xdotool windowraise "$tray"; sleep 0.3
click_at $((tx + 10)) $((ty + 10)) 3; sleep 1
click_at 46 94
wait_selvane_exit 5 || fail "Exit did not end Selvane"
echo "ok: Exit ended Selvane"
echo "window: all checks passed"
