import QtQuick 2.15

// The game's negative filter.
FilterShaderEffect {
    fragmentShader: "qrc:/shaders/negaPosiReverse.frag"
}
