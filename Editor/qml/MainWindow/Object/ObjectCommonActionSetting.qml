import QtQuick 2.15
import QtQml.Models 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Layouts 1.15
import Qt.labs.settings 1.0 as L
import Brask.qel 1.0
import "../../QtControls"
import "../../Singletons"
import "../../Js/JsTool.js" as JsTool
import "../../Js/Tutorial.js" as Tutorial
import "SelectedRows.js" as Rows

// The object's common actions in a list, and beside it the settings of the chosen one: its way
// in (index 0), its action with its commands (1) or its way back (2). Adding, deleting, a drag
// and each menu action are one undo step each.
Item {
    id: page
    objectName: "objectCommonActionSetting"
    property int objectId: -1
    property int focusId: -1
    property int index: 1
    property var linkInfo: null
    property bool updating: false
    // The row Shift-clicks select from; -1: none.
    property int anchorId: -1
    readonly property alias listModel: listModel
    readonly property alias actionSetting: actionSetting
    readonly property alias linkSetting: linkSetting
    readonly property var commandList: actionSetting.commandList
    readonly property alias contextMenu: contextMenu

    function inSequence(name, edit) {
        UndoRedo.beginSequence(name)
        var result = edit()
        UndoRedo.endSequence()
        return result
    }

    function updateSettings() {
        if (objectId < 0)
            return
        updating = true
        focusId = listModel.getExistId(objectId, focusId)
        actionSetting.load()
        linkSetting.load()
        var y = listView.contentY
        listModel.refreshPartial()
        updating = false
        Qt.callLater(function() {
            listView.contentY = Math.max(0, Math.min(y, listView.contentHeight - listView.height))
            var row = listModel.getIndex(page.focusId)
            if (row >= 0)
                listView.positionViewAtIndex(row, ListView.Contain)
        })
    }

    function show(id, part) {
        focusId = id
        index = part
    }

    function appendNew() {
        Tutorial.report("onButtonClicked", "+")
        var id = inSequence("objectCommonActionListModel.appendNew", function() { return listModel.appendNew() })
        if (id >= 0)
            focusId = id
        Qt.callLater(function() { listView.positionViewAtEnd() })
    }

    function deleteById(id) {
        Tutorial.report("onButtonClicked", "-")
        inSequence("objectCommonActionListModel.deleteById", function() { listModel.deleteById(id) })
        updateSettings()
    }

    function copySelected() {
        ProjectData.copyObjectCommonAction(objectId, listModel.getSelectedIdList())
    }

    function deleteSelected(sequence) {
        Rows.deleteSelected(listModel, sequence)
        updateSettings()
    }

    function paste() {
        var ids = inSequence("objectCommonActionList.pasteObjectCommonAction", function() {
            return ProjectData.pasteObjectCommonAction(page.objectId)
        })
        listModel.refresh()
        Rows.select(listModel, ids)
        updateSettings()
    }

    // A click on a row outside its arrows and name: the focus, then the selection by modifiers.
    function clickRow(id, row, selected, button, modifiers) {
        focusId = id
        if (button === Qt.RightButton) {
            if (listModel.getSelectedIdList().indexOf(id) < 0) {
                listModel.setSelected(id, true, true)
                anchorId = id
            }
            contextMenu.popup()
            return
        }
        Tutorial.report("onListSelected", row)
        if (modifiers & Qt.ControlModifier) {
            listModel.setSelected(id, !selected, false)
            anchorId = selected ? -1 : id
        } else if (modifiers & Qt.ShiftModifier) {
            if (anchorId >= 0)
                listModel.setSelectedBetween(anchorId, id)
            else
                listModel.setSelected(id, true, true)
            anchorId = id
        } else {
            listModel.setSelected(id, true, true)
            anchorId = id
        }
    }

    // A finished drag: the [from, to] steps it went through, as one step.
    function applyMove(moves) {
        inSequence("setObjectCommonAction move", function() { listModel.applyMove(moves) })
        listModel.refresh()
        updateSettings()
    }

    onObjectIdChanged: updateSettings()
    onFocusIdChanged: if (!updating) updateSettings()
    onIndexChanged: if (!updating) updateSettings()
    onVisibleChanged: if (visible && enabled) updateSettings()
    Component.onCompleted: if (visible && enabled) updateSettings()
    onLinkInfoChanged: {
        var link = linkInfo
        if (!link)
            return
        if (link.commonActionId !== undefined && link.commonActionId >= 0) {
            show(link.commonActionId, link.index !== undefined ? link.index : 1)
            delete link.commonActionId
            delete link.index
            if (index === 1)
                actionSetting.linkInfo = link
            else
                linkSetting.linkInfo = link
        }
        if (link.refresh)
            updateSettings()
    }
    Connections {
        target: UndoRedo
        function onCanUndoChanged() { if (page.visible) page.updateSettings() }
        function onCanRedoChanged() { if (page.visible) page.updateSettings() }
    }

    ObjectCommonActionListModel {
        id: listModel
        itemId: page.objectId
    }

    L.Settings {
        category: "ObjectCommonActionSetting.leftViewItem"
        property alias width: leftPane.width
    }

    Menu {
        id: contextMenu
        objectName: "commonActionListPopup"
        readonly property alias copyMi: copyMi
        readonly property alias cutMi: cutMi
        readonly property alias pasteMi: pasteMi
        readonly property alias deleteMi: deleteMi
        readonly property bool hasSelection: listModel.selectedIdList.length > 0
        Q.MenuItem {
            id: copyMi
            text: qsTr("Copy")
            enabled: contextMenu.hasSelection
            onTriggered: page.copySelected()
        }
        Q.MenuItem {
            id: cutMi
            text: qsTr("Cut")
            enabled: contextMenu.hasSelection
            onTriggered: {
                page.copySelected()
                page.deleteSelected("objectCommonActionList.cutIdList")
            }
        }
        Q.MenuItem {
            id: pasteMi
            text: qsTr("Paste")
            enabled: ProjectData.mimeType === "ObjectCommonAction/ItemList"
            onTriggered: page.paste()
        }
        Q.MenuItem {
            id: deleteMi
            text: qsTr("Delete")
            enabled: contextMenu.hasSelection
            onTriggered: page.deleteSelected("objectCommonActionList.deleteIdList")
        }
    }

    SplitView {
        anchors.fill: parent
        enabled: page.objectId >= 0

        FocusScope {
            id: leftPane
            width: 240
            Layout.minimumWidth: 200
            onActiveFocusChanged: {
                if (typeof applicationWindow === "undefined")
                    return
                if (activeFocus)
                    applicationWindow.activeMenu = contextMenu
                else if (applicationWindow.activeMenu === contextMenu)
                    applicationWindow.activeMenu = null
            }

            ListView {
                id: listView
                objectName: "commonActionList"
                anchors.fill: parent
                clip: true
                model: visualModel
                // The [from, to] steps of the drag in progress.
                property var moveList: []
                footer: Row {
                    spacing: 4
                    Button {
                        objectName: "plusButton"
                        width: 28
                        height: 28
                        text: "+"
                        onClicked: page.appendNew()
                    }
                    Rectangle {
                        width: listView.width - 36
                        height: 28
                        color: "transparent"
                        border.color: Theme.controlFrame
                        MouseArea {
                            anchors.fill: parent
                            acceptedButtons: Qt.RightButton
                            onClicked: {
                                leftPane.forceActiveFocus()
                                listModel.setSelected(-1, false, true)
                                page.anchorId = -1
                                contextMenu.popup()
                            }
                        }
                    }
                }
            }

            DelegateModel {
                id: visualModel
                model: listModel
                delegate: rowDelegate
            }
        }

        Item {
            Layout.minimumWidth: 100
            Layout.fillWidth: true
            Q.ScrollView {
                anchors.fill: parent
                Column {
                    width: parent.parent.width
                    ObjectActionSetting {
                        id: actionSetting
                        property var linkInfo: null
                        width: parent.width
                        objectId: page.objectId
                        commonAction: true
                        actionId: page.focusId
                        visible: page.objectId >= 0 && page.focusId >= 0 && page.index === 1
                        onActionNameChanged: listModel.refreshItem(page.focusId)
                        // A linked command, once shown, is taken out of the link.
                        onLinkInfoChanged: {
                            if (linkInfo && linkInfo.commandId !== undefined && linkInfo.commandId >= 0
                                    && showCommand(linkInfo.commandId))
                                delete linkInfo.commandId
                        }
                    }
                    ObjectActionLinkSetting {
                        id: linkSetting
                        property var linkInfo: null
                        width: parent.width
                        objectId: page.objectId
                        commonAction: true
                        linkId: page.focusId
                        index: page.index === 1 ? -1 : page.index
                        visible: page.objectId >= 0 && page.focusId >= 0 && page.index !== 1
                        updateCallback: function() { listModel.refreshItem(page.focusId) }
                        onLinkInfoChanged: if (linkInfo && linkInfo.linkConditionId >= 0) showCondition(linkInfo.linkConditionId)
                    }
                }
            }
        }
    }

    Component {
        id: rowDelegate
        MouseArea {
            id: rowArea
            readonly property int rowId: model.id
            readonly property bool rowSelected: model.selected
            // The parts' repeater has a model of its own.
            readonly property string rowName: model.name
            readonly property var linkOk: [model.linkOk1, true, model.linkOk2]
            readonly property int rowIndex: DelegateModel.itemsIndex
            property bool held: false
            width: listView.width
            height: 32
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            drag.target: held ? rowContent : undefined
            drag.axis: Drag.YAxis

            function hold() {
                holdTimer.stop()
                listView.moveList = []
                held = true
            }

            // The held row moves over the row the mouse is in, that row shrunk by 10 on every side.
            function follow(x, y) {
                var point = mapToItem(listView.contentItem, x, y)
                var over = Math.floor(point.y / 32)
                if (over < 0 || over >= listView.count || over === rowIndex)
                    return
                var top = over * 32
                if (point.y < top + 10 || point.y > top + 22)
                    return
                listView.moveList = listView.moveList.concat([[rowIndex, over]])
                visualModel.items.move(rowIndex, over)
            }

            function release() {
                holdTimer.stop()
                if (!held)
                    return
                held = false
                var moves = listView.moveList
                listView.moveList = []
                page.applyMove(moves)
            }

            onPressed: {
                leftPane.forceActiveFocus()
                if (mouse.button === Qt.LeftButton)
                    holdTimer.start()
            }
            onPositionChanged: {
                if (holdTimer.running)
                    hold()
                else if (held)
                    follow(mouse.x, mouse.y)
            }
            onReleased: release()
            onCanceled: release()
            // The arrow or name under the point: 0 the way in, 1 the action, 2 the way back; else -1.
            function partAt(x, y) {
                for (var i = 0; i < parts.count; i++) {
                    var part = parts.itemAt(i)
                    var point = mapToItem(part, x, y)
                    if (point.x >= 0 && point.x < part.width && point.y >= 0 && point.y < part.height)
                        return part.part
                }
                return -1
            }

            onClicked: {
                if (held)
                    return
                var part = mouse.button === Qt.LeftButton ? partAt(mouse.x, mouse.y) : -1
                if (part >= 0)
                    page.show(rowId, part)
                else
                    page.clickRow(rowId, rowIndex, rowSelected, mouse.button, mouse.modifiers)
            }

            Timer {
                id: holdTimer
                interval: 250
                onTriggered: rowArea.hold()
            }

            Rectangle {
                id: rowContent
                width: rowArea.width
                height: rowArea.height
                color: rowArea.held ? "lightsteelblue"
                     : rowArea.rowSelected ? (leftPane.activeFocus ? "lime" : "lightseagreen") : "transparent"
                states: State {
                    when: rowArea.held
                    ParentChange { target: rowContent; parent: listView }
                }

                Row {
                    spacing: 4
                    anchors.verticalCenter: parent.verticalCenter
                    Button {
                        objectName: "minusButton"
                        width: 28
                        height: 28
                        text: "-"
                        onClicked: page.deleteById(rowArea.rowId)
                    }
                    Repeater {
                        id: parts
                        // The way in, the action, the way back.
                        model: [0, 1, 2]
                        Rectangle {
                            readonly property int part: modelData
                            objectName: "commonActionPart" + part
                            width: part === 1 ? Math.max(64, listView.width - (4 + 28 + 32 + 32 + 4 + 3 * 4)) : 32
                            height: 28
                            color: page.focusId === rowArea.rowId && page.index === part ? "#E4FFE1" : "transparent"
                            Text {
                                anchors.fill: parent
                                anchors.leftMargin: 2
                                verticalAlignment: Text.AlignVCenter
                                horizontalAlignment: parent.part === 1 ? Text.AlignLeft : Text.AlignHCenter
                                elide: Text.ElideRight
                                wrapMode: Text.NoWrap
                                text: parent.part === 1 ? rowArea.rowName : qsTr("=>")
                                color: parent.part !== 1 ? (rowArea.linkOk[parent.part] ? "black" : "gray")
                                     : (page.focusId === rowArea.rowId && page.index === 1 ? "black" : Theme.normalText)
                            }
                        }
                    }
                }
            }
        }
    }
}
