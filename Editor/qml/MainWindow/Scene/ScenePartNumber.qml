import QtQuick 2.15
import QtQuick.Controls 1.4 as Q

// A label and a spin box for one number of the part shown in view.
Row {
    property var view
    property string key
    // Written under this key when it differs, as "#width" for "width".
    property string writeKey: key
    property bool single: true
    // The transaction's name after the view's prefix, when it is not the key.
    property string transactionName: ""
    // The stored value is the shown one times this (300 for seconds kept in 1/300 s).
    property real factor: 1
    // Writes the value in its own way when set, instead of the view's write.
    property var writer: null
    property alias label: labelText.text
    property alias decimals: spin.decimals
    property alias minimumValue: spin.minimumValue
    property alias maximumValue: spin.maximumValue
    property alias suffix: spin.suffix
    objectName: key
    spacing: 4
    enabled: view ? !view.locked : false

    Text {
        id: labelText
        color: "#e0e0e0"
        anchors.verticalCenter: parent.verticalCenter
    }
    Q.SpinBox {
        id: spin
        objectName: "spin"
        width: 100
        minimumValue: -999999
        maximumValue: 999999
        decimals: 2
        onEditingFinished: {
            var stored = factor === 1 ? value : Math.round(value * factor * 1e6) / 1e6
            if (writer)
                writer(stored)
            else
                view.write(writeKey, stored, single, key, transactionName)
        }
    }
    Connections {
        target: view
        function onLoaded() {
            var current = view.value(key)
            if (current !== undefined)
                spin.value = current / factor
        }
    }
}
