import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0
import "../../Singletons"

// The strip over the scene canvas: a tab per layer, in layer order, that chooses the edit layer,
// shows or hides the layer, and is dragged along the strip to reorder the layers or named anew;
// at its right end the buttons that add a layer and go to the layer before and after.
Rectangle {
    id: bar
    // The layer pane whose layers, edit layer and undoable edits the bar shows.
    property var layers: null
    readonly property int sceneId: layers ? layers.sceneId : -1
    readonly property int layerIndex: layers ? layers.layerIndex : -1
    readonly property int layerCount: layers ? layers.layerCount : 0
    readonly property var canvas: layers ? layers.canvas : null
    readonly property bool menuScene: sceneId === Gui.MenuSceneId
    height: 24
    color: "gray"
    clip: true

    // The tab being dragged and the tab it is over; -1 while no drag runs.
    property int dragFrom: -1
    property int dragTo: -1
    // A tab dragged over another (inset 10 pixels from either side) takes its place on release;
    // dragged back over its own place it stays.
    function dragOver(x) {
        var target = tabs.indexAt(x, height / 2), tab = target >= 0 ? tabs.itemAtIndex(target) : null
        if (tab && x >= tab.x + 10 && x <= tab.x + tab.width - 10)
            dragTo = target
    }
    function endDrag() {
        var from = dragFrom, to = dragTo
        dragFrom = -1
        dragTo = -1
        if (layers && from >= 0 && to >= 0)
            layers.moveLayerTo(from, to)
    }

    function startRename() {
        var tab = layerIndex >= 0 ? tabs.itemAtIndex(layerIndex) : null
        if (tab && !tab.renaming)
            tab.startRename()
    }

    // The chosen tab stays in sight.
    onLayerIndexChanged: if (layerIndex >= 0) tabs.positionViewAtIndex(layerIndex, ListView.Contain)

    ListView {
        id: tabs
        objectName: "sceneLayerListView"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; right: buttons.left }
        orientation: ListView.Horizontal
        // Presses drag tabs, not the strip.
        interactive: false
        model: bar.layers ? bar.layers.model : null
        keyNavigationEnabled: false
        onActiveFocusChanged: {
            if (typeof applicationWindow === "undefined")
                return
            if (activeFocus)
                applicationWindow.activeMenu = layerMenu
            else if (applicationWindow.activeMenu === layerMenu)
                applicationWindow.activeMenu = null
        }
        Keys.onPressed: {
            var names = {}
            names[Qt.Key_F2] = "F2"
            names[Qt.Key_Left] = "Left"
            names[Qt.Key_Right] = "Right"
            var name = names[event.key]
            if (name === undefined || !bar.layers || (event.modifiers & (Qt.ShiftModifier | Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier)))
                return
            TutorialManager.onShortcutPressed(name)
            if (event.key === Qt.Key_F2)
                bar.startRename()
            else
                bar.layers.selectNext(event.key === Qt.Key_Left ? -1 : 1)
            event.accepted = true
        }
        delegate: Rectangle {
            id: tab
            readonly property bool renaming: renameField.visible
            readonly property bool dragged: index === bar.dragFrom && dragTimer.dragging
            readonly property bool selected: index === bar.layerIndex
            function startRename() { renameField.start() }
            width: content.width + 4
            height: bar.height
            // The dragged tab and the rename field lie over their neighbours.
            z: dragged || renaming ? 2 : 0
            color: dragged ? Theme.focusFrame : selected ? Theme.tabSelectedBack2 : Theme.tabBack
            border.width: 1
            border.color: Theme.controlFrame
            // A held tab follows the pointer along the strip.
            transform: Translate { x: tab.dragged ? rowArea.dragShift : 0 }

            MouseArea {
                id: rowArea
                objectName: "layerRowMouseArea"
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                preventStealing: true
                property real pressX: 0
                property real dragShift: 0
                onPressed: {
                    TutorialManager.onListSelected(index)
                    bar.layers.layerIndex = index
                    tabs.forceActiveFocus()
                    if (mouse.button !== Qt.LeftButton)
                        return
                    pressX = stripX(mouse)
                    dragShift = 0
                    bar.dragFrom = index
                    bar.dragTo = index
                    dragTimer.restart()
                }
                // The drag begins after a 250 ms hold or at the first move, whichever comes first.
                onPositionChanged: {
                    if (!pressed || bar.dragFrom !== index)
                        return
                    // Read before the shift moves the tab, and with it the event's own coordinates.
                    var x = stripX(mouse)
                    dragTimer.begin()
                    dragShift = x - pressX
                    bar.dragOver(x)
                }
                // The pointer along the strip.
                function stripX(mouse) { return mapToItem(tabs.contentItem, mouse.x, mouse.y).x }
                // The menu opens once the right button is up, so that the tab keeps no press.
                onReleased: {
                    if (mouse.button === Qt.RightButton) {
                        layerMenu.popup()
                        return
                    }
                    var dragging = dragTimer.dragging
                    dragTimer.end()
                    if (dragging)
                        bar.endDrag()
                    else
                        bar.dragFrom = bar.dragTo = -1
                }
                onCanceled: {
                    dragTimer.end()
                    bar.dragFrom = bar.dragTo = -1
                }
                Timer {
                    id: dragTimer
                    interval: 250
                    property bool dragging: false
                    onTriggered: begin()
                    function begin() {
                        stop()
                        dragging = true
                    }
                    function end() {
                        stop()
                        dragging = false
                        rowArea.dragShift = 0
                    }
                }
            }
            Row {
                id: content
                x: 2
                height: parent.height
                spacing: 4
                // The eye: a hidden layer is not drawn, and edits to it are refused. The menu
                // scene shows its edit layer alone, so it has none.
                Q.Button {
                    id: eye
                    objectName: "layerEyeButton"
                    width: 24
                    height: 24
                    checkable: true
                    iconSource: checked ? "../../../icon/visible.png" : "../../../icon/invisible.png"
                    visible: !bar.menuScene
                    readonly property bool shown: !bar.canvas || bar.canvas.hiddenLayers.indexOf(index) < 0
                    checked: shown
                    // The click's own toggle gives way to the canvas's list, which a moved layer changes.
                    onClicked: {
                        TutorialManager.onButtonClicked("Visible")
                        if (bar.canvas)
                            bar.canvas.setLayerShown(index, checked)
                        checked = Qt.binding(function() { return shown })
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
                x: content.x + nameText.x + 2
                y: 2
                width: Math.max(tab.width, nameText.width + 32) - 4
                height: tab.height - 4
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
                    bar.layers.rename(index, text)
                    if (typed)
                        tabs.forceActiveFocus()
                }
            }
        }
    }

    // Clicks between the buttons go nowhere.
    MouseArea {
        anchors.fill: buttons
        acceptedButtons: Qt.AllButtons
    }
    Row {
        id: buttons
        anchors.right: parent.right
        height: parent.height
        Q.Button {
            objectName: "addLayerButton"
            width: 24
            height: 24
            iconSource: "../../../icon/plus.png"
            tooltip: qsTr("Add a layer")
            enabled: bar.layers !== null && bar.layers.canAddLayer
            onClicked: {
                TutorialManager.onButtonClicked("Plus")
                bar.layers.addLayer()
            }
        }
        Q.Button {
            objectName: "layerLeftButton"
            width: 24
            height: 24
            iconSource: "../../../icon/left_arrow.png"
            tooltip: qsTr("Previous layer")
            enabled: bar.layerIndex > 0
            onClicked: {
                TutorialManager.onButtonClicked("Left")
                bar.layers.selectStep(-1)
            }
        }
        Q.Button {
            objectName: "layerRightButton"
            width: 24
            height: 24
            iconSource: "../../../icon/right_arrow.png"
            tooltip: qsTr("Next layer")
            enabled: bar.layerIndex >= 0 && bar.layerIndex < bar.layerCount - 1
            onClicked: {
                TutorialManager.onButtonClicked("Right")
                bar.layers.selectStep(1)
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
            enabled: bar.sceneId >= 0 && bar.layerIndex >= 0
            onTriggered: bar.layers.deleteLayer()
        }
        Q.MenuItem {
            objectName: "sceneLayerRenameMi"
            text: qsTr("Change name")
            enabled: bar.sceneId >= 0 && bar.layerIndex >= 0
            onTriggered: {
                TutorialManager.onActionTriggered("ChangeName")
                bar.startRename()
            }
        }
    }
}
