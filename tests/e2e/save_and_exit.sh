#!/usr/bin/env bash
# "Save Data File and Exit to DOS" with valid data writes the file and ends with the banner.
. "$(dirname "$0")/lib.sh"

cp "$DATA_FIXTURES/sample.vrk" "$e2e_dir/sample.vrk"
start_terminal 80 25
start_korvast
wait_for 'INTERACTIVE DATA PROGRAM'
keys Down Enter
wait_for 'OPEN'
text 'sample.vrk'
keys Enter
wait_for 'MAIN KORVAST MENU: sample\.vrk'
for i in $(seq 11); do keys Down; done   # Save Data File and Exit to DOS
keys Enter
wait_for 'SAVE AND EXIT'
text 'out.vrk'
keys Enter
wait_for 'KORVAST Iteractive Data Program'
expect_sane_terminal
expect_true "the file is written" cmp "$e2e_dir/sample.vrk" "$e2e_dir/out.vrk"
finish
