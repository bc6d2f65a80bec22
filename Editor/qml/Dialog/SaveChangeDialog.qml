import QtQuick 2.15
import Qt.labs.settings 1.0
import "../QtControls"
import "../Controls"
import "../Singletons"
import "../Js/Tutorial.js" as Tutorial

// Save the project's changes? 1 yes, 0 no, -1 cancel (also the window's close button).
Window {
    id: saveChangeDialog
    property string message: ""
    property var callback: null

    objectName: "SaveChangeDialog"
    title: qsTr("Save project")
    modality: Qt.WindowModal
    width: 320
    height: 240

    // The named buttons report their clicks themselves.
    function answer(result) {
        var answered = callback
        callback = null
        close()
        if (answered)
            answered(result)
    }

    onClosing: {
        if (callback) {
            Tutorial.report("onButtonClicked", "Cancel")
            answer(-1)
        }
    }

    Settings {
        category: "SaveChangeDialog.root"
        property alias width: saveChangeDialog.width
        property alias height: saveChangeDialog.height
    }

    GradationRectangle {
        anchors.fill: parent
    }

    Text {
        anchors.fill: parent
        anchors.margins: 16
        anchors.bottomMargin: buttons.height + 24
        text: saveChangeDialog.message
        wrapMode: Text.Wrap
    }

    Row {
        id: buttons
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
        spacing: 4
        Button {
            objectName: "Yes"
            text: qsTr("Yes")
            onClicked: saveChangeDialog.answer(1)
        }
        Button {
            objectName: "No"
            text: qsTr("No")
            onClicked: saveChangeDialog.answer(0)
        }
        Button {
            objectName: "Cancel"
            text: qsTr("Cancel")
            onClicked: saveChangeDialog.answer(-1)
        }
    }
}
