import QtQuick 2.15
import Qt.labs.settings 1.0 as L
import "../QtControls"
import "../Controls"
import "../Singletons"
import "../Js/Tutorial.js" as Tutorial

// Edits a colour with opacity. OK calls back with true (the caller closes the dialog).
Window {
    id: colorDialog
    property int r: -1
    property int g: -1
    property int b: -1
    property int a: -1
    property var callback: null

    objectName: "ColorDialog"
    title: qsTr("Edit color")
    modality: Qt.WindowModal
    width: 320
    height: 240

    // "#rrggbb", or "#aarrggbb" when the picker's opacity was lowered, into the three colour
    // components; the opacity stays this dialog's own.
    function takeColor(color) {
        var text = String(color)
        var rgb = text.substr(text.length - 6)
        r = parseInt(rgb.substr(0, 2), 16)
        g = parseInt(rgb.substr(2, 2), 16)
        b = parseInt(rgb.substr(4, 2), 16)
    }

    L.Settings {
        category: "ColorDialog.root"
        property alias x: colorDialog.x
        property alias y: colorDialog.y
        property alias width: colorDialog.width
        property alias height: colorDialog.height
    }

    GradationRectangle {
        anchors.fill: parent
    }

    DisableInput { id: pickerMask }

    ColorPickerDialog {
        id: colorPicker
        disableInput: pickerMask
    }

    component ComponentRow: Row {
        property string label
        property color sliderColor
        property int component
        signal edited(int value)
        spacing: 4
        Label {
            width: 64
            height: 20
            text: parent.label
        }
        ColorSlider {
            width: 96
            height: 20
            sliderColor: parent.sliderColor
            value: parent.component
            onValueChanged: if (pressed) parent.edited(value)
        }
        SpinBox {
            width: 80
            height: 20
            maximumValue: 255
            value: parent.component
            onEditingFinished: parent.edited(value)
        }
    }

    GroupBox {
        x: Theme.margin
        y: Theme.margin
        Row {
            spacing: 8
            Column {
                spacing: 4
                ComponentRow {
                    label: qsTr("Opacity:")
                    sliderColor: "black"
                    component: colorDialog.a
                    onEdited: colorDialog.a = value
                }
                ComponentRow {
                    label: qsTr("Color:")
                    sliderColor: "red"
                    component: colorDialog.r
                    onEdited: colorDialog.r = value
                }
                ComponentRow {
                    sliderColor: "lime"
                    component: colorDialog.g
                    onEdited: colorDialog.g = value
                }
                ComponentRow {
                    sliderColor: "blue"
                    component: colorDialog.b
                    onEdited: colorDialog.b = value
                }
            }
            Item {
                width: 64
                height: 64
                TransparentChecker {
                    anchors.fill: parent
                }
                Rectangle {
                    id: swatch
                    anchors.fill: parent
                    radius: 16
                    border.color: "black"
                    color: Qt.rgba(colorDialog.r / 255, colorDialog.g / 255, colorDialog.b / 255, colorDialog.a / 255)
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        colorPicker.color = Qt.rgba(colorDialog.r / 255, colorDialog.g / 255, colorDialog.b / 255, 1)
                        colorPicker.callback = colorDialog.takeColor
                        colorPicker.open()
                    }
                }
            }
        }
    }

    Row {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        spacing: 4
        Button {
            id: okButton
            text: qsTr("OK")
            onClicked: {
                Tutorial.report("onOkDialog", colorDialog)
                okButton.forceActiveFocus()
                if (colorDialog.callback)
                    colorDialog.callback(true)
                else
                    colorDialog.close()
            }
        }
        Button {
            text: qsTr("Cancel")
            onClicked: {
                Tutorial.report("onCancelDialog", colorDialog)
                colorDialog.close()
            }
        }
    }
}
