import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Window 2.15
import Qt.labs.settings 1.0 as L
import Brask.qel 1.0
import "../../Controls"
import "../../QtControls"
import "../../Singletons"
import "../../Js/Tutorial.js" as Tutorial

// An object's basic settings, for a new object or an existing one. It writes nothing itself:
// it loads the values each time it is shown, and OK hands them to callback(true), leaving the
// closing to the caller; Cancel calls callback(false) and closes. Changing an existing object's
// animation or group asks first; a new object's name follows its animation until it is edited.
Window {
    id: dialog
    objectName: "ObjectSettingDialog"
    title: qsTr("Object settings")
    width: 966
    height: 788
    modality: Qt.WindowModal
    color: Theme.window1
    property bool isNew: true
    property int objectId: -99
    property var callback: null

    property string objName: ""
    property int animationId: -1
    property int type: -1
    property bool operatable: false
    property int priority: 0
    property int dispPriority: 0
    property bool hitPlayerGroup: false
    property bool hitEnemyGroup: true
    property bool collideWithPlayerGroup: false
    property bool collideWithEnemyGroup: true
    property bool collideWithTile: true

    // While loading, choices are not the user's.
    property bool updating: false
    property bool animationIdChangeOk: false
    property bool objectTypeChangeOk: false
    // Whether the name no longer follows the animation.
    property bool nameChanged: false

    readonly property var valueNames: ["animationId", "type", "operatable", "priority", "dispPriority",
        "hitPlayerGroup", "hitEnemyGroup", "collideWithPlayerGroup", "collideWithEnemyGroup", "collideWithTile"]
    readonly property var newObjectValues: ({ "animationId": -1, "type": ProjectData.ObjectPlayer, "operatable": false,
        "priority": 0, "dispPriority": 0, "hitPlayerGroup": false, "hitEnemyGroup": true,
        "collideWithPlayerGroup": false, "collideWithEnemyGroup": true, "collideWithTile": true })
    // The hit and collision flags each group choice sets; tiles and operation stay.
    readonly property var groupPresets: [
        { "type": ProjectData.ObjectPlayer, "hitPlayerGroup": false, "hitEnemyGroup": true,
          "collideWithPlayerGroup": false, "collideWithEnemyGroup": true },
        { "type": ProjectData.ObjectEnemy, "hitPlayerGroup": true, "hitEnemyGroup": false,
          "collideWithPlayerGroup": true, "collideWithEnemyGroup": false }]

    L.Settings {
        category: "ObjectSettingDialog.root"
        property alias x: dialog.x
        property alias y: dialog.y
        property alias width: dialog.width
        property alias height: dialog.height
    }

    // The animation tree with "Unspecified" first; text that does not parse is used as it is.
    function animationTreeJson() {
        var json = ProjectData.getAnimationTreeJson(ProjectData.AnimationMotion)
        try {
            var tree = JSON.parse(json)
            tree.children = [{ "id": -1, "name": qsTr("Unspecified") }].concat(tree.children || [])
            return JSON.stringify(tree)
        } catch (e) {
            console.log("ObjectSettingDialog: " + e + " " + json)
            return json
        }
    }

    function fill() {
        updating = true
        animationBox.itemTreeJson = animationTreeJson()
        animationIdChangeOk = isNew
        objectTypeChangeOk = isNew
        var fromObject = !isNew && objectId >= 0
        objName = fromObject ? ProjectData.getObjectDataValue(objectId, "name") : ProjectData.getVacantObjectName("object", 3)
        valueNames.forEach(function(name) {
            dialog[name] = fromObject ? ProjectData.getObjectDataValue(objectId, name) : newObjectValues[name]
        })
        nameChanged = fromObject
        // An object without an animation may get one without being asked.
        if (fromObject && animationId < 0)
            animationIdChangeOk = true
        nameField.text = objName
        animationBox.itemId = animationId
        updating = false
    }

    function ask(confirmName, callback) {
        if (typeof applicationWindow !== "undefined" && applicationWindow !== null
                && typeof applicationWindow[confirmName] === "function")
            applicationWindow[confirmName](callback, dialog)
        else
            callback(1)
    }

    function takeAnimation(id) {
        animationId = id
        animationBox.itemId = id
        if (!nameChanged && id >= 0) {
            objName = ProjectData.getAnimationDataValue(id, "name")
            nameField.text = objName
        }
    }

    // The user's choice of an animation; refusing shows the previous one again.
    function chooseAnimation(id) {
        if (updating || id === animationId)
            return
        if (animationIdChangeOk) {
            takeAnimation(id)
            return
        }
        var previous = animationId
        ask("confirmObjectAnimationChange", function(answer) {
            if (answer === 1) {
                animationIdChangeOk = true
                takeAnimation(id)
            } else {
                animationBox.itemId = previous
            }
        })
    }

    function applyPreset(newType) {
        var preset = groupPresets[newType]
        for (var key in preset)
            dialog[key] = preset[key]
    }

    // The user's choice of a group; refusing shows the previous group again.
    function chooseType(newType) {
        if (updating || newType === type)
            return
        Tutorial.report("onButtonClicked", newType === ProjectData.ObjectPlayer ? "InPlayerGroup" : "InEnemyGroup")
        if (objectTypeChangeOk) {
            applyPreset(newType)
            return
        }
        // The buttons follow type, so a refusal leaves the previous group shown.
        ask("confirmObjectSettingChange", function(answer) {
            if (answer === 1) {
                objectTypeChangeOk = true
                applyPreset(newType)
            }
        })
    }

    function accept() {
        Tutorial.report("onOkDialog", dialog)
        okButton.forceActiveFocus()
        if (callback)
            callback(true)
        else
            visible = false
    }

    function cancel() {
        Tutorial.report("onCancelDialog", dialog)
        visible = false
        if (callback)
            callback(false)
    }

    onVisibleChanged: if (visible) fill()
    // The window's own close button answers as Cancel does.
    onClosing: if (callback) callback(false)

    Grid {
        columns: 2
        columnSpacing: 8
        rowSpacing: 8
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
        verticalItemAlignment: Grid.AlignVCenter

        Label { text: qsTr("Object ID:"); visible: !dialog.isNew }
        Row {
            spacing: 12
            visible: !dialog.isNew
            TextEdit {
                objectName: "objectIdText"
                readOnly: true
                selectByMouse: true
                color: Theme.normalText
                text: dialog.isNew || dialog.objectId < 0 ? "" : String(dialog.objectId)
            }
            Label { text: qsTr("* Processing priority:") }
            ValueInputSpinBox {
                objectName: "priorityInput"
                minimumValue: 0
                decimals: 0
                value: dialog.priority
                onEditingFinished: dialog.priority = value
            }
            Label { text: qsTr("* Display priority:") }
            ValueInputSpinBox {
                objectName: "dispPriorityInput"
                decimals: 0
                value: dialog.dispPriority
                onEditingFinished: dialog.dispPriority = value
            }
        }

        Label { text: qsTr("Object name:") }
        RectangleTextInput {
            id: nameField
            objectName: "objName"
            width: 160
            // A typed name is the user's at once: an animation chosen next keeps it.
            onTextChanged: {
                if (text === dialog.objName)
                    return
                dialog.objName = text
                if (!dialog.updating)
                    dialog.nameChanged = true
            }
            onEditingFinished: if (!dialog.updating) dialog.nameChanged = true
        }

        Label { text: qsTr("Animation:") }
        PopupMenuButton {
            id: animationBox
            objectName: "animationBox"
            width: 180
            height: 24
            onItemIdChanged: dialog.chooseAnimation(itemId)
        }

        Label { text: qsTr("Object type:") }
        Row {
            spacing: 12
            RadioButton {
                objectName: "inPlayerGroup"
                text: qsTr("In the player group")
                checked: dialog.type === ProjectData.ObjectPlayer
                onClicked: {
                    checked = Qt.binding(function() { return dialog.type === ProjectData.ObjectPlayer })
                    dialog.chooseType(ProjectData.ObjectPlayer)
                }
            }
            RadioButton {
                objectName: "inEnemyGroup"
                text: qsTr("In the enemy group")
                enabled: !dialog.operatable
                checked: dialog.type === ProjectData.ObjectEnemy
                onClicked: {
                    checked = Qt.binding(function() { return dialog.type === ProjectData.ObjectEnemy })
                    dialog.chooseType(ProjectData.ObjectEnemy)
                }
            }
        }

        Label { text: qsTr("Hit setting:") }
        Column {
            spacing: 4
            CheckBox {
                text: qsTr("Attack areas hit objects in the player group")
                readonly property bool shown: dialog.hitPlayerGroup
                checked: shown
                onClicked: {
                    dialog.hitPlayerGroup = checked
                    checked = Qt.binding(function() { return shown })
                }
            }
            CheckBox {
                text: qsTr("Attack areas hit objects in the enemy group")
                readonly property bool shown: dialog.hitEnemyGroup
                checked: shown
                onClicked: {
                    dialog.hitEnemyGroup = checked
                    checked = Qt.binding(function() { return shown })
                }
            }
        }

        Label { text: qsTr("Collision setting:") }
        Column {
            spacing: 4
            CheckBox {
                text: qsTr("Wall areas collide with objects in the player group")
                readonly property bool shown: dialog.collideWithPlayerGroup
                checked: shown
                onClicked: {
                    dialog.collideWithPlayerGroup = checked
                    checked = Qt.binding(function() { return shown })
                }
            }
            CheckBox {
                text: qsTr("Wall areas collide with objects in the enemy group")
                readonly property bool shown: dialog.collideWithEnemyGroup
                checked: shown
                onClicked: {
                    dialog.collideWithEnemyGroup = checked
                    checked = Qt.binding(function() { return shown })
                }
            }
            CheckBox {
                text: qsTr("Wall areas collide with tiles")
                readonly property bool shown: dialog.collideWithTile
                checked: shown
                onClicked: {
                    dialog.collideWithTile = checked
                    checked = Qt.binding(function() { return shown })
                }
            }
        }

        Label { text: qsTr("Option:") }
        CheckBox {
            objectName: "operatableInput"
            text: qsTr("Operatable by input device")
            enabled: dialog.type === ProjectData.ObjectPlayer
            readonly property bool shown: dialog.operatable
            checked: shown
            onClicked: {
                dialog.operatable = checked
                checked = Qt.binding(function() { return shown })
            }
        }
    }

    Row {
        spacing: 8
        anchors { right: parent.right; bottom: parent.bottom; margins: 12 }
        Button { id: okButton; objectName: "okButton"; text: qsTr("OK"); onClicked: dialog.accept() }
        Button { objectName: "cancelButton"; text: qsTr("Cancel"); onClicked: dialog.cancel() }
    }
}
