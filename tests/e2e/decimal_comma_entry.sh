#!/usr/bin/env bash
# Under a German locale, whose decimal point is a comma: decimals typed with a
# comma into boxes show and save with ".", and rows a German spreadsheet copies
# (semicolons, decimal commas, a row of headings) paste into a table as meant,
# the headings left out with a word on the bottom line.
. "$(dirname "$0")/lib.sh"

open_sample_at_the_menu_in_decimal_comma_locale

choose_menu_option 4                         # Incompressible Foundation Material Properties
wait_for 'PROPERTIES OF INCOMPRESIBLE FOUNDATION LAYER'
type_fields '0,35' '3,5E-08'                 # void ratio, permeability
wait_for '│3\.5E-08 *│'
expect_screen '│0\.35 *│'
keys Escape                                  # Main Menu stores the form
wait_for 'MAIN KORVAST MENU'

open_first_material_table
expect_screen '1\.20 +0\.01 +3\.500E-08'
# tmux pastes line breaks as carriage returns, as a terminal does.
printf 'Porenzahl;Spannung;Durchl\303\244ssigkeit\n1,5;2;3E-08\n1,2;20;2E-08\n1;200;1E-08\n' >"$e2e_dir/sheet.txt"
tm load-buffer "$e2e_dir/sheet.txt"
tm paste-buffer -p -t e2e
wait_for '1 +1\.5 +2 +3E-08'
expect_screen '2 +1\.2 +20 +2E-08'
expect_screen '3 +1 +200 +1E-08'
expect_screen 'The first row was taken as headings and left out: "Porenzahl;Spannung'
keys Enter                                   # Continue stores the page
wait_for 'PROPERTIES OF DREDGED FILL MATERIAL No\.1'
keys Escape
wait_for 'MAIN KORVAST MENU'

choose_menu_option 10                        # Save Data File and Remain in KORVAST
wait_for 'SAVE'
text 'comma.vrk'
keys Enter
wait_for 'MAIN KORVAST MENU'
# The decimals typed with commas as well.
sample_with_three_pasted_points | sed 's/^ 102  \.8  2\.5E-09 / 102  .35  3.5E-08 /' > "$e2e_dir/comma.expected"
expect_true "the saved file holds the decimals as meant" cmp "$e2e_dir/comma.expected" "$e2e_dir/comma.vrk"
quit_from_menu
expect_sane_terminal
finish
