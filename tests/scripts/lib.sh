# Shared by the script tests: count failed checks, report at the end.
failures=0
check() {
  local what=$1; shift
  if ! "$@"; then
    echo "FAIL: $what" >&2
    failures=$((failures + 1))
  fi
}
