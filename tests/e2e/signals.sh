#!/usr/bin/env bash
# A termination signal, a hang-up or a quit signal never leaves the terminal in the
# program's modes. (Ctrl+C asks first: interrupt_keys.sh.)
. "$(dirname "$0")/lib.sh"

korvast_pid() {
  local shell_pid
  shell_pid=$(tm display-message -p -t e2e '#{pane_pid}')
  pgrep -P "$shell_pid" -x korvast
}

for signal in TERM HUP QUIT USR1; do
  start_terminal 80 25
  start_korvast
  wait_for 'INTERACTIVE DATA PROGRAM'
  kill -s "$signal" "$(korvast_pid)"
  expect_sane_terminal
  end_terminal
done

finish
