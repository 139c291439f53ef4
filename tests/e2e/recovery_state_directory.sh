#!/usr/bin/env bash
# A state directory that others may write is not used: one notice says why and how to
# mend it, and the program goes on without recovery, saving as ever.
. "$(dirname "$0")/lib.sh"

state="$e2e_dir/.local/state/korvast"   # HOME is the test's directory
mkdir -p "$state"
chmod 777 "$state"
cp "$DATA_FIXTURES/sample.vrk" "$e2e_dir/sample.vrk"
start_terminal 80 25
start_korvast
wait_for 'group or others may write in it'
expect_screen "chmod 700 $state"
keys Enter                                   # OK
wait_for 'INTERACTIVE DATA PROGRAM'
open_data_file 'sample.vrk'
wait_for 'MAIN KORVAST MENU: sample\.vrk'
keys Enter                                   # Problem Description
wait_for 'PROBLEM DESCRIPTION/INFORMATION'
keys Right
text ' SAVED'
keys Escape
wait_for 'MAIN KORVAST MENU'
expect_true "told once" not_on_screen 'may write in it'
expect_true "nothing written there" test -z "$(ls -A "$state")"
choose_menu_option 10                        # Save Data File and Remain in KORVAST
wait_for 'SAVE'
text 'sample.vrk'
keys Enter
wait_for 'MAIN KORVAST MENU'
expect_true "saving works as ever" grep -q "'SAMPLE PROBLEM SAVED'" "$e2e_dir/sample.vrk"
quit_from_menu
expect_sane_terminal

# Mended as told: used again; made for the user alone when missing, its files too.
chmod 700 "$state"
rmdir "$state"
start_korvast
wait_for 'INTERACTIVE DATA PROGRAM'
expect_true "no notice" not_on_screen 'may write in it'
open_data_file 'sample.vrk'
wait_for 'MAIN KORVAST MENU: sample\.vrk'
keys Enter
wait_for 'PROBLEM DESCRIPTION/INFORMATION'
keys Right
text ' KEPT'
keys Escape
wait_for 'MAIN KORVAST MENU'
copy_holds() { grep -qs "'SAMPLE PROBLEM SAVED KEPT'" "$state"/*.vrk; }
wait_until "a copy is kept again" copy_holds
expect_true "the state directory is the user's alone" test "$(stat -c %a "$state")" = 700
expect_true "its files are the user's alone" test "$(stat -c %a "$state"/* | sort -u)" = 600
quit_from_menu
expect_sane_terminal
finish
