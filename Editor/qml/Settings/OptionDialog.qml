import QtQuick 2.15
import Qt.labs.settings 1.0 as L
import "../QtControls"
import "../Controls"
import "../Singletons"
import "../Js/Tutorial.js" as Tutorial

// The editor's options: the colours of the transparency checkerboard.
Window {
    id: optionDialog
    property int editedR: 128
    property int editedG: 128
    property int editedB: 128
    property real editedContrast: 0.25

    objectName: "OptionDialog"
    title: qsTr("Option")
    modality: Qt.WindowModal
    width: 640
    height: 480

    // The sliders follow the edited values and change them only while dragged, so that their
    // coarser steps never round a typed value.
    function loadEdited() {
        editedR = Setting.checker.r
        editedG = Setting.checker.g
        editedB = Setting.checker.b
        editedContrast = Setting.checker.contrast
    }

    onVisibleChanged: {
        if (visible)
            loadEdited()
    }

    L.Settings {
        category: "OptionDialog.root"
        property alias x: optionDialog.x
        property alias y: optionDialog.y
        property alias width: optionDialog.width
        property alias height: optionDialog.height
    }

    GradationRectangle {
        anchors.fill: parent
    }

    GroupBox {
        x: Theme.margin
        y: Theme.margin
        title: qsTr("Background color")

        Row {
            spacing: 8
            Grid {
                columns: 2
                spacing: 4
                verticalItemAlignment: Grid.AlignVCenter

                ColorSlider {
                    width: 120
                    height: 20
                    sliderColor: "red"
                    value: optionDialog.editedR
                    onValueChanged: if (pressed) optionDialog.editedR = value
                }
                SpinBox {
                    width: 96
                    height: 20
                    maximumValue: 255
                    value: optionDialog.editedR
                    onEditingFinished: optionDialog.editedR = value
                }
                ColorSlider {
                    width: 120
                    height: 20
                    sliderColor: "lime"
                    value: optionDialog.editedG
                    onValueChanged: if (pressed) optionDialog.editedG = value
                }
                SpinBox {
                    width: 96
                    height: 20
                    maximumValue: 255
                    value: optionDialog.editedG
                    onEditingFinished: optionDialog.editedG = value
                }
                ColorSlider {
                    width: 120
                    height: 20
                    sliderColor: "blue"
                    value: optionDialog.editedB
                    onValueChanged: if (pressed) optionDialog.editedB = value
                }
                SpinBox {
                    width: 96
                    height: 20
                    maximumValue: 255
                    value: optionDialog.editedB
                    onEditingFinished: optionDialog.editedB = value
                }
                ColorSlider {
                    width: 120
                    height: 20
                    sliderColor: "white"
                    maximumValue: 1
                    stepSize: 0.01
                    value: optionDialog.editedContrast
                    onValueChanged: if (pressed) optionDialog.editedContrast = value
                }
                SpinBox {
                    width: 96
                    height: 20
                    maximumValue: 1
                    stepSize: 0.001
                    decimals: 3
                    value: optionDialog.editedContrast
                    onEditingFinished: optionDialog.editedContrast = value
                }
            }
            Rectangle {
                width: 92
                height: 92
                border.color: "black"
                TransparentChecker {
                    x: 1
                    y: 1
                    width: 90
                    height: 90
                    transparentR: optionDialog.editedR
                    transparentG: optionDialog.editedG
                    transparentB: optionDialog.editedB
                    transparentC: optionDialog.editedContrast
                }
            }
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 32
        color: "gray"
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Button {
                id: okButton
                text: qsTr("OK")
                onClicked: {
                    Tutorial.report("onOkDialog", optionDialog)
                    okButton.forceActiveFocus()
                    Setting.checker.r = optionDialog.editedR
                    Setting.checker.g = optionDialog.editedG
                    Setting.checker.b = optionDialog.editedB
                    Setting.checker.contrast = optionDialog.editedContrast
                    optionDialog.close()
                }
            }
            Button {
                text: qsTr("Cancel")
                onClicked: {
                    Tutorial.report("onCancelDialog", optionDialog)
                    optionDialog.close()
                }
            }
        }
    }
}
