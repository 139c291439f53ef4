#!/usr/bin/env bash
# The terminal's own size wins over LINES and COLUMNS; and continued after a stop from
# outside (kill -STOP, then fg), with the window resized and modes switched off at the
# shell meanwhile, the program sets every mode again and draws the frame a fresh start
# would draw at the new size, or the too-small notice.
. "$(dirname "$0")/lib.sh"

modes() { tm display-message -p -t e2e '#{mouse_any_flag}#{alternate_on}#{keypad_flag}'; }
korvast_pid() { pgrep -P "$(tm display-message -p -t e2e '#{pane_pid}')" -x korvast; }

# The start form as a fresh start draws it in a window of this size.
fresh_frame() {
  tm resize-window -t e2e -x "$1" -y "$2"
  type_line "clear; '$korvast_bin'"
  wait_for 'INTERACTIVE DATA PROGRAM'
  sleep 0.3
  screen > "$e2e_dir/frame.$1x$2"
  keys Escape
  wait_for 'e2e\$ *$'
}

start_terminal 80 25
fresh_frame 80 25
fresh_frame 100 30
tm resize-window -t e2e -x 80 -y 25

# Variables left from another window do not move the form.
type_line "clear; LINES=30 COLUMNS=100 '$korvast_bin'"
wait_for 'INTERACTIVE DATA PROGRAM'
sleep 0.3
expect_true "LINES and COLUMNS do not win over the window's size" \
  bash -c "diff <(tmux -L '$e2e_socket' capture-pane -p -t e2e) '$e2e_dir/frame.80x25' >&2"
keys Escape
wait_for 'e2e\$ *$'

type_line "clear; '$korvast_bin'"
wait_for 'INTERACTIVE DATA PROGRAM'
kill -STOP "$(korvast_pid)"
wait_for 'Stopped'
# At the shell: the alternate screen and the mouse off, and a larger window.
type_line "printf '\\033[?1049l\\033[?1000l\\033[?1006l'"
wait_until "the mouse and the alternate screen are off at the shell" bash -c "[[ \$(tmux -L '$e2e_socket' display-message -p -t e2e '#{mouse_any_flag}#{alternate_on}') = 00 ]]"
tm resize-window -t e2e -x 100 -y 30
type_line fg
wait_for 'INTERACTIVE DATA PROGRAM'
sleep 0.3
expect_true "mouse, alternate screen and keypad on again ($(modes))" test "$(modes)" = 111
expect_true "the frame is the one a start at 100x30 draws" \
  bash -c "diff <(tmux -L '$e2e_socket' capture-pane -p -t e2e) '$e2e_dir/frame.100x30' >&2"

# Continued in a window too small: the notice, then the form when it fits again.
kill -STOP "$(korvast_pid)"
wait_for 'Stopped'
tm resize-window -t e2e -x 70 -y 20
type_line fg
wait_for 'this one is 70 x 20'
expect_true "nothing of the old frame under the notice" not_on_screen 'INTERACTIVE DATA PROGRAM|Stopped'
tm resize-window -t e2e -x 80 -y 25
wait_for 'INTERACTIVE DATA PROGRAM'
sleep 0.3
expect_true "the frame is whole again at 80x25" \
  bash -c "diff <(tmux -L '$e2e_socket' capture-pane -p -t e2e) '$e2e_dir/frame.80x25' >&2"
keys Escape
wait_for 'e2e\$ *$'
expect_true "terminal modes restored at the end ($(modes))" test "$(modes)" = 000
finish
