import QtQuick 2.15

// Ctrl + wheel zooms around the pointer, at most ten steps per event.
MouseArea {
    id: area
    property var scrollView: null
    property var zoomSpinBox: null

    acceptedButtons: Qt.NoButton

    // Without Ctrl the wheel goes on to what lies below.
    onWheel: {
        if (!(wheel.modifiers & Qt.ControlModifier)) {
            wheel.accepted = false
            return
        }
        var steps = wheel.angleDelta.y / 120
        var count = Math.min(Math.abs(steps), 10)
        for (var i = 0; i < count; i++) {
            var point = mapToItem(scrollView.viewport, wheel.x, wheel.y)
            scrollView.setPositionAnchor(point.x, point.y)
            if (steps > 0)
                zoomSpinBox.zoomIn(true)
            else
                zoomSpinBox.zoomOut(true)
        }
        wheel.accepted = true
    }
}
