#!/usr/bin/env bash
# The fuzz runner of the test command leaves no scratch directory behind, whether
# the harness passes or finds something, passes on the harness's exit status, and
# keeps the input of a finding where the test ran. The harness is a stub that
# writes into the corpus it is given, as libFuzzer does.
set -euo pipefail
script="${SOURCE_DIR:?set SOURCE_DIR to the source tree}/tests/fuzz/run_harness.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/lib.sh"

# Exits with STUB_STATUS after writing a new input into its first corpus
# directory and, when it fails, a crash input where libFuzzer puts one.
cat >"$work/harness" <<'STUB'
#!/usr/bin/env bash
prefix=
for argument; do
  case "$argument" in
    -artifact_prefix=*) prefix=${argument#-artifact_prefix=} ;;
    -*) ;;
    *) [ -n "${corpus:-}" ] || corpus=$argument ;;
  esac
done
echo found >"$corpus/new-input"
[ "$STUB_STATUS" -eq 0 ] || echo crashing >"${prefix}crash-stub"
exit "$STUB_STATUS"
STUB
chmod +x "$work/harness"
mkdir "$work/seeds"

for status in 0 1; do
  rm -rf "$work/tmp" "$work/ran"
  mkdir "$work/tmp" "$work/ran"
  rc=0
  (cd "$work/ran" && STUB_STATUS=$status TMPDIR="$work/tmp" bash "$script" "$work/harness" "$work/seeds" 10) \
    >/dev/null 2>&1 || rc=$?
  check "the harness's status $status is passed on (got $rc)" test "$rc" -eq "$status"
  check "no scratch directory is left after status $status: $(ls "$work/tmp")" test -z "$(ls -A "$work/tmp")"
  check "the seeds are left as they were after status $status" test -z "$(ls -A "$work/seeds")"
done
check "the input of a finding is kept where the test ran" test -f "$work/ran/crash-stub"
[ "$failures" -eq 0 ] && echo ok
