#!/usr/bin/env bash
# Installs the Debian packages KORVAST needs, as root; otherwise names the one
# command that would. "build" is what building the program takes, "test" adds
# what the tests and benchmarks take.
# Usage: scripts/install-deps.sh build|test
set -euo pipefail

build_packages=(g++ cmake ninja-build libncurses-dev nlohmann-json3-dev libssl-dev)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev tmux screen locales procps util-linux git man-db clang libclang-rt-dev strace chromium fonts-dejavu-core poppler-utils)

case "${1:-}" in
  build) packages=("${build_packages[@]}") ;;
  test) packages=("${build_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 build|test" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages; install them with:" >&2
  echo "  sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends "${missing[@]}"
