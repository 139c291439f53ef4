#!/usr/bin/env bash
# Databases of the user's own in the current directory come first, whatever the letter
# case of their names; a broken one is reported with its line and changes nothing.
. "$(dirname "$0")/lib.sh"

cp "$DATA_FIXTURES/sample.vrk" "$e2e_dir/sample.vrk"
printf '1\r\nMY OWN SITE\r\n1 33\r\n1 4.25 1.75 0.5\r\n' > "$e2e_dir/fdesicat.dat"
printf '1\nMY OWN MATERIAL\n1\nCH\n1\n40\n5\n1\n3\n1 5 1 1E-05\n2 4 x 1E-06\n' > "$e2e_dir/MAPROPER.DAT"
start_terminal 80 25
start_korvast
wait_for 'INTERACTIVE DATA PROGRAM'
open_data_file 'sample.vrk'
wait_for 'MAIN KORVAST MENU: sample\.vrk'

choose_menu_option 7                         # Desiccation Properties of Dredged Fill
wait_for 'DREDGED FILL DESICATION PARAMETERS'
keys M-d
wait_for 'MY OWN SITE +33'
expect_true "only the user's own sites are listed" bash -c "! tmux -L '$e2e_socket' capture-pane -p -t e2e | grep -q EXAMPLE"
keys Enter
wait_for 'DREDGED FILL DESICATION PARAMETERS'
expect_screen '│4\.25 '
expect_screen '│1\.75 '
expect_screen '│0\.5 '
keys Escape
wait_for 'MAIN KORVAST MENU'

open_first_material_table
keys M-d
wait_for 'could not be Read at Line 11'
expect_screen 'MAPROPER\.DAT'
keys Enter
wait_for 'Permea-'
expect_screen '1\.20 +0\.01 +3\.500E-08'        # the stored table, unchanged
keys Escape
wait_for 'MAIN KORVAST MENU'
quit_from_menu
expect_sane_terminal
finish
