import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0
import "../../Singletons"
import "../Object/GraphScroll.js" as Graph
import "../../Js/Tutorial.js" as Tutorial

// The screen flow drawn by the graph item: screens, group boxes and curved links with their
// arrows. A press focuses what it hits; dragging moves or resizes a screen or group box on the
// grid (Control or Alt moves freely), a link's ends are re-pointed onto another screen or slid
// along their own; the square at a group box's corner collapses it. A scene dragged in from the
// scene list shows under the pointer and is placed where it is dropped. The context menu places
// scenes, adds group boxes, starts and pastes links, picks screens into or out of group boxes,
// turns links round and removes what lies under the pointer. Every gesture is one undo step.
Q.ScrollView {
    id: canvas
    property int linkId: -1
    property int groupId: -1
    property var screens: []
    property var links: []
    property var groups: []
    // A copied link is pasted from a screen to the screen chosen with the next click.
    property bool linkCopied: false
    property int pasteSource: -1
    property bool gridSnapped: true
    // Zoom of the canvas.
    property real scaling: 1
    // The scene last chosen in the scene list while it had no screen: the menu offers to place it.
    property int chosenSceneId: -1
    property alias graph: graph
    signal linkSelected(int linkId)
    signal groupSelected(int groupId)
    signal edited()
    // The link that leaves the start node now leads elsewhere.
    signal startLinkChanged()
    // Control with the wheel asks for a zoom step in (1) or out (-1).
    signal zoomStepped(int steps)

    // The canvas spans a fixed area of graph units; its top left is graph point (originX, originY).
    readonly property int graphMinX: -16384
    readonly property int graphMaxX: 16383
    readonly property int graphMinY: -16384
    readonly property int graphMaxY: 16383
    readonly property real originX: graphMinX
    readonly property real originY: graphMinY
    readonly property real areaWidth: graphMaxX - graphMinX + 1
    readonly property real areaHeight: graphMaxY - graphMinY + 1
    // The first view starts a margin before the leftmost, topmost box, once the view has its size.
    property bool firstViewPending: true

    function refresh() {
        screens = graph.actions()
        links = graph.links()
        groups = graph.groups()
        refreshPictures()
    }

    // Scene screens show their scene's picture beside the name: scenes without a picture get
    // one, and the graph item redraws when it arrives.
    function refreshPictures() {
        if (typeof applicationWindow !== "undefined" && applicationWindow.refreshSceneIcon)
            screens.forEach(function(s) { if (s.sceneId >= 0) applicationWindow.refreshSceneIcon(s.sceneId, true) })
    }

    // A point of the canvas in graph units.
    function graphX(x) { return x / scaling + originX }
    function graphY(y) { return y / scaling + originY }

    function placeFirstView() {
        if (!firstViewPending || viewport.width <= 0 || viewport.height <= 0)
            return
        firstViewPending = false
        var boxes = screens.concat(groups)
        var left = boxes.reduce(function(low, box) { return Math.min(low, box.x) }, 0) - 100
        var top = boxes.reduce(function(low, box) { return Math.min(low, box.y) }, 0) - 100
        var flick = flickableItem
        flick.contentX = Math.max(0, Math.min((left - originX) * scaling, flick.contentWidth - viewport.width))
        flick.contentY = Math.max(0, Math.min((top - originY) * scaling, flick.contentHeight - viewport.height))
    }

    // The page's choice follows the graph's focus.
    function readFocus() {
        var focus = graph.focusGraphItem()
        var link = focus[0] === Gui.TypeActionLink ? focus[1] : -1
        var group = focus[0] === Gui.TypeActionGroup ? focus[1] : -1
        if (group >= 0)
            groupSelected(group)
        else
            linkSelected(link)
    }

    // A scene goes onto the flow once; folders and the menu scene never.
    function canPlaceScene(sceneId) {
        return sceneId >= 0 && sceneId !== Gui.MenuSceneId && ProjectData.getSceneDataValue(sceneId, "folder") !== true
                && !ProjectData.isPlacedOnTransitionFlow(true, sceneId)
    }

    // The scenes that have no screen on the flow yet: {id, name}.
    function unplacedScenes() {
        return ProjectData.getSceneIdList().filter(canPlaceScene).map(function(id) {
            return { "id": id, "name": ProjectData.getSceneDataValue(id, "name") }
        })
    }

    // A screen for the scene at the graph point, one undo step; -1 when the scene cannot go there.
    function placeScene(sceneId, x, y) {
        if (!canPlaceScene(sceneId))
            return -1
        var screenId = -1
        edit("ProjectData.appendNewTransitionFlowScreen", function() {
            screenId = ProjectData.appendNewTransitionFlowScreen(true, sceneId, Math.round(x), Math.round(y))
        })
        if (screenId >= 0)
            graph.setFocusGraphItem(Gui.TypeAction, screenId, -1)
        return screenId
    }

    // The scene kept from the scene list goes onto the flow at the graph point.
    function placeChosenScene(x, y) {
        if (placeScene(chosenSceneId, x, y) >= 0)
            chosenSceneId = -1
    }

    // Zooms about the graph point in the middle of the view, which stays there.
    function zoomTo(value) {
        var flick = flickableItem
        var centreX = (flick.contentX + viewport.width / 2) / scaling
        var centreY = (flick.contentY + viewport.height / 2) / scaling
        scaling = value
        flick.contentX = Math.max(0, Math.min(centreX * value - viewport.width / 2, flick.contentWidth - viewport.width))
        flick.contentY = Math.max(0, Math.min(centreY * value - viewport.height / 2, flick.contentHeight - viewport.height))
    }

    function openMenu(x, y, screenId, linkId, groupId) {
        contextMenu.at = Qt.point(x, y)
        contextMenu.screenId = screenId
        contextMenu.linkId = linkId
        contextMenu.groupId = groupId
        contextMenu.scenes = unplacedScenes()
        contextMenu.chosenScene = canPlaceScene(chosenSceneId)
                ? { "id": chosenSceneId, "name": ProjectData.getSceneDataValue(chosenSceneId, "name") } : null
        contextMenu.popup()
    }

    // A right click: what lies under the pointer is focused and offered in the menu.
    function openMenuAt(x, y) {
        var hit = graph.getGraphItemAt(x, y)
        graph.setFocusGraphItem(hit[0], hit[1], -1)
        readFocus()
        openMenu(x, y, hit[0] === Gui.TypeAction ? hit[1] : -1, hit[0] === Gui.TypeActionLink ? hit[1] : -1,
                 hit[0] === Gui.TypeActionGroup ? hit[1] : -1)
    }

    // Focuses the screen of a scene (or menu screen) and scrolls it into sight; a scene without
    // one is kept for the context menu instead.
    function focusSceneMenu(scene, sceneMenuId) {
        var screenId = ProjectData.getTransitionScreenIdByScreenMenuId(scene, sceneMenuId)
        chosenSceneId = screenId < 0 && scene ? sceneMenuId : -1
        if (screenId < 0)
            return
        graph.setFocusGraphItem(Gui.TypeAction, screenId, -1)
        Graph.scrollToFocus(canvas, graph, scaling)
    }

    function screenOf(screenId) {
        return screens.filter(function(screen) { return screen.id === screenId })[0]
    }

    function isStart(screenId) {
        var screen = screenOf(screenId)
        return screen !== undefined && screen.start
    }

    function groupOf(screenId) {
        var screen = screenOf(screenId)
        return screen ? screen.groupId : -1
    }

    function isCollapsed(groupId) {
        return groups.some(function(group) { return group.id === groupId && group.collapsed })
    }

    function linkTypeOf(linkId) {
        var link = links.filter(function(l) { return l.id === linkId })[0]
        return link ? link.linkType : -1
    }

    // One named undo step around a change, then the views re-read.
    function edit(name, change) {
        UndoRedo.beginSequence(name)
        change()
        UndoRedo.endSequence()
        graph.refresh()
        refresh()
        edited()
    }

    // What the focus names that a Delete may remove: a link, a group box or a screen other than
    // the start; else [-1, -1].
    function deletableFocus() {
        var focus = graph.focusGraphItem()
        var type = focus[0], id = focus[1]
        var shown = function(items) { return items.some(function(item) { return item.id === id }) }
        var removable = (type === Gui.TypeActionLink && shown(links)) || (type === Gui.TypeActionGroup && shown(groups))
                || (type === Gui.TypeAction && shown(screens) && !isStart(id))
        return removable ? [type, id] : [-1, -1]
    }

    // The Delete key and Edit > Delete remove the focused item as its menu entry does.
    function deleteFocused() {
        var focus = deletableFocus()
        if (focus[0] === Gui.TypeActionLink) {
            edit("removeTransitionFlowLink", function() { ProjectData.removeTransitionFlowLink(focus[1]) })
            linkSelected(-1)
        } else if (focus[0] === Gui.TypeActionGroup) {
            edit("removeTransitionFlowGroup", function() { ProjectData.removeTransitionFlowGroup(focus[1]) })
        } else if (focus[0] === Gui.TypeAction) {
            edit("removeTransitionFlowScreen", function() { ProjectData.removeTransitionFlowScreen(focus[1]) })
        }
    }

    function pasteLink(toId) {
        var from = pasteSource
        pasteSource = -1
        var id = -1
        edit("transitionFlowGraphItem.pasteLink", function() { id = ProjectData.pasteTransitionFlowLink(from, toId) })
        if (id >= 0)
            graph.setFocusGraphItem(Gui.TypeActionLink, id, -1)
    }

    onLinkIdChanged: {
        if (linkId >= 0)
            graph.setFocusGraphItem(Gui.TypeActionLink, linkId, -1)
    }
    onGroupIdChanged: {
        if (groupId >= 0)
            graph.setFocusGraphItem(Gui.TypeActionGroup, groupId, -1)
    }

    Component.onCompleted: {
        refresh()
        placeFirstView()
    }

    // The canvas in item pixels: graph units times the zoom. The graph item draws at the zoom;
    // mouse positions on the canvas are divided by it.
    Item {
        width: canvas.areaWidth * canvas.scaling
        height: canvas.areaHeight * canvas.scaling
        Connections {
            target: canvas.viewport
            function onWidthChanged() { Qt.callLater(canvas.placeFirstView) }
            function onHeightChanged() { Qt.callLater(canvas.placeFirstView) }
        }
        Rectangle {
            anchors.fill: parent
            color: "#404040"
        }
        // The grid screens snap to, over the view from the whole graph unit at its top left, in
        // lines of one pixel at every zoom.
        GridItem {
            objectName: "transitionFlowGrid"
            readonly property int firstUnitX: Math.floor(canvas.flickableItem.contentX / canvas.scaling)
            readonly property int firstUnitY: Math.floor(canvas.flickableItem.contentY / canvas.scaling)
            x: firstUnitX * canvas.scaling
            y: firstUnitY * canvas.scaling
            width: canvas.viewport.width + canvas.scaling
            height: canvas.viewport.height + canvas.scaling
            scaling: canvas.scaling
            gridWidth: 24
            gridHeight: 24
            originX: -(firstUnitX + canvas.originX)
            originY: -(firstUnitY + canvas.originY)
        }
        ObjectActionGraphItem {
            id: graph
            objectName: "transitionFlowGraphItem"
            actionGraph: false
            iconHidden: false
            gridSnapped: canvas.gridSnapped
            scaling: canvas.scaling
            // Its own (0, 0) is the graph's.
            x: -canvas.originX * canvas.scaling
            y: -canvas.originY * canvas.scaling
            onGraphChanged: canvas.refresh()
            onFocusGraphItemChanged: {
                canvas.readFocus()
                editItems.focusRevision++
            }
            Keys.onDeletePressed: canvas.deleteFocused()
            // The Edit menu acts on the flow while it has the keyboard.
            onActiveFocusChanged: {
                if (typeof applicationWindow === "undefined")
                    return
                if (activeFocus)
                    applicationWindow.activeMenu = editItems
                else if (applicationWindow.activeMenu === editItems)
                    applicationWindow.activeMenu = null
            }
            onPasteLinkingFinished: canvas.pasteLink(actionId)
            // A link whose end went onto another screen is drawn again.
            onLinkChanged: {
                var focus = focusGraphItem()
                if (focus[0] === Gui.TypeActionLink)
                    refreshTypeIdList([[focus[0], focus[1]]])
                canvas.refresh()
                canvas.edited()
            }
            onStartLinkChanged: canvas.startLinkChanged()
        }

        // Every gesture goes to the graph item, in graph units.
        MouseArea {
            objectName: "transitionFlowMouseArea"
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            hoverEnabled: graph.linking || graph.pasteLinking
            onPressed: {
                graph.forceActiveFocus()
                var x = canvas.graphX(mouse.x), y = canvas.graphY(mouse.y)
                if (mouse.button === Qt.RightButton) {
                    if (!graph.onRightPressed())
                        canvas.openMenuAt(x, y)
                    return
                }
                var picking = graph.linking || graph.pasteLinking || graph.groupSelecting || graph.actionSelecting
                var changed = graph.beginGesture(x, y, mouse.modifiers)
                canvas.readFocus()
                if (picking && changed)
                    canvas.edited()
            }
            onPositionChanged: graph.onPositionChanged(canvas.graphX(mouse.x), canvas.graphY(mouse.y), mouse.modifiers)
            onReleased: {
                var changed = graph.endGesture(canvas.graphX(mouse.x), canvas.graphY(mouse.y), mouse.modifiers)
                canvas.readFocus()
                if (changed)
                    canvas.edited()
            }
            onWheel: {
                wheel.accepted = (wheel.modifiers & Qt.ControlModifier) !== 0 && wheel.angleDelta.y !== 0
                if (wheel.accepted)
                    canvas.zoomStepped(wheel.angleDelta.y > 0 ? 1 : -1)
            }
            onCanceled: {
                graph.stopLinking()
                graph.cancelGesture()
            }
        }

        // Scenes dragged from the flow page's scene list show where they would land.
        DropArea {
            objectName: "sceneDropArea"
            anchors.fill: parent
            keys: ["SceneList/Item"]
            onEntered: {
                drag.accepted = drag.source && drag.source.itemId !== undefined && canvas.canPlaceScene(drag.source.itemId)
                if (drag.accepted)
                    graph.dragStart(true, drag.source.itemId, canvas.graphX(drag.x), canvas.graphY(drag.y))
            }
            onPositionChanged: graph.dragPositionChanged(canvas.graphX(drag.x), canvas.graphY(drag.y))
            onExited: graph.dragEnd(false)
            onDropped: {
                graph.dragEnd(true)
                if (drop.source && canvas.placeScene(drop.source.itemId, canvas.graphX(drop.x), canvas.graphY(drop.y)) >= 0)
                    drop.accept(Qt.CopyAction)
            }
        }

        // The Edit menu's entries while the flow has the keyboard.
        QtObject {
            id: editItems
            // Counts focus changes: the entries read the focus again.
            property int focusRevision: 0
            property Q.MenuItem deleteMi: Q.MenuItem {
                enabled: editItems.focusRevision >= 0 && canvas.deletableFocus()[0] >= 0
                onTriggered: canvas.deleteFocused()
            }
        }

        Q.Menu {
            id: contextMenu
            property point at
            property int screenId: -1
            property int linkId: -1
            property int groupId: -1
            property var scenes: []
            property var chosenScene: null
            Q.MenuItem {
                text: contextMenu.chosenScene ? qsTr("Place \"%1\" here").arg(contextMenu.chosenScene.name) : ""
                visible: contextMenu.chosenScene !== null
                onTriggered: {
                    Tutorial.report("onActionTriggered", "AddScreen")
                    canvas.placeChosenScene(contextMenu.at.x, contextMenu.at.y)
                }
            }
            Q.Menu {
                title: qsTr("Place scene")
                enabled: contextMenu.scenes.length > 0
                Instantiator {
                    model: contextMenu.scenes
                    Q.MenuItem {
                        text: modelData.name
                        onTriggered: {
                            Tutorial.report("onActionTriggered", "AddScreen")
                            canvas.placeScene(modelData.id, contextMenu.at.x, contextMenu.at.y)
                        }
                    }
                    onObjectAdded: parent.insertItem(index, object)
                    onObjectRemoved: parent.removeItem(object)
                }
            }
            Q.MenuItem {
                text: qsTr("Add group box")
                onTriggered: {
                    Tutorial.report("onActionTriggered", "AddGroup")
                    canvas.edit("appendNewTransitionFlowGroup", function() {
                        ProjectData.appendNewTransitionFlowGroup(Math.round(contextMenu.at.x), Math.round(contextMenu.at.y))
                    })
                }
            }
            Q.MenuItem {
                text: qsTr("Add link")
                visible: (contextMenu.screenId >= 0 && !canvas.isStart(contextMenu.screenId)) || contextMenu.groupId >= 0
                onTriggered: {
                    Tutorial.report("onActionTriggered", "AddLink")
                    var start = contextMenu.screenId >= 0 ? [Gui.TypeAction, contextMenu.screenId] : [Gui.TypeActionGroup, contextMenu.groupId]
                    graph.startLinking(start[0], start[1], -1, contextMenu.at.x, contextMenu.at.y)
                }
            }
            Q.MenuItem {
                text: qsTr("Make a link from Start")
                visible: contextMenu.screenId >= 0 && !canvas.isStart(contextMenu.screenId)
                onTriggered: {
                    Tutorial.report("onActionTriggered", "MakeLinkFromStart")
                    canvas.edit("makeLinkFromStart", function() {
                        ProjectData.setTransitionFlowScreenValue(contextMenu.screenId, "start", true)
                    })
                    canvas.startLinkChanged()
                }
            }
            Q.MenuItem {
                text: qsTr("Move into group")
                visible: contextMenu.screenId >= 0 && canvas.groupOf(contextMenu.screenId) < 0 && canvas.groups.length > 0
                onTriggered: {
                    Tutorial.report("onActionTriggered", "MoveIntoGroup")
                    graph.startGroupSelecting(contextMenu.screenId)
                }
            }
            Q.MenuItem {
                text: qsTr("Move into this group")
                visible: contextMenu.groupId >= 0
                onTriggered: {
                    Tutorial.report("onActionTriggered", "MoveIntoThisGroup")
                    graph.startActionSelecting(contextMenu.groupId)
                }
            }
            Q.MenuItem {
                text: qsTr("Move out of group")
                visible: contextMenu.screenId >= 0 && canvas.groupOf(contextMenu.screenId) >= 0
                onTriggered: {
                    Tutorial.report("onActionTriggered", "MoveOutOfGroup")
                    canvas.edit("moveOutOfGroup", function() { graph.moveOutOfGroup(contextMenu.screenId) })
                }
            }
            Q.MenuItem {
                text: qsTr("Remove screen")
                visible: contextMenu.screenId >= 0 && !canvas.isStart(contextMenu.screenId)
                onTriggered: canvas.edit("removeTransitionFlowScreen", function() {
                    ProjectData.removeTransitionFlowScreen(contextMenu.screenId)
                })
            }
            Q.MenuSeparator {}
            Q.MenuItem {
                text: qsTr("Copy link")
                visible: contextMenu.linkId >= 0
                onTriggered: {
                    ProjectData.copyTransitionFlowLink(contextMenu.linkId)
                    canvas.linkCopied = true
                }
            }
            Q.MenuItem {
                text: qsTr("Paste link")
                visible: contextMenu.screenId >= 0 && canvas.linkCopied
                onTriggered: {
                    canvas.pasteSource = contextMenu.screenId
                    graph.startPasteLinking(Gui.TypeAction, contextMenu.screenId, -1, contextMenu.at.x, contextMenu.at.y)
                }
            }
            Q.MenuItem {
                text: qsTr("Reverse link")
                visible: contextMenu.linkId >= 0 && canvas.linkTypeOf(contextMenu.linkId) === Gui.LinkTypeNormal
                onTriggered: {
                    Tutorial.report("onActionTriggered", "ReverseLink")
                    canvas.edit("reverseLink", function() { graph.reverseLink(contextMenu.linkId) })
                }
            }
            Q.MenuItem {
                text: qsTr("Remove link")
                visible: contextMenu.linkId >= 0
                onTriggered: {
                    canvas.edit("removeTransitionFlowLink", function() { ProjectData.removeTransitionFlowLink(contextMenu.linkId) })
                    canvas.linkSelected(-1)
                }
            }
            Q.MenuSeparator {}
            Q.MenuItem {
                text: canvas.isCollapsed(contextMenu.groupId) ? qsTr("Expand group box") : qsTr("Collapse group box")
                visible: contextMenu.groupId >= 0
                onTriggered: canvas.edit("setTransitionFlowGroupCollapsed", function() {
                    ProjectData.setTransitionFlowGroupCollapsed(contextMenu.groupId, !canvas.isCollapsed(contextMenu.groupId))
                })
            }
            Q.MenuItem {
                text: qsTr("Remove group box")
                visible: contextMenu.groupId >= 0
                onTriggered: canvas.edit("removeTransitionFlowGroup", function() {
                    ProjectData.removeTransitionFlowGroup(contextMenu.groupId)
                })
            }
        }
    }
}
