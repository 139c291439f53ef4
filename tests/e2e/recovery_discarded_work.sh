#!/usr/bin/env bash
# Work thrown away on purpose leaves no copy: values entered, then "Restart Interactive
# Data Program" and Exit from the start form; the next start asks nothing.
. "$(dirname "$0")/lib.sh"

state="$e2e_dir/.local/state/korvast"   # HOME is the test's directory
open_sample_at_the_menu
keys Enter                                   # Problem Description
wait_for 'PROBLEM DESCRIPTION/INFORMATION'
keys Right
text ' THROWN AWAY'
keys Escape
wait_for 'MAIN KORVAST MENU'
copy_holds() { grep -qs "'SAMPLE PROBLEM THROWN AWAY'" "$state"/*.vrk; }
wait_until "a copy is kept while the work is open" copy_holds
choose_menu_option 12                        # Restart Interactive Data Program
wait_for 'INTERACTIVE DATA PROGRAM'
no_copy() { ! ls "$state"/*.vrk >/dev/null 2>&1; }
wait_until "the restart took the copy with the work" no_copy
keys Escape                                  # Exit
wait_for 'KORVAST-ENDED rc=0'
expect_true "Exit from the start form leaves no copy" no_copy

start_korvast
wait_for 'INTERACTIVE DATA PROGRAM'
expect_true "the next start asks nothing" not_on_screen 'Unsaved work'
keys Escape
expect_sane_terminal
finish
