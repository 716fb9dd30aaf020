# Auto-hide with real input: checking "AutoHide" collapses the main window to the icon window, which the
# layout step placed at the right edge of the screen, vertically centred; touching the icon brings the main
# window back, and leaving the main window after entering it collapses it again.
. "$(dirname "$0")/lib.sh"

SETTINGS_KEY="$PRODUCT_KEY\\Selvane"
icon_x=$((SCREEN_W - 64)) icon_y=$((SCREEN_H / 2 - 32))
main_shown() { xdotool search --onlyvisible --name '^Form1$' >/dev/null; }
icon_window() { for id in $(xdotool search --onlyvisible --pid "$SELVANE_PID" 2>/dev/null); do
  [ "$(window_geometry "$id" | cut -d' ' -f3,4)" == "124 65" ] && echo "$id"; done; true; }

selvane_start Selvane.exe
wait_main_window
sleep 0.5  # the layout step

click_main $(place CheckBox5)  # "AutoHide"
wait_reg "$SETTINGS_KEY" AutoHide dword:1
wait_for 5 bash -c "! xdotool search --onlyvisible --name '^Form1\$'" || fail "the main window did not collapse"
icon=""
for _ in $(seq 50); do icon=$(icon_window | head -1); [ -n "$icon" ] && break; sleep 0.1; done
[ -n "$icon" ] || fail "no icon window showed"
read -r x y w h < <(window_geometry "$icon")
expect_eq "$x $y $w $h" "$icon_x $icon_y 124 65" "the icon window"

# The pointer touches the icon's picture: the main window comes back.
xdotool mousemove $((icon_x + 30)) $((icon_y + 31)) sleep 0.1 mousemove $((icon_x + 32)) $((icon_y + 32))
wait_for 5 main_shown || fail "the main window did not come back when the pointer touched the icon"
echo "ok: the main window came back"

# Into the main window, then out of it: it collapses again.
MAIN_WINDOW=$(main_window_id)
read -r sx sy < <(main_to_screen 150 300)
xdotool mousemove "$sx" "$sy" sleep 0.3 mousemove 20 1000
wait_for 5 bash -c "! xdotool search --onlyvisible --name '^Form1\$'" || fail "the main window did not collapse after the pointer left"
echo "ok: collapsed again after the pointer left"
echo "autohide: all checks passed"
