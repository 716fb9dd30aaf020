# A press while another program holds the clipboard open: the selection cannot be read, which is not an
# empty selection. Nothing opens and nothing is typed into the browser; Selvane answers meanwhile, and the
# next press, once the clipboard is free, hands the selection off as usual. Both paths.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/services_lib.sh"

S='solar panel'
METAGER=$(place Image155)  # in "Meta Search Engines"
METAGER_QUERY=https://metager.org/meta/meta.ger3?eingabe=
HOLD_MS=3000

# Another program opens the clipboard and keeps it open for $1 ms; returns once it holds it. Sets HOLDER.
hold_clipboard() {
  local out=$E2E_DIR/hold.out
  : >"$out"
  wine_run "$(win_path "$E2E_TOOLS/clipboard.exe")" hold "$1" >"$out" 2>/dev/null &
  HOLDER=$!
  OTHER_PIDS+=("$HOLDER")
  wait_for 10 grep -q held "$out" || fail "the clipboard could not be held"
}

# Selvane's main window answers a sent message within 2 s (it is not stuck waiting for the clipboard).
expect_answers() {
  local rc=0
  wine_run "$(win_path "$E2E_TOOLS/answers.exe")" Form1 2000 || rc=$?
  expect_eq "$rc" 0 "answers.exe Form1 (0: answered) $1"
}

# Waits until the holder has let the clipboard go, and one second more for anything late.
wait_holder() { wait "$HOLDER" || fail "the clipboard holder failed"; sleep 1; }

notepad_start "$S"
start_in_front_of_notepad

note "the shell path, notepad in front"
before=$(recorder_count)
hold_clipboard $HOLD_MS
press_main left "$METAGER"
expect_answers "during the press"
wait_holder
expect_eq "$(recorder_lines | tail -n +$((before + 1)))" "" "what opened while the clipboard was held"
selvane_running || fail "Selvane ended"
expect_opened "$METAGER" left "$METAGER_QUERY$S" "Image155, once the clipboard is free,"

note "the keystroke path, a browser in front"
browserlike_start "$S"
: >"$BROWSER_LOG"
hold_clipboard $HOLD_MS
press_main left "$ETOOLS"
expect_answers "during the press"
wait_holder
expect_eq "$(grep -c '^enter ' "$BROWSER_LOG" || true)" 0 "Enters in the browser while the clipboard was held"
expect_eq "$(grep ' ctrl$' "$BROWSER_LOG" | grep -v '^key 0x11' | cut -d' ' -f2 | paste -sd' ')" "0x43 0x4C" \
  "the Ctrl keys the browser received (C, L: no paste)"
expect_eq "$(recorder_count)" "$((before + 1))" "addresses opened by the shell"
expect_keystroke_handoff "$S"
selvane_running || fail "Selvane ended"
echo "held clipboard: all checks passed"
