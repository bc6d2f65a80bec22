import QtQuick 2.15
import QtQuick.Controls 1.4 as Q

// A question or a message over the whole window: it keeps the window's input until one of
// its buttons answers. buttons are the keys "ok", "yes", "no" and "cancel"; open() hands the
// pressed button's key to the callback.
Rectangle {
    id: dialog
    objectName: "CompanionDialog"
    anchors.fill: parent
    color: "#80000000"
    visible: false
    z: 100

    property string title: ""
    property string text: ""
    property var buttons: []
    property var callback: null

    function open(title, text, buttons, callback) {
        dialog.title = title
        dialog.text = text
        dialog.buttons = buttons
        dialog.callback = callback
        visible = true
    }

    function label(key) {
        switch (key) {
        case "yes": return qsTr("Yes")
        case "no": return qsTr("No")
        case "cancel": return qsTr("Cancel")
        default: return qsTr("OK")
        }
    }

    function answer(button) {
        var done = callback
        visible = false
        callback = null
        if (done)
            done(button)
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: wheel.accepted = true
    }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, Math.max(360, message.implicitWidth + 48))
        height: column.implicitHeight + 32
        color: "white"
        border.color: "#808080"

        Column {
            id: column
            anchors.fill: parent
            anchors.margins: 16
            spacing: 12

            Text {
                text: dialog.title
                font.bold: true
            }
            Text {
                id: message
                objectName: "dialogMessage"
                width: parent.width
                text: dialog.text
                wrapMode: Text.Wrap
            }
            Row {
                anchors.right: parent.right
                spacing: 8
                Repeater {
                    model: dialog.buttons
                    Q.Button {
                        objectName: "dialogButton_" + modelData
                        text: dialog.label(modelData)
                        onClicked: dialog.answer(modelData)
                    }
                }
            }
        }
    }
}
