#!/usr/bin/env bash
# "Shell to DOS" shows the frame and the banner, runs the user's shell, and the menu
# comes back as it was when the shell ends.
. "$(dirname "$0")/lib.sh"

start_terminal 80 25
start_korvast
wait_for 'INTERACTIVE DATA PROGRAM'
keys Enter
wait_for 'MAIN KORVAST MENU: UNTITLED\.VRK'
choose_menu_option 13
wait_for "Type 'Exit' to Return to KORVAST"
expect_screen '╔═+╗'
expect_screen 'KORVAST Iteractive Data Program'
type_line 'echo inside-the-shell'
wait_for '^inside-the-shell'
type_line 'exit'
wait_for 'MAIN KORVAST MENU: UNTITLED\.VRK'
expect_screen '\(•\) Shell to DOS'
keys Escape
wait_for 'Are you sure you want to quit'
keys n
wait_until "No closes the question" not_on_screen 'Are you sure you want to quit'
expect_screen 'MAIN KORVAST MENU'
quit_from_menu
expect_sane_terminal
finish
