import QtQuick 2.15 as Q

// Moves only by the wheel, the keyboard or the scroll bars: a press must never scroll.
Q.ListView {
    id: listView
    interactive: false
    // Not flickable turns the keys off as well; they move the list all the same.
    keyNavigationEnabled: true
    TrackingHook { control: listView }

    Q.MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        z: -1
        onWheel: {
            listView.contentY = Math.max(listView.originY,
                Math.min(listView.contentY - wheel.angleDelta.y / 2,
                         listView.originY + listView.contentHeight - listView.height))
        }
    }
}
