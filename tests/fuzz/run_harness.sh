#!/usr/bin/env bash
# Runs one fuzz harness a fixed number of runs from the seed corpus; what it
# finds new goes to a scratch corpus, never into the tree, and is removed at
# the end. The input of a finding (crash-*) stays in the directory the test ran in.
set -euo pipefail
harness=$1 seeds=$2 runs=${3:-20000}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Not exec: the shell must outlive the harness to remove the scratch corpus.
"$harness" -runs="$runs" -seed=1 -max_len=8192 -timeout=10 -rss_limit_mb=1024 "$scratch" "$seeds"
