#!/usr/bin/env bash
# cmake --install gives working programs, readable manual pages and the examples.
set -euo pipefail
build_dir=${BUILD_DIR:?set BUILD_DIR to the build directory}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
. "$(dirname "$0")/lib.sh"

cmake --install "$build_dir" --prefix "$prefix" >/dev/null
check "bin/korvast runs" bash -c "'$prefix/bin/korvast' --version | grep -q '^korvast (KORVAST) '"
check "bin/vrk runs" bash -c "'$prefix/bin/vrk' --version | grep -q '^vrk (KORVAST) '"
check "the sample passes vrk check" "$prefix/bin/vrk" check "$prefix/share/korvast/examples/sample.vrk"
check "the restart example reads" "$prefix/bin/vrk" check "$prefix/share/korvast/examples/restart.vrk"
check "the older example converts" bash -c \
  "'$prefix/bin/vrk' convert '$prefix/share/korvast/examples/older.dat' --sublayers 4 >/dev/null"
for page in korvast vrk; do
  file="$prefix/share/man/man1/$page.1"
  check "$page.1 is installed" test -f "$file"
  text=$(MANWIDTH=80 man -l "$file" 2>&1)
  for section in NAME SYNOPSIS DESCRIPTION FILES "EXIT STATUS" EXAMPLES; do
    check "$page.1 has $section" grep -q "^$section" <<<"$text"
  done
  check "$page.1 formats without warnings" bash -c "! MANWIDTH=80 man --warnings -l '$file' 2>&1 >/dev/null | grep -q ."
done
check "korvast.1 lists the keys" grep -q "^KEYS" <<<"$(MANWIDTH=80 man -l "$prefix/share/man/man1/korvast.1")"
[ "$failures" -eq 0 ] && echo ok
