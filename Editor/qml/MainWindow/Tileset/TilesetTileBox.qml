import QtQuick 2.15
import Brask.qel 1.0

// A rectangle of a tileset's tiles, corners [x0, y0, x1, y1], fitted into a dark box;
// empty corners show nothing.
Rectangle {
    id: box
    property int imageId: -1
    property var corners: []
    readonly property alias trimItem: trim
    readonly property bool hasTiles: corners && corners.length === 4
    width: 32
    height: 32
    color: "#404040"

    TrimImageItem {
        id: trim
        anchors.fill: parent
        anchors.margins: 2
        imageId: box.imageId
        trimX0: box.hasTiles ? box.corners[0] : -1
        trimY0: box.hasTiles ? box.corners[1] : -1
        trimX1: box.hasTiles ? box.corners[2] : -1
        trimY1: box.hasTiles ? box.corners[3] : -1
    }
}
