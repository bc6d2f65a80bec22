import QtQuick 2.15
import QtQuick.Dialogs 1.3 as D
import "."
import "../Singletons"
import "../Js/Tutorial.js" as Tutorial

// The editor's own message box: a window with the editor's look, answering through signals.
Window {
    id: messageDialog
    property string text: ""
    property int standardButtons: D.StandardButton.Ok
    property int icon: 0
    property int clickedButton: 0

    signal yes()
    signal no()
    signal accepted()
    signal rejected()

    objectName: "MessageDialog"
    modality: Qt.WindowModal
    flags: Qt.Dialog | Qt.WindowTitleHint | Qt.WindowSystemMenuHint | Qt.WindowCloseButtonHint
    width: Math.max(128, Math.max(messageText.implicitWidth, buttonRow.width) + 64)
    height: Math.max(64, messageText.implicitHeight + buttonRow.height + 64)
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height

    function open() {
        show()
    }

    function has(button) {
        return (standardButtons & button) !== 0
    }

    function answer(button, report, signalToEmit) {
        Tutorial.report("onButtonClicked", report)
        clickedButton = button
        signalToEmit()
        close()
    }

    function answerYes() { answer(D.StandardButton.Yes, "Yes", yes) }
    function answerNo() { answer(D.StandardButton.No, "No", no) }
    function answerOk() { answer(D.StandardButton.Ok, "Ok", accepted) }
    function answerCancel() { answer(D.StandardButton.Cancel, "Cancel", rejected) }

    onVisibleChanged: {
        if (!visible)
            return
        clickedButton = 0
        if (has(D.StandardButton.Yes))
            yesButton.forceActiveFocus()
        else if (has(D.StandardButton.Ok))
            okButton.forceActiveFocus()
    }

    onClosing: {
        if (clickedButton === 0) {
            Tutorial.report("onButtonClicked", "Cancel")
            clickedButton = D.StandardButton.Cancel
            rejected()
        }
    }

    Item {
        id: content
        anchors.fill: parent

        Keys.onPressed: {
            if (event.key === Qt.Key_Y && messageDialog.has(D.StandardButton.Yes))
                messageDialog.answerYes()
            else if (event.key === Qt.Key_N && messageDialog.has(D.StandardButton.No))
                messageDialog.answerNo()
            else if (event.key === Qt.Key_Escape && messageDialog.has(D.StandardButton.No))
                messageDialog.answerCancel()
            else if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                     && messageDialog.activeFocusItem && messageDialog.activeFocusItem.clicked)
                messageDialog.activeFocusItem.clicked()
            else
                return
            event.accepted = true
        }

        // The dialogs' gradient background (a click on it takes the focus).
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.window1 }
                GradientStop { position: 1; color: Theme.window2 }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: content.forceActiveFocus()
            }
        }

        GroupBox {
            anchors.fill: parent
            anchors.margins: Theme.margin
            anchors.bottomMargin: buttonRow.height + 2 * Theme.margin
            stylePaddingTop: 8
            Text {
                id: messageText
                text: messageDialog.text
            }
        }

        Row {
            id: buttonRow
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.margin
            spacing: 4

            Button {
                id: yesButton
                text: qsTr("Yes") + "(Y)"
                visible: messageDialog.has(D.StandardButton.Yes)
                onClicked: messageDialog.answerYes()
            }
            Button {
                text: qsTr("No") + "(N)"
                visible: messageDialog.has(D.StandardButton.No)
                onClicked: messageDialog.answerNo()
            }
            Button {
                id: okButton
                text: qsTr("OK")
                visible: messageDialog.has(D.StandardButton.Ok)
                onClicked: messageDialog.answerOk()
            }
            Button {
                text: qsTr("Cancel")
                visible: messageDialog.has(D.StandardButton.Cancel)
                onClicked: messageDialog.answerCancel()
            }
        }
    }
}
