import QtQuick 2.15
import Brask.qel 1.0
import "../QtControls"
import "../Singletons"

// Chooses the input of one controller for a mapping: one of the controller's named inputs,
// an input the user makes (pads through the joystick probe, keys and the mouse directly), or none.
Rectangle {
    id: panel
    objectName: "inputSelectPanel"
    visible: false
    color: Theme.controlBack
    border.color: Theme.controlFrame
    width: 420
    height: 180

    property int controller: -1
    property int inputId: -1
    property var templateIds: []
    // 0 template, 1 captured input, 2 none.
    property int choice: 2
    property int capturedId: -1
    property bool capturing: false
    property var accepted: null

    function open(controllerNumber, currentId, callback) {
        controller = controllerNumber
        templateIds = ProjectData.getInputMappingControllerTemplateInputIdList(controllerNumber)
        templateCombo.model = ProjectData.getInputMappingControllerTemplateNameList(controllerNumber)
        var index = templateIds.indexOf(currentId)
        templateCombo.currentIndex = Math.max(0, index)
        capturedId = index < 0 ? currentId : -1
        choice = currentId < 0 ? 2 : index >= 0 ? 0 : 1
        capturing = false
        accepted = callback
        visible = true
        forceActiveFocus()
    }

    function chosenId() {
        if (choice === 0)
            return templateIds.length > 0 ? templateIds[templateCombo.currentIndex] : -1
        return choice === 1 ? capturedId : -1
    }

    function startCapture() {
        choice = 1
        capturedId = -1
        capturing = true
        captureField.forceActiveFocus()
    }

    // Only inputs with a display name are taken.
    function capture(id) {
        if (!capturing || ProjectData.getInputMappingInputName(controller, id) === "")
            return false
        capturedId = id
        capturing = false
        return true
    }

    function finish(ok) {
        visible = false
        capturing = false
        if (ok && accepted)
            accepted(chosenId())
        accepted = null
    }

    // A pad is probed from the first opening on, also once the panel closes; only a capture
    // takes what it reports.
    JoystickItem {
        id: joystick
        objectName: "joystickProbe"
        controller: panel.controller < ProjectData.ControllerPc ? panel.controller : -1
        onLastInputIdChanged: if (lastInputId >= 0) panel.capture(lastInputId)
    }

    Column {
        x: 8
        y: 8
        spacing: 8

        Row {
            spacing: 8
            RadioButton {
                width: 100
                text: qsTr("Template")
                objectName: "choice0"
                checked: panel.choice === 0
                // A click sets the button itself; it follows the panel's choice again.
                onClicked: {
                    panel.choice = 0
                    checked = Qt.binding(function() { return panel.choice === 0 })
                }
            }
            ComboBox {
                id: templateCombo
                objectName: "templateCombo"
                width: 240
                onActivated: panel.choice = 0
            }
        }
        Row {
            spacing: 8
            RadioButton {
                width: 100
                text: qsTr("Input")
                objectName: "choice1"
                checked: panel.choice === 1
                onClicked: {
                    panel.choice = 1
                    checked = Qt.binding(function() { return panel.choice === 1 })
                }
            }
            Rectangle {
                id: captureField
                objectName: "captureField"
                width: 240
                height: 24
                color: activeFocus ? Theme.selectedEdBack : "white"
                border.color: Theme.controlFrame
                property point pressPoint

                Text {
                    anchors.fill: parent
                    anchors.leftMargin: 4
                    verticalAlignment: Text.AlignVCenter
                    text: panel.capturing ? qsTr("Press a key")
                                          : ProjectData.getInputMappingInputName(panel.controller, panel.capturedId)
                }
                Keys.onPressed: {
                    if (panel.controller === ProjectData.ControllerPc
                            && panel.capture(ProjectData.getMappedPcKeyCode(ProjectData.InputKeyCodeOffset + event.key)))
                        event.accepted = true
                }
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.MiddleButton | Qt.RightButton
                    hoverEnabled: panel.capturing
                    onPressed: {
                        captureField.pressPoint = Qt.point(mouse.x, mouse.y)
                        if (!panel.capturing) {
                            panel.startCapture()
                            return
                        }
                        if (panel.controller !== ProjectData.ControllerPc)
                            return
                        panel.capture(mouse.button === Qt.RightButton ? Gui.PcRightClick
                                      : mouse.button === Qt.MiddleButton ? Gui.PcMiddleClick : Gui.PcLeftClick)
                    }
                    // The pointer taken away from the click point, with or without a button held.
                    onPositionChanged: {
                        var p = captureField.pressPoint
                        if (panel.controller === ProjectData.ControllerPc
                                && Math.sqrt(Math.pow(mouse.x - p.x, 2) + Math.pow(mouse.y - p.y, 2)) > 16)
                            panel.capture(Gui.PcMousePointer)
                    }
                    onWheel: {
                        if (panel.controller === ProjectData.ControllerPc)
                            panel.capture(wheel.angleDelta.y > 0 ? Gui.PcWheelUp : Gui.PcWheelDown)
                    }
                }
            }
        }
        RadioButton {
            text: qsTr("None")
            objectName: "choice2"
            checked: panel.choice === 2
            onClicked: {
                panel.choice = 2
                checked = Qt.binding(function() { return panel.choice === 2 })
            }
        }
        Row {
            spacing: 8
            Button { objectName: "inputOk"; text: qsTr("OK"); onClicked: panel.finish(true) }
            Button { text: qsTr("Cancel"); onClicked: panel.finish(false) }
        }
    }
}
