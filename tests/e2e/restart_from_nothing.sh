#!/usr/bin/env bash
# The restart example typed in by keys from "Create New Restart Data File", then saved:
# the file equals the example byte for byte.
. "$(dirname "$0")/lib.sh"

start_terminal 80 25
start_korvast
wait_for 'INTERACTIVE DATA PROGRAM'
keys Down Down Enter                         # Create New Restart Data File
wait_for 'MAIN KORVAST RESTART MENU: UNTITLED\.VRK'
keys Enter                                   # Problem Description
wait_for 'PROBLEM DESCRIPTION/INFORMATION'
text 'SAMPLE RESTART'                        # Do Not Save Output stays chosen
keys Enter
wait_for 'DIFFERENT DREDGED FILL MATERIAL TYPES IN RESTART'
type_fields 1
keys Enter
wait_for 'PROPERTIES OF DREDGED FILL MATERIAL No\.1'
type_fields 3 2.65 .04 .15
keys Enter
wait_for 'Permea-'
type_fields 8 .005 .000002 3 5 .000000045
keys Enter
wait_for 'NEW DREDGED FILL LAYERS'
type_fields 2
keys Enter
wait_for 'DREDGED FILL DATA AT PRINT TIME No\. 1 OF 2'
type_fields 730 3 760 6                           # print option 1 stays chosen
keys Enter
wait_for 'DREDGED FILL PROPERTIES AT PRINT TIME No\. 1 OF 2'
type_fields 3 8 4                                 # material, void ratio, sub-layers
keys Enter
wait_for 'DREDGED FILL DATA AT PRINT TIME No\. 2 OF 2'
type_fields 900 0 920 7
keys Down Down                               # print option 3
keys Enter
wait_for 'MAIN KORVAST RESTART MENU: UNTITLED\.VRK'
choose_menu_option 3                         # Save Data File and Remain in KORVAST
wait_for 'SAVE'
text 'typed.vrk'
keys Enter
wait_for 'MAIN KORVAST RESTART MENU: typed\.vrk'      # the caption names the file just written
expect_true "the typed file equals the restart example" \
  cmp "$DATA_FIXTURES/sample_restart.vrk" "$e2e_dir/typed.vrk"
quit_from_menu
expect_sane_terminal
finish
