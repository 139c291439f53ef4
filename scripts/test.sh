#!/usr/bin/env bash
# Builds everything twice (plain, and with address + undefined sanitizers) and runs every test in both;
# then, with clang, builds the readers' fuzz harnesses and runs each a short fixed number of runs.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

run() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

run build
run build-sanitize -DKORVAST_SANITIZE=ON
if command -v clang++ >/dev/null; then
  run build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DKORVAST_FUZZ_ONLY=ON
else
  echo "clang++ not found: the fuzz harnesses are left out (apt-get install clang)" >&2
fi
