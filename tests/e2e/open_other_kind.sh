#!/usr/bin/env bash
# A restart data file opened as a data file ends on the restart menu, and the other way round.
. "$(dirname "$0")/lib.sh"

cp "$DATA_FIXTURES/sample.vrk" "$e2e_dir/sample.vrk"
cp "$DATA_FIXTURES/sample_restart.vrk" "$e2e_dir/restart.vrk"
start_terminal 80 25
start_korvast
wait_for 'INTERACTIVE DATA PROGRAM'
keys Down Enter                      # Edit Existing Data File
wait_for 'OPEN'
text 'restart.vrk'
keys Enter
wait_for 'MAIN KORVAST RESTART MENU: restart\.vrk'
expect_screen 'Number of New Dredged Fill Materials'
for i in $(seq 5); do keys Down; done    # Restart Interactive Data Program
keys Enter
wait_for 'INTERACTIVE DATA PROGRAM'
keys Down Down Down Enter            # Edit Existing Restart Data File
wait_for 'OPEN RESTART DATA'
text 'sample.vrk'
keys Enter
wait_for 'MAIN KORVAST MENU: sample\.vrk'
expect_screen 'Incompressible Foundation Material Properties'
keys Escape
wait_for 'Are you sure you want to quit'
keys y
expect_sane_terminal
finish
