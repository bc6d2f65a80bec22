import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0
import "GraphScroll.js" as Graph
import "../../Controls"
import "../../Js/Tutorial.js" as Tutorial

// The action program of one object: action boxes and group boxes joined by curved links with
// their arrows and bunch counts. The graph item draws it and, under the mouse, edits it: a press
// focuses what it hits, dragging the body moves a box or group on the grid (Control or Alt
// moves freely), its handles resize it and a link's ends are re-attached or slid along their
// box (with Shift, a link between boxes that face each other goes straight at the mouse); the
// square at a group's corner collapses it. The context menu adds and removes actions, groups
// and links, starts a link (the next click on an action ends it there), picks actions into or out of a group, makes shortcut boxes, turns
// links round and copies, cuts and pastes action boxes and links (a pasted link joins the
// action chosen with the next click). Every gesture is one undo step.
Q.ScrollView {
    id: view
    // The middle button scrolls the canvas and Control with the wheel zooms it.
    horizontalScrollBarPolicy: Qt.ScrollBarAlwaysOff
    verticalScrollBarPolicy: Qt.ScrollBarAlwaysOff
    // The object's initial action was chosen from the menu.
    signal initialActionChanged()
    property int objectId: -1
    // Zoom of the canvas, and whether the snapping grid is drawn.
    property real scaling: 1
    readonly property real minimumScaling: 0.25
    readonly property real maximumScaling: 2
    readonly property real scalingStep: 0.25
    property bool gridShown: true
    property int actionId: -1
    property int linkId: -1
    property int groupId: -1
    // The chosen box's shortcut index (-1 for the action's own box), and whether the choice is a
    // common action or the common actions' group.
    property int shortcutIndex: -1
    property bool commonChosen: false
    // The common action setting of the chosen action, or -1 for an ordinary action.
    readonly property int commonActionId: actionId >= 0 && graph.objectId >= 0 ? graph.getCommonActionIdByActionId(actionId) : -1
    property var actions: []
    property var links: []
    property var groups: []
    // The action a new link is drawn from, while the graph links.
    property int linkSource: -1
    // The action a pasted link starts from until the click on the action it goes to.
    property int pasteLinkSource: -1
    property int pasteLinkSourceShortcut: -1
    property alias graph: graph
    // The side list, whose choice a deletion drops; none: null.
    property var itemList: null

    // The canvas spans a fixed area of graph units; its top left is graph point (originX, originY).
    readonly property int graphMinX: -16368
    readonly property int graphMaxX: 16367
    readonly property int graphMinY: -16368
    readonly property int graphMaxY: 16367
    readonly property real originX: graphMinX
    readonly property real originY: graphMinY
    readonly property real areaWidth: graphMaxX - graphMinX + 1
    readonly property real areaHeight: graphMaxY - graphMinY + 1
    // The zoom the scroll position was last laid out for, so that a zoom keeps the middle, or the
    // point of the view given by setPositionAnchor for the next zoom.
    property real shownScaling: 1
    property var zoomAnchor: null
    // Graph point (0, 0) goes to the middle once the view has its size.
    property bool centrePending: true

    function refresh() {
        actions = graph.actions()
        links = graph.links()
        groups = graph.groups()
        // What the graph does not draw (an action in a collapsed group, a link a bunch stands
        // for) stays chosen while the object has it: the side list shows it and its settings.
        if (!kept(actions, Gui.TypeAction, actionId))
            actionId = -1
        if (!kept(links, Gui.TypeActionLink, linkId))
            linkId = -1
        if (!kept(groups, Gui.TypeActionGroup, groupId))
            groupId = -1
        contextMenu.forgetGone()
    }
    function kept(drawn, type, id) {
        return drawn.some(function(e) { return e.id === id }) || hasElement(type, id)
    }
    // Whether the object has the action, link or group, drawn or not.
    function hasElement(type, id) {
        if (id < 0)
            return false
        if (type === Gui.TypeAction)
            return ProjectData.getObjectActionValue(objectId, id, "id") === id
        if (type === Gui.TypeActionLink)
            return ProjectData.getObjectActionLinkValue(objectId, id, "id") === id
        return type === Gui.TypeActionGroup && ProjectData.getObjectActionGroupValue(objectId, id, "id") === id
    }

    // The page's choice follows the graph's focus, and the other way round.
    function readFocus() {
        var focus = graph.focusGraphItem()
        actionId = focus[0] === Gui.TypeAction ? focus[1] : -1
        linkId = focus[0] === Gui.TypeActionLink ? focus[1] : -1
        groupId = focus[0] === Gui.TypeActionGroup ? focus[1] : -1
        shortcutIndex = actionId >= 0 ? focus[3] : -1
        commonChosen = focus[1] >= 0 && focus[2] === true
        // A focus taken from the list, a jump or a menu is the element the menus act on next.
        if (focus[0] >= 0 && focus[1] >= 0)
            contextMenu.takeFocus()
    }

    // A focus already on the element stays as it is: on a shortcut box, it keeps the box's index.
    function focusOn(type, id) {
        var focus = graph.focusGraphItem()
        if (id >= 0 && (focus[0] !== type || focus[1] !== id))
            graph.setFocusGraphItem(type, id, -1)
    }

    // The choice a Delete takes: an element of the object's own program, not a common one.
    readonly property bool deletable: (actionId >= 0 || linkId >= 0 || groupId >= 0) && !commonChosen

    // Scrolls the chosen element into sight.
    function scrollToFocus() {
        Graph.scrollToFocus(view, graph, scaling)
    }

    // The graph point in the middle of the visible part of the canvas.
    function viewCentre() {
        return Qt.point(Math.round((flickableItem.contentX + viewport.width / 2) / scaling + originX),
                        Math.round((flickableItem.contentY + viewport.height / 2) / scaling + originY))
    }

    // Adds an action in the middle of the view, into the chosen group if one is chosen. The common
    // actions' group holds the common actions alone: with it chosen, the action goes into no group.
    function addActionInView() {
        var at = viewCentre()
        UndoRedo.beginSequence("appendNewObjAction")
        var id = addAction(at.x, at.y, commonChosen ? -1 : groupId)
        UndoRedo.endSequence()
        if (id >= 0)
            graph.setFocusGraphItem(Gui.TypeAction, id, -1)
        return id
    }

    function addGroupInView() {
        var at = viewCentre()
        UndoRedo.beginSequence("appendNewObjGroup")
        var id = ProjectData.appendNewObjGroup(objectId, at.x, at.y)
        UndoRedo.endSequence()
        if (id >= 0)
            graph.setFocusGraphItem(Gui.TypeActionGroup, id, -1)
        return id
    }

    // Deletes the chosen action (or shortcut box), link or group in one step.
    function deleteFocused() {
        var focus = graph.focusGraphItem()
        if (focus[1] < 0 || focus[2])
            return
        deleteList([[focus[0], focus[1], focus[3]]], "removeObjAction/Link/Group")
    }

    // Elements given as [type, id, shortcutIndex] go in one step: the shortcut boxes first, then
    // the actions, the links they did not take with them, and the groups. The toolbar's deletion of
    // the chosen element names its step apart from the menu's.
    function deleteList(elements, stepName) {
        if (itemList)
            itemList.clearSelection()
        contextMenu.clear()
        var ofType = function(type, shortcuts) {
            return elements.filter(function(e) { return e[0] === type && (type !== Gui.TypeAction || (e[2] >= 0) === shortcuts) })
        }
        UndoRedo.beginSequence(stepName || "removeObjectAction/Link/Group")
        ofType(Gui.TypeAction, true).forEach(function(e) { ProjectData.removeObjAction(objectId, e[1], e[2]) })
        ofType(Gui.TypeAction, false).forEach(function(e) { ProjectData.removeObjAction(objectId, e[1], -1) })
        // A link a bunch stands for is not drawn but is still the object's, and goes too.
        ofType(Gui.TypeActionLink).forEach(function(e) {
            if (hasElement(Gui.TypeActionLink, e[1]))
                ProjectData.removeObjLink(objectId, e[1])
        })
        ofType(Gui.TypeActionGroup).forEach(function(e) { ProjectData.removeObjGroup(objectId, e[1]) })
        UndoRedo.endSequence()
        // The page reads its list and settings again on the graph's change.
        graph.refresh()
    }

    // A point of the canvas in graph units.
    function graphX(mouseX) { return mouseX / scaling + graphMinX }
    function graphY(mouseY) { return mouseY / scaling + graphMinY }

    // Scrolls the view so that the graph point is in its middle, on a whole pixel.
    function showInMiddle(point) {
        showAt(point, Qt.point(viewport.width / 2, viewport.height / 2))
    }

    // Scrolls the view so that the graph point lies at the point of the view.
    function showAt(point, at) {
        flickableItem.contentX = Math.max(0, Math.min(Math.round((point.x - originX) * scaling - at.x),
                                                      areaWidth * scaling - viewport.width))
        flickableItem.contentY = Math.max(0, Math.min(Math.round((point.y - originY) * scaling - at.y),
                                                      areaHeight * scaling - viewport.height))
    }

    // The next zoom keeps the graph point under this point of the view in place.
    function setPositionAnchor(x, y) { zoomAnchor = Qt.point(x, y) }

    function zoomIn() { scaling = Math.min(maximumScaling, scaling + scalingStep) }
    function zoomOut() { scaling = Math.max(minimumScaling, scaling - scalingStep) }

    function placePendingCentre() {
        if (!centrePending || viewport.width <= 0 || viewport.height <= 0)
            return
        centrePending = false
        showInMiddle(Qt.point(0, 0))
        // A focus chosen before the view had its size is brought into sight.
        scrollToFocus()
    }

    function groupOf(actionId) {
        var action = actions.filter(function(a) { return a.id === actionId })[0]
        return action ? action.groupId : -1
    }

    // A new action of a group: the group's box takes it in within the same step.
    function addAction(x, y, groupId) {
        var id = ProjectData.appendNewObjAction(objectId, Math.round(x), Math.round(y), groupId)
        if (id >= 0 && groupId >= 0)
            graph.updateGroupGeometry(groupId)
        if (id >= 0)
            actionId = id
        return id
    }

    function addLink(fromId, toId) {
        if (fromId < 0 || toId < 0 || fromId === toId)
            return -1
        var id = ProjectData.appendNewObjLink(objectId, fromId, toId)
        if (id >= 0)
            linkId = id
        return id
    }

    function pasteAction(x, y, groupId) {
        var id = ProjectData.pasteObjectAction(objectId, Gui.TypeAction, groupId, Math.round(x), Math.round(y), -1)
        if (id >= 0)
            actionId = id
        return id
    }

    // A pasted link starts at the action's box (or its shortcut's) and joins the box of the next
    // click.
    function startPasteLink(actionId, shortcutIndex, x, y) {
        pasteLinkSource = actionId
        pasteLinkSourceShortcut = shortcutIndex
        graph.startPasteLinking(Gui.TypeAction, actionId, shortcutIndex, x, y)
    }

    function pasteLink(fromId, fromShortcut, toId, toShortcut) {
        pasteLinkSource = -1
        pasteLinkSourceShortcut = -1
        graph.stopLinking()
        var id = ProjectData.pasteObjectAction(objectId, Gui.TypeActionLink, fromId, toId, fromShortcut, toShortcut)
        if (id >= 0) {
            actionId = -1
            linkId = id
        }
        return id
    }

    function copySelected(actionId, linkId) {
        if (actionId >= 0)
            ProjectData.copyObjectAction(objectId, Gui.TypeAction, actionId)
        else if (linkId >= 0)
            ProjectData.copyObjectAction(objectId, Gui.TypeActionLink, linkId)
    }

    // Only what went to the clipboard is taken away.
    function cutSelected(actionId, linkId) {
        copySelected(actionId, linkId)
        if (actionId >= 0)
            deleteList([[Gui.TypeAction, actionId, -1]])
        else if (linkId >= 0)
            deleteList([[Gui.TypeActionLink, linkId, -1]])
    }

    function openMenu(x, y, actionId, linkId, groupId, shortcutIndex) {
        contextMenu.at = Qt.point(x, y)
        contextMenu.shortcutIndex = shortcutIndex === undefined ? -1 : shortcutIndex
        contextMenu.actionId = actionId
        contextMenu.linkId = linkId
        contextMenu.groupId = groupId
        // A common action or the common actions' group: the graph's focus tells, as the click set it.
        contextMenu.common = graph.focusGraphItem()[2] === true
        contextMenu.popup()
    }

    // A right click chooses as a press there does (a handle of the chosen box keeps it chosen,
    // a collapse square folds its group in one step), and the menu opens for the choice. No
    // release follows, so the press leaves no drag behind.
    function openMenuAt(x, y, modifiers) {
        graph.beginGesture(x, y, modifiers)
        graph.cancelGesture()
        readFocus()
        var focus = graph.focusGraphItem()
        openMenu(x, y, focus[0] === Gui.TypeAction ? focus[1] : -1, focus[0] === Gui.TypeActionLink ? focus[1] : -1,
                 focus[0] === Gui.TypeActionGroup ? focus[1] : -1, focus[0] === Gui.TypeAction ? focus[3] : -1)
    }

    // Another object opens on its initial action, unless a jump has chosen something first.
    function focusInitialAction() {
        if (objectId < 0 || graph.focusGraphItem()[1] >= 0)
            return
        var initial = ProjectData.getObjectDataValue(objectId, "initialActionId")
        // An initial action folded into a collapsed group is chosen all the same.
        if (initial === undefined || !hasElement(Gui.TypeAction, initial))
            return
        actionId = initial
        scrollToFocus()
    }

    // A double click on an action puts the object previewed in the game into that action.
    function setRunningAction(actionId) {
        if (typeof applicationWindow !== "undefined")
            applicationWindow.setPlayerAction(objectId, actionId)
    }

    // A double click on an action sets it in the running game, on a link resets the end its press
    // chose; anywhere else it cancels a picking mode as a right press does.
    function doubleClickAt(x, y, modifiers) {
        var hit = graph.getGraphItemAt(x, y)
        if (hit[0] === Gui.TypeAction && hit[1] >= 0)
            return setRunningAction(hit[1])
        if (linkId < 0)
            return graph.onRightPressed()
        // The second press's step ends here, as its release would end it: the reset is a step of
        // its own, and the release that follows drags the end back nowhere.
        graph.endGesture(x, y, modifiers)
        UndoRedo.beginSequence("objectActionGraphItem.resetLinkPointFactor")
        graph.resetLinkPointFactor()
        UndoRedo.endSequence()
    }

    onObjectIdChanged: {
        actionId = -1
        linkId = -1
        groupId = -1
        pasteLinkSource = -1
        linkSource = -1
        contextMenu.clear()
        if (typeof applicationWindow !== "undefined")
            applicationWindow.addDelayCallback(focusInitialAction)
        else
            Qt.callLater(focusInitialAction)
    }
    onActionIdChanged: focusOn(Gui.TypeAction, actionId)
    onScalingChanged: {
        var at = zoomAnchor || Qt.point(viewport.width / 2, viewport.height / 2)
        zoomAnchor = null
        var kept = Qt.point((flickableItem.contentX + at.x) / shownScaling + originX,
                            (flickableItem.contentY + at.y) / shownScaling + originY)
        shownScaling = scaling
        middleFlick.stopEasing()
        showAt(kept, at)
    }
    Component.onCompleted: placePendingCentre()

    onLinkIdChanged: focusOn(Gui.TypeActionLink, linkId)

    // The canvas in item pixels: graph units times the zoom. What is drawn over all of it is one
    // node each; the grid covers only the part in sight.
    Item {
        width: view.areaWidth * view.scaling
        height: view.areaHeight * view.scaling
        Connections {
            target: view.viewport
            function onWidthChanged() { Qt.callLater(view.placePendingCentre) }
            function onHeightChanged() { Qt.callLater(view.placePendingCentre) }
        }
        // The running game tells which action and link of its object run now.
        Connections {
            target: ProjectData
            function onPlayerActionIdChanged() {
                if (ProjectData.playerObjectId === view.objectId)
                    graph.lightupAction(ProjectData.playerActionId)
            }
            function onPlayerLinkIdChanged() {
                if (ProjectData.playerObjectId === view.objectId)
                    graph.lightupLink(ProjectData.playerLinkId)
            }
            function onPlayerInstanceIdChanged() { graph.lightupAction(-1) }
        }

        Rectangle {
            anchors.fill: parent
            color: "#404040"
        }
        MouseMiddleFlickMouseArea {
            id: middleFlick
            objectName: "objectActionGraphMiddleFlick"
            scrollView: view
        }
        ControlZoomMouseArea {
            parent: view.viewport
            anchors.fill: parent
            z: 2
            scrollView: view
            zoomSpinBox: view
        }
        // The grid boxes snap to, over the view from the whole graph unit at its top left.
        GridItem {
            objectName: "objectActionGrid"
            readonly property int firstUnitX: Math.floor(view.flickableItem.contentX / view.scaling)
            readonly property int firstUnitY: Math.floor(view.flickableItem.contentY / view.scaling)
            x: firstUnitX * view.scaling
            y: firstUnitY * view.scaling
            width: view.viewport.width + view.scaling
            height: view.viewport.height + view.scaling
            visible: view.gridShown
            scaling: view.scaling
            gridWidth: 24
            gridHeight: 24
            originX: -(firstUnitX + view.graphMinX)
            originY: -(firstUnitY + view.graphMinY)
        }
        // The axes through graph point (0, 0).
        Rectangle {
            x: -view.graphMinX * view.scaling
            width: 1
            height: parent.height
            color: "#4169E1"
        }
        Rectangle {
            y: -view.graphMinY * view.scaling
            width: parent.width
            height: 1
            color: "#4169E1"
        }
        ObjectActionGraphItem {
            id: graph
            objectId: view.objectId
            iconHidden: false
            scaling: view.scaling
            // Its own (0, 0) is the graph's; it is as large as what it draws.
            x: -view.graphMinX * view.scaling
            y: -view.graphMinY * view.scaling
            onGraphChanged: view.refresh()
            onFocusGraphItemChanged: view.readFocus()
            onLinkingChanged: {
                if (!linking)
                    view.linkSource = -1
            }
            onPasteLinkingFinished: view.pasteLink(view.pasteLinkSource, view.pasteLinkSourceShortcut, actionId, shortcutIndex)
            // The Edit menu acts on the graph while it has the keyboard.
            onActiveFocusChanged: {
                if (typeof applicationWindow === "undefined")
                    return
                if (activeFocus)
                    applicationWindow.activeMenu = editItems
                else if (applicationWindow.activeMenu === editItems)
                    applicationWindow.activeMenu = null
            }
        }

        // The main window's Edit menu runs the context menu's own entries: they act on the element
        // last clicked and at the last click point, and are enabled as in the menu.
        QtObject {
            id: editItems
            objectName: "objectActionGraphEditMenu"
            readonly property Q.MenuItem addFolderMi: addGroupItem
            readonly property Q.MenuItem addItemMi: addActionItem
            readonly property Q.MenuItem copyMi: copyItem
            readonly property Q.MenuItem cutMi: cutItem
            readonly property Q.MenuItem pasteMi: pasteActionItem.enabled ? pasteActionItem : pasteLinkItem
            readonly property Q.MenuItem deleteMi: deleteItem
        }

        Q.Menu {
            id: contextMenu
            objectName: "objectActionGraphMenu"
            title: qsTr("Action program menu")
            property point at
            property int actionId: -1
            property int linkId: -1
            property int groupId: -1
            // A shortcut box clicked: its index, else -1.
            property int shortcutIndex: -1
            property bool common: false
            // An action box of the object's own program, neither common nor a shortcut.
            readonly property bool ownBox: actionId >= 0 && !common && shortcutIndex < 0
            // The clicked element is forgotten once it is deleted.
            function clear() {
                updateContextMenuInfo(-1, -1, false, -1)
            }
            function updateContextMenuInfo(type, id, commonAction, shortcutIndex) {
                contextMenu.actionId = type === Gui.TypeAction ? id : -1
                contextMenu.linkId = type === Gui.TypeActionLink ? id : -1
                contextMenu.groupId = type === Gui.TypeActionGroup ? id : -1
                contextMenu.shortcutIndex = type === Gui.TypeAction ? shortcutIndex : -1
                contextMenu.common = id >= 0 && commonAction === true
            }
            function takeFocus() {
                var focus = graph.focusGraphItem()
                updateContextMenuInfo(focus[0], focus[1], focus[2], focus[3])
            }
            // Taken away elsewhere (an undo, the toolbar), the element is forgotten too.
            function forgetGone() {
                if (!view.kept(view.actions, Gui.TypeAction, actionId) && !view.kept(view.links, Gui.TypeActionLink, linkId)
                        && !view.kept(view.groups, Gui.TypeActionGroup, groupId))
                    clear()
            }
            // A left click outside a mode: the element it chose and its point.
            function takeClick(x, y) {
                at = Qt.point(x, y)
                takeFocus()
            }
            // The clicked element goes alone, a shortcut box without its action.
            function deleteClicked() {
                if (actionId >= 0)
                    view.deleteList([[Gui.TypeAction, actionId, shortcutIndex]])
                else if (linkId >= 0)
                    view.deleteList([[Gui.TypeActionLink, linkId, -1]])
                else if (groupId >= 0)
                    view.deleteList([[Gui.TypeActionGroup, groupId, -1]])
            }
            Q.MenuItem {
                id: addActionItem
                text: qsTr("Add action")
                enabled: contextMenu.actionId < 0 && contextMenu.linkId < 0 && !contextMenu.common
                onTriggered: {
                    Tutorial.report("onActionTriggered", "AddAction")
                    UndoRedo.beginSequence("appendNewObjAction")
                    var id = view.addAction(contextMenu.at.x, contextMenu.at.y, contextMenu.groupId)
                    UndoRedo.endSequence()
                    if (id >= 0)
                        graph.setFocusGraphItem(Gui.TypeAction, id, -1)
                }
            }
            Q.MenuItem {
                text: qsTr("Add link")
                enabled: contextMenu.actionId >= 0 && !contextMenu.common
                onTriggered: {
                    Tutorial.report("onActionTriggered", "AddLink")
                    view.linkSource = contextMenu.actionId
                    graph.startLinking(Gui.TypeAction, contextMenu.actionId, contextMenu.shortcutIndex, contextMenu.at.x, contextMenu.at.y)
                }
            }
            Q.MenuItem {
                id: addGroupItem
                text: qsTr("Add group box")
                enabled: contextMenu.actionId < 0 && contextMenu.linkId < 0 && contextMenu.groupId < 0
                onTriggered: {
                    Tutorial.report("onActionTriggered", "AddGroup")
                    UndoRedo.beginSequence("appendNewObjGroup")
                    var id = ProjectData.appendNewObjGroup(view.objectId, Math.round(contextMenu.at.x),
                                                           Math.round(contextMenu.at.y))
                    UndoRedo.endSequence()
                    if (id >= 0)
                        graph.setFocusGraphItem(Gui.TypeActionGroup, id, -1)
                }
            }
            Q.MenuItem {
                text: qsTr("Move into group")
                enabled: contextMenu.ownBox && view.groupOf(contextMenu.actionId) < 0
                onTriggered: {
                    Tutorial.report("onActionTriggered", "MoveIntoGroup")
                    graph.startGroupSelecting(contextMenu.actionId)
                }
            }
            Q.MenuItem {
                text: qsTr("Move into this group")
                enabled: contextMenu.groupId >= 0 && !contextMenu.common
                onTriggered: {
                    Tutorial.report("onActionTriggered", "MoveIntoThisGroup")
                    graph.startActionSelecting(contextMenu.groupId)
                }
            }
            Q.MenuItem {
                text: qsTr("Move out of group")
                enabled: contextMenu.actionId >= 0 && !contextMenu.common && view.groupOf(contextMenu.actionId) >= 0
                onTriggered: {
                    Tutorial.report("onActionTriggered", "MoveOutOfGroup")
                    var moved = contextMenu.actionId
                    graph.moveOutOfGroup(moved)
                    // The action that left its group is the chosen element again.
                    graph.setFocusGraphItem(Gui.TypeAction, moved, -1)
                }
            }
            Q.MenuSeparator {}
            Q.MenuItem {
                id: copyItem
                text: qsTr("Copy")
                enabled: contextMenu.ownBox || contextMenu.linkId >= 0 && !contextMenu.common
                onTriggered: view.copySelected(contextMenu.actionId, contextMenu.linkId)
            }
            Q.MenuItem {
                id: cutItem
                text: qsTr("Cut")
                enabled: contextMenu.ownBox || contextMenu.linkId >= 0 && !contextMenu.common
                onTriggered: view.cutSelected(contextMenu.actionId, contextMenu.linkId)
            }
            Q.MenuItem {
                id: pasteActionItem
                text: qsTr("Paste action")
                enabled: ProjectData.mimeType === "ObjectActionBox/Item" && contextMenu.actionId < 0
                         && contextMenu.linkId < 0 && !contextMenu.common
                onTriggered: view.pasteAction(contextMenu.at.x, contextMenu.at.y, contextMenu.groupId)
            }
            Q.MenuItem {
                id: pasteLinkItem
                text: qsTr("Paste link")
                enabled: ProjectData.mimeType === "ObjectActionLink/Item" && contextMenu.actionId >= 0 && !contextMenu.common
                onTriggered: view.startPasteLink(contextMenu.actionId, contextMenu.shortcutIndex, contextMenu.at.x,
                                                 contextMenu.at.y)
            }
            Q.MenuSeparator {}
            Q.MenuItem {
                text: qsTr("Reverse link")
                enabled: contextMenu.linkId >= 0
                         && ProjectData.getObjectActionLinkValue(view.objectId, contextMenu.linkId, "linkType") === Gui.LinkTypeNormal
                onTriggered: {
                    Tutorial.report("onActionTriggered", "ReverseLink")
                    graph.reverseLink(contextMenu.linkId)
                }
            }
            Q.MenuItem {
                id: deleteItem
                objectName: "deleteMenuItem"
                text: qsTr("Delete")
                enabled: (contextMenu.actionId >= 0 || contextMenu.linkId >= 0 || contextMenu.groupId >= 0)
                         && !contextMenu.common
                onTriggered: contextMenu.deleteClicked()
            }
            Q.MenuItem {
                text: qsTr("Initial action")
                enabled: contextMenu.ownBox
                onTriggered: {
                    Tutorial.report("onActionTriggered", "InitialAction")
                    var previous = ProjectData.getObjectDataValue(view.objectId, "initialActionId")
                    UndoRedo.beginSequence("set initialActionId")
                    ProjectData.setObjectDataValue(view.objectId, "initialActionId", contextMenu.actionId)
                    UndoRedo.endSequence()
                    // The old and the new initial box change their look.
                    graph.refreshActionIdList([previous, contextMenu.actionId])
                    view.initialActionChanged()
                }
            }
            Q.MenuItem {
                text: qsTr("Make a shortcut")
                enabled: contextMenu.ownBox
                onTriggered: {
                    Tutorial.report("onActionTriggered", "MakeShortcut")
                    UndoRedo.beginSequence("make shortcut")
                    var index = graph.makeShortcut(contextMenu.actionId)
                    UndoRedo.endSequence()
                    if (index >= 0)
                        graph.setFocusGraphItem(Gui.TypeAction, contextMenu.actionId, index)
                }
            }
        }

        // Every gesture goes to the graph item, in graph units.
        MouseArea {
            id: mouseArea
            objectName: "objectActionGraphMouseArea"
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            enabled: view.objectId >= 0
            hoverEnabled: graph.linking || graph.pasteLinking
            onPressed: {
                graph.forceActiveFocus()
                contextMenu.clear()
                var picking = graph.linking || graph.pasteLinking || graph.groupSelecting || graph.actionSelecting
                var x = view.graphX(mouse.x), y = view.graphY(mouse.y)
                if (mouse.button === Qt.RightButton) {
                    // A right press that ends a mode is done with: it passes on to what lies beneath.
                    // Otherwise the menu opens on the click.
                    if (graph.onRightPressed())
                        mouse.accepted = false
                    return
                }
                var changed = graph.beginGesture(x, y, mouse.modifiers)
                view.readFocus()
                // A pick is done with at its press, in a step of its own: it passes on too, and
                // its release and click choose nothing.
                if (picking) {
                    mouse.accepted = false
                    return
                }
                if (changed)
                    contextMenu.at = Qt.point(x, y)
                contextMenu.takeFocus()
            }
            onPositionChanged: graph.onPositionChanged(view.graphX(mouse.x), view.graphY(mouse.y), mouse.modifiers)
            onReleased: {
                graph.endGesture(view.graphX(mouse.x), view.graphY(mouse.y), mouse.modifiers)
                view.readFocus()
            }
            onCanceled: {
                graph.stopLinking()
                graph.cancelGesture()
            }
            onClicked: {
                if (mouse.button === Qt.RightButton)
                    view.openMenuAt(view.graphX(mouse.x), view.graphY(mouse.y), mouse.modifiers)
                else
                    contextMenu.takeClick(view.graphX(mouse.x), view.graphY(mouse.y))
            }
            // Only the left button double-clicks.
            onDoubleClicked: {
                if (mouse.button === Qt.LeftButton)
                    view.doubleClickAt(view.graphX(mouse.x), view.graphY(mouse.y), mouse.modifiers)
            }
        }
    }
}
