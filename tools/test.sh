#!/usr/bin/env bash
# Builds and runs every test: a release build, then the same suite under AddressSanitizer and
# UBSan, then the fuzzers (clang): each replays its kept crash inputs and fuzzes for a short
# time (FUZZ_SECONDS, default 20 s each). Installs what is missing first. JOBS limits the
# build's parallel jobs (default: every core). Each stage prints its time.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install_deps.sh
jobs=${JOBS:-$(nproc)}
TIMEFORMAT="   stage time: %R s wall, %U s user, %S s sys"
for preset in release asan; do
  echo "== $preset"
  time {
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
  }
done
if command -v clang++-16 >/dev/null; then
  echo "== fuzz build and kept crash inputs"
  time {
    cmake --preset fuzz >/dev/null
    cmake --build --preset fuzz -j "$jobs"
    ctest --preset fuzz -j "$jobs"
  }
  echo "== fuzz runs"
  time FUZZ_NO_BUILD=1 tools/fuzz.sh all "${FUZZ_SECONDS:-20}"
else
  echo "== fuzz: skipped: clang++-16 not found"
fi
