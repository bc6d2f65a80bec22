import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0
import "../../QtControls"
import "../../Controls"
import "../../Singletons"
import "../../Js/Tutorial.js" as Tutorial

// What happens when the object disappears: whose HP it takes, how far the damage reaches, and
// the commands run at disappear time. Every change is written at once as one undo step.
Flickable {
    id: page
    property int objectId: -1
    property bool updating: false
    property var values: ({})
    readonly property var keys: ["otherObjectDecrementHp", "decrement", "targetObjectType", "targetObjectTypeByType",
        "targetObjectId", "damageRange", "cameraRangeAdjust"]
    // The object menu: the object itself, any other, then every object of the project.

    objectName: "objectDisappearSetting"
    enabled: objectId >= 0
    contentHeight: content.height
    clip: true

    function load() {
        if (objectId < 0)
            return
        updating = true
        var loaded = {}
        keys.forEach(function(key) { loaded[key] = ProjectData.getObjectDisappearValue(objectId, key) })
        values = loaded
        targetButton.itemTreeJson = targetTree()
        targetButton.itemId = values.targetObjectId
        commands.model.refresh()
        updating = false
    }

    // The project's object tree with this object and every other object put first.
    function targetTree() {
        var json = ProjectData.getObjectTreeJson()
        try {
            var tree = JSON.parse(json)
            var first = [Gui.SelfObject, Gui.OtherThanSelfObject].map(function(id) {
                return { "id": id, "name": ProjectData.getObjectDataValue(id, "name") }
            })
            tree.children = first.concat([{ "separator": true }], tree.children || [])
            return JSON.stringify(tree)
        } catch (e) {
            console.log("ObjectDisappearSetting: json error: " + json + " " + e)
            return json
        }
    }

    // A link to a command run at disappear time: the page shows the object's values again and
    // the command chosen.
    function showCommand(id) {
        load()
        return commands.showCommand(id)
    }

    function edit(key, newValue) {
        if (updating || values[key] === newValue)
            return
        UndoRedo.beginSequence("setObject " + key)
        ProjectData.setObjectDisappearValue(objectId, key, newValue)
        UndoRedo.endSequence()
        load()
    }

    onObjectIdChanged: load()
    onVisibleChanged: if (visible) load()
    Component.onCompleted: load()

    Column {
        id: content
        width: page.width
        spacing: 4

        Row {
            spacing: 4
            CheckBox {
                objectName: "otherObjectDecrementHp"
                text: qsTr("Decrement another object's HP")
                readonly property bool shown: page.values.otherObjectDecrementHp === true
                checked: shown
                onClicked: {
                    page.edit("otherObjectDecrementHp", checked)
                    checked = Qt.binding(function() { return shown })
                }
            }
            Label {
                height: 24
                text: qsTr("* amount")
            }
            SpinBox {
                objectName: "decrement"
                minimumValue: 0
                maximumValue: 99999
                enabled: page.values.otherObjectDecrementHp === true
                value: page.values.decrement || 0
                onEditingFinished: page.edit("decrement", value)
            }
        }
        // Whose HP: the two choices hang under the check box with branch marks.
        Row {
            spacing: 4
            Text {
                objectName: "targetObjectType0Mark"
                width: 12
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.normalText
                text: qsTr("+")
            }
            RadioButton {
                objectName: "targetObjectType0"
                text: qsTr("Object type")
                readonly property bool shown: page.values.targetObjectType === 0
                checked: shown
                onClicked: {
                    Tutorial.report("onButtonClicked", "ObjectType")
                    page.edit("targetObjectType", 0)
                    checked = Qt.binding(function() { return shown })
                }
            }
            ComboBox {
                objectName: "objectTypeByType"
                width: 160
                model: ProjectData.getObjectActionLinkConditionParameterObjectTypeByTypeNameList()
                currentIndex: Math.max(0, page.values.targetObjectTypeByType || 0)
                onActivated: page.edit("targetObjectTypeByType", index)
            }
        }
        Row {
            spacing: 4
            Text {
                objectName: "targetObjectType1Mark"
                width: 12
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.normalText
                text: qsTr("L")
            }
            RadioButton {
                objectName: "targetObjectType1"
                text: qsTr("Object")
                readonly property bool shown: page.values.targetObjectType === 1
                checked: shown
                onClicked: {
                    Tutorial.report("onButtonClicked", "Object")
                    page.edit("targetObjectType", 1)
                    checked = Qt.binding(function() { return shown })
                }
            }
            PopupMenuButton {
                id: targetButton
                objectName: "targetObjectId"
                width: 160
                onItemIdChanged: page.edit("targetObjectId", itemId)
            }
        }
        Label { text: qsTr("Damage range") }
        Row {
            spacing: 8
            RadioButton {
                objectName: "damageRange0"
                text: qsTr("Inside camera view")
                readonly property bool shown: page.values.damageRange === 0
                checked: shown
                onClicked: {
                    Tutorial.report("onButtonClicked", "InsideCameraView")
                    page.edit("damageRange", 0)
                    checked = Qt.binding(function() { return shown })
                }
            }
            RadioButton {
                objectName: "damageRange1"
                text: qsTr("Whole scene")
                readonly property bool shown: page.values.damageRange === 1
                checked: shown
                onClicked: {
                    Tutorial.report("onButtonClicked", "WholeScene")
                    page.edit("damageRange", 1)
                    checked = Qt.binding(function() { return shown })
                }
            }
        }
        Row {
            spacing: 4
            Label {
                height: 24
                text: qsTr("* adjust camera range")
            }
            SpinBox {
                minimumValue: -99999
                maximumValue: 99999
                enabled: page.values.damageRange === 0
                value: page.values.cameraRangeAdjust || 0
                onEditingFinished: page.edit("cameraRangeAdjust", value)
            }
            Label {
                height: 24
                text: qsTr("dots")
            }
        }
        OpenCloseHeader {
            id: commandsHeader
            objectName: "disappearCommandsHeader"
            headerName: qsTr("Other execution actions executed at disappear time")
        }
        ObjectCommandList {
            id: commands
            visible: commandsHeader.contentVisible
            width: parent.width
            height: 240
            objectId: page.objectId
            actionId: -1
            actionRequired: false
            switchesSettings: false
            selectable: false
            appendReportName: "+"
        }
    }
}
