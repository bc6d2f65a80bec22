import QtQuick 2.15
import QtQuick.Controls.Styles 1.4
import "../QtControls"

// A slider in a gray rounded box whose handle shows the colour it edits.
Rectangle {
    id: colorSlider
    property alias value: slider.value
    property alias minimumValue: slider.minimumValue
    property alias maximumValue: slider.maximumValue
    property alias stepSize: slider.stepSize
    property color sliderColor: "gray"
    readonly property alias pressed: slider.pressed

    color: "gray"
    radius: 8

    Slider {
        id: slider
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        minimumValue: 0
        maximumValue: 255
        stepSize: 1
        style: SliderStyle {
            groove: Item { implicitHeight: 4 }
            handle: Rectangle {
                implicitWidth: 10
                implicitHeight: 16
                radius: 2
                color: colorSlider.sliderColor
                border.color: "gray"
                opacity: control.enabled ? 1 : 0.5
            }
        }
    }
}
