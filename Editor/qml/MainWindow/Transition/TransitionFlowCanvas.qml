import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0
import "../../Singletons"

// The screen flow drawn as boxes joined by arrows. Screens and group boxes are dragged to
// move them; dragging from one screen to another with Shift held joins them by a new link;
// clicking a link or a group box selects it; the selected link shows handles: its ends are
// dragged onto another screen or along their own, its bends are moved (a double click takes
// one out) and the handle in the middle of a segment is dragged out into a new bend; a scene
// dropped from the scene list is placed where it lands; the context menu places scenes, adds
// group boxes and removes what lies under the pointer. Every edit is one undo step.
Q.ScrollView {
    id: canvas
    property int linkId: -1
    property int groupId: -1
    property var screens: []
    property var links: []
    property var groups: []
    // The screen a new link starts from while Shift is held, and where the pointer is.
    property int linkSource: -1
    property point linkPointer: Qt.point(0, 0)
    // A copied link is pasted between two screens chosen one after the other.
    property bool linkCopied: false
    // Scene screens show their scene's picture behind the name.
    property bool thumbnails: false
    // Makes each picture address new, so that the screens ask for it again.
    property int pictureCounter: 0
    property int pasteSource: -1
    signal linkSelected(int linkId)
    signal groupSelected(int groupId)
    signal edited()

    readonly property real areaWidth: Math.max(viewport.width, extent("x", "width") + 200)
    readonly property real areaHeight: Math.max(viewport.height, extent("y", "height") + 200)

    function refresh() {
        screens = flowModel.screens()
        links = flowModel.links()
        groups = flowModel.groups()
        linkCanvas.requestPaint()
        if (thumbnails)
            refreshPictures()
    }

    function extent(position, size) {
        var far = 0
        screens.concat(groups).forEach(function(box) { far = Math.max(far, box[position] + box[size]) })
        return far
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

    // A screen for the scene at the point, one undo step; -1 when the scene cannot go there.
    function placeScene(sceneId, x, y) {
        if (!canPlaceScene(sceneId))
            return -1
        var screenId = -1
        edit(function() { screenId = ProjectData.appendNewTransitionFlowScreen(true, sceneId, Math.round(x), Math.round(y)) })
        return screenId
    }

    function openMenu(x, y, screenId, linkId, groupId) {
        contextMenu.at = Qt.point(x, y)
        contextMenu.screenId = screenId
        contextMenu.linkId = linkId
        contextMenu.groupId = groupId
        contextMenu.scenes = unplacedScenes()
        contextMenu.popup()
    }

    function isStart(screenId) {
        return screens.some(function(screen) { return screen.id === screenId && screen.start })
    }

    function isCollapsed(groupId) {
        return groups.some(function(group) { return group.id === groupId && group.collapsed })
    }

    function edit(change) {
        change()
        refresh()
        edited()
    }

    // The handles of the selected link: its two ends, its bends and the middle of each segment.
    function linkHandles() {
        var link = links.filter(function(l) { return l.id === linkId })[0]
        if (!link || link.linkType !== 0)
            return []
        var p = link.points, n = p.length / 2, handles = []
        for (var i = 0; i < n; i++) {
            var kind = i === 0 || i === n - 1 ? "end" : "bend"
            handles.push({ "kind": kind, "index": i, "x": p[2 * i], "y": p[2 * i + 1] })
            if (i + 1 < n)
                handles.push({ "kind": "middle", "index": i, "x": (p[2 * i] + p[2 * i + 2]) / 2,
                               "y": (p[2 * i + 1] + p[2 * i + 3]) / 2 })
        }
        return handles
    }

    // A handle let go at (x, y): the edit it stands for.
    function dropHandle(handle, x, y) {
        var id = linkId, n = links.filter(function(l) { return l.id === id })[0].points.length / 2
        if (handle.kind === "end")
            flowModel.moveLinkEnd(id, handle.index === n - 1, Math.round(x), Math.round(y))
        else if (handle.kind === "bend")
            flowModel.moveBend(id, handle.index, Math.round(x), Math.round(y))
        else
            flowModel.insertBend(id, handle.index, Math.round(x), Math.round(y))
        refresh()
        edited()
    }

    function screenAt(x, y) {
        for (var i = screens.length - 1; i >= 0; i--) {
            var s = screens[i]
            if (x >= s.x && x < s.x + s.width && y >= s.y && y < s.y + s.height)
                return s.id
        }
        return -1
    }

    // The link whose line passes within a few pixels of the point, -1 for none.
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

    onLinkIdChanged: linkCanvas.requestPaint()
    onThumbnailsChanged: if (thumbnails) refreshPictures()

    // Scenes without a picture get one; a new picture shows at once.
    function refreshPictures() {
        if (typeof applicationWindow !== "undefined" && applicationWindow.refreshSceneIcon)
            screens.forEach(function(s) { if (s.sceneId >= 0) applicationWindow.refreshSceneIcon(s.sceneId, true) })
        pictureCounter++
    }

    Component.onCompleted: refresh()

    Item {
        width: canvas.areaWidth
        height: canvas.areaHeight

        TransitionFlowCanvasModel {
            id: flowModel
            onChanged: canvas.refresh()
        }

        Connections {
            target: ProjectData
            enabled: canvas.thumbnails
            function onSceneIconChanged(sceneId) { canvas.pictureCounter++ }
        }

        Rectangle {
            width: canvas.areaWidth
            height: canvas.areaHeight
            color: "#404040"
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onClicked: {
                    var id = canvas.linkAt(mouse.x, mouse.y)
                    if (mouse.button === Qt.RightButton)
                        canvas.openMenu(mouse.x, mouse.y, -1, id, -1)
                    else
                        canvas.linkSelected(id)
                }
            }
            // Scenes dragged from the flow page's scene list land where they are dropped.
            DropArea {
                objectName: "sceneDropArea"
                anchors.fill: parent
                keys: ["SceneList/Item"]
                onEntered: drag.accepted = drag.source && drag.source.itemId !== undefined
                           && canvas.canPlaceScene(drag.source.itemId)
                onDropped: {
                    if (drop.source && canvas.placeScene(drop.source.itemId, drop.x, drop.y) >= 0)
                        drop.accept(Qt.CopyAction)
                }
            }
        }

        Q.Menu {
            id: contextMenu
            property point at
            property int screenId: -1
            property int linkId: -1
            property int groupId: -1
            property var scenes: []
            Q.Menu {
                title: qsTr("Place scene")
                enabled: contextMenu.scenes.length > 0
                Instantiator {
                    model: contextMenu.scenes
                    Q.MenuItem {
                        text: modelData.name
                        onTriggered: canvas.placeScene(modelData.id, contextMenu.at.x, contextMenu.at.y)
                    }
                    onObjectAdded: parent.insertItem(index, object)
                    onObjectRemoved: parent.removeItem(object)
                }
            }
            Q.MenuItem {
                text: qsTr("Add group box")
                onTriggered: canvas.edit(function() {
                    ProjectData.appendNewTransitionFlowGroup(Math.round(contextMenu.at.x), Math.round(contextMenu.at.y))
                })
            }
            Q.MenuItem {
                text: qsTr("Remove screen")
                visible: contextMenu.screenId >= 0 && !canvas.isStart(contextMenu.screenId)
                onTriggered: canvas.edit(function() { ProjectData.removeTransitionFlowScreen(contextMenu.screenId) })
            }
            Q.MenuItem {
                text: qsTr("Copy link")
                visible: contextMenu.linkId >= 0
                onTriggered: {
                    ProjectData.copyTransitionFlowLink(contextMenu.linkId)
                    canvas.linkCopied = true
                }
            }
            Q.MenuItem {
                text: qsTr("Paste link from here")
                visible: contextMenu.screenId >= 0 && canvas.linkCopied
                onTriggered: canvas.pasteSource = contextMenu.screenId
            }
            Q.MenuItem {
                text: qsTr("Paste link to here")
                visible: contextMenu.screenId >= 0 && canvas.pasteSource >= 0 && canvas.pasteSource !== contextMenu.screenId
                onTriggered: {
                    var from = canvas.pasteSource
                    canvas.pasteSource = -1
                    var id = -1
                    canvas.edit(function() { id = ProjectData.pasteTransitionFlowLink(from, contextMenu.screenId) })
                    if (id >= 0)
                        canvas.linkSelected(id)
                }
            }
            Q.MenuItem {
                text: qsTr("Remove link")
                visible: contextMenu.linkId >= 0
                onTriggered: canvas.edit(function() {
                    ProjectData.removeTransitionFlowLink(contextMenu.linkId)
                    canvas.linkSelected(-1)
                })
            }
            Q.MenuItem {
                text: canvas.isCollapsed(contextMenu.groupId) ? qsTr("Expand group box") : qsTr("Collapse group box")
                visible: contextMenu.groupId >= 0
                onTriggered: canvas.edit(function() {
                    ProjectData.setTransitionFlowGroupCollapsed(contextMenu.groupId, !canvas.isCollapsed(contextMenu.groupId))
                })
            }
            Q.MenuItem {
                text: qsTr("Remove group box")
                visible: contextMenu.groupId >= 0
                onTriggered: canvas.edit(function() { ProjectData.removeTransitionFlowGroup(contextMenu.groupId) })
            }
        }

        Repeater {
            model: canvas.groups
            Rectangle {
                id: groupBox
                objectName: "group" + modelData.id
                x: modelData.x
                y: modelData.y
                width: modelData.width
                height: modelData.height
                color: modelData.collapsed ? "#606080" : "transparent"
                border.color: canvas.groupId === modelData.id ? "orange" : "#a0a0c0"
                border.width: 2
                Text {
                    x: 4
                    y: 2
                    text: modelData.name
                    color: "white"
                }
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    drag.target: groupBox
                    drag.threshold: 4
                    onClicked: {
                        if (mouse.button === Qt.RightButton) {
                            var at = mapToItem(linkCanvas, mouse.x, mouse.y)
                            canvas.openMenu(at.x, at.y, -1, -1, modelData.id)
                            return
                        }
                        canvas.groupSelected(modelData.id)
                    }
                    onReleased: {
                        if (drag.active || groupBox.x !== modelData.x || groupBox.y !== modelData.y) {
                            flowModel.moveGroup(modelData.id, Math.round(groupBox.x), Math.round(groupBox.y))
                            canvas.edited()
                        }
                    }
                }
            }
        }

        Canvas {
            id: linkCanvas
            width: canvas.areaWidth
            height: canvas.areaHeight
            onPaint: {
                var ctx = getContext("2d")
                ctx.clearRect(0, 0, width, height)
                canvas.links.forEach(function(link) {
                    var p = link.points
                    if (p.length < 4)
                        return
                    ctx.strokeStyle = link.id === canvas.linkId ? "orange" : (link.linkType === 0 ? "white" : "#80c0ff")
                    ctx.fillStyle = ctx.strokeStyle
                    ctx.lineWidth = link.id === canvas.linkId ? 3 : 2
                    ctx.beginPath()
                    ctx.moveTo(p[0], p[1])
                    for (var i = 2; i + 1 < p.length; i += 2)
                        ctx.lineTo(p[i], p[i + 1])
                    ctx.stroke()
                    // The arrow head at the last point.
                    var n = p.length
                    var angle = Math.atan2(p[n - 1] - p[n - 3], p[n - 2] - p[n - 4])
                    ctx.beginPath()
                    ctx.moveTo(p[n - 2], p[n - 1])
                    ctx.lineTo(p[n - 2] - 10 * Math.cos(angle - 0.4), p[n - 1] - 10 * Math.sin(angle - 0.4))
                    ctx.lineTo(p[n - 2] - 10 * Math.cos(angle + 0.4), p[n - 1] - 10 * Math.sin(angle + 0.4))
                    ctx.closePath()
                    ctx.fill()
                })
                if (canvas.linkSource >= 0) {
                    var from = canvas.screens.filter(function(s) { return s.id === canvas.linkSource })[0]
                    if (from) {
                        ctx.strokeStyle = "yellow"
                        ctx.lineWidth = 2
                        ctx.beginPath()
                        ctx.moveTo(from.x + from.width / 2, from.y + from.height / 2)
                        ctx.lineTo(canvas.linkPointer.x, canvas.linkPointer.y)
                        ctx.stroke()
                    }
                }
            }
        }

        Repeater {
            model: canvas.screens
            Rectangle {
                id: screenBox
                objectName: "screen" + modelData.id
                x: modelData.x
                y: modelData.y
                width: modelData.width
                height: modelData.height
                radius: modelData.start ? height / 2 : 4
                color: modelData.start ? "#408040" : "#305070"
                border.color: "#c0c0c0"
                Image {
                    objectName: "screenPicture"
                    anchors.fill: parent
                    anchors.margins: 2
                    fillMode: Image.PreserveAspectFit
                    cache: false
                    visible: canvas.thumbnails && modelData.sceneId >= 0
                    source: visible ? "image://sceneimage/%1?%2".arg(modelData.sceneId).arg(canvas.pictureCounter) : ""
                }
                Text {
                    anchors.centerIn: parent
                    width: parent.width - 8
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: modelData.start ? qsTr("Start") : modelData.name
                    color: "white"
                    style: Text.Outline
                    styleColor: "black"
                }
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    drag.target: canvas.linkSource >= 0 ? null : screenBox
                    drag.threshold: 4
                    onClicked: {
                        if (mouse.button !== Qt.RightButton || modelData.start)
                            return
                        var at = mapToItem(linkCanvas, mouse.x, mouse.y)
                        canvas.openMenu(at.x, at.y, modelData.id, -1, -1)
                    }
                    onPressed: {
                        if (mouse.modifiers & Qt.ShiftModifier)
                            canvas.linkSource = modelData.id
                    }
                    onPositionChanged: {
                        if (canvas.linkSource < 0)
                            return
                        canvas.linkPointer = mapToItem(linkCanvas, mouse.x, mouse.y)
                        linkCanvas.requestPaint()
                    }
                    onReleased: {
                        if (canvas.linkSource >= 0) {
                            var at = mapToItem(linkCanvas, mouse.x, mouse.y)
                            var target = canvas.screenAt(at.x, at.y)
                            var source = canvas.linkSource
                            canvas.linkSource = -1
                            linkCanvas.requestPaint()
                            if (target >= 0 && target !== source) {
                                var id = flowModel.appendLink(source, target)
                                canvas.edited()
                                if (id >= 0)
                                    canvas.linkSelected(id)
                            }
                            return
                        }
                        if (screenBox.x !== modelData.x || screenBox.y !== modelData.y) {
                            flowModel.moveScreen(modelData.id, Math.round(screenBox.x), Math.round(screenBox.y))
                            canvas.edited()
                        }
                    }
                }
            }
        }

        // The selected link's handles, above everything they sit on.
        Repeater {
            model: canvas.linkId >= 0 ? canvas.linkHandles() : []
            Rectangle {
                id: handle
                objectName: modelData.kind + "Handle" + modelData.index
                readonly property real size: modelData.kind === "middle" ? 8 : 10
                x: modelData.x - size / 2
                y: modelData.y - size / 2
                width: size
                height: size
                radius: modelData.kind === "middle" ? size / 2 : 0
                color: modelData.kind === "end" ? "orange" : modelData.kind === "bend" ? "yellow" : "#c0c0c0"
                border.color: "black"
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -3
                    drag.target: handle
                    drag.threshold: 2
                    onReleased: {
                        if (handle.x !== modelData.x - handle.size / 2 || handle.y !== modelData.y - handle.size / 2)
                            canvas.dropHandle(modelData, handle.x + handle.size / 2, handle.y + handle.size / 2)
                    }
                    onDoubleClicked: {
                        if (modelData.kind !== "bend")
                            return
                        flowModel.removeBend(canvas.linkId, modelData.index)
                        canvas.refresh()
                        canvas.edited()
                    }
                }
            }
        }
    }
}
