#!/usr/bin/env bash
# A restart data file opened as a data file ends on the restart menu, and the other way round.
. "$(dirname "$0")/lib.sh"

cp "$DATA_FIXTURES/sample.vrk" "$e2e_dir/sample.vrk"
cp "$DATA_FIXTURES/sample_restart.vrk" "$e2e_dir/restart.vrk"
start_terminal 80 25
start_korvast
wait_for 'INTERACTIVE DATA PROGRAM'
open_data_file 'restart.vrk'
wait_for 'MAIN KORVAST RESTART MENU: restart\.vrk'
expect_screen 'Number of New Dredged Fill Materials'
choose_menu_option 5    # Restart Interactive Data Program
wait_for 'INTERACTIVE DATA PROGRAM'
keys Down Down Down Enter            # Edit Existing Restart Data File
wait_for 'OPEN RESTART DATA'
text 'sample.vrk'
keys Enter
wait_for 'MAIN KORVAST MENU: sample\.vrk'
expect_screen 'Incompressible Foundation Material Properties'
quit_from_menu
expect_sane_terminal
finish
