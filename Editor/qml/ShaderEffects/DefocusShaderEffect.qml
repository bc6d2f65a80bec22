import QtQuick 2.15

// The game's defocus filter: a blur of up to five pixels at full strength.
FilterShaderEffect {
    readonly property real blurRadius: 5
    readonly property real sampleNum: 5
    readonly property size resolution: Qt.size(width, height)
    fragmentShader: "qrc:/shaders/defocus.frag"
}
