#!/usr/bin/env bash
# The command line: a file opens at once on the menu of its kind; a file that cannot
# be read, or a missing terminal, ends with the reason on standard error before the
# screen is taken; one whose data fail the check is offered for correction.
. "$(dirname "$0")/lib.sh"

cp "$DATA_FIXTURES/sample.vrk" "$DATA_FIXTURES/sample_restart.vrk" "$DATA_FIXTURES/older.dat" "$e2e_dir/"

# Without a terminal: one line on standard error, nothing on standard output, status 2.
for call in "</dev/null" ">file" "TERM=dumb" "TERM="; do
  rc=0
  case $call in
    "</dev/null") "$korvast_bin" </dev/null >"$e2e_dir/out" 2>"$e2e_dir/err" || rc=$? ;;
    ">file") script -qec "'$korvast_bin' >'$e2e_dir/out' 2>'$e2e_dir/err'" /dev/null >/dev/null || rc=$? ;;
    "TERM=dumb") script -qec "TERM=dumb '$korvast_bin' >'$e2e_dir/out' 2>'$e2e_dir/err'" /dev/null || rc=$? ;;
    "TERM=") script -qec "env -u TERM '$korvast_bin' >'$e2e_dir/out' 2>'$e2e_dir/err'" /dev/null || rc=$? ;;
  esac
  expect_true "status 2 without a terminal ($call)" test "$rc" -eq 2
  expect_true "one line on standard error ($call)" test "$(wc -l <"$e2e_dir/err")" -eq 1
  expect_true "it says a terminal is needed ($call)" grep -q '^korvast: needs a terminal' "$e2e_dir/err"
  expect_true "nothing on standard output ($call)" test ! -s "$e2e_dir/out"
done

# An unknown terminal type is named, escaped, with the one to try; the screen is never taken.
printf 'xyz' >"$e2e_dir/term.plain"
printf 'x\033[2Jy' >"$e2e_dir/term.hostile"
for kind in plain hostile; do
  rc=0
  # Standard output stays the terminal: what reaches it is what script records.
  script -qec "TERM=\"\$(cat '$e2e_dir/term.$kind')\" '$korvast_bin' 2>'$e2e_dir/err'" /dev/null >"$e2e_dir/out" || rc=$?
  expect_true "status 2 on an unknown terminal ($kind)" test "$rc" -eq 2
  expect_true "nothing reaches the terminal ($kind)" test ! -s "$e2e_dir/out"
  expect_true "no raw escape on standard error ($kind)" sh -c "! grep -q \"\$(printf '\033')\" '$e2e_dir/err'"
  if [ "$kind" = plain ]; then
    expect_true "the unknown terminal type is named" \
      test "$(cat "$e2e_dir/err")" = "korvast: the terminal type 'xyz' is not known; try TERM=xterm-256color"
  fi
done

start_terminal 80 25
type_line "'$korvast_bin' sample.vrk; echo KORVAST-ENDED rc=\$?"
wait_for 'MAIN KORVAST MENU: sample\.vrk'
quit_from_menu
wait_for 'KORVAST-ENDED rc=0'

type_line "clear; '$korvast_bin' sample_restart.vrk; echo RESTART-ENDED rc=\$?"
wait_for 'MAIN KORVAST RESTART MENU: sample_restart\.vrk'
quit_from_menu
wait_for 'RESTART-ENDED rc=0'

type_line "clear; '$korvast_bin' --convert older.dat; echo CONVERT-ENDED rc=\$?"
wait_for 'older\.dat converted'
keys Enter
wait_for 'MAIN KORVAST MENU: older\.dat'
quit_from_menu
wait_for 'CONVERT-ENDED rc=0'

# A file that reads but fails the check: asked on the screen; No is the default and
# leads to the start form, Yes opens it with the list of what to correct.
sed 's/^ 108  2  2\.65 / 108  2  0 /' "$e2e_dir/sample.vrk" > "$e2e_dir/spoiled.vrk"
type_line "clear; '$korvast_bin' spoiled.vrk; echo SPOILED-ENDED rc=\$?"
wait_for 'Incorrect File Name, please try again'
wait_for 'material 2: specific gravity of solids is 0'
keys Enter
wait_for 'Open it to correct the data\?'
keys Enter
wait_for 'INTERACTIVE DATA PROGRAM'
keys Escape
wait_for 'SPOILED-ENDED rc=0'
type_line "clear; '$korvast_bin' spoiled.vrk; echo CORRECT-ENDED rc=\$?"
wait_for 'Incorrect File Name, please try again'
keys Enter
wait_for 'Open it to correct the data\?'
keys y
wait_for '1 value keeps the data from being saved'
wait_for 'material 2: specific gravity of solids is 0'
keys Escape
wait_for 'MAIN KORVAST MENU: spoiled\.vrk'
quit_from_menu
wait_for 'CORRECT-ENDED rc=0'

# A file whose lines depart from its cards opens, and the bottom line says so;
# F2 lists the warnings.
sed 's/^ 104  20 / 140  20 /' "$e2e_dir/sample.vrk" > "$e2e_dir/renumbered.vrk"
type_line "clear; '$korvast_bin' renumbered.vrk; echo WARNED-ENDED rc=\$?"
wait_for 'MAIN KORVAST MENU: renumbered\.vrk'
wait_for 'renumbered\.vrk opened with 1 warning: F2 lists them'
keys F2
wait_for "Warning: line 5, card 104: the line begins with '140'"
keys Escape
wait_for 'MAIN KORVAST MENU: renumbered\.vrk'
quit_from_menu
wait_for 'WARNED-ENDED rc=0'

type_line "clear; '$korvast_bin' older.dat; echo REFUSED-ENDED rc=\$?"
wait_for 'REFUSED-ENDED rc=2'
expect_screen 'korvast: older\.dat: line 6: '
expect_screen 'it looks like a TEMBRIX data file: convert it with korvast --convert'
type_line "clear; '$korvast_bin' --frobnicate; echo WRONG-ENDED rc=\$?"
wait_for 'WRONG-ENDED rc=2'
expect_screen "unknown option '--frobnicate'"
expect_screen 'Usage: korvast'
modes=$(tm display-message -p -t e2e '#{alternate_on}#{mouse_any_flag}')
expect_true "the screen was never taken over (modes $modes)" test "$modes" = 00
finish
