#!/usr/bin/env bash
# The mouse as a person uses it: click an option and a button, double-click a file.
. "$(dirname "$0")/lib.sh"

# xterm's SGR mouse report for a press and release of the left button at a 1-based cell.
click() { text $'\e[<0;'"$2;$1"M$'\e[<0;'"$2;$1"m; }

cp "$DATA_FIXTURES/sample.vrk" "$e2e_dir/sample.vrk"
start_terminal 80 25
start_korvast
wait_for 'INTERACTIVE DATA PROGRAM'
click 14 25                      # "Edit Existing Data File"
wait_for '\(•\) Edit Existing Data File'
click 21 26                      # Continue
wait_for 'OPEN'
# A double click on sample.vrk whose four reports reach the program in one read.
text $'\e[<0;21;13M\e[<0;21;13m\e[<0;21;13M\e[<0;21;13m'
wait_for 'MAIN KORVAST MENU: sample\.vrk'
choose_menu_option 12            # Restart Interactive Data Program
wait_for 'INTERACTIVE DATA PROGRAM'
click 14 25
click 21 26
wait_for 'OPEN'
click 13 21; sleep 0.05; click 13 21   # and one with a pause between the clicks
wait_for 'MAIN KORVAST MENU: sample\.vrk'
quit_from_menu
expect_sane_terminal
finish
