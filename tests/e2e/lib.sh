# Helpers for the end-to-end tests; sourced by every tests/e2e/test_*.sh.
# Expects what tests/e2e/run-all and scripts/test provide: SELVANE_BUILD (the Windows build folder),
# SELVANE_TEST_ROOT (output), WINEPREFIX (a prefix with a running wineserver) and DISPLAY (an X server).
# Every helper fails the test (exit 1) with a message when what it waits for does not come in time.
set -Eeuo pipefail
# A command that ends the test through set -e says which one it was (a failure inside a command
# substitution shows as the line that used it).
trap 'e2e_command_failed $? "${BASH_SOURCE[0]##*/}" "$LINENO" "$BASH_COMMAND"' ERR
e2e_command_failed() { [ "$BASH_SUBSHELL" -ne 0 ] || echo "FAIL: $2 line $3: [$4] exited with $1" >&2; }

E2E_HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$E2E_HERE/../../scripts/wine-env"
. "$E2E_HERE/window_places.sh"
: "${SELVANE_BUILD:?}" "${SELVANE_TEST_ROOT:?}" "${WINEPREFIX:?}" "${DISPLAY:?}"
export WINEPREFIX DISPLAY

E2E_NAME=$(basename "$0" .sh)
E2E_DIR=$SELVANE_TEST_ROOT/$E2E_NAME
# The helper programs; the 32-bit smoke test takes them from another build than Selvane.exe.
E2E_TOOLS=${SELVANE_E2E_TOOLS:-$SELVANE_BUILD/e2e-tools}
RECORDER_LOG=$E2E_DIR/recorder.log
PRODUCT_KEY='HKCU\Software\Selvane 1.0'
# Windows processes started here inherit this; the recorder writes its log there.
export SELVANE_RECORDER_LOG
SELVANE_PIDS=()
OTHER_PIDS=()

fail() { echo "FAIL: $*" >&2; exit 1; }
note() { echo "-- $*"; }

# The Windows path (drive Z: is the Unix root) of a Unix path.
win_path() { local p; p=$(realpath -m "$1"); echo "Z:${p//\//\\}"; }

wine_run() { "$SELVANE_WINE" "$@"; }

# Polls a command (given as arguments) every 0.1 s until it succeeds, for at most $1 seconds.
wait_for() {
  local timeout=$1; shift
  local end=$((SECONDS + timeout))
  while ! "$@" >/dev/null 2>&1; do
    [ $SECONDS -lt $end ] || return 1
    sleep 0.1
  done
}

expect_eq() {  # actual expected what
  [ "$1" == "$2" ] || fail "$3: expected [$2], got [$1]"
  echo "ok: $3 = [$2]"
}

# --- registry ---------------------------------------------------------------------------------------------

# Prints one value of KEY exactly: "sz:<text>", "dword:<decimal>" or the export's own form for other types;
# prints nothing and returns 1 when the value or the key does not exist. Read through `reg export`, which
# (unlike `reg query`) keeps non-ASCII text intact.
reg_get() {
  local key=$1 name=$2 file
  file=$(mktemp --suffix=.reg -p "$E2E_DIR")
  if ! wine_run reg export "$key" "$(win_path "$file")" /y >/dev/null 2>&1; then rm -f "$file"; return 1; fi
  local rc=0
  iconv -f UTF-16LE -t UTF-8 "$file" | tr -d '\r' | python3 "$E2E_HERE/reg_value.py" "$name" || rc=$?
  rm -f "$file"
  return $rc
}

# Names of the values directly under KEY, one a line.
reg_names() {
  local key=$1 file
  file=$(mktemp --suffix=.reg -p "$E2E_DIR")
  wine_run reg export "$key" "$(win_path "$file")" /y >/dev/null 2>&1 || { rm -f "$file"; return 1; }
  iconv -f UTF-16LE -t UTF-8 "$file" | tr -d '\r' | awk '/^\[/{n++} n==1 && /^"/{sub(/"=.*/,""); sub(/^"/,""); print}'
  rm -f "$file"
}

reg_set_dword() { wine_run reg add "$1" /v "$2" /t REG_DWORD /d "$3" /f >/dev/null 2>&1 || fail "reg add $1 $2"; }
reg_set_sz() { wine_run reg add "$1" /v "$2" /t REG_SZ /d "$3" /f >/dev/null 2>&1 || fail "reg add $1 $2"; }
reg_set_binary() { wine_run reg add "$1" /v "$2" /t REG_BINARY /d "$3" /f >/dev/null 2>&1 || fail "reg add $1 $2"; }
reg_delete_key() { wine_run reg delete "$1" /f >/dev/null 2>&1 || true; }

expect_reg() {  # key name expected
  local actual
  actual=$(reg_get "$1" "$2") || actual="<missing>"
  expect_eq "$actual" "$3" "$1\\$2"
}

# Waits until a value reads as expected (a handler wrote it), for at most $4 seconds, then checks it.
wait_reg() {
  local end=$((SECONDS + ${4:-5}))
  while [ "$(reg_get "$1" "$2" || true)" != "$3" ] && [ $SECONDS -lt $end ]; do sleep 0.1; done
  expect_reg "$1" "$2" "$3"
}

# --- the recorder browser ---------------------------------------------------------------------------------

# Registers the recorder as the browser (http, https) and as the handler of .txt files, for this prefix.
register_recorder() {
  local command
  command="\"$(win_path "$E2E_TOOLS/recorder.exe")\" \"%1\""
  for key in 'HKCR\http\shell\open\command' 'HKCR\https\shell\open\command' 'HKCR\txtfile\shell\open\command'; do
    wine_run reg add "$key" /ve /d "$command" /f >/dev/null 2>&1 || fail "registering the recorder at $key"
  done
  wine_run reg add 'HKCR\.txt' /ve /d txtfile /f >/dev/null 2>&1 || fail "registering .txt"
}

# Lines the recorder wrote, one per call: "argc=N arg1 | arg2 ...".
recorder_lines() { [ -f "$RECORDER_LOG" ] && cat "$RECORDER_LOG" || true; }
recorder_count() { recorder_lines | wc -l; }

# Waits until the recorder holds at least N lines (default 1), for at most T seconds (default 10).
recorder_wait_lines() {
  local n=${1:-1} t=${2:-10}
  wait_for "$t" bash -c "[ \$(cat '$RECORDER_LOG' 2>/dev/null | wc -l) -ge $n ]" ||
    fail "the recorder received $(recorder_count) calls within ${t}s, expected $n: $(recorder_lines)"
}

# Waits until the recorder holds a line equal to $1.
recorder_wait_exact() {
  local line=$1 t=${2:-10}
  wait_for "$t" grep -qxF -- "$line" "$RECORDER_LOG" ||
    fail "the recorder never received [$line]; it has: $(recorder_lines)"
  echo "ok: recorder received [$line]"
}

# --- Selvane ---------------------------------------------------------------------------------------------

# Starts a copy of Selvane.exe (or of SELVANE_EXE) named $1 in folder $2 (default: a folder of its own),
# with the current directory $3 (default: the exe's folder), its Wine debug channels SELVANE_WINEDEBUG
# (default: those of the test) going to selvane.out. Sets SELVANE_PID.
selvane_start() {
  local name=$1 folder=${2:-$E2E_DIR/app} cwd=${3:-}
  # A main window left over from another start would be taken for this one's.
  wait_for 5 bash -c '! xdotool search --onlyvisible --name "^Form1$"' ||
    fail "a main window is already showing (pid $(xdotool search --onlyvisible --name '^Form1$' getwindowpid 2>&1 | head -1))"
  mkdir -p "$folder"
  cp "${SELVANE_EXE:-$SELVANE_BUILD/Selvane.exe}" "$folder/$name"
  [ -n "$cwd" ] || cwd=$folder
  ( cd "$cwd" && WINEDEBUG=${SELVANE_WINEDEBUG:-$WINEDEBUG} exec "$SELVANE_WINE" "$(win_path "$folder/$name")" ) \
    >>"$E2E_DIR/selvane.out" 2>&1 &
  SELVANE_PID=$!
  SELVANE_PIDS+=("$SELVANE_PID")
  note "started $name (pid $SELVANE_PID) in $cwd"
}

selvane_running() { kill -0 "$SELVANE_PID" 2>/dev/null; }

# The X id of the visible main window (caption "Form1").
main_window_id() { local ids; ids=$(xdotool search --onlyvisible --name '^Form1$' 2>/dev/null) || return 1; head -1 <<<"$ids"; }

# Waits for the main window to show; sets MAIN_WINDOW.
wait_main_window() {
  local end=$((SECONDS + ${1:-20}))
  MAIN_WINDOW=
  # The window may be re-mapped while it starts; take the id only once it can be read.
  while [ -z "$MAIN_WINDOW" ]; do
    [ $SECONDS -lt $end ] || fail "the main window did not show"
    selvane_running || fail "Selvane ended before its main window showed"
    MAIN_WINDOW=$(main_window_id || true)
    [ -n "$MAIN_WINDOW" ] || sleep 0.1
  done
}

# Prints "X Y W H" of an X window.
window_geometry() {
  local X Y WIDTH HEIGHT SCREEN WINDOW shell
  shell=$(xdotool getwindowgeometry --shell "$1" 2>/dev/null) || return 1  # the window may be gone
  eval "$shell"
  echo "$X $Y $WIDTH $HEIGHT"
}

# Waits until the window's geometry equals "X Y W H" ($2), for at most $3 seconds; prints the last one.
wait_geometry() {
  local id=$1 want=$2 t=${3:-5}
  wait_for "$t" bash -c "[ \"\$(xdotool getwindowgeometry --shell $id | sed -n '2,5s/.*=//p' | paste -sd' ')\" == '$want' ]" || true
  window_geometry "$id"
}

# Waits for the process to end by itself, for at most $1 seconds.
wait_selvane_exit() {
  local t=${1:-10}
  wait_for "$t" bash -c "! kill -0 $SELVANE_PID" || return 1
  wait "$SELVANE_PID" 2>/dev/null || true
}

# The eight values a first run writes under a settings key, and nothing else.
DEFAULT_NAMES=$(printf '%s\n' DoTranslate HidetoIcon InNewTab SearchResults Settings SettingsChanged ShowHint Time)
expect_defaults() {  # key
  local key=$1
  expect_eq "$(reg_names "$key" | sort)" "$DEFAULT_NAMES" "the values under $key"
  expect_reg "$key" SearchResults dword:100
  expect_reg "$key" InNewTab dword:0
  expect_reg "$key" SettingsChanged dword:1
  expect_reg "$key" Settings dword:1
  expect_reg "$key" DoTranslate dword:0
  expect_reg "$key" HidetoIcon dword:0
  expect_reg "$key" Time sz:all
  expect_reg "$key" ShowHint dword:1
}

# Checks that the main window is $1 by 657 and centred on the screen (SCREEN_W x SCREEN_H).
expect_centred() {  # width
  local x y w h want_x=$(((SCREEN_W - $1) / 2)) want_y=$(((SCREEN_H - 657) / 2))
  read -r x y w h < <(wait_geometry "$MAIN_WINDOW" "$want_x $want_y $1 657")
  expect_eq "$w x $h" "$1 x 657" "the main window's size"
  # Centring may round either way.
  [ $((x - want_x)) -ge 0 ] && [ $((x - want_x)) -le 1 ] && [ $((y - want_y)) -ge 0 ] && [ $((y - want_y)) -le 1 ] ||
    fail "the main window stands at ($x, $y), not centred at ($want_x, $want_y)"
  echo "ok: centred at ($x, $y)"
}

# Closes the main window as a user's close does (WM_CLOSE).
close_main_window() { wine_run "$(win_path "$E2E_TOOLS/closewindow.exe")" Form1 || fail "no window Form1 to close"; }

# Prints the X ids of the windows of the last started Selvane whose size is W x H, shown or not.
selvane_windows_sized() {
  local id x y w h
  for id in $(xdotool search --pid "$SELVANE_PID" 2>/dev/null); do
    read -r x y w h < <(window_geometry "$id") || continue
    [ "$w" == "$1" ] && [ "$h" == "$2" ] && echo "$id"
  done
  true
}

# Ends the last started Selvane (the process is killed: closing it by its own ways is what tests test).
selvane_stop() {
  if selvane_running; then kill "$SELVANE_PID" 2>/dev/null || true; wait_selvane_exit 10 || kill -9 "$SELVANE_PID" 2>/dev/null || true; fi
  wait_for 5 bash -c "! xdotool search --onlyvisible --name '^Form1$'" || true
}

# Screen position of a point given in client coordinates of the main window.
main_to_screen() {
  local x y w h
  read -r x y w h < <(window_geometry "$MAIN_WINDOW")
  echo "$((x + $1)) $((y + $2))"
}

# The window's controls are aimed at by name: `place NAME` (tests/e2e/window_places.sh).

# --- input and screen ------------------------------------------------------------------------------------

# The X id of the window under the pointer (without a window manager, Wine's top-level window itself).
pointer_window_id() {
  local X Y WINDOW SCREEN
  eval "$(xdotool getmouselocation --shell)"
  echo "$WINDOW"
}

# Succeeds when the X window $1 is one of the last started Selvane's: its main window, a hint of its own,
# its icon window (Wine gives each the process id of the program that made it).
selvane_window() {
  [ -n "$1" ] || return 1
  [ "$1" == "${MAIN_WINDOW:-}" ] || [ "$(xdotool getwindowpid "$1" 2>/dev/null)" == "${SELVANE_PID:-}" ]
}

# Moves the pointer onto screen (X, Y) from a neighbouring pixel (a move back onto the same pixel sends no
# mouse-move message) and sets PRESS_UNDER to the X id of the window under it when it has come to rest,
# the window that the button pressed next goes to.
pointer_onto() {
  local x=$1 y=$2
  xdotool mousemove $((x + 1)) $((y + 1)) sleep 0.05 mousemove "$x" "$y" sleep 0.1
  PRESS_UNDER=$(pointer_window_id)
}

# Clicks button $3 (default 1, left) at screen (X, Y).
click_at() {
  pointer_onto "$1" "$2"
  xdotool click "${3:-1}"
}

press_at() {  # button held down at (X, Y), for a right press that acts at the press
  local button=${3:-1}
  pointer_onto "$1" "$2"
  xdotool mousedown "$button" sleep 0.1 mouseup "$button"
}

# Clicks the point (X, Y) of the main window's client area.
click_main() {
  local sx sy
  read -r sx sy < <(main_to_screen "$1" "$2")
  click_at "$sx" "$sy" "${3:-1}"
}

screenshot() { import -window root "$1"; }
window_shot() { import -window "$1" "$2"; }

# --- Wine's notepad --------------------------------------------------------------------------------------

# Starts notepad on a file holding $1 (UTF-8; saved as UTF-16 so that notepad reads it exactly), waits for
# its window, gives it the keyboard focus and selects the whole text. Sets NOTEPAD_WINDOW and NOTEPAD_PID.
# NOTEPAD_EXE: the notepad to start (default Wine's own of the loader's kind); NOTEPAD_WAIT: seconds for its
# window (an emulated one starts in about a minute).
NOTEPAD_EXE=${NOTEPAD_EXE:-notepad}
NOTEPAD_WAIT=${NOTEPAD_WAIT:-20}
notepad_start() {
  local text=$1 file=$E2E_DIR/note.txt
  NOTEPAD_TITLE='note.txt - Notepad'
  mkdir -p "$E2E_DIR"
  { printf '\xff\xfe'; printf '%s' "$text" | iconv -f UTF-8 -t UTF-16LE; } >"$file"
  ( cd "$E2E_DIR" && exec "$SELVANE_WINE" "$NOTEPAD_EXE" "$(win_path "$file")" ) >>"$E2E_DIR/notepad.out" 2>&1 &
  NOTEPAD_PID=$!
  OTHER_PIDS+=("$NOTEPAD_PID")
  wait_for "$NOTEPAD_WAIT" xdotool search --onlyvisible --name 'note.*Notepad' || fail "notepad did not show"
  NOTEPAD_WINDOW=$(xdotool search --onlyvisible --name 'note.*Notepad' | head -1)
  notepad_focus
  xdotool key --window 0 ctrl+a
  sleep 0.3
}

# Gives notepad the focus with the pointer over its text (keys typed with xdotool go to the Wine window
# under the pointer).
notepad_focus() {
  local x y w h
  read -r x y w h < <(window_geometry "$NOTEPAD_WINDOW")
  xdotool mousemove $((x + w / 2)) $((y + h / 2))
  xdotool windowfocus --sync "$NOTEPAD_WINDOW" 2>/dev/null || xdotool windowfocus "$NOTEPAD_WINDOW"
  # Wine follows a change of the X focus only; make notepad its foreground window as well.
  wait_for 5 bring_to_front "$NOTEPAD_TITLE" || fail "notepad cannot come to the front; in front: $(foreground_title -v)"
  sleep 0.3
}

# The caption of Wine's foreground window, the one that has the keyboard ("-v" adds its class and owner).
foreground_title() { wine_run "$(win_path "$E2E_TOOLS/foreground.exe")" "$@"; }
# Makes the window with caption $1 Wine's foreground window.
bring_to_front() { foreground_title set "$1"; }

# Replaces notepad's text with $1 (ASCII: it is typed) and selects it all.
notepad_retype() {
  notepad_focus
  xdotool key --window 0 ctrl+a BackSpace
  xdotool type --delay 30 -- "$1"
  xdotool key --window 0 ctrl+a
  sleep 0.3
}

# Copies notepad's selection with Ctrl+C and prints the clipboard text (through a Wine program).
notepad_selection() {
  notepad_focus
  xdotool key --window 0 ctrl+c
  sleep 0.3
  clipboard_text
}

# The clipboard's text, read through Wine.
clipboard_text() {
  [ -x "$E2E_TOOLS/clipboard.exe" ] || fail "e2e-tools/clipboard.exe is missing"
  wine_run "$(win_path "$E2E_TOOLS/clipboard.exe")" get 2>/dev/null
}

# --- a browser in front -----------------------------------------------------------------------------------

# Starts browserlike.exe (a window titled "New Tab - Google Chrome" whose address field holds $1, selected)
# and brings it to the front, with the keyboard. Sets BROWSER_LOG (its key log) and BROWSER_WINDOW.
BROWSER_TITLE='New Tab - Google Chrome'
browserlike_start() {
  BROWSER_LOG=$E2E_DIR/browser.log
  ( cd "$E2E_DIR" && exec "$SELVANE_WINE" "$(win_path "$E2E_TOOLS/browserlike.exe")" "$(win_path "$BROWSER_LOG")" "$1" ) \
    >"$E2E_DIR/browserlike.out" 2>&1 &
  OTHER_PIDS+=("$!")
  wait_for 20 xdotool search --onlyvisible --name "^$BROWSER_TITLE\$" || fail "the browser-like window did not show"
  BROWSER_WINDOW=$(xdotool search --onlyvisible --name "^$BROWSER_TITLE\$" | head -1)
  local x y w h
  read -r x y w h < <(window_geometry "$BROWSER_WINDOW")
  xdotool mousemove $((x + w / 2)) $((y + h / 2))
  xdotool windowfocus "$BROWSER_WINDOW"
  bring_to_front "$BROWSER_TITLE" || fail "the browser-like window cannot come to the front"
  sleep 0.3
}

# --- set-up and clean-up ---------------------------------------------------------------------------------

e2e_cleanup() {
  local pid
  for pid in "${SELVANE_PIDS[@]}" "${OTHER_PIDS[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${SELVANE_PIDS[@]}" "${OTHER_PIDS[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
}

# Each test starts from an empty product key, a fresh recorder log and the recorder as the browser.
e2e_setup() {
  rm -rf "$E2E_DIR"; mkdir -p "$E2E_DIR"
  SELVANE_RECORDER_LOG=$(win_path "$RECORDER_LOG")
  trap e2e_cleanup EXIT
  register_recorder
  reg_delete_key "$PRODUCT_KEY"
}
e2e_setup
