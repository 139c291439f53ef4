#!/usr/bin/env bash
# The README's convert walk-through as written: in a fresh directory holding the
# examples, convert older.dat, work down the list of what keeps the data from being
# saved (each value's form, the value typed, Main Menu), then save; vrk check passes
# the saved file.
. "$(dirname "$0")/lib.sh"

source_dir=${SOURCE_DIR:?set SOURCE_DIR to the source tree}
cp "$source_dir"/examples/* "$e2e_dir/"

cursor_row() { tm display-message -p -t e2e '#{cursor_y}'; }
# Tab until the caret stands on the screen row that shows the text (its box's label).
tab_to_row_of() {
  local row now tries
  row=$(screen | grep -n -m1 -- "$1" | cut -d: -f1)
  row=$((row - 1))
  for tries in $(seq 12); do
    now=$(cursor_row)
    [ "$now" -eq "$row" ] && return 0
    keys Tab
    # Until the caret has moved (a button may keep it on its row).
    for _ in $(seq 25); do [ "$(cursor_row)" != "$now" ] && break; sleep 0.02; done
  done
  echo "no box on the row of: $1" >&2
  return 1
}

start_terminal 80 25
start_korvast
wait_for 'INTERACTIVE DATA PROGRAM'
keys Down Down Down Down Enter       # Convert an Existing TEMBRIX Data File
wait_for 'CONVERT EXISTING TEMBRIX FILE'
wait_for '^ *║ +older\.dat '         # listed: it reads as a TEMBRIX file
expect_true "the VOREN files are not listed" test -z "$(screen | grep -E '║ +(sample|restart)\.vrk ')"
text 'older.dat'
keys Enter
wait_for 'older\.dat converted'
wait_for '7 values still need entering: F2 on the menu lists them'
keys Enter
wait_for 'MAIN KORVAST MENU: older\.dat'

entered=0
while :; do
  keys F2
  # Each value the list names is a number of sub-layers, until none is left.
  wait_for 'number of sub-layers is 0|Nothing keeps the data from being saved'
  screen | grep -q 'Nothing keeps the data from being saved' && break
  keys Enter                         # Open Form
  wait_for 'Sub-Layers'
  tab_to_row_of 'Number of Sub-Layer'
  text '4'
  keys Escape                        # Main Menu: stores and goes back
  wait_for 'MAIN KORVAST MENU'
  entered=$((entered + 1))
  [ "$entered" -le 10 ] || { echo "the list does not end" >&2; exit 1; }
done
expect_true "seven values were entered, one form each" test "$entered" -eq 7
keys Escape
wait_for 'MAIN KORVAST MENU'
choose_menu_option 10                # Save Data File and Remain in KORVAST
wait_for 'SAVE'
text 'older.vrk'
keys Enter
wait_for 'MAIN KORVAST MENU'
wait_for 'Save Data File and Remain'
expect_true "the file is saved" test -s "$e2e_dir/older.vrk"
expect_true "the saved file passes vrk check" "$VRK_BIN" check "$e2e_dir/older.vrk"
quit_from_menu
expect_sane_terminal
finish
