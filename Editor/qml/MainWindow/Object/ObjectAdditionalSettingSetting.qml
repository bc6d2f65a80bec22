import QtQuick 2.15
import Brask.qel 1.0
import "../../QtControls"
import "../../Singletons"
import "../../Js/Tutorial.js" as Tutorial

// The gear tab: which optional setting groups the object has. Changes are collected and OK
// writes all eleven flags in one step; Cancel or another object discards them. Switching a
// stored group off asks once, until OK or Cancel.
Item {
    id: page
    objectName: "objectAdditionalSettingSetting"
    property int objectId: -1
    // Called after OK has written the flags.
    property var callback: null
    property var flags: ({})
    property int focusIndex: -1
    property bool uncheckOk: false

    readonly property var rows: [
        { "key": "disappearSettingFlag", "label": qsTr("Disappear settings"),
          "description": qsTr("Settings after object disappearance") },
        { "key": "fireBulletSettingFlag", "label": qsTr("Fire bullet settings"),
          "description": qsTr("Settings of bullet to fire") },
        { "key": "effectSettingFlag", "label": qsTr("Effect settings"),
          "description": qsTr("Settings to add an effect to an object") },
        { "key": "connectSettingFlag", "label": qsTr("Connect settings"),
          "description": qsTr("Settings to connect objects") },
        { "key": "moveDispDirectionSettingFlag", "label": qsTr("Move display direction setting"),
          "description": qsTr("Settings to specify the display direction of the action separately") },
        { "key": "physicsSettingFlag", "label": qsTr("Physics settings"),
          "description": qsTr("Physical operation settings") },
        { "key": "viewportLightSettingFlag", "label": qsTr("Viewport light settings"),
          "description": qsTr("Settings for field of view and lighting") },
        { "key": "commonActionSettingFlag", "label": qsTr("Common action settings"),
          "description": qsTr("Settings for common action") },
        { "key": "aroundCharacterViewSettingFlag", "label": qsTr("Around character view settings"),
          "description": qsTr("Tile and effect setting when object is overlaid on top") },
        { "key": "invincibleSettingFlag", "label": qsTr("Invincible settings"),
          "description": qsTr("Invincible relationship settings") },
        { "key": "damagedSettingFlag", "label": qsTr("Damaged settings"),
          "description": qsTr("Damage settings when touching attack judgment") }]

    function storedFlag(key) {
        return ProjectData.getObjectDataValue(objectId, key) === true
    }

    // Reads the stored flags into the boxes; the last row whose box changed is highlighted.
    function updateSettings() {
        if (objectId < 0)
            return
        var read = {}
        rows.forEach(function(row, index) {
            read[row.key] = storedFlag(row.key)
            if (flags[row.key] !== undefined && flags[row.key] !== read[row.key])
                focusIndex = index
        })
        flags = read
    }

    function setFlag(key, value) {
        var changed = {}
        for (var name in flags)
            changed[name] = flags[name]
        changed[key] = value
        flags = changed
    }

    // A box the user switched; switching off a stored group asks first.
    function changeFlag(index, checked) {
        var key = rows[index].key
        focusIndex = index
        if (checked || !storedFlag(key) || uncheckOk) {
            setFlag(key, checked)
            return
        }
        var answer = function(code) {
            if (code === 1) {
                uncheckOk = true
                setFlag(key, false)
            } else {
                setFlag(key, true)
            }
        }
        if (typeof applicationWindow !== "undefined" && applicationWindow !== null)
            applicationWindow.confirmObjectSettingChange(answer, page)
        else
            answer(1)
    }

    function accept() {
        Tutorial.report("onOkDialog", page)
        if (objectId < 0)
            return
        UndoRedo.beginSequence("setObject additionalSetting update")
        rows.forEach(function(row) { ProjectData.setObjectDataValue(page.objectId, row.key, page.flags[row.key] === true) })
        UndoRedo.endSequence()
        uncheckOk = false
        if (callback)
            callback()
    }

    // The boxes take the stored flags back, as a load does.
    function cancel() {
        Tutorial.report("onCancelDialog", page)
        uncheckOk = false
        updateSettings()
    }

    onObjectIdChanged: {
        uncheckOk = false
        updateSettings()
    }
    onVisibleChanged: if (visible) updateSettings()

    Label {
        id: header
        anchors { left: parent.left; top: parent.top; margins: 8 }
        text: qsTr("Additional settings")
        font.pixelSize: Theme.fontSize
    }

    Column {
        id: list
        anchors { left: parent.left; top: header.bottom; margins: 8 }
        width: 370
        enabled: page.objectId >= 0
        Repeater {
            model: page.rows
            Rectangle {
                width: list.width
                height: 32
                color: index === page.focusIndex ? Theme.selectedBack : "transparent"
                MouseArea {
                    anchors.fill: parent
                    onClicked: page.focusIndex = index
                }
                CheckBox {
                    objectName: modelData.key
                    anchors.verticalCenter: parent.verticalCenter
                    x: 8
                    text: modelData.label
                    checked: page.flags[modelData.key] === true
                    onClicked: {
                        var wanted = checked
                        checked = Qt.binding(function() { return page.flags[modelData.key] === true })
                        page.changeFlag(index, wanted)
                    }
                }
            }
        }
    }

    Rectangle {
        anchors { left: list.right; top: list.top; right: parent.right; margins: 8 }
        height: 120
        color: "transparent"
        border.color: Theme.controlFrame
        Label {
            objectName: "description"
            anchors.fill: parent
            anchors.margins: 8
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignTop
            text: page.focusIndex >= 0 ? page.rows[page.focusIndex].description : ""
        }
    }

    Row {
        anchors { left: list.left; top: list.bottom; topMargin: 12 }
        spacing: 8
        Button { objectName: "okButton"; text: qsTr("OK"); enabled: page.objectId >= 0; onClicked: page.accept() }
        Button { objectName: "cancelButton"; text: qsTr("Cancel"); enabled: page.objectId >= 0; onClicked: page.cancel() }
    }
}
