import QtQuick 2.15
import QtQuick.Controls 1.5 as Q
import "../../QtControls" as C
import QtQuick.Layouts 1.15
import Brask.qel 1.0
import "../../Controls"

// The flow tab: the flow's screens, links and groups in a tree, and beside it the settings of
// the chosen link or group.
Item {
    id: root
    property int linkId: -1
    property int groupId: -1
    // Read again on every refresh: collapsing links into a group link changes a link's type.
    property int revision: 0
    // Only a plain link has settings: a group link made by collapsing stands for its members.
    readonly property bool linkShown: revision >= 0 && linkId >= 0
                                      && ProjectData.getTransitionFlowLinkValue(linkId, "linkType") === Gui.LinkTypeNormal
    property alias canvas: canvas
    // Screens came onto the flow or left it: the scene lists beside the flow re-read.
    signal placedScenesChanged()

    function refresh() {
        revision++
        itemModel.refreshPartial()
        canvas.refresh()
        linkSetting.updateSettings()
        groupSetting.updateSettings()
    }

    // A jump to a link of the flow selects it.
    function jumpLink(info) {
        refresh()
        if (info.transitionFlowLinkId !== undefined)
            select(itemModel.TypeLink, info.transitionFlowLinkId)
        if (linkId >= 0)
            linkSetting.linkInfo = info
    }

    // A scene chosen in the scene list: its screen on the flow is focused, or the scene is kept
    // for the canvas's menu when it has none.
    function setContextMenuSceneMenuId(scene, sceneMenuId) {
        canvas.focusSceneMenu(scene, sceneMenuId)
    }

    function select(type, id) {
        linkId = type === itemModel.TypeLink ? id : -1
        groupId = type === itemModel.TypeGroup ? id : -1
    }

    TransitionFlowItemListModel {
        id: itemModel
    }

    Q.SplitView {
        anchors.fill: parent
        orientation: Qt.Horizontal

        Q.TreeView {
            id: tree
            objectName: "transitionFlowItemList"
            width: 240
            Layout.minimumWidth: 160
            model: itemModel
            headerVisible: false
            Q.TableViewColumn { role: "name" }
            onClicked: {
                var type = itemModel.data(index, itemModel.RoleType)
                var id = itemModel.data(index, itemModel.RoleId)
                root.select(id >= 0 ? type : -1, id)
            }
            Component.onCompleted: {
                for (var i = 0; i < 3; i++)
                    expand(itemModel.index(i, 0))
            }
            // The chosen link or group goes as it does from the canvas: the Delete key, or Edit >
            // Delete while the tree has the keyboard.
            Keys.onDeletePressed: treeEditItems.deleteChosen()
            onActiveFocusChanged: {
                if (typeof applicationWindow === "undefined")
                    return
                if (activeFocus)
                    applicationWindow.activeMenu = treeEditItems
                else if (applicationWindow.activeMenu === treeEditItems)
                    applicationWindow.activeMenu = null
            }
            QtObject {
                id: treeEditItems
                function deleteChosen() {
                    if (root.linkId < 0 && root.groupId < 0)
                        return
                    canvas.deleteFocused()
                    root.select(-1, -1)
                }
                property Q.MenuItem deleteMi: Q.MenuItem {
                    enabled: (root.linkId >= 0 || root.groupId >= 0) && canvas.links.length + canvas.groups.length > 0
                    onTriggered: treeEditItems.deleteChosen()
                }
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.minimumWidth: 200
            TransitionFlowCanvas {
                id: canvas
                objectName: "transitionFlowCanvas"
                anchors { left: parent.left; right: parent.right; top: parent.top; bottom: flowToolBar.top }
                linkId: root.linkId
                groupId: root.groupId
                onLinkSelected: root.select(linkId >= 0 ? itemModel.TypeLink : -1, linkId)
                onGroupSelected: root.select(itemModel.TypeGroup, groupId)
                onEdited: {
                    root.revision++
                    itemModel.refreshPartial()
                    linkSetting.updateSettings()
                    root.placedScenesChanged()
                }
                // The scene list marks the start scene.
                onStartLinkChanged: root.placedScenesChanged()
                onZoomStepped: zoomSlider.value += steps * zoomSlider.stepSize
                gridSnapped: magnetButton.checked
            }
            MouseMiddleFlickMouseArea {
                scrollView: canvas
            }
            Row {
                id: flowToolBar
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                height: 30
                Q.Slider {
                    id: zoomSlider
                    objectName: "flowZoomSlider"
                    width: 100
                    anchors.verticalCenter: parent.verticalCenter
                    minimumValue: 0.25
                    maximumValue: 2
                    stepSize: 0.25
                    value: 1
                    onValueChanged: canvas.zoomTo(value)
                }
                // Control or Alt still suspends the snapping for one drag.
                C.Button {
                    id: magnetButton
                    objectName: "flowMagnetButton"
                    checkable: true
                    checked: true
                    width: 30
                    height: 30
                    iconSource: checked ? "../../../icon/magnet_on.png" : "../../../icon/magnet_off.png"
                    tooltip: qsTr("Snap to grid")
                }
            }
        }
        Item {
            width: 380
            Layout.minimumWidth: 200
            TransitionFlowLinkSetting {
                id: linkSetting
                anchors.fill: parent
                visible: root.linkShown
                linkId: root.linkId
                onLinkUpdated: {
                    itemModel.refreshPartial()
                    canvas.refresh()
                }
            }
            TransitionFlowGroupSetting {
                id: groupSetting
                anchors.fill: parent
                visible: root.groupId >= 0
                groupId: root.groupId
                onMembersChanged: {
                    itemModel.refreshPartial()
                    canvas.refresh()
                }
            }
        }
    }
}
