#!/usr/bin/env bash
# A refused save lists what keeps the data from being saved; Enter on one opens its
# form; F2 on the menu lists the same; Escape goes back to the menu.
. "$(dirname "$0")/lib.sh"

cp "$DATA_FIXTURES/sample.vrk" "$e2e_dir/"
# Material 2 with specific gravity 0, as a damaged file would hold it.
sed -i 's/^ 108  2  2\.65 / 108  2  0 /' "$e2e_dir/sample.vrk"
start_terminal 80 25
start_korvast
wait_for 'INTERACTIVE DATA PROGRAM'
open_data_file sample.vrk
wait_for 'Incorrect File Name, please try again'
expect_screen 'material 2: specific gravity of solids is 0'
expect_screen '\(line 9, card 108\)'
keys Enter                           # OK
wait_for 'Open it to correct the data\?'
keys Enter Escape                    # No (the default), then Cancel to the start form
wait_for 'INTERACTIVE DATA PROGRAM'
keys Enter                           # Create New Data File
wait_for 'MAIN KORVAST MENU: UNTITLED\.VRK'
expect_screen 'F2: what keeps the data from being saved'
keys F2
wait_for 'values keep the data from being saved'
expect_screen 'incompressible foundation: unit weight of water is 0'
expect_screen 'Edited in: Problem Description'
keys Escape
wait_for 'MAIN KORVAST MENU: UNTITLED\.VRK'
choose_menu_option 10                # Save Data File and Remain in KORVAST
wait_for 'SAVE'
text 'new.vrk'
keys Enter
wait_for 'There is Data Incorrect or Missing in the Data File'
keys Enter
wait_for 'values keep the data from being saved'
keys Down                            # the second finding, after the title line's
wait_for 'Edited in: Program Execution Data'
expect_screen 'execution data: execution option is not chosen'
keys Enter                           # opens the form that holds it
wait_for 'PROGRAM EXECUTION DATA'
keys Escape                          # its Main Menu
wait_for 'MAIN KORVAST MENU'
keys F2
wait_for 'values keep the data from being saved'
keys Escape
wait_for 'MAIN KORVAST MENU'
expect_true "no file is written" test ! -e "$e2e_dir/new.vrk"
quit_from_menu
expect_sane_terminal
finish
