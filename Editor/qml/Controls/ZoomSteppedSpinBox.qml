import QtQuick 2.15
import Brask.qel 1.0
import "../QtControls"
import "../Js/ZoomSteps.js" as ZoomSteps

// The zoom percentage. An arrow or wheel step jumps to the neighbouring preferred step;
// a typed value stays. With mouseStepsOnly, a step counts only while the mouse is in use
// on the box (typing never jumps).
SpinBox {
    id: spinBox
    property bool mouseStepsOnly: true
    property real previousValue: 100
    // A finished zoom value, after the step rule.
    signal zoomEdited(real value)

    horizontal: false
    suffix: "%"
    minimumValue: ZoomSteps.minimumValue
    maximumValue: ZoomSteps.maximumValue
    stepSize: 1
    value: 100
    stepSizeChangeEditingFinished: false

    function setZoom(v) {
        previousValue = v
        value = v
    }

    function settle(v) {
        var stepped = ZoomSteps.steppedValue(previousValue, v)
        setZoom(stepped)
        zoomEdited(stepped)
    }

    function mouseInUse() {
        mouseTimer.restart()
    }

    onValueChanged: {
        var step = Math.abs(value - previousValue) === 1
        if (step && (!mouseStepsOnly || mouseTimer.running))
            settle(value)
    }
    onEditingFinished: {
        if (value !== previousValue)
            settle(value)
    }
    onActiveFocusChanged: {
        if (activeFocus && ProjectData.getMouseButtons() !== 0)
            mouseInUse()
    }

    Timer {
        id: mouseTimer
        interval: 10
        onTriggered: {
            if (ProjectData.getMouseButtons() !== 0)
                restart()
        }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onPressed: {
            spinBox.mouseInUse()
            mouse.accepted = false
        }
        onWheel: {
            spinBox.mouseInUse()
            wheel.accepted = false
        }
    }
}
