#!/usr/bin/env bash
# Opens vrk's report of the sample and of a file with four materials in headless
# Chromium, as a reviewer would open it: in a fresh directory, with a scratch home
# and browser profile and no network. A copy of each page with a short script
# added reads back from the rendered page that every material has its two curves,
# each a drawn line through all its points, and that the profile is drawn; the
# report itself holds no script. A screenshot of the sample's page is left in the
# build tree. Skipped when no browser is installed.
set -euo pipefail
. "$SOURCE_DIR/tests/scripts/lib.sh"
vrk=${VRK_BIN:?set VRK_BIN to the vrk binary}

browser=$(command -v chromium || command -v chromium-browser || true)
if [ -z "$browser" ]; then
  echo "SKIP: no chromium to open the report in (scripts/install-deps.sh test installs it)"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shots="$BUILD_DIR/tests/e2e/report_in_browser"
mkdir -p "$work/home" "$shots"
cp "$DATA_FIXTURES/sample.vrk" "$work/sample.vrk"
cp "$FIXTURES/four_materials.vrk" "$work/four_materials.vrk"
cd "$work"

# No network at all where the system lets a namespace be made; the flags keep the
# browser from reaching out in any case.
isolated=()
unshare -n true 2>/dev/null && isolated=(unshare -n)
open_page() {
  env -i HOME="$work/home" PATH=/usr/bin:/bin LANG=C.UTF-8 "${isolated[@]}" "$browser" --headless \
    --no-sandbox --disable-gpu --user-data-dir="$work/profile" --no-first-run --no-default-browser-check \
    --disable-extensions --disable-sync --disable-background-networking --disable-component-update \
    --host-resolver-rules='MAP * ~NOTFOUND' --hide-scrollbars "$@" 2>>"$work/browser.log"
}

# Each drawing as the browser lays it out: its id, its size on the page, the length
# of its curve and how many points the curve passes through, its bands and water line.
readback='<script>
const lines = [];
for (const svg of document.querySelectorAll("svg")) {
  const box = svg.getBoundingClientRect();
  const path = svg.querySelector("path.curve-line");
  const points = path ? path.getAttribute("d").split(/[ML]/).filter(p => p.trim()).length : 0;
  lines.push([svg.id, Math.round(box.width) + "x" + Math.round(box.height),
              "length=" + (path ? Math.round(path.getTotalLength()) : 0), "points=" + points,
              "bands=" + svg.querySelectorAll("rect.band").length,
              "water=" + svg.querySelectorAll("line.water").length].join(" "));
}
const out = document.createElement("pre");
out.id = "readback";
out.textContent = "\n" + lines.join("\n") + "\n";
document.body.appendChild(out);
</script>'

# The drawings' lines of the rendered page of a data file.
rendered() {
  local name=$1
  check "$name: vrk report exits 0" "$vrk" report "$name.vrk" -o "$name.html"
  check "$name: the report holds no script" bash -c "! grep -qi '<script' '$name.html'"
  { grep -v -e '^</body>$' -e '^</html>$' "$name.html"; printf '%s\n</body>\n</html>\n' "$readback"; } \
    >"$name.readback.html"
  open_page --dump-dom "file://$work/$name.readback.html" >"$name.dom" || true
  sed -n '/<pre id="readback">/,/<\/pre>/p' "$name.dom" >"$name.drawings"
}

# A material's curve: laid out with a size, a line of some length through all its points.
has_curve() {
  local name=$1 id=$2 points=$3
  grep -Eq "^$id [1-9][0-9]*x[1-9][0-9]* length=[1-9][0-9]* points=$points " "$name.drawings"
}

# Materials by their numbers and point counts, as the fixtures hold them.
expect_curves() {
  local name=$1; shift
  local m=0
  for points in "$@"; do
    m=$((m + 1))
    check "$name: material $m, void ratio against effective stress" has_curve "$name" "material-$m-stress" "$points"
    check "$name: material $m, void ratio against permeability" has_curve "$name" "material-$m-permeability" "$points"
  done
  check "$name: exactly $m materials drawn" test "$(grep -c -- '-stress ' "$name.drawings")" -eq "$m"
}

start=$SECONDS
rendered sample
expect_curves sample 2 2
check "sample: the profile, one layer and the first fill, with the water table" \
  grep -Eq '^profile [1-9][0-9]*x[1-9][0-9]* .* bands=2 water=1$' sample.drawings
check "sample: the fill schedule" grep -Eq '^fill-schedule [1-9][0-9]*x[1-9][0-9]* ' sample.drawings
check "sample: the check's verdict" grep -q 'The data pass the check' sample.dom

rendered four_materials
expect_curves four_materials 4 3 5 4
check "four materials: two layers and the first fill" \
  grep -Eq '^profile [1-9][0-9]*x[1-9][0-9]* .* bands=3 water=1$' four_materials.drawings
# The title's markup characters are text on the page, not elements.
check "four materials: the title shown as written" \
  grep -q '<h1 id="title">DIKE &amp; POND &lt;AREA 4&gt;</h1>' four_materials.dom
check "four materials: no element from the title" bash -c "! grep -qi '<area' four_materials.dom"

open_page --screenshot="$shots/sample.png" --window-size=1000,2000 "file://$work/sample.html" >/dev/null || true
check "a screenshot of the sample's report" test -s "$shots/sample.png"
echo "three browser starts in $((SECONDS - start)) s; screenshot in $shots/sample.png"

# Printed to PDF, as a reviewer prints the page to hand it in: pages of the paper asked
# for, and no drawing cut across two, so each drawing's top and bottom texts share a page.
page_texts() { pdftotext -f "$2" -l "$2" -layout "$1" - 2>/dev/null; }
pages_of() { pdfinfo "$1" 2>/dev/null | awk '/^Pages:/ {print $2}'; }
# On every page as many of the first pattern as of the second.
same_page_counts() {
  local pdf=$1 top=$2 bottom=$3 page
  for page in $(seq 1 "$(pages_of "$pdf")"); do
    [ "$(page_texts "$pdf" "$page" | grep -c -- "$top")" -eq "$(page_texts "$pdf" "$page" | grep -c -- "$bottom")" ] ||
      return 1
  done
}
printed() {
  local name=$1 paper=$2 size=$3
  check "$name: vrk report --paper $paper" "$vrk" report "$name.vrk" --paper "$paper" -o "$name-$paper.html"
  open_page --no-pdf-header-footer --print-to-pdf="$work/$name-$paper.pdf" "file://$work/$name-$paper.html" \
    >/dev/null 2>&1 || true
  check "$name: printed on $paper" bash -c "pdfinfo '$name-$paper.pdf' | grep -q '^Page size: *$size'"
  check "$name on $paper: no curve cut across pages" same_page_counts "$name-$paper.pdf" \
    'void ratio against effective stress' 'effective stress, .*(log)'
  check "$name on $paper: no permeability curve cut across pages" same_page_counts "$name-$paper.pdf" \
    'void ratio against permeability' 'permeability, .*(log)'
  check "$name on $paper: the profile on one page" same_page_counts "$name-$paper.pdf" 'Water table' \
    'Incompressible foundation, top'
  check "$name on $paper: the fill schedule on one page" same_page_counts "$name-$paper.pdf" 'thickness placed' \
    'time (time periods)'
}
if command -v pdfinfo >/dev/null; then
  printed four_materials a4 '59[45][.0-9]* x 84[12][.0-9]* pts (A4)'
  printed four_materials letter '612 x 792'
  printed sample letter '612 x 792'
else
  echo "pdfinfo not found: the printed pages are left out (scripts/install-deps.sh test installs poppler-utils)"
fi

if [ "$failures" -ne 0 ]; then
  for f in sample four_materials; do echo "--- $f drawings:"; cat "$f.drawings" 2>/dev/null || true; done
  tail -5 browser.log 2>/dev/null || true
  exit 1
fi
echo ok
