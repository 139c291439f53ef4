#!/usr/bin/env bash
# The libraries of vrk's own code (its commands, the figures it draws)
# need nothing of the toolkit: no symbol of korvast::ui, defined or wanted.
# Usage: links_no_toolkit.sh FILE...
set -uo pipefail
failures=0
for file in "$@"; do
  if ! symbols=$(nm -C "$file" 2>&1); then
    echo "FAIL: nm cannot read $file: $symbols" >&2
    failures=$((failures + 1))
    continue
  fi
  found=$(grep -c 'korvast::ui::' <<<"$symbols")
  if [ "$found" -ne 0 ]; then
    echo "FAIL: $file has $found symbols of korvast::ui, such as:" >&2
    grep 'korvast::ui::' <<<"$symbols" | head -5 >&2
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] && echo ok
