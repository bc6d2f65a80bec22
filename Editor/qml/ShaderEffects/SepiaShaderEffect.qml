import QtQuick 2.15

// The game's sepia filter.
FilterShaderEffect {
    fragmentShader: "qrc:/shaders/sepia.frag"
}
