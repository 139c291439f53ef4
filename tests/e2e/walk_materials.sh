#!/usr/bin/env bash
# Walks the sample data file from the problem description through every material's
# table, changing a title and a void ratio, and saves; then drops the foundation
# material, after refusing counts beyond the thirty places. Each saved file is compared.
. "$(dirname "$0")/lib.sh"

open_sample_at_the_menu
keys Enter                                   # Problem Description
wait_for 'PROBLEM DESCRIPTION/INFORMATION'
keys Right                                   # from the selected title to its end
text "'S 2"                                  # the apostrophe is refused
keys Enter
wait_for 'PROGRAM EXECUTION DATA'
keys Enter
wait_for 'NUMBER OF COMPRESSIBLE FOUNDATION AND DREDGED FILL MATERIALS'
keys Enter
wait_for 'PROPERTIES OF COMPRESSIBLE FOUNDATION MATERIAL No\.1'
expect_screen 'Cα/Cc:'
keys Enter
wait_for 'Permea-'
expect_screen '1\.20 +0\.01 +3\.500E-08'
keys Enter
wait_for 'PROPERTIES OF DREDGED FILL MATERIAL No\.1'
keys Enter
wait_for '8\.00 +0\.005 +2\.000E-06'
text '7.5'                                   # over the first void ratio
keys Escape                                  # Main Menu stores the page
wait_for 'MAIN KORVAST MENU'
choose_menu_option 10                        # Save Data File and Remain in KORVAST
wait_for 'SAVE'
text 'walked.vrk'
keys Enter
wait_for 'MAIN KORVAST MENU'
sed -e "s/'SAMPLE PROBLEM'/'SAMPLE PROBLEMS 2'/" -e 's/^ 109  8 / 109  7.5 /' "$DATA_FIXTURES/sample.vrk" > "$e2e_dir/walked.expected"
expect_true "the walked file holds exactly the two changes" cmp "$e2e_dir/walked.expected" "$e2e_dir/walked.vrk"

keys Up Up Up Up Up Up Up Up                 # from the save option back to
keys Enter                                   # Number and Properties of ... Materials
wait_for 'NUMBER OF COMPRESSIBLE FOUNDATION AND DREDGED FILL MATERIALS'
text '20'
keys Tab
text '11'
keys Enter
wait_for 'Greater than Thirty \(30\)\.'
keys Enter
wait_for 'No\. of Different Compressible Foundation Materials: +│20'
text '0'                                     # over the first count, selected after the refusal
keys Tab
text '1'
keys Enter
wait_for 'MAIN KORVAST MENU|PROPERTIES OF DREDGED FILL MATERIAL No\.1'
expect_screen 'PROPERTIES OF DREDGED FILL MATERIAL No\.1'
expect_screen '│2 '                                 # the dredged fill material is now material 1
keys Escape
wait_for 'MAIN KORVAST MENU'
choose_menu_option 10
wait_for 'SAVE'
text 'nofoundation.vrk'
keys Enter
wait_for 'MAIN KORVAST MENU'
# The layer and the foundation material's block go; the counts read 0 0 1; the cards follow on.
awk 'BEGIN { ORS = "" }
     { sub(/\r$/, "") }
     NR == 4 { $0 = " 103  0  0  1 " }
     NR >= 5 && NR <= 8 { next }
     { card = 99 + (++kept); sub(/^ [0-9]+ /, " " card " "); print $0 "\r\n" }' \
  "$e2e_dir/walked.expected" > "$e2e_dir/nofoundation.expected"
expect_true "the file without the foundation material is as expected" \
  cmp "$e2e_dir/nofoundation.expected" "$e2e_dir/nofoundation.vrk"
quit_from_menu
expect_sane_terminal
finish
