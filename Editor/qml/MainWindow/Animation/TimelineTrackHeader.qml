import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import "../../QtControls" as C
import Brask.qel 1.0
import "../../Controls"
import "../../Singletons"
import "../../Js/Tutorial.js" as Tutorial

// The header of one track of the timeline: its name (renamed in place with F2), a lock and a
// preview toggle; pressed and held, it is dragged to another place among the tracks.
MouseArea {
    id: header
    property var page
    property var headerView
    property bool held: false
    readonly property int rowIndex: index
    readonly property int trackId: model.id

    acceptedButtons: Qt.LeftButton | Qt.RightButton
    drag.target: held ? content : undefined
    drag.axis: Drag.YAxis

    function startRename() {
        nameEditor.text = model.name
        nameEditor.visible = true
        nameEditor.input.forceActiveFocus()
        nameEditor.input.selectAll()
    }

    function rename(name) {
        page.edit("setAnimationTimelineName", function() {
            ProjectData.setTimelineInfoValue(page.animationId, page.motionId, page.directionId, header.trackId, "name", name)
        })
        page.refreshName(header.trackId)
        page.callHost("refreshAreaSetting")
        page.changed()
    }

    function toggle(name, key, value) {
        UndoRedo.beginSingle(name)
        ProjectData.setTimelineInfoValue(page.animationId, page.motionId, page.directionId, header.trackId, key, value)
        UndoRedo.endSingle()
        page.areaModel.refresh()
        page.callHost("refreshAreaItem")
        page.callHost("refreshAreaSetting")
        page.refreshMenuLock()
        page.changed()
    }

    function endDrag() {
        dragTimer.stop()
        if (!held)
            return
        held = false
        var moves = headerView.moveList
        headerView.moveList = []
        if (moves.length === 0)
            return
        page.edit("exchangeAnimationTimelines", function() { page.areaModel.applyMove(moves) })
        page.refresh(-1)
    }

    onPressed: {
        headerView.forceActiveFocus()
        headerView.currentIndex = index
        Tutorial.report("onListSelected", index)
        page.selectedTimelineId = model.id
        if (mouse.button === Qt.LeftButton) {
            headerView.moveList = []
            dragTimer.start()
        } else {
            page.timelinePopupOpen()
        }
    }
    onPositionChanged: if (dragTimer.running) { dragTimer.stop(); held = true }
    onReleased: endDrag()
    onCanceled: endDrag()

    Timer { id: dragTimer; interval: 250; onTriggered: header.held = true }

    Rectangle {
        id: content
        width: header.width
        height: header.height
        color: header.held ? Theme.animBaseColor2
             : [Theme.animBaseColor3, Theme.animBaseColor4, Theme.animBaseColor5, Theme.animBaseColor6][model.type]
               || Theme.animBaseColor1
        Drag.active: header.held
        Drag.source: header
        Drag.hotSpot.y: height / 2
        states: State {
            when: header.held
            ParentChange { target: content; parent: header.headerView }
        }
        Text {
            x: 4
            width: parent.width - 90
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            text: model.name
            opacity: model.locked ? 0.5 : 1
        }
        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            C.CheckBox {
                objectName: "trackLock"
                text: qsTr("Lock")
                checked: model.locked
                onClicked: header.toggle("setAnimationTimelineLock", "locked", checked)
            }
            C.CheckBox {
                objectName: "trackVisible"
                text: qsTr("Show")
                checked: model.previewVisible
                onClicked: header.toggle("setAnimationTimelineVisible", "previewVisible", checked)
            }
        }
        RectangleTextInput {
            id: nameEditor
            objectName: "trackNameEditor"
            anchors.fill: parent
            visible: false
            onEscapePressed: visible = false
            onEditingFinished: {
                if (!visible)
                    return
                visible = false
                if (text !== model.name)
                    header.rename(text)
            }
        }
    }
    DropArea {
        anchors.fill: parent
        anchors.margins: 10
        onEntered: {
            var from = drag.source.rowIndex
            var to = header.rowIndex
            if (from === to || from === undefined)
                return
            header.headerView.moveList.push([from, to])
        }
    }
}
