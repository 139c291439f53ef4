#!/usr/bin/env bash
# Opens the sample data file and saves it under a new name: the copy is byte-identical.
. "$(dirname "$0")/lib.sh"

cp "$DATA_FIXTURES/sample.vrk" "$e2e_dir/sample.vrk"
start_terminal 80 25
start_korvast
wait_for 'INTERACTIVE DATA PROGRAM'
keys Down Enter                      # Edit Existing Data File
wait_for 'OPEN'
expect_screen 'sample\.vrk'
text 'sample.vrk'
keys Enter
wait_for 'MAIN KORVAST MENU: sample\.vrk'
choose_menu_option 10   # Save Data File and Remain in KORVAST
wait_for 'SAVE'
text 'copy.vrk'
keys Enter
wait_for 'MAIN KORVAST MENU: copy\.vrk'        # the caption names the file just written
wait_for 'Saved copy\.vrk, 578 bytes'     # on the bottom line until the next key
keys Down
wait_for '\(•\) Save Data File and Exit'
expect_true "the save's line is gone after a key" bash -c "! tmux -L '$e2e_socket' capture-pane -p -t e2e | grep -q 'Saved copy'"
expect_true "the copy is byte-identical" cmp "$e2e_dir/sample.vrk" "$e2e_dir/copy.vrk"
quit_from_menu
expect_sane_terminal
finish
