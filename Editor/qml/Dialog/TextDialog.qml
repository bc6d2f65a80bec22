import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Layouts 1.15
import Qt.labs.settings 1.0 as L
import Brask.qel 1.0
import "../QtControls"
import "../Controls"
import "../Singletons"
import "../Js/Tutorial.js" as Tutorial

// The contents, font and spacings of a new text resource, with a preview in that font.
// OK calls back with true (the caller closes the dialog); without a callback OK closes it.
Window {
    id: textDialog
    property string text: ""
    property int fontId: -1
    property int letterSpacing: 10
    property int lineSpacing: 10
    property var callback: null

    objectName: "TextDialog"
    title: qsTr("New text")
    modality: Qt.WindowModal
    width: 320
    height: 240

    function accept() {
        Tutorial.report("onOkDialog", textDialog)
        okButton.forceActiveFocus()
        if (callback)
            callback(true)
        else
            close()
    }

    function cancel() {
        Tutorial.report("onCancelDialog", textDialog)
        close()
    }

    onTextChanged: if (textInput.text !== text) textInput.text = text
    onFontIdChanged: fontPicker.itemId = fontId
    onLetterSpacingChanged: letterSpacingInput.value = letterSpacing
    onLineSpacingChanged: lineSpacingInput.value = lineSpacing
    // The fonts may have changed since the dialog was shown last.
    onVisibleChanged: if (visible) fontPicker.itemTreeJson = ProjectData.getFontTreeJson()

    L.Settings {
        category: "TextDialog.root"
        property alias x: textDialog.x
        property alias y: textDialog.y
        property alias width: textDialog.width
        property alias height: textDialog.height
    }

    GradationRectangle {
        anchors.fill: parent
    }

    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: buttons.top
        anchors.margins: Theme.margin
        spacing: Theme.margin

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Label { text: qsTr("Text contents:") }
            Q.TextArea {
                id: textInput
                objectName: "textDialogText"
                Layout.preferredWidth: 200
                Layout.preferredHeight: 100
                onTextChanged: textDialog.text = text
            }
            Label { text: qsTr("Font:") }
            PopupMenuButton {
                id: fontPicker
                objectName: "textDialogFont"
                Layout.preferredWidth: 160
                onItemIdChanged: textDialog.fontId = itemId
            }
            Label { text: qsTr("Letter spacing:") }
            ValueInputSpinBox {
                id: letterSpacingInput
                objectName: "textDialogLetterSpacing"
                decimals: 0
                value: 10
                onEditingFinished: textDialog.letterSpacing = value
            }
            Label { text: qsTr("Line spacing:") }
            ValueInputSpinBox {
                id: lineSpacingInput
                objectName: "textDialogLineSpacing"
                decimals: 0
                value: 10
                onEditingFinished: textDialog.lineSpacing = value
            }
        }

        // The text as the game draws it, zoomed by the box under it.
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumWidth: 100
            spacing: 0
            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                color: "transparent"
                border.color: Theme.border1
                TransparentChecker {
                    anchors.fill: parent
                    anchors.margins: 1
                }
                ZoomAnchorScrollView {
                    id: previewView
                    anchors.fill: parent
                    anchors.margins: 1
                    zoomSpinBox: zoomBox
                    mouseMiddleFlickMouseArea: previewFlick
                    Item {
                        width: preview.implicitWidth
                        height: preview.implicitHeight
                        FontImageItem {
                            id: preview
                            objectName: "textDialogPreview"
                            scaling: zoomBox.scaling
                            text: textDialog.text
                            fontId: textDialog.fontId
                            letterSpacing: textDialog.letterSpacing
                            lineSpacing: textDialog.lineSpacing
                        }
                    }
                }
                MouseMiddleFlickMouseArea {
                    id: previewFlick
                    scrollView: previewView
                }
                ControlZoomMouseArea {
                    anchors.fill: parent
                    scrollView: previewView
                    zoomSpinBox: zoomBox
                }
            }
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 24
                ZoomSpinBox {
                    id: zoomBox
                    objectName: "textDialogZoom"
                    scrollView: previewView
                    // Drawn at the toolbar's height.
                    scale: 24 / height
                    transformOrigin: Item.TopLeft
                }
            }
        }
    }

    Row {
        id: buttons
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        spacing: 4
        Button {
            id: okButton
            objectName: "textDialogOk"
            text: qsTr("OK")
            onClicked: textDialog.accept()
        }
        Button {
            objectName: "textDialogCancel"
            text: qsTr("Cancel")
            onClicked: textDialog.cancel()
        }
    }
}
