# A first start of the real Selvane.exe under keys that can be read but take no values (an access rule of
# a locked-down profile): one error box says that the settings cannot be saved, and once it is dismissed
# the window has its normal size and place, the first-run pages open, and nothing is stored. An option
# changed after the start still reports its failed write.
. "$(dirname "$0")/lib.sh"

LOCKED_KEY="Software\\Selvane 1.0\\Locked"  # the settings key of Locked.exe, under HKCU
PRODUCT_PATH="Software\\Selvane 1.0"
deny_values() { wine_run "$(win_path "$E2E_TOOLS/denyvalues.exe")" "$@"; }
dialog() { wine_run "$(win_path "$E2E_TOOLS/dialog.exe")" "$@"; }
# The access rules live in the running wineserver only, but later tests of the same run share it.
trap 'deny_values -undo "$PRODUCT_PATH" "$LOCKED_KEY" >/dev/null 2>&1 || true; e2e_cleanup' EXIT

# The box of CheckBox1 "In New Tab".
IN_NEW_TAB=$(place CheckBox1)

xdotool mousemove 20 1000
mkdir -p "$E2E_DIR/app"
echo "read me" >"$E2E_DIR/app/1-readme.txt"

# denied keys | the value whose write fails first
cases=(
  "$LOCKED_KEY|SearchResults"
  "$PRODUCT_PATH;$LOCKED_KEY|ScreenWidth"
)
for c in "${cases[@]}"; do
  IFS=';' read -r -a denied <<<"${c%|*}"
  first_failure=${c#*|}
  note "denied: ${denied[*]}"
  reg_delete_key "$PRODUCT_KEY"
  deny_values "${denied[@]}" || fail "the keys could not be locked"
  before=$(recorder_count)
  selvane_start Locked.exe "$E2E_DIR/app"

  wait_for 20 dialog text Selvane || fail "no error box came"
  text=$(dialog text Selvane)
  echo "error box: $text"
  [[ $text == *"cannot save its settings"* ]] || fail "the error box does not say that the settings cannot be saved: $text"
  [[ $text == *"Failed to set data for value \"$first_failure\": "?* ]] ||
    fail "the error box does not name the failed value $first_failure with the reason: $text"
  dialog ok Selvane || fail "the error box could not be dismissed"

  wait_main_window
  expect_centred 663
  sleep 1  # the layout step and any second box would have come by now
  dialog text Selvane >/dev/null && fail "a second error box came: $(dialog text Selvane)"
  recorder_wait_lines $((before + 2))
  sleep 2  # the recorder logs a late call well within this
  expect_eq "$(recorder_count)" $((before + 2)) "shell calls (1-readme.txt and the first-run page)"
  grep -qxF -- "argc=1 $(win_path "$E2E_DIR/app/1-readme.txt")" "$RECORDER_LOG" || fail "1-readme.txt was not opened"
  expect_eq "$(reg_names "$PRODUCT_KEY\\Locked" | wc -l)" 0 "values stored under the settings key"

  # The icon window (124 x 65, not shown) stands at the right edge, vertically centred.
  icon=$(selvane_windows_sized 124 65 | head -1)
  [ -n "$icon" ] || fail "no icon window"
  read -r x y _ _ < <(window_geometry "$icon")
  expect_eq "$x $y" "$((SCREEN_W - 64)) $((SCREEN_H / 2 - 32))" "the icon window's place"

  # After the start a failed write shows the standard error box: "In New Tab" clicked.
  # shellcheck disable=SC2086
  click_main $IN_NEW_TAB
  wait_for 10 dialog text Selvane || fail "no error box for the option changed after the start"
  expect_eq "$(dialog text Selvane)" "Failed to set data for value \"InNewTab\"" "the error box of the option"
  dialog ok Selvane
  selvane_running || fail "Selvane ended"
  selvane_stop
  deny_values -undo "${denied[@]}" || fail "the keys could not be unlocked"
done
echo "unwritable settings: all checks passed"
