import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQml.Models 2.15
import Brask.qel 1.0
import "../../QtControls"
import "../../Js/Tutorial.js" as Tutorial

// The side list of the action program: actions, links and groups under their categories,
// filtered by the text typed below. A click chooses one row, Ctrl with a click adds or takes
// away a row and Shift with a click chooses the rows from the current one to the clicked one
// (of one kind); the first chosen row is the graph's choice, and the list follows what the
// graph chooses.
Item {
    id: pane
    property int objectId: -1
    // The action program view whose choice the list shows and sets.
    property var graphView: null
    readonly property alias model: itemModel
    readonly property alias selection: itemSelection
    // The graph's chosen action and group: rows joined to them are tinted.
    readonly property int focusActionId: focusType === Gui.TypeAction ? focusId : -2
    readonly property int focusGroupId: focusType === Gui.TypeActionGroup ? focusId : -2
    property int focusType: -1
    property int focusId: -1
    // Whether the actions, links and groups categories are open; kept from object to object.
    property var expandedList: [true, true, true]

    function refresh() {
        itemModel.refreshPartial()
        follow()
    }

    // The row of the graph's chosen item becomes the current one, unless it is already among
    // the chosen rows (the graph then shows the first of several).
    function follow() {
        if (!graphView)
            return
        var focus = graphView.graph.focusGraphItem()
        focusType = focus[1] >= 0 ? focus[0] : -1
        focusId = focus[1]
        var index = itemModel.getModelIndexByTypeId(focus[0], focus[1])
        if (focus[1] >= 0 && index.valid) {
            treeView.expand(index.parent)
            if (!itemSelection.isSelected(index))
                itemSelection.setCurrentIndex(index, ItemSelectionModel.ClearAndSelect)
        } else {
            itemSelection.clear()
        }
    }

    function clickRow(index, modifiers) {
        if (!index.valid)
            return
        Tutorial.report("onListSelected", index.row)
        if (modifiers & Qt.ShiftModifier)
            itemSelection.setSelectedBetweenCurrentAnd(index)
        else if (modifiers & Qt.ControlModifier)
            itemSelection.toggleSelected(index)
        else
            itemSelection.setCurrentIndex(index, ItemSelectionModel.ClearAndSelect)
        focusFirstSelected()
    }

    // The graph chooses the first chosen row; a category row or no row chooses nothing.
    function focusFirstSelected() {
        if (!graphView)
            return
        var first = itemSelection.getFirstSelectedModelIndex()
        var typeId = first.valid ? itemModel.getTypeIdByModelIndex(first) : [-1, -1]
        if (typeId[1] < 0) {
            graphView.graph.setFocusGraphItem(-1, -1, -1)
            return
        }
        graphView.graph.setFocusGraphItem(typeId[0], typeId[1], -1)
        graphView.scrollToFocus()
    }

    // The chosen rows, as [type, id] pairs without the category rows.
    function selectedTypeIds() {
        var result = []
        var indexes = itemSelection.selectedIndexes
        for (var i = 0; i < indexes.length; i++) {
            var typeId = itemModel.getTypeIdByModelIndex(indexes[i])
            if (typeId[1] >= 0)
                result.push(typeId)
        }
        return result
    }

    function clearSelection() {
        itemSelection.clear()
    }

    ObjectGraphItemListModel {
        id: itemModel
        itemId: pane.objectId
        filterText: filterInput.text
    }

    ObjectGraphItemSelectionModel {
        id: itemSelection
        model: itemModel
    }

    Q.TreeView {
        id: treeView
        objectName: "graphItemTree"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: filterRow.top
        headerVisible: false
        model: itemModel
        selection: itemSelection
        selectionMode: Q.SelectionMode.ExtendedSelection
        onExpanded: pane.recordExpanded(index, true)
        onCollapsed: pane.recordExpanded(index, false)
        Q.TableViewColumn {
            title: qsTr("Graph item list")
            role: "name"
            width: treeView.viewport.width
        }
        rowDelegate: Rectangle {
            height: 24
            color: styleData.selected ? "#cfe0f5" : (styleData.alternate ? "#f7f7f7" : "white")
        }
        itemDelegate: Item {
            readonly property var row: styleData.index.valid ? {
                "type": itemModel.data(styleData.index, itemModel.RoleType),
                "id": itemModel.data(styleData.index, itemModel.RoleId),
                "from": itemModel.data(styleData.index, itemModel.RoleActionId1),
                "to": itemModel.data(styleData.index, itemModel.RoleActionId2),
                "group": itemModel.data(styleData.index, itemModel.RoleGroupId) } : null
            // A link from the chosen action, a link to it, or an action in the chosen group.
            Rectangle {
                objectName: "graphItemTint"
                anchors.fill: parent
                visible: color !== "transparent"
                color: !row || row.id < 0 ? "transparent"
                       : row.from === pane.focusActionId ? Qt.rgba(1, 0.6, 0, 0.3)
                       : row.to === pane.focusActionId || row.group === pane.focusGroupId ? Qt.rgba(0, 0.6, 1, 0.3)
                       : "transparent"
            }
            Image {
                id: rowIcon
                width: 16
                height: 16
                anchors.verticalCenter: parent.verticalCenter
                visible: row !== null && row.id >= 0
                source: !visible ? "" : row.type === Gui.TypeAction ? "../../../icon/motion.png"
                        : row.type === Gui.TypeActionLink ? "../../../icon/right_arrow.png" : "../../../icon/mini_folder.png"
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                x: rowIcon.visible ? 20 : 0
                width: parent.width - x
                text: styleData.value !== undefined ? styleData.value : ""
                elide: Text.ElideRight
            }
            MouseArea {
                anchors.fill: parent
                onPressed: {
                    treeView.forceActiveFocus()
                    pane.clickRow(styleData.index, mouse.modifiers)
                }
            }
        }
    }
    Row {
        id: filterRow
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 32
        spacing: 2
        Q.TextField {
            id: filterInput
            objectName: "graphItemFilter"
            width: parent.width - clearButton.width - 2
            placeholderText: qsTr("Input filtering text")
        }
        Q.Button {
            id: clearButton
            width: 32
            text: "x"
            onClicked: filterInput.text = ""
        }
    }
    Connections {
        target: pane.graphView ? pane.graphView.graph : null
        function onFocusGraphItemChanged() { pane.follow() }
    }
    function recordExpanded(index, expanded) {
        if (index.parent.valid || index.row < 0 || index.row >= 3)
            return
        var list = expandedList.slice()
        list[index.row] = expanded
        expandedList = list
    }

    // The categories open as the user left them, a moment after the view has made their rows.
    function expandCategories() {
        var open = expandedList.slice()
        for (var i = 0; i < 3; i++) {
            if (open[i])
                treeView.expand(itemModel.index(i, 0))
        }
        follow()
    }
    Timer {
        id: expandTimer
        interval: 100
        onTriggered: pane.expandCategories()
    }
    onObjectIdChanged: expandTimer.restart()
    Component.onCompleted: expandTimer.start()
}
