#!/usr/bin/env bash
# Builds and runs every test: a release build, then the same suite under AddressSanitizer and
# UBSan. Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install_deps.sh
jobs=$(nproc)
for preset in release asan; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
