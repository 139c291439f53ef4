#!/usr/bin/env bash
# Ctrl+C and Ctrl+\ on a form or a menu ask the quit question instead of ending the
# program at once: No (also Enter alone) keeps the work, Yes ends through the exit
# screen. An interrupt sent as a signal asks the same question.
. "$(dirname "$0")/lib.sh"

korvast_pid() {
  local shell_pid
  shell_pid=$(tm display-message -p -t e2e '#{pane_pid}')
  pgrep -P "$shell_pid" -x korvast
}

start_terminal 80 25
start_korvast
wait_for 'INTERACTIVE DATA PROGRAM'
keys Enter
wait_for 'MAIN KORVAST MENU: UNTITLED\.VRK'
keys C-c
wait_for 'Are you sure you want to quit'
keys n
keys Enter
wait_for 'PROBLEM DESCRIPTION/INFORMATION'
text 'Levee run'
keys C-c
wait_for 'Are you sure you want to quit'
keys Enter
text ' two'
wait_for 'Levee run two'
keys 'C-\'
wait_for 'Are you sure you want to quit'
keys n
text ' three'
wait_for 'Levee run two three'
kill -s INT "$(korvast_pid)"
wait_for 'Are you sure you want to quit'
keys y
wait_for 'KORVAST Iteractive Data Program'
wait_for 'KORVAST-ENDED rc=0'
expect_sane_terminal
finish
