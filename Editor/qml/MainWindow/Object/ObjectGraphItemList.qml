import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQml.Models 2.15
import Brask.qel 1.0
import "../../QtControls"

// The side list of the action program: actions, links and groups under their categories,
// filtered by the text typed below. A click chooses the item on the graph; the list follows
// what the graph chooses.
Item {
    id: pane
    property int objectId: -1
    // The action program view whose choice the list shows and sets.
    property var graphView: null
    readonly property alias model: itemModel

    function refresh() {
        itemModel.refreshPartial()
        follow()
    }

    // The row of the graph's chosen item becomes the current one.
    function follow() {
        if (!graphView)
            return
        var focus = graphView.graph.focusGraphItem()
        var index = itemModel.getModelIndexByTypeId(focus[0], focus[1])
        if (focus[1] >= 0 && index.valid) {
            treeView.expand(index.parent)
            itemSelection.setCurrentIndex(index, ItemSelectionModel.ClearAndSelect)
        } else {
            itemSelection.clear()
        }
    }

    ObjectGraphItemListModel {
        id: itemModel
        itemId: pane.objectId
        filterText: filterInput.text
    }

    ItemSelectionModel {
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
        Q.TableViewColumn {
            title: qsTr("Graph item list")
            role: "name"
            width: treeView.viewport.width
        }
        onClicked: {
            var typeId = itemModel.getTypeIdByModelIndex(index)
            if (!pane.graphView)
                return
            if (typeId[1] < 0) {
                pane.graphView.graph.setFocusGraphItem(-1, -1, -1)
                return
            }
            pane.graphView.graph.setFocusGraphItem(typeId[0], typeId[1], -1)
            pane.graphView.scrollToFocus()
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
    // The categories open once the view has its rows.
    function expandCategories() {
        for (var i = 0; i < 3; i++)
            treeView.expand(itemModel.index(i, 0))
        follow()
    }
    onObjectIdChanged: Qt.callLater(expandCategories)
    Component.onCompleted: Qt.callLater(expandCategories)
}
