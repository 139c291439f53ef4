#!/usr/bin/env bash
# As on the Linux console (TERM=linux), whose Shift+Tab is ESC TAB: it moves the focus
# back, not forward as Alt+Tab would.
. "$(dirname "$0")/lib.sh"

E2E_TERM=linux start_terminal 80 25
start_korvast
wait_for 'INTERACTIVE DATA PROGRAM'
# From the options, Shift+Tab goes back to Exit, and Enter presses it.
text $'\e\t'
keys Enter
wait_for 'KORVAST-ENDED rc=0'
expect_screen 'KORVAST Iteractive Data Program'
expect_sane_terminal
finish
