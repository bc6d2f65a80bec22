import QtQuick 2.15
import Brask.qel 1.0
import "../QtControls"
import "../Controls"
import "../Singletons"

// Gives a mapping row its operation key: one the rows already use, or a new one by name.
Rectangle {
    id: panel
    objectName: "operationKeyNamePanel"
    visible: false
    color: Theme.controlBack
    border.color: Theme.controlFrame
    width: 420
    height: 130

    property var pairs: []
    property var accepted: null
    property string error: ""

    function open(nameIdList, keyId, callback) {
        pairs = nameIdList
        var ids = pairs.map(function(pair) { return pair[1] })
        keyCombo.model = pairs.map(function(pair) { return pair[0] })
        keyCombo.currentIndex = Math.max(0, ids.indexOf(keyId))
        nameInput.text = ""
        error = ""
        accepted = callback
        visible = true
    }

    // callback(name, keyId): a typed name is a new key after the largest listed id.
    function finish(ok) {
        if (!ok) {
            visible = false
            return
        }
        var name = nameInput.text
        if (name === "") {
            if (pairs.length > 0)
                accepted(pairs[keyCombo.currentIndex][0], pairs[keyCombo.currentIndex][1])
            visible = false
            return
        }
        if (pairs.some(function(pair) { return pair[0] === name })) {
            error = qsTr("The name is already in use.")
            return
        }
        var largest = 999
        pairs.forEach(function(pair) { largest = Math.max(largest, pair[1]) })
        accepted(name, largest + 1)
        visible = false
    }

    Column {
        x: 8
        y: 8
        spacing: 6
        Row {
            spacing: 8
            Label { width: 100; text: qsTr("Operation key:") }
            ComboBox { id: keyCombo; objectName: "keyCombo"; width: 240 }
        }
        Row {
            spacing: 8
            Label { width: 100; text: qsTr("New name:") }
            RectangleTextInput { id: nameInput; objectName: "newKeyName"; width: 240 }
        }
        Label { text: panel.error; visible: panel.error !== ""; color: "red" }
        Row {
            spacing: 8
            Button { objectName: "keyNameOk"; text: qsTr("OK"); onClicked: panel.finish(true) }
            Button { text: qsTr("Cancel"); onClicked: panel.finish(false) }
        }
    }
}
