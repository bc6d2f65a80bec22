import QtQuick 2.15

// The game's noise filter; the grain follows time (seconds).
FilterShaderEffect {
    property real time: 0
    fragmentShader: "qrc:/shaders/noise.frag"
}
