#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
set -euo pipefail

packages=(
  cmake ninja-build ccache g++ pkg-config
  qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  libqscintilla2-qt6-dev qt6-svg-dev qt6-translations-l10n libsodium-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # the logout journeys send the session manager's request through the toolkit
  qt6-base-private-dev
  poppler-utils inetutils-telnetd
  desktop-file-utils appstream dpkg-dev file lintian
  # the journeys measure Japanese and Chinese texts in real fonts: without a
  # Chinese one, the simplified characters would be measured as empty boxes
  fonts-ipafont-gothic fonts-wqy-microhei
  # the X server tests run the program under an X server with a window
  # manager of their own, and read the frames from the server
  xvfb openbox libxcb1-dev
  # and press the mouse on the frames the window manager draws
  libxcb-xtest0-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
