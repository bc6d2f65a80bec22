import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Window 2.15
import "../../QtControls" as C
import Brask.qel 1.0
import "../../Controls"
import "../../Singletons"
import "TilesetPageLogic.js" as Logic

// The settings of one tileset: name, type, image, memo and auto-tile plug-in, applied together as
// one undo step when the user confirms.
C.DialogWindow {
    id: dialog
    objectName: "tilesetSettingsDialog"
    title: qsTr("Tileset settings")
    width: 420
    height: 440
    modality: Qt.ApplicationModal
    property int tilesetId: -1
    // A new tileset: OK hands the values to the page, which makes the tileset and closes the dialog.
    property bool isNew: false
    // The undo service the settings are applied in.
    property var undoRedo: UndoRedo
    signal applied()
    signal newAccepted(var pairs)
    // An existing tileset's values: the page checks the name, then calls applyChange.
    signal changeAccepted(var pairs)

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
        autoTileSetting.json = ""
        storedParam = ""
        refreshAutoTile()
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
        autoTileSetting.json = value("pluginParam")
        storedParam = autoTileSetting.json
        refreshAutoTile()
        show()
    }

    // The plug-in parameter text as it was; kept when the plug-in describes no parameters.
    property string storedParam: ""

    // The auto-tile parameters the chosen plug-in describes; none while it is not loaded.
    function refreshAutoTile() {
        autoTileSetting.parameter = pluginField.value >= 0 ? ProjectData.getPluginParameters(pluginField.value, "autoTile") : []
        autoTileSetting.updateSettings()
    }

    function pluginParamText() {
        if (autoTileSetting.parameter.length === 0)
            return storedParam
        autoTileSetting.updateJson()
        return autoTileSetting.json
    }

    // The dialog's values, in the order they are applied.
    function values() {
        return [["name", nameField.text], ["tilesetType", typeBox.currentIndex], ["imageId", imageBox.itemId],
                ["memo", memoField.text], ["pluginId", pluginField.value], ["pluginParam", pluginParamText()]]
    }

    function accept() {
        if (isNew) {
            newAccepted(values())
            return
        }
        if (tilesetId >= 0)
            changeAccepted(values())
    }

    function applyChange(pairs) {
        Logic.applySettings(undoRedo, function(name, v) { ProjectData.setTilesetDataValue(tilesetId, name, v) },
                            function(name) { return value(name) }, pairs,
                            function(previous) { ProjectData.updateTilesetPluginSetting(tilesetId, previous) })
        close()
        applied()
    }

    Grid {
        id: grid
        columns: 2
        spacing: 6
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8 }
        C.DialogCaption { text: qsTr("Name") }
        Q.TextField { id: nameField; width: 260 }
        C.DialogCaption { text: qsTr("Type") }
        C.ComboBox { id: typeBox; objectName: "tilesetTypeBox"; width: 260; model: [qsTr("Normal tileset"), qsTr("Gimmick tileset"), qsTr("Auto tileset")] }
        C.DialogCaption { text: qsTr("Image") }
        NameIdComboBox {
            id: imageBox
            objectName: "tilesetImageBox"
            width: 260
            function reloadChoices() {
                var ids = ProjectData.getImageIdList().filter(function(id) { return !ProjectData.getImageDataValue(id, "folder") })
                nameList = ids.map(function(id) { return String(ProjectData.getImageDataValue(id, "name")) })
                idList = ids
            }
        }
        C.DialogCaption { text: qsTr("Tile size") }
        C.DialogCaption {
            objectName: "tilesetTileSize"
            text: qsTr("%1 × %2 (project settings)").arg(ProjectData.tileWidth).arg(ProjectData.tileHeight)
        }
        Item { width: 1; height: 1; visible: sizeWarning.visible }
        C.DialogCaption {
            id: sizeWarning
            objectName: "tilesetTileSizeWarning"
            // The image is cut at the project's tile size from its top-left corner.
            readonly property int imageWidth: imageBox.itemId >= 0 ? ProjectData.getImageDataValue(imageBox.itemId, "width") || 0 : 0
            readonly property int imageHeight: imageBox.itemId >= 0 ? ProjectData.getImageDataValue(imageBox.itemId, "height") || 0 : 0
            visible: imageWidth > 0 && (imageWidth % ProjectData.tileWidth !== 0 || imageHeight % ProjectData.tileHeight !== 0)
            width: 260
            wrapMode: Text.Wrap
            font.italic: true
            text: qsTr("The image is %1 × %2 pixels, not a whole number of tiles of this size: the tiles at its right or bottom edge are cut off. If its tiles have another size, change the tile size in Settings > Project settings.")
                  .arg(imageWidth).arg(imageHeight)
        }
        C.DialogCaption { text: qsTr("Memo") }
        Q.TextArea { id: memoField; width: 260; height: 80 }
        C.DialogCaption { text: qsTr("Plug-in"); visible: typeBox.currentIndex === 2 }
        Row {
            visible: typeBox.currentIndex === 2
            spacing: 6
            C.SpinBox {
                id: pluginField
                objectName: "tilesetPluginField"
                width: 110
                minimumValue: -1
                maximumValue: 99999
                onValueChanged: dialog.refreshAutoTile()
            }
            C.DialogCaption {
                anchors.verticalCenter: parent.verticalCenter
                text: pluginField.value >= 0 ? String(ProjectData.getPluginDataValue(pluginField.value, "name") || "") : ""
            }
        }
    }
    TilesetAutoTileCustomSetting {
        id: autoTileSetting
        objectName: "tilesetAutoTileSetting"
        anchors { left: parent.left; top: grid.bottom; margins: 8 }
        width: Math.min(Theme.autoTileSettingWidth, parent.width - 16)
        visible: typeBox.currentIndex === 2 && parameter.length > 0
    }
    Row {
        anchors { right: parent.right; bottom: parent.bottom; margins: 8 }
        spacing: 6
        Q.Button { text: qsTr("OK"); onClicked: dialog.accept() }
        Q.Button { text: qsTr("Cancel"); onClicked: dialog.close() }
    }
}
