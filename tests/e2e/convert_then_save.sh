#!/usr/bin/env bash
# A converted older file reaches the main menu; saving it at once is refused because
# its sub-layer counts are missing, which the findings name, and the file of that
# name is left as it was.
. "$(dirname "$0")/lib.sh"

cp "$FIXTURES/older.dat" "$e2e_dir/older.dat"
printf 'keep me\n' > "$e2e_dir/keep.vrk"
start_terminal 80 25
start_korvast
wait_for 'INTERACTIVE DATA PROGRAM'
keys Down Down Down Down Enter       # Convert an Existing TEMBRIX Data File
wait_for 'CONVERT EXISTING TEMBRIX FILE'
text 'older.dat'
keys Enter
wait_for 'older\.dat converted'
wait_for '2 values still need entering'
keys Enter
wait_for 'MAIN KORVAST MENU: older\.dat'
choose_menu_option 10   # Save Data File and Remain in KORVAST
wait_for 'SAVE'
text 'keep.vrk'
keys Enter
wait_for 'already exists\. Replace it\?'
keys y
wait_for 'There is Data Incorrect or Missing in the Data File'
expect_screen 'please go through it again'
keys Enter
wait_for '2 values keep the data from being saved'
expect_screen 'foundation layer 1: number of sub-layers is 0'
expect_screen 'Edited in: Compressible Foundation Layers'
keys Escape
wait_for 'MAIN KORVAST MENU'
expect_true "the existing file is unchanged" test "$(cat "$e2e_dir/keep.vrk")" = "keep me"
expect_true "no temporary file is left" test "$(ls "$e2e_dir" | grep -cv -e '^older.dat$' -e '^keep.vrk$' -e '^stty')" -eq 0
quit_from_menu
expect_sane_terminal
finish
