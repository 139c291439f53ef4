#!/usr/bin/env bash
# Unsaved changes survive a hang-up: the next start offers them, Yes brings them back
# under the file's name, and saving them removes the recovery copy.
. "$(dirname "$0")/lib.sh"

state="$e2e_dir/.local/state/korvast"   # HOME is the test's directory
open_sample_at_the_menu
keys Enter                                   # Problem Description
wait_for 'PROBLEM DESCRIPTION/INFORMATION'
keys Right
text ' ONE'
keys Escape                                  # Main Menu stores the form
wait_for 'MAIN KORVAST MENU'
keys Enter                                   # and again, at once
wait_for 'PROBLEM DESCRIPTION/INFORMATION'
keys Right
text ' TWO'
keys Escape
wait_for 'MAIN KORVAST MENU'
end_terminal                                 # the terminal hangs up

copy_holds() { grep -qs "'SAMPLE PROBLEM ONE TWO'" "$state"/*.vrk; }
waited=0
while ! copy_holds && [ "$waited" -lt 100 ]; do sleep 0.1; waited=$((waited + 1)); done
expect_true "the recovery copy holds the last change" copy_holds
expect_true "the file itself is unchanged" cmp -s "$DATA_FIXTURES/sample.vrk" "$e2e_dir/sample.vrk"

start_terminal 80 25
start_korvast
wait_for "Unsaved work on $e2e_dir/sample\.vrk was kept from"
expect_screen 'Restore it\? \(No deletes it\.\)'
keys y
wait_for 'MAIN KORVAST MENU: sample\.vrk'
keys Enter
wait_for 'PROBLEM DESCRIPTION/INFORMATION'
expect_screen 'SAMPLE PROBLEM ONE TWO'
keys Escape
wait_for 'MAIN KORVAST MENU'
choose_menu_option 10                        # Save Data File and Remain in KORVAST
wait_for 'SAVE'
text 'sample.vrk'
keys Enter                                   # the file it came from, unchanged: no question
wait_for 'MAIN KORVAST MENU'
expect_true "the restored work is saved" grep -q "'SAMPLE PROBLEM ONE TWO'" "$e2e_dir/sample.vrk"
# What stays is the lock of the program still editing the file.
expect_true "the clean save removed the recovery copy" test -z "$(ls -A "$state" | grep -v '\.lock$')"
quit_from_menu
expect_sane_terminal

# Nothing is offered now.
end_terminal
start_terminal 80 25
start_korvast
wait_for 'INTERACTIVE DATA PROGRAM'
expect_true "no question without a copy" sh -c "! tmux -L '$e2e_socket' capture-pane -p -t e2e | grep -q 'Unsaved work'"
keys Escape
expect_sane_terminal
finish
