import QtQuick 2.15

// The game's mosaic filter: blocks of up to ten pixels at full strength.
FilterShaderEffect {
    readonly property real mosaicLevel: 10
    readonly property size texSize: Qt.size(width, height)
    fragmentShader: "qrc:/shaders/mosaic.frag"
}
