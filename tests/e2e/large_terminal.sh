#!/usr/bin/env bash
# In a terminal larger than 80x25 the screen is centred; a too small one shows a notice
# until it is large enough again.
. "$(dirname "$0")/lib.sh"

start_terminal 120 40
start_korvast
wait_for 'INTERACTIVE DATA PROGRAM'
# Centred: 20 columns to the left of the 80, 7 rows above the 25.
line=$(screen | grep -n 'INTERACTIVE DATA PROGRAM' | head -1)
row=${line%%:*}
col=$(screen | grep 'INTERACTIVE DATA PROGRAM' | head -1 | sed 's/INTERACTIVE.*//' | wc -m)
expect_true "centred vertically (row $row)" test "$row" -eq $((7 + 3 + 1))
expect_true "centred horizontally (column $col)" test "$col" -eq $((20 + 28 + 1))
tm resize-window -t e2e -x 60 -y 20
wait_for 'needs a terminal of 80 x 25' 5
tm resize-window -t e2e -x 120 -y 40
wait_for 'INTERACTIVE DATA PROGRAM'
keys Escape
expect_sane_terminal
finish
