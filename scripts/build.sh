#!/usr/bin/env bash
# Configures and builds into a build folder (default: build). Idempotent.
#   scripts/build.sh [--sanitize] [--bench] [--dir DIR]
set -euo pipefail
cd "$(dirname "$0")/.."

dir=build
sanitize=OFF
bench=OFF
while [ $# -gt 0 ]; do
  case "$1" in
    --sanitize) sanitize=ON; dir=build-asan ;;
    --bench) bench=ON ;;
    --dir) dir="$2"; shift ;;
    *) echo "unknown option: $1" >&2; exit 2 ;;
  esac
  shift
done
if [ "$bench" = ON ] && [ "$sanitize" = OFF ] && [ "$dir" = build ]; then dir=build-bench; fi

build_type=RelWithDebInfo
[ "$bench" = ON ] && build_type=Release

cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" \
  -DCSAVARLABDA_SANITIZE="$sanitize" -DCSAVARLABDA_BENCH="$bench" >/dev/null
cmake --build "$dir" -j "$(nproc)"
