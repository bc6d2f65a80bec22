import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0
import "../../Controls"
import "../../Js/JsTool.js" as JsTool

// The object page: the object list, and beside it the action program of the chosen object
// with the chosen action's commands and the object's common actions.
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
        anchors.right: graphItemList.visible ? graphItemList.left : actionLists.visible ? actionLists.left : parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        objectId: objectList.selectedIdList.length === 1 && objectList.isObject(objectList.itemId) ? objectList.itemId : -1
        visible: !physicsButton.checked && !disappearButton.checked
    }

    // The graph's items in a filtered list, shown with the list button.
    ObjectGraphItemList {
        id: graphItemList
        objectName: "objectGraphItemList"
        width: 180
        anchors.right: actionLists.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        visible: !physicsButton.checked && !disappearButton.checked && listButton.checked
        objectId: actionGraph.objectId
        graphView: actionGraph
    }

    // The canvas toolbar wraps within the canvas's width.
    Flow {
        anchors.left: actionGraph.left
        anchors.bottom: parent.bottom
        anchors.margins: 4
        width: actionGraph.width - 8
        spacing: 2
        visible: actionGraph.visible
        z: 1
        Q.Button {
            id: magnetButton
            objectName: "magnetButton"
            checkable: true
            checked: true
            text: qsTr("Snap to grid")
            onCheckedChanged: actionGraph.graph.gridSnapped = checked
        }
        Q.Button {
            objectName: "gridButton"
            checkable: true
            checked: true
            text: qsTr("Grid")
            onCheckedChanged: actionGraph.gridShown = checked
        }
        Q.Slider {
            objectName: "graphZoomSlider"
            width: 100
            minimumValue: 0.25
            maximumValue: 2
            stepSize: 0.25
            value: 1
            onValueChanged: actionGraph.scaling = value
        }
        Q.Button {
            objectName: "addGroupButton"
            text: qsTr("Add group")
            enabled: actionGraph.objectId >= 0
            onClicked: actionGraph.addGroupInView()
        }
        Q.Button {
            objectName: "addActionButton"
            text: qsTr("Add action")
            enabled: actionGraph.objectId >= 0
            onClicked: actionGraph.addActionInView()
        }
        Q.Button {
            objectName: "deleteGraphItemButton"
            text: qsTr("Delete")
            enabled: actionGraph.actionId >= 0 || actionGraph.linkId >= 0 || actionGraph.groupId >= 0
            onClicked: actionGraph.deleteFocused()
        }
        Q.Button {
            id: listButton
            objectName: "graphItemListButton"
            checkable: true
            checked: false
            text: qsTr("List")
        }
    }

    // The settings of the chosen action, link or group above the action's commands.
    Q.ScrollView {
        id: actionSettingPane
        width: 240
        height: visible ? parent.height * 0.45 : 0
        anchors.right: parent.right
        anchors.top: physicsButton.bottom
        anchors.margins: 4
        visible: !physicsButton.checked && !disappearButton.checked && (actionGraph.actionId >= 0 || actionGraph.linkId >= 0 || actionGraph.groupId >= 0)
        Column {
            width: actionSettingPane.viewport.width
            ObjectActionSetting {
                id: actionSetting
                width: parent.width
                visible: actionGraph.actionId >= 0
                objectId: actionGraph.objectId
                actionId: actionGraph.actionId
                objectActionGraphItem: actionGraph.graph
            }
            ObjectActionLinkSetting {
                id: linkSetting
                width: parent.width
                visible: actionGraph.linkId >= 0
                objectId: actionGraph.objectId
                linkId: actionGraph.linkId
                objectActionGraphItem: actionGraph.graph
            }
            ObjectActionGroupSetting {
                id: groupSetting
                width: parent.width
                visible: actionGraph.groupId >= 0
                objectId: actionGraph.objectId
                groupId: actionGraph.groupId
                objectActionGraphItem: actionGraph.graph
            }
        }
    }

    ObjectActionLists {
        id: actionLists
        objectName: "objectActionLists"
        width: 240
        anchors.right: parent.right
        anchors.top: actionSettingPane.bottom
        anchors.bottom: parent.bottom
        anchors.margins: 4
        visible: !physicsButton.checked && !disappearButton.checked
        objectId: actionGraph.objectId
        actionId: actionGraph.actionId
    }
    Connections {
        target: actionGraph.graph
        function onGraphChanged() {
            actionLists.refresh()
            actionSetting.load()
            linkSetting.load()
            groupSetting.load()
            graphItemList.refresh()
        }
    }

    // What the object does when it disappears, in place of the action program.
    Q.Button {
        id: disappearButton
        objectName: "objectDisappearButton"
        anchors.right: physicsButton.left
        anchors.top: parent.top
        z: 1
        checkable: true
        text: qsTr("Disappear")
        onCheckedChanged: if (checked) physicsButton.checked = false
    }
    ObjectDisappearSetting {
        anchors.fill: actionGraph
        anchors.topMargin: physicsButton.height
        anchors.margins: 4
        visible: disappearButton.checked && !physicsButton.checked
        objectId: actionGraph.objectId
    }

    // The object's physics page in place of the action program; a link into the object's
    // physics layout shows it.
    Q.Button {
        id: physicsButton
        objectName: "objectPhysicsButton"
        anchors.right: parent.right
        anchors.top: parent.top
        z: 1
        checkable: true
        text: qsTr("Physics")
        onCheckedChanged: if (checked) disappearButton.checked = false
    }
    ObjectPhysicsSetting {
        id: physicsSetting
        anchors.fill: actionGraph
        anchors.topMargin: physicsButton.height
        visible: physicsButton.checked
        objectId: actionGraph.objectId
    }
    onLinkInfoChanged: {
        var info = linkInfo
        if (!info || info.region !== undefined && info.region !== region)
            return
        if (info.subRegion === Gui.SubRegionPhysics || info.addPhysicsPart) {
            physicsButton.checked = true
            physicsSetting.linkInfo = info
        }
    }
}
