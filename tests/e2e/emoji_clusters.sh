#!/usr/bin/env bash
# Emoji in a text box, in tmux and inside GNU screen: a skin tone, a family joined by
# zero-width joiners, a flag and a heart with its emoji selector keep the form whole;
# Backspace takes each whole, and what the edits painted equals a whole frame (Ctrl+L).
. "$(dirname "$0")/lib.sh"

# The column each row's last outer border stands in, counted as the terminal counts cells.
border_columns() {
  screen | python3 -c '
import ctypes, ctypes.util, locale, sys
libc = ctypes.CDLL(ctypes.util.find_library("c"))
locale.setlocale(locale.LC_CTYPE, "C.UTF-8")
for line in sys.stdin.read().splitlines():
    if "\u2551" not in line:
        continue
    cells = 0
    for ch in line[: line.rindex("\u2551")]:
        cells += max(libc.wcwidth(ctypes.c_wchar(ch)), 0)
    print(cells)' | sort -u | wc -l
}
title_row() { screen | grep 'Problem Description:'; }
title_ends_with() {
  wait_until "$1: the title ends in $2" bash -c "[[ \$(tmux -L '$e2e_socket' capture-pane -p -t e2e | grep 'Description:') =~ $2\ +│\ +║ ]]"
}

# The title comes from the data file: tmux's send-keys cannot type a skin tone.
edit_the_title() {
  local where=$1
  wait_for 'MAIN KORVAST MENU'
  keys Enter
  wait_for 'Description:│xy'
  sleep 0.3
  expect_true "$where: a skin tone and the rest of a family are not sent" \
    bash -c "[[ \$(tmux -L '$e2e_socket' capture-pane -p -t e2e | grep 'Description:') =~ │xy$'\u2764'w$'\U0001F468'$'\U0001F1E9\U0001F1EA'ab$'\U0001F44D'cd\ +│ ]]"
  expect_true "$where: with every cluster shown the border stands in one column" test "$(border_columns)" -eq 1
  keys End BSpace BSpace BSpace
  title_ends_with "$where" ab
  expect_true "$where: after a skin tone is gone the border stands in one column" test "$(border_columns)" -eq 1
  keys BSpace BSpace BSpace
  title_ends_with "$where" $'\U0001F468'
  expect_true "$where: after the flag is gone the border stands in one column" test "$(border_columns)" -eq 1
  keys BSpace
  title_ends_with "$where" xy$'\u2764'w
  screen > "$e2e_dir/edited"
  keys C-l
  sleep 0.5
  expect_true "$where: the edited screen is the whole frame" \
    bash -c "diff '$e2e_dir/edited' <(tmux -L '$e2e_socket' capture-pane -p -t e2e) >&2"
}

# (Eight hex digits each: \U takes as many as follow.)
title=$'xy\u2764\uFE0Fw\U0001F468\u200D\U0001F469\u200D\U0001F467\U0001F1E9\U0001F1EAab\U0001F44D\U0001F3FDcd'
sed "1s/SAMPLE PROBLEM/$title/" "$DATA_FIXTURES/sample.vrk" > "$e2e_dir/sample.vrk"
start_terminal 80 25
type_line "'$korvast_bin' sample.vrk"
edit_the_title tmux

if type -P screen >/dev/null; then
  end_terminal
  rm -rf "$e2e_dir/.local"
  start_terminal 80 25
  type_line "screen -c /dev/null '$korvast_bin' sample.vrk"
  edit_the_title "GNU screen"
else
  echo "GNU screen is not installed: its half skipped"
fi
finish
