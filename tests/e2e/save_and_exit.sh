#!/usr/bin/env bash
# "Save Data File and Exit to DOS" with valid data writes the file and ends with the banner.
. "$(dirname "$0")/lib.sh"

open_sample_at_the_menu
choose_menu_option 11   # Save Data File and Exit to DOS
wait_for 'SAVE AND EXIT'
text 'out.vrk'
keys Enter
wait_for 'KORVAST Iteractive Data Program'
expect_sane_terminal
expect_true "the file is written" cmp "$e2e_dir/sample.vrk" "$e2e_dir/out.vrk"
finish
