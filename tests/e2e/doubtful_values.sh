#!/usr/bin/env bash
# A typo by a factor of a hundred is stored and saved, but the next screen's bottom line
# says so, F2 lists it and leads to its box, and F1 there says what is usual and names
# the unit in the file's system.
. "$(dirname "$0")/lib.sh"

open_sample_at_the_menu
choose_menu_option 2                  # Number and Properties of ... Materials
wait_for 'NUMBER OF COMPRESSIBLE FOUNDATION AND DREDGED FILL MATERIALS'
keys Enter
wait_for 'PROPERTIES OF COMPRESSIBLE FOUNDATION MATERIAL No\.1'
type_fields - 265                     # 265 typed for a specific gravity of 2.65
keys Enter                            # Continue: no box, the table comes
wait_for 'Permea-'
wait_for 'Warning: specific gravity of solids 265 is outside 2\.0 to 3\.5; see F2'
not_on_screen 'ERROR' || expect_true "no box" false
keys Escape                           # the table's Main Menu
wait_for 'MAIN KORVAST MENU: sample\.vrk'
expect_true "the warning's line is gone after a key" not_on_screen 'Warning: specific gravity'

keys F2
wait_for 'Nothing keeps the data from being saved; to look at:'
expect_screen 'Warning: material 1: specific gravity of solids 265 is outside 2\.0 to'
expect_screen 'Edited in: Number and Properties of Compressible Foundation'
keys Enter                            # Open Form: at the value's box
wait_for 'PROPERTIES OF COMPRESSIBLE FOUNDATION MATERIAL No\.1'
keys F1
wait_for 'Usual: 2\.5 to 2\.9 for mineral soils\.'
expect_screen 'Specific gravity of the material'
keys Enter                            # OK
wait_for 'PROPERTIES OF COMPRESSIBLE FOUNDATION MATERIAL No\.1'
not_on_screen 'Usual:' || expect_true "help closed" false

# The save goes through with the value as typed.
keys Escape                           # Main Menu, 265 kept
wait_for 'MAIN KORVAST MENU: sample\.vrk'
choose_menu_option 10                 # Save Data File and Remain in KORVAST
wait_for 'SAVE'
text 'typo.vrk'
keys Enter
wait_for 'Saved typo\.vrk'
expect_true "the typo is saved" grep -q '^ 105  1  265 ' "$e2e_dir/typo.vrk"

# Back at the box from F2, the correction replaces the value.
keys F2
wait_for 'Warning: material 1: specific gravity of solids 265'
keys Enter
wait_for 'PROPERTIES OF COMPRESSIBLE FOUNDATION MATERIAL No\.1'
text '2.7'
keys Escape
wait_for 'MAIN KORVAST MENU: typo\.vrk'
keys F2
wait_for 'Nothing keeps the data from being saved\.'
not_on_screen 'Warning:' || expect_true "no warning left" false
keys Escape
wait_for 'MAIN KORVAST MENU: typo\.vrk'

# F1 names the unit in the file's system: the sample's water weighs 62.4.
choose_menu_option 4                  # Incompressible Foundation
wait_for 'PROPERTIES OF INCOMPRESIBLE FOUNDATION LAYER'
keys Tab                              # the permeability
keys F1
wait_for 'Unit: a velocity, in feet per day in this file'
expect_screen '\(unit weight of water *║?$'
expect_screen '║ 62\.4\)\.'
keys Enter
keys Escape
wait_for 'MAIN KORVAST MENU: typo\.vrk'
quit_from_menu
expect_sane_terminal
finish
