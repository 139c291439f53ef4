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
click 13 21; sleep 0.05; click 13 21   # double click on sample.vrk
wait_for 'MAIN KORVAST MENU: sample\.vrk'
quit_from_menu
expect_sane_terminal
finish
