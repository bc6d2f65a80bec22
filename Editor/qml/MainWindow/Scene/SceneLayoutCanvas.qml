import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Qt.labs.settings 1.0
import Brask.qel 1.0
import "../../Controls"
import "../../Singletons"

// The scene as the game draws it, layer by layer (layer 0 in front), on which the tiles of the
// edit layer are painted with the tileset palette's tools: the pen and the eraser draw strokes,
// the rectangle pen fills the dragged rectangle, the bucket fills a region, a right press takes
// the tile under the pointer into the palette. Every stroke is one undo step, bracketed by the
// layer's refresh requests so that undo and redo repaint it.
Item {
    id: root
    objectName: "sceneLayoutCanvas"
    // The scene asked for; tiles still afloat in the scene shown are put back before it changes.
    property int requestedSceneId: -1
    property int sceneId: -1
    // The layer edits go to.
    property int layerIndex: 0
    property int layerCount: 0
    // Indexes of the layers the user hid; a hidden edit layer takes no edits.
    property var hiddenLayers: []
    property var palette: null
    property double scaling: 1.0
    readonly property bool editProhibited: sceneId < 0 || layerIndex < 0 || layerIndex >= layerCount
                                           || hiddenLayers.indexOf(layerIndex) >= 0
    readonly property int tileWidth: Math.max(1, ProjectData.tileWidth)
    readonly property int tileHeight: Math.max(1, ProjectData.tileHeight)
    readonly property int sceneWidth: sceneId >= 0 ? ProjectData.screenWidth * horzScreenCount : 0
    readonly property int sceneHeight: sceneId >= 0 ? ProjectData.screenHeight * vertScreenCount : 0
    property int horzScreenCount: 1
    property int vertScreenCount: 1
    readonly property int drawMode: palette ? palette.drawMode : Gui.DrawModePen
    // The part tab in use: 0 paints tiles, Gui.ItemTypeSceneObject to ItemTypePortal edit parts.
    property int partTab: 0
    readonly property bool partMode: partTab > 0 && sceneId >= 0
    // What the palette offers to place, and the list of the tab's parts (copy, paste, delete).
    property var partsPalette: null
    property var partList: null
    readonly property alias focusHandle: focusHandle
    // The parts changed through the canvas; the page refreshes its lists and settings.
    signal partsEdited()

    function reload() {
        layerCount = sceneId >= 0 ? ProjectData.getSceneDataValue(sceneId, "layerCount") || 0 : 0
        horzScreenCount = sceneId >= 0 ? ProjectData.getSceneDataValue(sceneId, "horzScreenCount") || 1 : 1
        vertScreenCount = sceneId >= 0 ? ProjectData.getSceneDataValue(sceneId, "vertScreenCount") || 1 : 1
        background.refresh()
        for (var i = 0; i < layers.count; i++) {
            var layer = layers.itemAt(i)
            if (layer) {
                layer.tiles.refresh()
                layer.parts.refresh()
            }
        }
        frontItem.refresh()
        navigator.reload()
        syncBounding()
    }

    // The tile item of a layer, null when it has none.
    function layerItem(index) {
        var layer = index >= 0 && index < layerCount ? layers.itemAt(layerCount - 1 - index) : null
        return layer && layer.layerIndex === index ? layer.tiles : null
    }
    function editItem() { return editProhibited ? null : layerItem(layerIndex) }

    function setLayerShown(index, shown) {
        var hidden = hiddenLayers.filter(function(i) { return i !== index })
        if (!shown)
            hidden.push(index)
        hiddenLayers = hidden
    }

    // A moved layer keeps whether it is shown; the one it passed takes its place.
    function moveLayerShown(from, to) {
        var fromHidden = hiddenLayers.indexOf(from) >= 0, toHidden = hiddenLayers.indexOf(to) >= 0
        setLayerShown(to, !fromHidden)
        setLayerShown(from, !toHidden)
    }

    onRequestedSceneIdChanged: {
        placeBack()
        sceneId = requestedSceneId
    }
    onSceneIdChanged: { hiddenLayers = []; reload() }
    // Parts edited on the lists show when the canvas is seen again.
    onVisibleChanged: if (visible) reload()
    onDrawModeChanged: if (drawMode !== Gui.DrawModeBounding) placeBack()
    onPartModeChanged: {
        if (partMode)
            placeBack()
        updateActiveMenu()
    }
    // The palette's tool letters, while the canvas has the keyboard.
    Keys.onPressed: {
        if (partMode) {
            partKey(event)
            return
        }
        var modes = { "D": Gui.DrawModePen, "S": Gui.DrawModeRectangle, "R": Gui.DrawModeBounding,
                      "E": Gui.DrawModeEraser, "F": Gui.DrawModeBucket }
        // Escape ends what the pointer began; what it did so far stays one undo step.
        if (event.key === Qt.Key_Escape && (stroking || movingLast)) {
            stroking = false
            movingLast = null
            inTransaction = false
            endEdit()
            event.accepted = true
            return
        }
        if (event.key === Qt.Key_A && (event.modifiers & Qt.ControlModifier)) {
            selectAll()
            event.accepted = true
            return
        }
        var mode = modes[event.text.toUpperCase()]
        if (palette && mode !== undefined && !(event.modifiers & Qt.ControlModifier)) {
            palette.setMode(mode)
            event.accepted = true
        }
    }
    // The Edit menu's Copy, Cut, Paste and Delete act on the floating tiles while the canvas
    // has the keyboard.
    onActiveFocusChanged: updateActiveMenu()
    function updateActiveMenu() {
        if (typeof applicationWindow === "undefined")
            return
        var menu = partMode ? partMenu : tileMenu
        if (activeFocus)
            applicationWindow.activeMenu = menu
        else if (applicationWindow.activeMenu === tileMenu || applicationWindow.activeMenu === partMenu)
            applicationWindow.activeMenu = null
    }
    Component.onCompleted: reload()

    Connections {
        target: ProjectData
        function onSceneLayerTileChanged(changedSceneId, changedLayerIndex, tileX, tileY) {
            var item = changedSceneId === root.sceneId ? root.layerItem(changedLayerIndex) : null
            if (item)
                item.updateTile(tileX, tileY)
        }
        function onSceneLayerRefreshRequested(changedSceneId, layerId) {
            if (changedSceneId === root.sceneId)
                root.reload()
        }
    }

    // --- floating tiles: the selected area lifted out of the edit layer

    // [x0, y0, x1, y1] cell rectangles of the selection, inclusive, as the scene keeps them so
    // that undo and redo bring them back; a rectangle being dragged open shows before it is kept.
    property var boundingRects: []

    function setBounding(rects) {
        var item = editItem()
        if (item)
            item.setBoundingRects(rects)
        syncBounding()
    }
    function syncBounding() {
        var item = editItem()
        boundingRects = item ? item.boundingRects() : []
    }
    property var pastePosition: [0, 0]
    property int pasteOffset: 0
    property var movingLast: null
    property var addingStart: null
    property bool inTransaction: false

    function gridRect() {
        var item = editItem()
        return item ? [0, 0, item.horzTileCount - 1, item.vertTileCount - 1] : null
    }
    function inBounding(tile) {
        return boundingRects.some(function(r) {
            return tile[0] >= Math.min(r[0], r[2]) && tile[0] <= Math.max(r[0], r[2])
                    && tile[1] >= Math.min(r[1], r[3]) && tile[1] <= Math.max(r[1], r[3])
        })
    }
    function hasFloatingTiles() {
        for (var i = 0; i < layers.count; i++) {
            if (layers.itemAt(i) && layers.itemAt(i).tiles.hasHoverTiles())
                return true
        }
        return false
    }
    function floatingEdit(name, edit) {
        var opened = !inTransaction
        if (opened) {
            beginEdit(name)
            inTransaction = true
        }
        edit()
        if (opened) {
            inTransaction = false
            endEdit()
        }
    }

    // Drops every floating tile back into its layer's grid; tiles off the scene are gone.
    function placeBack() {
        if (boundingRects.length === 0 && !hasFloatingTiles())
            return
        floatingEdit("PlaceBoundingTile", function() {
            for (var i = 0; i < layers.count; i++) {
                var item = layers.itemAt(i) ? layers.itemAt(i).tiles : null
                if (item && item.hasHoverTiles()) {
                    item.restoreHoverTileList(0, 0, item.horzTileCount - 1, item.vertTileCount - 1)
                    item.clearHoverTileList()
                }
            }
            setBounding([])
        })
    }

    function selectAll() {
        var item = editItem(), all = gridRect()
        if (!item || !all)
            return
        if (palette)
            palette.setMode(Gui.DrawModeBounding)
        floatingEdit("Bounding whole", function() {
            placeBack()
            item.moveToHoverTileList(all[0], all[1], all[2], all[3])
            setBounding([all])
        })
    }

    function canCopy() { var item = editItem(); return item ? item.hasHoverTiles() : false }
    function canPaste() { return editItem() !== null && ProjectData.mimeType === "Tile/ItemList" }

    function copyTiles() {
        if (!canCopy())
            return
        var topLeft = editItem().copyHoverTileList()
        pastePosition = [topLeft[0] * tileWidth, topLeft[1] * tileHeight]
        pasteOffset = tileWidth
    }

    function deleteTiles() {
        if (!canCopy())
            return
        floatingEdit("DeleteTile", function() {
            editItem().clearHoverTileList()
            setBounding([])
        })
    }

    function cutTiles() {
        copyTiles()
        deleteTiles()
    }

    // The copied tiles float one tile further right and down with every paste.
    function pasteTiles() {
        if (!canPaste())
            return
        var item = editItem()
        if (palette)
            palette.setMode(Gui.DrawModeBounding)
        floatingEdit("pasteTile", function() {
            placeBack()
            setBounding(item.pasteHoverTileList(pastePosition[0], pastePosition[1], pasteOffset))
        })
        pasteOffset += tileWidth
    }

    function shiftBounding(dx, dy) {
        setBounding(boundingRects.map(function(r) { return [r[0] + dx, r[1] + dy, r[2] + dx, r[3] + dy] }))
    }

    Q.Menu {
        id: tileMenu
        objectName: "sceneTileMenu"
        readonly property alias copyMi: copyMi
        readonly property alias cutMi: cutMi
        readonly property alias pasteMi: pasteMi
        readonly property alias deleteMi: deleteMi
        // The selection's frames change with every lift, move and drop: the entries ask again.
        readonly property bool floating: root.boundingRects.length >= 0 && root.canCopy()
        Q.MenuItem { id: copyMi; text: qsTr("Copy"); enabled: tileMenu.floating; onTriggered: root.copyTiles() }
        Q.MenuItem { id: cutMi; text: qsTr("Cut"); enabled: tileMenu.floating; onTriggered: root.cutTiles() }
        Q.MenuItem { id: pasteMi; text: qsTr("Paste"); enabled: root.canPaste(); onTriggered: root.pasteTiles() }
        Q.MenuItem { id: deleteMi; text: qsTr("Delete"); enabled: tileMenu.floating; onTriggered: root.deleteTiles() }
    }

    // --- pointer operations

    property var strokeStart: [0, 0]
    property var strokeLast: [0, 0]
    property bool stroking: false
    property bool rectangling: false

    function brushTileset() { return drawMode === Gui.DrawModeEraser || !palette ? -1 : palette.brushTilesetId() }
    function brushRect() { return drawMode === Gui.DrawModeEraser || !palette ? Qt.rect(0, 0, 1, 1) : palette.brushSelection() }

    function beginEdit(name) {
        UndoRedo.beginSequence(name)
        UndoRedo.requestRefreshScene(sceneId, ProjectData.getSceneLayerId(sceneId, layerIndex), false)
    }
    function endEdit() {
        UndoRedo.requestRefreshScene(sceneId, ProjectData.getSceneLayerId(sceneId, layerIndex), true)
        UndoRedo.endSequence()
    }

    // The pen and the eraser: every cell from the last one on to this one, stamped on the
    // pattern grid through the stroke's first cell.
    function strokeTo(tile) {
        var item = editItem()
        var tileset = brushTileset()
        if (!item || (tileset < 0 && drawMode !== Gui.DrawModeEraser))
            return
        var cells = item.lineTiles(strokeLast[0], strokeLast[1], tile[0], tile[1])
        for (var i = 0; i < cells.length; i++)
            item.drawTile(cells[i][0], cells[i][1], tileset, brushRect(), strokeStart[0], strokeStart[1])
        strokeLast = tile
    }

    function hover(mouseX, mouseY) {
        var item = editItem()
        if (!item)
            return
        var dots = [mouseX / scaling, mouseY / scaling]
        var brush = brushRect()
        var shown = drawMode === Gui.DrawModePen || drawMode === Gui.DrawModeRectangle || drawMode === Gui.DrawModeBucket
        item.onHoverPositionChanged(dots[0], dots[1], dots[0] + (brush.width - 1) * tileWidth,
                                    dots[1] + (brush.height - 1) * tileHeight, shown ? brushTileset() : -1,
                                    shown ? brush : Qt.rect(-1, -1, 0, 0))
        var tile = item.tileAt(mouseX, mouseY)
        if (drawMode === Gui.DrawModeBounding)
            frontItem.setSelection("")
        else
            showSelection(tile, [tile[0] + brush.width - 1, tile[1] + brush.height - 1])
    }
    // The red frame of the cells the tool would draw on.
    function showSelection(from, to) {
        frontItem.setSelection([from[0], from[1], to[0], to[1]].join(","))
    }

    function press(mouseX, mouseY, button) {
        var item = editItem()
        if (!item)
            return
        var tile = item.tileAt(mouseX, mouseY)
        if (button === Qt.RightButton) {
            var info = item.getTileInfo(tile[0], tile[1])
            if (palette)
                palette.selectTile(info[0], info[1], info[2])
            return
        }
        if (drawMode === Gui.DrawModePen || drawMode === Gui.DrawModeEraser) {
            beginEdit("DrawTile")
            stroking = true
            strokeStart = tile
            strokeLast = tile
            strokeTo(tile)
        } else if (drawMode === Gui.DrawModeRectangle) {
            rectangling = true
            strokeStart = tile
        } else if (drawMode === Gui.DrawModeBounding) {
            if (inBounding(tile)) {
                beginEdit("MovingTile")
                inTransaction = true
                movingLast = tile
            } else {
                placeBack()
                addingStart = tile
            }
        } else if (drawMode === Gui.DrawModeBucket && brushTileset() >= 0) {
            beginEdit("FloodFillTile")
            item.floodFillTile(tile[0], tile[1], brushTileset(), brushRect())
            endEdit()
        }
    }

    function move(mouseX, mouseY) {
        var item = editItem()
        if (!item)
            return
        var tile = item.tileAt(mouseX, mouseY)
        if (stroking)
            strokeTo(tile)
        if (movingLast && (tile[0] !== movingLast[0] || tile[1] !== movingLast[1])) {
            item.moveHoverTileList(tile[0] - movingLast[0], tile[1] - movingLast[1])
            shiftBounding(tile[0] - movingLast[0], tile[1] - movingLast[1])
            movingLast = tile
        }
        if (addingStart)
            boundingRects = [[addingStart[0], addingStart[1], tile[0], tile[1]]]
        if (rectangling) {
            item.onHoverPositionChanged(strokeStart[0] * tileWidth, strokeStart[1] * tileHeight, tile[0] * tileWidth,
                                        tile[1] * tileHeight, brushTileset(), brushRect())
            showSelection(strokeStart, tile)
        } else
            hover(mouseX, mouseY)
    }

    function release(mouseX, mouseY) {
        var item = editItem()
        if (stroking) {
            stroking = false
            if (item)
                strokeTo(item.tileAt(mouseX, mouseY))
            endEdit()
        }
        if (movingLast) {
            movingLast = null
            inTransaction = false
            endEdit()
        }
        if (addingStart && item) {
            var end = item.tileAt(mouseX, mouseY)
            var picked = [addingStart[0], addingStart[1], end[0], end[1]]
            addingStart = null
            floatingEdit("AddTile", function() {
                item.moveToHoverTileList(picked[0], picked[1], picked[2], picked[3])
                setBounding([picked])
            })
        }
        if (rectangling) {
            rectangling = false
            if (item && brushTileset() >= 0) {
                var tile = item.tileAt(mouseX, mouseY)
                beginEdit("FillRectangleTile")
                item.drawSelection(brushTileset(), strokeStart[0], strokeStart[1], tile[0], tile[1], brushRect())
                endEdit()
            }
        }
        hover(mouseX, mouseY)
    }

    // --- scene parts: placing, focusing, dragging, the keyboard and the part menu

    property var pointerXy: [0, 0]
    property bool partEditing: false
    // Where a press last landed in dots: the next paste goes there.
    property bool pastePending: false
    property var partPressPoint: [0, 0]

    function partItem(index) {
        var layer = index >= 0 && index < layerCount ? layers.itemAt(layerCount - 1 - index) : null
        return layer && layer.layerIndex === index ? layer.parts : null
    }
    // Without ids every part is drawn again; with them those parts and what hangs on them.
    function refreshParts(ids) {
        for (var i = 0; i < layers.count; i++) {
            if (!layers.itemAt(i))
                continue
            if (ids)
                layers.itemAt(i).parts.updateItemList(ids)
            else
                layers.itemAt(i).parts.refresh()
        }
        if (ids)
            frontItem.updateItemList(ids)
        else
            frontItem.refresh()
        focusHandle.refresh()
        navigator.refreshParts(ids)
        scenePartPaintNodeUpdated(layerIndex)
    }
    function focusedPartsChanged() {
        if (partList && partTab <= Gui.ItemTypeSceneOthers && partList.setSelectedIdList)
            partList.setSelectedIdList(focusHandle.getFocusIdList())
    }
    function partsChanged() {
        refreshParts()
        if (partList)
            partList.refresh()
        focusedPartsChanged()
        partsEdited()
    }

    // Places the palette's pick; a drag from there sizes, extends or lays out the new part.
    function placePart(mouseX, mouseY, kind) {
        var item = partItem(layerIndex)
        var id = item ? item.createScenePart(mouseX, mouseY, partTab, kind) : -1
        partsPalette.clearPick()
        if (id < 0)
            return false
        focusHandle.setFocusIdIdx(id, -1)
        var placed = focusHandle.getSnappedXy(mouseX, mouseY, 0)
        if (partTab === Gui.ItemTypeScenePhysics) {
            if (kind === Gui.PhysicsTypeDisk || kind === Gui.PhysicsTypeRectangle) {
                focusHandle.setFocusHandle(3, placed[0], placed[1])
                focusHandle.setPhysicsDiskCreating()
            } else if (kind === Gui.PhysicsTypeRope) {
                focusHandle.mode = FocusHandleItem.ModeRopeExtending
            } else if (kind === Gui.PhysicsTypeSpring) {
                focusHandle.setFocusHandle(1, placed[0], placed[1])
                focusHandle.mode = FocusHandleItem.ModeSpringLayouting
            }
        } else if (partTab === Gui.ItemTypeSceneOthers) {
            if (kind === Gui.OthersTypeSlope) {
                focusHandle.mode = FocusHandleItem.ModeCoursePointAppending
            } else if (kind === Gui.OthersTypeLineCourse || kind === Gui.OthersTypeCurveCourse) {
                focusHandle.mode = FocusHandleItem.ModeCoursePointAppending
                focusHandle.setFocusHandle(1, placed[0], placed[1])
            }
        }
        return true
    }

    function partPress(mouseX, mouseY, button, modifiers) {
        partPressPoint = [Math.floor(mouseX / scaling), Math.floor(mouseY / scaling)]
        pastePending = true
        if (button === Qt.RightButton) {
            // A right press ends the appending of course points.
            focusHandle.mode = -1
            partMenu.popup()
            return
        }
        // One press to its release is one undo step, also when it only focuses.
        UndoRedo.beginSequence("SceneLayout.pressed")
        partEditing = true
        var kind = partsPalette && partTab <= Gui.ItemTypeSceneOthers ? partsPalette.pickedId : -1
        if (kind < 0 || !placePart(mouseX, mouseY, kind))
            focusHandle.onPressed(mouseX, mouseY, modifiers)
        partsChanged()
    }

    // Where the palette's pick would be placed, while it has one and the pointer is over the scene.
    property var ghostXy: null
    function partMove(mouseX, mouseY, modifiers, pressed) {
        var item = partItem(layerIndex)
        var picking = !pressed && item && partsPalette && partTab <= Gui.ItemTypeSceneOthers && partsPalette.pickedId >= 0
        var ghost = picking ? item.placedPoint(mouseX, mouseY) : null
        ghostXy = ghost ? [ghost.x, ghost.y] : null
        if (!pressed) {
            focusHandle.onHoverPositionChanged(mouseX, mouseY, modifiers)
            return
        }
        if (partEditing && focusHandle.onPositionChanged(mouseX, mouseY, modifiers))
            refreshParts(focusHandle.getFocusIdList())
    }

    function partRelease(mouseX, mouseY, modifiers) {
        if (!partEditing)
            return
        focusHandle.onReleased(mouseX, mouseY, modifiers)
        partEditing = false
        UndoRedo.endSequence()
        partsChanged()
    }

    function partKey(event) {
        var steps = {}
        steps[Qt.Key_Left] = [-1, 0]
        steps[Qt.Key_Right] = [1, 0]
        steps[Qt.Key_Up] = [0, -1]
        steps[Qt.Key_Down] = [0, 1]
        var step = steps[event.key]
        if (step && focusHandle.getFocusIdList().length > 0) {
            UndoRedo.beginSequence("SceneLayout.moveByDot")
            focusHandle.moveByDot(step[0], step[1])
            UndoRedo.endSequence()
            partsChanged()
            event.accepted = true
        } else if (event.key === Qt.Key_Escape) {
            focusHandle.mode = -1
            event.accepted = true
        } else if (event.key === Qt.Key_Delete) {
            deleteParts()
            event.accepted = true
        }
    }

    // --- the part menu: copy, cut, paste, delete, priority, the base object

    readonly property var clipboardKinds: ["", "ScenePartObject/ItemList", "ScenePartPhysics/ItemList",
                                           "ScenePartOthers/ItemList", "Portal/ItemList"]
    function focusedPartIds() { return focusHandle.getFocusIdList().filter(function(id) { return id >= 0 }) }
    function canCopyParts() { return partMode && partTab <= Gui.ItemTypePortal && focusedPartIds().length > 0 }
    // Portals are made and deleted in the transition page; here they are copied and pasted.
    function canDeleteParts() { return canCopyParts() && partTab !== Gui.ItemTypePortal }
    function canPasteParts() {
        return partMode && ProjectData.mimeType === clipboardKinds[partTab]
                && (partList !== null || partTab === Gui.ItemTypePortal)
    }

    function copyParts() {
        if (!canCopyParts())
            return
        pastePending = false
        if (partTab === Gui.ItemTypePortal) {
            copyPortals()
            return
        }
        var corner = ProjectData.copyScenePartList(true, sceneId, focusedPartIds())
        ProjectData.setScenePartPasteInfo(corner[0], corner[1], 16)
    }

    // The copied portal areas as they lay: which area of each, and its place from their corner.
    property var portalCopy: ({ "idxs": [], "offsets": [], "next": [0, 0] })
    function copyPortals() {
        var ids = focusHandle.getFocusIdList(), idxs = focusHandle.getFocusIdxList()
        var places = ids.map(function(id, i) {
            var idx = idxs[i] === 1 ? 1 : 0
            return [ProjectData.getTransitionPortalAreaValue(id, idx, "x"), ProjectData.getTransitionPortalAreaValue(id, idx, "y")]
        })
        var left = Math.min.apply(null, places.map(function(p) { return p[0] }))
        var top = Math.min.apply(null, places.map(function(p) { return p[1] }))
        ProjectData.copyPortalList(ids)
        portalCopy = { "idxs": idxs.map(function(idx) { return idx === 1 ? 1 : 0 }),
                       "offsets": places.map(function(p) { return [p[0] - left, p[1] - top] }),
                       "next": [left + 16, top + 16] }
    }
    // The pasted portals' copied areas go onto this scene and layer: to the last press point,
    // else 16 dots further than the last paste.
    function pastePortals() {
        var corner = pastePending ? partPressPoint : portalCopy.next
        pastePending = false
        UndoRedo.beginSequence("SceneLayout.pastePortal")
        var ids = ProjectData.pastePortalList(-1)
        var idxs = []
        for (var i = 0; i < ids.length; i++) {
            var idx = i < portalCopy.idxs.length ? portalCopy.idxs[i] : 0
            var offset = i < portalCopy.offsets.length ? portalCopy.offsets[i] : [0, 0]
            ProjectData.setTransitionPortalAreaValue(ids[i], idx, "sceneId", sceneId)
            ProjectData.setTransitionPortalAreaValue(ids[i], idx, "layerIndex", layerIndex)
            ProjectData.setTransitionPortalAreaValue(ids[i], idx, "x", corner[0] + offset[0])
            ProjectData.setTransitionPortalAreaValue(ids[i], idx, "y", corner[1] + offset[1])
            idxs.push(idx)
        }
        UndoRedo.endSequence()
        portalCopy = { "idxs": portalCopy.idxs, "offsets": portalCopy.offsets, "next": [corner[0] + 16, corner[1] + 16] }
        partsChanged()
        focusHandle.setFocusIdIdxList(ids, idxs)
        return ids
    }
    function cutParts() {
        if (!canDeleteParts())
            return
        copyParts()
        deleteParts()
    }
    function deleteParts() {
        if (canDeleteParts() && partList && partList.deleteItemMulti(focusedPartIds(), true)) {
            focusHandle.setFocusIdList([])
            partsChanged()
        }
    }
    // Pastes go 16 dots further each time; after a press on the canvas, to the press point.
    function pasteParts() {
        if (!canPasteParts())
            return
        if (partTab === Gui.ItemTypePortal) {
            pastePortals()
            return
        }
        if (pastePending) {
            ProjectData.setScenePartPasteInfo(partPressPoint[0], partPressPoint[1], 0)
            pastePending = false
        }
        UndoRedo.beginSequence("SceneLayout.paste")
        var ids = partList.pasteAtPosition(-1)
        UndoRedo.endSequence()
        partsChanged()
        focusHandle.setFocusIdList(ids)
    }
    function changePriority(moveKind) {
        var ids = focusedPartIds()
        if (ids.length === 0)
            return
        UndoRedo.beginSequence("SceneLayout.priority")
        partPhysics.changeScenePartPriority(true, sceneId, ids, moveKind)
        UndoRedo.endSequence()
        partsChanged()
    }
    function editBaseObject() {
        var objectId = ProjectData.getScenePartDataValue(true, sceneId, focusHandle.focusId, "objectId")
        if (objectId === undefined || objectId === null || objectId < 0 || objectId === Gui.StartPointObjectId)
            return
        if (typeof applicationWindow !== "undefined")
            applicationWindow.jumpLink({ "region": Gui.RegionObject, "objectId": objectId })
    }

    // What ScenePartList asks of the canvas for its pastes.
    function isPointInViewport(x, y) {
        var left = view.flickableItem.contentX / scaling, top = view.flickableItem.contentY / scaling
        return x >= left && y >= top && x < left + view.viewport.width / scaling && y < top + view.viewport.height / scaling
    }
    function getViewportCenter() {
        return Qt.point((view.flickableItem.contentX + view.viewport.width / 2) / scaling,
                        (view.flickableItem.contentY + view.viewport.height / 2) / scaling)
    }

    ScenePartPhysics { id: partPhysics }

    // A part chosen in the tab's list is focused on the canvas as well.
    Connections {
        target: root.partList
        ignoreUnknownSignals: true
        function onSelectedIdListChanged() {
            // While the canvas has the keyboard the list only follows it.
            if (root.partMode && root.partTab <= Gui.ItemTypeSceneOthers && !root.activeFocus)
                focusHandle.setFocusIdList(root.partList.selectedIdList)
        }
    }

    Q.Menu {
        id: partMenu
        objectName: "scenePartMenu"
        readonly property alias copyMi: partCopyMi
        readonly property alias cutMi: partCutMi
        readonly property alias pasteMi: partPasteMi
        readonly property alias deleteMi: partDeleteMi
        // The focus changes with every press: the entries ask again.
        readonly property bool focused: focusHandle.focusIdList.length >= 0 && root.canCopyParts()
        readonly property bool sideView: ProjectData.getProjectSettingValue("gameType") === ProjectData.GameTypeSideView
        Q.MenuItem { id: partCopyMi; text: qsTr("Copy"); enabled: partMenu.focused; onTriggered: root.copyParts() }
        Q.MenuItem { id: partCutMi; text: qsTr("Cut"); enabled: partMenu.focused && root.canDeleteParts(); onTriggered: root.cutParts() }
        Q.MenuItem { id: partPasteMi; text: qsTr("Paste"); enabled: ProjectData.mimeType !== "" && root.canPasteParts(); onTriggered: root.pasteParts() }
        Q.MenuItem { id: partDeleteMi; text: qsTr("Delete"); enabled: partMenu.focused && root.canDeleteParts(); onTriggered: root.deleteParts() }
        Q.MenuSeparator { visible: partMenu.sideView }
        Q.MenuItem {
            text: qsTr("Bring to front"); visible: partMenu.sideView; enabled: partMenu.focused && root.canDeleteParts()
            onTriggered: root.changePriority(ScenePartPhysics.MoveToFront)
        }
        Q.MenuItem {
            text: qsTr("Bring forward"); visible: partMenu.sideView; enabled: partMenu.focused && root.canDeleteParts()
            onTriggered: root.changePriority(ScenePartPhysics.MoveOneStepFront)
        }
        Q.MenuItem {
            text: qsTr("Send backward"); visible: partMenu.sideView; enabled: partMenu.focused && root.canDeleteParts()
            onTriggered: root.changePriority(ScenePartPhysics.MoveOneStepBack)
        }
        Q.MenuItem {
            text: qsTr("Send to back"); visible: partMenu.sideView; enabled: partMenu.focused && root.canDeleteParts()
            onTriggered: root.changePriority(ScenePartPhysics.MoveToBack)
        }
        Q.MenuSeparator {}
        Q.MenuItem {
            text: qsTr("Edit base object")
            enabled: root.partTab === Gui.ItemTypeSceneObject && focusHandle.focusId >= 0
            onTriggered: root.editBaseObject()
        }
    }

    // --- a scene point for a settings page: the next left press hands it over, a right press
    // drops the request.
    property var positionCallback: null
    function selectScenePosition(callback) {
        positionCallback = callback
        focusHandle.mode = FocusHandleItem.ModeCrossMouse
    }
    function pickPosition(mouseX, mouseY, button) {
        var callback = positionCallback
        positionCallback = null
        focusHandle.mode = -1
        if (button === Qt.LeftButton && typeof callback === "function")
            callback(Math.floor(mouseX / scaling), Math.floor(mouseY / scaling))
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.outsideArea
    }


    // The zoom steps, kept for the next session.
    readonly property var zoomSteps: [0.25, 0.5, 1, 2, 4]
    function zoom(step) {
        var at = zoomSteps.indexOf(scaling)
        scaling = zoomSteps[Math.max(0, Math.min(zoomSteps.length - 1, (at < 0 ? 2 : at) + step))]
    }
    Settings {
        category: "LayoutScreen"
        property alias scaling: root.scaling
    }

    // The tool toggles, each kept for the next session under its own name.
    property bool emphasisChecked: true
    property bool wallChecked: true
    property bool magnetChecked: false
    property bool gridChecked: true
    property bool navigatorVisible: true
    Settings { category: "LayoutScreen.row"; property alias emphasisChecked: root.emphasisChecked }
    Settings { category: "LayoutScreen.wallButton"; property alias wallChecked: root.wallChecked }
    Settings { category: "LayoutScreen.magnetButton"; property alias magnetChecked: root.magnetChecked }
    Settings { category: "LayoutScreen.gridButton"; property alias gridChecked: root.gridChecked }
    Settings { category: "LayoutScreen.navigatorButton"; property alias navigatorVisible: root.navigatorVisible }
    readonly property bool menuScene: sceneId === Gui.MenuSceneId
    // Everything but the edit layer is dimmed; the menu scene shows its edit layer alone.
    readonly property bool emphasized: emphasisChecked && !menuScene
    function layerShown(index) {
        return menuScene ? index === layerIndex : hiddenLayers.indexOf(index) < 0
    }
    function layerOpacity(index) { return emphasized && index !== layerIndex ? 0.25 : 1 }

    // A hidden edit layer takes no keys either.
    onEditProhibitedChanged: if (editProhibited && activeFocus) toolBar.forceActiveFocus()

    Rectangle {
        id: toolBar
        width: root.width
        height: 30
        color: Theme.tabBack
        Row {
            x: 4
            spacing: 4
            anchors.verticalCenter: parent.verticalCenter
            Q.Button {
                objectName: "zoomOutButton"
                text: "-"
                tooltip: qsTr("Zoom out")
                enabled: root.scaling > root.zoomSteps[0]
                onClicked: root.zoom(-1)
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: Math.round(root.scaling * 100) + "%"
                color: Theme.normalText
            }
            Q.Button {
                objectName: "zoomInButton"
                text: "+"
                tooltip: qsTr("Zoom in")
                enabled: root.scaling < root.zoomSteps[root.zoomSteps.length - 1]
                onClicked: root.zoom(1)
            }
        }
    }

    // What the navigator and the scene's picture follow.
    signal bgImagePaintNodeUpdated()
    signal layoutImagePaintNodeUpdated(int layerIndex)
    signal scenePartPaintNodeUpdated(int layerIndex)
    readonly property real contentX: view.flickableItem.contentX
    readonly property real contentY: view.flickableItem.contentY
    readonly property real viewportWidth: view.viewport.width
    readonly property real viewportHeight: view.viewport.height
    function scrollTo(x, y) {
        view.flickableItem.contentX = Math.max(0, Math.min(x, view.flickableItem.contentWidth - view.viewport.width))
        view.flickableItem.contentY = Math.max(0, Math.min(y, view.flickableItem.contentHeight - view.viewport.height))
    }

    // The scene's picture is renewed a second after the canvas last repainted: 160 dots wide.
    function navigatorCaptureSize(width, height) {
        return width > 0 && height > 0 ? { "width": 160, "height": Math.floor(160 * height / width) } : null
    }
    onBgImagePaintNodeUpdated: captureTimer.restart()
    onLayoutImagePaintNodeUpdated: captureTimer.restart()
    onScenePartPaintNodeUpdated: captureTimer.restart()
    Timer {
        id: captureTimer
        interval: 1000
        onTriggered: {
            var size = root.navigatorCaptureSize(root.sceneWidth, root.sceneHeight)
            if (root.sceneId >= 0 && size && typeof applicationWindow !== "undefined" && applicationWindow.captureSceneImage)
                applicationWindow.captureSceneImage(root.sceneId, -1, null, null, { "targetSize": size })
        }
    }

    readonly property alias navigatorWindow: navigator
    SceneLayoutNavigator {
        id: navigator
        page: root
    }

    // Over the canvas's bottom-right corner.
    Row {
        objectName: "layoutToolRow"
        z: 1
        anchors { right: parent.right; rightMargin: 24; bottom: parent.bottom; bottomMargin: 28 }
        spacing: 8
        visible: root.sceneId >= 0
        Repeater {
            // name reported to tutorials, icon, tooltip, the toggle's property
            model: [["Emphasis", "emphasis", qsTr("Highlight edit layer"), "emphasisChecked"],
                    ["Wall", "wall", qsTr("Show/hide wall setting"), "wallChecked"],
                    ["Magnet", "magnet", qsTr("Snap to grid"), "magnetChecked"],
                    ["Grid", "grid", qsTr("Show/hide grid"), "gridChecked"],
                    ["Navigator", "navigator", "", "navigatorVisible"]]
            MiniIconButton {
                readonly property string toggle: modelData[3]
                readonly property bool emphasis: toggle === "emphasisChecked"
                readonly property bool shownOn: emphasis ? root.emphasized : root[toggle]
                objectName: modelData[1] + "Button"
                imageSource: "../../../icon/" + modelData[1] + (shownOn ? "_on.png" : "_off.png")
                tooltip: toggle !== "navigatorVisible" ? modelData[2]
                         : root.navigatorVisible ? qsTr("Hide layout navigator") : qsTr("Show layout navigator")
                checkable: true
                checked: shownOn
                enabled: !emphasis || !root.menuScene
                onClicked: {
                    root[toggle] = !root[toggle]
                    checked = Qt.binding(function() { return shownOn })
                    TutorialManager.onButtonClicked(modelData[0])
                }
            }
        }
    }

    Q.ScrollView {
        id: view
        objectName: "sceneLayoutView"
        anchors { left: parent.left; right: parent.right; top: toolBar.bottom; bottom: parent.bottom }
        Item {
            width: root.sceneWidth * root.scaling
            height: root.sceneHeight * root.scaling

            LayoutBgItem {
                id: background
                objectName: "sceneBackground"
                sceneId: root.sceneId
                scaling: root.scaling
                opacity: root.emphasized ? 0.25 : 1
                onPaintNodeUpdated: root.bgImagePaintNodeUpdated()
            }
            // Back to front: the highest layer index first, layer 0 last; each layer's parts
            // over its tiles.
            Repeater {
                id: layers
                model: root.layerCount
                Item {
                    readonly property int layerIndex: root.layerCount - 1 - index
                    readonly property alias tiles: tileItem
                    readonly property alias parts: partItem
                    anchors.fill: parent
                    visible: root.layerShown(layerIndex)
                    opacity: root.layerOpacity(layerIndex)
                    LayoutImageItem {
                        id: tileItem
                        objectName: "layoutImageItem"
                        sceneId: root.sceneId
                        layerIndex: parent.layerIndex
                        scaling: root.scaling
                        wallVisible: root.wallChecked
                        onPaintNodeUpdated: root.layoutImagePaintNodeUpdated(layerIndex)
                        emphasisTilesetId: root.palette ? root.palette.emphasisTilesetId : -1
                        emphasisRect: root.palette ? root.palette.emphasisRect : Qt.rect(-1, -1, 0, 0)
                        // An auto tileset's plug-in lays out the quarters of the drawn tiles and
                        // their ring, inside the stroke's undo step.
                        onTileAreaDrawn: function(tilesetId, cellX, cellY, cellWidth, cellHeight) {
                            ProjectData.updateAutoTileArea(root.sceneId, layerIndex, cellX, cellY, cellWidth, cellHeight)
                        }
                    }
                    ScenePartItem {
                        id: partItem
                        objectName: "scenePartItem"
                        sceneId: root.sceneId
                        layerIndex: parent.layerIndex
                        scaling: root.scaling
                        aligning: root.magnetChecked
                        portalVisible: true
                        portalId: root.partTab === Gui.ItemTypePortal ? focusHandle.focusId : -1
                        idx: root.partTab === Gui.ItemTypePortal ? focusHandle.focusIdx : -1
                    }
                }
            }
            // Over every layer: the grid, the screen borders, the tools' frames and cursor, the
            // bounding outline of the floating tiles, and the cameras and courses, which lie on
            // no layer.
            LayoutFrontItem {
                id: frontItem
                objectName: "sceneFrontItem"
                sceneId: root.sceneId
                scaling: root.scaling
                gridVisible: root.gridChecked
                drawMode: root.partMode ? -1 : root.drawMode
                drawModeVisible: !root.partMode && pointer.containsMouse
                editProhibited: root.editProhibited
                boundingList: root.boundingRects
            }
            FocusHandleItem {
                id: focusHandle
                objectName: "focusHandleItem"
                anchors.fill: parent
                visible: root.partMode || root.positionCallback !== null
                focusVisible: root.partMode
                hoverXy: Qt.point(root.pointerXy[0], root.pointerXy[1])
                sceneId: root.partMode ? root.sceneId : -1
                itemType: root.partTab > 0 ? root.partTab : Gui.ItemTypeSceneObject
                scaling: root.scaling
                aligning: root.magnetChecked
                limitedLayerIndex: root.layerIndex
                onSelectionChanged: root.focusedPartsChanged()
            }
            // Where the palette's pick would go; the part takes its own shape when placed.
            Rectangle {
                objectName: "scenePlacingGhost"
                visible: root.partMode && root.ghostXy !== null
                x: root.ghostXy ? root.ghostXy[0] : 0
                y: root.ghostXy ? root.ghostXy[1] : 0
                width: 16 * root.scaling
                height: 16 * root.scaling
                color: "transparent"
                border.color: Qt.rgba(1, 1, 1, 0.8)
            }
            MouseArea {
                id: pointer
                objectName: "sceneLayoutMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                cursorShape: root.positionCallback ? Qt.CrossCursor : Qt.ArrowCursor
                onPressed: {
                    root.forceActiveFocus()
                    if (root.positionCallback)
                        root.pickPosition(mouse.x, mouse.y, mouse.button)
                    else if (root.partMode)
                        root.partPress(mouse.x, mouse.y, mouse.button, mouse.modifiers)
                    else
                        root.press(mouse.x, mouse.y, mouse.button)
                }
                onPositionChanged: {
                    root.pointerXy = [mouse.x, mouse.y]
                    frontItem.onPositionChanged(mouse.x, mouse.y, mouse.modifiers)
                    if (root.partMode)
                        root.partMove(mouse.x, mouse.y, mouse.modifiers, pressed)
                    else
                        root.move(mouse.x, mouse.y)
                }
                onReleased: {
                    if (mouse.button !== Qt.LeftButton)
                        return
                    if (root.partMode)
                        root.partRelease(mouse.x, mouse.y, mouse.modifiers)
                    else
                        root.release(mouse.x, mouse.y)
                }
                onExited: {
                    root.ghostXy = null
                    var item = root.editItem()
                    if (item)
                        item.onHoverPositionChanged(0, 0, 0, 0, -1, Qt.rect(-1, -1, 0, 0))
                }
            }
        }
    }
}
