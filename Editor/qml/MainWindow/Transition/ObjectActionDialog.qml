import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Qt.labs.settings 1.0 as L
import Brask.qel 1.0
import "../../QtControls"
import "../../Controls"
import "../../Js/ResourceTree.js" as ResourceTree
import "../../Js/Tutorial.js" as Tutorial

// Picks one action of an object to run after a scene move: the object, which of its
// instances, and one of its actions or common actions. It writes nothing itself: the caller
// reads the choice in its callback.
Window {
    id: dialog
    property var callback: null
    property int sceneId: -1
    property int objectId: -1
    property int qualifierId: -1
    property bool actionBox: true
    property int actionId: -1
    property int commonActionId: -1
    property var actionNameList: []
    property var actionIdList: []
    property var commonActionNameList: []
    property var commonActionIdList: []
    property bool updating: false

    objectName: "ObjectActionDialog"
    title: qsTr("Add an action box to be executed")
    modality: Qt.ApplicationModal
    visible: false
    width: 640
    height: 480

    function names(ids) {
        return ids.map(function(id) { return ProjectData.getObjectActionValue(dialog.objectId, id, "name") })
    }

    function fillActions() {
        actionIdList = ProjectData.getObjectActionIdList(objectId)
        actionNameList = names(actionIdList)
        commonActionIdList = ProjectData.getObjectCommonActionIdList(objectId)
        commonActionNameList = names(commonActionIdList)
    }

    function fillQualifiers() {
        qualifierPicker.itemTreeJson = objectId < 0 ? ResourceTree.emptyTree
            : ProjectData.getSwitchQualifierTreeJson(sceneId, objectId, ProjectData.VariableReferenceConditionBase)
        if (!qualifierPicker.exists(qualifierPicker.itemId))
            qualifierPicker.setFirstItemId()
    }

    function fill() {
        updating = true
        objectPicker.itemTreeJson = ProjectData.getObjectTreeJson()
        fillActions()
        fillQualifiers()
        objectPicker.itemId = objectId
        actionRadio.checked = actionBox
        commonActionRadio.checked = !actionBox
        actionCombo.itemId = actionId
        commonActionCombo.itemId = commonActionId
        qualifierPicker.itemId = qualifierId
        updating = false
    }

    // Another object: its instances and its first action and first common action.
    function chooseObject(id) {
        objectId = id
        fillActions()
        fillQualifiers()
        actionId = actionIdList.length > 0 ? actionIdList[0] : -1
        commonActionId = commonActionIdList.length > 0 ? commonActionIdList[0] : -1
        actionCombo.itemId = actionId
        commonActionCombo.itemId = commonActionId
    }

    onVisibleChanged: {
        if (visible)
            fill()
    }

    L.Settings {
        category: "ObjectActionDialog.root"
        property alias x: dialog.x
        property alias y: dialog.y
        property alias width: dialog.width
        property alias height: dialog.height
    }

    GradationRectangle {
        anchors.fill: parent
    }

    Q.ExclusiveGroup { id: boxOrCommon }

    Column {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 4
        Row {
            spacing: 4
            Label { text: qsTr("Object:"); anchors.verticalCenter: parent.verticalCenter }
            PopupMenuButton {
                id: objectPicker
                objectName: "objectId"
                width: 160
                onItemIdChanged: {
                    if (!dialog.updating && itemId !== dialog.objectId)
                        dialog.chooseObject(itemId)
                }
            }
            PopupMenuButton {
                id: qualifierPicker
                objectName: "qualifierId"
                width: 160
                enabled: Object.keys(idNameHash).length >= 2
                onItemIdChanged: {
                    if (!dialog.updating)
                        dialog.qualifierId = itemId
                }
            }
        }
        Row {
            spacing: 4
            RadioButton {
                id: actionRadio
                objectName: "ActionBox"
                text: qsTr("Action box:")
                exclusiveGroup: boxOrCommon
                onCheckedChanged: {
                    if (dialog.updating || !checked)
                        return
                    Tutorial.report("onButtonClicked", "ActionBox")
                    dialog.actionBox = true
                }
            }
            NameIdComboBox {
                id: actionCombo
                objectName: "actionId"
                width: 160
                nameList: dialog.actionNameList
                idList: dialog.actionIdList
                onItemIdChanged: {
                    if (!dialog.updating)
                        dialog.actionId = itemId
                }
            }
        }
        Row {
            spacing: 4
            RadioButton {
                id: commonActionRadio
                objectName: "CommonAction"
                text: qsTr("Common action:")
                exclusiveGroup: boxOrCommon
                onCheckedChanged: {
                    if (dialog.updating || !checked)
                        return
                    Tutorial.report("onButtonClicked", "CommonAction")
                    dialog.actionBox = false
                }
            }
            NameIdComboBox {
                id: commonActionCombo
                objectName: "commonActionId"
                width: 160
                nameList: dialog.commonActionNameList
                idList: dialog.commonActionIdList
                onItemIdChanged: {
                    if (!dialog.updating)
                        dialog.commonActionId = itemId
                }
            }
        }
    }

    Row {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
        spacing: 4
        Button {
            id: okButton
            objectName: "OK"
            text: qsTr("OK")
            onClicked: {
                Tutorial.report("onOkDialog", dialog)
                okButton.forceActiveFocus()
                if (!dialog.callback)
                    return
                dialog.callback()
                dialog.close()
            }
        }
        Button {
            objectName: "Cancel"
            text: qsTr("Cancel")
            onClicked: {
                Tutorial.report("onCancelDialog", dialog)
                dialog.close()
            }
        }
    }
}
