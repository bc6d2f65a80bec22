import QtQuick 2.15

// A 1-pixel line across the middle of its margin.
Item {
    property bool horizontal: true
    property int margin: 4
    property color color: "black"

    implicitWidth: horizontal ? 0 : margin
    implicitHeight: horizontal ? margin : 0

    Rectangle {
        x: parent.horizontal ? 0 : (parent.margin - 1) / 2
        y: parent.horizontal ? (parent.margin - 1) / 2 : 0
        width: parent.horizontal ? parent.width : 1
        height: parent.horizontal ? 1 : parent.height
        color: parent.color
    }
}
