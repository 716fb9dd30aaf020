# The keystroke path into a browser in front: a window titled like Chrome with an address field that logs the
# keys it receives. A left click on the eTools picture copies the selection, selects the address field,
# pastes the address and presses Enter, and puts the selection back on the clipboard.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/services_lib.sh"

selected='solar panel & co #1 — Größe'
browserlike_start "$selected"

selvane_start Selvane.exe
wait_main_window
sleep 0.5
expect_keystroke_handoff "$selected"
echo "browser: all checks passed"
