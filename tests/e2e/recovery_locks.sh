#!/usr/bin/env bash
# A lock left by a program on another machine: the question names that machine, and
# Yes takes the lock over, so the next open asks nothing. A lock that cannot be made
# (a directory in its place) is told once.
. "$(dirname "$0")/lib.sh"

state="$e2e_dir/.local/state/korvast"   # HOME is the test's directory
pid_in() { pgrep -P "$(tm display-message -p -t e2e '#{pane_pid}')" -x korvast; }
cp "$DATA_FIXTURES/sample.vrk" "$e2e_dir/sample.vrk"
start_terminal 80 25
type_line "'$korvast_bin' sample.vrk; echo KORVAST-ENDED rc=\$?"
wait_for 'MAIN KORVAST MENU: sample\.vrk'
kill -9 "$(pid_in)"                          # no handler sees it: the lock stays
wait_for 'KORVAST-ENDED'
lock=$(ls "$state"/*.lock)
# As if left by the same program on another machine.
sed -i 's/^owner \([0-9]*\) [^ ]* /owner \1 far-away-host /' "$lock"

for answer in n y; do
  type_line "clear; '$korvast_bin' sample.vrk; echo KORVAST-ENDED rc=\$?"
  wait_for 'sample\.vrk is being edited by another KORVAST'
  expect_screen 'on far-away-host\) since'
  expect_screen 'take the lock over from far-away-host\?'
  keys "$answer"
  if [ "$answer" = n ]; then
    wait_for 'KORVAST-ENDED rc=0'
    expect_true "No leaves the other machine's lock" grep -q far-away-host "$lock"
  fi
done
wait_for 'MAIN KORVAST MENU: sample\.vrk'
expect_true "Yes takes the lock over" sh -c "! grep -q far-away-host '$lock' && test -s '$lock'"
quit_from_menu
wait_for 'KORVAST-ENDED rc=0'
type_line "clear; '$korvast_bin' sample.vrk; echo KORVAST-ENDED rc=\$?"
wait_for 'MAIN KORVAST MENU: sample\.vrk'
expect_true "the next open asks nothing" not_on_screen 'being edited'
quit_from_menu
wait_for 'KORVAST-ENDED rc=0'

mkdir "$lock"                                # a directory in the lock's place
type_line "clear; '$korvast_bin' sample.vrk; echo KORVAST-ENDED rc=\$?"
wait_for 'cannot be locked against other KORVAST programs'
expect_screen 'a directory is in the place of its lock'
keys Enter                                   # OK
wait_for 'MAIN KORVAST MENU: sample\.vrk'
keys Enter                                   # a form and back: told no more
wait_for 'PROBLEM DESCRIPTION/INFORMATION'
keys Escape
wait_for 'MAIN KORVAST MENU'
expect_true "told once" not_on_screen 'cannot be locked'
quit_from_menu
wait_for 'KORVAST-ENDED rc=0'
finish
