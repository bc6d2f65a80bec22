#!/usr/bin/env bash
# Installs every Debian package the editor, the runtime, the companion and their tests need,
# and fetches the one npm package the companion embeds (its CoffeeScript compiler), checked
# against its pinned checksum. Safe to run again: what is present is left alone.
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
  libquazip1-qt5-dev libvlc-dev vlc-plugin-base libssl-dev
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

# The companion's CoffeeScript compiler comes from the npm registry; npm comes with Debian's
# nodejs and npm unless a node installation already provides it.
if ! command -v npm >/dev/null 2>&1; then
  PACKAGES+=(nodejs npm)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
else
  echo "install-deps: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
fi

# CoffeeScript 1.12.7, whose output the plug-ins are written against; the build takes the
# package from here and checks the same checksum (Tutorforge/CMakeLists.txt).
NPM_CACHE=/usr/local/share/tessal/npm
COFFEE_PACKAGE=coffee-script-1.12.7.tgz
# The registry's integrity sha512-fLeEhqwymYat/MpTPUjSKHVYYl0ec2mOyALEMLmzr5i1isuG+6jfI2j2d5oBO3VIzgUXgBVIcOT9uH1TFxBckw==
# in hex.
COFFEE_SHA512=7cb78486ac329986adfcca533d48d2287558625d1e73698ec802c430b9b3af98b58acb86fba8df2368f6779a013b7548ce051780154870e4fdb87d5317105c93

coffee_verified() {
  [ -f "$1" ] && [ "$(sha512sum "$1" | cut -d' ' -f1)" = "$COFFEE_SHA512" ]
}

if coffee_verified "$NPM_CACHE/$COFFEE_PACKAGE"; then
  echo "install-deps: $COFFEE_PACKAGE present"
else
  echo "install-deps: fetching $COFFEE_PACKAGE"
  stage=$(mktemp -d)
  trap 'rm -rf "$stage"' EXIT
  (cd "$stage" && npm pack --silent coffee-script@1.12.7 >/dev/null)
  if ! coffee_verified "$stage/$COFFEE_PACKAGE"; then
    echo "install-deps: $COFFEE_PACKAGE does not match its pinned checksum; not installed" >&2
    exit 1
  fi
  $SUDO mkdir -p "$NPM_CACHE"
  $SUDO install -m 0644 "$stage/$COFFEE_PACKAGE" "$NPM_CACHE/$COFFEE_PACKAGE"
fi
