import QtQuick 2.15
import "../Singletons"

// A framed area on the transparency checker for a sample of the game's letters, put in it as
// children: as on the game's own picture, white TrueType letters and the dark letters of most
// image fonts both read on it.
Rectangle {
    color: "transparent"
    border.color: Theme.border1
    clip: true
    TransparentChecker {
        anchors.fill: parent
        anchors.margins: 1
    }
}
