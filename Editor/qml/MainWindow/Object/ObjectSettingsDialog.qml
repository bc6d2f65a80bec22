import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Window 2.15
import Brask.qel 1.0
import "../../Controls"

// An object's basic settings. It fills itself when it becomes visible; OK calls callback(true)
// and leaves closing to the caller, Cancel calls callback(false) and closes.
Window {
    id: dialog
    title: qsTr("Object settings")
    width: 420
    height: 420
    modality: Qt.ApplicationModal
    color: "#303030"
    property bool isNew: true
    property int objectId: -1
    property var callback: null

    property string objName: ""
    property int animationId: -1
    property int type: ProjectData.ObjectPlayer
    property bool operatable: false
    property int priority: 0
    property int dispPriority: 0
    property bool hitPlayerGroup: false
    property bool hitEnemyGroup: true
    property bool collideWithPlayerGroup: false
    property bool collideWithEnemyGroup: true
    property bool collideWithTile: true
    // Whether the user typed the name; until then an animation's name replaces it.
    property bool nameEdited: false

    readonly property var valueNames: ["animationId", "type", "operatable", "priority", "dispPriority",
        "hitPlayerGroup", "hitEnemyGroup", "collideWithPlayerGroup", "collideWithEnemyGroup", "collideWithTile"]
    readonly property var newObjectValues: ({ "animationId": -1, "type": ProjectData.ObjectPlayer, "operatable": false,
        "priority": 0, "dispPriority": 0, "hitPlayerGroup": false, "hitEnemyGroup": true,
        "collideWithPlayerGroup": false, "collideWithEnemyGroup": true, "collideWithTile": true })

    function fill() {
        var fromObject = !isNew && objectId >= 0
        objName = fromObject ? ProjectData.getObjectDataValue(objectId, "name") : ProjectData.getVacantObjectName("object", 3)
        valueNames.forEach(function(name) {
            dialog[name] = fromObject ? ProjectData.getObjectDataValue(objectId, name) : newObjectValues[name]
        })
        nameEdited = false
        nameField.text = objName
        animationBox.reloadChoices()
        animationBox.itemId = animationId
    }

    function chooseAnimation(id) {
        animationId = id
        if (!nameEdited && id >= 0) {
            objName = ProjectData.getAnimationDataValue(id, "name")
            nameField.text = objName
        }
    }

    function accept() { if (callback) callback(true) }

    function cancel() {
        visible = false
        if (callback)
            callback(false)
    }

    onVisibleChanged: if (visible) fill()
    // The window's own close button answers as Cancel does.
    onClosing: if (callback) callback(false)

    Grid {
        columns: 2
        spacing: 6
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8 }
        Text { text: qsTr("Name"); color: "#e0e0e0" }
        Q.TextField {
            id: nameField
            objectName: "objName"
            width: 260
            onTextChanged: if (text !== dialog.objName) { dialog.objName = text; dialog.nameEdited = true }
        }
        Text { text: qsTr("Animation"); color: "#e0e0e0" }
        NameIdComboBox {
            id: animationBox
            width: 260
            onItemIdChanged: if (dialog.visible && itemId !== dialog.animationId) dialog.chooseAnimation(itemId)
            function reloadChoices() {
                var ids = ProjectData.getAnimationIdList().filter(function(id) { return !ProjectData.getAnimationDataValue(id, "folder") })
                nameList = [qsTr("None")].concat(ids.map(function(id) { return String(ProjectData.getAnimationDataValue(id, "name")) }))
                idList = [-1].concat(ids)
            }
        }
        Text { text: qsTr("Type"); color: "#e0e0e0" }
        Q.ComboBox {
            width: 260
            model: [qsTr("Player group"), qsTr("Enemy group")]
            currentIndex: dialog.type
            onActivated: dialog.type = index
        }
        Text { text: qsTr("Operable"); color: "#e0e0e0" }
        Q.CheckBox { checked: dialog.operatable; onClicked: dialog.operatable = checked }
        Text { text: qsTr("Priority"); color: "#e0e0e0" }
        Q.SpinBox { minimumValue: -9999; maximumValue: 9999; value: dialog.priority; onEditingFinished: dialog.priority = value }
        Text { text: qsTr("Display priority"); color: "#e0e0e0" }
        Q.SpinBox { minimumValue: -9999; maximumValue: 9999; value: dialog.dispPriority; onEditingFinished: dialog.dispPriority = value }
        Text { text: qsTr("Attack areas hit"); color: "#e0e0e0" }
        Row {
            spacing: 6
            Q.CheckBox { text: qsTr("Player group"); checked: dialog.hitPlayerGroup; onClicked: dialog.hitPlayerGroup = checked }
            Q.CheckBox { text: qsTr("Enemy group"); checked: dialog.hitEnemyGroup; onClicked: dialog.hitEnemyGroup = checked }
        }
        Text { text: qsTr("Wall areas collide with"); color: "#e0e0e0" }
        Row {
            spacing: 6
            Q.CheckBox { text: qsTr("Player group"); checked: dialog.collideWithPlayerGroup; onClicked: dialog.collideWithPlayerGroup = checked }
            Q.CheckBox { text: qsTr("Enemy group"); checked: dialog.collideWithEnemyGroup; onClicked: dialog.collideWithEnemyGroup = checked }
            Q.CheckBox { text: qsTr("Tiles"); checked: dialog.collideWithTile; onClicked: dialog.collideWithTile = checked }
        }
    }

    Row {
        spacing: 8
        anchors { right: parent.right; bottom: parent.bottom; margins: 8 }
        Q.Button { text: qsTr("OK"); onClicked: dialog.accept() }
        Q.Button { text: qsTr("Cancel"); onClicked: dialog.cancel() }
    }
}
