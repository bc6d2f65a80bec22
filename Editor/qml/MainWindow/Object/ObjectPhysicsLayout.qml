import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0
import "../../Controls"
import "../../Js/Tutorial.js" as Tutorial
import "../../Js/PhysicsPlacing.js" as PhysicsPlacing

// The object's physics layout: its parts drawn over a screen-sized area with a margin of whole
// tiles on every side, red lines through the object's origin (the screen area's top-left
// corner), zoom and grid. The focus handles of the scene canvas pick, move, resize and join
// the parts; with a kind chosen a press places a part of that kind, and the drag from
// there sizes, extends or lays it out as on a scene. A press, drag and release is one step.
Item {
    id: layout
    objectName: "objectPhysicsLayout"
    property int objectId: -1
    // The kind a press places (a physics type), or -1.
    property int chosenKind: -1
    // The physics kinds to place from: a click on one makes it the kind a press places.
    property var partsPhysicsList: null
    // The pane listing the layout's parts: new parts are chosen through it, and its choice is
    // the handles' focus.
    property var scenePhysicsList: null
    // The settings page of the chosen part, or null: it shows what the layout changes.
    property var setting: null
    // The parts the focus handles hold.
    readonly property var selectedIds: focusHandle.focusIdList
    readonly property real zoom: zoomSlider.scaling
    // The magnet button's state; the layout places and drags by the dot.
    property bool snapToGrid: false
    property bool showGrid: true
    property ScenePartPhysics physics: ScenePartPhysics {}
    readonly property alias focusHandle: focusHandle
    signal layoutPressed()

    readonly property int tileWidth: Math.max(1, ProjectData.tileWidth)
    readonly property int tileHeight: Math.max(1, ProjectData.tileHeight)
    readonly property int marginX: Gui.layoutMargin(ProjectData.flipScreenWidth, tileWidth)
    readonly property int marginY: Gui.layoutMargin(ProjectData.flipScreenHeight, tileHeight)
    readonly property int planeWidth: ProjectData.flipScreenWidth + 2 * marginX
    readonly property int planeHeight: ProjectData.flipScreenHeight + 2 * marginY
    readonly property real originX: marginX
    readonly property real originY: marginY
    readonly property int selfPartId: 99999998

    // Every part drawn again from the project, as when the page loads.
    function updateSettings() { updateSceneParts(Gui.ItemTypeScenePhysics) }
    // The layout holds physics parts only: every kind named redraws them all.
    function updateSceneParts(itemType) {
        parts.refresh()
        frontItem.refresh()
        focusHandle.refresh()
    }
    // The parts moved elsewhere (a simulation's report) are drawn where they now are.
    function updateCoords() {
        parts.refresh()
        focusHandle.refresh()
    }
    // One part changed by its settings or its row, with what hangs on it.
    function updateScenePartItem(id) {
        parts.updateItem(id)
        focusHandle.refresh()
    }
    function setZoom(zoom) { zoomSlider.setScaling(zoom) }

    Connections {
        target: ProjectData
        function onMotionIconChanged(animationId, motionId) { parts.refresh() }
    }

    // The part chosen in the list is focused, unless the handles hold it already among others;
    // a negative id (no choice) clears the focus. A folder is focused by its contents, as the
    // list's selection gives them.
    function focusScenePart(id, itemType) {
        if (id < 0)
            focusParts([])
        else if (focusHandle.getFocusIdList().indexOf(id) < 0 && scenePhysicsList
                 && scenePhysicsList.treeListModel.getNonFolderIdList([id]).indexOf(id) >= 0)
            focusParts([id])
    }
    // The list's choice, a folder by its contents, is the handles' focus, and comes into sight.
    property bool focusing: false
    function focusParts(ids) {
        focusing = true
        focusHandle.setFocusIdList(ids)
        focusing = false
        scrollToSelection()
    }
    Connections {
        target: layout.scenePhysicsList
        function onSelectedIdListChanged() {
            layout.focusParts(layout.scenePhysicsList.treeListModel.getNonFolderIdList(layout.scenePhysicsList.selectedIdList))
        }
    }
    function select(ids) {
        focusHandle.setFocusIdList(ids)
        updateSettings()
    }
    // Parts that are gone leave the focus, whoever deleted them; a part the list kept stays
    // focused.
    function itemDeleted() {
        var live = physics.getScenePartIdList(false, objectId)
        var focused = focusHandle.getFocusIdList()
        var kept = focused.filter(function(id) { return live.indexOf(id) >= 0 })
        if (kept.length !== focused.length)
            focusHandle.setFocusIdList(kept)
        updateSettings()
    }
    // What the layout changed shows in the list and in the part's settings.
    function partsEdited() {
        if (scenePhysicsList)
            scenePhysicsList.refresh()
        if (setting && setting.reload)
            setting.reload()
    }
    // A kind clicked in the palette is placed by the next press, without a part's hover frame.
    Connections {
        target: layout.partsPhysicsList
        function onItemClicked(itemId) {
            layout.chosenKind = layout.partsPhysicsList.physicsTypeId
            focusHandle.hoverFocusId = -1
        }
    }
    // A kind placed for the last time, or taken back, is no longer chosen in the palette.
    onChosenKindChanged: {
        if (chosenKind < 0 && partsPhysicsList)
            partsPhysicsList.clearSelection()
    }

    // What the part list asks of the layout for its pastes, in dots from the object's origin. A
    // layout out of sight has no view to keep a paste in.
    function isPointInViewport(x, y) {
        if (!visible || view.viewport.width <= 0 || view.viewport.height <= 0)
            return true
        var flick = view.flickableItem
        var vx = (x + originX) * zoom - flick.contentX, vy = (y + originY) * zoom - flick.contentY
        return vx >= 0 && vy >= 0 && vx < view.viewport.width && vy < view.viewport.height
    }
    function getViewportCenter() {
        var flick = view.flickableItem
        return Qt.point((flick.contentX + view.viewport.width / 2) / zoom - originX,
                        (flick.contentY + view.viewport.height / 2) / zoom - originY)
    }

    // The focused parts come into sight.
    function scrollToSelection() {
        var rect = focusHandle.getFocusRect()
        view.scrollToMinMax((rect[0] + originX) * zoom, (rect[1] + originY) * zoom,
                            (rect[2] + originX) * zoom, (rect[3] + originY) * zoom)
    }

    // The object's origin in the middle of the view.
    function centreOnOrigin() {
        originPending = false
        middleFlick.stopEasing()
        var flick = view.flickableItem
        flick.contentX = Math.max(0, originX * zoom - view.viewport.width / 2)
        flick.contentY = Math.max(0, originY * zoom - view.viewport.height / 2)
    }

    // A new object's origin goes to the middle of the view once the view is laid out for it:
    // while the layout is hidden its view may not have its size yet, and its scroll bars would
    // clamp the position.
    property bool originPending: true
    function placePendingOrigin() {
        var flick = view.flickableItem
        if (!originPending || !visible || view.viewport.width <= 0 || view.viewport.height <= 0
                || flick.contentWidth !== canvas.width || flick.contentHeight !== canvas.height)
            return
        centreOnOrigin()
    }
    Connections {
        target: view.flickableItem
        function onContentWidthChanged() { Qt.callLater(layout.placePendingOrigin) }
        function onContentHeightChanged() { Qt.callLater(layout.placePendingOrigin) }
    }
    Connections {
        target: view.viewport
        function onWidthChanged() { Qt.callLater(layout.placePendingOrigin) }
        function onHeightChanged() { Qt.callLater(layout.placePendingOrigin) }
    }
    onObjectIdChanged: {
        focusHandle.setFocusIdList([])
        originPending = true
        placePendingOrigin()
        updateSettings()
    }
    onVisibleChanged: {
        if (visible) {
            updateSettings()
            placePendingOrigin()
        }
    }

    // --- the pointer: (x, y) in the handles' pixels, from the object's origin

    property bool editing: false
    // Where the pointer was last: a gesture the window takes away ends there.
    property point pointerXy: Qt.point(0, 0)
    function press(x, y, button, modifiers) {
        pointerXy = Qt.point(x, y)
        pointer.forceActiveFocus()
        layoutPressed()
        if (button === Qt.RightButton) {
            if (chosenKind >= 0)
                chosenKind = -1
            else
                layoutMenu.popup()
            return
        }
        if (objectId < 0)
            return
        UndoRedo.beginSequence("setObjectPhysicsLayout")
        editing = true
        if (chosenKind >= 0)
            place(x, y)
        else if (focusHandle.onPressed(x, y, modifiers))
            focusedPartsChanged()
        updateSettings()
    }
    function place(x, y) {
        var kind = chosenKind
        var id = parts.createScenePart(x, y, Gui.ItemTypeScenePhysics, kind)
        if (id < 0)
            return
        if (PhysicsPlacing.endsPlacing(kind))
            chosenKind = -1
        focusHandle.setFocusIdIdx(id, -1)
        if (scenePhysicsList)
            scenePhysicsList.refresh()
        focusedPartsChanged()
        var placed = focusHandle.getSnappedXy(x, y, 0)
        PhysicsPlacing.layOut(focusHandle, kind, placed[0], placed[1])
    }
    function move(x, y, modifiers, pressed) {
        pointerXy = Qt.point(x, y)
        if (!pressed) {
            if (chosenKind >= 0)
                parts.onHoverPositionChanged(x, y)
            else
                focusHandle.onHoverPositionChanged(x, y, modifiers)
            return
        }
        if (editing && focusHandle.onPositionChanged(x, y, modifiers)) {
            updateSettings()
            partsEdited()
        }
    }
    function release(x, y, modifiers) {
        if (!editing)
            return
        focusHandle.onReleased(x, y, modifiers)
        editing = false
        UndoRedo.endSequence()
        updateSettings()
        focusedPartsChanged()
        partsEdited()
    }
    // The list shows what the handles hold.
    function focusedPartsChanged() {
        if (!focusing && scenePhysicsList)
            scenePhysicsList.setSelectedIdList(focusHandle.getFocusIdList())
    }

    function key(event) {
        var ctrl = (event.modifiers & Qt.ControlModifier) !== 0
        var steps = {}
        steps[Qt.Key_Left] = [-1, 0, "Left"]
        steps[Qt.Key_Right] = [1, 0, "Right"]
        steps[Qt.Key_Up] = [0, -1, "Up"]
        steps[Qt.Key_Down] = [0, 1, "Down"]
        var step = steps[event.key]
        if (ctrl && (event.key === Qt.Key_Up || event.key === Qt.Key_Down)) {
            Tutorial.report("onShortcutPressed", "Ctrl+" + step[2])
            zoomSlider.stepAboutCentre(event.key === Qt.Key_Up)
        } else if (step && !ctrl) {
            Tutorial.report("onShortcutPressed", step[2])
            moveByDot(step[0], step[1])
        } else if (event.key !== Qt.Key_Alt) {
            return
        }
        event.accepted = true
    }
    function moveByDot(dx, dy) {
        if (focusHandle.getFocusIdList().length === 0)
            return
        // Quick presses merge into one undo step.
        UndoRedo.beginSingle("ObjectPhysicsLayout.moveByDot")
        var moved = focusHandle.moveByDot(dx, dy)
        UndoRedo.endSingle()
        if (!moved)
            return
        updateSettings()
        partsEdited()
    }

    // The middle button drags the layout anywhere, and the wheel scrolls it.
    MouseMiddleFlickMouseArea {
        id: middleFlick
        scrollView: view
        horzLimit: false
        vertLimit: false
    }
    // Ctrl with the wheel zooms about the pointer.
    ControlZoomMouseArea {
        z: 2
        anchors.fill: view
        scrollView: view
        zoomSpinBox: zoomSlider
    }

    ZoomAnchorScrollView {
        id: view
        objectName: "objectPhysicsView"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: tools.top }
        zoomSpinBox: zoomSlider
        mouseMiddleFlickMouseArea: middleFlick
        Item {
            id: canvas
            objectName: "layoutPlane"
            width: layout.planeWidth * layout.zoom
            height: layout.planeHeight * layout.zoom

            Rectangle { anchors.fill: parent; color: "#303030" }
            Rectangle {
                x: layout.marginX * layout.zoom
                y: layout.marginY * layout.zoom
                width: ProjectData.flipScreenWidth * layout.zoom
                height: ProjectData.flipScreenHeight * layout.zoom
                color: "#404040"
            }
            LayoutFrontItem {
                id: frontItem
                objectName: "physicsLayoutFront"
                anchors.fill: parent
                objectId: layout.objectId
                horzMargin: layout.marginX
                vertMargin: layout.marginY
                scaling: layout.zoom
                gridVisible: layout.showGrid
                drawMode: -1
            }
            // The object's origin.
            Rectangle { x: layout.originX * layout.zoom; width: 1; height: parent.height; color: "#ff0000" }
            Rectangle { y: layout.originY * layout.zoom; width: parent.width; height: 1; color: "#ff0000" }
            // The layout's parts and the object's own picture, with the ghost of the chosen kind
            // under the pointer; its (0, 0) is the object's origin.
            ScenePartItem {
                id: parts
                objectName: "physicsLayoutParts"
                x: layout.originX * layout.zoom
                y: layout.originY * layout.zoom
                width: ProjectData.flipScreenWidth * layout.zoom
                height: ProjectData.flipScreenHeight * layout.zoom
                objectId: layout.objectId
                scaling: layout.zoom
                aligning: false
                hoverItemType: Gui.ItemTypeScenePhysics
                hoverFocusId: pointer.containsMouse ? layout.chosenKind : -1
            }
            FocusHandleItem {
                id: focusHandle
                objectName: "physicsLayoutFocusHandle"
                x: parts.x
                y: parts.y
                width: parts.width
                height: parts.height
                objectId: layout.objectId
                itemType: Gui.ItemTypeScenePhysics
                scaling: layout.zoom
                onSelectionChanged: layout.focusedPartsChanged()
            }
            MouseArea {
                id: pointer
                objectName: "layoutCanvas"
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                hoverEnabled: true
                // The Edit menu's Copy, Cut, Paste and Delete act on the layout while it has the keyboard.
                onActiveFocusChanged: {
                    if (typeof applicationWindow === "undefined" || !applicationWindow)
                        return
                    if (activeFocus)
                        applicationWindow.activeMenu = layoutMenu
                    else if (applicationWindow.activeMenu === layoutMenu)
                        applicationWindow.activeMenu = null
                }
                Keys.onPressed: layout.key(event)
                Keys.onReleased: if (event.key === Qt.Key_Alt) event.accepted = true
                onPressed: layout.press(mouse.x - parts.x, mouse.y - parts.y, mouse.button, mouse.modifiers)
                onPositionChanged: layout.move(mouse.x - parts.x, mouse.y - parts.y, mouse.modifiers,
                                               (pressedButtons & Qt.LeftButton) !== 0)
                onReleased: if (mouse.button === Qt.LeftButton) layout.release(mouse.x - parts.x, mouse.y - parts.y, mouse.modifiers)
                onCanceled: layout.release(layout.pointerXy.x, layout.pointerXy.y, 0)
            }
        }
    }

    // Right-aligned under the view: the zoom, the magnet and the grid.
    Row {
        id: tools
        objectName: "objectPhysicsToolRow"
        anchors { right: parent.right; rightMargin: 8; bottom: parent.bottom }
        height: 30
        spacing: 8
        MiniZoomSlider {
            id: zoomSlider
            objectName: "objectPhysicsZoomSlider"
            scrollView: view
            onResetPosition: layout.centreOnOrigin()
        }
        Repeater {
            // name reported to tutorials, icon, tooltip, the toggle's property
            model: [["Magnet", "magnet", qsTr("Snap to grid"), "snapToGrid"],
                    ["Grid", "grid", qsTr("Show/hide grid"), "showGrid"]]
            MiniIconButton {
                readonly property string toggle: modelData[3]
                objectName: toggle
                anchors.verticalCenter: parent.verticalCenter
                imageSource: "../../../icon/" + modelData[1] + (layout[toggle] ? "_on.png" : "_off.png")
                tooltip: modelData[2]
                checkable: true
                checked: layout[toggle]
                onClicked: {
                    Tutorial.report("onButtonClicked", modelData[0])
                    layout[toggle] = !layout[toggle]
                    checked = Qt.binding(function() { return layout[toggle] })
                }
            }
        }
    }

    function changePriority(moveKind) {
        Tutorial.report("onActionTriggered", ["MoveToTheFront", "MoveOneStepFront", "MoveToTheBack", "MoveOneStepBack"][moveKind])
        UndoRedo.beginSequence("setObjectPhysicsLayout")
        physics.changeScenePartPriority(false, objectId, focusHandle.getFocusIdList(), moveKind)
        UndoRedo.endSequence()
        partsEdited()
        updateSettings()
    }

    // The clipboard is the part list's: the same copy, the same paste position, the same steps.
    // The object itself is no physics part and stays one.
    readonly property var copyableIds: scenePhysicsList ? selectedIds.filter(function(id) { return id !== selfPartId }) : []

    function copySelection() {
        if (copyableIds.length === 0)
            return false
        scenePhysicsList.copyWithPosition(copyableIds)
        return true
    }

    function deleteSelection() {
        if (selectedIds.length === 0 || !scenePhysicsList)
            return
        scenePhysicsList.deleteItemMulti(selectedIds, true)
        select([])
        partsEdited()
        updateSettings()
    }

    function cutSelection() {
        if (copySelection())
            deleteSelection()
    }

    function pasteClipboard() {
        if (!scenePhysicsList)
            return []
        // After the layout's first chosen part that still exists.
        var live = physics.getScenePartIdList(false, objectId)
        var chosen = selectedIds.filter(function(id) { return live.indexOf(id) >= 0 })
        var ids = scenePhysicsList.paste(chosen.length > 0 ? chosen[0] : -1)
        if (ids.length > 0)
            select(ids)
        partsEdited()
        updateSettings()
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
            enabled: layout.scenePhysicsList !== null && ProjectData.mimeType === "ScenePartPhysics/ItemList"
            onTriggered: { Tutorial.report("onActionTriggered", "Paste"); layout.pasteClipboard() }
        }
        Q.MenuSeparator {}
        Q.MenuItem {
            id: deleteMi
            objectName: "deleteItem"
            text: qsTr("Delete")
            enabled: layout.selectedIds.length > 0 && layout.scenePhysicsList !== null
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
