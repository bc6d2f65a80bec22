import QtQuick 2.15
import Brask.qel 1.0
import "../../Controls"
import "../../Js/JsTool.js" as JsTool

// The plug-in page. It offers the frame what the frame calls; its content comes with its own work.
Item {
    id: page
    readonly property int region: Gui.RegionPlugin
    property var focusOption: ({ "id": -1 })
    property var linkInfo: JsTool.gLinkInfo

    function updateSettings() {
    }

    TreeListPane {
        id: pluginList
        objectName: "pluginList"
        width: 240
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        dataType: ProjectData.DataTypePlugin
        title: qsTr("Plugin list")
        newItemName: function() { return ProjectData.getVacantPluginName("plugin_", 3) }
    }
}
