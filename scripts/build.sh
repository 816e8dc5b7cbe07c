#!/usr/bin/env bash
# Configures and builds. Idempotent.
#   scripts/build.sh                 the program and the tests, in build/
#   scripts/build.sh --sanitize      the same under the address and UB sanitizers, in build-asan/
#   scripts/build.sh --bench         a Release build with the benchmarks, in build-bench/
#   --dir DIR                        another build folder
set -euo pipefail
cd "$(dirname "$0")/.."

dir=
sanitize=OFF
bench=OFF
while [ $# -gt 0 ]; do
  case "$1" in
    --sanitize) sanitize=ON ;;
    --bench) bench=ON ;;
    --dir) dir="$2"; shift ;;
    *) echo "unknown option: $1" >&2; exit 2 ;;
  esac
  shift
done
if [ -z "$dir" ]; then
  if [ "$sanitize" = ON ]; then dir=build-asan
  elif [ "$bench" = ON ]; then dir=build-bench
  else dir=build
  fi
fi

build_type=RelWithDebInfo
[ "$dir" = build-bench ] && build_type=Release

launcher=()
# ccache, where installed, shares compiled objects between build folders and checkouts.
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi

cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" "${launcher[@]}" \
  -DCSAVARLABDA_SANITIZE="$sanitize" -DCSAVARLABDA_BENCH="$bench" >/dev/null
cmake --build "$dir" -j "$(nproc)"
