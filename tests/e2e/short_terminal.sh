#!/usr/bin/env bash
# At 80 x 24 (the size most terminals and tmux open at) a form shows whole, with its key
# hints on the last line; smaller, a wrapped notice says how to leave, and q does.
. "$(dirname "$0")/lib.sh"

start_terminal 80 24
start_korvast
wait_for 'INTERACTIVE DATA PROGRAM'
expect_screen 'Create New Data File'
expect_screen '^ *╚═+╝ *$'  # whole, to its bottom line
last_line() { screen | tail -n 1; }
# The main menu and its quit question stay usable.
keys Enter
wait_for 'MAIN KORVAST MENU'
expect_screen 'Continue'
expect_true "the menu's key hints are on the last line ('$(last_line)')" \
  bash -c "[[ '$(last_line)' == *'═ F4 Profile ═'* ]]"
keys Escape
wait_for 'Are you sure you want to quit'
expect_screen 'Yes'
keys n
wait_for 'MAIN KORVAST MENU'
# An entry form's hints too, under the field the view follows.
keys Enter
wait_for 'PROBLEM DESCRIPTION'
expect_true "the entry form's key hints are on the last line ('$(last_line)')" \
  bash -c "[[ '$(last_line)' == *'═ F1 Help ═'* ]]"
expect_screen 'Problem Description:'
# Smaller still: the notice, wrapped to the width, with the size and the way out.
tm resize-window -t e2e -x 40 -y 20
wait_for 'this one is 40 x 20' 5
expect_screen 'press q or'
expect_screen 'Ctrl\+C to leave'
lines_too_long=$(screen | awk 'length > 40' | wc -l)
expect_true "the notice fits the width" test "$lines_too_long" -eq 0
keys q
wait_for 'KORVAST-ENDED rc=130'
wait_for 'e2e\$ *$'
wait_until "the settings after the program are recorded" test -s "$e2e_dir/stty.after"
# The size is the one it was resized to; every other setting is as before.
sed -i 's/rows [0-9]*; columns [0-9]*;//' "$e2e_dir/stty.before" "$e2e_dir/stty.after"
expect_sane_terminal
finish
