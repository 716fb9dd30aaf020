# The hosts of the services, a few places named in other terms than a control's name (the table of places
# is tests/e2e/window_places.sh), and pressing a picture and checking what reached the browser. Sourced
# after lib.sh by the scripts that press service pictures.

# --- hosts (scheme and host of each service, as configured) -----------------------------------------------
GOOGLE=https://www.google.com
GOOGLE_DE=https://www.google.de
GOOGLE_PH=https://www.google.com.ph
TRANSLATE=https://translate.google.com
BING=https://www.bing.com
DEEPL=https://www.deepl.com
GOOGLE_QUERY='/?gfe_rd=cr&gws_rd=cr#q='

# --- places (tests/e2e/window_places.sh) -------------------------------------------------------------
# A picture is aimed at by its name: `place Image155`. These helpers name places in other terms.

# Centre of the 71 x 71 picture of slot $1 (1 to 8) of the translation set shown at the top left of
# GroupBox3: every set stands where the English set's pictures (Image84 ... Image91) stand.
set_picture() { place "Image$((83 + $1))"; }

# The radio circle of a "Translation to" button, by caption.
language_button() {
  case $1 in
    English) place RadioButton14 ;; Germany) place RadioButton15 ;; Spanish) place RadioButton18 ;;
    Rusian) place Rusian ;; Dutch) place RadioButton16 ;; French) place RadioButton17 ;;
    Italiaans) place RadioButton19 ;; China) place RadioButton20 ;;
    *) fail "no language button $1" ;;
  esac
}

# "Select Text > Do a Translation" and "1 Week": the radio circle of each.
TRANSLATION_MODE=$(place RadioButton2)
ONE_WEEK=$(place RadioButton5)

# --- input -----------------------------------------------------------------------------------------------

# Presses the point "X Y" ($2) of the main window with button $1: "left" clicks (the action runs at the
# release), "right" presses (the action runs at the press) and releases.
press_main() {
  local sx sy x y
  read -r x y <<<"$2"
  read -r sx sy < <(main_to_screen "$x" "$y")
  case $1 in
    left) click_at "$sx" "$sy" 1 ;;
    right) press_at "$sx" "$sy" 3 ;;
    *) fail "no button $1" ;;
  esac
}

# Clicks an option control at "X Y" of the main window; the window in front must keep the keyboard.
click_option() {
  local before
  before=$(foreground_title)
  press_main left "$1"
  sleep 0.3
  expect_eq "$(foreground_title)" "$before" "the window in front after clicking the option at ($1)"
}

# Starts Selvane in front of notepad, which keeps the keyboard, and waits for its first-run page, so that
# every later address comes from a press. $1: seconds to wait for the window and for the page (default 20
# and 10).
start_in_front_of_notepad() {
  selvane_start Selvane.exe
  wait_main_window "${1:-20}"
  recorder_wait_lines 1 "${1:-10}"
  sleep 0.5  # the layout step
  notepad_focus
  expect_eq "$(foreground_title)" "$NOTEPAD_TITLE" "the window in front"
}

# Replaces the clipboard's text (the clipboard then belongs to a program that has ended).
clipboard_put() { wine_run "$(win_path "$E2E_TOOLS/clipboard.exe")" set "$1" || fail "the clipboard cannot be set"; }

# --- notepad's field, read and set by window messages ----------------------------------------------------
# Addressed by notepad's whole title: the field must be the one that holds the keyboard, not that of any
# other window with "Notepad" in its title.
edit_text() { wine_run "$(win_path "$E2E_TOOLS/edittext.exe")" "$1" "$NOTEPAD_TITLE" "${@:2}"; }
notepad_text() { edit_text get; }
# Puts $1 back into notepad, all of it selected, as the next press expects it.
notepad_reset() { edit_text set "$1" || fail "notepad's field is gone"; }

# --- pressing a picture and checking the browser ---------------------------------------------------------

# Selvane runs with Wine's X event, message and shell traces in selvane.out (a few lines a second, mostly
# its timers): after a press that opened nothing they tell whether X handed the press to the main window,
# whether Selvane's thread then took the button message from its queue, and whether it called the shell.
SELVANE_WINEDEBUG=${SELVANE_WINEDEBUG:-+event,+msg,+exec}

# How the last press reached Selvane, read from selvane.out after its line $1 (Wine's thread ids are
# unique in a prefix: the lines of Selvane's window thread are those of the thread that handles X events):
#   no-start - the thread got a button-down message for the window X handed the press to and called the
#             shell, and Wine could not start the browser's process ("CreateProcess returned error"; under
#             load about one Wine process start in a few hundred fails to map its shared user data);
#   handed  - the same, but the shell started the browser: what failed came after Selvane's part;
#   taken   - the thread got that button-down message and called no shell;
#   busy    - the thread took no message since the press (still inside an action);
#   lost    - X handed a ButtonPress to the main window, the thread went on taking messages (timers, paint:
#             these come only once its input queue is empty) and never got the button-down;
#   no-x    - the thread went on taking messages and X handed it no ButtonPress for the main window;
#   unknown - Selvane runs without these traces.
press_fate() {
  local from=$1 out=$E2E_DIR/selvane.out xid thread after hwnd
  [[ $SELVANE_WINEDEBUG == *+event* && $SELVANE_WINEDEBUG == *+msg* && $SELVANE_WINEDEBUG == *+exec* ]] ||
    { echo unknown; return; }
  xid=$(printf '%x' "$MAIN_WINDOW")
  thread=$(grep -m1 -o '^[0-9a-f]*:trace:event:call_event_handler' "$out" | cut -d: -f1)
  [ -n "$thread" ] || { echo unknown; return; }
  after=$(tail -n +"$((from + 1))" "$out" | grep "^$thread:" || true)
  hwnd=$(grep -m1 -o "ButtonPress for hwnd/window 0x[0-9a-f]*/$xid\b" <<<"$after" | sed 's|.*window \(0x[0-9a-f]*\)/.*|\1|')
  [ -z "$hwnd" ] || after=$(sed -n "/ButtonPress for hwnd\/window $hwnd\//,\$p" <<<"$after" | tail -n +2)
  if [ -n "$hwnd" ] && grep -Eq "got type [0-9]+ msg 20[1-9] \(WM_[LRM]BUTTON(DOWN|DBLCLK)\) hwnd $hwnd " <<<"$after"; then
    if grep -q ":trace:exec:SHELL_ExecuteW CreateProcess returned error" <<<"$after"; then
      echo no-start
    elif grep -q ":trace:exec:SHELL_execute " <<<"$after"; then
      echo handed
    else
      echo taken
    fi
  elif ! grep -Eq "got type [0-9]+ msg" <<<"$after"; then
    echo busy
  elif [ -n "$hwnd" ]; then
    echo lost
  else
    echo no-x
  fi
}

# The pointer's place and the name of the X window under it.
pointer_window() {
  local X Y WINDOW SCREEN
  eval "$(xdotool getmouselocation --shell)"
  echo "($X, $Y) [$(xdotool getwindowname "$WINDOW" 2>/dev/null || echo "window $WINDOW")]"
}
MISMATCHES=()

# The name of the X window $1, or its id when it has none.
window_label() { local label; label=$(xdotool getwindowname "$1" 2>/dev/null) && [ -n "$label" ] || label="window $1"; echo "[$label]"; }

# Presses the picture $1 ("X Y") with button $2 and waits for the next address the recorder receives;
# compares it with $3 and records a mismatch under the picture name $4. Prints nothing on success.
# A press that opens nothing is made once more only when it did not reach Selvane: the window under the
# pointer at the press was another program's (one that came up over the picture), or the pointer was over
# the main window and the traces show that the press never became a button message of its thread
# (press_fate lost or no-x: lost between X and Wine's queue); or when Selvane did its part and Wine could
# not start the browser (no-start). Any other press that opened nothing is a mismatch, with what the
# traces tell of it: Selvane took it and ignored it (a stuck click latch looks the same), is still busy
# with it, the browser it started wrote nothing, or one of Selvane's own windows (a hint, the icon
# window) stood under the pointer and took the press.
# A press that did act, only late, is still caught by the sweep's count at the end: one address too many.
# A press has the action's own pauses before its shell call to bring its address, at most PRESS_PAUSES_MS
# (the right button's search: 150 + 250 + 150 ms), and PRESS_MARGIN_MS beyond them for Wine's start of the
# browser's process and the 0.1 s poll of its log. Measured over 300 presses on 8 cores at a load of 4 to
# 10: 0.3 to 1.26 s from the press (median 0.7 s), the first press after a start no slower than the rest,
# at most 0.9 s beyond the pauses. The margin of 3 s is more than three times that (an emulated program sets
# its own).
PRESS_LINE=
PRESS_PAUSES_MS=550
PRESS_MARGIN_MS=${PRESS_MARGIN_MS:-3000}
expect_address() {
  local place=$1 button=$2 expected=$3 name=$4 before attempt under traced fate
  before=$(recorder_count)
  for attempt in 1 2; do
    traced=$(wc -l <"$E2E_DIR/selvane.out")
    press_main "$button" "$place"
    under=$PRESS_UNDER
    local end_ms=$(($(now_ms) + PRESS_PAUSES_MS + PRESS_MARGIN_MS))
    while [ "$(recorder_count)" -le "$before" ] && [ "$(now_ms)" -lt "$end_ms" ]; do sleep 0.1; done
    [ "$(recorder_count)" -le "$before" ] || break
    fate=$(press_fate "$traced")
    note "$name $button: nothing opened; under the pointer at the press: $(window_label "$under"), now:" \
      "$(pointer_window), in front: $(foreground_title -v); the press: $fate"
    selvane_window "$under" || continue
    [ "$fate" != no-start ] || continue
    if [ "$under" == "$MAIN_WINDOW" ]; then
      [[ ! $fate =~ ^(lost|no-x)$ ]] || continue
      MISMATCHES+=("$name $button: the press reached Selvane ($fate) and opened nothing, expected [$expected]")
    else
      [ "$fate" != lost ] || continue
      MISMATCHES+=("$name $button: Selvane's own window $(window_label "$under") stood under the pointer at the press ($fate) and nothing opened, expected [$expected]")
    fi
    PRESS_LINE=
    return 1
  done
  if [ "$(recorder_count)" -le "$before" ]; then
    MISMATCHES+=("$name $button: nothing opened, expected [$expected]")
    PRESS_LINE=
    return 1
  fi
  PRESS_LINE=$(sed -n "$((before + 1))p" "$RECORDER_LOG")
  if [ "$PRESS_LINE" != "argc=1 $expected" ]; then
    MISMATCHES+=("$name $button: expected [argc=1 $expected], got [$PRESS_LINE]")
    return 1
  fi
}

# The same, for a test that stops at the first mismatch: fails with it, or says what opened.
expect_opened() {  # place button expected what
  expect_address "$1" "$2" "$3" "$4" || fail "${MISMATCHES[-1]}"
  echo "ok: $4 $2 opened [$3]"
}

# Waits until notepad holds $1 (escaped as edittext writes it), for at most 15 s; sets NOTEPAD_NOW.
wait_notepad_text() {
  local end=$((SECONDS + 15))
  while NOTEPAD_NOW=$(notepad_text) && [ "$NOTEPAD_NOW" != "$1" ] && [ $SECONDS -lt $end ]; do sleep 0.2; done
  [ "$NOTEPAD_NOW" == "$1" ]
}

# After a picture that opened a page and pastes into it: moves notepad's caret to the end (the selection
# that Ctrl+C copied is still selected, a paste would only replace it) and waits until notepad holds $1,
# then restores the selection $2. Records a mismatch under $3.
expect_typed() {
  local expected=$1 selection=$2 name=$3
  edit_text end
  if ! wait_notepad_text "$expected"; then
    MISMATCHES+=("$name: notepad expected to hold [$expected] after the paste, holds [$NOTEPAD_NOW]")
    note "$name: in front: $(foreground_title -v); windows named Notepad: $(xdotool search --name Notepad getwindowname %@ 2>&1 | paste -sd '|')"
  fi
  notepad_reset "$selection"
}

# Fails the test with every recorded mismatch, one a line, or prints the count of the presses checked.
report_mismatches() {
  if [ ${#MISMATCHES[@]} -gt 0 ]; then
    printf 'MISMATCH %s\n' "${MISMATCHES[@]}" >&2
    fail "${#MISMATCHES[@]} mismatches"
  fi
}

# --- the keystroke path ----------------------------------------------------------------------------------

# The hand-off's put-back of the clipboard after its Enter, seen at $1 (now_ms): polls the look at the
# clipboard given as the command "$2 ..." until it succeeds, and fails when no look that started within the
# hand-off's own pause after the Enter and PUT_BACK_MARGIN_MS succeeded. A look is a Wine process start
# (clipboard.exe), 0.35 to 0.6 s at a load of 4 on 8 cores and up to 1.3 s at 10: it counts from its start.
# Sets PUT_BACK_LOOK_MS to when the look that succeeded started, after the Enter.
PUT_BACK_PAUSE_MS=0  # the eTools hand-off puts the clipboard back right after its Enter
# Natively every first look found the clipboard put back; the margin covers the 0.1 s poll of the browser's
# log and a put-back slowed by load (an emulated program sets its own).
PUT_BACK_MARGIN_MS=${PUT_BACK_MARGIN_MS:-1000}
put_back_wait() {
  local seen_ms=$1 end_ms=$(($1 + PUT_BACK_PAUSE_MS + PUT_BACK_MARGIN_MS)) started
  shift
  for (( ; ; )); do
    started=$(now_ms)
    if "$@"; then PUT_BACK_LOOK_MS=$((started - seen_ms)); return 0; fi
    [ "$(now_ms)" -lt "$end_ms" ] || return 1
    sleep 0.1
  done
}
put_back_allowed() { echo "$PUT_BACK_PAUSE_MS ms + $PUT_BACK_MARGIN_MS ms after the Enter"; }

# Succeeds when the clipboard's text is $1; sets CLIPBOARD_NOW to it.
clipboard_holds() { CLIPBOARD_NOW=$(clipboard_text) && [ "$CLIPBOARD_NOW" == "$1" ]; }

# With the browser-like window in front holding the selection $1 (browserlike_start), a left click on the
# eTools picture copies the selection, selects the address field, pastes the address and presses Enter, and
# puts the selection back on the clipboard. Waits at most $2 seconds (default 10) for the Enter; the
# selection must then be back on the clipboard in time (put_back_wait). $3: the selection as the address
# holds it, escaped (default: $1).
ETOOLS=$(place Image154)  # in "Meta Search Engines"
expect_keystroke_handoff() {
  local selected=$1 t=${2:-10} in_address=${3:-$1} entered seen_ms
  : >"$BROWSER_LOG"
  press_main left "$ETOOLS"
  wait_for "$t" grep -q '^enter ' "$BROWSER_LOG" || fail "no Enter reached the address field: $(cat "$BROWSER_LOG")"
  seen_ms=$(now_ms)
  entered=$(grep '^enter ' "$BROWSER_LOG" | tail -1)
  entered=${entered#enter }
  [[ $entered == https://*"/searchSubmit.do?query=$in_address&country=web&language=all" ]] ||
    fail "the address field received [$entered]"
  echo "ok: the address field received [$entered]"
  # The keys that came with Ctrl held, in order: C, L, V (Ctrl itself is logged as 0x11).
  expect_eq "$(grep ' ctrl$' "$BROWSER_LOG" | grep -v '^key 0x11' | cut -d' ' -f2 | paste -sd' ')" "0x43 0x4C 0x56" \
    "the Ctrl keys the field received"
  put_back_wait "$seen_ms" clipboard_holds "$selected" ||
    fail "the clipboard holds [$CLIPBOARD_NOW], not the selection, $(put_back_allowed)"
  echo "ok: the selection was back on the clipboard (seen by a look started $PUT_BACK_LOOK_MS ms after the Enter;" \
    "allowed $(put_back_allowed))"
}
