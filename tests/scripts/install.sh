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
page=$(MANWIDTH=80 man -l "$prefix/share/man/man1/korvast.1" 2>/dev/null)
check "korvast.1 lists the keys" grep -q "^KEYS" <<<"$page"
keys=$(sed -n '/^KEYS/,/^[A-Z]/p' <<<"$page")
for key in F1 F2 F3 F4; do check "korvast.1 explains $key" grep -Eq "^ +$key " <<<"$keys"; done
check "korvast.1 names the recovery copies' place" grep -q 'XDG_STATE_HOME/korvast/' <<<"$page"
check "korvast.1 gives the examples under the prefix" grep -q 'PREFIX/share/korvast/examples/' <<<"$page"
# Its example opens the sample where this install put it.
example=$(sed -n 's/^\.B korvast \(.*sample\.vrk\)$/\1/p' "$prefix/share/man/man1/korvast.1")
check "korvast.1's example is the installed sample ($example)" \
  test "$example" = "$prefix/share/korvast/examples/sample.vrk"
# The options of the manual page are those --help prints, no more and no fewer.
options_of() { grep -Eo -- '^ +--?[a-z][a-z-]*' | tr -d ' ' | sort -u; }
help_options=$("$prefix/bin/korvast" --help | options_of)
page_options=$(sed -n '/^OPTIONS/,/^[A-Z]/p' <<<"$page" | options_of)
check "korvast.1 has the options of --help ($(echo $help_options))" test "$help_options" = "$page_options"
[ "$failures" -eq 0 ] && echo ok
