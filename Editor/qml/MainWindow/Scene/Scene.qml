import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Layouts 1.15
import Qt.labs.settings 1.0
import Brask.qel 1.0
import "../../Controls"
import "../../QtControls" as QC
import "../Transition"
import "../../Js/JsTool.js" as JsTool

// The scene page: the parts palette above a tab view with the scene list and, for the chosen
// scene, its placed objects, physics parts, others parts and portals; beside it the scene's
// screen counts, layers and settings, and the settings of the chosen part or portal.
Item {
    id: page
    readonly property int region: Gui.RegionScene
    property var focusOption: ({ "id": -1 })
    property var linkInfo: JsTool.gLinkInfo
    // What the plug-in script interface asks about the scene being edited.
    property int sceneId: -1
    property int layerIndex: layerView.currentIndex
    readonly property var layerView: layerBar.view
    // The tab shown: 0 the scenes, then one per part type in part-type order.
    property alias currentTab: tabView.currentIndex
    // A part tab shown here shows the same kind of part to place in the parts panel.
    onCurrentTabChanged: {
        if (currentTab >= partsPalette.tabObject && currentTab <= partsPalette.tabOthers)
            partsPalette.focusTab(currentTab)
    }
    readonly property var sceneList: sceneTab.item
    readonly property var objectList: objectTab.item
    readonly property var physicsList: physicsTab.item
    readonly property var othersList: othersTab.item
    readonly property var portalList: portalTab.item
    // Which side of a portal the portal settings edit as the base side.
    property alias scenePortalSettingBaseIndex: layoutCanvas.portalBaseIndex
    // The page's first width: the panes start from it and then keep what the user makes them.
    property real firstWidth: 0
    onWidthChanged: if (firstWidth === 0 && width > 0) firstWidth = width
    readonly property int listFirstWidth: 340

    // A settings page asks for a point of the scene shown: callback(x, y) in dots gets the
    // canvas's next left press; a right press drops the request.
    function selectScenePosition(callback) {
        layoutCanvas.selectScenePosition(callback)
    }

    // What a settings view asks of the page by name.
    function serveRequest(command, callback) {
        if (command === "selectScenePosition")
            selectScenePosition(callback)
        else
            console.warn("Scene: unknown request " + command)
    }

    function unload() {
        if (sceneList)
            sceneList.unload()
        sceneId = -1
        reloadScenes()
        layerList.reload()
        layerView.unload()
        partsPalette.sceneTilesetList.unload()
    }

    function refreshOnLoaded() {
        reloadScenes()
    }

    function updateSettings() {
        layerList.reload()
    }

    // A link's scene is served once, by jumpLink: the user's later choice stays.
    function reloadScenes() {
        if (sceneList)
            sceneList.refresh()
    }

    // The list of a part type's tab: 0 objects, 1 physics, 2 others, 3 portals.
    function partList(partType) {
        return [objectList, physicsList, othersList, portalList][partType] || null
    }

    function partTypeOf(partId) {
        var type = ProjectData.getScenePartDataValue(true, sceneId, partId, "partType")
        return type === undefined || type === null ? -1 : type
    }

    // A link names the scene first, then the part type, the part or parts, or a sub-region; the
    // tab of the part type is shown and its list takes the link. A link to scenes alone shows
    // the scene list.
    function jumpLink() {
        var info = linkInfo
        if (!info || info.region !== undefined && info.region !== region)
            return
        var partIds = info.scenePartIdList !== undefined && info.scenePartIdList.length > 0 ? info.scenePartIdList : []
        var namesPart = info.scenePartId !== undefined && info.scenePartId >= 0
                || partIds.length > 0 || info.partType !== undefined && info.partType >= 0
        if (info.sceneIdList !== undefined && !namesPart) {
            currentTab = 0
            if (sceneList)
                sceneList.setSelectedIdList(info.sceneIdList)
            return
        }
        // A sub-region speaks of the scene already chosen.
        var sameScene = info.sceneId === undefined || info.sceneId === sceneId
        // The lists follow the linked scene at once; the scene list's own focus may wait for input.
        if (info.sceneId !== undefined && info.sceneId >= 0 && info.sceneId !== sceneId) {
            var name = ProjectData.getSceneDataValue(info.sceneId, "name")
            if (name !== undefined && name !== null && ProjectData.getSceneDataValue(info.sceneId, "folder") !== true)
                sceneId = info.sceneId
            if (sceneList)
                sceneList.treeListView.focusOn(info.sceneId)
        }
        if (sceneId < 0)
            return
        // The settings shown read their values again: an undone or redone edit shows at once.
        reloadPartSettings()
        var partType = -1
        if (info.scenePartId !== undefined && info.scenePartId >= 0)
            partType = partTypeOf(info.scenePartId)
        else if (partIds.length > 0)
            partType = partTypeOf(partIds[0])
        else if (info.partType !== undefined && info.partType >= 0)
            partType = info.partType
        else if (info.subRegion !== undefined && sameScene)
            partType = [Gui.SubRegionObject, Gui.SubRegionPhysics, Gui.SubRegionOthers].indexOf(info.subRegion)
        var list = partList(partType)
        if (!list) {
            if (info.sceneId !== undefined && info.sceneId >= 0)
                currentTab = 0
            return
        }
        currentTab = partType + 1
        if (info.refresh)
            list.refresh()
        if (partIds.length > 0 && list.setSelectedIdList)
            list.setSelectedIdList(partIds)
        if (partType === Gui.PartTypePhysics && physicsSetting.item && physicsSetting.item.linkInfo !== undefined)
            physicsSetting.item.linkInfo = info
        if (partType === Gui.PartTypeOthers && othersSetting.item && othersSetting.item.linkInfo !== undefined)
            othersSetting.item.linkInfo = info
        if (partType === Gui.PartTypeObject && objectSetting.item && objectSetting.item.linkInfo !== undefined)
            objectSetting.item.linkInfo = info
        if (list.linkInfo !== undefined)
            list.linkInfo = info
    }

    // A link that arrives while the page is hidden is served once, when it is shown; returning
    // to the page later leaves the user's tab and choice alone.
    property bool linkPending: false
    onLinkInfoChanged: {
        linkPending = !visible
        if (visible)
            jumpLink()
    }
    onVisibleChanged: {
        if (!visible)
            refreshScenePicture(sceneId)
        if (visible) {
            reloadScenes()
            layerList.reload()
            if (linkPending) {
                linkPending = false
                jumpLink()
            }
        }
    }
    // The scene left behind shows its edits in its picture.
    property int shownSceneId: -1
    onSceneIdChanged: {
        layerList.reload()
        refreshScenePicture(shownSceneId)
        shownSceneId = sceneId
    }

    function refreshScenePicture(id) {
        if (id >= 0 && typeof applicationWindow !== "undefined" && applicationWindow.refreshSceneIcon)
            applicationWindow.refreshSceneIcon(id, false)
    }

    function isLoop(partId) {
        return partTypeOf(partId) === Gui.PartTypeOthers
                && ProjectData.getScenePartDataValue(true, sceneId, partId, "othersType") === Gui.OthersTypeLoop
    }

    // The settings view of each kind of others part, by othersType.
    function othersSettingSource(partId) {
        if (sceneId < 0 || partId < 0)
            return ""
        var type = ProjectData.getScenePartDataValue(true, sceneId, partId, "othersType")
        if (type === Gui.OthersTypeCamera)
            return "SceneCameraSetting.qml"
        if (type >= Gui.OthersTypeLineCourse && type <= Gui.OthersTypeCircleCourse)
            return "SceneCourseSetting.qml"
        if (type === Gui.OthersTypeSlope)
            return "SceneSlopeSetting.qml"
        if (type === Gui.OthersTypeLoop)
            return "SceneLoopSetting.qml"
        return ""
    }

    // The settings views shown read their part's values again.
    function reloadPartSettings() {
        [objectSetting, othersSetting, physicsSetting].forEach(function(loader) {
            if (loader.item && typeof loader.item.reload === "function")
                loader.item.reload()
        })
        portalSetting.reload()
    }

    // An edit in a part's settings shows at once: the canvas draws the part again (in its new
    // order), a layer change redraws every layer and makes the part's layer the edited one (a
    // loop's only redraws the loop), and the part's row re-reads its name.
    function partSettingEdited(partId, name) {
        if (sceneId < 0 || partId < 0)
            return
        if (name === "layerIndex" && !isLoop(partId)) {
            layoutCanvas.refreshParts()
            layerView.setCurrentIndex(ProjectData.getScenePartDataValue(true, sceneId, partId, "layerIndex"))
        } else {
            layoutCanvas.refreshParts([partId])
        }
        var list = partList(partTypeOf(partId))
        if (list && list.treeListModel)
            list.treeListModel.updateItem(partId)
    }

    // The settings view of a placed object or start point.
    function objectSettingSource(partId) {
        if (sceneId < 0 || partId < 0 || partTypeOf(partId) !== Gui.PartTypeObject)
            return ""
        return ProjectData.getScenePartDataValue(true, sceneId, partId, "isStartPoint") === true
                ? "SceneStartPointSetting.qml" : "SceneObjectSetting.qml"
    }

    // The settings view of each kind of physics part, by its type.
    function physicsSettingSource(partId) {
        if (sceneId < 0 || partId < 0)
            return ""
        var pages = ["ScenePhysicsDiskSetting.qml", "ScenePhysicsDiskSetting.qml", "ScenePhysicsPinSetting.qml",
                     "ScenePhysicsRopeSetting.qml", "ScenePhysicsSpringSetting.qml", "ScenePhysicsAxisSetting.qml",
                     "ScenePhysicsExplosionSetting.qml", "ScenePhysicsForceSetting.qml"]
        var type = ProjectData.getScenePartDataValue(true, sceneId, partId, "type")
        return pages[type] || ""
    }

    // The pane sizes the user chose stay for the next session.
    Settings {
        category: "Scene.partsList"
        property alias height: partsPalette.height
    }
    Settings {
        category: "Scene.listSplitView"
        property alias width: listColumn.width
    }
    Settings {
        category: "Scene.settingItem"
        property alias width: rightColumn.width
    }

    // The layout page's wall toggle shows walls in the tileset tab too.
    Binding {
        target: partsPalette.sceneTilesetList
        property: "wallVisible"
        value: layoutCanvas.wallChecked
    }
    // A drawing tool chosen: the canvas draws with it, also when the portal tab shows.
    Connections {
        target: partsPalette.sceneTilesetList
        function onModeChosen() {
            partsPalette.focusTab(partsPalette.tabTileset)
            if (page.currentTab === Gui.ItemTypePortal)
                page.currentTab = 0
        }
    }

    Q.SplitView {
        anchors.fill: parent
        orientation: Qt.Horizontal

        Q.SplitView {
            id: listColumn
            objectName: "sceneListColumn"
            orientation: Qt.Vertical
            width: page.listFirstWidth
            Layout.minimumWidth: 200
            PartsList {
                id: partsPalette
                height: 480
                Layout.minimumHeight: 100
                sceneList: page
                // A folder or no scene: nothing to place into.
                enabled: page.sceneId >= 0
                onPhysicsUpdated: layoutCanvas.partsChanged()
                onObjectIconTypeChanged: if (page.objectList) page.objectList.refreshIcons()
                onKindListClicked: page.currentTab = itemType
            }
            // Every tab is made at once, so that links reach lists not yet shown.
            // Its tabs are as wide as their titles, at least 80.
            QC.TabView {
                id: tabView
                objectName: "sceneTabView"
                Layout.fillHeight: true

                Q.Tab {
                    id: sceneTab
                    title: qsTr("Scene")
                    active: true
                    SceneList {
                        // A folder shows nothing.
                        onFocusIdChanged: page.sceneId = focusId >= 0 && !ProjectData.getSceneDataValue(focusId, "folder") ? focusId : -1
                    }
                }
                Q.Tab {
                    id: objectTab
                    title: qsTr("Object")
                    active: true
                    enabled: page.sceneId >= 0
                    ScenePartList { sceneId: page.sceneId; partType: Gui.PartTypeObject; layoutScreen: layoutCanvas }
                }
                Q.Tab {
                    id: physicsTab
                    title: qsTr("Physics")
                    active: true
                    enabled: page.sceneId >= 0
                    ScenePartList { sceneId: page.sceneId; partType: Gui.PartTypePhysics; layoutScreen: layoutCanvas }
                }
                Q.Tab {
                    id: othersTab
                    title: qsTr("Others")
                    active: true
                    enabled: page.sceneId >= 0
                    ScenePartList { sceneId: page.sceneId; partType: Gui.PartTypeOthers; layoutScreen: layoutCanvas }
                }
                Q.Tab {
                    id: portalTab
                    title: qsTr("Portal")
                    active: true
                    enabled: page.sceneId >= 0
                    ScenePortalList { sceneId: page.sceneId }
                }
            }
        }
        // The scene's canvas, the layer bar across its top; a folder shows neither.
        Item {
            id: canvasPane
            objectName: "sceneCanvasPane"
            Layout.minimumWidth: 100
            Layout.fillWidth: true
            visible: page.sceneId >= 0
            SceneLayerBar {
                id: layerBar
                objectName: "sceneLayerBar"
                anchors { left: parent.left; right: parent.right; top: parent.top }
                sceneId: page.sceneId
                // The layers' new order or names: every index the scene's parts hold may be
                // another, and the canvas and the settings shown read them again.
                refreshCallback: function() {
                    layerList.reload()
                    page.reloadPartSettings()
                }
            }
            SceneLayoutCanvas {
                id: layoutCanvas
                anchors { left: parent.left; right: parent.right; top: layerBar.bottom; bottom: parent.bottom }
                requestedSceneId: page.sceneId
                layerIndex: layerView.currentIndex
                showLayerBit: layerView.showLayerBit
                onLayerStepRequested: {
                    var count = layerView.count
                    if (count > 0)
                        layerView.setCurrentIndex((layerView.currentIndex + count + step) % count)
                }
                onLayerRequested: layerView.setCurrentIndex(index)
                onPartFocusRequested: {
                    page.currentTab = partType + 1
                    partsPalette.focusTab(partType + 1)
                    var list = page.partList(partType)
                    if (list && list.setSelectedIdList)
                        list.setSelectedIdList(partIds)
                }
                palette: partsPalette.sceneTilesetList
                // The parts panel's tab chooses between painting tiles and editing parts; the
                // portal tab edits portals.
                sceneTab: page.currentTab
                partsPalette: partsPalette
                partList: page.partList(layoutCanvas.partTab - 1)
                partListOf: page.partList
                onPartTabRequested: {
                    page.currentTab = tab
                    partsPalette.focusTab(tab)
                }
                // A part dragged or sized on the canvas shows its new values in its settings.
                onPartsEdited: page.reloadPartSettings()
            }
        }
        // The scene's screen counts and settings above the settings of the part or portal chosen
        // in the tab shown.
        Q.SplitView {
            id: rightColumn
            objectName: "sceneSettingColumn"
            orientation: Qt.Vertical
            // 506 wide where the canvas keeps 500; in a smaller window, never below 320, so that
            // the pane stays inside it.
            width: Math.max(320, Math.min(506, page.firstWidth - page.listFirstWidth - 500))
            Layout.minimumWidth: 100
            visible: page.sceneId >= 0
            SceneLayerList {
                id: layerList
                objectName: "sceneLayerList"
                height: 90
                Layout.minimumHeight: 80
                sceneId: page.sceneId
                canvas: layoutCanvas
            }
            Item {
                id: settingPane
                Layout.fillHeight: true
                Q.ScrollView {
                    id: partScroll
                    anchors.fill: parent
                    // One of the two shows: the tab shown decides which part is chosen. An emptied
                    // loader keeps the size of the view it held, so only the one holding a view
                    // takes room in the column.
                    Column {
                        Loader {
                            id: objectSetting
                            objectName: "objectSetting"
                            visible: item !== null
                            readonly property int partId: page.currentTab === 1 && page.objectList ? page.objectList.focusId : -1
                            source: page.objectSettingSource(partId)
                            onLoaded: {
                                item.sceneId = Qt.binding(function() { return page.sceneId })
                                item.scenePartId = Qt.binding(function() { return objectSetting.partId })
                                item.edited.connect(function(name) { page.partSettingEdited(item.scenePartId, name) })
                                item.requested.connect(page.serveRequest)
                                if (item.linkInfo !== undefined)
                                    item.linkInfo = page.linkInfo
                                if (item.paneWidth !== undefined)
                                    item.paneWidth = Qt.binding(function() { return partScroll.viewport.width })
                            }
                        }
                        Loader {
                            id: othersSetting
                            objectName: "othersSetting"
                            visible: item !== null
                            readonly property int partId: page.currentTab === 3 && page.othersList ? page.othersList.focusId : -1
                            source: page.othersSettingSource(partId)
                            onLoaded: {
                                // Connected first: showing a part already tells the page.
                                item.edited.connect(function(name) { page.partSettingEdited(item.scenePartId, name) })
                                item.sceneId = Qt.binding(function() { return page.sceneId })
                                item.scenePartId = Qt.binding(function() { return othersSetting.partId })
                                // A link that chose this part reaches its view once the view is made.
                                if (item.linkInfo !== undefined)
                                    item.linkInfo = page.linkInfo
                            }
                        }
                    }
                }
                Q.ScrollView {
                    anchors.fill: parent
                    visible: physicsSetting.partId >= 0
                    Loader {
                        id: physicsSetting
                        objectName: "physicsSetting"
                        readonly property int partId: page.currentTab === 2 && page.physicsList ? page.physicsList.focusId : -1
                        source: page.physicsSettingSource(partId)
                        onLoaded: {
                            item.sceneId = Qt.binding(function() { return page.sceneId })
                            item.scenePartId = Qt.binding(function() { return physicsSetting.partId })
                            item.edited.connect(function(name) { page.partSettingEdited(item.scenePartId, name) })
                        }
                    }
                }
                ScenePortalSetting {
                    id: portalSetting
                    objectName: "portalSetting"
                    anchors.fill: parent
                    visible: portalId >= 0
                    portalId: page.currentTab === 4 && page.portalList && page.portalList.portalIdList.length === 1
                              ? page.portalList.portalIdList[0] : -1
                    // The canvas draws the portal where the panel put it.
                    onPortalEdited: layoutCanvas.refreshParts([])
                    sceneId: page.sceneId
                    requestedBaseIndex: page.scenePortalSettingBaseIndex
                    scenePortalList: page.portalList
                }
            }
        }
    }
}
