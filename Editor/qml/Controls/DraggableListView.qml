import QtQuick 2.15
import QtQml.Models 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0
import "../QtControls"
import "../Singletons"
import "../Js/Tutorial.js" as Tutorial

// Icon-and-name rows with single, Ctrl and Shift selection, dragging the selected rows as one
// undoable move, in-place renaming, keyboard stepping and a copy/cut/paste/delete menu.
ListView {
    id: listView
    property var listViewModel: null
    property bool multiple: true
    property bool draggable: true
    property bool nameEditable: false
    property bool withCellIndex: false
    property bool autoGenerationIcon: false
    // Rows of commands: each has its delete button, its switch-off toggle and its per-placed-object
    // toggle; a switched-off command's name is faded, and a plug-in command whose plug-in is
    // gone says so.
    property bool commandRows: false
    property color selectedColor: Theme.animSelectColor1
    // Chosen rows while the list does not have the keyboard focus.
    property color unfocusedSelectedColor: Theme.animSelectColor2
    // The names of rows that are not chosen; chosen rows keep black on their colour.
    property color textColor: "black"
    property bool contextMenuEnabled: true
    // A right click below the rows clears the selection and opens the menu.
    property bool emptyAreaMenu: false
    // Rows are chosen by the current row alone, with no selection and no menu.
    property bool currentRowOnly: false
    // Lists whose items are made elsewhere offer no "Append new".
    property bool appendable: true
    property string mimeType: ""
    // The context menu's object name, which a tutorial knows it by.
    property string menuObjectName: objectName + "Popup"
    property bool animOnly: false
    property var clickedCallback: null
    property var dragDropCallback: null
    // A list that moves its rows itself drags one row at a time, which the drag chooses alone,
    // and takes the drag's moves, [[from, to], ...] in the order made, and the row's id; the
    // others drag their chosen rows and move them through the model's applyMultiMove.
    property var moveHandler: null
    property int focusId: -1
    property int focusIndex: -1
    property var selectedItem: null
    readonly property alias contextMenu: contextMenu
    // The row and time of the last plain click: a second one on that row soon after is a
    // double-click. Told from the clicks, so that every click still selects as before.
    property var lastClick: ({ "id": -1, "time": 0 })

    signal insertNewAfterRequested()
    signal copyRequested()
    signal cutRequested()
    signal pasteRequested()
    signal deleteSelectedRequested()
    signal nameEdited(int id, string name)
    signal iconReloadRequested()
    signal rowDoubleClicked(int id)
    // The buttons of a command row: delete it, switch it off or on, make it set per placed object or not.
    signal rowDeleteClicked(int id)
    signal rowIgnoredClicked(int id, bool on)
    signal rowConfigurableClicked(int id, bool on)

    // A row's own button of a command row, faded while what it shows is off.
    component RowButton: Q.Button {
        property bool on: true
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 28
        opacity: on ? 1 : 0.5
    }

    cacheBuffer: 50
    activeFocusOnTab: true
    model: visualModel

    function selectedIds() {
        return listViewModel ? listViewModel.getSelectedIdList() : []
    }

    // The chosen rows' ids: the selection, or the current row alone.
    function chosenIds() {
        if (!currentRowOnly)
            return selectedIds()
        return currentItem && currentIndex >= 0 ? [visualModel.items.get(currentIndex).model.id] : []
    }

    function hasSelection() {
        return listViewModel !== null && listViewModel.selectedIdList !== undefined
               && listViewModel.selectedIdList.length > 0
    }

    function rowIndexOf(id) {
        for (var i = 0; i < visualModel.items.count; i++) {
            if (visualModel.items.get(i).model.id === id)
                return i
        }
        return -1
    }

    function focusOn(id) {
        focusRow(id, -1, true, true)
    }

    function delayFocusOn(id) {
        delayFocusTimer.focusId = id
        delayFocusTimer.start()
    }

    // Makes a row the only selection and reveals it; optionally moves the current index there
    // and reports the selection.
    function focusRow(id, index, moveCurrent, withCallback) {
        var rowIndex = index >= 0 ? index : rowIndexOf(id)
        if (rowIndex < 0)
            return
        var row = visualModel.items.get(rowIndex)
        if (!currentRowOnly) {
            listViewModel.setSelected(-1, true, true)
            listViewModel.setSelected(row.model.id, true, false)
        }
        selectedItem = row.model
        if (moveCurrent) {
            if (nameEditor.visible)
                nameEditor.finish(nameEditor.previousText)
            currentIndex = rowIndex
        }
        positionViewAtIndex(rowIndex, ListView.Contain)
        if (withCallback)
            reportClick(row.model.id, row.model)
        resetFocusTimer.start()
    }

    function reportClick(id, row) {
        if (clickedCallback)
            clickedCallback(id, selectedIds(), withCellIndex ? row.cellIndex : -1)
    }

    function stepTo(index) {
        if (index >= 0 && index < count)
            focusRow(-1, index, true, true)
    }

    onFocusIdChanged: if (focusId >= 0) focusRow(focusId, -1, true, false)
    onFocusIndexChanged: if (focusIndex >= 0) focusRow(-1, focusIndex, true, false)
    onCountChanged: if (count === 0) selectedItem = null

    onActiveFocusChanged: {
        if (typeof applicationWindow === "undefined")
            return
        if (activeFocus && !currentRowOnly)
            applicationWindow.activeMenu = contextMenu
        else if (applicationWindow.activeMenu === contextMenu)
            applicationWindow.activeMenu = null
    }

    onVisibleChanged: if (visible) iconReloadRequested()

    Keys.onUpPressed: {
        Tutorial.report("onShortcutPressed", "Up")
        if (currentIndex > 0)
            stepTo(currentIndex - 1)
    }
    Keys.onDownPressed: {
        Tutorial.report("onShortcutPressed", "Down")
        stepTo(currentIndex + 1)
    }

    Timer {
        id: resetFocusTimer
        interval: 1
        onTriggered: {
            listView.focusId = -1
            listView.focusIndex = -1
        }
    }

    Timer {
        id: delayFocusTimer
        property int focusId: -1
        interval: 1
        onTriggered: listView.focusOn(focusId)
    }

    // The ids being dragged, the visual moves made during the drag and the ids to select
    // again once the rows are rebuilt after a move.
    DelegateModel {
        id: visualModel
        property var moveIdList: []
        property var moveList: []
        property var refocusIdList: []
        model: listView.listViewModel
        delegate: rowComponent
    }

    function finishDrag(row) {
        var ids = visualModel.moveIdList
        var moves = visualModel.moveList
        visualModel.moveList = []
        var src = moves.length > 0 ? moves[0].from : -1
        var dst = moves.length > 0 ? moves[moves.length - 1].to : -1
        if (currentRowOnly) {
            finishCurrentRowDrag(moves, src, dst, ids)
            return
        }
        visualModel.refocusIdList = ids.slice()
        listViewModel.setSelected(-1, true, true)
        if (src < 0 || src === dst) {
            if (src >= 0)
                visualModel.items.move(dst, src)
            ids.forEach(function(id, i) { listViewModel.setSelected(id, true, i === 0) })
            visualModel.refocusIdList = []
            return
        }
        if (moveHandler) {
            moveHandler(moves.map(function(move) { return [move.from, move.to] }), ids[0])
        } else {
            UndoRedo.beginSequence("exchangeAnimation" + objectName)
            listViewModel.applyMultiMove(src, dst, ids)
            UndoRedo.endSequence()
        }
        if (dragDropCallback)
            dragDropCallback(src, dst)
    }

    // Without a selection the moved row becomes the current one where the move left it.
    function finishCurrentRowDrag(moves, src, dst, ids) {
        if (src < 0 || src === dst) {
            if (src >= 0)
                visualModel.items.move(dst, src)
            return
        }
        var index = moveHandler(moves.map(function(move) { return [move.from, move.to] }), ids[0])
        if (index !== undefined && index >= 0)
            Qt.callLater(function() { listView.currentIndex = index })
    }

    // Presses below the rows; the rows lie above it.
    MouseArea {
        parent: listView
        anchors.fill: parent
        z: -1
        enabled: listView.emptyAreaMenu && listView.contextMenuEnabled
        acceptedButtons: Qt.RightButton
        onClicked: {
            listView.forceActiveFocus()
            listViewModel.setSelected(-1, true, true)
            listView.selectedItem = null
            contextMenu.popup()
        }
    }

    Component {
        id: rowComponent

        MouseArea {
            id: rowArea
            property bool held: false
            property bool refuseNameEdit: false
            readonly property int rowIndex: DelegateModel.itemsIndex

            width: listView.width
            height: 32
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            drag.target: held ? rowContent : undefined
            drag.axis: Drag.YAxis

            function startDrag() {
                dragTimer.stop()
                if (listView.moveHandler || visualModel.moveIdList.indexOf(model.id) < 0) {
                    visualModel.moveIdList = [model.id]
                    if (!listView.currentRowOnly)
                        listViewModel.setSelected(model.id, true, true)
                }
                visualModel.moveList = []
                held = true
            }

            function endPress() {
                dragTimer.stop()
                if (!held)
                    return
                held = false
                listView.finishDrag(rowArea)
            }

            onPressed: {
                refuseNameEdit = !listView.activeFocus || nameEditor.visible
                listView.forceActiveFocus()
                if (mouse.button !== Qt.LeftButton)
                    return
                visualModel.moveIdList = listView.currentRowOnly ? [] : Array.from(listView.selectedIds())
                if (listView.draggable)
                    dragTimer.start()
            }
            onPositionChanged: if (dragTimer.running && (mouse.buttons & Qt.LeftButton)) startDrag()
            onReleased: endPress()
            onCanceled: endPress()

            onClicked: {
                if (held)
                    return
                if (mouse.button === Qt.RightButton && listView.currentRowOnly)
                    return
                if (mouse.button === Qt.RightButton) {
                    if (!model.selected)
                        listViewModel.setSelected(model.id, true, true)
                    contextMenu.popup()
                    return
                }
                Tutorial.report("onListSelected", index)
                var now = Date.now()
                var again = listView.lastClick.id === model.id
                        && now - listView.lastClick.time <= Qt.styleHints.mouseDoubleClickInterval
                listView.lastClick = again ? { "id": -1, "time": 0 } : { "id": model.id, "time": now }
                if (again)
                    listView.rowDoubleClicked(model.id)
                if (listView.currentRowOnly) {
                    listView.currentIndex = index
                    return
                }
                var ids = listView.selectedIds()
                if (listView.multiple && (mouse.modifiers & Qt.ControlModifier)) {
                    listViewModel.setSelected(model.id, !model.selected, false)
                } else if (listView.multiple && (mouse.modifiers & Qt.ShiftModifier)) {
                    if (listView.selectedItem)
                        listViewModel.setSelectedBetween(listView.selectedItem.id, model.id)
                    else
                        listViewModel.setSelected(model.id, true, true)
                } else if (listView.nameEditable && !refuseNameEdit && ids.length === 1 && ids[0] === model.id) {
                    nameEditor.open(rowArea, model.id, model.name)
                    return
                } else {
                    listViewModel.setSelected(model.id, true, true)
                }
                listView.selectedItem = model
                var selected = listView.selectedIds()
                if (selected.length === 1)
                    listView.focusRow(selected[0], -1, false, true)
                else
                    listView.reportClick(model.id, model)
            }

            Component.onCompleted: {
                var refocus = visualModel.refocusIdList.indexOf(model.id)
                if (refocus >= 0) {
                    listViewModel.setSelected(model.id, true, false)
                    visualModel.refocusIdList.splice(refocus, 1)
                }
                if (listView.focusId === model.id)
                    listView.focusRow(model.id, index, true, false)
            }

            Timer {
                id: dragTimer
                interval: 250
                onTriggered: rowArea.startDrag()
            }

            Rectangle {
                id: rowContent
                objectName: "rowFill"
                width: rowArea.width
                height: rowArea.height
                radius: 2
                border.color: "lightsteelblue"
                readonly property bool chosen: listView.currentRowOnly ? rowArea.ListView.isCurrentItem : model.selected === true
                color: rowArea.held ? "lightsteelblue"
                     : chosen ? (listView.activeFocus ? listView.selectedColor : listView.unfocusedSelectedColor)
                     : "transparent"

                Drag.active: rowArea.held
                Drag.source: rowArea
                Drag.hotSpot.x: width / 2
                Drag.hotSpot.y: height / 2

                states: State {
                    when: rowArea.held
                    ParentChange { target: rowContent; parent: listView }
                    AnchorChanges { target: rowContent; anchors.verticalCenter: undefined }
                }

                Image {
                    id: iconImage
                    width: 32
                    height: 32
                    fillMode: Image.PreserveAspectFit
                    cache: false
                    visible: !listView.commandRows
                    // Rows without icons leave the place empty.
                    source: model.icon || ""
                    function reload() {
                        source = ""
                        source = Qt.binding(function() { return model.icon || "" })
                    }
                }
                Text {
                    readonly property bool lost: listView.commandRows && model.lost === true
                    objectName: "rowName"
                    x: 32
                    width: parent.width - 32 - (autoGenMark.visible ? 32 : 0) - (commandMarks.visible ? commandMarks.width + 2 : 0)
                    height: parent.height
                    leftPadding: listView.commandRows ? 4 : 0
                    rightPadding: leftPadding
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    opacity: listView.commandRows && model.ignored === true ? 0.5 : 1
                    color: lost ? "gray" : rowArea.held || rowContent.chosen ? "black" : listView.textColor
                    font.italic: lost
                    text: lost ? qsTr("Lost plugin command") : model.name
                    // A command's name sits in a frame; the frame is bare so the row's highlight
                    // shows through.
                    Rectangle {
                        objectName: "rowNameFrame"
                        anchors.fill: parent
                        visible: listView.commandRows
                        color: "transparent"
                        border.color: "black"
                    }
                }
                RowButton {
                    objectName: "commandDeleteButton"
                    visible: listView.commandRows
                    iconSource: "../../icon/minus.png"
                    tooltip: qsTr("Delete the command")
                    onClicked: listView.rowDeleteClicked(model.id)
                }
                Row {
                    id: commandMarks
                    anchors.right: parent.right
                    anchors.rightMargin: 2
                    height: parent.height
                    spacing: 2
                    visible: listView.commandRows
                    RowButton {
                        objectName: "commandIgnoredButton"
                        iconSource: "../../icon/prohibited.png"
                        tooltip: qsTr("Switch the command off or on")
                        on: model.ignored === true
                        onClicked: listView.rowIgnoredClicked(model.id, !on)
                    }
                    RowButton {
                        objectName: "commandConfigurableButton"
                        iconSource: "../../icon/scene_configurable.png"
                        tooltip: qsTr("Set the command per placed object")
                        on: model.instanceConfigurable === true
                        onClicked: listView.rowConfigurableClicked(model.id, !on)
                    }
                }
                Image {
                    id: autoGenMark
                    anchors.right: parent.right
                    width: 32
                    height: 32
                    visible: listView.autoGenerationIcon && model.autoGen === true
                    source: "../../icon/auto_rotation.png"
                }
            }

            DropArea {
                anchors.fill: parent
                anchors.margins: 10
                onEntered: {
                    var from = drag.source.rowIndex
                    var to = rowArea.rowIndex
                    if (from === to)
                        return
                    visualModel.items.move(from, to)
                    visualModel.moveList.push({ "from": from, "to": to })
                }
            }

            Connections {
                target: listView
                function onIconReloadRequested() { iconImage.reload() }
            }

            Connections {
                target: ProjectData
                ignoreUnknownSignals: true
                enabled: listView.objectName === "motionListView" || listView.objectName === "directionListView"
                         || listView.objectName === "frameListView"
                function onMotionIconChanged(animationId, motionId) {
                    if (listView.objectName === "motionListView" && animationId === listViewModel.itemId
                            && motionId === model.id)
                        iconImage.reload()
                }
                function onDirectionIconChanged(animationId, motionId, directionId) {
                    if (listView.objectName === "directionListView" && animationId === listViewModel.animationId
                            && motionId === listViewModel.motionId && directionId === model.id)
                        iconImage.reload()
                }
                function onFrameIconChanged(animationId, motionId, directionId, frameId) {
                    if (listView.objectName === "frameListView" && animationId === listViewModel.animationId
                            && motionId === listViewModel.motionId && directionId === listViewModel.directionId
                            && frameId === model.id)
                        iconImage.reload()
                }
            }
        }
    }

    RectangleTextInput {
        id: nameEditor
        property int editedId: -1
        property string previousText: ""
        visible: false
        z: 1

        function open(row, id, name) {
            editedId = id
            previousText = name
            text = name
            x = 32
            y = row.y - listView.contentY
            width = listView.width - 32
            height = row.height
            visible = true
            input.forceActiveFocus()
            input.selectAll()
        }

        function finish(name) {
            if (!visible)
                return
            visible = false
            listView.nameEdited(editedId, name)
            listView.forceActiveFocus()
        }

        onEscapePressed: {
            text = previousText
            visible = false
            listView.forceActiveFocus()
        }
        onEditingFinished: finish(text)
    }

    Menu {
        id: contextMenu
        objectName: listView.menuObjectName
        // A list whose items are made elsewhere offers the main window no adding item.
        readonly property var addItemMi: listView.appendable ? appendItem : null
        readonly property alias copyMi: copyMi
        readonly property alias cutMi: cutMi
        readonly property alias pasteMi: pasteMi
        readonly property alias deleteMi: deleteMi
        readonly property var importMi: null
        readonly property var exportMi: null

        Q.MenuItem {
            id: appendItem
            text: qsTr("Append new")
            visible: listView.appendable
            enabled: listView.contextMenuEnabled && listView.appendable
            onTriggered: listView.insertNewAfterRequested()
        }
        Q.MenuItem {
            id: copyMi
            text: qsTr("Copy")
            enabled: listView.contextMenuEnabled && listView.hasSelection()
            onTriggered: listView.copyRequested()
        }
        Q.MenuItem {
            id: cutMi
            text: qsTr("Cut")
            enabled: listView.contextMenuEnabled && listView.hasSelection()
            onTriggered: listView.cutRequested()
        }
        Q.MenuItem {
            id: pasteMi
            text: qsTr("Paste")
            enabled: listView.contextMenuEnabled
                     && (ProjectData.mimeType === listView.mimeType
                         || (listView.hasSelection() && listView.listViewModel.selectedIdList.length === 1
                             && !listView.animOnly && listView.mimeType === "Animation/DirectionList"
                             && ProjectData.mimeType === "Animation/FrameList"))
            onTriggered: listView.pasteRequested()
        }
        Q.MenuItem {
            id: deleteMi
            text: qsTr("Delete")
            enabled: listView.contextMenuEnabled && listView.hasSelection()
            onTriggered: listView.deleteSelectedRequested()
        }
    }
}
