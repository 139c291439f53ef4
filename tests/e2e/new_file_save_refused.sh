#!/usr/bin/env bash
# A new, empty data set cannot be saved: the data message is shown and nothing is written.
. "$(dirname "$0")/lib.sh"

start_terminal 80 25
start_korvast
wait_for 'INTERACTIVE DATA PROGRAM'
keys Enter                           # Create New Data File
wait_for 'MAIN KORVAST MENU: UNTITLED\.VRK'
choose_menu_option 10
wait_for 'SAVE'
text 'new.vrk'
keys Enter
wait_for 'There is Data Incorrect or Missing in the Data File'
keys Enter
wait_for '17 values keep the data from being saved'
keys Escape
wait_for 'MAIN KORVAST MENU'
expect_true "no file is written" test ! -e "$e2e_dir/new.vrk"
quit_from_menu
expect_sane_terminal
finish
