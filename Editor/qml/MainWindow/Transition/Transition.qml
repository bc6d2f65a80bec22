import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Controls.Styles 1.4
import QtQuick.Layouts 1.15
import Qt.labs.settings 1.0
import "../../QtControls" as QC
import Brask.qel 1.0
import "../../Controls"
import "../../Singletons"
import "../../Js/JsTool.js" as JsTool
import "../../Js/Tutorial.js" as Tutorial

// The transition page: on the left the scene list or the portal list, by tab; on the right the
// screen flow with the settings of its chosen link or group, or the chosen portal's settings.
// Jump links of the region land here.
Item {
    id: page
    readonly property int region: Gui.RegionTransition
    property var focusOption: ({ "id": -1, "subRegion": -1 })
    property var linkInfo: JsTool.gLinkInfo
    property alias currentIndex: tabView.currentIndex
    property int portalId: -1
    // The flow's scene list and screens show names (true) or the scenes' pictures.
    property bool simpleDisplay: true
    property Item sceneList: null
    property Item portalList: null
    // The tabs can be moved, so a tab is known by itself, not by its place.
    readonly property bool flowShown: currentTab(tabView.currentIndex, tabView.count) === flowTab
    readonly property bool portalShown: currentTab(tabView.currentIndex, tabView.count) === portalTab

    function refresh() {
    }

    function updateSettings() {
    }

    function currentTab(index, count) {
        return index >= 0 && index < count ? tabView.getTab(index) : null
    }

    function showTab(tab) {
        for (var i = 0; i < tabView.count; i++) {
            if (tabView.getTab(i) === tab)
                tabView.currentIndex = i
        }
    }

    function focusTab(option) {
        focusOption = option
        if (option.subRegion === Gui.SubRegionFlow)
            showTab(flowTab)
        else if (option.subRegion === Gui.SubRegionPortal)
            showTab(portalTab)
        // The portal list takes the request only when it names the portal tab.
        var id = option.subRegion === Gui.SubRegionPortal && option.id !== undefined ? option.id : -1
        if (portalList && id >= 0)
            portalList.treeListView.focusOn(id)
    }

    function jumpLink() {
        var info = linkInfo
        if (!info)
            return
        // A link names no sub-region by leaving it out or, once made a LinkInfo, by -1.
        var subRegion = info.subRegion === undefined ? -1 : info.subRegion
        if (info.portalId !== undefined && info.portalId >= 0 && subRegion < 0)
            subRegion = Gui.SubRegionPortal
        if (subRegion === Gui.SubRegionFlow) {
            showTab(flowTab)
            flowView.jumpLink(info)
            return
        }
        if (subRegion === Gui.SubRegionPortal) {
            showTab(portalTab)
            if (portalList)
                jumpToPortal(info)
            return
        }
        if (info.refresh) {
            if (portalList)
                portalList.refreshPartial()
            if (sceneList)
                sceneList.refreshPartial()
            flowView.refresh()
            portalSetting.updateSettings()
        }
    }

    function jumpToPortal(info) {
        if (info.portalId !== undefined && info.portalId !== portalId) {
            portalList.treeListView.focusOn(info.portalId)
            delete info.portalId
        }
        if (info.portalIdList !== undefined && info.portalIdList.length > 0)
            portalList.setSelectedIdList(info.portalIdList)
        if (info.refresh)
            portalList.refreshPartial()
        portalSetting.linkInfo = info
    }

    onLinkInfoChanged: jumpLink()
    onVisibleChanged: {
        if (visible)
            jumpLink()
    }
    Component.onCompleted: {
        if (visible)
            jumpLink()
    }

    // The width of the lists the user chose stays for the next session.
    Settings {
        category: "Transition.tabView"
        property alias width: tabView.width
    }

    QC.SplitView {
        id: splitView
        anchors.fill: parent
        orientation: Qt.Horizontal

        QC.TabView {
            id: tabView
            objectName: "TransitionFlowPortal"
            width: 248
            Layout.minimumWidth: 200
            onCurrentIndexChanged: {
                if (typeof applicationWindow !== "undefined" && applicationWindow.setLastSubRegion)
                    applicationWindow.setLastSubRegion(currentIndex)
            }
            style: TabViewStyle {
                frameOverlap: 0
                tabsMovable: true
                frame: Rectangle { color: Theme.window2 }
                // Each drawn tab carries its tab's name, so that a tutorial can point at it.
                tab: Rectangle {
                    id: tabItem
                    objectName: tabView.getTab(styleData.index) ? tabView.getTab(styleData.index).objectName : ""
                    // A tab without a title shows the settings icon in its place.
                    readonly property bool untitled: styleData.title === ""
                    implicitWidth: untitled ? 24 : tabText.implicitWidth + 8
                    implicitHeight: 24
                    border.color: "black"
                    color: styleData.selected ? Theme.tabSelectedBack : Theme.tabBack
                    Text {
                        id: tabText
                        visible: !tabItem.untitled
                        anchors.centerIn: parent
                        text: styleData.title
                        font.family: Theme.mediumFont
                        font.pixelSize: Theme.labelFontSize
                        color: !styleData.enabled ? Theme.disabledText
                             : styleData.selected ? Theme.selectedText : Theme.normalText
                    }
                    Image {
                        objectName: "tabIcon"
                        anchors.centerIn: parent
                        visible: tabItem.untitled
                        source: tabItem.untitled ? "../../../icon/settings.png" : ""
                    }
                    QC.TrackingHook { control: tabItem }
                }
            }

            QC.Tab {
                id: flowTab
                title: qsTr("Flow")
                objectName: "Flow"
                ColumnLayout {
                    spacing: 2
                    Settings {
                        category: "Transition.sceneList"
                        property alias height: sceneList.height
                    }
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
                        Component.onCompleted: page.sceneList = sceneList
                    }
                    RowLayout {
                        Q.Button {
                            objectName: "flowSwitchIconsButton"
                            iconSource: "../../../icon/scene.png"
                            tooltip: qsTr("Switch icons")
                            checkable: true
                            checked: !page.simpleDisplay
                            onClicked: {
                                Tutorial.report("onButtonClicked", "SwitchIcons")
                                page.simpleDisplay = !page.simpleDisplay
                            }
                        }
                        QC.ComboBox {
                            id: showInput
                            objectName: "show"
                            Layout.preferredWidth: 160
                            model: [qsTr("Show all"), qsTr("Hide placed items")]
                        }
                    }
                }
            }
            QC.Tab {
                id: portalTab
                title: qsTr("Portal")
                objectName: "Portal"
                TreeListPane {
                    id: portalList
                    objectName: "transitionPortalList"
                    dataType: ProjectData.DataTypeTransitionPortal
                    title: qsTr("Portal list")
                    newItemName: function() { return ProjectData.getVacantTransitionPortalName("portal_", 3) }
                    onFocusIdChanged: page.portalId = focusId
                    Component.onCompleted: page.portalList = portalList
                }
            }
        }

        Item {
            id: rightSide
            objectName: "transitionRightSide"
            Layout.fillWidth: true
            Layout.minimumWidth: 200
            TransitionFlowView {
                id: flowView
                objectName: "transitionFlowView"
                anchors.fill: parent
                visible: page.flowShown
                onPlacedScenesChanged: {
                    if (page.sceneList)
                        page.sceneList.refreshPartial()
                }
            }
            TransitionPortalSetting {
                id: portalSetting
                anchors.fill: parent
                portalId: page.portalId
                portalList: page.portalList
                visible: page.portalShown && page.portalId >= 0
                         && ProjectData.getTransitionPortalValue(page.portalId, "folder") !== true
            }
        }
    }

    // Neither side of the split is dragged out of sight.
    ResizeLimitter {
        container: splitView
        resizedItem: tabView
    }
}
