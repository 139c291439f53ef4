#!/usr/bin/env bash
# From the sample data file: Continue through the foundation layer, the incompressible
# foundation, the first dredged fill layer and the print time saves the same bytes;
# raising the print times to 2 and adding fill at the second saves one line more.
. "$(dirname "$0")/lib.sh"

open_sample_at_the_menu

choose_menu_option 3   # Compressible Foundation Layers
wait_for 'COMPRESSIBLE FOUNDATION'
expect_screen '│ *1 *│'
keys Enter
wait_for 'PROPERTIES OF COMPRESIBLE FOUNDATION LAYER No\. 1'
expect_screen '│ *20 *│'
expect_screen 'Recomended 4 to 10 Sub-Layers'
keys Enter
wait_for 'PROPERTIES OF INCOMPRESIBLE FOUNDATION LAYER'
expect_screen '│ *62\.4 *│'
keys Enter
wait_for 'Initial Thickness of First Dredged Fill Layer'
expect_screen '│ *30 *│'
keys Enter
wait_for 'Initial Void Ratio of Dredged Fill'
expect_screen '│ *8 *│'
keys Enter
wait_for 'NUMBER OF PRINT TIMES'
expect_screen '│ *1 *│'
keys Enter
wait_for 'DREDGED FILL DATA AT PRINT TIME No\. 1 OF 1'
expect_screen '│ *365 *│'
keys Escape            # Main Menu: the loop's end is the desiccation form
wait_for 'MAIN KORVAST MENU'
choose_menu_option 10  # Save Data File and Remain in KORVAST
wait_for 'SAVE'
text 'same.vrk'
keys Enter
wait_for 'MAIN KORVAST MENU'
expect_true "Continue through the forms changes nothing" cmp "$e2e_dir/sample.vrk" "$e2e_dir/same.vrk"

keys Up Up Up Up Enter # the menu kept "Save Data File"; four up is Print Times and New Dredged Fill Layers
wait_for 'NUMBER OF PRINT TIMES'
text '2'
keys Enter
wait_for 'DREDGED FILL DATA AT PRINT TIME No\. 1 OF 2'
keys Enter
wait_for 'DREDGED FILL DATA AT PRINT TIME No\. 2 OF 2'
text '500'; keys Tab; text '1.5'; keys Tab; text '600'; keys Tab; text '8'
keys Enter
wait_for 'DREDGED FILL PROPERTIES AT PRINT TIME No\. 2 OF 2'
text '2'; keys Tab; text '7.5'; keys Tab; text '4'
keys Escape            # Main Menu stores the new layer
wait_for 'MAIN KORVAST MENU'
choose_menu_option 10
wait_for 'SAVE'
text 'two.vrk'
keys Enter
wait_for 'MAIN KORVAST MENU'
expect_true "the second print time adds exactly its line" \
  cmp "$FIXTURES/sample_second_print_time.vrk" "$e2e_dir/two.vrk"
quit_from_menu
expect_sane_terminal
finish
