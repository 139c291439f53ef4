#!/usr/bin/env bash
# The bash completions, installed by cmake --install where bash-completion looks, complete
# vrk's commands, each command's options (those its --help names, no more and no fewer) and
# the files each takes, and korvast's options and data files.
set -euo pipefail
build_dir=${BUILD_DIR:?set BUILD_DIR to the build directory}
prefix=$(mktemp -d)
scratch=$(mktemp -d)
trap 'rm -rf "$prefix" "$scratch"' EXIT
. "$(dirname "$0")/lib.sh"

cmake --install "$build_dir" --prefix "$prefix" >/dev/null
completions=$prefix/share/bash-completion/completions
for program in vrk korvast; do check "the completion of $program is installed" test -f "$completions/$program"; done

# What bash offers for the words given, the last one being completed, from the scratch directory.
complete_words() {
  (cd "$scratch" && bash --norc --noprofile -c '
    source "$1/vrk"; source "$1/korvast"; shift
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
    function=$(complete -p "$1" | sed "s/.*-F \([^ ]*\) .*/\1/")
    "$function"
    [ ${#COMPREPLY[@]} -eq 0 ] || printf "%s\n" "${COMPREPLY[@]}" | sort' _ "$completions" "$@")
}
expect_completion() {
  local expected=$1; shift
  local got
  got=$(complete_words "$@" | tr '\n' ' ')
  check "'$*' completes to '$expected' (got '$got')" test "$got" = "$expected"
}

mkdir "$scratch/site"
touch "$scratch/sample.vrk" "$scratch/OLD.VRK" "$scratch/older.dat" "$scratch/sample.json" "$scratch/m2.csv"
expect_completion "check " vrk ch
expect_completion "OLD.VRK sample.vrk site " vrk check ""
expect_completion "OLD.VRK sample.vrk site " vrk diff sample.vrk ""
expect_completion "OLD.VRK m2.csv older.dat sample.json sample.vrk site " vrk convert ""
expect_completion "sample.json site " vrk import ""
expect_completion "m2.csv site " vrk table sample.vrk --material 2 --set ""
expect_completion "OLD.VRK sample.vrk site " korvast ""
expect_completion "OLD.VRK m2.csv older.dat sample.json sample.vrk site " korvast --convert ""

# Each command's options are those vrk --help names for it.
help=$("$prefix/bin/vrk" --help)
commands=$(grep -Eo '^  vrk [a-z]+' <<<"$help" | awk '{print $2}' | sort -u)
expect_completion "$(echo $commands --help --version | tr ' ' '\n' | sort | tr '\n' ' ')" vrk ""
for command in $commands; do
  help_options=$(awk -v command="$command" '
    /^  vrk / { inside = ($2 == command) }
    inside { print }' <<<"$help"| { grep -Eo -- '(^| |\[)--?[a-z][a-z-]*' || true; } | tr -d ' [' | sort -u | tr '\n' ' ')
  expect_completion "$help_options" vrk "$command" file -
done

expect_completion "--convert --help --version " korvast -
[ "$failures" -eq 0 ] && echo ok
