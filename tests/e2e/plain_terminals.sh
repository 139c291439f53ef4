#!/usr/bin/env bash
# Without UTF-8 the box lines fall back to the terminal's line drawing; without colours
# the forms are still drawn and usable.
. "$(dirname "$0")/lib.sh"

for setting in "LANG=C TERM=xterm-256color" "LANG=C.UTF-8 TERM=vt100"; do
  eval "export E2E_$(echo "$setting" | sed 's/ / E2E_/')"
  start_terminal 80 25
  start_korvast
  wait_for 'INTERACTIVE DATA PROGRAM'
  expect_screen 'Create New Data File'
  keys Down Enter
  wait_for 'OPEN'
  keys Escape
  wait_for 'INTERACTIVE DATA PROGRAM'
  keys Escape
  wait_for 'KORVAST Iteractive Data Program'
  expect_sane_terminal
  end_terminal
done
finish
