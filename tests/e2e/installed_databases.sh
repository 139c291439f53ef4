#!/usr/bin/env bash
# The program installed into a prefix of its own finds the databases installed with it:
# started from a directory that has none, the Database button lists the installed copy.
. "$(dirname "$0")/lib.sh"

build_dir=${BUILD_DIR:?set BUILD_DIR to the build directory}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"; e2e_cleanup' EXIT
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
# Marked, so the screen shows which copy was read.
sed -i 's/^EXAMPLE HARBOR CLAY$/INSTALLED HARBOR CLAY/' "$prefix/share/korvast/Maproper.dat"
korvast_bin=$prefix/bin/korvast

cp "$DATA_FIXTURES/sample.vrk" "$e2e_dir/sample.vrk"
start_terminal 80 25
start_korvast
wait_for 'INTERACTIVE DATA PROGRAM'
open_data_file 'sample.vrk'
wait_for 'MAIN KORVAST MENU: sample\.vrk'
choose_menu_option 2                         # Number and Properties of ... Materials
wait_for 'NUMBER OF COMPRESSIBLE FOUNDATION AND DREDGED FILL MATERIALS'
keys Enter
wait_for 'PROPERTIES OF COMPRESSIBLE FOUNDATION MATERIAL No\.1'
keys Enter
wait_for 'Permea-'
keys M-d
wait_for 'Please Select Desired Material Properties:'
expect_screen 'INSTALLED HARBOR CLAY +CH +52 +9\.20'
expect_screen 'EXAMPLE RIVER SILT'
keys Escape
wait_for 'Permea-'
keys Escape
wait_for 'MAIN KORVAST MENU'
quit_from_menu
expect_sane_terminal
finish
