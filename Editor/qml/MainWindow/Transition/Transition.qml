import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import "../../QtControls" as QC
import QtQuick.Layouts 1.15
import Brask.qel 1.0
import "../../Controls"
import "../../Js/JsTool.js" as JsTool
import "../../Js/Tutorial.js" as Tutorial

// The transition page: the scene list beside the screen flow's items with the settings of the
// chosen link or group, and the portal list. Jump links of the region land here.
Item {
    id: page
    readonly property int region: Gui.RegionTransition
    property var focusOption: ({ "id": -1, "subRegion": -1 })
    property var linkInfo: JsTool.gLinkInfo
    property alias currentIndex: tabView.currentIndex
    property int portalId: -1
    // The flow's scene list and screens show names (true) or the scenes' pictures.
    property bool simpleDisplay: true

    function refresh() {
    }

    function updateSettings() {
    }

    function focusTab(option) {
        focusOption = option
        if (option.subRegion === Gui.SubRegionFlow)
            tabView.currentIndex = 0
        else if (option.subRegion === Gui.SubRegionPortal)
            tabView.currentIndex = 1
    }

    function jumpLink() {
        var info = linkInfo
        if (!info)
            return
        var subRegion = info.subRegion
        if (info.portalId !== undefined && info.portalId >= 0 && subRegion === undefined)
            subRegion = Gui.SubRegionPortal
        if (subRegion === Gui.SubRegionFlow) {
            tabView.currentIndex = 0
            if (flowTab.item)
                flowTab.item.jumpLink(info)
            return
        }
        if (subRegion === Gui.SubRegionPortal) {
            tabView.currentIndex = 1
            if (portalTab.item && info.portalId !== undefined && info.portalId !== portalId)
                portalTab.item.treeListView.focusOn(info.portalId)
            if (portalTab.item && info.refresh)
                portalTab.item.refresh()
            if (portalTab.item)
                portalTab.item.portalSetting.linkInfo = info
            return
        }
        if (info.refresh) {
            if (portalTab.item)
                portalTab.item.refresh()
            if (flowTab.item)
                flowTab.item.refresh()
        }
    }

    onLinkInfoChanged: jumpLink()
    onVisibleChanged: {
        if (visible)
            jumpLink()
    }

    QC.TabView {
        id: tabView
        objectName: "TransitionFlowPortal"
        anchors.fill: parent
        onCurrentIndexChanged: {
            if (typeof applicationWindow !== "undefined" && applicationWindow.setLastSubRegion)
                applicationWindow.setLastSubRegion(currentIndex)
        }

        Q.Tab {
            id: flowTab
            title: qsTr("Flow")
            objectName: "Flow"
            Q.SplitView {
                property alias sceneList: sceneList
                property alias flowView: flowView
                function jumpLink(info) { flowView.jumpLink(info) }
                function refresh() {
                    flowView.refresh()
                    sceneList.refreshPartial()
                }
                orientation: Qt.Horizontal
                ColumnLayout {
                    width: 248
                    Layout.minimumWidth: 200
                    spacing: 2
                    TransitionSceneList {
                        id: sceneList
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        hideFilter: showInput.currentIndex
                        simpleDisplay: page.simpleDisplay
                        onStartLinkChanged: flowView.refresh()
                        onSceneIdChanged: {
                            if (sceneId >= 0)
                                flowView.setContextMenuSceneMenuId(true, sceneId)
                        }
                    }
                    RowLayout {
                        Q.Button {
                            objectName: "flowSwitchIconsButton"
                            text: qsTr("Icons")
                            tooltip: qsTr("Switch icons")
                            checkable: true
                            checked: !page.simpleDisplay
                            onClicked: {
                                Tutorial.report("onButtonClicked", "SwitchIcons")
                                page.simpleDisplay = !page.simpleDisplay
                            }
                        }
                        Q.ComboBox {
                            id: showInput
                            objectName: "show"
                            Layout.preferredWidth: 160
                            model: [qsTr("Show all"), qsTr("Hide placed items")]
                        }
                    }
                }
                TransitionFlowView {
                    id: flowView
                    objectName: "transitionFlowView"
                    thumbnails: !page.simpleDisplay
                    Layout.fillWidth: true
                    Layout.minimumWidth: 200
                    onPlacedScenesChanged: sceneList.refreshPartial()
                }
            }
        }
        Q.Tab {
            id: portalTab
            title: qsTr("Portal")
            objectName: "Portal"
            Q.SplitView {
                property alias treeListView: portalList.treeListView
                property alias portalSetting: portalSetting
                function refresh() { portalList.refresh() }
                orientation: Qt.Horizontal
                TreeListPane {
                    id: portalList
                    objectName: "transitionPortalList"
                    width: 248
                    dataType: ProjectData.DataTypeTransitionPortal
                    title: qsTr("Portal list")
                    newItemName: function() { return ProjectData.getVacantTransitionPortalName("portal_", 3) }
                    onFocusIdChanged: page.portalId = focusId
                }
                TransitionPortalSetting {
                    id: portalSetting
                    portalId: page.portalId
                    portalList: portalList
                    visible: page.portalId >= 0 && ProjectData.getTransitionPortalValue(page.portalId, "folder") !== true
                }
            }
        }
    }
}
