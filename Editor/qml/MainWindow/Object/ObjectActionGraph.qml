import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0

// The action program of one object: action boxes and group boxes joined by links. Boxes are
// dragged to move them; dragging from one action to another with Shift held joins them by a
// new link; clicking an action or a link selects it; the context menu adds and removes
// actions, groups and links, turns links round, collapses groups and puts actions into them,
// and copies, cuts and pastes action boxes and links (a pasted link joins the action chosen
// with the next click on another action). Every edit is one undo step.
Q.ScrollView {
    id: view
    property int objectId: -1
    property int actionId: -1
    property int linkId: -1
    property var actions: []
    property var links: []
    property var groups: []
    // The action a new link starts from while Shift is held, and where the pointer is.
    property int linkSource: -1
    property point linkPointer: Qt.point(0, 0)
    // The action a pasted link starts from until the click on the action it goes to.
    property int pasteLinkSource: -1
    property alias graph: graph

    // Graph units may be negative: the drawing starts a margin before the leftmost, topmost box.
    readonly property real originX: Math.min(0, extent("x", "x", Math.min, 0)) - 100
    readonly property real originY: Math.min(0, extent("y", "y", Math.min, 0)) - 100
    readonly property real areaWidth: Math.max(viewport.width, extent("x", "width", Math.max, 0) - originX + 200)
    readonly property real areaHeight: Math.max(viewport.height, extent("y", "height", Math.max, 0) - originY + 200)

    function refresh() {
        actions = graph.actions()
        links = graph.links()
        groups = graph.groups()
        if (!actions.some(function(a) { return a.id === actionId }))
            actionId = -1
        if (!links.some(function(l) { return l.id === linkId }))
            linkId = -1
        linkCanvas.requestPaint()
    }

    // The far edge of the boxes along an axis (start + size), or their near edge when size is the start.
    function extent(position, size, pick, start) {
        var result = start
        actions.concat(groups).forEach(function(box) {
            result = pick(result, box[position] + (size === position ? 0 : box[size]))
        })
        return result
    }

    function actionAt(x, y) {
        for (var i = actions.length - 1; i >= 0; i--) {
            var a = actions[i]
            if (x >= a.x && x < a.x + a.width && y >= a.y && y < a.y + a.height)
                return a.id
        }
        return -1
    }

    // The link whose line passes within a few units of the point, -1 for none.
    function linkAt(x, y) {
        var best = -1, bestDistance = 6
        links.forEach(function(link) {
            var p = link.points
            for (var i = 0; i + 3 < p.length; i += 2) {
                var d = segmentDistance(x, y, p[i], p[i + 1], p[i + 2], p[i + 3])
                if (d < bestDistance) {
                    bestDistance = d
                    best = link.id
                }
            }
        })
        return best
    }

    function segmentDistance(x, y, x1, y1, x2, y2) {
        var dx = x2 - x1, dy = y2 - y1
        var length2 = dx * dx + dy * dy
        var t = length2 > 0 ? Math.max(0, Math.min(1, ((x - x1) * dx + (y - y1) * dy) / length2)) : 0
        var px = x1 + t * dx - x, py = y1 + t * dy - y
        return Math.sqrt(px * px + py * py)
    }

    function isCollapsed(groupId) {
        return groups.some(function(group) { return group.id === groupId && group.collapsed })
    }

    function groupOf(actionId) {
        var action = actions.filter(function(a) { return a.id === actionId })[0]
        return action ? action.groupId : -1
    }

    function addAction(x, y) {
        var id = ProjectData.appendNewObjAction(objectId, Math.round(x), Math.round(y), -1)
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

    function pasteLink(fromId, toId) {
        pasteLinkSource = -1
        var id = ProjectData.pasteObjectAction(objectId, Gui.TypeActionLink, fromId, toId, -1, -1)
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

    function cutSelected(actionId, linkId) {
        copySelected(actionId, linkId)
        UndoRedo.beginSequence("removeObjectAction/Link/Group")
        if (actionId >= 0)
            ProjectData.removeObjAction(objectId, actionId, -1)
        else if (linkId >= 0)
            ProjectData.removeObjLink(objectId, linkId)
        UndoRedo.endSequence()
    }

    // Several steps of the automatic layout, undone as one.
    function layApart(steps) {
        UndoRedo.beginSequence("applyApart")
        for (var i = 0; i < steps; i++)
            graph.applyApart()
        UndoRedo.endSequence()
    }

    function openMenu(x, y, actionId, linkId, groupId) {
        contextMenu.at = Qt.point(x, y)
        contextMenu.actionId = actionId
        contextMenu.linkId = linkId
        contextMenu.groupId = groupId
        contextMenu.popup()
    }

    onObjectIdChanged: {
        actionId = -1
        linkId = -1
        pasteLinkSource = -1
    }
    onLinkIdChanged: linkCanvas.requestPaint()

    Item {
        width: view.areaWidth
        height: view.areaHeight

        ObjectActionGraphItem {
            id: graph
            objectId: view.objectId
            width: view.areaWidth
            height: view.areaHeight
            onGraphChanged: view.refresh()
        }

        Rectangle {
            width: view.areaWidth
            height: view.areaHeight
            color: "#404040"
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                enabled: view.objectId >= 0
                onClicked: {
                    var id = view.linkAt(mouse.x + view.originX, mouse.y + view.originY)
                    view.pasteLinkSource = -1
                    view.actionId = -1
                    view.linkId = id
                    if (mouse.button === Qt.RightButton)
                        view.openMenu(mouse.x + view.originX, mouse.y + view.originY, -1, id, -1)
                }
            }
        }

        Q.Menu {
            id: contextMenu
            property point at
            property int actionId: -1
            property int linkId: -1
            property int groupId: -1
            Q.MenuItem {
                text: qsTr("Add action")
                onTriggered: view.addAction(contextMenu.at.x, contextMenu.at.y)
            }
            Q.MenuItem {
                text: qsTr("Add group box")
                onTriggered: ProjectData.appendNewObjGroup(view.objectId, Math.round(contextMenu.at.x),
                                                           Math.round(contextMenu.at.y))
            }
            Q.MenuItem {
                text: qsTr("Remove action")
                visible: contextMenu.actionId >= 0
                onTriggered: ProjectData.removeObjAction(view.objectId, contextMenu.actionId, -1)
            }
            Q.Menu {
                id: groupMenu
                title: qsTr("Put into group")
                visible: contextMenu.actionId >= 0 && view.groups.length > 0
                Instantiator {
                    model: view.groups
                    Q.MenuItem {
                        text: modelData.name
                        enabled: view.groupOf(contextMenu.actionId) !== modelData.id
                        onTriggered: ProjectData.moveObjActionToGroup(view.objectId, contextMenu.actionId, modelData.id)
                    }
                    onObjectAdded: groupMenu.insertItem(index, object)
                    onObjectRemoved: groupMenu.removeItem(object)
                }
            }
            Q.MenuItem {
                text: qsTr("Take out of group")
                visible: contextMenu.actionId >= 0 && view.groupOf(contextMenu.actionId) >= 0
                onTriggered: ProjectData.moveObjActionToGroup(view.objectId, contextMenu.actionId, -1)
            }
            Q.MenuItem {
                text: qsTr("Reverse link")
                visible: contextMenu.linkId >= 0
                onTriggered: ProjectData.reverseObjLink(view.objectId, contextMenu.linkId)
            }
            Q.MenuItem {
                text: qsTr("Remove link")
                visible: contextMenu.linkId >= 0
                onTriggered: ProjectData.removeObjLink(view.objectId, contextMenu.linkId)
            }
            Q.MenuItem {
                text: view.isCollapsed(contextMenu.groupId) ? qsTr("Expand group box") : qsTr("Collapse group box")
                visible: contextMenu.groupId >= 0
                onTriggered: ProjectData.setObjectActionGroupCollapsed(view.objectId, contextMenu.groupId,
                                                                       !view.isCollapsed(contextMenu.groupId))
            }
            Q.MenuItem {
                text: qsTr("Remove group box")
                visible: contextMenu.groupId >= 0
                onTriggered: ProjectData.removeObjGroup(view.objectId, contextMenu.groupId)
            }
            Q.MenuSeparator {}
            Q.MenuItem {
                text: qsTr("Copy")
                visible: contextMenu.actionId >= 0 || contextMenu.linkId >= 0
                onTriggered: view.copySelected(contextMenu.actionId, contextMenu.linkId)
            }
            Q.MenuItem {
                text: qsTr("Cut")
                visible: contextMenu.actionId >= 0 || contextMenu.linkId >= 0
                onTriggered: view.cutSelected(contextMenu.actionId, contextMenu.linkId)
            }
            Q.MenuItem {
                text: qsTr("Paste action")
                visible: ProjectData.mimeType === "ObjectActionBox/Item" && contextMenu.actionId < 0
                         && contextMenu.linkId < 0
                onTriggered: view.pasteAction(contextMenu.at.x, contextMenu.at.y, contextMenu.groupId)
            }
            Q.MenuItem {
                text: qsTr("Paste link")
                visible: ProjectData.mimeType === "ObjectActionLink/Item" && contextMenu.actionId >= 0
                onTriggered: view.pasteLinkSource = contextMenu.actionId
            }
            Q.MenuSeparator {}
            Q.MenuItem {
                text: qsTr("Lay boxes apart")
                enabled: view.actions.length > 1
                onTriggered: view.layApart(60)
            }
        }

        Repeater {
            model: view.groups
            Rectangle {
                objectName: "group" + modelData.id
                x: modelData.x - view.originX
                y: modelData.y - view.originY
                width: modelData.width
                height: modelData.height
                color: modelData.collapsed ? modelData.color : "transparent"
                border.color: modelData.color
                border.width: 2
                Text {
                    x: 4
                    y: 2
                    text: modelData.name
                    color: "white"
                }
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.RightButton
                    onClicked: {
                        var at = mapToItem(linkCanvas, mouse.x, mouse.y)
                        view.openMenu(at.x + view.originX, at.y + view.originY, -1, -1, modelData.id)
                    }
                }
            }
        }

        Canvas {
            id: linkCanvas
            width: view.areaWidth
            height: view.areaHeight
            onPaint: {
                var ctx = getContext("2d")
                ctx.clearRect(0, 0, width, height)
                ctx.save()
                ctx.translate(-view.originX, -view.originY)
                view.links.forEach(function(link) {
                    var p = link.points
                    if (p.length < 4)
                        return
                    var selected = link.id === view.linkId
                    ctx.strokeStyle = selected ? "orange" : (link.linkType === 0 ? "white" : "#80c0ff")
                    ctx.fillStyle = ctx.strokeStyle
                    ctx.lineWidth = selected ? 3 : 2
                    ctx.beginPath()
                    ctx.moveTo(p[0], p[1])
                    for (var i = 2; i + 1 < p.length; i += 2)
                        ctx.lineTo(p[i], p[i + 1])
                    ctx.stroke()
                    var n = p.length
                    var angle = Math.atan2(p[n - 1] - p[n - 3], p[n - 2] - p[n - 4])
                    ctx.beginPath()
                    ctx.moveTo(p[n - 2], p[n - 1])
                    ctx.lineTo(p[n - 2] - 10 * Math.cos(angle - 0.4), p[n - 1] - 10 * Math.sin(angle - 0.4))
                    ctx.lineTo(p[n - 2] - 10 * Math.cos(angle + 0.4), p[n - 1] - 10 * Math.sin(angle + 0.4))
                    ctx.closePath()
                    ctx.fill()
                })
                var from = view.actions.filter(function(a) { return a.id === view.linkSource })[0]
                if (from) {
                    ctx.strokeStyle = "yellow"
                    ctx.lineWidth = 2
                    ctx.beginPath()
                    ctx.moveTo(from.x + from.width / 2, from.y + from.height / 2)
                    ctx.lineTo(view.linkPointer.x, view.linkPointer.y)
                    ctx.stroke()
                }
                ctx.restore()
            }
        }

        // Shortcut boxes: drawn like their action, fainter, and picked as the action.
        Repeater {
            model: view.actions
            Item {
                readonly property var action: modelData
                Repeater {
                    model: action.shortcuts
                    Rectangle {
                        objectName: "shortcut" + action.id + "_" + index
                        x: modelData.x - view.originX
                        y: modelData.y - view.originY
                        width: modelData.width
                        height: modelData.height
                        radius: 6
                        color: action.color
                        opacity: 0.6
                        border.color: view.actionId === action.id ? "orange" : "#202020"
                        Text {
                            anchors.centerIn: parent
                            width: parent.width - 8
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            text: modelData.name
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                view.actionId = action.id
                                view.linkId = -1
                            }
                        }
                    }
                }
            }
        }

        Repeater {
            model: view.actions
            Rectangle {
                id: actionBox
                objectName: "action" + modelData.id
                x: modelData.x - view.originX
                y: modelData.y - view.originY
                width: modelData.width
                height: modelData.height
                radius: 6
                color: modelData.color
                border.color: view.actionId === modelData.id ? "orange" : (modelData.initial ? "#60ff60" : "#202020")
                border.width: view.actionId === modelData.id || modelData.initial ? 3 : 1
                Text {
                    anchors.centerIn: parent
                    width: parent.width - 8
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: modelData.name
                }
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    drag.target: view.linkSource >= 0 ? null : actionBox
                    drag.threshold: 4
                    onClicked: {
                        if (mouse.button === Qt.LeftButton && view.pasteLinkSource >= 0) {
                            view.pasteLink(view.pasteLinkSource, modelData.id)
                            return
                        }
                        view.actionId = modelData.id
                        view.linkId = -1
                        if (mouse.button !== Qt.RightButton)
                            return
                        var at = mapToItem(linkCanvas, mouse.x, mouse.y)
                        view.openMenu(at.x + view.originX, at.y + view.originY, modelData.id, -1, -1)
                    }
                    onPressed: {
                        if (mouse.modifiers & Qt.ShiftModifier)
                            view.linkSource = modelData.id
                    }
                    onPositionChanged: {
                        if (view.linkSource < 0)
                            return
                        var at = mapToItem(linkCanvas, mouse.x, mouse.y)
                        view.linkPointer = Qt.point(at.x + view.originX, at.y + view.originY)
                        linkCanvas.requestPaint()
                    }
                    onReleased: {
                        if (view.linkSource >= 0) {
                            var at = mapToItem(linkCanvas, mouse.x, mouse.y)
                            var source = view.linkSource
                            view.linkSource = -1
                            linkCanvas.requestPaint()
                            view.addLink(source, view.actionAt(at.x + view.originX, at.y + view.originY))
                            return
                        }
                        var x = Math.round(actionBox.x + view.originX), y = Math.round(actionBox.y + view.originY)
                        if (x !== modelData.x || y !== modelData.y)
                            graph.moveAction(modelData.id, x, y)
                    }
                }
            }
        }
    }
}
