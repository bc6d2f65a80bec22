import QtQuick 2.15

// A dial: 0 points up, angles grow clockwise. Cyclic dials count whole turns.
Rectangle {
    id: directionInput
    property real angle: 0
    property bool cyclic: false
    // The user let the dial go, or reset it.
    signal edited()

    width: 64
    height: 64
    radius: width / 2
    color: "gray"

    // The pointer's direction in degrees, 0 up, clockwise, in [0, 360).
    function pointerAngle(x, y) {
        var degrees = Math.atan2(y - height / 2, x - width / 2) * 180 / Math.PI + 450
        return degrees % 360
    }

    function follow(x, y) {
        var target = pointerAngle(x, y)
        if (!cyclic) {
            angle = target
            return
        }
        var difference = (target - angle) % 360
        if (difference > 180)
            difference -= 360
        else if (difference < -180)
            difference += 360
        angle += difference
    }

    Rectangle {
        x: parent.width / 2
        y: parent.height / 2 - 1
        width: parent.width / 2
        height: 2
        color: "black"
        transformOrigin: Item.Left
        rotation: directionInput.angle + 270
    }

    MouseArea {
        anchors.fill: parent
        onPressed: directionInput.follow(mouse.x, mouse.y)
        onPositionChanged: directionInput.follow(mouse.x, mouse.y)
        onReleased: directionInput.edited()
        onDoubleClicked: {
            directionInput.angle = 0
            directionInput.edited()
        }
    }
}
