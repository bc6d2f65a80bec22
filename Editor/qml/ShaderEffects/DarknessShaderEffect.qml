import QtQuick 2.15

// The game's darkness filter (without the lights that the game cuts into it).
FilterShaderEffect {
    fragmentShader: "qrc:/shaders/darkness.frag"
}
