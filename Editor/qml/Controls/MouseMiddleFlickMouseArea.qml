import QtQuick 2.15

// Drags the content of its scroll view with the middle button and eases it to the goal.
MouseArea {
    id: area
    property var scrollView: null
    property bool horzEnabled: true
    property bool vertEnabled: true
    property bool overHorzBound: true
    property bool overVertBound: true
    property bool horzLimit: true
    property bool vertLimit: true
    property real goalX: 0
    property real goalY: 0
    property int duration: 0
    property point lastPosition
    property point lastMove

    readonly property var flick: scrollView ? scrollView.flickableItem : null

    parent: scrollView ? scrollView.viewport : null
    anchors.fill: parent
    acceptedButtons: Qt.MiddleButton

    function clampAxis(value, contentSize, viewportSize) {
        return Math.max(0, Math.min(value, Math.max(0, contentSize - viewportSize)))
    }

    function setTargetXy(x, y, ticks) {
        goalX = x
        goalY = y
        duration = ticks === undefined ? 100 : ticks
        easeStep()
        easeTimer.start()
    }

    // The ease gives way to a scroll the page makes itself.
    function stopEasing() { easeTimer.stop() }

    // One easing step; the content jumps to the goal at the end.
    function easeStep() {
        var dx = goalX - flick.contentX
        var dy = goalY - flick.contentY
        duration--
        if (duration <= 0 || (Math.abs(dx) <= 1 && Math.abs(dy) <= 1)) {
            if (horzEnabled)
                flick.contentX = goalX
            if (vertEnabled)
                flick.contentY = goalY
            easeTimer.stop()
            return
        }
        var factor = 1 - duration * duration / 10000
        if (horzEnabled)
            flick.contentX = Math.abs(dx) <= 1 ? goalX : flick.contentX + dx * factor
        if (vertEnabled)
            flick.contentY = Math.abs(dy) <= 1 ? goalY : flick.contentY + dy * factor
    }

    onPressed: {
        goalX = flick.contentX
        goalY = flick.contentY
        lastPosition = Qt.point(mouse.x, mouse.y)
        // The release adds the last movement of this drag only, none of an earlier one.
        lastMove = Qt.point(0, 0)
    }

    onPositionChanged: {
        lastMove = Qt.point(mouse.x - lastPosition.x, mouse.y - lastPosition.y)
        lastPosition = Qt.point(mouse.x, mouse.y)
        goalX -= lastMove.x
        goalY -= lastMove.y
        if (!overHorzBound)
            goalX = clampAxis(goalX, flick.contentWidth, flick.width)
        if (!overVertBound)
            goalY = clampAxis(goalY, flick.contentHeight, flick.height)
        setTargetXy(goalX, goalY, 10)
    }

    onReleased: {
        goalX -= lastMove.x
        goalY -= lastMove.y
        if (horzLimit)
            goalX = clampAxis(goalX, flick.contentWidth, flick.width)
        if (vertLimit)
            goalY = clampAxis(goalY, flick.contentHeight, flick.height)
        setTargetXy(goalX, goalY, 50)
    }

    onWheel: {
        var moved = false
        if (!horzLimit && wheel.angleDelta.x !== 0) {
            flick.contentX -= wheel.angleDelta.x / 2
            moved = true
        }
        if (!vertLimit && wheel.angleDelta.y !== 0) {
            flick.contentY -= wheel.angleDelta.y / 2
            moved = true
        }
        wheel.accepted = moved
    }

    Timer {
        id: easeTimer
        interval: 10
        repeat: true
        onTriggered: area.easeStep()
    }
}
