#!/usr/bin/env bash
# Installs what is missing, builds Armdeck and starts it. Arguments go to the
# program (a project file, for instance). Without a display it says so
# before it builds anything.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ARMDECK_BUILD_DIR:-$root/build}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  cat >&2 <<MSG
No display found: Armdeck shows windows. On a machine without a display,
run this script under a virtual X server:

    sudo apt-get install xvfb xauth
    xvfb-run -a scripts/run.sh

or without any window system at all: QT_QPA_PLATFORM=offscreen scripts/run.sh
MSG
  exit 1
fi

"$root/scripts/deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target Armdeck
exec "$build/bin/Armdeck" "$@"
