import QtQuick 2.15
import Brask.qel 1.0
import "../../Controls"
import "../../Js/JsTool.js" as JsTool

// The scene page. It offers the frame what the frame calls; its content comes with its own work.
Item {
    id: page
    readonly property int region: Gui.RegionScene
    property var focusOption: ({ "id": -1 })
    property var linkInfo: JsTool.gLinkInfo
    // What the plug-in script interface asks about the scene being edited.
    property int sceneId: -1
    property int layerIndex: -1

    function unload() {
    }

    function refreshOnLoaded() {
    }

    function updateSettings() {
    }

    TreeListPane {
        id: sceneList
        objectName: "sceneList"
        width: 240
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        dataType: ProjectData.DataTypeScene
        title: qsTr("Scene list")
        newItemName: function() { return ProjectData.getVacantSceneName(qsTr("scene"), 0) }
    }
}
