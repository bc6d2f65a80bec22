import QtQuick 2.15
import "../Singletons"

// A vertical scroll bar for a Flickable, in the look of the editor's scroll views and made of
// Qt Quick items alone: the arrows step, a press on the track pages, the handle drags. Hidden
// while the whole content shows.
Rectangle {
    id: bar
    property Flickable flickable
    readonly property int step: 20
    readonly property real scrollRange: flickable ? Math.max(0, flickable.contentHeight - flickable.height) : 0

    width: 20
    color: Theme.scrollBar2
    // Not while the view is still being laid out, with no height yet.
    visible: flickable !== null && flickable.height > 0 && scrollRange > 0

    function scrollTo(y) {
        flickable.contentY = flickable.originY + Math.max(0, Math.min(y - flickable.originY, scrollRange))
    }

    // An arrow that steps the view by direction times the step.
    component Arrow: Image {
        property int direction
        width: bar.width
        height: bar.width
        MouseArea {
            anchors.fill: parent
            onPressed: bar.scrollTo(bar.flickable.contentY + parent.direction * bar.step)
        }
    }
    // Read only once shown: reading a picture looks through every image format plug-in.
    Arrow {
        id: upArrow
        direction: -1
        source: bar.visible ? "../../icon/scrollbar_arrow_up.png" : ""
    }
    Arrow {
        id: downArrow
        anchors.bottom: parent.bottom
        direction: 1
        source: bar.visible ? "../../icon/scrollbar_arrow_down.png" : ""
    }
    Item {
        id: track
        anchors.top: upArrow.bottom
        anchors.bottom: downArrow.top
        width: bar.width
        readonly property real free: height - handle.height

        MouseArea {
            anchors.fill: parent
            onPressed: bar.scrollTo(bar.flickable.contentY
                                    + (mouse.y < handle.y ? -1 : 1) * bar.flickable.height)
        }
        Rectangle {
            id: handle
            objectName: "scrollBarHandle"
            width: bar.width
            height: bar.flickable ? Math.max(bar.width, track.height * bar.flickable.visibleArea.heightRatio) : 0
            y: bar.scrollRange > 0
               ? track.free * (bar.flickable.contentY - bar.flickable.originY) / bar.scrollRange : 0
            color: Theme.scrollBar1
            MouseArea {
                anchors.fill: parent
                property real grabY: 0
                onPressed: grabY = mouse.y
                onPositionChanged: {
                    var top = mapToItem(track, 0, mouse.y).y - grabY
                    bar.scrollTo(bar.flickable.originY
                                 + (track.free > 0 ? top / track.free : 0) * bar.scrollRange)
                }
            }
        }
    }
}
