#!/usr/bin/env bash
# Keys typed ahead are judged in the state they were typed for: a "q" typed into a box
# just before the terminal shrinks is a letter, not the notice's way out; and what the
# program has not read when it ends never reaches the shell's command line.
. "$(dirname "$0")/lib.sh"

# The program under a plain sh, so stopping it (to let keys pile up unread) is no job
# of the interactive shell's.
start_korvast_under_sh() {
  type_line "sh -c 'stty -a > stty.before; \"$korvast_bin\"; echo KORVAST-ENDED rc=\$?; stty -a > stty.after'"
}
korvast_pid() {
  local shell_pid sh_pid
  shell_pid=$(tm display-message -p -t e2e '#{pane_pid}')
  sh_pid=$(pgrep -P "$shell_pid" -x sh)
  pgrep -P "$sh_pid" -x korvast
}
name_box() { screen | grep 'File Name:' | sed 's/.*File Name:│//; s/│.*//; s/ *$//'; }

start_terminal 80 25
start_korvast_under_sh
wait_for 'INTERACTIVE DATA PROGRAM'
keys Down Enter
wait_for 'OPEN'
pid=$(korvast_pid)
kill -STOP "$pid"
text "quartz.vrk"
tm resize-window -t e2e -x 40 -y 20
kill -CONT "$pid"
wait_for 'this one is 40 x 20'
tm resize-window -t e2e -x 80 -y 25
wait_for 'OPEN'
expect_true "the name typed before the shrink is in its box ('$(name_box)')" test "$(name_box)" = quartz.vrk

# Typed ahead, then ended by a signal before reading it: the shell never sees it.
kill -STOP "$pid"
text "echo TYPED-AHEAD"
keys Enter
kill -TERM "$pid"
kill -CONT "$pid"
wait_for 'KORVAST-ENDED rc=143'
wait_for 'e2e\$ *$'
type_line "echo CHECK-DONE"
wait_for '^CHECK-DONE'
expect_true "keys typed ahead did not reach the shell" test "$(screen | grep -c 'TYPED-AHEAD')" -eq 0
sed -i 's/rows [0-9]*; columns [0-9]*;//' "$e2e_dir/stty.before" "$e2e_dir/stty.after"
expect_true "terminal settings restored" cmp -s "$e2e_dir/stty.before" "$e2e_dir/stty.after"
finish
