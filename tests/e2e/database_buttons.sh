#!/usr/bin/env bash
# One pass through each Database button with the example databases the program ships:
# the current directory has none, so they are found in the source tree's copy.
. "$(dirname "$0")/lib.sh"

open_sample_at_the_menu

open_first_material_table
keys M-d
wait_for 'MATERIAL PROPERTIES'
expect_screen 'Please Select Desired Material Properties:'
expect_screen 'EXAMPLE HARBOR CLAY +CH +52 +9\.20'
expect_screen 'F3 Curves'
keys Down F3                                 # the river silt's curves, before choosing it
wait_for 'VOID RATIO - EFFECTIVE STRESS'
expect_screen 'PROPERTIES OF ML FROM EXAMPLE RIVER SILT'
expect_screen 'VOID RATIO - PERMEABILITY'
expect_screen 'All 8 points in order'
expect_screen 'Esc Back to the List'
keys Escape
wait_for 'Please Select Desired Material Properties:'
keys Enter                                   # the river silt, still highlighted, for material 1
wait_for 'Permea-'
expect_screen '3\.00 +0\.05 +1\.500E-02'
expect_screen '0\.95 +10000 +2\.050E-04'
keys Escape                                  # Main Menu stores the page
wait_for 'MAIN KORVAST MENU'

choose_menu_option 7                         # Desiccation Properties of Dredged Fill
wait_for 'DREDGED FILL DESICATION PARAMETERS'
expect_screen '│4\.5 '
keys M-d
wait_for 'DESICCATION PARAMETERS'
expect_screen 'EXAMPLE ESTUARY ORGANIC CLAY +64'
keys Down Down Enter                         # the third site
wait_for 'DREDGED FILL DESICATION PARAMETERS'
expect_screen '│6\.8 '
expect_screen '│2\.9 '
keys Escape
wait_for 'MAIN KORVAST MENU'

choose_menu_option 8                         # Evaporation and Precipitation Data
wait_for 'ANNUAL EVAPORATION AND PRECIPITATION DATA'
expect_screen 'January +1\.50 +3\.20'
keys M-d
wait_for 'PRECIPITATION AND EVAPORATION'
expect_screen 'EXAMPLE GREAT LAKES'
keys Down Enter                              # the second site
wait_for 'ANNUAL EVAPORATION AND PRECIPITATION DATA'
expect_screen 'January +0\.00 +1\.90'
expect_screen 'December +0\.00 +2\.30'
keys M-d
wait_for 'PRECIPITATION AND EVAPORATION'
keys M-l                                     # Cancel keeps what was copied
wait_for 'ANNUAL EVAPORATION AND PRECIPITATION DATA'
expect_screen 'July +6\.40 +3\.40'
keys Escape
wait_for 'MAIN KORVAST MENU'

choose_menu_option 10                        # Save Data File and Remain in KORVAST
wait_for 'SAVE'
text 'examples.vrk'
keys Enter
wait_for 'MAIN KORVAST MENU'
saved="$e2e_dir/examples.vrk"
expect_true "the silt's eight points are saved" grep -q ' 1  2\.7  \.04  \.15  8 ' "$saved"
expect_true "its last point is saved" grep -q ' \.95  10000  \.000205 ' "$saved"
expect_true "the desiccation limits are saved" grep -q ' 6\.8  2\.9  30  1 ' "$saved"
expect_true "the second-stage depth is saved" grep -q ' 1  \.9  2 ' "$saved"
expect_true "July's climate is saved" grep -q ' 6\.4  3\.4 ' "$saved"
quit_from_menu
expect_sane_terminal
finish
