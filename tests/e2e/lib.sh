# Drives the real program in a tmux terminal as a person would: type keys, read the screen.
# Each test gets its own tmux server and a fresh working directory.
set -euo pipefail

korvast_bin=${KORVAST_BIN:?set KORVAST_BIN to the korvast binary}
e2e_socket="korvast-e2e-$$-$RANDOM"
e2e_dir=$(mktemp -d)
e2e_failures=0

e2e_cleanup() {
  tmux -L "$e2e_socket" kill-server 2>/dev/null || true
  # The pane's processes may still be closing files a moment after the server goes.
  rm -rf "$e2e_dir" 2>/dev/null || { sleep 0.5; rm -rf "$e2e_dir" 2>/dev/null; } || true
}
trap e2e_cleanup EXIT

tm() { tmux -L "$e2e_socket" "$@"; }

# Ends this terminal and its server; the next start_terminal uses a server of its own,
# so it never races the old one's exit.
e2e_servers=0
end_terminal() {
  tm kill-server 2>/dev/null || true
  e2e_servers=$((e2e_servers + 1))
  e2e_socket="korvast-e2e-$$-$RANDOM-$e2e_servers"
  rm -f "$e2e_dir"/stty.*
}

# Starts a plain shell in a terminal of the given size, in the test's directory.
start_terminal() {
  local cols=${1:-80} rows=${2:-25}
  tm -f /dev/null new-session -d -s e2e -x "$cols" -y "$rows" \
    "cd '$e2e_dir' && env -i HOME='$e2e_dir' PATH=/usr/bin:/bin TERM=${E2E_TERM:-xterm-256color} LANG=${E2E_LANG:-C.UTF-8} ${E2E_ENV:+$E2E_ENV }PS1='e2e\$ ' bash --norc --noprofile -i"
  tm set-option -t e2e status off >/dev/null
  tm resize-window -t e2e -x "$cols" -y "$rows" 2>/dev/null || true
  wait_for 'e2e\$'
}

# The next terminal's shell runs in a German locale, whose decimal point is a comma.
# A machine without one gets it made by localedef, once, in TEST_LOCALES, found through LOCPATH.
use_decimal_comma_locale() {
  E2E_LANG=de_DE.UTF-8
  locale -a 2>/dev/null | grep -Eqix 'de_DE\.utf-?8' && return 0
  local dir=${TEST_LOCALES:?set TEST_LOCALES to a directory where a locale can be made}
  if [ ! -e "$dir/de_DE.UTF-8/LC_NUMERIC" ]; then
    # Made aside and moved into place, so tests running at once never see half a locale.
    local aside="$dir/.making-$$"
    mkdir -p "$aside"
    localedef -i de_DE -f UTF-8 "$aside/de_DE.UTF-8" >/dev/null 2>&1 || true
    mv -T "$aside/de_DE.UTF-8" "$dir/de_DE.UTF-8" 2>/dev/null || true
    rm -rf "$aside"
  fi
  E2E_ENV="LOCPATH='$dir'"
}

# Runs the program from the shell prompt, recording the terminal settings before and after.
start_korvast() {
  type_line "stty -a > stty.before; '$korvast_bin'; echo KORVAST-ENDED rc=\$?; stty -a > stty.after"
}

type_line() { tm send-keys -t e2e -l "$1"; tm send-keys -t e2e Enter; }
keys() { tm send-keys -t e2e "$@"; }
text() { tm send-keys -t e2e -l "$1"; }
screen() { tm capture-pane -p -t e2e; }

# On a menu: Escape, then answer the quit question with Y.
quit_from_menu() {
  keys Escape
  wait_for 'Are you sure you want to quit'
  keys y
}

# From the start form: "Edit Existing Data File", then the name typed in the dialog.
open_data_file() {
  keys Down Enter
  wait_for 'OPEN'
  text "$1"
  keys Enter
}

# A copy of the sample data file in the test's directory, opened in a new 80x25
# terminal from the start form, up to the main menu.
open_sample_at_the_menu() {
  cp "$DATA_FIXTURES/sample.vrk" "$e2e_dir/sample.vrk"
  start_terminal 80 25
  start_korvast
  wait_for 'INTERACTIVE DATA PROGRAM'
  open_data_file 'sample.vrk'
  wait_for 'MAIN KORVAST MENU: sample\.vrk'
}

# The same in the German locale, whose shell is first seen to write a decimal comma.
open_sample_at_the_menu_in_decimal_comma_locale() {
  cp "$DATA_FIXTURES/sample.vrk" "$e2e_dir/sample.vrk"
  use_decimal_comma_locale
  start_terminal 80 25
  type_line "printf 'LOCALE-%.2f\n' 1,5"
  wait_for 'LOCALE-1,50'
  start_korvast
  wait_for 'INTERACTIVE DATA PROGRAM'
  open_data_file 'sample.vrk'
  wait_for 'MAIN KORVAST MENU: sample\.vrk'
}

# The sample data file as saved after material 1's table was pasted over with the
# three points 1.5 2 3E-08, 1.2 20 2E-08 and 1 200 1E-08: it counts three points, and
# the cards after its table move one on.
sample_with_three_pasted_points() {
  awk 'BEGIN { ORS = "" }
       { sub(/\r$/, "") }
       NR == 6 { $0 = " 105  1  2.7  .04  .15  3 " }
       NR == 7 { print " 106  1.5  2  3E-08 \r\n 107  1.2  20  2E-08 \r\n 108  1  200  1E-08 \r\n"; next }
       NR == 8 { next }
       NR > 8 { card = 100 + NR; sub(/^ [0-9]+ /, " " card " ") }
       { print $0 "\r\n" }' "$DATA_FIXTURES/sample.vrk"
}

# On a menu: choose the option n places below the first and Continue.
choose_menu_option() {
  local i
  for ((i = 0; i < $1; i++)); do keys Down; done
  keys Enter
}

# From the main menu: the first page of material 1's property table, through the count form
# and the material's form, each left as it is.
open_first_material_table() {
  choose_menu_option 2                       # Number and Properties of ... Materials
  wait_for 'NUMBER OF COMPRESSIBLE FOUNDATION AND DREDGED FILL MATERIALS'
  keys Enter
  wait_for 'PROPERTIES OF COMPRESSIBLE FOUNDATION MATERIAL No\.1'
  keys Enter
  wait_for 'Permea-'
}

# On an entry form: types each value into the next box in tab order; "-" leaves a box as it is.
type_fields() {
  local value
  for value in "$@"; do
    [ "$value" = - ] || text "$value"
    keys Tab
  done
}

# Waits until the screen matches an extended regular expression.
wait_for() {
  local pattern=$1 timeout=${2:-10} waited=0
  while ! screen | grep -Eq -- "$pattern"; do
    sleep 0.1
    waited=$((waited + 1))
    if [ "$waited" -ge $((timeout * 10)) ]; then
      echo "timed out waiting for: $pattern" >&2
      echo "----- screen -----" >&2
      screen >&2
      echo "------------------" >&2
      return 1
    fi
  done
}

# Waits until a command succeeds (a check of the screen or of a file); a failed check when it never does.
wait_until() {
  local what=$1 waited=0; shift
  until "$@"; do
    sleep 0.1
    waited=$((waited + 1))
    if [ "$waited" -ge 100 ]; then
      echo "FAIL: $what (waited 10 s)" >&2
      screen >&2
      e2e_failures=$((e2e_failures + 1))
      return 0
    fi
  done
}

not_on_screen() { ! screen | grep -Eq -- "$1"; }

expect_screen() {
  if ! screen | grep -Eq -- "$1"; then
    echo "FAIL: screen lacks: $1" >&2
    screen >&2
    e2e_failures=$((e2e_failures + 1))
  fi
}

expect_true() {
  local what=$1; shift
  if ! "$@"; then
    echo "FAIL: $what" >&2
    e2e_failures=$((e2e_failures + 1))
  fi
}

# After the program ended: the terminal settings are what they were before it started.
expect_sane_terminal() {
  wait_for 'KORVAST-ENDED' 10
  wait_for 'e2e\$ *$' 10
  wait_until "the settings after the program are recorded" test -s "$e2e_dir/stty.after"
  expect_true "terminal settings restored" cmp -s "$e2e_dir/stty.before" "$e2e_dir/stty.after"
  # Mouse reporting, the alternate screen and keypad mode are off again.
  local modes
  modes=$(tm display-message -p -t e2e '#{mouse_any_flag}#{alternate_on}#{keypad_flag}')
  expect_true "terminal modes restored (mouse, alternate screen, keypad: $modes)" test "$modes" = 000
}

finish() {
  if [ "$e2e_failures" -ne 0 ]; then
    echo "$e2e_failures check(s) failed" >&2
    exit 1
  fi
  echo "ok"
}
