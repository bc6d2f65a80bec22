import QtQuick 2.15
import QtQml.Models 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0
import "../../QtControls"
import "../../Controls"
import "../../Js/Tutorial.js" as Tutorial
import "../../Js/ParticlePreview.js" as ParticlePreview

// The emitters of a particle animation in a row: select, show or hide, rename (F2), drag to
// reorder, and copy, cut, paste and delete from the menu. Every change of the project is one
// undo step; the preview hears which emitters run.
ListView {
    id: strip
    objectName: "particleLayerListView"
    property int animationId: -1
    property int layerId: -1
    property bool particleVisible: true
    property var dragDropCallback: null
    // Reached through a property so that tests can capture the preview messages.
    property var projectData: ProjectData
    readonly property alias layerModel: layerModel
    readonly property alias contextMenu: contextMenu
    signal layerVisibleChanged(int layerId, bool visible)

    orientation: ListView.Horizontal
    // A flick would take the pointer from an emitter being dragged.
    interactive: false
    height: 40
    spacing: 2
    clip: true
    activeFocusOnTab: true
    model: visualModel

    onAnimationIdChanged: {
        currentIndex = 0
        layerModel.itemId = animationId
        setCurrentIndex(0)
    }
    onLayerIdChanged: {
        if (layerId >= 0)
            particleVisible = layerModel.getData(layerId, "visible") !== false
    }

    onActiveFocusChanged: {
        if (typeof applicationWindow === "undefined")
            return
        if (activeFocus)
            applicationWindow.activeMenu = contextMenu
        else if (applicationWindow.activeMenu === contextMenu)
            applicationWindow.activeMenu = null
    }

    function setCurrentIndex(index) {
        currentIndex = index
        layerId = layerModel.getIdByIndex(index)
        if (index === count - 1)
            positionViewAtEnd()
        else if (index === 0)
            positionViewAtBeginning()
    }

    function setLayerId(id) {
        for (var i = 0; i < layerModel.rowCount(); i++) {
            if (layerModel.getIdByIndex(i) === id) {
                setCurrentIndex(i)
                return
            }
        }
    }

    function getVisibleLayerIdList() {
        var ids = ProjectData.getAnimParticleValue(animationId, "layerIdList") || []
        return ids.filter(function(id) { return layerModel.getData(id, "visible") === true })
    }

    function send(entries) {
        ParticlePreview.send(projectData, entries)
    }

    function sendLayerUpdate() {
        send([{ "setLayers": ProjectData.getAnimParticleValue(animationId, "layerIdList") || [] }])
    }

    function updateSettings() {
        layerModel.refresh()
        setLayerId(layerId)
    }

    // The edits of the menu, each one undo step.
    function appendNew() {
        UndoRedo.beginSequence("addAnimationParticleLayer")
        var id = ProjectData.addAnimParticleLayer(animationId)
        UndoRedo.endSequence()
        layerModel.refreshPartial()
        setLayerId(id)
        send([{ "setLayers": getVisibleLayerIdList() }])
        return id
    }

    function removeLayer(name) {
        var index = currentIndex
        UndoRedo.beginSequence(name)
        ProjectData.removeAnimParticleLayer(animationId, layerId)
        UndoRedo.endSequence()
        layerModel.refreshPartial()
        setCurrentIndex(Math.min(index, count - 1))
        sendLayerUpdate()
    }

    function copyLayer() { ProjectData.copyParticleLayer(animationId, layerId) }
    function cutLayer() { copyLayer(); removeLayer("cutAnimationParticleLayer") }
    function deleteLayer() { removeLayer("deleteAnimationParticleLayer") }

    function pasteLayer() {
        UndoRedo.beginSequence("pasteParticleLayer")
        var id = ProjectData.pasteParticleLayer(animationId)
        UndoRedo.endSequence()
        layerModel.refreshPartial()
        setLayerId(id)
    }

    function rename(id, name) {
        UndoRedo.beginSingle("changeAnimationParticleLayerName")
        layerModel.updateName(id, name)
        UndoRedo.endSingle()
    }

    function setVisible(id, visible) {
        layerModel.setData(id, "visible", visible)
        if (id === layerId)
            particleVisible = visible
        layerVisibleChanged(id, visible)
    }

    function finishDrag() {
        var moves = visualModel.moveList
        visualModel.moveList = []
        if (moves.length > 0) {
            UndoRedo.beginSequence("exchangeAnimationParticleLayers")
            layerModel.applyMove(moves.map(function(m) { return [m.from, m.to] }))
            UndoRedo.endSequence()
            var src = moves[0].from
            var dst = moves[moves.length - 1].to
            if (dragDropCallback && src >= 0 && dst >= 0 && src !== dst)
                dragDropCallback(src, dst)
        }
        setLayerId(layerId)
    }

    Keys.onPressed: {
        if (event.key === Qt.Key_F2 && layerId >= 0) {
            Tutorial.report("onShortcutPressed", "F2")
            nameEditor.open(currentItem)
            event.accepted = true
        } else if ((event.key === Qt.Key_Left || event.key === Qt.Key_Right) && count > 0) {
            Tutorial.report("onShortcutPressed", event.key === Qt.Key_Left ? "Left" : "Right")
            setCurrentIndex((currentIndex + (event.key === Qt.Key_Left ? count - 1 : 1)) % count)
            event.accepted = true
        }
    }

    AnimParticleLayerListModel { id: layerModel }

    DelegateModel {
        id: visualModel
        property var moveList: []
        model: layerModel
        delegate: MouseArea {
            id: layerArea
            property bool held: false
            readonly property int rowIndex: DelegateModel.itemsIndex
            readonly property int layerId: model.id
            readonly property string layerName: model.name
            width: 110
            height: strip.height
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            drag.target: held ? content : undefined
            drag.axis: Drag.XAxis

            function startDrag() {
                dragTimer.stop()
                visualModel.moveList = []
                held = true
            }
            function endDrag() {
                dragTimer.stop()
                if (!held)
                    return
                held = false
                strip.finishDrag()
            }

            onPressed: {
                strip.forceActiveFocus()
                if (mouse.button === Qt.LeftButton)
                    dragTimer.start()
            }
            onPositionChanged: if (dragTimer.running && (mouse.buttons & Qt.LeftButton)) startDrag()
            onReleased: endDrag()
            onCanceled: endDrag()
            onClicked: {
                if (held)
                    return
                Tutorial.report("onListSelected", rowIndex)
                strip.setCurrentIndex(rowIndex)
                if (mouse.button === Qt.RightButton)
                    contextMenu.popup()
            }
            Component.onCompleted: if (rowIndex === strip.currentIndex) strip.layerId = model.id

            Timer { id: dragTimer; interval: 250; onTriggered: layerArea.startDrag() }

            Rectangle {
                id: content
                width: layerArea.width
                height: layerArea.height
                color: layerArea.held ? "lightsteelblue" : layerArea.layerId === strip.layerId ? "white" : "gray"
                border.color: "#505050"
                Drag.active: layerArea.held
                Drag.source: layerArea
                Drag.hotSpot.x: width / 2
                Drag.hotSpot.y: height / 2
                states: State {
                    when: layerArea.held
                    ParentChange { target: content; parent: strip }
                }
                Image {
                    objectName: "Visible"
                    x: 4
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24
                    height: 24
                    source: model.visible ? "../../../icon/visible.png" : "../../../icon/invisible.png"
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            Tutorial.report("onButtonClicked", "Visible")
                            strip.setVisible(layerArea.layerId, !model.visible)
                        }
                    }
                }
                Text {
                    x: 32
                    width: parent.width - 36
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideRight
                    text: model.name
                }
            }
            DropArea {
                anchors.fill: parent
                anchors.margins: 10
                onEntered: {
                    var from = drag.source.rowIndex
                    var to = layerArea.rowIndex
                    if (from === to)
                        return
                    visualModel.items.move(from, to)
                    visualModel.moveList.push({ "from": from, "to": to })
                }
            }
        }
    }

    RectangleTextInput {
        id: nameEditor
        property int editedId: -1
        property string previousText: ""
        objectName: "particleLayerNameEditor"
        visible: false
        z: 1

        function open(row) {
            if (!row)
                return
            editedId = row.layerId
            previousText = row.layerName
            text = row.layerName
            x = row.x - strip.contentX + 32
            y = 0
            width = row.width - 32
            height = strip.height
            visible = true
            input.forceActiveFocus()
            input.selectAll()
        }

        onEscapePressed: {
            visible = false
            strip.forceActiveFocus()
        }
        onEditingFinished: {
            if (!visible)
                return
            visible = false
            if (text !== previousText)
                strip.rename(editedId, text)
            strip.forceActiveFocus()
        }
    }

    Menu {
        id: contextMenu
        objectName: "particleLayerListPopup"
        readonly property alias copyMi: copyMi
        readonly property alias cutMi: cutMi
        readonly property alias pasteMi: pasteMi
        readonly property alias deleteMi: deleteMi
        readonly property alias addItemMi: addItemMi
        readonly property var importMi: null
        readonly property var exportMi: null

        Q.MenuItem { id: copyMi; text: qsTr("Copy"); enabled: strip.layerId >= 0; onTriggered: strip.copyLayer() }
        Q.MenuItem { id: cutMi; text: qsTr("Cut"); enabled: strip.layerId >= 0; onTriggered: strip.cutLayer() }
        Q.MenuItem {
            id: pasteMi
            text: qsTr("Paste")
            enabled: ProjectData.mimeType === "ParticleLayer/Item"
            onTriggered: strip.pasteLayer()
        }
        Q.MenuItem { id: deleteMi; text: qsTr("Delete"); enabled: strip.layerId >= 0; onTriggered: strip.deleteLayer() }
        Q.MenuItem {
            text: qsTr("Change name")
            enabled: strip.layerId >= 0
            onTriggered: {
                Tutorial.report("onActionTriggered", "ChangeName")
                nameEditor.open(strip.currentItem)
            }
        }
        Q.MenuItem { id: addItemMi; text: qsTr("Append new"); visible: false; onTriggered: strip.appendNew() }
    }
}
