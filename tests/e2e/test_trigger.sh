# The global trigger with real input: the middle button anywhere shows the main window beside the pointer;
# Esc pressed in another application ends Selvane.
. "$(dirname "$0")/lib.sh"

# The trigger samples the keys every 150 ms; Wine reports X buttons and keys to it while the pointer is over
# a Wine window, so notepad lies under the pointer. A press held 0.4 s is seen by at least one tick.
notepad_start 'some text'
selvane_start Selvane.exe
wait_main_window
sleep 0.5  # the layout step starts the trigger

xdotool mousemove 101 201 sleep 0.1 mousemove 100 200 sleep 0.2 mousedown 2 sleep 0.4 mouseup 2
read -r x y w h < <(wait_geometry "$MAIN_WINDOW" "110 210 663 657")
expect_eq "$x $y" "110 210" "the main window after a middle click at (100, 200)"

notepad_focus
xdotool keydown --window 0 Escape sleep 0.3 keyup --window 0 Escape
wait_selvane_exit 5 || fail "Esc pressed in notepad did not end Selvane"
echo "ok: Esc ended Selvane"
kill -0 "$NOTEPAD_PID" || fail "notepad ended too"
echo "trigger: all checks passed"
