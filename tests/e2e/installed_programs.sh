#!/usr/bin/env bash
# The programs installed elsewhere than the prefix they were built for, by `cmake --install`
# into a prefix of their own and from the Debian package unpacked into a root of its own, run
# and find the databases installed with them: started from a directory that has none, the
# Database button lists the installed copy.
. "$(dirname "$0")/lib.sh"

build_dir=${BUILD_DIR:?set BUILD_DIR to the build directory}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"; e2e_cleanup' EXIT
cp "$DATA_FIXTURES/sample.vrk" "$e2e_dir/sample.vrk"

# Runs the installed programs under PREFIX and opens the material database form from
# the test's directory; the installed database is marked first, so the screen shows which
# copy was read.
expect_installed_programs_work() {
  local prefix=$1 where=$2
  expect_true "$where: korvast --version" \
    bash -c "'$prefix/bin/korvast' --version | grep -q '^korvast (KORVAST) '"
  expect_true "$where: vrk check on the sample" "$prefix/bin/vrk" check "$prefix/share/korvast/examples/sample.vrk"
  sed -i "s/^EXAMPLE HARBOR CLAY\$/$where HARBOR CLAY/" "$prefix/share/korvast/Maproper.dat"
  korvast_bin=$prefix/bin/korvast
  start_terminal 80 25
  start_korvast
  wait_for 'INTERACTIVE DATA PROGRAM'
  open_data_file 'sample.vrk'
  wait_for 'MAIN KORVAST MENU: sample\.vrk'
  open_first_material_table
  keys M-d
  wait_for 'Please Select Desired Material Properties:'
  expect_screen "$where HARBOR CLAY +CH +52 +9\.20"
  expect_screen 'EXAMPLE RIVER SILT'
  keys Escape
  wait_for 'Permea-'
  keys Escape
  wait_for 'MAIN KORVAST MENU'
  quit_from_menu
  expect_sane_terminal
  end_terminal
}

cmake --install "$build_dir" --prefix "$scratch/prefix" >/dev/null
expect_installed_programs_work "$scratch/prefix" INSTALLED

if ! command -v dpkg >/dev/null; then
  echo "dpkg not found: the Debian package is left out"
  finish
fi
cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$scratch/package" >/dev/null
package=$(ls "$scratch/package"/*.deb)
contents=$(dpkg-deb --contents "$package" | awk '{print $NF}')
for file in bin/korvast bin/vrk share/man/man1/korvast.1 share/man/man1/vrk.1 \
  share/korvast/Maproper.dat share/korvast/EVAPRECI.DAT share/korvast/FDESICAT.DAT \
  share/korvast/examples/sample.vrk share/korvast/examples/restart.vrk share/korvast/examples/older.dat \
  share/bash-completion/completions/vrk share/bash-completion/completions/korvast; do
  expect_true "the package holds /usr/$file" grep -qx "\./usr/$file" <<<"$contents"
done
# Every library the programs need comes from a package it depends on.
depends=$(dpkg-deb --field "$package" Depends | tr ',' '\n' | sed 's/^ *//; s/[ (].*//')
dpkg -x "$package" "$scratch/root"
expect_true "the package's korvast.1 opens the sample under /usr" \
  grep -qxF '.B korvast /usr/share/korvast/examples/sample.vrk' "$scratch/root/usr/share/man/man1/korvast.1"
for library in $(ldd "$scratch/root/usr/bin/korvast" "$scratch/root/usr/bin/vrk" | awk '/=>/ {print $3}' | sort -u); do
  owner=$({ dpkg -S "$library" || dpkg -S "$(readlink -f "$library")"; } 2>/dev/null | head -1 | cut -d: -f1) || true
  case $owner in libasan* | libubsan*) continue ;; esac   # the sanitizer build's own runtimes
  expect_true "a package provides $library" test -n "$owner"
  expect_true "the package depends on $owner (for $library)" grep -qxF "$owner" <<<"$depends"
done
expect_installed_programs_work "$scratch/root/usr" PACKAGED
finish
