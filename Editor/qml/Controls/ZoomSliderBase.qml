import QtQuick 2.15
import QtQuick.Controls.Styles 1.4
import Brask.qel 1.0
import "../QtControls"
import "../Singletons"
import "../Js/ZoomSteps.js" as ZoomSteps

// The zoom slider on its bar image; ZoomSlider and MiniZoomSlider are its two sizes.
Item {
    id: zoomSlider
    property real scaling: 1.0
    property var scrollView: null
    property real value: 100
    property bool noinput: false
    // The full-size slider applies the step rule to every one-step change.
    property bool mouseStepsOnly: false
    property real size: 1
    signal resetPosition()

    width: 394 * size
    height: 40 * size

    Behavior on scaling { id: scalingBehavior; NumberAnimation {} }

    // Shows a zoom its owner set itself, at once.
    function setScaling(s) {
        scalingBehavior.enabled = false
        show(s * 100)
        if (scrollView)
            scrollView.dropAnchor()
        scaling = s
        scalingBehavior.enabled = true
    }

    function updateValue(state, v) {
        noinput = state === 2
        if (!noinput)
            show(v)
    }

    function show(v) {
        value = v
        spinBox.setZoom(v)
        slider.value = v
    }

    // Keeps the view's centre in place, unless the caller anchored the view itself (Ctrl with
    // the wheel keeps the pointer's place).
    function apply(v, anchored) {
        noinput = false
        show(v)
        if (scrollView && !anchored && !(ProjectData.keyboardModifiers & Qt.ControlModifier))
            scrollView.setCenterAnchor()
        scaling = v / 100
    }

    function zoomIn(anchored) {
        if (value < ZoomSteps.maximumValue)
            apply(ZoomSteps.nextStep(value), anchored)
    }

    function zoomOut(anchored) {
        if (value > ZoomSteps.minimumValue)
            apply(ZoomSteps.previousStep(value), anchored)
    }

    // One step from the keyboard (Ctrl+Up, Ctrl+Down, Ctrl held), the view's centre kept.
    function stepAboutCentre(inward) {
        if (scrollView)
            scrollView.setCenterAnchor()
        if (inward)
            zoomIn(true)
        else
            zoomOut(true)
    }

    Image {
        anchors.fill: parent
        source: Theme.isDarkMode ? "../../icon/loupe_bar_dark.png" : "../../icon/loupe_bar_white.png"
    }

    // A click on the bar outside the spin box and the slider gives 100 %.
    MouseArea {
        anchors.fill: parent
        onClicked: zoomSlider.apply(100)
        onDoubleClicked: {
            zoomSlider.apply(100)
            resetTimer.start()
        }
    }

    ZoomSteppedSpinBox {
        id: spinBox
        x: 50 * zoomSlider.size
        y: (parent.height - height) / 2
        width: 110 * zoomSlider.size
        height: 36 * zoomSlider.size
        mouseStepsOnly: zoomSlider.mouseStepsOnly
        onZoomEdited: zoomSlider.apply(value)
    }

    Slider {
        id: slider
        x: 195 * zoomSlider.size
        y: 8 * zoomSlider.size
        width: 185 * zoomSlider.size
        height: 30 * zoomSlider.size
        minimumValue: ZoomSteps.minimumValue
        maximumValue: ZoomSteps.maximumValue
        value: 100
        style: SliderStyle {
            groove: Item {}
            handle: Image {
                width: 16 * zoomSlider.size
                height: 16 * zoomSlider.size
                source: "../../icon/loupe_scroll_button.png"
            }
        }
        onValueChanged: {
            var snapped = ZoomSteps.nearestStep(value)
            if (pressed && snapped !== zoomSlider.value)
                zoomSlider.apply(snapped)
        }
        onPressedChanged: if (!pressed) value = zoomSlider.value
    }

    Timer {
        id: resetTimer
        interval: 250
        onTriggered: zoomSlider.resetPosition()
    }
}
