#!/usr/bin/env bash
# Installs every Debian package the editor, the runtime, the companion and their tests need.
# Safe to run again: packages already present are left alone.
set -euo pipefail

PACKAGES=(
  # toolchain
  cmake ninja-build g++ pkg-config ccache mold
  # tests
  libgtest-dev libgmock-dev xvfb xauth
  # editor and companion (Qt 5.15)
  qtbase5-dev qtdeclarative5-dev qtdeclarative5-dev-tools qttools5-dev qttools5-dev-tools
  qml-module-qtquick2 qml-module-qtquick-window2 qml-module-qtquick-layouts
  qml-module-qtquick-controls qml-module-qtquick-dialogs qml-module-qtgraphicaleffects
  qml-module-qt-labs-settings qml-module-qtqml-models2 qml-module-qttest
  qml-module-qtmultimedia qtmultimedia5-dev libqt5multimedia5-plugins
  libqt5websockets5-dev qtwebengine5-dev qml-module-qtwebengine
  libquazip1-qt5-dev libvlc-dev vlc-plugin-base libssl-dev libjs-coffeescript
  # TGA and WebP pictures in the editor
  qt5-image-formats-plugins
  # joystick input and the shared memory of the test-play link
  libglfw3-dev libboost-dev
  # runtime
  libsdl2-dev libsdl2-mixer-dev libglew-dev libchipmunk-dev rapidjson-dev libgif-dev libwebp-dev
  libfreetype-dev libimgui-dev libmozjs-102-dev libtinyxml2-dev libstb-dev
  # cross-checks of the data-file cipher in the tests
  nettle-dev
  # rendering without a display, and the fonts the user interface ships with
  libgl1-mesa-dri libegl-mesa0 libegl-dev libgles-dev fonts-dejavu-core
  # the editor's user-interface fonts (M+ fixed, regular, medium and heavy) and the runtime's
  # debug menu font (M+ regular)
  fonts-mplus
  # Hangul and simplified Chinese, for the names of the project's languages
  fonts-wqy-microhei
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
