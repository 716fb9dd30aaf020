# The shipped 32-bit Selvane.exe, started once (under an emulator that start takes a minute or more): its
# first run, its window, the settings store's registry view, two presses with notepad in front, one
# keystroke hand-off into a browser in front, and Esc. The helper programs are 64-bit where the host runs
# no 32-bit code; only Selvane.exe is the 32-bit program. Run by tests/e2e32/run.
. "$(dirname "$0")/../e2e/lib.sh"
. "$(dirname "$0")/../e2e/services_lib.sh"

START_WAIT=600   # the start of the emulated program, until its window shows
PRESS_WAIT=180   # the keystroke hand-off's Enter; Esc, until the program ends
# A press, until its address reaches the recorder: measured 0.97 to 1.23 s from the press in three runs, the
# first press after the start among them. The margin of 30 s leaves room for the emulator translating the
# press's code on its first run on a loaded machine.
PRESS_MARGIN_MS=30000
NOTEPAD_WAIT=60  # notepad's start, slower beside the emulated prefix's services than the 20 s of a native run
# The emulated program sets the clipboard after its Enter more slowly than a native one: a few clipboard
# calls, each through the emulator and the wineserver. Measured: in each of two runs the first look,
# started 0.1 s after the Enter, found the clipboard put back and answered 0.4 and 0.7 s after the Enter
# (0.7 s measured before as well). The margin of 2 s is about three times that.
PUT_BACK_MARGIN_MS=2000
SETTINGS_KEY="$PRODUCT_KEY\\Selvane"
FIRST_RUN_PAGE=https://www.selvane.org/welcome/firststart.html
S='Größe 1'
TODAY=$(date +%y%m%d)

# Day-counter values that only a read can honour, put in the 64-bit view from outside: with "date" today
# the counter leaves "dateday" and "datecount" alone, and a "datecount" of 5 opens no periodic page.
wine_run reg add "$PRODUCT_KEY" /v date /t REG_SZ /d "$TODAY" /f /reg:64 >/dev/null 2>&1 || fail "reg add date"
wine_run reg add "$PRODUCT_KEY" /v datecount /t REG_DWORD /d 5 /f /reg:64 >/dev/null 2>&1 || fail "reg add datecount"

# A crash ends the process with a backtrace in selvane.out instead of waiting in Wine's crash dialog.
wine_run reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1 ||
  fail "reg add ShowCrashDialog"

notepad_start "$S"
# The registry calls of Selvane's own process are traced: its settings store's view choice shows there.
# So are its X events, messages and shell calls, which tell where a press that opened nothing stopped.
SELVANE_WINEDEBUG=-all,trace+reg,+event,+msg,+exec
start_in_front_of_notepad "$START_WAIT"
note "the main window showed $SECONDS s after the test started"
selvane_running || fail "Selvane ended"

# --- first run -------------------------------------------------------------------------------------------
sleep 2  # the recorder logs a call well within two seconds: the count is final
expect_eq "$(recorder_lines)" "argc=1 $FIRST_RUN_PAGE" "what the first run opened"
expect_centred 663
style=$(wine_run "$(win_path "$E2E_TOOLS/windowstyle.exe")" Form1) || fail "no window Form1"
(( style & 0x08000000 )) || fail "the main window's extended style $style lacks WS_EX_NOACTIVATE"
(( style & 0x00000008 )) || fail "the main window's extended style $style lacks WS_EX_TOPMOST"
echo "ok: extended style $style (no-activate, topmost)"
screenshot "$E2E_DIR/first-run.png"

expect_reg "$PRODUCT_KEY" ScreenWidth dword:$SCREEN_W
expect_reg "$PRODUCT_KEY" ScreenHeight dword:$SCREEN_H
expect_defaults "$SETTINGS_KEY"
expect_reg "$PRODUCT_KEY" date "sz:$TODAY"
expect_reg "$PRODUCT_KEY" datecount dword:5
expect_reg "$PRODUCT_KEY" dateday "<missing>"

# --- the registry view -----------------------------------------------------------------------------------
# Reads ask for the 64-bit view when C:\Windows\SysWOW64 exists (a 64-bit prefix), writes for the default
# one: in the trace an open for reading carries KEY_WOW64_64KEY (0x100) then, a create for writing neither
# view flag.
# Trace lines: "NtOpenKeyEx (root,L"path",access,...)" and "NtCreateKey (root,L"path",class,options,access,...)".
traced_access() {  # call (NtOpenKeyEx or NtCreateKey), field of the access
  grep "trace:reg:$1 ([^,]*,L\"software\\\\\\\\Selvane 1.0" "$E2E_DIR/selvane.out" | cut -d, -f"$2" || true
}
opens=$(traced_access NtOpenKeyEx 3) creates=$(traced_access NtCreateKey 5)
[ -n "$opens" ] && [ -n "$creates" ] || fail "no traced registry calls of Selvane for its keys"
view64=0
[ ! -d "$WINEPREFIX/drive_c/windows/syswow64" ] || view64=0x100
for access in $opens; do
  (( (0x$access & 0x300) == view64 )) || fail "a read opened the key with access $access, expected the view flags $view64"
done
for access in $creates; do (( (0x$access & 0x300) == 0 )) || fail "a write asked for a view: access $access"; done
opens=$(wc -w <<<"$opens") creates=$(wc -w <<<"$creates")
echo "ok: $opens opens for reading with the view flags $view64, $creates creates in the default view"
# The current user's software branch is one for both views: the values show in each, and no copy went to
# a Wow6432Node branch, where a redirected 32-bit write would land.
for view in 32 64; do
  names=$(wine_run reg query "$SETTINGS_KEY" /reg:$view 2>/dev/null | tr -d '\r' | awk '/REG_/{print $1}' | sort)
  expect_eq "$names" "$DEFAULT_NAMES" "the values under $SETTINGS_KEY in the $view-bit view"
  ! wine_run reg query 'HKCU\Software\Wow6432Node\Selvane 1.0' /reg:$view >/dev/null 2>&1 ||
    fail "Selvane's key shows under HKCU\\Software\\Wow6432Node in the $view-bit view"
done

# --- two presses with notepad in front: the picture's own service, and the right button's search ---------
expect_opened "$(place Image149)" left "https://duckduckgo.com/?q=$S" "DuckDuckGo"
expect_opened "$(place Image155)" right "$GOOGLE$GOOGLE_QUERY$S&lr=lang_us&hl=us&num=100" "MetaGer"
expect_eq "$(foreground_title)" "$NOTEPAD_TITLE" "the window in front after the presses"

# --- the keystroke path into a browser in front ----------------------------------------------------------
browserlike_start "$S"
expect_keystroke_handoff "$S" "$PRESS_WAIT"
expect_eq "$(recorder_count)" 3 "addresses opened by the shell in all"

# --- Esc, pressed in notepad, ends it --------------------------------------------------------------------
notepad_focus
# The trigger samples the keys every 150 ms, which the emulated program may stretch: hold Esc a while.
xdotool keydown --window 0 Escape sleep 1.5 keyup --window 0 Escape
wait_for "$PRESS_WAIT" bash -c "! kill -0 $SELVANE_PID" || fail "Esc pressed in notepad did not end Selvane"
status=0
wait "$SELVANE_PID" || status=$?
expect_eq "$status" 0 "Selvane's exit code after Esc"
echo "smoke32: all checks passed"
