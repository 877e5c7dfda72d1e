#!/usr/bin/env bash
# Checks that the #include lines keep the direction of the layers: util and
# platform sit below everything, grammex uses nothing of ours, wirehub only
# util and platform, core knows no window, gui/common <- gui/zan <- gui/ruz2
# and no window folder includes the program's own start-up (gui/app), no
# window reaches a connection, a transport or the command text, and below
# the window frames nothing includes a controller window's class: panes,
# views, trees and dialogs reach their window through its ports
# (gui/common/frame/windowports.h, gui/zan/frame/zanports.h).
#
# Usage: checklayers.sh [source root]. Prints every include that crosses a
# layer the wrong way and fails when there is one.
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
status=0

# forbid FOLDER PATTERN WHY: no file below FOLDER includes a header whose path
# matches the extended regular expression PATTERN.
forbid() {
  local folder=$1 pattern=$2 why=$3 hits
  [ -d "$root/$folder" ] || return 0
  hits=$(cd "$root" && grep -rnE --include='*.h' --include='*.cpp' \
    "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]($pattern)" "$folder" || true)
  if [ -n "$hits" ]; then
    while IFS= read -r line; do printf '%s   <- %s\n' "$line" "$why"; done <<<"$hits"
    status=1
  fi
}

ours='util|platform|core|gui|grammex|wirehub|tests'
connection='core/conn/(ifconnection|connectionbase|ifiobase|io[a-z]+|streamtransport|replyrecognizer|telnetoptiontable)\.h'
command_text='core/command(text|builder|layer)\.h'

forbid util "(core|gui|grammex|wirehub|tests)/" "util includes nothing above it"
forbid platform "(core|gui|grammex|wirehub|tests)/" "platform includes nothing above it"
forbid grammex "($ours)/" "grammex uses nothing of ours"
forbid wirehub "(core|gui|grammex|tests)/" "wirehub uses only util and platform"
forbid core "(gui|tests)/" "core knows no window"
forbid gui/common "gui/(zan|ruz2|app)/" "gui/common is below every window family"
forbid gui/zan "gui/(ruz2|app)/" "gui/zan is below gui/ruz2 and gui/app"
forbid gui/ruz2 "gui/app/" "no window folder includes gui/app"
forbid gui "$connection|$command_text" "windows reach the controller only through the target document"

# Only the frames and the start-up know the controller window classes.
window_classes='gui/(common/frame/targetframe|zan/frame/zantargetframe|ruz2/frame/ruz2targetframe)\.h'
hits=$(cd "$root" && grep -rnE --include='*.h' --include='*.cpp' \
  "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]($window_classes)" gui |
  grep -vE '^gui/(common/frame|zan/frame|ruz2/frame|app)/' || true)
if [ -n "$hits" ]; then
  while IFS= read -r line; do
    printf '%s   <- %s\n' "$line" "below the frames a window is reached through its ports"
  done <<<"$hits"
  status=1
fi

exit $status
