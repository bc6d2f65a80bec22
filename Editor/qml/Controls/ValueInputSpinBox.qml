import QtQuick 2.15
import "../QtControls"

// A number for one or many items: state 2 (the items differ) covers it with the mixed look,
// and a click on that applies the shown value to all of them.
SpinBox {
    id: valueInputSpinBox
    property bool noinput: false

    width: 100
    height: 20
    minimumValue: -Infinity
    maximumValue: Infinity
    decimals: 2

    function updateValue(state, v) {
        noinput = state === 2
        if (!noinput)
            value = v
    }

    onValueChanged: noinput = false

    MixedLook {
        anchors.fill: parent
        visible: valueInputSpinBox.noinput
        onClicked: {
            valueInputSpinBox.noinput = false
            valueInputSpinBox.valueChanged()
        }
    }
}
