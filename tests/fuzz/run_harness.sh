#!/usr/bin/env bash
# Runs one fuzz harness a fixed number of runs from the seed corpus; what it
# finds new goes to a scratch corpus, never into the tree.
set -euo pipefail
harness=$1 seeds=$2 runs=${3:-20000}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
exec "$harness" -runs="$runs" -seed=1 -max_len=8192 -timeout=10 -rss_limit_mb=1024 \
  -artifact_prefix="$scratch/" "$scratch" "$seeds"
