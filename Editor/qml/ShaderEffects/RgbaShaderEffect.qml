import QtQuick 2.15

// The game's colour fill: intensity is the fill's alpha, rgb its colour.
FilterShaderEffect {
    property vector3d rgb: Qt.vector3d(1, 1, 1)
    fragmentShader: "qrc:/shaders/rgba.frag"
}
