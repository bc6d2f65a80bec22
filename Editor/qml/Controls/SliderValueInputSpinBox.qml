import QtQuick 2.15
import "../QtControls"

// A slider and a spin box over one value, for one or many items.
Row {
    id: sliderValueInputSpinBox
    property real minimumValue: 0.0
    property real maximumValue: 10.0
    property alias decimals: spinBox.decimals
    property alias stepSize: spinBox.stepSize
    property real value: 0
    property bool noinput: false

    width: 200
    height: 20
    spacing: 4

    function updateValue(state, v) {
        noinput = state === 2
        if (!noinput)
            value = v
    }

    function take(v) {
        noinput = false
        value = v
    }

    Slider {
        width: 100
        height: 20
        minimumValue: sliderValueInputSpinBox.minimumValue
        maximumValue: sliderValueInputSpinBox.maximumValue
        value: sliderValueInputSpinBox.value
        onPressedChanged: if (!pressed) sliderValueInputSpinBox.take(value)
        onValueChanged: if (pressed) sliderValueInputSpinBox.take(value)
        MixedLook {
            anchors.fill: parent
            showText: false
            visible: sliderValueInputSpinBox.noinput
            onClicked: sliderValueInputSpinBox.noinput = false
            BorderLine {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
            }
        }
    }
    SpinBox {
        id: spinBox
        width: 100
        height: 20
        minimumValue: sliderValueInputSpinBox.minimumValue
        maximumValue: sliderValueInputSpinBox.maximumValue
        decimals: 2
        value: sliderValueInputSpinBox.value
        onEditingFinished: sliderValueInputSpinBox.take(value)
        MixedLook {
            anchors.fill: parent
            visible: sliderValueInputSpinBox.noinput
            onClicked: sliderValueInputSpinBox.noinput = false
        }
    }
}
