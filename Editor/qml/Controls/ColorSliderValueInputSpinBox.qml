import QtQuick 2.15
import "../QtControls"

// A colour component for one or many items. Every change of the slider or finished spin-box
// edit calls updateFunc with the value; pages treat the value they hold as no edit.
Item {
    id: colorSliderValueInputSpinBox
    property real minimumValue: 0
    property real maximumValue: 255
    property alias decimals: spinBox.decimals
    property int valueState: -1
    property real value: 0
    property alias sliderColor: slider.sliderColor
    property var updateFunc: null
    property bool noinput: false

    width: 200
    height: 20

    // The copy moves the slider, which reports like any slider change; the mixed state is
    // set after it so that it shows.
    function copyValue() {
        slider.value = value
        spinBox.value = value
        noinput = valueState === 2
    }

    function edit(v) {
        noinput = false
        slider.value = v
        spinBox.value = v
        if (updateFunc)
            updateFunc(v)
    }

    onValueStateChanged: copyValue()
    onValueChanged: copyValue()

    Row {
        spacing: 4
        ColorSlider {
            id: slider
            width: 96
            height: 20
            minimumValue: colorSliderValueInputSpinBox.minimumValue
            maximumValue: colorSliderValueInputSpinBox.maximumValue
            onValueChanged: colorSliderValueInputSpinBox.edit(value)
        }
        SpinBox {
            id: spinBox
            width: 100
            height: 20
            decimals: 0
            minimumValue: colorSliderValueInputSpinBox.minimumValue
            maximumValue: colorSliderValueInputSpinBox.maximumValue
            onEditingFinished: colorSliderValueInputSpinBox.edit(value)
        }
    }

    MouseArea {
        // Over both parts while the items differ.
        anchors.fill: parent
        visible: colorSliderValueInputSpinBox.noinput
        onClicked: colorSliderValueInputSpinBox.edit(colorSliderValueInputSpinBox.value)
        Rectangle {
            anchors.fill: parent
            color: "white"
            border.color: "gray"
        }
    }
}
