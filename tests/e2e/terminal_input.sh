#!/usr/bin/env bash
# Keys as tmux sends them, control sequences no box may type, bracketed pastes (filtered,
# cut at the box's limit), a bad byte, and Ctrl+S, in the file dialog's name box.
. "$(dirname "$0")/lib.sh"

name_box() { screen | grep 'File Name:' | sed 's/.*File Name:│//; s/│.*//; s/ *$//'; }
expect_name() {
  local waited=0
  while [ "$(name_box)" != "$1" ] && [ "$waited" -lt 50 ]; do sleep 0.1; waited=$((waited + 1)); done
  expect_true "name box holds '$1' (it holds '$(name_box)')" test "$(name_box)" = "$1"
}

start_terminal 80 25
start_korvast
wait_for 'INTERACTIVE DATA PROGRAM'
keys Down Enter
wait_for 'OPEN'
keys BSpace
text "ab"
keys Home
text "X"
keys End
text "Y"
expect_name "XabY"

# Shift+Up, Ctrl+Right, focus reports, a function key, an OSC string, a DCS string, a bad byte.
for sequence in $'\e[1;2A' $'\e[1;5C' $'\e[I' $'\e[O' $'\e[15~' $'\e]0;title\a' $'\eP1$r0m\e\\'; do
  text "$sequence"
done
keys -H ff
text "Z"
expect_name "XabYZ"

# A bracketed paste: the characters the name box refuses are left out, as typed ones are;
# a space is kept.
tm set-buffer 'p*a?s:t e.vrk'
tm paste-buffer -p -t e2e
expect_name "XabYZpast e.vrk"

# 100 KB pasted: cut at the longest name the system takes; the box shows its end.
head -c 102400 /dev/zero | tr '\0' 'n' >"$e2e_dir/long.txt"
tm load-buffer "$e2e_dir/long.txt"
keys C-u  # nothing: Ctrl+U is no key of the dialog
tm paste-buffer -p -t e2e
wait_for 'File Name:│n{21} │' 10
# Full: a typed character has no room until one is deleted.
keys Home
text "W"
wait_for 'File Name:│XabYZpast e\.vrkn{7}│' 5

# Ctrl+S no longer freezes the screen.
keys C-s Delete
text "S"
wait_for 'File Name:│SabYZpast e\.vrkn{7}│' 5
keys C-l
wait_for 'OPEN'
expect_screen 'File Name:│SabYZpast e\.vrkn{7}│'
keys Escape
wait_for 'INTERACTIVE DATA PROGRAM'
keys Escape
wait_for 'KORVAST Iteractive Data Program'
expect_sane_terminal
finish
