#!/usr/bin/env bash
# The README's start command, taken from the README text itself, run in a fresh
# clone: it builds the program without a warning and starts it, and the program is where
# the README says.
. "$(dirname "$0")/lib.sh"

source_dir=${SOURCE_DIR:?set SOURCE_DIR to the source tree}
if ! git -C "$source_dir" rev-parse --git-dir >/dev/null 2>&1; then
  echo "the source tree is not a git checkout: nothing to clone"
  exit 77
fi
readme="$source_dir/README.md"
start_command=$(awk '/^Build and start the program/ {found = 1; next}
                     found && /^    [^ ]/ {sub(/^    /, ""); print; exit}' "$readme")
binary=$(grep -o 'the program is `[^`]*`' "$readme" | head -1 | sed 's/.*`\(.*\)`/\1/')
expect_true "the README has a start command" test -n "$start_command"
expect_true "the README says where the program is" test -n "$binary"
[ "$e2e_failures" -eq 0 ] || finish

git clone -q "$source_dir" "$e2e_dir/clone"
start_terminal 80 25
# All the terminal shows, the build's messages too: a newcomer's first command warns of nothing.
tm pipe-pane -t e2e -o "cat >>'$e2e_dir/start-output'"
# The test command's job limit, else two jobs: the machine is shared with the other tests.
type_line "cd clone && export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-2}"
type_line "$start_command; echo KORVAST-ENDED rc=\$?"
wait_for 'INTERACTIVE DATA PROGRAM' 600
expect_screen 'Create New Data File'
keys Escape
wait_for 'KORVAST-ENDED rc=0' 20
expect_true "the program is at $binary" test -x "$e2e_dir/clone/$binary"
expect_true "the build printed no warning" bash -c "! grep -a 'warning:' '$e2e_dir/start-output'"
expect_true "it is a Release build" grep -q 'CMAKE_BUILD_TYPE:STRING=Release' "$e2e_dir/clone/build-release/CMakeCache.txt"
finish
