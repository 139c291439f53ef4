#!/usr/bin/env bash
# Builds the program as a Release build in build-release/ and starts it there;
# arguments are passed on (a file to open, --help, ...).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh build
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVAST_TESTS=OFF -DKORVAST_BENCHMARKS=OFF >/dev/null
cmake --build build-release -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target korvast vrk
exec build-release/korvast "$@"
