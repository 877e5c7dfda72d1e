#!/usr/bin/env bash
# Builds and runs every benchmark program (by hand; never part of the tests).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ARMDECK_BUILD_DIR:-$root/build}"
"$root/scripts/deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "$(nproc)"
for b in "$build"/bench/bench_*; do
  if [ -f "$b" ] && [ -x "$b" ]; then
    "$b" "$@"
  fi
done
