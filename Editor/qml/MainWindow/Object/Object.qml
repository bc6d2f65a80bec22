import QtQuick 2.15
import Brask.qel 1.0
import "../../Controls"
import "../../Js/JsTool.js" as JsTool

// The object page: the object list, and beside it the action program of the chosen object.
Item {
    id: page
    readonly property int region: Gui.RegionObject
    property var focusOption: ({ "id": -1 })
    property var linkInfo: JsTool.gLinkInfo

    function unload() {
    }

    function updateSettings() {
    }

    ObjectList {
        id: objectList
        width: 240
        anchors.top: parent.top
        anchors.bottom: parent.bottom
    }

    ObjectActionGraph {
        id: actionGraph
        objectName: "objectActionGraph"
        anchors.left: objectList.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        objectId: objectList.selectedIdList.length === 1 && objectList.isObject(objectList.itemId) ? objectList.itemId : -1
    }
}
