#!/usr/bin/env bash
# Installs what is missing, builds Armdeck and starts it. Arguments go to the
# program (a project file, for instance).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ARMDECK_BUILD_DIR:-$root/build}"

"$root/scripts/deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target Armdeck

program="$build/bin/Armdeck"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  cat >&2 <<MSG
No display found. To run Armdeck on a machine without one, start it under a
virtual X server:

    sudo apt-get install xvfb xauth
    xvfb-run -a $program

or without any window system at all: QT_QPA_PLATFORM=offscreen $program
MSG
  exit 1
fi
exec "$program" "$@"
