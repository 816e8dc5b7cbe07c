#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest.
#   scripts/test.sh [--sanitize]   (the sanitizer build lives in build-asan)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
dir=build
args=(--dir build --bench) # the benchmarks are compiled too, so they cannot rot
if [ "${1:-}" = --sanitize ]; then
  dir=build-asan
  args=(--sanitize)
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
scripts/build.sh "${args[@]}"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
