# The keystroke path into a browser in front: a window titled like Chrome with an address field that logs the
# keys it receives. A left click on the eTools picture copies the selection, selects the address field,
# pastes the address (the selection's "&" and "#" escaped) and presses Enter, and puts the selection back on
# the clipboard as it was selected.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/services_lib.sh"

selected='solar panel & co #1 — Größe'
browserlike_start "$selected"

selvane_start Selvane.exe
wait_main_window
sleep 0.5
expect_keystroke_handoff "$selected" 10 'solar panel %26 co %231 — Größe'
echo "browser: all checks passed"
