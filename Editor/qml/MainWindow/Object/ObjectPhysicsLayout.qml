import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0
import "../../Controls"
import "../../Js/Tutorial.js" as Tutorial

// The object's physics layout: its parts drawn over a screen-sized area with a margin of whole
// tiles on every side, red lines through the object's origin (the screen area's top-left
// corner), zoom, grid and snapping. With a kind chosen a press places a part of that kind;
// otherwise a press picks the end of a joint or field, or a body, and a drag moves it. A
// press, drag and release is one step.
Item {
    id: layout
    objectName: "objectPhysicsLayout"
    property int objectId: -1
    // The kind a press places (a physics type), or -1.
    property int chosenKind: -1
    // The pane listing the layout's parts: new parts are made and chosen through it.
    property var partList: null
    property var selectedIds: []
    property real zoom: 1
    property bool snapToGrid: false
    property bool showGrid: true
    property ScenePartPhysics physics: ScenePartPhysics {}
    signal edited()
    signal canvasPressed()

    readonly property int tileWidth: Math.max(1, ProjectData.tileWidth)
    readonly property int tileHeight: Math.max(1, ProjectData.tileHeight)
    readonly property int marginX: Math.floor(ProjectData.screenWidth / tileWidth) * tileWidth
    readonly property int marginY: Math.floor(ProjectData.screenHeight / tileHeight) * tileHeight
    readonly property int planeWidth: ProjectData.screenWidth + 2 * marginX
    readonly property int planeHeight: ProjectData.screenHeight + 2 * marginY
    readonly property real originX: marginX
    readonly property real originY: marginY
    readonly property int selfPartId: 99999998

    function value(id, key) { return ProjectData.getScenePartDataValue(false, objectId, id, key) }
    function position(id, x, y) { return physics.getScenePartScenePos(false, objectId, id, x, y) }
    function redraw() {
        updateSelfBox()
        parts.refresh()
        canvas.requestPaint()
    }

    // The object itself: the box of its picture (or stand-in) on the plane.
    property rect selfBox: Qt.rect(0, 0, 32, 32)
    function updateSelfBox() {
        if (objectId < 0)
            return
        var corner = position(selfPartId, 0, 0)
        var size = physics.getScenePartSize(false, objectId, selfPartId)
        selfBox = Qt.rect(corner[0], corner[1], size.width > 0 ? size.width : 32, size.height > 0 ? size.height : 32)
    }

    Connections {
        target: ProjectData
        function onMotionIconChanged(animationId, motionId) { parts.refresh() }
    }

    // A plane point of a press on the canvas, snapped to the grid when asked.
    function planePoint(mouseX, mouseY) {
        var x = mouseX / zoom - originX
        var y = mouseY / zoom - originY
        if (snapToGrid) {
            x = Math.round(x / tileWidth) * tileWidth
            y = Math.round(y / tileHeight) * tileHeight
        }
        return Qt.point(Math.round(x), Math.round(y))
    }

    function isBody(id) {
        var type = value(id, "type")
        return value(id, "partType") === Gui.PartTypePhysics && (type === Gui.PhysicsTypeDisk || type === Gui.PhysicsTypeRectangle)
    }

    // The top-most body under a plane point.
    function bodyAt(point) {
        var ids = physics.getScenePartIdList(false, objectId)
        for (var i = ids.length - 1; i >= 0; i--) {
            if (!isBody(ids[i]))
                continue
            var local = rotated(point.x - value(ids[i], "x"), point.y - value(ids[i], "y"), -value(ids[i], "rotation"))
            if (Math.abs(local.x) <= value(ids[i], "width") / 2 && Math.abs(local.y) <= value(ids[i], "height") / 2)
                return ids[i]
        }
        return -1
    }

    // The top-most rope under a plane point.
    function ropeAt(point) {
        var ids = physics.getScenePartIdList(false, objectId)
        for (var i = ids.length - 1; i >= 0; i--) {
            if (value(ids[i], "partType") === Gui.PartTypePhysics && value(ids[i], "type") === Gui.PhysicsTypeRope
                    && physics.isPointOnObjectRope(objectId, ids[i], point.x, point.y))
                return ids[i]
        }
        return -1
    }

    // The connection fields of each end of a part of the physics type.
    function endKeys(type) {
        if (type === Gui.PhysicsTypePin || type === Gui.PhysicsTypeAxis)
            return [["upperId", "upperSubId", "upperX", "upperY"]]
        if (type === Gui.PhysicsTypeRope || type === Gui.PhysicsTypeSpring)
            return [["connectId1", "connectSubId1", "connectX1", "connectY1"],
                    ["connectId2", "connectSubId2", "connectX2", "connectY2"]]
        if (type === Gui.PhysicsTypeExplosion || type === Gui.PhysicsTypeForce)
            return [["connectId", "connectSubId", "connectX", "connectY"]]
        return []
    }

    // The top-most joint or field end within a few dots of a plane point: its part and fields.
    function endAt(point) {
        var ids = physics.getScenePartIdList(false, objectId)
        for (var i = ids.length - 1; i >= 0; i--) {
            if (value(ids[i], "partType") !== Gui.PartTypePhysics)
                continue
            var ends = endKeys(value(ids[i], "type"))
            for (var e = 0; e < ends.length; e++) {
                var at = position(value(ids[i], ends[e][0]), value(ids[i], ends[e][2]), value(ids[i], ends[e][3]))
                if (Math.abs(at[0] - point.x) <= 6 && Math.abs(at[1] - point.y) <= 6)
                    return { "id": ids[i], "keys": ends[e] }
            }
        }
        return null
    }

    function rotated(x, y, degrees) {
        var a = degrees * Math.PI / 180
        return Qt.point(Math.cos(a) * x - Math.sin(a) * y, Math.cos(a) * y + Math.sin(a) * x)
    }

    function set(id, key, newValue) { ProjectData.setScenePartDataValue(false, objectId, id, key, newValue) }

    // A new part of the chosen kind at the point: bodies there, joints and fields hanging on
    // the top-most parts under it, or on the object itself.
    function place(kind, point) {
        var model = partList.treeListModel
        var name = ProjectData.getValidScenePartName(false, objectId, physics.getPhysicsTypeName(kind))
        var id = model.addItem(model.getRootIndex(), name)
        if (id < 0)
            return -1
        // An object's layout has the one layer of its own part.
        set(id, "layerIndex", 0)
        set(id, "type", kind)
        if (kind === Gui.PhysicsTypeDisk || kind === Gui.PhysicsTypeRectangle) {
            set(id, "*x", point.x)
            set(id, "*y", point.y)
            set(id, "#width", 16)
            set(id, "#height", 16)
        } else if (kind === Gui.PhysicsTypePin || kind === Gui.PhysicsTypeAxis) {
            var hits = physics.findObjectConnectTarget(objectId, kind, point.x, point.y, id)
            connect(id, ["upperId", "upperSubId", "upperX", "upperY"], point, hits.slice(0, 3))
            if (hits[3] >= 0)
                connect(id, ["lowerId", "lowerSubId", "lowerX", "lowerY"], point, hits.slice(3, 6))
            else
                set(id, "lowerId", -1)
        } else if (kind === Gui.PhysicsTypeRope || kind === Gui.PhysicsTypeSpring) {
            connect(id, ["connectId1", "connectSubId1", "connectX1", "connectY1"], point,
                    physics.findObjectConnectTarget(objectId, kind, point.x, point.y, id))
            connect(id, ["connectId2", "connectSubId2", "connectX2", "connectY2"], Qt.point(point.x + 16, point.y), [-1])
        } else {
            connect(id, ["connectId", "connectSubId", "connectX", "connectY"], point,
                    physics.findObjectConnectTarget(objectId, kind, point.x, point.y, id))
        }
        return id
    }

    // An end hangs on the part hit ([id, local x, local y]), else on the object itself at the point.
    function connect(id, keys, point, hit) {
        var onPart = hit[0] >= 0
        set(id, keys[0], onPart ? hit[0] : selfPartId)
        set(id, keys[1], -1)
        set(id, keys[2], onPart ? Math.round(hit[1]) : point.x)
        set(id, keys[3], onPart ? Math.round(hit[2]) : point.y)
    }

    // The second end of a rope or spring, or the size of a body, follows the drag.
    function follow(id, kind, from, to) {
        if (kind === Gui.PhysicsTypeDisk || kind === Gui.PhysicsTypeRectangle) {
            var width = Math.max(1, Math.abs(to.x - from.x))
            var height = Math.max(1, Math.abs(to.y - from.y))
            set(id, "*x", Math.round((from.x + to.x) / 2))
            set(id, "*y", Math.round((from.y + to.y) / 2))
            set(id, "#width", width)
            set(id, "#height", height)
        } else if (kind === Gui.PhysicsTypeRope || kind === Gui.PhysicsTypeSpring) {
            connect(id, ["connectId2", "connectSubId2", "connectX2", "connectY2"], to,
                    physics.findObjectConnectTarget(objectId, kind, to.x, to.y, id))
        }
    }

    function moveSelected(dx, dy) {
        var bodies = selectedIds.filter(isBody)
        if (bodies.length === 0)
            return
        UndoRedo.beginSingle("ObjectPhysicsLayout.moveByDot")
        bodies.forEach(function(id) {
            if (dx !== 0)
                set(id, "*x", value(id, "x") + dx)
            if (dy !== 0)
                set(id, "*y", value(id, "y") + dy)
        })
        UndoRedo.endSingle()
        edited()
        redraw()
    }

    // What the part list asks of the layout for its pastes, in dots from the object's origin. A
    // layout out of sight has no view to keep a paste in.
    function isPointInViewport(x, y) {
        if (!visible || scroll.viewport.width <= 0 || scroll.viewport.height <= 0)
            return true
        var view = scroll.flickableItem
        var vx = (x + originX) * zoom - view.contentX, vy = (y + originY) * zoom - view.contentY
        return vx >= 0 && vy >= 0 && vx < scroll.viewport.width && vy < scroll.viewport.height
    }
    function getViewportCenter() {
        var view = scroll.flickableItem
        return Qt.point((view.contentX + scroll.viewport.width / 2) / zoom - originX,
                        (view.contentY + scroll.viewport.height / 2) / zoom - originY)
    }

    // Where a part lies on the plane: a body's centre, a joint's or field's first end, the
    // middle of the object's own picture.
    function placeOf(id) {
        if (id === selfPartId)
            return Qt.point(selfBox.x + selfBox.width / 2, selfBox.y + selfBox.height / 2)
        if (value(id, "partType") !== Gui.PartTypePhysics)
            return null
        var ends = endKeys(value(id, "type"))
        if (ends.length === 0)
            return Qt.point(value(id, "x"), value(id, "y"))
        var at = position(value(id, ends[0][0]), value(id, ends[0][2]), value(id, ends[0][3]))
        return Qt.point(at[0], at[1])
    }

    // The chosen parts come into sight: when none of them is, the view centres on the first.
    function scrollToSelection() {
        var places = selectedIds.map(placeOf).filter(function(p) { return p !== null })
        if (places.length === 0 || places.some(function(p) { return isPointInViewport(p.x, p.y) }))
            return
        var view = scroll.flickableItem
        view.contentX = Math.max(0, Math.min((places[0].x + originX) * zoom - scroll.viewport.width / 2,
                                             canvas.width - scroll.viewport.width))
        view.contentY = Math.max(0, Math.min((places[0].y + originY) * zoom - scroll.viewport.height / 2,
                                             canvas.height - scroll.viewport.height))
    }

    // The object's origin in the middle of the view.
    function centreOnOrigin() {
        var view = scroll.flickableItem
        view.contentX = Math.max(0, originX * zoom - scroll.viewport.width / 2)
        view.contentY = Math.max(0, originY * zoom - scroll.viewport.height / 2)
    }

    onObjectIdChanged: { selectedIds = []; centreOnOrigin(); redraw() }
    onVisibleChanged: if (visible) { centreOnOrigin(); redraw() }
    onZoomChanged: {
        if (zoomSlider.scaling !== zoom)
            zoomSlider.setScaling(zoom)
        redraw()
    }
    onShowGridChanged: redraw()
    onSelectedIdsChanged: redraw()

    Row {
        id: tools
        spacing: 8
        Q.CheckBox {
            objectName: "snapToGrid"
            text: qsTr("Snap to grid")
            checked: layout.snapToGrid
            onClicked: { Tutorial.report("onButtonClicked", "Magnet"); layout.snapToGrid = checked }
        }
        Q.CheckBox {
            objectName: "showGrid"
            text: qsTr("Show/hide grid")
            checked: layout.showGrid
            onClicked: { Tutorial.report("onButtonClicked", "Grid"); layout.showGrid = checked }
        }
        // The zoom, also stepped by Ctrl+Up and Ctrl+Down.
        MiniZoomSlider {
            id: zoomSlider
            objectName: "objectPhysicsZoomSlider"
            onScalingChanged: layout.zoom = scaling
        }
    }

    Q.ScrollView {
        id: scroll
        anchors.top: tools.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        Canvas {
            id: canvas
            objectName: "layoutCanvas"
            width: layout.planeWidth * layout.zoom
            height: layout.planeHeight * layout.zoom
            focus: true
            // The Edit menu's Copy, Cut, Paste and Delete act on the layout while it has the keyboard.
            onActiveFocusChanged: {
                if (typeof applicationWindow === "undefined" || !applicationWindow)
                    return
                if (activeFocus)
                    applicationWindow.activeMenu = layoutMenu
                else if (applicationWindow.activeMenu === layoutMenu)
                    applicationWindow.activeMenu = null
            }

            Keys.onPressed: {
                var steps = { [Qt.Key_Left]: [-1, 0], [Qt.Key_Right]: [1, 0], [Qt.Key_Up]: [0, -1], [Qt.Key_Down]: [0, 1] }
                var names = { [Qt.Key_Left]: "Left", [Qt.Key_Right]: "Right", [Qt.Key_Up]: "Up", [Qt.Key_Down]: "Down" }
                if (event.modifiers & Qt.ControlModifier) {
                    if (event.key === Qt.Key_Up)
                        layout.zoom = Math.min(8, layout.zoom * 2)
                    else if (event.key === Qt.Key_Down)
                        layout.zoom = Math.max(0.125, layout.zoom / 2)
                    event.accepted = event.key === Qt.Key_Up || event.key === Qt.Key_Down
                    if (event.accepted)
                        Tutorial.report("onShortcutPressed", "Ctrl+" + names[event.key])
                } else if (steps[event.key]) {
                    Tutorial.report("onShortcutPressed", names[event.key])
                    layout.moveSelected(steps[event.key][0], steps[event.key][1])
                    event.accepted = true
                } else if (event.key === Qt.Key_Alt) {
                    event.accepted = true
                }
            }

            onPaint: {
                var ctx = getContext("2d")
                ctx.reset()
                ctx.save()
                ctx.scale(layout.zoom, layout.zoom)
                if (layout.showGrid) {
                    ctx.strokeStyle = "#505050"
                    ctx.lineWidth = 1 / layout.zoom
                    ctx.beginPath()
                    for (var gx = layout.originX % layout.tileWidth; gx < layout.planeWidth; gx += layout.tileWidth) {
                        ctx.moveTo(gx, 0)
                        ctx.lineTo(gx, layout.planeHeight)
                    }
                    for (var gy = layout.originY % layout.tileHeight; gy < layout.planeHeight; gy += layout.tileHeight) {
                        ctx.moveTo(0, gy)
                        ctx.lineTo(layout.planeWidth, gy)
                    }
                    ctx.stroke()
                }
                ctx.strokeStyle = "#ff0000"
                ctx.beginPath()
                ctx.moveTo(layout.originX, 0)
                ctx.lineTo(layout.originX, layout.planeHeight)
                ctx.moveTo(0, layout.originY)
                ctx.lineTo(layout.planeWidth, layout.originY)
                ctx.stroke()
                ctx.translate(layout.originX, layout.originY)
                if (layout.objectId >= 0)
                    drawParts(ctx)
                ctx.restore()
            }

            // The part item draws the parts; the chosen ones are outlined over it.
            function drawParts(ctx) {
                layout.selectedIds.forEach(function(id) {
                    ctx.strokeStyle = "#ffff00"
                    ctx.fillStyle = "#60ffff00"
                    ctx.lineWidth = 1
                    // The object itself: the box of its picture, which is drawn beneath.
                    if (id === layout.selfPartId || layout.value(id, "partType") !== Gui.PartTypePhysics) {
                        var box = layout.selfBox
                        ctx.strokeRect(box.x, box.y, box.width, box.height)
                        return
                    }
                    var type = layout.value(id, "type")
                    if (type === Gui.PhysicsTypeDisk || type === Gui.PhysicsTypeRectangle) {
                        var w = layout.value(id, "width"), h = layout.value(id, "height")
                        ctx.save()
                        ctx.translate(layout.value(id, "x"), layout.value(id, "y"))
                        ctx.rotate(layout.value(id, "rotation") * Math.PI / 180)
                        ctx.beginPath()
                        if (type === Gui.PhysicsTypeDisk)
                            ctx.ellipse(-w / 2, -h / 2, w, h)
                        else
                            ctx.rect(-w / 2, -h / 2, w, h)
                        ctx.fill()
                        ctx.stroke()
                        ctx.restore()
                    } else if (type === Gui.PhysicsTypeRope) {
                        var nodes = layout.value(id, "divisionCount") + 1
                        ctx.beginPath()
                        for (var i = 0; i < nodes; i++) {
                            var p = layout.position(id, i, 0)
                            if (i === 0)
                                ctx.moveTo(p[0], p[1])
                            else
                                ctx.lineTo(p[0], p[1])
                        }
                        ctx.stroke()
                    } else if (type === Gui.PhysicsTypeSpring) {
                        var a = end(id, "connectId1", "connectX1", "connectY1")
                        var b = end(id, "connectId2", "connectX2", "connectY2")
                        ctx.beginPath()
                        ctx.moveTo(a[0], a[1])
                        ctx.lineTo(b[0], b[1])
                        ctx.stroke()
                    } else {
                        var at = type === Gui.PhysicsTypePin || type === Gui.PhysicsTypeAxis
                                ? end(id, "upperId", "upperX", "upperY") : end(id, "connectId", "connectX", "connectY")
                        ctx.strokeRect(at[0] - 4, at[1] - 4, 8, 8)
                    }
                })
            }

            // The backdrop and the object's picture lie beneath what the canvas draws.
            Rectangle { z: -2; anchors.fill: parent; color: "#303030" }
            Rectangle {
                z: -2
                x: layout.marginX * layout.zoom
                y: layout.marginY * layout.zoom
                width: ProjectData.screenWidth * layout.zoom
                height: ProjectData.screenHeight * layout.zoom
                color: "#404040"
            }
            // The layout's parts and the object's own picture, with the ghost of the chosen kind
            // under the pointer; its (0, 0) is the object's origin.
            ScenePartItem {
                id: parts
                objectName: "physicsLayoutParts"
                z: -1
                x: layout.originX * layout.zoom
                y: layout.originY * layout.zoom
                objectId: layout.objectId
                scaling: layout.zoom
                aligning: layout.snapToGrid
                hoverItemType: Gui.ItemTypeScenePhysics
                hoverFocusId: mouse.containsMouse ? layout.chosenKind : -1
            }

            function end(id, idKey, xKey, yKey) {
                return layout.position(layout.value(id, idKey), layout.value(id, xKey), layout.value(id, yKey))
            }

            MouseArea {
                id: mouse
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                hoverEnabled: true
                property int placedId: -1
                property int placedKind: -1
                property int movedId: -1
                // The joint end being dragged: { id, keys } or null.
                property var draggedEnd: null
                property point from
                property bool open: false

                function close() {
                    if (!open)
                        return
                    open = false
                    UndoRedo.endSequence()
                    layout.edited()
                    layout.redraw()
                }

                onPressed: {
                    canvas.forceActiveFocus()
                    layout.canvasPressed()
                    if (mouse.button === Qt.RightButton) {
                        if (layout.chosenKind >= 0)
                            layout.chosenKind = -1
                        else
                            layoutMenu.popup()
                        return
                    }
                    if (layout.objectId < 0 || !layout.partList)
                        return
                    from = layout.planePoint(mouse.x, mouse.y)
                    UndoRedo.beginSequence("setObjectPhysicsLayout")
                    open = true
                    if (layout.chosenKind >= 0) {
                        placedKind = layout.chosenKind
                        placedId = layout.place(placedKind, from)
                        // A rope or spring ends the placing; the other kinds stay chosen.
                        if (placedKind === Gui.PhysicsTypeRope || placedKind === Gui.PhysicsTypeSpring)
                            layout.chosenKind = -1
                        layout.selectedIds = placedId >= 0 ? [placedId] : []
                    } else {
                        // Ends lie on bodies: they are picked first; ropes hang over the bodies they join.
                        draggedEnd = layout.endAt(from)
                        movedId = draggedEnd ? -1 : layout.bodyAt(from)
                        var rope = draggedEnd || movedId >= 0 ? -1 : layout.ropeAt(from)
                        layout.selectedIds = draggedEnd ? [draggedEnd.id] : movedId >= 0 ? [movedId] : rope >= 0 ? [rope] : []
                    }
                    if (layout.selectedIds.length > 0)
                        layout.partList.setSelectedIdList(layout.selectedIds)
                    layout.redraw()
                }
                onPositionChanged: {
                    parts.onHoverPositionChanged(mouse.x - parts.x, mouse.y - parts.y)
                    if (!open)
                        return
                    var to = layout.planePoint(mouse.x, mouse.y)
                    if (placedId >= 0 && (to.x !== from.x || to.y !== from.y)) {
                        layout.follow(placedId, placedKind, from, to)
                    } else if (draggedEnd) {
                        // The end hangs on whatever lies under it now.
                        layout.connect(draggedEnd.id, draggedEnd.keys, to,
                                       layout.physics.findObjectConnectTarget(layout.objectId,
                                           layout.value(draggedEnd.id, "type"), to.x, to.y, draggedEnd.id))
                    } else if (movedId >= 0) {
                        layout.set(movedId, "*x", layout.value(movedId, "x") + to.x - from.x)
                        layout.set(movedId, "*y", layout.value(movedId, "y") + to.y - from.y)
                        from = to
                    }
                    layout.redraw()
                }
                onReleased: {
                    placedId = -1
                    movedId = -1
                    draggedEnd = null
                    close()
                }
                onCanceled: {
                    placedId = -1
                    movedId = -1
                    draggedEnd = null
                    close()
                }
            }
        }
    }

    function changePriority(moveKind) {
        Tutorial.report("onActionTriggered", ["MoveToTheFront", "MoveOneStepFront", "MoveToTheBack", "MoveOneStepBack"][moveKind])
        UndoRedo.beginSequence("setObjectPhysicsLayout")
        physics.changeScenePartPriority(false, objectId, selectedIds, moveKind)
        UndoRedo.endSequence()
        edited()
        redraw()
    }

    // The clipboard is the part list's: the same copy, the same paste position, the same steps.
    // The object itself is no physics part and stays one.
    readonly property var copyableIds: partList ? selectedIds.filter(function(id) { return id !== selfPartId }) : []

    function copySelection() {
        if (copyableIds.length === 0)
            return false
        partList.copyWithPosition(copyableIds)
        return true
    }

    function deleteSelection() {
        if (selectedIds.length === 0 || !partList)
            return
        partList.deleteItemMulti(selectedIds, true)
        selectedIds = []
        edited()
        redraw()
    }

    function cutSelection() {
        if (copySelection())
            deleteSelection()
    }

    function pasteClipboard() {
        if (!partList)
            return []
        // After the layout's first chosen part that still exists.
        var live = physics.getScenePartIdList(false, objectId)
        var chosen = selectedIds.filter(function(id) { return live.indexOf(id) >= 0 })
        var ids = partList.paste(chosen.length > 0 ? chosen[0] : -1)
        if (ids.length > 0)
            selectedIds = ids
        edited()
        redraw()
        return ids
    }

    Q.Menu {
        id: layoutMenu
        objectName: "objectPhysicsLayoutPopup"
        title: qsTr("Layout menu")
        readonly property alias copyMi: copyMi
        readonly property alias cutMi: cutMi
        readonly property alias pasteMi: pasteMi
        readonly property alias deleteMi: deleteMi
        readonly property var addFolderMi: null
        readonly property var addItemMi: null
        readonly property var exportMi: null
        readonly property var importMi: null
        Q.MenuItem {
            id: copyMi
            objectName: "copyItem"
            text: qsTr("Copy")
            enabled: layout.copyableIds.length > 0
            onTriggered: { Tutorial.report("onActionTriggered", "Copy"); layout.copySelection() }
        }
        Q.MenuItem {
            id: cutMi
            objectName: "cutItem"
            text: qsTr("Cut")
            enabled: layout.copyableIds.length > 0
            onTriggered: { Tutorial.report("onActionTriggered", "Cut"); layout.cutSelection() }
        }
        Q.MenuItem {
            id: pasteMi
            objectName: "pasteItem"
            text: qsTr("Paste")
            enabled: layout.partList !== null && ProjectData.mimeType === "ScenePartPhysics/ItemList"
            onTriggered: { Tutorial.report("onActionTriggered", "Paste"); layout.pasteClipboard() }
        }
        Q.MenuSeparator {}
        Q.MenuItem {
            id: deleteMi
            objectName: "deleteItem"
            text: qsTr("Delete")
            enabled: layout.selectedIds.length > 0 && layout.partList !== null
            onTriggered: { Tutorial.report("onActionTriggered", "Delete"); layout.deleteSelection() }
        }
        Q.MenuSeparator {}
        Q.MenuItem {
            text: qsTr("Move to the front")
            enabled: layout.selectedIds.length > 0
            onTriggered: layout.changePriority(ScenePartPhysics.MoveToFront)
        }
        Q.MenuItem {
            text: qsTr("Move one step front")
            enabled: layout.selectedIds.length > 0
            onTriggered: layout.changePriority(ScenePartPhysics.MoveOneStepFront)
        }
        Q.MenuItem {
            text: qsTr("Move to the back")
            enabled: layout.selectedIds.length > 0
            onTriggered: layout.changePriority(ScenePartPhysics.MoveToBack)
        }
        Q.MenuItem {
            text: qsTr("Move one step back")
            enabled: layout.selectedIds.length > 0
            onTriggered: layout.changePriority(ScenePartPhysics.MoveOneStepBack)
        }
    }
}
