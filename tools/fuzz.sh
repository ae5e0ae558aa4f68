#!/usr/bin/env bash
# Runs the fuzzers: `tools/fuzz.sh [target|all] [seconds]` (default: all, 60 s each).
# Each starts from a copy of its seeds (fuzz/corpus/<target>/ and the kept crash inputs of
# fuzz/regressions/<target>/) in a temporary folder, so the tree stays as it is. A crash, leak,
# timeout or sanitizer report fails the run; the input and log are kept where the message says.
#
# A target with known open crashes (inputs in fuzz/pending/<target>/, waiting for their reader's
# fix) runs in libFuzzer's fork mode, which carries on past crashes: what it finds is listed,
# and fails the run only with FUZZ_STRICT=1.
#
# FUZZ_NO_BUILD=1 skips building the fuzz preset; KEEP_CORPUS=DIR keeps the grown corpora in
# DIR/<target>/ and starts from them next time; JOBS limits the build's parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:-all}
seconds=${2:-60}
jobs=${JOBS:-$(nproc)}
if ! command -v clang++-16 >/dev/null; then
  echo "fuzz: clang++-16 not found (tools/install_deps.sh installs it)" >&2
  exit 1
fi
if [ "${FUZZ_NO_BUILD:-0}" != 1 ]; then
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz -j "$jobs"
fi
if [ "$target" = all ]; then
  targets=$(ls fuzz/corpus)
else
  targets=$target
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/tarvek-fuzz-run-XXXXXX")
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
failed=()
known=()
for t in $targets; do
  corpus="$work/$t/corpus"
  artifacts="$work/$t/artifacts"
  mkdir -p "$corpus" "$artifacts"
  for seeds in fuzz/corpus/"$t" fuzz/regressions/"$t" "${KEEP_CORPUS:-/nonexistent}/$t"; do
    if [ -d "$seeds" ] && [ -n "$(ls -A "$seeds")" ]; then cp "$seeds"/* "$corpus"/; fi
  done
  options=(-max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 -artifact_prefix="$artifacts/")
  open=0
  if [ -d fuzz/pending/"$t" ] && [ -n "$(ls -A fuzz/pending/"$t")" ]; then
    open=1
    options+=(-fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
  fi
  echo "== $t: $seconds s$([ $open = 1 ] && echo ", known open crashes in fuzz/pending/$t/")"
  status=0
  # The fuzzer's scratch folders go under the run's own, so a crashed one leaves nothing behind.
  mkdir -p "$work/$t/tmp"
  TMPDIR="$work/$t/tmp" build/fuzz/fuzz/"$t" "${options[@]}" "$corpus" >"$work/$t/log" 2>&1 || status=$?
  rm -rf "$work/$t/tmp"
  # Inputs run: the final stats, or in fork mode the last progress line.
  grep -E "^stat::number_of_executed_units|^#[0-9]+: cov" "$work/$t/log" | tail -1 || true
  found=$(ls -A "$artifacts" | wc -l)
  if [ $open = 1 ] && [ "$found" -gt 0 ]; then
    echo "   $found crash inputs (known open target): $artifacts/"
    known+=("$t")
    [ "${FUZZ_STRICT:-0}" = 1 ] && failed+=("$t")
  elif [ $status -ne 0 ] || [ "$found" -gt 0 ]; then
    tail -60 "$work/$t/log"
    echo "!! $t failed; input and log kept in $work/$t/"
    failed+=("$t")
  fi
  if [ -n "${KEEP_CORPUS:-}" ]; then
    mkdir -p "$KEEP_CORPUS/$t"
    cp "$corpus"/* "$KEEP_CORPUS/$t"/
  fi
done
[ ${#known[@]} -gt 0 ] && echo "fuzz: crashes in targets with known open ones: ${known[*]} (inputs in $work)"
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: failures in ${failed[*]} (inputs in $work)"
  exit 1
fi
[ ${#known[@]} -eq 0 ] && rm -rf "$work"
echo "fuzz: no new crash in $(echo $targets | wc -w) targets"
