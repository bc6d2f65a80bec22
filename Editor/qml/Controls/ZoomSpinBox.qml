import QtQuick 2.15
import Brask.qel 1.0
import "../Js/ZoomSteps.js" as ZoomSteps

// The zoom of a canvas: a loupe (100 %) and the percentage. scaling is the zoom / 100.
Item {
    id: zoomSpinBox
    property real scaling: 1.0
    property var scrollView: null
    signal resetPosition()

    width: 140
    height: 40

    Behavior on scaling { NumberAnimation {} }

    // Keeps the view's centre in place unless Ctrl is held (then the pointer's place is kept).
    function apply(value) {
        if (scrollView && !(ProjectData.keyboardModifiers & Qt.ControlModifier))
            scrollView.setCenterAnchor()
        scaling = value / 100
    }

    function zoomIn() {
        if (spinBox.value >= ZoomSteps.maximumValue)
            return
        spinBox.setZoom(ZoomSteps.nextStep(spinBox.value))
        scaling = spinBox.value / 100
    }

    function zoomOut() {
        if (spinBox.value <= ZoomSteps.minimumValue)
            return
        spinBox.setZoom(ZoomSteps.previousStep(spinBox.value))
        scaling = spinBox.value / 100
    }

    function resetZoom() {
        spinBox.setZoom(100)
        apply(100)
    }

    Rectangle {
        width: 40
        height: 40
        radius: 6
        color: "lightgray"
        Image {
            anchors.fill: parent
            source: "../../icon/loupe.png"
        }
        MouseArea {
            anchors.fill: parent
            onClicked: zoomSpinBox.resetZoom()
            onDoubleClicked: {
                zoomSpinBox.resetZoom()
                resetTimer.start()
            }
        }
    }

    ZoomSteppedSpinBox {
        id: spinBox
        x: 40
        width: 100
        height: 40
        onZoomEdited: zoomSpinBox.apply(value)
    }

    Timer {
        id: resetTimer
        interval: 250
        onTriggered: zoomSpinBox.resetPosition()
    }
}
