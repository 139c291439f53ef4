#!/usr/bin/env bash
# The start form comes up in an 80x25 terminal; Escape ends the program through
# the exit banner and leaves the shell with its terminal settings as they were.
. "$(dirname "$0")/lib.sh"

start_terminal 80 25
start_korvast
wait_for 'INTERACTIVE DATA PROGRAM'
expect_screen 'KORVAST'
expect_screen 'Create New Data File'
expect_screen 'Convert an Existing TEMBRIX Data File'
expect_screen 'to VOREN Format'
expect_screen '┌─+┐'
expect_screen 'Continue'
keys Escape
wait_for 'KORVAST Iteractive Data Program'
expect_screen 'Version 1.0'
expect_sane_terminal
expect_true "no frame on leaving" bash -c "! tmux -L '$e2e_socket' capture-pane -p -t e2e | grep -q \"Type 'Exit'\""
finish
