import QtQuick 2.15
import QtQml.Models 2.15
import QtQuick.Controls 1.4 as Q
import "../../QtControls" as C
import Brask.qel 1.0
import "../../Singletons"
import "../../Js/LayerBits.js" as LayerBits

// The tabs of the edited scene's layers, in layer order: the selected tab is the layer being
// edited, its eye shows or hides the layer in the canvas, and a tab held and dragged along the
// strip takes the place of every tab it crosses; on release the layers are reordered as one
// undo step. F2 or the menu renames a layer, the menu deletes it.
ListView {
    id: view
    objectName: "sceneLayerListView"
    property int sceneId: -1
    property int layerId: -1
    // Bit i set: the layer at index i is drawn (see LayerBits.js).
    property var showLayerBit: LayerBits.all
    readonly property int layerCount: count
    // Per scene id, the "showLayerBit" and "layerId" last seen there, while the view lives.
    property var sceneInfo: ({})
    property var selectedItem: null
    // function(src, dst) after a reorder, function() after a reorder, a rename or a deletion.
    property var dragDropCallback: null
    property var refreshCallback: null
    readonly property alias layerModel: layerModel
    readonly property alias contextMenu: layerMenu
    readonly property bool menuScene: sceneId === Gui.MenuSceneId
    // The [from, to] pairs of tab positions of the drag under way.
    property var moveList: []

    orientation: ListView.Horizontal
    // Presses drag tabs, not the strip.
    interactive: false
    keyNavigationEnabled: false
    model: visualModel

    onSceneIdChanged: {
        showLayerBit = getSceneInfo("showLayerBit", LayerBits.all)
        layerModel.clear()
        if (layerModel.itemId === sceneId)
            layerModel.refresh()
        else
            layerModel.itemId = sceneId
        layerId = getSceneInfo("layerId", layerModel.getIdByIndex(0))
        setLayerId(layerId)
    }
    onShowLayerBitChanged: setSceneInfo("showLayerBit", showLayerBit)
    onLayerIdChanged: setSceneInfo("layerId", layerId)
    onVisibleChanged: if (visible) refreshModel()

    function setCurrentIndex(index) {
        currentIndex = index
        layerId = layerModel.getIdByIndex(index)
        if (index === count - 1)
            positionViewAtEnd()
        else if (index === 0)
            positionViewAtBeginning()
        else
            positionViewAtIndex(index, ListView.Contain)
    }
    function setLayerId(id) {
        setCurrentIndex(Math.max(0, layerModel.getIndexById(id)))
    }
    function refreshModel() {
        layerModel.refresh()
    }
    function setSceneInfo(propName, value) {
        if (sceneId < 0)
            return
        var info = sceneInfo[sceneId] || {}
        info[propName] = value
        sceneInfo[sceneId] = info
    }
    function getSceneInfo(propName, defValue) {
        var info = sceneInfo[sceneId]
        return info && info[propName] !== undefined ? info[propName] : defValue
    }
    function unload() {
        sceneInfo = {}
    }

    function isLayerShown(index) { return LayerBits.isSet(showLayerBit, index) }
    function setLayerShown(index, shown) { showLayerBit = LayerBits.withBit(showLayerBit, index, shown) }

    // An edit of the scene's layers as one undo step, after whose undo and redo the page shows
    // every layer again.
    function editLayers(name, edit) {
        UndoRedo.beginSequence(name)
        UndoRedo.requestRefreshScene(sceneId, -1, false)
        edit()
        UndoRedo.requestRefreshScene(sceneId, -1, true)
        UndoRedo.endSequence()
    }
    function refreshed() {
        if (refreshCallback)
            refreshCallback()
    }

    // The tabs took their new places while they were crossed; they go back so that the model's
    // own moves place them again.
    function finishDrag() {
        var moves = moveList
        if (moves.length > 0 && moves[0][0] !== moves[moves.length - 1][1]) {
            for (var i = moves.length - 1; i >= 0; i--)
                visualModel.items.move(moves[i][1], moves[i][0])
            applyMoveList(moves)
        }
        moveList = []
        setLayerId(layerId)
    }
    // The layers reordered by the [from, to] pairs of a drag, as one undo step; a drag that ends
    // where it began moves nothing.
    function applyMoveList(moves) {
        var src = moves.length > 0 ? moves[0][0] : -1, dst = moves.length > 0 ? moves[moves.length - 1][1] : -1
        if (src === dst)
            return
        editLayers("Arrange sceneLayer order", function() { layerModel.applyMove(moves) })
        if (dragDropCallback)
            dragDropCallback(src, dst)
        refreshed()
    }

    // A rename to the same name opens no undo step.
    function rename(id, name) {
        if (sceneId < 0 || name === ProjectData.getSceneLayerName(sceneId, layerModel.getIndexById(id)))
            return
        editLayers("change sceneLayerName", function() { layerModel.updateName(id, name) })
        refreshed()
    }

    function startRename() {
        var tab = currentIndex >= 0 ? itemAtIndex(currentIndex) : null
        if (tab && tab.tabLayerId === layerId && !tab.renaming)
            tab.startRename()
    }

    // No confirmation: the undo brings the layer back.
    function deleteLayer() {
        if (sceneId < 0 || layerId < 0)
            return
        var index = currentIndex, id = layerId
        editLayers("Delete sceneLayer", function() { ProjectData.removeSceneLayer(sceneId, id) })
        refreshModel()
        setCurrentIndex(Math.max(0, Math.min(index, count - 1)))
        refreshed()
    }

    onActiveFocusChanged: {
        if (typeof applicationWindow === "undefined")
            return
        if (activeFocus)
            applicationWindow.activeMenu = layerMenu
        else if (applicationWindow.activeMenu === layerMenu)
            applicationWindow.activeMenu = null
    }
    // Left and Right go round the ends.
    Keys.onPressed: {
        var names = {}
        names[Qt.Key_F2] = "F2"
        names[Qt.Key_Left] = "Left"
        names[Qt.Key_Right] = "Right"
        var name = names[event.key]
        if (name === undefined || count === 0 || (event.modifiers & (Qt.ShiftModifier | Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier)))
            return
        TutorialManager.onShortcutPressed(name)
        if (event.key === Qt.Key_F2)
            startRename()
        else
            setCurrentIndex((currentIndex + (event.key === Qt.Key_Left ? count - 1 : 1)) % count)
        event.accepted = true
    }

    SceneLayerListModel { id: layerModel }

    DelegateModel {
        id: visualModel
        model: layerModel
        delegate: Item {
            id: tab
            readonly property int rowIndex: DelegateModel.itemsIndex
            readonly property int layerIndex: model.index
            readonly property int tabLayerId: model.id
            readonly property bool selected: tabLayerId === view.layerId
            readonly property bool renaming: renameField.visible
            // Held from the drag's start to the release: lifted into the list, it follows the
            // pointer along the strip.
            property bool dragged: false
            function startRename() { renameField.start() }
            function startDrag() {
                dragTimer.stop()
                view.moveList = []
                view.selectedItem = tab
                dragged = true
            }
            // The pointer over another tab in the way it goes, 10 pixels in from either side: the
            // held tab takes that tab's place, and the other moves aside (and, however wide it is,
            // does not come back under the pointer until the pointer turns).
            function dragOver(x, step) {
                var target = view.indexAt(x, height / 2)
                var other = target >= 0 && target !== rowIndex && (target > rowIndex) === (step > 0) ? view.itemAtIndex(target) : null
                if (!other || step === 0 || x < other.x + 10 || x > other.x + other.width - 10)
                    return
                var from = rowIndex
                visualModel.items.move(from, target)
                view.moveList = view.moveList.concat([[from, target]])
                // The tabs take their new places before the next move is measured against them.
                view.forceLayout()
            }
            function endDrag() {
                dragTimer.stop()
                if (!dragged)
                    return
                dragged = false
                view.finishDrag()
            }
            width: content.width
            height: view.height

            MouseArea {
                id: rowArea
                objectName: "layerRowMouseArea"
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                preventStealing: true
                drag.target: tab.dragged ? content : undefined
                drag.axis: Drag.XAxis
                drag.threshold: 0
                // The pointer along the strip at the last press or move.
                property real lastX: 0
                onPressed: {
                    TutorialManager.onListSelected(tab.rowIndex)
                    view.setCurrentIndex(tab.rowIndex)
                    view.selectedItem = tab
                    view.forceActiveFocus()
                    lastX = mapToItem(view.contentItem, mouse.x, mouse.y).x
                    if (mouse.button === Qt.LeftButton)
                        dragTimer.restart()
                }
                // The drag begins after a 250 ms hold or at the first move, whichever comes first.
                onPositionChanged: {
                    var x = mapToItem(view.contentItem, mouse.x, mouse.y).x
                    if (dragTimer.running)
                        tab.startDrag()
                    if (tab.dragged)
                        tab.dragOver(x, x - lastX)
                    lastX = x
                }
                // The menu opens once the right button is up, so that the tab keeps no press.
                onReleased: {
                    if (mouse.button === Qt.RightButton)
                        layerMenu.popup()
                    else
                        tab.endDrag()
                }
                onCanceled: tab.endDrag()
                Timer { id: dragTimer; interval: 250; onTriggered: tab.startDrag() }
            }
            Rectangle {
                id: content
                objectName: "layerTabFrame"
                width: row.width
                height: tab.height
                color: tab.dragged ? Theme.focusFrame : tab.selected ? Theme.tabSelectedBack2 : Theme.tabBack
                border.width: 1
                border.color: Theme.controlFrame
                states: State {
                    when: tab.dragged
                    ParentChange { target: content; parent: view }
                }
                // The eye, and the name with 2 pixels on either side.
                Row {
                    id: row
                    height: parent.height
                    spacing: 4
                    // The menu scene shows its edit layer alone, so its tabs have no eye.
                    C.Button {
                        id: eye
                        objectName: "layerEyeButton"
                        width: 24
                        height: 24
                        checkable: true
                        visible: !view.menuScene
                        checked: view.isLayerShown(tab.layerIndex)
                        iconSource: checked ? "../../../icon/visible.png" : "../../../icon/invisible.png"
                        onClicked: {
                            TutorialManager.onButtonClicked("Visible")
                            view.setLayerShown(tab.layerIndex, checked)
                            checked = Qt.binding(function() { return view.isLayerShown(tab.layerIndex) })
                        }
                    }
                    Text {
                        id: nameText
                        objectName: "layerNameText"
                        width: implicitWidth + 4
                        anchors.verticalCenter: parent.verticalCenter
                        horizontalAlignment: Text.AlignHCenter
                        text: model.name
                        color: tab.dragged ? Theme.presetNameText : tab.selected ? Theme.selectedText : Theme.normalText
                        visible: !renameField.visible
                    }
                }
                Q.TextField {
                    id: renameField
                    objectName: "layerRenameField"
                    x: row.x + nameText.x + 2
                    y: 2
                    width: Math.max(content.width, nameText.width + 32) - 4
                    height: content.height - 4
                    visible: false
                    function start() {
                        text = model.name
                        visible = true
                        selectAll()
                        forceActiveFocus()
                    }
                    // Enter gives the keyboard back to the strip; a click elsewhere keeps it there.
                    onEditingFinished: {
                        if (!visible)
                            return
                        var typed = activeFocus
                        // The strip is a focus scope: the field's focus would come back with it.
                        focus = false
                        visible = false
                        view.rename(tab.tabLayerId, text)
                        if (typed)
                            view.forceActiveFocus()
                    }
                }
            }
        }
    }

    // The menu of a right-clicked tab; while the strip has the keyboard the Edit menu's Delete
    // reaches it too.
    Q.Menu {
        id: layerMenu
        objectName: "sceneLayerListPopup"
        readonly property alias deleteMi: deleteMi
        Q.MenuItem {
            id: deleteMi
            text: qsTr("Delete")
            enabled: view.sceneId >= 0 && view.layerId >= 0
            onTriggered: view.deleteLayer()
        }
        Q.MenuItem {
            objectName: "sceneLayerRenameMi"
            text: qsTr("Change name")
            enabled: view.sceneId >= 0 && view.layerId >= 0
            onTriggered: {
                TutorialManager.onActionTriggered("ChangeName")
                view.startRename()
            }
        }
    }
}
