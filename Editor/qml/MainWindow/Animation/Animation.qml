import QtQuick 2.15
import Brask.qel 1.0
import "../../Controls"
import "../../Js/JsTool.js" as JsTool

// The animation page. It offers the frame what the frame calls; its content comes with its own work.
Item {
    id: page
    readonly property int region: Gui.RegionAnimation
    property var focusOption: ({ "id": -1 })
    property var linkInfo: JsTool.gLinkInfo

    function unload() {
    }

    function updateSettings() {
    }

    TreeListPane {
        id: animationList
        objectName: "animationList"
        width: 240
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        dataType: ProjectData.DataTypeAnimation
        title: qsTr("Animation list")
        newItemName: function() { return ProjectData.getVacantAnimationName(qsTr("animation"), 0) }
    }
}
