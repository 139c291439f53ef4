#!/usr/bin/env bash
# In a Latin-1 locale the terminal's bytes are Latin-1: a typed é goes into the box
# instead of being dropped as a bad byte.
. "$(dirname "$0")/lib.sh"

locales="$e2e_dir/locales"
mkdir -p "$locales"
localedef -i fr_FR -f ISO-8859-1 "$locales/fr_FR.ISO-8859-1" 2>/dev/null ||
  { echo "cannot make a Latin-1 locale: skipped"; exit 77; }

# Without UTF-8 the box lines come from the line-drawing set, which tmux shows as "x".
name_box() { screen | grep 'File Name:' | sed 's/.*File Name:x//; s/ *x.*//'; }

E2E_LANG=fr_FR.ISO-8859-1 start_terminal 80 25
type_line "export LOCPATH='$locales'"
start_korvast
wait_for 'INTERACTIVE DATA PROGRAM'
keys Down Enter
wait_for 'OPEN'
keys BSpace
text "caf"
keys -H e9
text "s"
wait_for 'File Name:xcaf.?s'
# Two Backspaces take "s" and "é" (a dropped é would take the "f" too).
keys BSpace BSpace
wait_for 'File Name:xcaf ' 5
expect_true "é was in the name box ('$(name_box)')" test "$(name_box)" = "caf"
keys Escape
wait_for 'INTERACTIVE DATA PROGRAM'
keys Escape
expect_sane_terminal
finish
