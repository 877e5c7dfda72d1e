#!/usr/bin/env bash
# Installs what is missing, builds Armdeck for /usr in a build folder of its
# own (no tests, no benchmarks) with Debian's build flags (dpkg-buildflags,
# every hardening feature on), makes its Debian packages in <build>/deb/ and
# checks them with lintian. Prints the packages' paths.
#
# The Maintainer field: ARMDECK_PACKAGE_MAINTAINER, else DEBFULLNAME and
# DEBEMAIL (see cmake/ArmdeckPackage.cmake).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ARMDECK_PACKAGE_BUILD_DIR:-$root/build-package}"

"$root/scripts/deps.sh"
export DEB_BUILD_MAINT_OPTIONS="hardening=+all"
eval "$(dpkg-buildflags --export=sh)"
# CMake reads CXXFLAGS and LDFLAGS, not CPPFLAGS (_FORTIFY_SOURCE).
export CFLAGS="$CFLAGS $CPPFLAGS" CXXFLAGS="$CXXFLAGS $CPPFLAGS"

maintainer=()
[ -n "${ARMDECK_PACKAGE_MAINTAINER:-}" ] &&
  maintainer=("-DARMDECK_PACKAGE_MAINTAINER=$ARMDECK_PACKAGE_MAINTAINER")
# Build type None: the flags are Debian's alone.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
  -DARMDECK_BUILD_TESTS=OFF -DARMDECK_BUILD_BENCH=OFF "${maintainer[@]}" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
cmake --build "$build" --target deb >/dev/null
lintian --fail-on error "$build"/deb/*.deb
ls "$build"/deb/*.deb
