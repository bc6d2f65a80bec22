import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Layouts 1.15
import Brask.qel 1.0
import "../../Controls"
import "../../Js/JsTool.js" as JsTool

// The tileset page: the tileset list, the tileset image with its tile selection, and the basic
// settings of the selected tiles.
Item {
    id: page
    readonly property int region: Gui.RegionTileset
    property var focusOption: ({ "id": -1 })
    property var linkInfo: JsTool.gLinkInfo
    property int tilesetId: -1
    property var selection: []

    function unload() {
        tilesetId = -1
        selection = []
        tilesetList.refresh()
        imageView.reload()
    }

    function refresh() {
        tilesetList.refresh()
        if (linkInfo && linkInfo.tilesetId !== undefined)
            tilesetList.treeListView.focusOn(linkInfo.tilesetId)
        updateSettings()
    }

    function updateSettings() {
        imageView.reload()
        basicSettings.reload()
    }

    onVisibleChanged: {
        if (visible)
            refresh()
    }

    Q.SplitView {
        anchors.fill: parent
        orientation: Qt.Horizontal

        TreeListPane {
            id: tilesetList
            objectName: "tilesetList"
            width: 240
            Layout.minimumWidth: 200
            dataType: ProjectData.DataTypeTileset
            title: qsTr("Tileset list")
            newItemName: function() { return ProjectData.getVacantTilesetName(qsTr("tileset"), 0) }
            // A folder shows nothing.
            onFocusIdChanged: {
                page.tilesetId = focusId >= 0 && !ProjectData.isTilesetFolder(focusId) ? focusId : -1
                page.selection = []
                page.updateSettings()
            }
        }
        TilesetImageView {
            id: imageView
            width: 700
            Layout.minimumWidth: 100
            visible: page.tilesetId >= 0
            tilesetId: page.tilesetId
            selection: page.selection
            onSelectionEdited: {
                page.selection = tiles
                basicSettings.reload()
            }
        }
        TilesetBasicSettings {
            id: basicSettings
            Layout.minimumWidth: 100
            Layout.fillWidth: true
            visible: page.tilesetId >= 0
            tilesetId: page.tilesetId
            selection: page.selection
            onWallsChanged: imageView.repaintWalls()
        }
    }
}
