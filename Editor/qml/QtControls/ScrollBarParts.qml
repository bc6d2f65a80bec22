import QtQuick 2.15
import "../Singletons"

// The editor's scroll bars: 20 wide, in the theme's colours, with arrow images at their ends.
// Views hand these to their style.
QtObject {
    readonly property Component handle: Rectangle {
        implicitWidth: 20
        implicitHeight: 20
        color: Theme.scrollBar1
    }
    readonly property Component background: Rectangle {
        implicitWidth: 20
        implicitHeight: 20
        color: Theme.scrollBar2
    }
    readonly property Component decrement: Item {
        implicitWidth: 20
        implicitHeight: 20
        Image {
            anchors.fill: parent
            source: styleData.horizontal ? "../../icon/scrollbar_arrow_left.png" : "../../icon/scrollbar_arrow_up.png"
        }
    }
    readonly property Component increment: Item {
        implicitWidth: 20
        implicitHeight: 20
        Image {
            anchors.fill: parent
            source: styleData.horizontal ? "../../icon/scrollbar_arrow_right.png" : "../../icon/scrollbar_arrow_down.png"
        }
    }
}
