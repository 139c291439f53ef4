#!/usr/bin/env bash
# `korvast FILE` offers the work kept from a hang-up on that file, as the start form does.
. "$(dirname "$0")/lib.sh"

cp "$DATA_FIXTURES/sample.vrk" "$e2e_dir/sample.vrk"
start_terminal 80 25
type_line "'$korvast_bin' sample.vrk"
wait_for 'MAIN KORVAST MENU: sample\.vrk'
keys Enter                                   # Problem Description
wait_for 'PROBLEM DESCRIPTION/INFORMATION'
keys Right
text ' KEPT'
keys Escape                                  # Main Menu stores the form
wait_for 'MAIN KORVAST MENU'
end_terminal                                 # the terminal hangs up

copy_holds() { grep -qs "'SAMPLE PROBLEM KEPT'" "$e2e_dir"/.local/state/korvast/*.vrk; }
waited=0
while ! copy_holds && [ "$waited" -lt 50 ]; do sleep 0.1; waited=$((waited + 1)); done
expect_true "the hang-up kept the work" copy_holds

start_terminal 80 25
type_line "'$korvast_bin' sample.vrk; echo KORVAST-ENDED rc=\$?"
wait_for "Unsaved work on $e2e_dir/sample\.vrk was kept from"
keys y
wait_for 'MAIN KORVAST MENU: sample\.vrk'
keys Enter
wait_for 'PROBLEM DESCRIPTION/INFORMATION'
expect_screen 'SAMPLE PROBLEM KEPT'
keys Escape
wait_for 'MAIN KORVAST MENU'
quit_from_menu
wait_for 'KORVAST-ENDED rc=0'
finish
