#!/usr/bin/env bash
# vrk report prints on the paper of the user's locale (LC_ALL, else LC_PAPER, else LANG),
# A4 when none is known, and --paper chooses either. Locales a machine lacks are made by
# localedef in TEST_LOCALES and found through LOCPATH.
set -euo pipefail
. "$SOURCE_DIR/tests/scripts/lib.sh"
vrk=${VRK_BIN:?set VRK_BIN to the vrk binary}
locales=${TEST_LOCALES:?set TEST_LOCALES to a directory where a locale can be made}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$DATA_FIXTURES/sample.vrk" "$work/sample.vrk"
cd "$work"

# Made aside and moved into place, so tests running at once never see half a locale.
make_locale() {
  local name=$1 source=$2
  [ -e "$locales/$name/LC_PAPER" ] && return 0
  local aside="$locales/.making-$$-$name"
  mkdir -p "$aside"
  localedef -i "$source" -f UTF-8 "$aside/$name" >/dev/null 2>&1 || true
  mv -T "$aside/$name" "$locales/$name" 2>/dev/null || true
  rm -rf "$aside"
}
make_locale en_US.UTF-8 en_US
make_locale de_DE.UTF-8 de_DE
if [ ! -e "$locales/en_US.UTF-8/LC_PAPER" ]; then
  echo "SKIP: no en_US locale could be made (the locales package has its sources)"
  exit 77
fi

# The page size the report asks for, run with only the given environment.
only_env() { env -i PATH=/usr/bin:/bin LOCPATH="$locales" "$@"; }
paper_of() { only_env "$@" "$vrk" report sample.vrk | grep -o '@page { size: [A-Za-z0-9]*'; }
expect_paper() {
  local expected=$1; shift
  local got
  got=$(paper_of "$@" || true)
  check "$* gives $expected (got '$got')" test "$got" = "@page { size: $expected"
}
expect_paper letter LC_PAPER=en_US.UTF-8
expect_paper letter LANG=en_US.UTF-8
expect_paper A4 LANG=de_DE.UTF-8
expect_paper A4 LANG=en_US.UTF-8 LC_PAPER=de_DE.UTF-8
expect_paper letter LANG=de_DE.UTF-8 LC_ALL=en_US.UTF-8
expect_paper A4
expect_paper A4 LANG=xx_NOWHERE.UTF-8
got=$(only_env LC_PAPER=en_US.UTF-8 "$vrk" report sample.vrk --paper a4 | grep -o '@page { size: [A-Za-z0-9]*')
check "--paper a4 wins over the locale's Letter" test "$got" = "@page { size: A4"
[ "$failures" -eq 0 ] && echo ok
