import QtQuick 2.15

// The game's monochrome filter.
FilterShaderEffect {
    fragmentShader: "qrc:/shaders/monochrome.frag"
}
