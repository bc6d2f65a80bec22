import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import "../../QtControls" as C
import QtQuick.Layouts 1.15
import Qt.labs.settings 1.0 as L
import Brask.qel 1.0
import "../../Controls"
import "../../Js/JsTool.js" as JsTool
import "../../Js/Tutorial.js" as Tutorial

// The object page: the object list, and beside it the action program of the chosen object
// and the object's setting tabs.
Item {
    id: page
    readonly property int region: Gui.RegionObject
    property var focusOption: ({ "id": -1 })
    property var linkInfo: JsTool.gLinkInfo
    readonly property int objectId: objectList.selectedIdList.length === 1 && objectList.isObject(objectList.itemId)
                                    ? objectList.itemId : -1
    // The chosen object's optional setting groups, by flag key; each shows its tab while on.
    property var settingFlags: ({})
    // The tabs that stay once shown, by name: disabled while the chosen object's group is off,
    // and their pages alive with them until another project starts.
    property var keptTabs: ({})
    property string currentTab: "actionProgram"
    // The main window's toolbar for the object page's own buttons; none when the page stands alone.
    property Item objectToolBar: null
    // The object's initial action was chosen anew, or the initial action's motion changed.
    signal initialActionChanged()
    signal initialActionIconChanged()
    // A viewport light setting was added from the action program's link settings.
    signal viewportLightSettingAdded()
    // The settings pane beside the graph: in a wide enough window room for its widest rows (the
    // motion preview, the link's priority), its frame and a scroll bar; a narrower window keeps
    // the graph its room.
    readonly property int sidePaneWidth: Math.max(240, Math.min(340, Math.round(width * 0.26)))
    readonly property bool actionProgramShown: currentTab === "actionProgram"
    readonly property var tabs: [
        { "name": "actionProgram", "title": qsTr("Action program") },
        { "name": "basic", "title": qsTr("Basic") },
        { "name": "moveJump", "title": qsTr("Move and jump"), "button": "MoveAndJumpTab" },
        { "name": "displayParentChild", "title": qsTr("Display and parent-child") },
        { "name": "disappear", "title": qsTr("Disappear"), "flag": "disappearSettingFlag", "button": "objectDisappearButton" },
        { "name": "fireBullet", "title": qsTr("FireBullet"), "flag": "fireBulletSettingFlag", "kept": true },
        { "name": "effect", "title": qsTr("Effect"), "flag": "effectSettingFlag", "kept": true },
        { "name": "connect", "title": qsTr("Connect"), "flag": "connectSettingFlag", "kept": true },
        { "name": "moveDispDirection", "title": qsTr("Display direction"), "flag": "moveDispDirectionSettingFlag" },
        { "name": "commonAction", "title": qsTr("Common actions"), "flag": "commonActionSettingFlag" },
        { "name": "physics", "title": qsTr("Physics"), "flag": "physicsSettingFlag", "button": "objectPhysicsButton" },
        { "name": "viewportLight", "title": qsTr("Viewport light"), "flag": "viewportLightSettingFlag", "lives": true },
        { "name": "aroundCharacterView", "title": qsTr("Around character view"), "flag": "aroundCharacterViewSettingFlag" },
        { "name": "invincible", "title": qsTr("Invincible"), "flag": "invincibleSettingFlag", "lives": true },
        { "name": "damaged", "title": qsTr("Damaged"), "flag": "damagedSettingFlag", "lives": true },
        { "name": "additionalSetting", "title": "\u2699", "button": "objectAdditionalSettingButton" }]

    function unload() {
    }

    // The action program reads the graph again, and on the graph's change its side list and the
    // settings of the chosen element.
    function refresh() {
        actionGraph.graph.refresh()
    }

    // Everything the action program shows is read again, and with nothing chosen the object's
    // initial action is.
    function updateSettings() {
        readFlags()
        refresh()
        actionGraph.focusInitialAction()
    }

    function tabEnabled(tab) {
        return !tab.flag || settingFlags[tab.flag] === true
    }

    function tabShown(tab) {
        return tabEnabled(tab) || keptTabs[tab.name] === true
    }

    function tabNamed(name) {
        return tabs.filter(function(tab) { return tab.name === name })[0]
    }

    // A page whose tab keeps it lives as long as the tab is shown, not only while it is current.
    function pageLives(name) {
        var tab = tabNamed(name)
        return tab !== undefined && tab.lives === true && tabShown(tab)
    }

    // A tab that stays is kept from the first time its group is on; a tab whose group was
    // switched off gives way to the action program.
    function readFlags() {
        var read = {}
        var kept = {}
        tabs.forEach(function(tab) {
            if (tab.flag)
                read[tab.flag] = page.objectId >= 0 && ProjectData.getObjectDataValue(page.objectId, tab.flag) === true
            if (tab.kept)
                kept[tab.name] = keptTabs[tab.name] === true || read[tab.flag]
        })
        settingFlags = read
        if (JSON.stringify(kept) !== JSON.stringify(keptTabs))
            keptTabs = kept
        var current = tabNamed(page.currentTab)
        if (!current || !tabEnabled(current))
            currentTab = "actionProgram"
    }

    // What was changed on other pages since the game loaded the project reaches the next
    // preview: the game's project is forgotten, so that the preview writes and loads it again.
    onVisibleChanged: if (visible) ProjectData.setPlayerProjectFilename("")

    // Another project starts on the action program.
    Connections {
        target: ProjectData
        function onProjectLoadedChanged() {
            page.currentTab = "actionProgram"
            page.keptTabs = ({})
            page.readFlags()
        }
    }
    Connections {
        target: UndoRedo
        function onCanUndoChanged() { page.readFlags() }
        function onCanRedoChanged() { page.readFlags() }
    }

    ObjectList {
        id: objectList
        width: 260
        anchors.top: parent.top
        anchors.bottom: parent.bottom
    }

    // The setting tabs of the chosen object.
    Flow {
        id: tabBar
        objectName: "objectSettingTabs"
        anchors.left: objectList.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 2
        spacing: 2
        // Above the pages, whose panes may reach up while they lay out.
        z: 2
        Repeater {
            model: page.tabs
            C.Button {
                objectName: modelData.button || modelData.name + "Tab"
                visible: page.tabShown(modelData)
                enabled: page.tabEnabled(modelData)
                checkable: true
                checked: page.currentTab === modelData.name
                text: modelData.title
                onClicked: {
                    page.pendingLink = null
                    page.currentTab = modelData.name
                    checked = Qt.binding(function() { return page.currentTab === modelData.name })
                }
            }
        }
    }

    // The action program, left to right: the canvas with its toolbar, the graph's items in a
    // filtered list shown with the list button, and the settings of the chosen element.
    Q.SplitView {
        id: actionProgramSplit
        objectName: "actionProgramSplit"
        anchors.left: objectList.right
        anchors.right: parent.right
        anchors.top: tabBar.bottom
        anchors.bottom: parent.bottom
        orientation: Qt.Horizontal
        visible: page.actionProgramShown
        // What other pages changed while the action program was out of sight shows when it comes back.
        onVisibleChanged: if (visible) page.refresh()
        Component.onCompleted: page.refresh()

        Item {
            id: actionGraphToolItem
            objectName: "actionGraphToolItem"
            implicitWidth: 1024
            // Until the user sets it, a narrower window keeps the side panes their room: the
            // settings their width within their margins, besides the handles.
            width: Math.max(Layout.minimumWidth, Math.min(implicitWidth, actionProgramSplit.width - page.sidePaneWidth - 16
                                                          - (listButton.checked ? graphItemList.width : 0)))
            Layout.minimumWidth: 240

            ObjectActionGraph {
                id: actionGraph
                objectName: "objectActionGraph"
                anchors.fill: parent
                objectId: page.objectId
                itemList: graphItemList
                onInitialActionChanged: page.initialActionChanged()
            }

            // The canvas toolbar: the toggles on the left, the zoom slider in the middle, the list and
            // edit buttons on the right. A canvas too narrow for one row wraps it, so that nothing
            // lies past the canvas, over the side panes, which would take its clicks.
            Flow {
                id: graphToolBar
                objectName: "graphToolBar"
                readonly property real togglesWidth: emphasisButton.width + magnetButton.width + gridButton.width + 2 * spacing
                readonly property real buttonsWidth: listButton.implicitWidth + addGroupButton.implicitWidth
                                                     + addActionButton.implicitWidth + deleteGraphItemButton.implicitWidth
                                                     + 3 * spacing
                // What one row leaves for the gaps beside the slider: the toggles, the slider, the
                // buttons and the spacing between the nine of them besides the gaps.
                readonly property real room: width - togglesWidth - graphZoomSlider.width - buttonsWidth - 4 * spacing
                // A pixel to spare keeps a row that fits exactly from wrapping by a rounding.
                readonly property bool oneRow: room >= 1
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                anchors.margins: 4
                width: parent.width - 8
                spacing: 2
                z: 1
                // A Flow whose width changes while its tab is hidden keeps its old rows: buttons past a
                // canvas that became narrower would lie over the side panes, which take their clicks.
                onWidthChanged: forceLayout()
                onVisibleChanged: if (visible) forceLayout()
                Q.Button {
                    id: emphasisButton
                    objectName: "emphasisButton"
                    checkable: true
                    checked: false
                    width: 30
                    height: 30
                    iconSource: checked ? "../../../icon/emphasis_on.png" : "../../../icon/emphasis_off.png"
                    tooltip: qsTr("Fade what the chosen box or link does not touch")
                    onClicked: Tutorial.report("onButtonClicked", "Emphasis")
                    onCheckedChanged: actionGraph.graph.emphasis = checked
                }
                Q.Button {
                    id: magnetButton
                    objectName: "magnetButton"
                    checkable: true
                    checked: true
                    width: 30
                    height: 30
                    iconSource: checked ? "../../../icon/magnet_on.png" : "../../../icon/magnet_off.png"
                    tooltip: qsTr("Snap to grid")
                    onClicked: Tutorial.report("onButtonClicked", "Magnet")
                    onCheckedChanged: actionGraph.graph.gridSnapped = checked
                }
                Q.Button {
                    id: gridButton
                    objectName: "gridButton"
                    checkable: true
                    checked: true
                    width: 30
                    height: 30
                    iconSource: checked ? "../../../icon/grid_on.png" : "../../../icon/grid_off.png"
                    tooltip: qsTr("Grid")
                    onClicked: Tutorial.report("onButtonClicked", "Grid")
                    onCheckedChanged: actionGraph.gridShown = checked
                }
                // The slider's middle on the canvas's, as far as the buttons on its right let it be.
                Item {
                    id: leftGap
                    visible: graphToolBar.oneRow
                    width: Math.max(0, Math.min(graphToolBar.room, (graphToolBar.width - graphZoomSlider.width) / 2
                                                                   - graphToolBar.togglesWidth - 2 * graphToolBar.spacing))
                    height: 30
                }
                Q.Slider {
                    id: graphZoomSlider
                    objectName: "graphZoomSlider"
                    width: 100
                    height: 30
                    minimumValue: actionGraph.minimumScaling
                    maximumValue: actionGraph.maximumScaling
                    stepSize: actionGraph.scalingStep
                    value: 1
                    onValueChanged: actionGraph.scaling = value
                    // A double click resets: 100 %, and graph (0, 0) in the middle again, once the
                    // second press has let go.
                    property double lastPress: 0
                    property bool resetPending: false
                    onPressedChanged: {
                        if (pressed) {
                            resetPending = Date.now() - lastPress <= Qt.styleHints.mouseDoubleClickInterval
                            lastPress = resetPending ? 0 : Date.now()
                        } else if (resetPending) {
                            resetPending = false
                            value = 1
                            actionGraph.showInMiddle(Qt.point(0, 0))
                        }
                    }
                    // A zoom by Control with the wheel moves the slider along.
                    Connections {
                        target: actionGraph
                        function onScalingChanged() { graphZoomSlider.value = actionGraph.scaling }
                    }
                }
                Item {
                    visible: graphToolBar.oneRow
                    width: Math.max(0, graphToolBar.room - leftGap.width - 1)
                    height: 30
                }
                Q.Button {
                    id: listButton
                    objectName: "graphItemListButton"
                    checkable: true
                    checked: false
                    text: qsTr("List")
                    onClicked: Tutorial.report("onButtonClicked", "List")
                }
                Q.Button {
                    id: addGroupButton
                    objectName: "addGroupButton"
                    text: qsTr("Add group")
                    enabled: actionGraph.objectId >= 0
                    onClicked: {
                        Tutorial.report("onButtonClicked", "AddGroup")
                        actionGraph.addGroupInView()
                    }
                }
                Q.Button {
                    id: addActionButton
                    objectName: "addActionButton"
                    text: qsTr("Add action")
                    enabled: actionGraph.objectId >= 0
                    onClicked: {
                        Tutorial.report("onButtonClicked", "AddAction")
                        actionGraph.addActionInView()
                    }
                }
                Q.Button {
                    id: deleteGraphItemButton
                    objectName: "deleteGraphItemButton"
                    text: qsTr("Delete")
                    enabled: actionGraph.deletable
                    // The graph's choice; the canvas menu's Delete takes the rows chosen in the list.
                    onClicked: {
                        Tutorial.report("onButtonClicked", "Delete")
                        actionGraph.deleteFocused()
                    }
                }
            }
        }

        Q.SplitView {
            Layout.minimumWidth: 100
            Layout.fillWidth: true
            orientation: Qt.Horizontal

            ObjectGraphItemList {
                id: graphItemList
                objectName: "objectGraphItemList"
                width: 180
                Layout.minimumWidth: 141
                visible: listButton.checked
                objectId: actionGraph.objectId
                graphView: actionGraph
            }

            Item {
                Layout.fillWidth: true

                // The settings of the chosen action (its commands among them), link or group, in a
                // frame; a pane narrower than the motion preview scrolls sideways to it.
                Q.GroupBox {
                    objectName: "actionSettingGroup"
                    anchors.fill: parent
                    visible: (actionGraph.actionId >= 0 || actionGraph.linkId >= 0 || actionGraph.groupId >= 0)
                    Q.ScrollView {
                        id: actionSettingPane
                        objectName: "actionSettingPane"
                        anchors.fill: parent
                        // The rows take the view's width; a motion preview wider than that reaches
                        // out to the right, where the pane scrolls sideways to it.
                        Item {
                            width: Math.max(actionSettingPane.viewport.width,
                                            actionSetting.visible ? actionSetting.motionPreview.width : 0)
                            height: settingColumn.height
                            Column {
                                id: settingColumn
                                width: actionSettingPane.viewport.width
                                ObjectActionSetting {
                                    id: actionSetting
                                    width: parent.width
                                    visible: actionGraph.actionId >= 0
                                    objectId: actionGraph.objectId
                                    // A common action is edited as its setting's action, as on the common actions' tab.
                                    commonAction: actionGraph.commonActionId >= 0
                                    actionId: commonAction ? actionGraph.commonActionId : actionGraph.actionId
                                    objectActionGraphItem: actionGraph.graph
                                    reflectTab: page.readFlags
                                    onMotionChanged: {
                                        if (!commonAction && ProjectData.getObjectDataValue(objectId, "initialActionId") === actionId)
                                            page.initialActionIconChanged()
                                    }
                                }
                                ObjectActionLinkSetting {
                                    id: linkSetting
                                    width: parent.width
                                    visible: actionGraph.linkId >= 0
                                    objectId: actionGraph.objectId
                                    linkId: actionGraph.linkId
                                    objectActionGraphItem: actionGraph.graph
                                    onViewportLightSettingAdded: page.viewportLightSettingAdded()
                                }
                                ObjectActionGroupSetting {
                                    id: groupSetting
                                    width: parent.width
                                    visible: actionGraph.groupId >= 0
                                    objectId: actionGraph.objectId
                                    groupId: actionGraph.groupId
                                    objectActionGraphItem: actionGraph.graph
                                    onGroupNameChanged: graphItemList.model.updateName(Gui.TypeActionGroup, groupId)
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // The object preview's buttons: in the main window's object toolbar, which is shown while
    // the action program is.
    Row {
        id: previewButtons
        parent: page.objectToolBar
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        spacing: 4
        ObjectPreviewButton {
            objectName: "objectToolbarPreviewButton"
            objectId: actionGraph.objectId
            pausesRunning: true
            actionProgram: true
            tutorialName: "ObjectPreview"
            owner: page
            // F6 plays the chosen action's motion while that can be played.
            shortcutEnabled: !actionSetting.motionPreview.takesShortcut
        }
        Q.Button {
            objectName: "objectToolbarStopButton"
            text: qsTr("Stop")
            enabled: ProjectData.playerInstanceId >= 0
            onClicked: {
                Tutorial.report("onButtonClicked", "ObjectStop")
                ProjectData.sendMessageToPlayer(JSON.stringify({
                    "system": [{ "setPause": false }],
                    "object": [{ "remove": { "objectId": ProjectData.playerObjectId,
                                             "instanceId": ProjectData.playerInstanceId } }] }))
            }
        }
    }
    Binding {
        target: page.objectToolBar
        when: page.objectToolBar !== null
        property: "visible"
        value: actionProgramSplit.visible
    }

    // The canvas toggles and the list pane are the editor's own choice, kept between sessions.
    L.Settings { category: "ObjectActionProgram.emphasisButton"; property alias checked: emphasisButton.checked }
    L.Settings { category: "ObjectActionProgram.magnetButton"; property alias checked: magnetButton.checked }
    L.Settings { category: "ObjectActionProgram.griddingButton"; property alias checked: gridButton.checked }
    L.Settings { category: "ObjectActionProgram.actionGraphToolItem"; property alias width: actionGraphToolItem.width }
    L.Settings {
        category: "ObjectActionProgram.graphItemRectangle"
        property alias width: graphItemList.width
        property alias enabled: listButton.checked
    }

    Connections {
        target: actionGraph.graph
        function onGraphChanged() {
            actionSetting.load()
            linkSetting.load()
            groupSetting.load()
            graphItemList.refresh()
        }
    }

    // The pages of the other tabs, in place of the action program.
    Item {
        id: settingArea
        anchors.left: objectList.right
        anchors.right: parent.right
        anchors.top: tabBar.bottom
        anchors.bottom: parent.bottom
        anchors.margins: 4

        ObjectDisappearSetting {
            id: disappearSetting
            anchors.fill: parent
            visible: page.currentTab === "disappear"
            objectId: page.objectId
        }
        // A link into the object's physics layout shows it.
        ObjectPhysicsSetting {
            id: physicsSetting
            anchors.fill: parent
            visible: page.currentTab === "physics"
            objectId: page.objectId
        }
        Repeater {
            model: [
                { "name": "basic", "source": "ObjectBasicSetting.qml" },
                { "name": "moveJump", "source": "ObjectMoveJumpSetting.qml" },
                { "name": "displayParentChild", "source": "ObjectDisplayParentChildSetting.qml" },
                { "name": "fireBullet", "source": "ObjectFireBulletSetting.qml" },
                { "name": "effect", "source": "ObjectEffectSetting.qml" },
                { "name": "connect", "source": "ObjectConnectSetting.qml" },
                { "name": "moveDispDirection", "source": "ObjectMoveDispDirectionSetting.qml" },
                { "name": "commonAction", "source": "ObjectCommonActionSetting.qml" },
                { "name": "viewportLight", "source": "ObjectViewportLightSetting.qml" },
                { "name": "aroundCharacterView", "source": "ObjectAroundCharacterViewSetting.qml" },
                { "name": "invincible", "source": "ObjectInvincibleSetting.qml" },
                { "name": "damaged", "source": "ObjectDamagedSetting.qml" }]
            // A page lives while its tab is the current one, or while its tab stays or keeps it.
            Loader {
                objectName: "settingPageLoader"
                anchors.fill: parent
                active: visible || page.keptTabs[modelData.name] === true || page.pageLives(modelData.name)
                visible: page.currentTab === modelData.name
                source: modelData.source
                onLoaded: item.objectId = Qt.binding(function() { return page.objectId })
            }
        }
        ObjectAdditionalSettingSetting {
            anchors.fill: parent
            visible: page.currentTab === "additionalSetting"
            objectId: page.objectId
            callback: page.readFlags
        }
    }
    // The tab of each sub-region a link can name inside the object.
    readonly property var subRegionTabs: {
        var tabs = {}
        tabs[Gui.SubRegionActionProgram] = "actionProgram"
        tabs[Gui.SubRegionBasicSetting] = "basic"
        tabs[Gui.SubRegionMoveJump] = "moveJump"
        tabs[Gui.SubRegionDisplayParentChild] = "displayParentChild"
        tabs[Gui.SubRegionDisappear] = "disappear"
        tabs[Gui.SubRegionFireBullet] = "fireBullet"
        tabs[Gui.SubRegionEffect] = "effect"
        tabs[Gui.SubRegionConnect] = "connect"
        tabs[Gui.SubRegionMoveDispDirection] = "moveDispDirection"
        tabs[Gui.SubRegionViewportLight] = "viewportLight"
        tabs[Gui.SubRegionCommonAction] = "commonAction"
        tabs[Gui.SubRegionAroundCharacterView] = "aroundCharacterView"
        tabs[Gui.SubRegionInvincible] = "invincible"
        tabs[Gui.SubRegionDamage] = "damaged"
        return tabs
    }

    // The key an edit of a property or a settings record puts in its link, and the tab that
    // shows it.
    readonly property var recordKeyTabs: ({
        "objectBasicSetting": "basic", "objectMoveJumpSetting": "moveJump",
        "objectDisplayParentChildSetting": "displayParentChild", "objectAdditionalSettingSetting": "additionalSetting",
        "AroundCharacterView": "aroundCharacterView", "CommonAction": "commonAction", "Connect": "connect",
        "Damage": "damaged", "Damaged": "damaged", "Disappear": "disappear", "Effect": "effect",
        "FireBullet": "fireBullet", "Invincible": "invincible", "MoveDispDirection": "moveDispDirection",
        "Physics": "physics", "ViewportLight": "viewportLight"
    })

    // The tab a link names: the action program, a property's or a settings record's tab, or its
    // sub-region's.
    function linkedTabName(info) {
        if (info.objectActionProgram)
            return "actionProgram"
        for (var key in recordKeyTabs) {
            if (info[key] === true)
                return recordKeyTabs[key]
        }
        return subRegionTabs[info.subRegion]
    }

    // The tab a link brings forward, when the object shows it.
    function showLinkedTab(info) {
        var tabName = linkedTabName(info)
        var named = tabs.filter(function(tab) { return tab.name === tabName })[0]
        if (named && tabEnabled(named))
            currentTab = named.name
        // A link to a common action shows it on its tab.
        if (info.commonActionId !== undefined && info.commonActionId >= 0 && settingFlags.commonActionSettingFlag === true)
            currentTab = "commonAction"
        if (linksPhysicsLayout(info))
            currentTab = "physics"
    }

    // Inside an object a part is always one of its physics layout's.
    function linksPhysicsLayout(info) {
        var namesPart = info.scenePartId !== undefined && info.scenePartId >= 0
        return (info.subRegion === Gui.SubRegionPhysics || info.addPhysicsPart === true || namesPart)
                && settingFlags.physicsSettingFlag === true
    }

    // The action program shows the link, group or action a link names, when the object has it,
    // and the link's condition or the command in the action's list; the command, once shown, is
    // taken out of the link.
    function showInActionProgram(info) {
        var targets = [[Gui.TypeActionLink, info.linkId], [Gui.TypeActionGroup, info.groupId],
                       [Gui.TypeAction, info.actionId]]
        var shown = targets.filter(function(target) {
            return target[1] !== undefined && actionGraph.hasElement(target[0], target[1])
        })[0]
        if (!shown)
            return
        actionGraph.focusOn(shown[0], shown[1])
        actionGraph.readFocus()
        actionGraph.scrollToFocus()
        if (shown[0] === Gui.TypeActionLink && info.linkConditionId !== undefined)
            linkSetting.showCondition(info.linkConditionId)
        if (shown[0] !== Gui.TypeAction || info.commandId === undefined || info.commandId < 0)
            return
        if (!actionSetting.showCommand(info.commandId))
            return
        delete info.commandId
        actionSetting.commandList.list.forceActiveFocus()
    }

    // A link to another object waits until the list has chosen that object: its tabs decide
    // where the link can go. It is dropped when the list settles on another object, when a
    // newer link arrives or when the user picks a tab, so that it never moves the tabs later.
    property var pendingLink: null
    onObjectIdChanged: {
        readFlags()
        var link = pendingLink
        if (!link || objectId < 0)
            return
        pendingLink = null
        // After the views bound to the object have taken it.
        if (link.objectId === objectId)
            Qt.callLater(followLink, link)
    }

    onLinkInfoChanged: {
        var info = linkInfo
        if (!info || info.region !== undefined && info.region !== region)
            return
        pendingLink = null
        if (info.objectId !== undefined && info.objectId > 0 && info.objectId !== objectId) {
            pendingLink = info
            objectList.treeListView.focusOn(info.objectId)
            return
        }
        followLink(info)
    }

    function followLink(info) {
        // Undo and redo name the object's place: the tabs and the shown page read again.
        readFlags()
        // A link that reaches the page after the user went to another tab leaves the page's
        // tabs as the user left them.
        if (page.visible)
            showLinkedTab(info)
        if (currentTab === "actionProgram")
            showInActionProgram(info)
        if (currentTab === "disappear" && info.commandId !== undefined && info.commandId >= 0
                && disappearSetting.showCommand(info.commandId))
            delete info.commandId
        for (var i = 0; i < settingArea.children.length; i++) {
            var child = settingArea.children[i]
            if (child.objectName === "settingPageLoader" && child.visible && child.item)
                child.item.linkInfo = info
        }
        if (linksPhysicsLayout(info))
            physicsSetting.linkInfo = info
    }
}
