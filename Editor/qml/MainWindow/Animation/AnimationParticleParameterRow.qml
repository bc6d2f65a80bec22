import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import "../../QtControls" as C
import "../../Controls"

// One emitter parameter of the particle pane: a check box, or a spin box with a dial for
// directions or a slider for colours and ratios. It shows the pane's stored value converted
// for the user and hands the user's value back converted for storing.
Row {
    id: row
    property var owner
    // [key, label, kind, minimum, maximum, mode, section]; see the pane's parameter list.
    property var parameter
    readonly property string key: parameter[0]
    readonly property string kind: parameter[2]
    readonly property string mode: parameter[5] || ""
    readonly property bool dial: kind === "degrees"
    readonly property bool slider: kind === "colour" || kind === "ratio"

    spacing: 6
    height: dial ? 40 : 22
    enabled: (mode === "" || (mode === "rotation") === owner.rotationMode) && owner.usable(key)

    function edit(value) {
        var stored = owner.stored(kind, value)
        if (stored !== owner.values[key])
            owner.edit(key, stored)
    }

    Text { width: 160; anchors.verticalCenter: parent.verticalCenter; text: row.parameter[1]; color: "#e0e0e0"; elide: Text.ElideRight }
    C.CheckBox {
        objectName: row.kind === "bool" ? row.key : ""
        anchors.verticalCenter: parent.verticalCenter
        visible: row.kind === "bool"
        checked: isChecked()
        function isChecked() { return row.owner.revision >= 0 && row.owner.values[row.key] === true }
        onClicked: {
            var chosen = checked
            checked = Qt.binding(function() { return isChecked() })
            row.owner.edit(row.key, chosen)
        }
    }
    DirectionInput {
        id: dialInput
        objectName: row.dial ? row.key + "Dial" : ""
        property bool showing: false
        visible: row.dial
        width: 36
        height: 36
        anchors.verticalCenter: parent.verticalCenter
        // Kept in 0 to 360; a double click points it up again.
        function show() {
            showing = true
            angle = ((Number(row.owner.values[row.key] || 0) % 360) + 360) % 360
            showing = false
        }
        Component.onCompleted: show()
        Connections { target: row.owner; function onRevisionChanged() { dialInput.show() } }
        onAngleChanged: if (row.dial && !showing) row.edit(Math.round(angle * 100) / 100)
    }
    Q.Slider {
        id: sliderInput
        objectName: row.slider ? row.key + "Slider" : ""
        property bool showing: false
        visible: row.slider
        width: 100
        anchors.verticalCenter: parent.verticalCenter
        minimumValue: 0
        maximumValue: row.kind === "colour" ? 255 : 1
        stepSize: row.kind === "colour" ? 1 : 0.1
        function show() {
            showing = true
            value = Number(row.owner.values[row.key] || 0)
            showing = false
        }
        Component.onCompleted: show()
        Connections { target: row.owner; function onRevisionChanged() { sliderInput.show() } }
        onValueChanged: if (row.slider && !showing && pressed) row.edit(value)
        onPressedChanged: if (!pressed && row.slider && !showing) row.edit(value)
    }
    C.SpinBox {
        id: spin
        objectName: row.kind !== "bool" ? row.key : ""
        anchors.verticalCenter: parent.verticalCenter
        visible: row.kind !== "bool"
        width: 100
        decimals: row.kind === "int" || row.kind === "colour" ? 0 : 2
        minimumValue: row.parameter[3] !== undefined ? row.parameter[3] : row.slider ? 0 : -99999
        maximumValue: row.kind === "colour" ? 255 : row.parameter[4] !== undefined ? row.parameter[4] : 99999
        // Set on each reading: typing replaces a binding of value.
        function show() {
            if (row.kind !== "bool")
                value = Number(row.owner.shown(row.kind, row.owner.values[row.key] || 0))
        }
        Component.onCompleted: show()
        Connections { target: row.owner; function onRevisionChanged() { spin.show() } }
        onEditingFinished: row.edit(value)
    }
}
