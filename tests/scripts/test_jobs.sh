#!/usr/bin/env bash
# The test command's job limit: -j N, else CMAKE_BUILD_PARALLEL_LEVEL, else the processors
# it may use; the same limit for every build, every ctest and the tests' own builds; and
# each of its builds stops at a warning.
# cmake, ctest and the others are stubs that record how they were called.
set -euo pipefail
script="${SOURCE_DIR:?set SOURCE_DIR to the source tree}/scripts/test.sh"
stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT
. "$(dirname "$0")/lib.sh"

for tool in cmake ctest; do
  printf '#!/bin/sh\necho "%s $* level=$CMAKE_BUILD_PARALLEL_LEVEL" >>"%s/calls"\n' "$tool" "$stubs" >"$stubs/$tool"
done
printf '#!/bin/sh\necho 7\n' >"$stubs/nproc"
printf '#!/bin/sh\necho "install ok installed"\n' >"$stubs/dpkg-query"
printf '#!/bin/sh\nexit 0\n' >"$stubs/clang++"
chmod +x "$stubs"/*

# Runs the test command with the stubs; prints the distinct job counts it passed on.
jobs_used() {
  rm -f "$stubs/calls"
  env -u CMAKE_BUILD_PARALLEL_LEVEL PATH="$stubs:$PATH" "$@" bash "$script" ${args[@]+"${args[@]}"} >/dev/null 2>&1 || return 1
  grep -Eo -- '-j [0-9]+|level=[0-9]*' "$stubs/calls" | grep -Eo '[0-9]+$' | sort -u | tr '\n' ' '
}

# Case: environment, arguments, the one job count expected everywhere.
while IFS='|' read -r environment arguments expected; do
  read -ra args <<<"$arguments"
  # shellcheck disable=SC2086
  used=$(jobs_used $environment) || used="refused"
  check "jobs with '$environment' and '$arguments': $expected (got $used)" test "$used" = "$expected "
done <<'CASES'
||7
CMAKE_BUILD_PARALLEL_LEVEL=3||3
CMAKE_BUILD_PARALLEL_LEVEL=3|-j 2|2
|-j5|5
CASES
# A new warning stops each of its builds.
configured=$(grep -c '^cmake -S' "$stubs/calls")
check "each of the $configured builds treats a warning as an error" \
  test "$(grep '^cmake -S' "$stubs/calls" | grep -c -- '-DKORVAST_WARNINGS_AS_ERRORS=ON')" -eq "$configured" -a "$configured" -eq 3
check "every phase is built and tested" test "$(grep -c '^cmake --build' "$stubs/calls")" -eq 3 -a \
  "$(grep -c '^ctest' "$stubs/calls")" -eq 3

for arguments in "-j 0" "-j x" "-j" "--fast"; do
  read -ra args <<<"$arguments"
  rc=0
  env PATH="$stubs:$PATH" bash "$script" "${args[@]}" >/dev/null 2>&1 || rc=$?
  check "'$arguments' is refused with status 2 (got $rc)" test "$rc" -eq 2
done
[ "$failures" -eq 0 ] && echo ok
