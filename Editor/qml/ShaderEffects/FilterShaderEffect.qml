import QtQuick 2.15

// A filter of the game drawn over its source (a layer effect's texture): the shared form of the
// effects whose one setting is a strength from 0 to 1.
ShaderEffect {
    property variant source
    property real intensity: 0
}
