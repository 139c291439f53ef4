#!/usr/bin/env bash
# Under strace, a save flushes its temporary file, renames it into place, then flushes
# the directory: for a new file and for one replaced. Skipped without strace.
set -euo pipefail
command -v strace >/dev/null || { echo "strace not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0
for round in new replaced; do
  # The leak checker cannot run under a tracer.
  ASAN_OPTIONS=detect_leaks=0 strace -f -qq -o trace -e trace=openat,fsync,fdatasync,rename,renameat,renameat2,close \
    "$VRK_BIN" format "$DATA_FIXTURES/sample.vrk" -o SAVED.VRK || { echo "FAIL: vrk format ($round)"; exit 1; }
  # Each flush named by what its descriptor was opened as.
  steps=$(awk '
    /openat\(/ && /= [0-9]+$/ {
      fd = $NF
      what[fd] = /vrk-save-[0-9]+-[0-9a-f]+-[0-9a-f]+\.tmp/ ? "file" : /O_DIRECTORY/ ? "directory" : "other"
      if (what[fd] == "file") printf "open-file "
    }
    /fsync\(/ { match($0, /fsync\([0-9]+/); fd = substr($0, RSTART + 6, RLENGTH - 6); printf "flush-%s ", what[fd] }
    /rename/ { printf "rename " }
  ' trace)
  if [ "$steps" != "open-file flush-file rename flush-directory " ]; then
    echo "FAIL ($round): steps were: $steps"; cat trace; failures=$((failures + 1))
  fi
  cmp -s SAVED.VRK "$DATA_FIXTURES/sample.vrk" || { echo "FAIL ($round): saved bytes differ"; failures=$((failures + 1)); }
  [ "$(ls -A | grep -cv -e '^trace$' -e '^SAVED.VRK$')" -eq 0 ] || { echo "FAIL ($round): debris: $(ls -A)"; failures=$((failures + 1)); }
done
[ "$failures" -eq 0 ] && echo ok
