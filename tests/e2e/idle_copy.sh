#!/usr/bin/env bash
# A program left idle after a store writes its recovery copy within a second all the
# same, so a kill that no handler sees (kill -9) loses nothing; SIGQUIT and SIGPIPE
# write what is pending as a hang-up does, and so do the faults SIGSEGV and SIGABRT.
. "$(dirname "$0")/lib.sh"

state="$e2e_dir/.local/state/korvast"   # HOME is the test's directory
korvast_pid() { pgrep -P "$(tm display-message -p -t e2e '#{pane_pid}')" -x korvast; }
copy_holds() { grep -qs "$1" "$state"/*.vrk; }
# Waits up to three seconds for the copy to hold a text.
wait_for_copy() {
  local waited=0
  while ! copy_holds "$1" && [ "$waited" -lt 30 ]; do sleep 0.1; waited=$((waited + 1)); done
  copy_holds "$1"
}

# Two stores in quick succession: the second comes within the second of the first copy.
store_twice() {
  keys Enter                                   # Problem Description
  wait_for 'PROBLEM DESCRIPTION/INFORMATION'
  keys Right
  text " $1"
  keys Escape                                  # Main Menu stores the form
  wait_for 'MAIN KORVAST MENU'
  keys Enter
  wait_for 'PROBLEM DESCRIPTION/INFORMATION'
  keys Right
  text " $2"
  keys Escape
  wait_for 'MAIN KORVAST MENU'
}

open_sample_at_the_menu
store_twice ONE TWO
# No key comes now.
expect_true "the idle program writes the last store within a second" wait_for_copy "'SAMPLE PROBLEM ONE TWO'"
kill -9 "$(korvast_pid)"
expect_true "the copy holds the last store after kill -9" copy_holds "'SAMPLE PROBLEM ONE TWO'"
end_terminal

for signal in QUIT PIPE SEGV ABRT; do
  rm -rf "$state"
  start_terminal 80 25
  start_korvast
  wait_for 'INTERACTIVE DATA PROGRAM'
  open_data_file 'sample.vrk'
  wait_for 'MAIN KORVAST MENU: sample\.vrk'
  store_twice "$signal-1" "$signal-2"
  kill -s "$signal" "$(korvast_pid)"
  wait_for "KORVAST-ENDED rc=$((128 + $(kill -l "$signal")))"
  expect_true "SIG$signal writes the pending copy" copy_holds "'SAMPLE PROBLEM $signal-1 $signal-2'"
  expect_sane_terminal
  end_terminal
done
finish
