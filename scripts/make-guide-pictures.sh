#!/usr/bin/env bash
# Makes the user guide's pictures (docs/pictures/) again: walks the guide's road through the real
# editor window offscreen (Editor/tests/guide/tst_GuidePictures.qml, run by the Qt Quick test
# program) and saves what the window shows at each step; the test play's picture is a frame the
# runtime draws. Run it after `make build` (or any build into build/) when the window changes:
#   bash scripts/make-guide-pictures.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
pictures="$PWD/docs/pictures"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/runtime" "$pictures"
chmod 700 "$home/runtime"
cmake --build "$build" --target editor_qml_tests player_runtime_package

# A fresh home, the offscreen window system and the software scene graph, as the window test has;
# the runtime the test play starts inherits them, draws into an offscreen window and writes its
# 200th frame.
env LANG=C.UTF-8 LANGUAGE= LC_ALL= QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software \
    HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" \
    XDG_RUNTIME_DIR="$home/runtime" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    TESSAL_PLAYER_FRAMES=36000 TESSAL_PLAYER_CAPTURE="200:$pictures/.test-play-frame.png" \
    TESSAL_GUIDE_PICTURES="$pictures" \
    "$build/bin/editor_qml_tests" -input Editor/tests/guide -import Editor/qml
rm -f "$pictures/.test-play-frame.png"
du -ch "$pictures"/*.png | tail -1
