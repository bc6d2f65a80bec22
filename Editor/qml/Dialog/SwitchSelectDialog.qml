import QtQuick 2.15
import Brask.qel 1.0
import Qt.labs.settings 1.0 as L
import "../QtControls"
import "../Controls"
import "../MainWindow/Transition"
import "../Js/Tutorial.js" as Tutorial

// Picks one switch: its owner, which instances of an owning object, and the switch. OK hands
// callback true with the picked ids in the properties, Cancel false.
Window {
    id: dialog
    objectName: "SwitchSelectDialog"
    title: qsTr("Select switch")
    modality: Qt.ApplicationModal
    visible: false
    width: 520
    height: 120
    property int sceneId: -1
    property int switchObjectId: -1
    property int switchQualifierId: -1
    property int switchId: -1
    // The object whose own parts the switch works, -1 for a scene's parts.
    property int ownObjectId: -1
    property var callback: null

    onVisibleChanged: {
        if (!visible)
            return
        picker.sceneId = sceneId
        picker.objectId = switchObjectId
        picker.qualifierId = switchQualifierId
        picker.itemId = switchId
        // Without a switch yet, the owner's first one is offered.
        if (switchId < 0)
            picker.itemId = picker.firstItemId()
        picker.refresh()
    }

    function answer(changed) {
        Tutorial.report(changed ? "onOkDialog" : "onCancelDialog", dialog)
        if (changed) {
            switchObjectId = picker.objectId
            switchQualifierId = picker.qualifierId
            switchId = picker.itemId
        }
        if (callback)
            callback(changed)
        else
            close()
    }

    L.Settings {
        category: "SwitchSelectDialog.root"
        property alias x: dialog.x
        property alias y: dialog.y
    }
    GradationRectangle { anchors.fill: parent }
    SwitchVariablePicker {
        id: picker
        x: 8
        y: 8
        isSwitch: true
        referenceType: ProjectData.VariableReferenceConditionBase
    }
    Row {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
        spacing: 4
        Button { objectName: "OK"; text: qsTr("OK"); onClicked: dialog.answer(true) }
        Button { objectName: "Cancel"; text: qsTr("Cancel"); onClicked: dialog.answer(false) }
    }
}
