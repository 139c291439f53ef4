#!/usr/bin/env bash
# Saving into a directory the user may not write shows the write-error message and
# keeps the dialog open. Root may write anywhere, so as root the program runs as nobody.
. "$(dirname "$0")/lib.sh"

chmod 755 "$e2e_dir"
cp "$DATA_FIXTURES/sample.vrk" "$e2e_dir/sample.vrk"
chmod 644 "$e2e_dir/sample.vrk"
mkdir "$e2e_dir/locked"
if [ "$(id -u)" -eq 0 ]; then
  if ! id nobody >/dev/null 2>&1 || ! command -v setpriv >/dev/null; then
    echo "skipped: running as root without a user 'nobody' or setpriv to drop to"
    exit 77
  fi
  if ! setpriv --reuid=nobody --regid=nogroup --clear-groups test -x "$korvast_bin"; then
    echo "skipped: user nobody cannot run $korvast_bin"
    exit 77
  fi
  chmod 555 "$e2e_dir/locked"
  start_terminal_as_nobody=1
else
  chmod 555 "$e2e_dir/locked"
fi

if [ "${start_terminal_as_nobody:-0}" -eq 1 ]; then
  tm -f /dev/null new-session -d -s e2e -x 80 -y 25 \
    "cd '$e2e_dir' && exec setpriv --reuid=nobody --regid=nogroup --clear-groups env -i HOME='$e2e_dir' PATH=/usr/bin:/bin TERM=xterm-256color LANG=C.UTF-8 PS1='e2e\$ ' bash --norc --noprofile -i"
  tm set-option -t e2e status off >/dev/null
  wait_for 'e2e\$'
  type_line "stty -a > /dev/null; '$korvast_bin'; echo KORVAST-ENDED rc=\$?"
else
  start_terminal 80 25
  start_korvast
fi
wait_for 'INTERACTIVE DATA PROGRAM'
open_data_file 'sample.vrk'
wait_for 'MAIN KORVAST MENU: sample\.vrk'
choose_menu_option 10
wait_for 'SAVE'
text 'locked/out.vrk'
keys Enter
wait_for 'The Data File could not be Written'
expect_screen 'please check the File Name and the Disk'
keys Enter
wait_until "Enter closes the message" not_on_screen 'The Data File could not be Written'
expect_screen 'SAVE'
expect_screen 'File Name:'
expect_true "nothing is written" test ! -e "$e2e_dir/locked/out.vrk"
keys Escape
wait_for 'MAIN KORVAST MENU'
quit_from_menu
wait_for 'KORVAST-ENDED'
finish
