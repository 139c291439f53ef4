#!/usr/bin/env bash
# Inside GNU screen a lone Escape acts at once: it closes a dialog, and on the start form
# it ends the program.
. "$(dirname "$0")/lib.sh"
type -P screen >/dev/null || { echo "GNU screen is not installed: skipped"; exit 77; }

start_terminal 80 25
type_line "screen -c /dev/null '$korvast_bin'"
wait_for 'INTERACTIVE DATA PROGRAM'
keys Down Enter
wait_for 'OPEN'
keys Escape
wait_for 'Create New Data File' 5
expect_true "Escape closed the dialog" test "$(screen | grep -c 'OPEN')" -eq 0
keys Escape
wait_for '\[screen is terminating\]' 5
finish
