#!/usr/bin/env bash
# Opens the sample, looks at the layer profile from the main menu, reaches a table
# page, types a value, opens the curves with F3 (Braille on a UTF-8 terminal, plain
# characters otherwise), returns with Escape to the typed value, and reads a field's help.
. "$(dirname "$0")/lib.sh"

cp "$DATA_FIXTURES/sample.vrk" "$e2e_dir/sample.vrk"

# Braille cells are U+2800 to U+28FF: in UTF-8 the bytes E2, then A0 to A3.
shows_braille() { screen | LC_ALL=C grep -q "$(printf '\342[\240-\243]')"; }
shows_no_braille() { ! shows_braille; }
shows_one_curve() { ! screen | grep -q 'VOID RATIO - PERMEABILITY'; }

for lang in C.UTF-8 C; do
  export E2E_LANG=$lang
  start_terminal 80 25
  start_korvast
  wait_for 'INTERACTIVE DATA PROGRAM'
  open_data_file 'sample.vrk'
  wait_for 'MAIN KORVAST MENU: sample\.vrk'
  expect_screen 'F4 Profile'
  keys F4
  wait_for 'LAYER PROFILE: sample\.vrk'
  expect_screen 'Layer 1: material 1'
  expect_screen 'First fill: material 2'
  expect_screen 'Water table, el\. 25'
  expect_screen 'Print 1 at 365: \+0'
  keys Escape
  wait_for 'MAIN KORVAST MENU: sample\.vrk'

  open_first_material_table
  expect_screen 'F3 Curves'
  text '1.5'                                 # over the first void ratio, not stored
  keys F3
  wait_for 'VOID RATIO - EFFECTIVE STRESS'
  expect_screen 'PROPERTIES OF COMPRESSIBLE FOUNDATION MATERIAL No\.1'
  expect_screen 'VOID RATIO - PERMEABILITY'
  expect_screen 'Effective Stress \(log\)'
  expect_screen 'Permeability \(log\)'
  expect_screen 'Void Ratio'
  expect_screen 'All 2 points in order'
  if [ "$lang" = C.UTF-8 ]; then
    expect_true "the curves are drawn in Braille" shows_braille
  else
    expect_true "no Braille on a plain terminal" shows_no_braille
    expect_screen '[|+].* o'                 # the points marked in plain characters
  fi
  keys Tab
  wait_until "Tab shows one curve" shows_one_curve
  keys Escape
  wait_for 'Permea-'
  expect_screen '1\.5 +0\.01 +3\.500E-08'    # the typed value is still there
  keys F1
  wait_for 'Void ratio of the point'
  keys Enter
  # The footer stays on screen under the help box, so the box's going is what to wait for.
  wait_until "the help box closes" not_on_screen 'Void ratio of the point'
  expect_screen '1\.5 +0\.01 +3\.500E-08'
  keys Escape                                # Main Menu
  wait_for 'MAIN KORVAST MENU'
  quit_from_menu
  expect_sane_terminal
  end_terminal
done
finish
