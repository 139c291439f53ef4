#!/usr/bin/env bash
# The sample data file typed in by keys from "Create New Data File" to the last form of
# the sequence, then saved: the file equals the sample byte for byte.
. "$(dirname "$0")/lib.sh"

start_terminal 80 25
start_korvast
wait_for 'INTERACTIVE DATA PROGRAM'
keys Enter                                   # Create New Data File
wait_for 'MAIN KORVAST MENU: UNTITLED\.VRK'
keys Enter                                   # Problem Description
wait_for 'PROBLEM DESCRIPTION/INFORMATION'
text 'SAMPLE PROBLEM'
keys Tab Tab Down                            # Save Output in Continuation File
keys Enter
wait_for 'PROGRAM EXECUTION DATA'
keys Enter                                   # the first option
wait_for 'NUMBER OF COMPRESSIBLE FOUNDATION AND DREDGED FILL MATERIALS'
type_fields 1 1
keys Enter
wait_for 'PROPERTIES OF COMPRESSIBLE FOUNDATION MATERIAL No\.1'
type_fields 1 2.7                                 # the ratios keep their defaults
keys Enter
wait_for 'Permea-'
type_fields 1.2 .01 .000000035 .9 10 .0000000012  # no exponents: E is refused
keys Enter
wait_for 'PROPERTIES OF DREDGED FILL MATERIAL No\.1'
type_fields 2 2.65
keys Enter
wait_for 'Permea-'
type_fields 8 .005 .000002 3 5 .000000045
keys Enter
wait_for 'COMPRESSIBLE FOUNDATION'
type_fields 1
keys Enter
wait_for 'PROPERTIES OF COMPRESIBLE FOUNDATION LAYER No\. 1'
type_fields 1 20 5                                # material, thickness, sub-layers
keys Enter
wait_for 'PROPERTIES OF INCOMPRESIBLE FOUNDATION LAYER'
type_fields .8 .0000000025 10 0 25 62.4
keys Enter
wait_for 'Initial Thickness of First Dredged Fill Layer'
type_fields 5 30 6                                # print option 1 stays chosen
keys Enter
wait_for 'Initial Void Ratio of Dredged Fill'
type_fields 2 8 5                                 # material, void ratio, sub-layers
keys Enter
wait_for 'NUMBER OF PRINT TIMES'
type_fields 1
keys Enter
wait_for 'DREDGED FILL DATA AT PRINT TIME No\. 1 OF 1'
type_fields 365 0 400 7
keys Down                                    # print option 2
keys Enter
wait_for 'DREDGED FILL DESICATION PARAMETERS'
type_fields 4.5 2.2 1.5
keys Enter
wait_for 'ANNUAL EVAPORATION AND PRECIPITATION DATA'
type_fields 1.5 3.2 1.8 3.4 2.9 4.6 4.1 4.5 5.3 4.4 6.6 3.9 7.2 3.8 6.8 3.5 5.1 3.3 3.6 2.9 2.2 3.6 1.6 3.8
keys Enter
wait_for 'DREDGED FILL AND PLACEMENT AREA DESICCATION PARAMETERS'
type_fields 1 .9 30 1
keys Enter                                   # Main Menu is the last form's default button
wait_for 'MAIN KORVAST MENU: UNTITLED\.VRK'
choose_menu_option 10                        # Save Data File and Remain in KORVAST
wait_for 'SAVE'
text 'typed.vrk'
keys Enter
wait_for 'MAIN KORVAST MENU: typed\.vrk'              # the caption names the file just written
expect_true "the typed file equals the sample" cmp "$DATA_FIXTURES/sample.vrk" "$e2e_dir/typed.vrk"
quit_from_menu
expect_sane_terminal
finish
