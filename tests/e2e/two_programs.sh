#!/usr/bin/env bash
# Two programs on one file: the second is told the first edits it and opens it only when
# asked to; each keeps a recovery copy of its own, so the first one's clean save leaves
# the second one's work, which its hang-up keeps; a lock whose program is gone counts
# for nothing.
. "$(dirname "$0")/lib.sh"

state="$e2e_dir/.local/state/korvast"   # HOME is the test's directory
# A second terminal on the same server, its screen read as the first one's is.
other() { tm send-keys -t other "$@"; }
other_screen() { tm capture-pane -p -t other; }
wait_for_other() {
  local waited=0
  while ! other_screen | grep -Eq -- "$1"; do
    sleep 0.1
    waited=$((waited + 1))
    if [ "$waited" -ge 100 ]; then
      echo "timed out waiting in the other terminal for: $1" >&2
      other_screen >&2
      return 1
    fi
  done
}
pid_in() { pgrep -P "$(tm display-message -p -t "$1" '#{pane_pid}')" -x korvast; }
# Stores a word at the end of the title: Problem Description, then back to the menu.
store_title() {
  local send=$1 wait=$2 word=$3
  $send Enter
  $wait 'PROBLEM DESCRIPTION/INFORMATION'
  $send Right
  $send -l " $word"
  $send Escape
  $wait 'MAIN KORVAST MENU'
}
copies_holding() { grep -ls "$1" "$state"/*.vrk 2>/dev/null | wc -l; }

cp "$DATA_FIXTURES/sample.vrk" "$e2e_dir/sample.vrk"
start_terminal 80 25
tm new-session -d -s other -x 80 -y 25 \
  "cd '$e2e_dir' && env -i HOME='$e2e_dir' PATH=/usr/bin:/bin TERM=xterm-256color LANG=C.UTF-8 PS1='other\$ ' bash --norc --noprofile -i"
wait_for_other 'other\$'

type_line "'$korvast_bin' sample.vrk; echo KORVAST-ENDED rc=\$?"
wait_for 'MAIN KORVAST MENU: sample\.vrk'
store_title keys wait_for FIRST

# The second program is told, and No (the default) leaves the file alone.
other -l "'$korvast_bin' sample.vrk; echo OTHER-ENDED rc=\$?"
other Enter
wait_for_other 'sample\.vrk is being edited by another KORVAST'
expect_true "it says which process and since when" \
  sh -c "tmux -L '$e2e_socket' capture-pane -p -t other | grep -Eq '\\(process [0-9]+ on [^)]+\\) since [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}\\.'"
other Enter
wait_for_other 'OTHER-ENDED rc=0'

# Through the file dialog, Yes opens it all the same.
other -l "clear; '$korvast_bin'; echo OTHER-ENDED rc=\$?"
other Enter
wait_for_other 'INTERACTIVE DATA PROGRAM'
other Down Enter
wait_for_other 'OPEN'
other -l 'sample.vrk'
other Enter
wait_for_other 'Open it anyway\?'
other y
wait_for_other 'MAIN KORVAST MENU: sample\.vrk'
store_title other wait_for_other SECOND
waited=0
while [ "$(copies_holding "'SAMPLE PROBLEM SECOND'")" -ne 1 ] && [ "$waited" -lt 30 ]; do sleep 0.1; waited=$((waited + 1)); done
expect_true "two copies, one each" test "$(ls "$state"/*.vrk | wc -l)" -eq 2

# The first program saves cleanly: its own copy goes, the other's stays.
choose_menu_option 10                        # Save Data File and Remain in KORVAST
wait_for 'SAVE'
text 'sample.vrk'
keys Enter
wait_for 'MAIN KORVAST MENU'
expect_true "the first one's clean save leaves the other's copy" test "$(copies_holding "'SAMPLE PROBLEM SECOND'")" -eq 1
expect_true "and removes its own" test "$(copies_holding "'SAMPLE PROBLEM FIRST'")" -eq 0

# The other is hung up: its copy holds its work.
kill -HUP "$(pid_in other)"
wait_for_other 'OTHER-ENDED'
expect_true "the hang-up keeps the other's work" test "$(copies_holding "'SAMPLE PROBLEM SECOND'")" -eq 1

# The first is killed where no handler sees it: its lock stays, but is stale.
kill -9 "$(pid_in e2e)"
wait_for 'KORVAST-ENDED'
expect_true "the killed program's lock stays" sh -c "ls '$state'/*.lock >/dev/null 2>&1"
type_line "clear; '$korvast_bin' sample.vrk; echo KORVAST-ENDED rc=\$?"
wait_for "Unsaved work on $e2e_dir/sample\.vrk was kept from"   # the other's work, not the stale lock
expect_true "a stale lock asks nothing" sh -c "! tmux -L '$e2e_socket' capture-pane -p -t e2e | grep -q 'being edited'"
keys y
wait_for 'MAIN KORVAST MENU: sample\.vrk'
keys Enter
wait_for 'PROBLEM DESCRIPTION/INFORMATION'
expect_screen 'SAMPLE PROBLEM SECOND'
finish
