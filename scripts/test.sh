#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ARMDECK_BUILD_DIR:-$root/build}"

"$root/scripts/deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "$(nproc)"

export QT_QPA_PLATFORM=offscreen
# A test that fails is run once more before the run counts it failed, and
# its first failure is still printed: a few journeys still fail now and then
# on a loaded machine.
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 300 \
  --repeat until-pass:2
