import QtQuick 2.15
import "../QtControls"

// A number typed as text; an equal number never rewrites the text ("1.0" stays "1.0").
Rectangle {
    property alias text: input.text
    property alias textInputClip: input.clip
    signal editingFinished()

    width: 160
    height: input.implicitHeight + 4
    color: "white"
    border.color: "black"

    function updateText(state, value) {
        if (state === 2)
            input.text = ""
        else if (input.text === "" || Number(input.text) !== Number(value))
            input.text = String(value)
    }

    TextInput {
        id: input
        anchors.fill: parent
        anchors.margins: 2
        text: "0"
        color: enabled ? "black" : "gray"
        onEditingFinished: parent.editingFinished()
    }
}
