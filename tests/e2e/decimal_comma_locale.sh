#!/usr/bin/env bash
# Under a German locale, whose decimal point is a comma: the boxes show and read
# numbers with ".", so decimals typed into boxes and into a table cell, one with an
# exponent, are saved as typed.
. "$(dirname "$0")/lib.sh"

open_sample_at_the_menu_in_decimal_comma_locale

choose_menu_option 4                         # Incompressible Foundation Material Properties
wait_for 'PROPERTIES OF INCOMPRESIBLE FOUNDATION LAYER'
expect_screen '│ *62\.4 *│'
type_fields '0.35' '3.5E-08' '12.5'         # void ratio, permeability, drainage path
keys Escape                                  # Main Menu stores the form
wait_for 'MAIN KORVAST MENU'

open_first_material_table
expect_screen '1\.20 +0\.01 +3\.500E-08'
text '1.25'                                  # over the first void ratio
keys Escape
wait_for 'MAIN KORVAST MENU'

choose_menu_option 10                        # Save Data File and Remain in KORVAST
wait_for 'SAVE'
text 'comma.vrk'
keys Enter
wait_for 'MAIN KORVAST MENU'
sed -e 's/^ 102  \.8  2\.5E-09  10 / 102  .35  3.5E-08  12.5 /' -e 's/^ 106  1\.2 / 106  1.25 /' \
  "$DATA_FIXTURES/sample.vrk" > "$e2e_dir/comma.expected"
expect_true "the saved file holds the decimals as typed" cmp "$e2e_dir/comma.expected" "$e2e_dir/comma.vrk"
quit_from_menu
expect_sane_terminal
finish
