#!/usr/bin/env bash
# Installs what is missing, builds Armdeck for /usr in a build folder of its
# own (no tests, no benchmarks) and makes its Debian package there with
# CPack. Prints the package's path.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ARMDECK_PACKAGE_BUILD_DIR:-$root/build-package}"

"$root/scripts/deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_INSTALL_PREFIX=/usr -DARMDECK_BUILD_TESTS=OFF -DARMDECK_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/armdeck_*.deb
