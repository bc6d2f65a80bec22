import QtQuick 2.15

// The game's chromatic aberration filter: red and blue up to five pixels apart.
FilterShaderEffect {
    readonly property real shift: 5
    readonly property size resolution: Qt.size(width, height)
    fragmentShader: "qrc:/shaders/chromaticAberration.frag"
}
