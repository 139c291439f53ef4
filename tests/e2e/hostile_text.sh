#!/usr/bin/env bash
# Escape sequences in a database's site line, a data file's title and a file name
# are shown as visible placeholders: the screen is not cleared, the terminal not
# retitled, the columns not shifted, and the page is whole again after Cancel.
. "$(dirname "$0")/lib.sh"

evil=$'evil\e]0;owned\a\e[2J.vrk'
sed $'1s/SAMPLE PROBLEM/RUN\e[2J\e]0;owned\a\tONE/' "$DATA_FIXTURES/sample.vrk" > "$e2e_dir/$evil"
printf '1\nSITE\033[2J\033]0;owned\007\tA\n1 33\n1 4.25 1.75 0.5\n2\nSITE B\n2 18\n2 1 1 1\n' > "$e2e_dir/FDESICAT.DAT"
start_terminal 80 25
tm select-pane -t e2e -T clean
start_korvast
wait_for 'INTERACTIVE DATA PROGRAM'
keys Down Enter
wait_for 'OPEN'
expect_screen 'evil␛]0;owned␇␛\[2'
# A double click on the only file, the hostile one.
text $'\e[<0;21;13M\e[<0;21;13m\e[<0;21;13M\e[<0;21;13m'
wait_for 'MAIN KORVAST MENU'
keys Enter                           # Problem Description
wait_for 'RUN␛\[2J␛]0;owned␇␉ONE'
keys M-m
wait_for 'MAIN KORVAST MENU'

choose_menu_option 7                 # Desiccation Properties of Dredged Fill
wait_for 'DREDGED FILL DESICATION PARAMETERS'
keys M-d
wait_for 'SITE B +18'
expect_screen 'SITE␛\[2J␛]0;owned␇␉A +33'
# The two plasticity indexes stand in one column.
expect_true "the columns line up" bash -c \
  "test \"\$(tmux -L '$e2e_socket' capture-pane -p -t e2e | grep -o '.*33' | wc -m)\" = \
        \"\$(tmux -L '$e2e_socket' capture-pane -p -t e2e | grep -o '.*18' | wc -m)\""
keys M-l
wait_for 'DREDGED FILL DESICATION PARAMETERS'
expect_true "no line of the database is left on the page" bash -c "! tmux -L '$e2e_socket' capture-pane -p -t e2e | grep -q SITE"
expect_true "the terminal keeps its title" test "$(tm display-message -p -t e2e '#{pane_title}')" = clean
keys Escape
wait_for 'MAIN KORVAST MENU'
quit_from_menu
expect_sane_terminal
finish
