#!/usr/bin/env bash
# Rows copied from a spreadsheet, headings and all, pasted by the terminal (a
# bracketed paste) into material 1's property table, then saved: the file holds
# the three pasted points in place of the two it had.
. "$(dirname "$0")/lib.sh"

open_sample_at_the_menu
open_first_material_table
expect_screen '1\.20 +0\.01 +3\.500E-08'
# tmux pastes line breaks as carriage returns, as a terminal does.
printf 'Void ratio\tEffective stress\tPermeability\n1.5\t2\t3E-08\n1.2\t20\t2E-08\n1\t200\t1E-08\n' >"$e2e_dir/sheet.txt"
tm load-buffer "$e2e_dir/sheet.txt"
tm paste-buffer -p -t e2e
wait_for '1 +1\.5 +2 +3E-08'
expect_screen '2 +1\.2 +20 +2E-08'
expect_screen '3 +1 +200 +1E-08'
keys Enter                                   # Continue stores the page
wait_for 'PROPERTIES OF DREDGED FILL MATERIAL No\.1'
keys Escape
wait_for 'MAIN KORVAST MENU'
choose_menu_option 10                        # Save Data File and Remain in KORVAST
wait_for 'SAVE'
text 'pasted.vrk'
keys Enter
wait_for 'MAIN KORVAST MENU'
sample_with_three_pasted_points > "$e2e_dir/pasted.expected"
expect_true "the saved file holds the pasted table" cmp "$e2e_dir/pasted.expected" "$e2e_dir/pasted.vrk"
quit_from_menu
expect_sane_terminal
finish
