import QtQuick 2.15
import Brask.qel 1.0
import "../../Controls"
import "../../Js/JsTool.js" as JsTool

// The tileset page. It offers the frame what the frame calls; its content comes with its own work.
Item {
    id: page
    readonly property int region: Gui.RegionTileset
    property var focusOption: ({ "id": -1 })
    property var linkInfo: JsTool.gLinkInfo

    function unload() {
    }

    function refresh() {
    }

    function updateSettings() {
    }

    TreeListPane {
        id: tilesetList
        objectName: "tilesetList"
        width: 240
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        dataType: ProjectData.DataTypeTileset
        title: qsTr("Tileset list")
        newItemName: function() { return ProjectData.getVacantTilesetName(qsTr("tileset"), 0) }
    }
}
