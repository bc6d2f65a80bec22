import QtQuick 2.15
import QtQuick.Controls 1.4 as Q

// A label and a spin box for one number of the part shown in view.
Row {
    property var view
    property string key
    property alias label: labelText.text
    property alias decimals: spin.decimals
    property alias minimumValue: spin.minimumValue
    property alias maximumValue: spin.maximumValue
    property alias suffix: spin.suffix
    spacing: 4
    enabled: !view.locked

    Text {
        id: labelText
        color: "#e0e0e0"
        anchors.verticalCenter: parent.verticalCenter
    }
    Q.SpinBox {
        id: spin
        width: 100
        minimumValue: -999999
        maximumValue: 999999
        decimals: 2
        onEditingFinished: view.write(key, value, true)
    }
    Connections {
        target: view
        function onLoaded() {
            var current = view.value(key)
            if (current !== undefined)
                spin.value = current
        }
    }
}
