#!/usr/bin/env bash
# A termination signal, a hang-up or Ctrl+C never leaves the terminal in the program's modes.
. "$(dirname "$0")/lib.sh"

korvast_pid() {
  local shell_pid
  shell_pid=$(tm display-message -p -t e2e '#{pane_pid}')
  pgrep -P "$shell_pid" -x korvast
}

for signal in TERM HUP INT; do
  start_terminal 80 25
  start_korvast
  wait_for 'INTERACTIVE DATA PROGRAM'
  kill -s "$signal" "$(korvast_pid)"
  expect_sane_terminal
  tm kill-server
  rm -f "$e2e_dir"/stty.*
done

# Ctrl+C typed at the keyboard.
start_terminal 80 25
start_korvast
wait_for 'INTERACTIVE DATA PROGRAM'
keys C-c
sleep 0.3
if screen | grep -q 'INTERACTIVE DATA PROGRAM'; then
  keys Escape   # the program took Ctrl+C as a key; leave normally
fi
expect_sane_terminal
finish
