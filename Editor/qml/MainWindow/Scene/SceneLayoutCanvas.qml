import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Window 2.15
import Qt.labs.settings 1.0
import Brask.qel 1.0
import "../../Controls"
import "../../Singletons"
import "../../Js/JsTool.js" as JsTool
import "../../Js/PhysicsPlacing.js" as PhysicsPlacing
import "../../Js/LayerBits.js" as LayerBits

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
    // The layer bar's visibility bits (LayerBits.js): bit i clear hides layer i. A hidden edit
    // layer takes no edits.
    property var showLayerBit: LayerBits.all
    property var palette: null
    property double scaling: 1.0
    readonly property bool editProhibited: sceneId < 0 || layerIndex < 0 || layerIndex >= layerCount
                                           || !LayerBits.isSet(showLayerBit, layerIndex)
    readonly property int tileWidth: Math.max(1, ProjectData.tileWidth)
    readonly property int tileHeight: Math.max(1, ProjectData.tileHeight)
    readonly property int sceneWidth: sceneId >= 0 ? ProjectData.screenWidth * horzScreenCount : 0
    readonly property int sceneHeight: sceneId >= 0 ? ProjectData.screenHeight * vertScreenCount : 0
    property int horzScreenCount: 1
    property int vertScreenCount: 1
    // One screen in whole tiles around the scene on every side, so that parts can lie outside it.
    readonly property int horzMargin: sceneId >= 0 ? Gui.layoutMargin(ProjectData.flipScreenWidth, tileWidth) : 0
    readonly property int vertMargin: sceneId >= 0 ? Gui.layoutMargin(ProjectData.flipScreenHeight, tileHeight) : 0
    // Where the scene starts on the zoomed canvas; pointer positions are taken back by it.
    readonly property point sceneOrigin: Qt.point(horzMargin * scaling, vertMargin * scaling)
    readonly property int drawMode: palette ? palette.drawMode : Gui.DrawModePen
    // The host's tab: 0 the scenes, then one per part type; its portal tab edits portals.
    property int sceneTab: 0
    // The tab in use: the parts panel's, whose tileset tab (0) paints tiles and whose part tabs
    // (Gui.ItemTypeSceneObject to ItemTypeSceneOthers) edit their parts, or Gui.ItemTypePortal
    // while the host shows its portal tab.
    readonly property int paletteTab: partsPalette ? partsPalette.currentIndex : 0
    readonly property int partTab: sceneTab === Gui.ItemTypePortal ? Gui.ItemTypePortal : paletteTab
    readonly property bool partMode: partTab > 0 && sceneId >= 0
    // What the palette offers to place, and the list of the tab's parts (copy, paste, delete).
    property var partsPalette: null
    property var partList: null
    // The side of a portal (0 or 1) that its settings take as the base side: the side last
    // pressed on the canvas. A portal whose base side lies in another scene is shown by its other.
    property int portalBaseIndex: 0
    // The list of each part type (0 objects, 1 physics, 2 others), which a paste of that type
    // goes through; the host shows the tab asked for.
    property var partListOf: function(partType) { return null }
    // The host and the parts panel show the tab asked for.
    signal partTabRequested(int tab)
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

    onRequestedSceneIdChanged: {
        placeBack()
        sceneId = requestedSceneId
    }
    onSceneIdChanged: {
        reload()
        originPending = true
        placePendingOrigin()
    }
    // The scene's top-left corner at the view's top-left corner.
    function scrollToSceneOrigin() {
        view.flickableItem.contentX = sceneOrigin.x
        view.flickableItem.contentY = sceneOrigin.y
    }
    // A new scene's corner goes to the view's corner once the view is laid out for it: when the
    // scene changes, the view may still be hidden and its content not yet of the scene's size,
    // and its scroll bars would clamp the position to that size.
    property bool originPending: false
    function placePendingOrigin() {
        var flick = view.flickableItem
        if (!originPending || !view.visible || view.viewport.width <= 0 || view.viewport.height <= 0
                || canvasArea.width <= 0 || flick.contentWidth !== canvasArea.width || flick.contentHeight !== canvasArea.height)
            return
        originPending = false
        scrollToSceneOrigin()
    }
    Connections {
        target: view.flickableItem
        function onContentWidthChanged() { Qt.callLater(root.placePendingOrigin) }
        function onContentHeightChanged() { Qt.callLater(root.placePendingOrigin) }
    }
    Connections {
        target: view.viewport
        function onWidthChanged() { Qt.callLater(root.placePendingOrigin) }
        function onHeightChanged() { Qt.callLater(root.placePendingOrigin) }
    }
    // Parts edited on the lists show when the canvas is seen again.
    onVisibleChanged: {
        if (visible) {
            reload()
            Qt.callLater(placePendingOrigin)
        }
    }
    // The red frame of the brush goes with a tool that draws no cells; no tool at all marks none.
    onDrawModeChanged: {
        var drawing = [Gui.DrawModePen, Gui.DrawModeEraser, Gui.DrawModeRectangle, Gui.DrawModeBucket]
        if (drawing.indexOf(drawMode) < 0)
            frontItem.setSelection("")
        if (drawMode !== Gui.DrawModeBounding)
            placeBack()
        if (drawMode < 0)
            frontItem.setSelection("-1,-1,-2,-2")
    }
    // A tool or a tile the user chooses ends a pick; an undo that brings the range tool back does not.
    Connections {
        target: root.palette
        ignoreUnknownSignals: true
        function onTilePicked() { root.endPick() }
        function onModeChosen() { root.endPick() }
    }
    onPartModeChanged: {
        if (partMode)
            placeBack()
        updateActiveMenu()
    }
    // The host's part tabs and its portal tab choose the kind of part focused and pressed; its
    // scene tab leaves the kind as it was, but for portals, which are drawn on the portal tab only.
    function followSceneTab() {
        if (sceneTab >= Gui.ItemTypeSceneObject && sceneTab <= Gui.ItemTypePortal)
            focusHandle.itemType = sceneTab
        else if (focusHandle.itemType === Gui.ItemTypePortal)
            focusHandle.itemType = partTab > 0 ? partTab : Gui.ItemTypeSceneObject
    }
    onSceneTabChanged: followSceneTab()
    // The list of the kind focused: what the focus shows in, and what deletes it.
    function focusList() { return partListOf(focusHandle.itemType - Gui.ItemTypeSceneObject) }
    // The tile tab hides the part frames: a part focused on its tab is no longer the arrows' aim,
    // and course points are no longer appended to it (as Escape ends that), so that its presses
    // paint and the point that followed the pointer does not stay in the course.
    onPartTabChanged: {
        if (partTab !== 0)
            return
        endAppending()
        if (focusHandle.getFocusIdList().length > 0)
            focusHandle.setFocusIdList([])
    }
    // Alt+Left and Alt+Right go to the layer before or after the edit layer, round the ends.
    signal layerStepRequested(int step)
    // A part chosen in a list lies on that layer, which becomes the edit layer.
    signal layerRequested(int index)
    // Parts focused where the host or the parts panel shows another tab (with Alt from the tile
    // tab, or from the Scene tab): both show their tab, and its list chooses them.
    signal partFocusRequested(int partType, var partIds)
    // Keys of every tab: the layer (none to step through without layers), the zoom, and Alt
    // alone, which keeps the menu bar shut. A tutorial hears of each before it acts.
    function pageKey(event) {
        if (event.key === Qt.Key_Alt) {
            event.accepted = true
            return true
        }
        var name = pageKeyName(event)
        if (name === "")
            return false
        TutorialManager.onShortcutPressed(name)
        if (name === "Alt+Left" || name === "Alt+Right") {
            if (layerCount > 0)
                layerStepRequested(name === "Alt+Left" ? -1 : 1)
        } else {
            zoomSlider.stepAboutCentre(name === "Ctrl+Up")
        }
        event.accepted = true
        return true
    }
    // "Alt+Left", "Alt+Right", "Ctrl+Up", "Ctrl+Down", or "" for the other keys.
    function pageKeyName(event) {
        var alt = (event.modifiers & Qt.AltModifier) !== 0, ctrl = (event.modifiers & Qt.ControlModifier) !== 0
        if (alt && event.key === Qt.Key_Left)
            return "Alt+Left"
        if (alt && event.key === Qt.Key_Right)
            return "Alt+Right"
        if (ctrl && event.key === Qt.Key_Up)
            return "Ctrl+Up"
        if (ctrl && event.key === Qt.Key_Down)
            return "Ctrl+Down"
        return ""
    }
    Keys.onReleased: if (event.key === Qt.Key_Alt) event.accepted = true
    // The palette's tool letters, while the canvas has the keyboard.
    Keys.onPressed: {
        if (pageKey(event))
            return
        var shortcut = shortcutName(event)
        if (shortcut !== "")
            TutorialManager.onShortcutPressed(shortcut)
        // The arrows nudge the focused parts from the tileset tab too.
        if (partMode || nudgeStep(event.key))
            partKey(event)
        // The tool keys follow the palette's tileset tab, also while the host shows its portals.
        if (event.accepted || nudgeStep(event.key) || paletteTab !== 0)
            return
        if (event.key === Qt.Key_Escape && gestureLive()) {
            cancelGesture(false)
            event.accepted = true
            return
        }
        // The whole edit layer is taken by the range tool only; the key is kept when it was.
        if (shortcut === "Ctrl+A") {
            event.accepted = !editProhibited && drawMode === Gui.DrawModeBounding && selectAll()
            return
        }
        var modes = { "D": Gui.DrawModePen, "S": Gui.DrawModeRectangle, "R": Gui.DrawModeBounding,
                      "E": Gui.DrawModeEraser, "F": Gui.DrawModeBucket }
        var mode = modes[toolLetter(event)]
        if (palette && mode !== undefined) {
            palette.setMode(mode)
            endPick()
            event.accepted = true
        }
    }
    // The name a tutorial knows the canvas's own keys by, in every tab; "" for other keys. The
    // page's own keys (Ctrl+Up, Ctrl+Down, Alt+Left, Alt+Right) are taken before: an arrow held
    // with other modifiers counts as the arrow.
    function shortcutName(event) {
        var arrows = {}
        arrows[Qt.Key_Up] = "Up"
        arrows[Qt.Key_Down] = "Down"
        arrows[Qt.Key_Left] = "Left"
        arrows[Qt.Key_Right] = "Right"
        if (arrows[event.key] !== undefined)
            return arrows[event.key]
        if (event.key === Qt.Key_A && (event.modifiers & Qt.ControlModifier))
            return "Ctrl+A"
        return toolLetter(event)
    }
    // The tool letter of the key, whatever modifiers are held with it; "" for other keys.
    function toolLetter(event) {
        var letters = {}
        letters[Qt.Key_D] = "D"
        letters[Qt.Key_S] = "S"
        letters[Qt.Key_R] = "R"
        letters[Qt.Key_E] = "E"
        letters[Qt.Key_F] = "F"
        return letters[event.key] || ""
    }
    // The Edit menu's Copy, Cut, Paste and Delete act on the floating tiles while the canvas
    // has the keyboard.
    // Floating tiles are set down when the keyboard goes to another control of the window;
    // a menu or dialog of the window (which takes its activation) acts on them still.
    onActiveFocusChanged: {
        updateActiveMenu()
        if (!activeFocus)
            Qt.callLater(placeBackOnFocusLeft)
    }
    function placeBackOnFocusLeft() {
        if (!activeFocus && Window.active)
            placeBack()
    }
    function updateActiveMenu() {
        if (typeof applicationWindow === "undefined")
            return
        if (activeFocus)
            applicationWindow.activeMenu = layoutMenu
        else if (applicationWindow.activeMenu === layoutMenu)
            applicationWindow.activeMenu = null
    }
    Component.onCompleted: {
        reload()
        followSceneTab()
    }

    // Takes back what the pointer began, for good: Escape and a right press during a drag do it
    // at once. The main window cancels before every undo and redo, and then it is that undo or
    // redo which takes the gesture back, and nothing before it. Moves do nothing more until the
    // button is released.
    property bool gestureCancelled: false
    function gestureLive() {
        return stroking || movingLast !== null || addingStart !== null || removingStart !== null || rectangling
                || partEditing || spoiting
    }
    function cancelGesture(byRequest) {
        // The step a placing press opened without a part item is taken back at once.
        if (scenePartItemMoving) {
            endPartStep()
            if (byRequest)
                UndoRedo.rollBackLastSequenceOnNextRequest()
            else
                UndoRedo.rollBackLastSequence()
            gestureCancelled = pointer.pressed
            return
        }
        // An undo or redo asked for while parts are dragged, the pen or the eraser draws, or a
        // rectangle is dragged open leaves the gesture to its release: the step of a drag or a
        // stroke is open, so the undo takes nothing back, and a rectangle writes only then.
        if (byRequest && (partEditing || stroking || rectangling))
            return
        var recorded = stroking || movingLast !== null || partEditing
        var parts = partEditing
        if (stroking || movingLast) {
            stroking = false
            movingLast = null
            inTransaction = false
            endEdit()
        }
        if (addingStart) {
            addingStart = null
            var dropped = addingBase.length > 0 || hasFloatingTiles()
            placeBack()
            endAdding(dropped, byRequest)
        }
        spoiting = false
        if (removingStart) {
            // Floating tiles outside the selection would be dropped with it.
            setBounding(removingBase)
            endRemoving()
        }
        if (rectangling) {
            rectangling = false
            hover(pointerXy[0], pointerXy[1])
        }
        if (positionCallback) {
            positionCallback = null
            focusHandle.mode = -1
        }
        // Course points go on being appended over an undo or redo, which takes back or gives back
        // the last point clicked: the point that follows the pointer stays the last one, outside
        // every step, and the next press or the end of the course takes it out again.
        if (focusHandle.mode !== FocusHandleItem.ModeCrossMouse && !(byRequest && appending()))
            focusHandle.mode = -1
        if (partEditing)
            endPartStep()
        if (recorded && byRequest)
            UndoRedo.rollBackLastSequenceOnNextRequest()
        else if (recorded)
            UndoRedo.rollBackLastSequence()
        // The parts are drawn again once the gesture is gone.
        if (parts && byRequest)
            Qt.callLater(partsChanged)
        else if (parts)
            partsChanged()
        syncBounding()
        gestureCancelled = pointer.pressed
    }

    Connections {
        target: ProjectData
        function onCancelOperationRequested() { root.cancelGesture(true) }
        // Placed objects that show the motion draw its new picture.
        function onMotionIconChanged(animationId, motionId) {
            if (root.sceneId < 0)
                return
            var ids = ProjectData.getScenePartIdListByMotionInfo(root.sceneId, animationId, motionId, true)
            if (ids.length > 0)
                root.refreshParts(ids)
        }
        function onSceneLayerTileChanged(changedSceneId, changedLayerIndex, tileX, tileY) {
            var item = changedSceneId === root.sceneId ? root.layerItem(changedLayerIndex) : null
            if (item)
                item.updateTile(tileX, tileY)
        }
        function onSceneLayerRefreshRequested(changedSceneId, changedLayerIndex) {
            if (changedSceneId === root.sceneId)
                root.reload()
        }
        // Undo and redo of a selection edit bring the range selection back into the palette.
        function onSetLayoutDrawModeRequested(mode) {
            if (!root.requestingBounding && root.palette)
                root.palette.setMode(mode)
        }
    }

    // --- floating tiles: the selected area lifted out of the edit layer

    // [x0, y0, x1, y1] cell rectangles of the selection, inclusive, as the scene keeps them so
    // that undo and redo bring them back and every view of the scene outlines them.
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
    // The dot the floating range was last moved from: it moves by whole tiles of the pointer's
    // way from there, so it keeps its place under the pointer wherever it was taken.
    property var movingLast: null
    function moveFloating(item, mouseX, mouseY) {
        var dx = Math.floor((mouseX / scaling - movingLast[0]) / tileWidth)
        var dy = Math.floor((mouseY / scaling - movingLast[1]) / tileHeight)
        if (dx === 0 && dy === 0)
            return
        // A refused move leaves the frame on the tiles, which stay where they were.
        if (!item.moveHoverTileList(dx, dy))
            return
        shiftBounding(dx, dy)
        movingLast = [movingLast[0] + dx * tileWidth, movingLast[1] + dy * tileHeight]
    }
    property var addingStart: null
    // An area dragged open with Ctrl joins the selection; a press with Ctrl inside takes a part
    // of it out. Where the press was, in dots, and the rectangles selected before it.
    property bool addingKept: false
    property var addingPress: [0, 0]
    // The area has been dragged open: coming back to the press adds its cell.
    property bool boundingChanged: false
    property var addingBase: []
    property var removingStart: null
    // The rectangles selected before the press that takes a part out of them.
    property var removingBase: []
    property bool inTransaction: false

    // The edit layer's own grid, which ends in a part tile where the scene is no whole number
    // of tiles wide or high: that tile is drawn, painted and selected as every other.
    function inGrid(tile) {
        var item = editItem()
        return item !== null && tile[0] >= 0 && tile[1] >= 0 && tile[0] < item.horzTileCount && tile[1] < item.vertTileCount
    }
    // The cell under the pointer, held to the grid's reach: a selection dragged into the right or
    // bottom margin ends one cell past the grid's edge.
    function gridTile(tile) {
        var all = gridReach()
        return all ? [Math.max(0, Math.min(all[2], tile[0])), Math.max(0, Math.min(all[3], tile[1]))] : tile
    }
    // From the first cell to the tile counts themselves: the reach of Ctrl+A and of a dragged area.
    function gridReach() {
        var item = editItem()
        return item ? [0, 0, item.horzTileCount, item.vertTileCount] : null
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
    // Closes "AddTile", opened at the press; one that changed nothing leaves no undo step (and an
    // undo that cancelled it takes back only it).
    function endAdding(changed, byRequest) {
        inTransaction = false
        endEdit()
        if (changed)
            return
        if (byRequest)
            UndoRedo.rollBackLastSequenceOnNextRequest()
        else
            UndoRedo.rollBackLastSequence()
    }
    function endRemoving() {
        removingStart = null
        inTransaction = false
        endEdit()
    }
    function floatingEdit(name, edit) {
        var opened = !inTransaction
        if (opened) {
            beginEdit(name, true)
            inTransaction = true
        }
        edit()
        if (opened) {
            inTransaction = false
            endEdit()
        }
    }

    // Floating tiles stay on the layer they were lifted from: another edit layer sets them down,
    // and no layer keeps the brush's ghost. (The focus handle lets go of parts of other layers.)
    onLayerIndexChanged: {
        placeBack()
        // The cells taken out belonged to the old layer's selection, which is set down now.
        if (removingStart)
            endRemoving()
        for (var i = 0; i < layers.count; i++) {
            if (layers.itemAt(i))
                layers.itemAt(i).tiles.clearHoverTileset()
        }
    }

    // Sets the selection down: the floating tiles under its rectangles go back into their
    // layer's grid, and what is left (off the scene, or outside the selection) is dropped.
    function placeBack() {
        if (boundingRects.length === 0)
            return
        var rects = boundingRects.slice()
        floatingEdit("PlaceBoundingTile", function() {
            for (var i = 0; i < layers.count; i++) {
                var item = layers.itemAt(i) ? layers.itemAt(i).tiles : null
                if (!item || !item.hasHoverTiles())
                    continue
                rects.forEach(function(r) { item.restoreHoverTileList(r[0], r[1], r[2], r[3]) })
                item.clearHoverTileList()
            }
            clearBounding()
        })
    }
    // The scene keeps the selection: the edit layer's tile item clears it, also while that layer
    // is hidden.
    function clearBounding() {
        var item = layerItem(layerIndex)
        if (item)
            item.setBoundingRects([])
        syncBounding()
    }

    function selectAll() {
        var item = editItem(), all = gridReach()
        if (!item)
            return false
        floatingEdit("Bounding whole", function() {
            placeBack()
            item.moveToHoverTileList(all[0], all[1], all[2], all[3])
            setBounding([all])
        })
        return true
    }

    function canCopy() { var item = editItem(); return item ? item.hasHoverTiles() : false }
    function canPaste() { return editItem() !== null && ProjectData.mimeType === "Tile/ItemList" }

    function copyTiles() {
        if (!canCopy())
            return
        var topLeft = editItem().copyHoverTileList()
        // The first paste lands one tile right of and below what was copied.
        ProjectData.setTilePasteInfo(topLeft[0] * tileWidth, topLeft[1] * tileHeight, tileWidth)
    }

    // The floating tiles are dropped; the frame stays, lifting the now empty cells.
    function removeFloating(name) {
        var item = editItem(), rects = boundingRects.slice()
        floatingEdit(name, function() {
            item.clearHoverTileList()
            rects.forEach(function(r) { item.moveToHoverTileList(r[0], r[1], r[2], r[3]) })
            setBounding(rects)
        })
    }

    function deleteTiles() {
        if (canCopy())
            removeFloating("DeleteTile")
    }

    function cutTiles() {
        if (!canCopy())
            return
        copyTiles()
        removeFloating("CutTile")
    }

    // The copied tiles float one tile further right and down with every paste.
    function pasteTiles() {
        if (!canPaste())
            return
        var item = editItem()
        if (palette)
            palette.setMode(Gui.DrawModeBounding)
        // At the last press or copy, each paste a tile further; where that lies out of sight,
        // at the view's centre.
        var info = ProjectData.getTilePasteInfo()
        if (!isPointInViewport(info[0], info[1])) {
            var centre = getViewportCenter()
            info = [Math.floor(centre.x), Math.floor(centre.y), info[2]]
        }
        floatingEdit("pasteTile", function() {
            placeBack()
            setBounding(item.pasteHoverTileList(info[0], info[1], info[2]))
        })
        ProjectData.setTilePasteInfo(info[0], info[1], info[2] + tileWidth)
    }

    function shiftBounding(dx, dy) {
        setBounding(boundingRects.map(function(r) { return [r[0] + dx, r[1] + dy, r[2] + dx, r[3] + dy] }))
    }

    function spoitFloating() {
        TutorialManager.onActionTriggered("Spoit")
        var item = editItem()
        var info = item ? item.getHoverTileInfo() : [-1, 0, 0]
        if (info[0] >= 0 && palette)
            palette.selectTile(info[0], info[1], info[2])
    }

    // --- pointer operations

    property var strokeStart: [0, 0]
    property var strokeLast: [0, 0]
    property bool stroking: false
    property bool rectangling: false

    // The eraser, and every tool while no tileset picture of the palette holds a pick (also
    // after the dropper took an empty cell), writes empty cells.
    function brushErases() {
        return drawMode === Gui.DrawModeEraser || !palette || !palette.focusTilesetImageItem
    }
    function brushTileset() { return brushErases() ? -1 : palette.brushTilesetId() }
    function brushRect() { return brushErases() ? Qt.rect(0, 0, 1, 1) : palette.brushSelection() }
    // Whether the tool writes anything: the eraser's empty cells or a picked tile.
    function brushWrites() { return brushErases() || brushTileset() >= 0 }

    // A selection edit (bounding) also begins by asking for the range selection, for its undo
    // and redo; the request's own push leaves the palette's tool alone: taking the pen sets
    // the selection down in such an edit.
    property bool requestingBounding: false
    function beginEdit(name, bounding) {
        UndoRedo.beginSequence(name)
        if (bounding) {
            requestingBounding = true
            UndoRedo.requestSetLayoutDrawMode(Gui.DrawModeBounding)
            requestingBounding = false
        }
        UndoRedo.requestRefreshScene(sceneId, layerIndex, false)
    }
    function endEdit() {
        UndoRedo.requestRefreshScene(sceneId, layerIndex, true)
        UndoRedo.endSequence()
    }

    // The pen and the eraser: every cell from the last one on to this one, stamped on the
    // pattern grid through the stroke's first cell.
    function strokeTo(tile) {
        var item = editItem()
        var tileset = brushTileset()
        if (!item || !brushWrites())
            return
        var cells = item.lineTiles(strokeLast[0], strokeLast[1], tile[0], tile[1])
        for (var i = 0; i < cells.length; i++)
            item.drawTile(cells[i][0], cells[i][1], tileset, brushRect(), strokeStart[0], strokeStart[1])
        strokeLast = tile
    }

    // The tiles the tool would lay, shown under the pointer: [tileset, rectangle], none for the
    // eraser and the range tool.
    function previewBrush() {
        var shown = drawMode === Gui.DrawModePen || drawMode === Gui.DrawModeRectangle || drawMode === Gui.DrawModeBucket
        var tileset = shown ? brushTileset() : -1
        return tileset >= 0 ? [tileset, brushRect()] : [-1, Qt.rect(-1, -1, 0, 0)]
    }

    // With Alt the pointer looks for parts, which an Alt press would take.
    function hover(mouseX, mouseY, modifiers) {
        var item = editItem()
        if (!item)
            return
        var brush = brushRect()
        if ((modifiers & Qt.AltModifier) !== 0) {
            focusHandle.onHoverPositionChanged(mouseX, mouseY, modifiers)
        } else {
            var dots = [mouseX / scaling, mouseY / scaling]
            var preview = previewBrush()
            item.onHoverPositionChanged(dots[0], dots[1], dots[0] + (brush.width - 1) * tileWidth,
                                        dots[1] + (brush.height - 1) * tileHeight, preview[0], preview[1])
        }
        showBrushFrame(item.tileAt(mouseX, mouseY))
    }
    // The cells the brush would cover from the tile; the range tool frames none (taking it up
    // cleared the brush's frame).
    function showBrushFrame(tile) {
        var brush = brushRect()
        if (drawMode !== Gui.DrawModeBounding)
            showSelection(tile, [tile[0] + brush.width - 1, tile[1] + brush.height - 1])
    }
    // The red frame of the cells the tool would draw on.
    function showSelection(from, to) {
        frontItem.setSelection([from[0], from[1], to[0], to[1]].join(","))
    }
    // The rectangle tool's rectangle from its press to the tile, framed and previewed; nothing
    // is written before the release.
    function selectArea(item, tile) {
        var preview = previewBrush()
        item.onHoverPositionChanged(strokeStart[0] * tileWidth, strokeStart[1] * tileHeight, tile[0] * tileWidth,
                                    tile[1] * tileHeight, preview[0], preview[1])
        showSelection(strokeStart, tile)
    }

    function press(mouseX, mouseY, button, modifiers) {
        var item = editItem()
        if (!item)
            return
        var tile = item.tileAt(mouseX, mouseY)
        var ctrl = (modifiers & Qt.ControlModifier) !== 0
        if (button === Qt.RightButton && drawMode === Gui.DrawModeBounding) {
            var floating = item.getHoverTileInfo()
            // The dropper takes the one tile of a selection of a single cell.
            var only = boundingRects.length === 1 ? boundingRects[0] : null
            layoutMenu.spoitable = only !== null && only[0] === only[2] && only[1] === only[3] && floating[0] >= 0
            layoutMenu.popup()
            return
        }
        if (button === Qt.RightButton) {
            spoiting = true
            spoitTile(item, tile)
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
            selectArea(item, tile)
        } else if (drawMode === Gui.DrawModeBounding) {
            if (inBounding(tile) && ctrl) {
                beginEdit("RemoveTile", true)
                inTransaction = true
                removingStart = tile
                removingBase = boundingRects.slice()
                removeTo(item, tile)
            } else if (inBounding(tile)) {
                beginEdit("MovingTile", true)
                inTransaction = true
                movingLast = [mouseX / scaling, mouseY / scaling]
            } else {
                if (!ctrl)
                    placeBack()
                // A press in the margin starts no selection.
                if (!inGrid(tile))
                    return
                beginEdit("AddTile", true)
                inTransaction = true
                addingStart = tile
                addingKept = ctrl
                addingPress = [mouseX / scaling, mouseY / scaling]
                boundingChanged = false
                addingBase = boundingRects.slice()
            }
        } else if (drawMode === Gui.DrawModeBucket && brushWrites()) {
            beginEdit("FloodFillTile")
            item.floodFillTile(tile[0], tile[1], brushTileset(), brushRect())
            endEdit()
        }
    }

    // A held button takes no brush preview: only the pen's and the eraser's frame follows it.
    function move(mouseX, mouseY, modifiers, pressed) {
        var item = editItem()
        if (!item)
            return
        var tile = item.tileAt(mouseX, mouseY)
        if (spoiting) {
            spoitTile(item, tile)
            return
        }
        if (stroking)
            strokeTo(tile)
        if (movingLast)
            moveFloating(item, mouseX, mouseY)
        if (removingStart)
            removeTo(item, gridTile(tile))
        if (addingStart && openedFar(mouseX, mouseY)) {
            boundingChanged = true
            var corner = gridTile(tile)
            setBounding(addingBase.concat([[addingStart[0], addingStart[1], corner[0], corner[1]]]))
        }
        if (rectangling)
            selectArea(item, tile)
        else if (stroking)
            showBrushFrame(tile)
        else if (!pressed)
            hover(mouseX, mouseY, modifiers)
    }

    // The dropper of a right press in the drawing tools: the cell under the pointer is framed
    // and its tile taken into the palette, at the press, on every move and at the release.
    property bool spoiting: false
    function spoitTile(item, tile) {
        showSelection(tile, tile)
        var info = item.getTileInfo(tile[0], tile[1])
        if (palette)
            palette.selectTile(info[0], info[1], info[2])
    }
    function spoitRelease(mouseX, mouseY) {
        if (!spoiting)
            return
        spoiting = false
        var item = editItem()
        if (item)
            spoitTile(item, item.tileAt(mouseX, mouseY))
    }

    // The selection shows without the rectangle from the press to the tile; its tiles go back
    // into the layer at the release.
    function removeTo(item, tile) {
        item.setBoundingRects(removingBase)
        item.removeBoundingRect(removingStart[0], removingStart[1], tile[0], tile[1])
        syncBounding()
    }

    // Whether the pointer went more than 3 dots from the press that began an area.
    function openedFar(mouseX, mouseY) {
        return Math.abs(mouseX / scaling - addingPress[0]) > 3 || Math.abs(mouseY / scaling - addingPress[1]) > 3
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
            if (item)
                moveFloating(item, mouseX, mouseY)
            movingLast = null
            inTransaction = false
            endEdit()
        }
        if (addingStart) {
            var added = false
            // A plain click outside the selection only drops it, which the press did.
            if (item && (openedFar(mouseX, mouseY) || addingKept || boundingChanged)) {
                var end = gridTile(item.tileAt(mouseX, mouseY))
                var picked = [addingStart[0], addingStart[1], end[0], end[1]]
                item.moveToHoverTileList(picked[0], picked[1], picked[2], picked[3])
                setBounding(addingBase.concat([picked]))
                added = true
            } else {
                syncBounding()
            }
            addingStart = null
            endAdding(added, false)
        }
        if (removingStart && item) {
            var last = gridTile(item.tileAt(mouseX, mouseY))
            var taken = [removingStart[0], removingStart[1], last[0], last[1]]
            item.setBoundingRects(removingBase)
            item.restoreHoverTileList(taken[0], taken[1], taken[2], taken[3])
            item.removeBoundingRect(taken[0], taken[1], taken[2], taken[3])
            syncBounding()
        }
        // A hidden edit layer takes nothing out, but the press's step is closed all the same.
        if (removingStart) {
            var hidden = layerItem(layerIndex)
            if (!item && hidden)
                hidden.setBoundingRects(removingBase)
            endRemoving()
        }
        if (rectangling) {
            rectangling = false
            if (item && brushWrites()) {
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
    }
    // The settings views and the lists edit parts without the canvas: every step done, undone
    // or redone is drawn once it is complete, outside the canvas's own gestures.
    Connections {
        target: UndoRedo
        function onStepChanged() { Qt.callLater(root.refreshAfterStep) }
    }
    function refreshAfterStep() {
        if (visible && sceneId >= 0 && !gestureLive())
            refreshParts()
    }
    // Parts deleted elsewhere (their list) leave the canvas and its focus.
    function itemDeleted(ids) {
        var kept = focusHandle.getFocusIdList().filter(function(id) { return ids.indexOf(id) < 0 })
        if (kept.length !== focusHandle.getFocusIdList().length)
            focusHandle.setFocusIdList(kept)
        refreshParts(ids)
    }
    function focusedPartsChanged() {
        var list = focusList()
        if (list && focusHandle.itemType <= Gui.ItemTypeSceneOthers && list.setSelectedIdList)
            list.setSelectedIdList(focusHandle.getFocusIdList())
    }
    function partsChanged() {
        refreshParts()
        var list = focusList()
        if (list)
            list.refresh()
        focusedPartsChanged()
        partsEdited()
    }

    // What a press in a part tab places: the palette's pick, of the type placingType(); -1 none.
    function placingKind() {
        return partsPalette && partMode && partTab <= Gui.ItemTypeSceneOthers ? partsPalette.pickedId : -1
    }
    function placingType() { return partsPalette ? partsPalette.pickedType : -1 }
    // A press places the palette's pick: the canvas shows its ghost, whatever tab the host shows.
    readonly property bool placing: placingKind() >= 0
    // A new pick ends the hover mark and the handle's gesture mode; a scene position still asked
    // for keeps its cross.
    onPlacingChanged: {
        if (!placing)
            return
        focusHandle.hoverFocusId = -1
        if (!positionCallback)
            focusHandle.mode = -1
    }
    // Placing ends: the palette forgets its pick.
    function endPick() {
        if (!partsPalette || partsPalette.pickedId < 0)
            return
        partsPalette.clearPick()
        ghostXy = null
        refreshParts(focusHandle.getFocusIdList())
    }
    // The kinds that the drag or the presses after the placement lay out; every other kind is
    // placed again by each further press.
    function endsPlacing(tab, kind) {
        if (tab === Gui.ItemTypeScenePhysics)
            return PhysicsPlacing.endsPlacing(kind)
        return tab === Gui.ItemTypeSceneOthers && (kind === Gui.OthersTypeSlope || kind === Gui.OthersTypeLineCourse
                                                   || kind === Gui.OthersTypeCurveCourse)
    }

    // Cameras, slopes, courses, disks and rectangles go to the magnet's point of the press (Shift
    // turns the magnet over), and the ghosts of the others kinds show them there.
    function snapsWhenPlaced(tab, kind) {
        if (tab === Gui.ItemTypeScenePhysics)
            return kind === Gui.PhysicsTypeDisk || kind === Gui.PhysicsTypeRectangle
        return tab === Gui.ItemTypeSceneOthers
                && [Gui.OthersTypeCamera, Gui.OthersTypeSlope, Gui.OthersTypeLineCourse, Gui.OthersTypeCurveCourse,
                    Gui.OthersTypeCircleCourse].indexOf(kind) >= 0
    }

    // Places the palette's pick; a drag from there sizes, extends or lays out the new part.
    function placePart(mouseX, mouseY, modifiers, kind, tab) {
        var snapped = snapsWhenPlaced(tab, kind)
        var placed = focusHandle.getSnappedXy(mouseX, mouseY, snapped ? modifiers : 0)
        var id = partItem(layerIndex).createScenePart(snapped ? placed[0] : mouseX, snapped ? placed[1] : mouseY, tab, kind)
        if (id < 0)
            return
        if (endsPlacing(tab, kind))
            partsPalette.clearPick()
        focusHandle.itemType = tab
        focusHandle.setFocusIdIdx(id, -1)
        if (tab === Gui.ItemTypeScenePhysics) {
            PhysicsPlacing.layOut(focusHandle, kind, placed[0], placed[1])
        } else if (tab === Gui.ItemTypeSceneOthers) {
            if (kind === Gui.OthersTypeSlope) {
                focusHandle.mode = FocusHandleItem.ModeCoursePointAppending
            } else if (kind === Gui.OthersTypeLineCourse || kind === Gui.OthersTypeCurveCourse) {
                focusHandle.mode = FocusHandleItem.ModeCoursePointAppending
                focusHandle.setFocusHandle(1, placed[0], placed[1])
                // The second point follows the pointer from here. As after every point appended,
                // it is no part of the undo step: the next press or the end of the course takes it
                // out again.
                closePressStep()
                focusHandle.onPressed(placed[0], placed[1], modifiers)
            }
        }
        showFocusedTab()
    }

    function appending() { return focusHandle.mode === FocusHandleItem.ModeCoursePointAppending }
    function appendedSlope() {
        return ProjectData.getScenePartDataValue(true, sceneId, focusHandle.focusId, "othersType") === Gui.OthersTypeSlope
    }
    // Ends the appending: a slope never finished is taken back with its placement, a course
    // drops the point that followed the pointer. A right press that ends it leaves its point as
    // the press point.
    function endAppending(mouseX, mouseY) {
        if (!appending())
            return
        var slope = appendedSlope()
        focusHandle.mode = -1
        focusHandle.setFocusHandle(-1, mouseX === undefined ? 0 : mouseX, mouseY === undefined ? 0 : mouseY)
        if (slope) {
            UndoRedo.rollBackLastSequence()
            focusHandle.setFocusIdList([])
        } else {
            focusHandle.removeLastPoint()
        }
        partsChanged()
    }

    // The point that followed the pointer gives way to one at the point, which is the undo step;
    // the new one that follows the pointer is no part of it. A slope's end is its last point: the
    // press that fixes it ends the appending, and passing it on once more would grab that end and
    // drag it to the release outside any undo step.
    function appendCoursePoint(mouseX, mouseY, modifiers) {
        focusHandle.removeLastPoint()
        beginEdit("AppendPoint", false)
        inTransaction = true
        followSceneTab()
        var changed = focusHandle.onPressed(mouseX, mouseY, modifiers)
        inTransaction = false
        endEdit()
        if (changed && focusHandle.focusId >= 0)
            pressFocused()
        if (appending())
            focusHandle.onPressed(mouseX, mouseY, modifiers)
    }
    // The press's step is closed already (it appended a course point, or placed a course): its
    // release closes nothing.
    property bool pressStepClosed: false
    function closePressStep() {
        UndoRedo.endSequence()
        pressStepClosed = true
    }
    function endPartStep() {
        partEditing = false
        scenePartItemMoving = false
        if (!pressStepClosed)
            UndoRedo.endSequence()
        pressStepClosed = false
    }

    function partPress(mouseX, mouseY, button, modifiers) {
        partPressPoint = [Math.floor(mouseX / scaling), Math.floor(mouseY / scaling)]
        pastePending = true
        if (button === Qt.RightButton) {
            if (appending()) {
                endAppending(mouseX, mouseY)
                return
            }
            // A right press ends placing, with no menu over the pending placement.
            if (placingKind() >= 0) {
                endPick()
                return
            }
            rightPartPress(mouseX, mouseY, modifiers)
            return
        }
        partEditing = true
        if (appending()) {
            pressStepClosed = true
            appendCoursePoint(mouseX, mouseY, modifiers)
            partsChanged()
            return
        }
        // One press to its release is one undo step, also when it only focuses. A press that
        // places focuses nothing else, whether the part was made or not; its drag and release
        // finish the new part (a body's size and colour, a rope's or a spring's free end), so
        // that an undo never leaves it half made.
        var kind = placingKind()
        if (kind >= 0 && !partItem(layerIndex)) {
            UndoRedo.beginSequence("SelectScenePart to move?")
            scenePartItemMoving = true
            return
        }
        if (kind < 0)
            followSceneTab()
        UndoRedo.beginSequence(kind >= 0 ? "CreateScenePart" : "scenePart onPressed")
        if (kind >= 0)
            placePart(mouseX, mouseY, modifiers, kind, placingType())
        else if (focusHandle.onPressed(mouseX, mouseY, modifiers))
            pressFocused()
        partsChanged()
    }
    // A press that focuses another part or portal shows it at once: the host and the parts panel
    // switch to its tab and its list chooses it; the keyboard stays on the canvas.
    function pressFocused() {
        showFocusedTab()
        portalPressed()
        forceActiveFocus()
    }
    // A placing press found no part item on the edit layer: its step stays open to the release.
    property bool scenePartItemMoving: false
    // A portal pressed is chosen in the list, and the side pressed is the base side of its
    // settings.
    function portalPressed() {
        if (partTab !== Gui.ItemTypePortal || focusHandle.focusId < 0 || focusHandle.focusIdx < 0)
            return
        portalBaseIndex = focusHandle.focusIdx
        if (partList && partList.setSelectedIdList)
            partList.setSelectedIdList([focusHandle.focusId])
    }

    // A right press focuses what lies under it, as a left press does, so that the menu acts on
    // it; a press beside every part drops the focus. The portal tab's menu keeps its focus; the
    // tile tab's part gesture (with Alt) opens no menu.
    function rightPartPress(mouseX, mouseY, modifiers) {
        var menu = partMode
        followSceneTab()
        if (partTab !== Gui.ItemTypePortal) {
            UndoRedo.beginSequence("scenePart onPressed")
            var focused = focusHandle.onPressed(mouseX, mouseY, modifiers)
            // No rubber band follows a right press.
            if (focusHandle.mode === FocusHandleItem.ModeBoundingSelecting)
                focusHandle.mode = -1
            UndoRedo.endSequence()
            partsChanged()
            if (focused)
                showFocusedTab()
        }
        if (menu)
            layoutMenu.popup()
    }

    // Where the palette's pick would be placed, while it has one and the pointer is over the scene.
    property var ghostXy: null
    function partMove(mouseX, mouseY, modifiers, pressed) {
        var item = partItem(layerIndex)
        var picking = !pressed && item && placingKind() >= 0
        var ghost = picking ? item.placedPoint(mouseX, mouseY) : null
        var hovered = ghost && placingType() === Gui.ItemTypeSceneOthers && snapsWhenPlaced(placingType(), placingKind())
                ? focusHandle.getSnappedXy(mouseX, mouseY, modifiers) : [mouseX, mouseY]
        if (ghost)
            item.onHoverPositionChanged(hovered[0], hovered[1])
        ghostXy = ghost ? [ghost.x, ghost.y] : null
        // While points are appended the newest one follows the pointer, pressed or not; such a
        // move hovers nothing, also when it moved no point.
        if (!pressed && appending()) {
            if (focusHandle.onPositionChanged(mouseX, mouseY, modifiers))
                refreshParts(focusHandle.getFocusIdList())
            return
        }
        // Portals are hovered on the edit layer's part item.
        if (!pressed && partTab === Gui.ItemTypePortal) {
            if (item)
                item.onHoverPositionChanged(mouseX, mouseY)
            return
        }
        // While a kind is placed the ghost is the only hover: no part under the pointer is marked.
        if (!pressed) {
            if (placingKind() < 0)
                focusHandle.onHoverPositionChanged(mouseX, mouseY, modifiers)
            return
        }
        // The settings shown follow the drag.
        if (partEditing && focusHandle.onPositionChanged(mouseX, mouseY, modifiers)) {
            refreshParts(focusHandle.getFocusIdList())
            partsEdited()
        }
    }

    function partRelease(mouseX, mouseY, modifiers) {
        if (!partEditing)
            return
        // A rubber band, or a release that took parts out of the focus, shows the focus then.
        var banding = focusHandle.mode === FocusHandleItem.ModeBoundingSelecting
        var count = focusHandle.getFocusIdList().length
        focusHandle.onReleased(mouseX, mouseY, modifiers)
        if (banding || focusHandle.getFocusIdList().length !== count)
            showTabOfFocus()
        endPartStep()
        partsChanged()
    }

    // The host and the parts panel show the tab of the parts just focused, its list choosing them.
    function showFocusedTab() {
        if (focusHandle.focusId >= 0)
            showTabOfFocus()
    }
    // A release shows the tab of the focus's kind also when it leaves nothing focused.
    function showTabOfFocus() {
        var type = focusHandle.itemType
        if (type >= Gui.ItemTypeSceneObject && type <= Gui.ItemTypeSceneOthers && (sceneTab !== type || paletteTab !== type))
            partFocusRequested(type - Gui.ItemTypeSceneObject, focusHandle.getFocusIdList())
    }

    // The dot an arrow key moves the focused parts by; undefined for other keys.
    function nudgeStep(key) {
        var steps = {}
        steps[Qt.Key_Left] = [-1, 0]
        steps[Qt.Key_Right] = [1, 0]
        steps[Qt.Key_Up] = [0, -1]
        steps[Qt.Key_Down] = [0, 1]
        return steps[key]
    }
    function partKey(event) {
        var step = nudgeStep(event.key)
        if (step && !editProhibited && focusHandle.getFocusIdList().length > 0) {
            // Quick presses merge into one undo step. The arrow is not consumed: the window's
            // own handlers see it too.
            UndoRedo.beginSingle("SceneLayout.moveByDot")
            focusHandle.moveByDot(step[0], step[1])
            UndoRedo.endSingle()
            partsChanged()
        } else if (event.key === Qt.Key_Escape && partEditing) {
            cancelGesture(false)
            event.accepted = true
        } else if (event.key === Qt.Key_Escape) {
            if (appending())
                endAppending()
            focusHandle.mode = -1
            endPick()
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
    function canCopyParts() { return partMode && focusedPartIds().length > 0 }
    // Portals are made and deleted in the transition page; here they are copied and pasted.
    function canDeleteParts() { return canCopyParts() && focusHandle.itemType !== Gui.ItemTypePortal }
    // Placed objects, physics and others parts paste from every tab: the paste shows on their
    // own tab. Portals paste on the portal tab.
    function clipboardPartTab() {
        var tab = clipboardKinds.indexOf(ProjectData.mimeType)
        return tab >= Gui.ItemTypeSceneObject && tab <= Gui.ItemTypeSceneOthers ? tab : -1
    }
    function canPasteParts() {
        if (sceneId < 0)
            return false
        if (partTab === Gui.ItemTypePortal && ProjectData.mimeType === clipboardKinds[Gui.ItemTypePortal])
            return true
        var tab = clipboardPartTab()
        return tab > 0 && partListOf(tab - Gui.ItemTypeSceneObject) !== null
    }

    function copyParts() {
        if (!canCopyParts())
            return
        pastePending = false
        if (focusHandle.itemType === Gui.ItemTypePortal) {
            copyPortals()
            return
        }
        var corner = ProjectData.copyScenePartList(true, sceneId, focusedPartIds())
        ProjectData.setScenePartPasteInfo(corner[0], corner[1], 16)
    }

    // Where the next portal paste goes when no press came between: 16 dots on from the last
    // copy or paste.
    property var portalPasteNext: [0, 0]
    function copyPortals() {
        var ids = focusHandle.getFocusIdList(), idxs = focusHandle.getFocusIdxList()
        var left = Infinity, top = Infinity
        ids.forEach(function(id, i) {
            var idx = idxs[i] === 1 ? 1 : 0
            left = Math.min(left, ProjectData.getTransitionPortalAreaValue(id, idx, "x"))
            top = Math.min(top, ProjectData.getTransitionPortalAreaValue(id, idx, "y"))
        })
        ProjectData.copyPortalList(ids)
        portalPasteNext = [left + 16, top + 16]
    }
    // The area of a pasted portal that comes onto this scene: the one that lay in it, else
    // the one that lay in a scene at all, else area A.
    function pastedPortalArea(id) {
        var scenes = [0, 1].map(function(idx) { return ProjectData.getTransitionPortalAreaValue(id, idx, "sceneId") })
        if (scenes[0] !== sceneId && scenes[1] === sceneId)
            return 1
        return scenes[0] !== sceneId && !(scenes[0] >= 0) && scenes[1] >= 0 ? 1 : 0
    }
    // The pasted portals, as the clipboard holds them, go onto this scene and layer with their
    // areas as they lay to one another: to the last press point, else 16 dots further than the
    // last copy or paste.
    function pastePortals() {
        var corner = pastePending ? partPressPoint : portalPasteNext
        pastePending = false
        UndoRedo.beginSequence("SceneLayout.pastePortal")
        var ids = ProjectData.pastePortalList(-1)
        var idxs = ids.map(pastedPortalArea)
        var places = ids.map(function(id, i) {
            return [ProjectData.getTransitionPortalAreaValue(id, idxs[i], "x") || 0,
                    ProjectData.getTransitionPortalAreaValue(id, idxs[i], "y") || 0]
        })
        var left = Math.min.apply(null, places.map(function(p) { return p[0] }))
        var top = Math.min.apply(null, places.map(function(p) { return p[1] }))
        for (var i = 0; i < ids.length; i++) {
            ProjectData.setTransitionPortalAreaValue(ids[i], idxs[i], "sceneId", sceneId)
            ProjectData.setTransitionPortalAreaValue(ids[i], idxs[i], "layerIndex", layerIndex)
            ProjectData.setTransitionPortalAreaValue(ids[i], idxs[i], "x", corner[0] + places[i][0] - left)
            ProjectData.setTransitionPortalAreaValue(ids[i], idxs[i], "y", corner[1] + places[i][1] - top)
        }
        UndoRedo.endSequence()
        portalPasteNext = [corner[0] + 16, corner[1] + 16]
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
        // The list takes the deleted parts out of the focus; a scene's last camera stays focused.
        var list = focusList()
        if (canDeleteParts() && list && list.deleteItemMulti(focusedPartIds(), true))
            partsChanged()
    }
    // Pastes go 16 dots further each time; after a press on the canvas, to the press point.
    function pasteParts() {
        if (!canPasteParts())
            return
        var tab = clipboardPartTab()
        if (tab < 0) {
            pastePortals()
            return
        }
        var list = partListOf(tab - Gui.ItemTypeSceneObject)
        pastePending = false
        UndoRedo.beginSequence("pasteScenePartList")
        var ids = list.pasteAtPosition(-1, layerIndex)
        UndoRedo.endSequence()
        if (tab !== partTab)
            partTabRequested(tab)
        focusHandle.itemType = tab
        // The list shows the pasted rows chosen; the canvas focuses what lies in them.
        list.refresh()
        list.setSelectedIdList(ids)
        focusHandle.setFocusIdList(list.treeListModel.getNonFolderIdList(ids))
        refreshParts()
        partsEdited()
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
        var vx = x * scaling + sceneOrigin.x - view.flickableItem.contentX
        var vy = y * scaling + sceneOrigin.y - view.flickableItem.contentY
        return vx >= 0 && vy >= 0 && vx < view.viewport.width && vy < view.viewport.height
    }
    function getViewportCenter() {
        return Qt.point((view.flickableItem.contentX - sceneOrigin.x + view.viewport.width / 2) / scaling,
                        (view.flickableItem.contentY - sceneOrigin.y + view.viewport.height / 2) / scaling)
    }

    ScenePartPhysics { id: partPhysics }

    // A part chosen in the tab's list is focused on the canvas as well.
    Connections {
        target: root.partList
        ignoreUnknownSignals: true
        function onSelectedIdListChanged() {
            // While the canvas has the keyboard the list only follows it.
            if (!root.partMode || root.activeFocus)
                return
            if (root.partTab <= Gui.ItemTypeSceneOthers) {
                var ids = root.partList.selectedIdList
                var layer = ids.length > 0 ? ProjectData.getScenePartDataValue(true, root.sceneId, ids[0], "layerIndex") : -1
                if (layer >= 0 && layer < root.layerCount && layer !== root.layerIndex)
                    root.layerRequested(layer)
                focusHandle.itemType = root.partTab
                focusHandle.setFocusIdList(ids)
            }
            else if (root.partTab === Gui.ItemTypePortal && root.partList.portalIdList)
                root.focusPortals(root.partList.portalIdList)
            root.scrollToFocus()
        }
    }

    // Each portal by its base side, or by its other side when only that one lies here.
    function focusPortals(ids) {
        var idxs = ids.map(function(id) {
            return ProjectData.getTransitionPortalAreaValue(id, portalBaseIndex, "sceneId") !== sceneId
                    && ProjectData.getTransitionPortalAreaValue(id, portalBaseIndex ^ 1, "sceneId") === sceneId
                    ? portalBaseIndex ^ 1 : portalBaseIndex
        })
        focusHandle.setFocusIdIdxList(ids, idxs)
    }

    // The focused parts come into sight, smoothly; folders and nothing focused move nothing.
    function scrollToFocus() {
        var rect = focusHandle.getFocusRect()
        if (rect[0] === 0 && rect[1] === 0 && rect[2] === 0 && rect[3] === 0)
            return
        view.scrollToMinMax((rect[0] + horzMargin) * scaling, (rect[1] + vertMargin) * scaling,
                            (rect[2] + horzMargin) * scaling, (rect[3] + vertMargin) * scaling)
    }

    // The one menu of the canvas, also the Edit menu's Copy, Cut, Paste and Delete while the
    // canvas has the keyboard: on the floating tiles in the tile tab's range selection, else
    // on the focused parts of the tab.
    Q.Menu {
        id: layoutMenu
        objectName: "sceneLayoutPopup"
        title: qsTr("Layout menu")
        // "tile", "object", "physics", "others", "portal", or "" where the menu edits nothing.
        readonly property string current: root.partTab > 0 ? ["", "object", "physics", "others", "portal"][root.partTab] || ""
                                          : root.drawMode === Gui.DrawModeBounding ? "tile" : ""
        readonly property bool tile: current === "tile"
        readonly property bool parts: current !== "" && !tile
        readonly property alias copyMi: copyMi
        readonly property alias cutMi: cutMi
        readonly property alias pasteMi: pasteMi
        readonly property alias deleteMi: deleteMi
        readonly property var addFolderMi: null
        readonly property var addItemMi: null
        readonly property var exportMi: null
        readonly property var importMi: null
        // The floating tiles and the focus change with every press: the entries ask again.
        readonly property bool copyable: root.boundingRects.length >= 0 && focusHandle.focusIdList.length >= 0
                                         && (tile ? root.canCopy() : parts && root.canCopyParts())
        readonly property bool deletable: copyable && (tile || root.canDeleteParts())
        readonly property bool sideView: ProjectData.getProjectSettingValue("gameType") === ProjectData.GameTypeSideView
        // The dropper on the one floating area, as the right press found it.
        property bool spoitable: false
        Q.MenuItem {
            id: copyMi
            objectName: "copyMi"
            text: qsTr("Copy")
            enabled: layoutMenu.copyable
            onTriggered: layoutMenu.tile ? root.copyTiles() : root.copyParts()
        }
        Q.MenuItem {
            id: cutMi
            objectName: "cutMi"
            text: qsTr("Cut")
            enabled: layoutMenu.deletable
            onTriggered: layoutMenu.tile ? root.cutTiles() : root.cutParts()
        }
        Q.MenuItem {
            id: pasteMi
            objectName: "pasteMi"
            text: qsTr("Paste")
            enabled: layoutMenu.tile ? root.canPaste() : ProjectData.mimeType !== "" && root.canPasteParts()
            onTriggered: layoutMenu.tile ? root.pasteTiles() : root.pasteParts()
        }
        Q.MenuItem {
            id: deleteMi
            objectName: "deleteMi"
            text: qsTr("Delete")
            enabled: layoutMenu.deletable
            onTriggered: layoutMenu.tile ? root.deleteTiles() : root.deleteParts()
        }
        Q.MenuSeparator { visible: layoutMenu.parts && layoutMenu.current !== "portal" }
        Instantiator {
            // text, tutorial name, move kind
            model: [[qsTr("Move to the front"), "MoveToTheFront", ScenePartPhysics.MoveToFront],
                    [qsTr("Move one step front"), "MoveOneStepFront", ScenePartPhysics.MoveOneStepFront],
                    [qsTr("Move to the back"), "MoveToTheBack", ScenePartPhysics.MoveToBack],
                    [qsTr("Move one step back"), "MoveOneStepBack", ScenePartPhysics.MoveOneStepBack]]
            Q.MenuItem {
                objectName: modelData[1] + "Mi"
                text: modelData[0]
                visible: layoutMenu.parts && layoutMenu.current !== "portal"
                enabled: layoutMenu.sideView && layoutMenu.copyable
                onTriggered: {
                    TutorialManager.onActionTriggered(modelData[1])
                    root.changePriority(modelData[2])
                }
            }
            onObjectAdded: layoutMenu.insertItem(4 + 1 + index, object)
            onObjectRemoved: layoutMenu.removeItem(object)
        }
        Q.MenuItem {
            objectName: "spoitMi"
            text: qsTr("Spoit")
            visible: layoutMenu.tile
            enabled: layoutMenu.spoitable
            onTriggered: root.spoitFloating()
        }
        Q.MenuSeparator { visible: layoutMenu.current === "object" }
        Q.MenuItem {
            objectName: "editBaseObjectMi"
            text: qsTr("Edit base object")
            visible: layoutMenu.current === "object"
            enabled: focusHandle.focusIdList.length === 1
            onTriggered: {
                TutorialManager.onActionTriggered("EditBaseObject")
                root.editBaseObject()
            }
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


    // The zoom slider sets the zoom and shows a zoom set on the page itself.
    onScalingChanged: if (zoomSlider.scaling !== scaling) zoomSlider.setScaling(scaling)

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
        return menuScene ? index === layerIndex : LayerBits.isSet(showLayerBit, index)
    }
    function layerOpacity(index) { return emphasized && index !== layerIndex ? 0.25 : 1 }

    // A hidden edit layer takes no keys either.
    onEditProhibitedChanged: if (editProhibited && activeFocus) bottomBar.forceActiveFocus()

    // The pointer's place under the canvas: tile x, tile y (dot x, dot y).
    Rectangle {
        id: bottomBar
        objectName: "layoutBottomBar"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 30
        color: Theme.window2
        enabled: root.sceneId >= 0
        activeFocusOnTab: true
        Text {
            id: positionLabel
            objectName: "layoutPositionLabel"
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.normalText
        }
    }
    // The canvas's pixels are taken back to the scene's dots and cells, negative in the margins.
    function showPosition(mouse) {
        var at = pointer.canvasPoint(mouse)
        var dotX = Math.floor((at.x - sceneOrigin.x) / scaling), dotY = Math.floor((at.y - sceneOrigin.y) / scaling)
        positionLabel.text = "%1, %2 (%3, %4)".arg(Math.floor(dotX / tileWidth)).arg(Math.floor(dotY / tileHeight))
                                              .arg(dotX).arg(dotY)
    }
    Connections {
        target: pointer
        function onPressed(mouse) { root.showPosition(mouse) }
        function onPositionChanged(mouse) { root.showPosition(mouse) }
        function onReleased(mouse) { root.showPosition(mouse) }
    }

    // What the navigator and the scene's picture follow.
    signal bgImagePaintNodeUpdated()
    signal layoutImagePaintNodeUpdated(int layerIndex)
    signal scenePartPaintNodeUpdated(int layerIndex)
    // The view's corner in pixels from the scene's corner (negative over the margins).
    readonly property real contentX: view.flickableItem.contentX - sceneOrigin.x
    readonly property real contentY: view.flickableItem.contentY - sceneOrigin.y
    readonly property real viewportWidth: view.viewport.width
    readonly property real viewportHeight: view.viewport.height
    function scrollTo(x, y) {
        middleFlick.stopEasing()
        var flick = view.flickableItem
        flick.contentX = Math.max(0, Math.min(x + sceneOrigin.x, flick.contentWidth - view.viewport.width))
        flick.contentY = Math.max(0, Math.min(y + sceneOrigin.y, flick.contentHeight - view.viewport.height))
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
        anchors { right: view.right; rightMargin: 24; bottom: view.bottom; bottomMargin: 28 }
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

    MiniZoomSlider {
        id: zoomSlider
        objectName: "layoutScreenZoomSpinBox"
        z: 1
        anchors { right: view.right; rightMargin: 240; bottom: view.bottom; bottomMargin: 28 }
        visible: root.sceneId >= 0
        scrollView: view
        onScalingChanged: root.scaling = scaling
        // A double click on the bar also brings the scene's corner back to the view's corner.
        onResetPosition: root.scrollTo(0, 0)
    }
    // The middle button drags the canvas anywhere, and the wheel scrolls by half its turn.
    MouseMiddleFlickMouseArea {
        id: middleFlick
        scrollView: view
        horzLimit: false
        vertLimit: false
    }
    // Ctrl with the wheel zooms about the pointer.
    ControlZoomMouseArea {
        z: 2
        anchors.fill: parent
        scrollView: view
        zoomSpinBox: zoomSlider
    }

    ZoomAnchorScrollView {
        id: view
        objectName: "sceneLayoutView"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: bottomBar.top }
        visible: root.sceneId >= 0
        zoomSpinBox: zoomSlider
        mouseMiddleFlickMouseArea: middleFlick
        // The scene with its margins; the scene's own items cover the scene area only.
        Item {
            id: canvasArea
            width: (root.sceneWidth + 2 * root.horzMargin) * root.scaling
            height: (root.sceneHeight + 2 * root.vertMargin) * root.scaling

            LayoutBgItem {
                id: background
                objectName: "sceneBackground"
                x: root.sceneOrigin.x
                y: root.sceneOrigin.y
                width: root.sceneWidth * root.scaling
                height: root.sceneHeight * root.scaling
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
                    x: background.x
                    y: background.y
                    width: background.width
                    height: background.height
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
                        // Portal areas show while the portal tab is used.
                        portalVisible: root.partTab === Gui.ItemTypePortal
                        portalId: root.partTab === Gui.ItemTypePortal ? focusHandle.focusId : -1
                        idx: root.partTab === Gui.ItemTypePortal ? focusHandle.focusIdx : -1
                        onPaintNodeUpdated: root.scenePartPaintNodeUpdated(layerIndex)
                        // The edit layer shows the ghost of the palette's pick under the pointer.
                        readonly property int ghostType: root.placing ? root.placingType() : root.partTab
                        readonly property int ghostId: root.placing && root.ghostXy !== null && layerIndex === root.layerIndex
                                                       ? root.partsPalette.pickedId : -1
                        hoverItemType: ghostType
                        hoverFocusId: ghostId
                        // A new scene or layer clears the ghost in the item itself, which leaves
                        // the bindings as they are: the pick still placed is given again.
                        onHoverItemTypeChanged: {
                            if (hoverItemType !== ghostType)
                                hoverItemType = Qt.binding(function() { return ghostType })
                        }
                        onHoverFocusIdChanged: {
                            if (hoverFocusId !== ghostId)
                                hoverFocusId = Qt.binding(function() { return ghostId })
                        }
                    }
                }
            }
            // Over every layer: the grid, the screen borders, the tools' frames and cursor, the
            // bounding outline of the floating tiles, and the cameras and courses, which lie on
            // no layer.
            LayoutFrontItem {
                id: frontItem
                objectName: "sceneFrontItem"
                horzMargin: root.horzMargin
                vertMargin: root.vertMargin
                sceneId: root.sceneId
                scaling: root.scaling
                gridVisible: root.gridChecked
                drawMode: root.partMode ? -1 : root.drawMode
                // A hidden edit layer shows its no-edit cursor on every tab.
                drawModeVisible: pointer.containsMouse && (root.editProhibited || !root.partMode)
                editProhibited: root.editProhibited
            }
            FocusHandleItem {
                id: focusHandle
                objectName: "focusHandleItem"
                x: background.x
                y: background.y
                width: background.width
                height: background.height
                visible: root.partMode || root.positionCallback !== null
                focusVisible: root.partMode
                hoverXy: Qt.point(root.pointerXy[0], root.pointerXy[1])
                // Also in the tile tab, where an Alt gesture works on parts.
                sceneId: root.sceneId
                // The kind of part focused and pressed, as the host's tab last chose it.
                itemType: Gui.ItemTypeSceneObject
                scaling: root.scaling
                aligning: root.magnetChecked
                limitedLayerIndex: root.layerIndex
                onSelectionChanged: root.focusedPartsChanged()
            }
            MouseArea {
                id: pointer
                objectName: "sceneLayoutMouseArea"
                property bool refused: false
                // The press took a scene position: its release ends the pick and does nothing more.
                property bool positionPicked: false
                // The gesture works on parts: in a part tab, or begun with Alt in the tile tab.
                property bool partGesture: false
                // It goes with the view over the canvas, and the middle button pans past the
                // canvas's edges: every point in sight takes the pointer, margins or beyond.
                x: view.flickableItem.contentX
                y: view.flickableItem.contentY
                width: view.viewport.width
                height: view.viewport.height
                // The canvas's own pixels, margins included, of a point of the area.
                function canvasPoint(mouse) { return Qt.point(mouse.x + pointer.x, mouse.y + pointer.y) }
                hoverEnabled: true
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                // The focus handles draw the cross-hair of a scene position asked for.
                cursorShape: Qt.ArrowCursor
                // The items below work in pixels from the scene's corner, negative in the
                // left and top margins; the overlay takes the canvas's own.
                onPressed: {
                    var at = canvasPoint(mouse)
                    var x = at.x - root.sceneOrigin.x, y = at.y - root.sceneOrigin.y
                    // A right press while the left button drags takes the drag back.
                    if (mouse.button === Qt.RightButton && (pressedButtons & Qt.LeftButton)) {
                        if (root.gestureLive())
                            root.cancelGesture(false)
                        return
                    }
                    root.gestureCancelled = false
                    positionPicked = false
                    if (mouse.button === Qt.LeftButton)
                        edgeScroll.follow(at.x, at.y, mouse.modifiers)
                    // A hidden edit layer takes no press, a scene position's neither; the
                    // release says why.
                    refused = root.editProhibited
                    if (refused)
                        return
                    root.forceActiveFocus()
                    // The next tile or part paste, the part lists' too, goes where this press was.
                    ProjectData.setTilePasteInfo(Math.floor(x / root.scaling), Math.floor(y / root.scaling), 0)
                    ProjectData.setScenePartPasteInfo(Math.floor(x / root.scaling), Math.floor(y / root.scaling), 0)
                    if (root.positionCallback) {
                        root.pickPosition(x, y, mouse.button)
                        positionPicked = true
                        return
                    }
                    partGesture = root.partMode || (mouse.modifiers & Qt.AltModifier) !== 0
                    if (partGesture)
                        root.partPress(x, y, mouse.button, mouse.modifiers)
                    else
                        root.press(x, y, mouse.button, mouse.modifiers)
                }
                onPositionChanged: {
                    var at = canvasPoint(mouse)
                    if (edgeScroll.running)
                        edgeScroll.follow(at.x, at.y, mouse.modifiers)
                    moveTo(at.x, at.y, mouse.modifiers)
                }
                // (canvasX, canvasY) in the canvas's own pixels, margins included.
                function moveTo(canvasX, canvasY, modifiers) {
                    var x = canvasX - root.sceneOrigin.x, y = canvasY - root.sceneOrigin.y
                    root.pointerXy = [x, y]
                    frontItem.onPositionChanged(canvasX, canvasY, modifiers)
                    // A hidden edit layer takes no hover either.
                    if (root.editProhibited || root.gestureCancelled && pressed)
                        return
                    if (root.partMode || (pressed && partGesture))
                        root.partMove(x, y, modifiers, pressed)
                    else
                        root.move(x, y, modifiers, pressed)
                }
                // A left drag held past the view's edge scrolls the canvas and goes on there.
                Timer {
                    id: edgeScroll
                    objectName: "sceneEdgeScrollTimer"
                    property point at
                    property int modifiers: 0
                    interval: 10
                    repeat: true
                    function follow(canvasX, canvasY, modifiers) {
                        middleFlick.stopEasing()
                        at = Qt.point(canvasX, canvasY)
                        edgeScroll.modifiers = modifiers
                        start()
                    }
                    onTriggered: {
                        var flick = view.flickableItem
                        var dx = JsTool.edgeScrollStep(at.x, flick.contentX, view.viewport.width, flick.contentWidth)
                        var dy = JsTool.edgeScrollStep(at.y, flick.contentY, view.viewport.height, flick.contentHeight)
                        if (dx === 0 && dy === 0)
                            return
                        // The pointer keeps its place in the view, so it moves on over the canvas.
                        flick.contentX += dx
                        flick.contentY += dy
                        at = Qt.point(at.x + dx, at.y + dy)
                        pointer.moveTo(at.x, at.y, modifiers)
                    }
                }
                // The grab taken away mid-press (another window took the pointer): no release
                // will come, so the press is cancelled as Escape cancels it.
                onCanceled: {
                    edgeScroll.stop()
                    refused = false
                    positionPicked = false
                    partGesture = false
                    root.cancelGesture(false)
                }
                onReleased: {
                    edgeScroll.stop()
                    if (root.gestureCancelled) {
                        root.gestureCancelled = pressed
                        return
                    }
                    if (refused) {
                        refused = false
                        if (!LayerBits.isSet(root.showLayerBit, root.layerIndex) && typeof applicationWindow !== "undefined")
                            applicationWindow.alert(qsTr("Unable to edit an invisible layer."), null, root)
                        return
                    }
                    if (positionPicked) {
                        positionPicked = pressed
                        return
                    }
                    var at = canvasPoint(mouse)
                    var x = at.x - root.sceneOrigin.x, y = at.y - root.sceneOrigin.y
                    if (mouse.button !== Qt.LeftButton) {
                        root.spoitRelease(x, y)
                        return
                    }
                    if (partGesture)
                        root.partRelease(x, y, mouse.modifiers)
                    else
                        root.release(x, y)
                    partGesture = false
                }
                // The pointer gone, the tool's frame goes off the scene: no cell is marked for it.
                onExited: {
                    root.ghostXy = null
                    frontItem.setSelection("-1,-1,-2,-2")
                    var item = root.editItem()
                    if (item)
                        item.onHoverPositionChanged(0, 0, 0, 0, -1, Qt.rect(-1, -1, 0, 0))
                }
            }
        }
    }
}
