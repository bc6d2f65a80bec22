import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Window 2.15
import Brask.qel 1.0
import "../../Controls"
import "TilesetPageLogic.js" as Logic

// The settings of one tileset: name, type, image, memo and auto-tile plug-in, applied together as
// one undo step when the user confirms.
Window {
    id: dialog
    title: qsTr("Tileset settings")
    width: 420
    height: 360
    modality: Qt.ApplicationModal
    color: "#303030"
    property int tilesetId: -1
    // A new tileset: OK hands the values to the page, which makes the tileset and closes the dialog.
    property bool isNew: false
    // The undo service the settings are applied in.
    property var undoRedo: UndoRedo
    signal applied()
    signal newAccepted(var pairs)

    function value(name) {
        return ProjectData.getTilesetDataValue(tilesetId, name)
    }

    function openNew(name) {
        isNew = true
        tilesetId = -1
        nameField.text = name
        typeBox.currentIndex = 0
        imageBox.reloadChoices()
        imageBox.itemId = -1
        memoField.text = ""
        pluginField.value = -1
        paramField.text = ""
        show()
    }

    function open(id) {
        isNew = false
        tilesetId = id
        nameField.text = value("name")
        typeBox.currentIndex = value("tilesetType")
        imageBox.reloadChoices()
        imageBox.itemId = value("imageId")
        memoField.text = value("memo")
        pluginField.value = value("pluginId")
        paramField.text = value("pluginParam")
        show()
    }

    // The dialog's values, in the order they are applied.
    function values() {
        return [["name", nameField.text], ["tilesetType", typeBox.currentIndex], ["imageId", imageBox.itemId],
                ["memo", memoField.text], ["pluginId", pluginField.value], ["pluginParam", paramField.text]]
    }

    function accept() {
        if (isNew) {
            newAccepted(values())
            return
        }
        if (tilesetId < 0)
            return
        Logic.applySettings(undoRedo, function(name, v) { ProjectData.setTilesetDataValue(tilesetId, name, v) },
                            function(name) { return value(name) }, values(),
                            function(previous) { ProjectData.updateTilesetPluginSetting(tilesetId, previous) })
        close()
        applied()
    }

    Grid {
        id: grid
        columns: 2
        spacing: 6
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8 }
        Text { text: qsTr("Name"); color: "#e0e0e0" }
        Q.TextField { id: nameField; width: 260 }
        Text { text: qsTr("Type"); color: "#e0e0e0" }
        Q.ComboBox { id: typeBox; width: 260; model: [qsTr("Normal tileset"), qsTr("Gimmick tileset"), qsTr("Auto tileset")] }
        Text { text: qsTr("Image"); color: "#e0e0e0" }
        NameIdComboBox {
            id: imageBox
            width: 260
            function reloadChoices() {
                var ids = ProjectData.getImageIdList().filter(function(id) { return !ProjectData.getImageDataValue(id, "folder") })
                nameList = ids.map(function(id) { return String(ProjectData.getImageDataValue(id, "name")) })
                idList = ids
            }
        }
        Text { text: qsTr("Memo"); color: "#e0e0e0" }
        Q.TextArea { id: memoField; width: 260; height: 80 }
        Text { text: qsTr("Plug-in"); color: "#e0e0e0"; visible: typeBox.currentIndex === 2 }
        Row {
            visible: typeBox.currentIndex === 2
            spacing: 6
            Q.SpinBox { id: pluginField; minimumValue: -1; maximumValue: 99999 }
            Text {
                color: "#e0e0e0"
                anchors.verticalCenter: parent.verticalCenter
                text: pluginField.value >= 0 ? String(ProjectData.getPluginDataValue(pluginField.value, "name") || "") : ""
            }
        }
        Text { text: qsTr("Parameter"); color: "#e0e0e0"; visible: typeBox.currentIndex === 2 }
        Q.TextField { id: paramField; width: 260; visible: typeBox.currentIndex === 2 }
    }
    Row {
        anchors { right: parent.right; bottom: parent.bottom; margins: 8 }
        spacing: 6
        Q.Button { text: qsTr("OK"); onClicked: dialog.accept() }
        Q.Button { text: qsTr("Cancel"); onClicked: dialog.close() }
    }
}
