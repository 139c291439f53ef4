#!/usr/bin/env bash
# Ctrl+Z stops the program and gives the shell the terminal as it was (modes, bracketed
# paste, mouse, keypad); `fg` brings the whole frame back, working.
. "$(dirname "$0")/lib.sh"

modes() { tm display-message -p -t e2e '#{mouse_any_flag}#{alternate_on}#{keypad_flag}'; }

start_terminal 80 25
# The shell leaves bracketed paste alone, so a paste shows whether the program left it on.
type_line "bind 'set enable-bracketed-paste off'"
start_korvast
wait_for 'INTERACTIVE DATA PROGRAM'
keys Down Enter
wait_for 'OPEN'
text "kept.vrk"
keys C-z
# The command line goes on after the stopped program: its settings are taken then.
wait_for 'KORVAST-ENDED rc=148'
wait_for 'e2e\$ *$'
wait_until "the settings while stopped are recorded" test -s "$e2e_dir/stty.after"
expect_true "terminal settings restored while stopped" cmp -s "$e2e_dir/stty.before" "$e2e_dir/stty.after"
expect_true "mouse, alternate screen and keypad off while stopped ($(modes))" test "$(modes)" = 000
type_line "cat -v"
tm set-buffer 'PASTED'
tm paste-buffer -p -t e2e
keys Enter
wait_for 'PASTED'
expect_true "bracketed paste off while stopped" test "$(screen | grep -c '200~')" -eq 0
keys C-d
wait_for 'e2e\$ *$'

type_line fg
wait_for 'OPEN'
expect_screen 'File Name:│kept\.vrk'
expect_screen '═ OPEN ═'
expect_true "mouse and keypad on again ($(modes))" test "$(modes)" = 111
# Stopped from outside, the shell writes over the frame; fg brings the frame back whole.
korvast_pid=$(pgrep -P "$(tm display-message -p -t e2e '#{pane_pid}')" -x korvast)
kill -STOP "$korvast_pid"
wait_for 'Stopped'
type_line fg
wait_for 'OPEN'
expect_true "the frame is whole again" test "$(screen | grep -c 'Stopped\|e2e\$')" -eq 0
expect_screen 'File Name:│kept\.vrk'
# It goes on working: the dialog closes and the start form comes back.
keys Escape
wait_for 'INTERACTIVE DATA PROGRAM'
expect_screen 'Create New Data File'
keys Escape
wait_for 'KORVAST Iteractive Data Program'
wait_for 'e2e\$ *$'
rm "$e2e_dir/stty.after"
type_line "stty -a > stty.after"
wait_until "the settings at the end are recorded" test -s "$e2e_dir/stty.after"
expect_true "terminal settings restored at the end" cmp -s "$e2e_dir/stty.before" "$e2e_dir/stty.after"
expect_true "terminal modes restored at the end ($(modes))" test "$(modes)" = 000
finish
