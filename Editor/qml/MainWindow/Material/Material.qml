import QtQuick 2.15
import Brask.qel 1.0
import "../../Controls"
import "../../Js/JsTool.js" as JsTool

// The material page. It offers the frame what the frame calls; its content comes with its own work.
Item {
    id: page
    readonly property int region: Gui.RegionMaterial
    property var focusOption: ({ "id": -1 })
    property var linkInfo: JsTool.gLinkInfo

    function unload() {
    }

    // A link to an animation-only resource selects it in its list.
    function focusTab(option) {
        if (option && option.subRegion === Gui.SubRegionAnimOnly && option.animOnlyId >= 0)
            animOnlyList.setSelectedIdList([option.animOnlyId])
    }

    onLinkInfoChanged: focusTab(linkInfo)

    function updateSettings() {
    }

    // The project's own switches.
    TreeListPane {
        id: switchList
        objectName: "switchList"
        width: 240
        anchors.top: parent.top
        anchors.bottom: switchReferrers.top
        treeListModel.objectId: 0
        treeListModel.selfObjectId: 0
        dataType: ProjectData.DataTypeSwitch
        title: qsTr("Switch list")
        newItemName: function() { return ProjectData.getVacantSwitchName(0, qsTr("switch"), 3) }
    }

    // Where the chosen switch is used; read again whenever a switch is chosen or the page is shown.
    ReferrerPane {
        id: switchReferrers
        objectName: "switchReferrers"
        width: switchList.width
        height: 160
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        objectId: 0
        dataType: ProjectData.DataTypeSwitch
        itemId: switchList.selectedIdList.length === 1 ? switchList.selectedIdList[0] : -1
        onVisibleChanged: if (visible) refresh()
    }

    AnimOnlyList {
        id: animOnlyList
        width: 240
        anchors.left: switchList.right
        anchors.leftMargin: 4
        anchors.top: parent.top
        anchors.bottom: parent.bottom
    }

    MaterialAnimOnly {
        id: animOnlyPage
        objectName: "materialAnimOnly"
        anchors.left: animOnlyList.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        animOnlyId: animOnlyList.itemId
    }
}
