#!/usr/bin/env bash
# Opens the sample data file and saves it under a new name: the copy is byte-identical.
. "$(dirname "$0")/lib.sh"

cp "$DATA_FIXTURES/sample.vrk" "$e2e_dir/sample.vrk"
start_terminal 80 25
start_korvast
wait_for 'INTERACTIVE DATA PROGRAM'
keys Down Enter                      # Edit Existing Data File
wait_for 'OPEN'
expect_screen 'sample\.vrk'
text 'sample.vrk'
keys Enter
wait_for 'MAIN KORVAST MENU: sample\.vrk'
for i in $(seq 10); do keys Down; done   # Save Data File and Remain in KORVAST
keys Enter
wait_for 'SAVE'
text 'copy.vrk'
keys Enter
wait_for 'MAIN KORVAST MENU: sample\.vrk'
expect_true "the copy is byte-identical" cmp "$e2e_dir/sample.vrk" "$e2e_dir/copy.vrk"
keys Escape
wait_for 'Are you sure you want to quit'
keys y
expect_sane_terminal
finish
