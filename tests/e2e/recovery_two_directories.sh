#!/usr/bin/env bash
# Two projects, each with a sample.vrk of its own: the work kept from one is never
# offered for the other, and restored from anywhere it goes back to its own file.
. "$(dirname "$0")/lib.sh"

state="$e2e_dir/.local/state/korvast"   # HOME is the test's directory
mkdir -p "$e2e_dir/first" "$e2e_dir/second"
cp "$DATA_FIXTURES/sample.vrk" "$e2e_dir/first/sample.vrk"
cp "$DATA_FIXTURES/sample.vrk" "$e2e_dir/second/sample.vrk"

start_terminal 80 25
type_line "cd first && '$korvast_bin' sample.vrk"
wait_for 'MAIN KORVAST MENU: sample\.vrk'
keys Enter                                   # Problem Description
wait_for 'PROBLEM DESCRIPTION/INFORMATION'
keys Right
text ' FIRST'
keys Escape                                  # Main Menu stores the form
wait_for 'MAIN KORVAST MENU'
end_terminal                                 # the terminal hangs up
copy_holds() { grep -qs "'SAMPLE PROBLEM FIRST'" "$state"/*.vrk; }
wait_until "the hang-up kept the work" copy_holds

# The other project's file of the same name: no question, the menu at once.
start_terminal 80 25
type_line "cd second && '$korvast_bin' sample.vrk; echo KORVAST-ENDED rc=\$?"
wait_for 'MAIN KORVAST MENU: sample\.vrk'
expect_true "nothing of the first project is offered" not_on_screen 'Unsaved work'
quit_from_menu
wait_for 'KORVAST-ENDED rc=0'
expect_true "the first project's work stays" copy_holds

# From the second directory, the start form offers it under its full name.
type_line "clear; '$korvast_bin'; echo KORVAST-ENDED rc=\$?"
wait_for "Unsaved work on $e2e_dir/first/sample\\.vrk"
keys y
wait_for 'MAIN KORVAST MENU: sample\.vrk'
choose_menu_option 10                        # Save Data File and Remain in KORVAST
wait_for 'SAVE'
text 'sample.vrk'
keys Enter                                   # its own file, unchanged since: no question
wait_for 'MAIN KORVAST MENU'
expect_true "no question about replacing another file" not_on_screen 'Replace it'
expect_true "the work is saved to its own file" grep -q "'SAMPLE PROBLEM FIRST'" "$e2e_dir/first/sample.vrk"
expect_true "the other project's file is untouched" cmp -s "$DATA_FIXTURES/sample.vrk" "$e2e_dir/second/sample.vrk"
quit_from_menu
wait_for 'KORVAST-ENDED rc=0'
finish
