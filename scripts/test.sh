#!/usr/bin/env bash
# Builds everything twice (plain, and with address + undefined sanitizers) and runs every test in both;
# then, with clang, builds the readers' fuzz harnesses and runs each a short fixed number of runs.
# Jobs: -j N, else CMAKE_BUILD_PARALLEL_LEVEL, else the processors this process may use;
# the limit holds for the builds, for ctest and for the builds the tests make.
# Usage: scripts/test.sh [-j N]
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-}
while [ $# -gt 0 ]; do
  case "$1" in
    -j) [ $# -ge 2 ] || { echo "usage: $0 [-j N]" >&2; exit 2; }; jobs=$2; shift 2 ;;
    -j*) jobs=${1#-j}; shift ;;
    *) echo "usage: $0 [-j N]" >&2; exit 2 ;;
  esac
done
jobs=${jobs:-$(nproc)}
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "$0: the number of jobs must be a whole number above 0, not '$jobs'" >&2
  exit 2
fi
export CMAKE_BUILD_PARALLEL_LEVEL=$jobs

bash scripts/install-deps.sh test

started=$SECONDS
phase_started=$SECONDS
timings=()
phase_done() {
  timings+=("$(printf '%-22s %3d min %02d s' "$1:" $(((SECONDS - phase_started) / 60)) $(((SECONDS - phase_started) % 60)))")
  phase_started=$SECONDS
}

run() {
  local name=$1 dir=$2; shift 2
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  phase_done "$name build"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
  phase_done "$name tests"
}

# A new warning stops these builds (not the start command's).
run plain build -DKORVAST_WARNINGS_AS_ERRORS=ON
run sanitizer build-sanitize -DKORVAST_SANITIZE=ON -DKORVAST_WARNINGS_AS_ERRORS=ON
if command -v clang++ >/dev/null; then
  run fuzz build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DKORVAST_FUZZ_ONLY=ON -DKORVAST_WARNINGS_AS_ERRORS=ON
else
  echo "clang++ not found: the fuzz harnesses are left out (apt-get install clang)" >&2
fi
echo
echo "Every test passed ($jobs jobs):"
printf '  %s\n' "${timings[@]}"
printf '  %-22s %3d min %02d s\n' "all:" $(((SECONDS - started) / 60)) $(((SECONDS - started) % 60))
