#!/usr/bin/env bash
# The package installer: silent when everything is there; as another user than
# root it names the one command to run; a wrong call is refused.
set -euo pipefail
script="${SOURCE_DIR:?set SOURCE_DIR to the source tree}/scripts/install-deps.sh"
stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT
. "$(dirname "$0")/lib.sh"

# dpkg-query reporting every package missing but g++, and a user that is not root.
cat >"$stubs/dpkg-query" <<'STUB'
#!/bin/sh
for last; do :; done
[ "$last" = g++ ] && { echo 'install ok installed'; exit 0; }
exit 1
STUB
printf '#!/bin/sh\necho 1000\n' >"$stubs/id"
chmod +x "$stubs/dpkg-query" "$stubs/id"

rc=0
out=$(PATH="$stubs:$PATH" bash "$script" build 2>&1) || rc=$?
check "missing packages as a user: status 1" test "$rc" -eq 1
check "names the one command" grep -qx '  sudo apt-get install cmake ninja-build libncurses-dev nlohmann-json3-dev libssl-dev' <<<"$out"
rc=0
out=$(PATH="$stubs:$PATH" bash "$script" test 2>&1) || rc=$?
check "the tests' packages too" grep -q 'apt-get install cmake ninja-build libncurses-dev nlohmann-json3-dev libssl-dev libgtest-dev' <<<"$out"

printf '#!/bin/sh\necho "install ok installed"\n' >"$stubs/dpkg-query"
rc=0
out=$(PATH="$stubs:$PATH" bash "$script" test 2>&1) || rc=$?
check "nothing missing: status 0" test "$rc" -eq 0
check "nothing missing: silent" test -z "$out"

rc=0
bash "$script" everything 2>/dev/null || rc=$?
check "a wrong call: status 2" test "$rc" -eq 2
[ "$failures" -eq 0 ] && echo ok
