import QtQuick 2.15
import Brask.qel 1.0
import "../../Controls"
import "../../QtControls"
import "../../Singletons"
import "../../Js/Tutorial.js" as Tutorial
import "../../Js/JsTool.js" as JsTool

// The rows of one list of a link or a portal: each with a minus button that removes it
// as one undo step; where entries can be added, a last row with a plus button.
Column {
    id: list
    property var model: null
    property string deleteName: ""
    property bool addable: false
    property string removeTutorialName: "-"
    property string addTutorialName: "+"
    // Whether an AND/OR choice joins each row to the next (the rows' condAnd).
    property bool andOr: false
    signal removed()
    signal condAndChosen(int rowId, bool condAnd)
    signal addRequested()
    signal rowClicked(int rowId, int index)
    signal rowDoubleClicked(int rowId, int index)
    spacing: 4

    // A jump to a row of a list, { "list": name, "index": position }: the list of that name
    // brings the row into the scroll view's sight, also when the list is made after the jump.
    property string listName: ""
    property var rowRequest: null
    property var scrollView: null
    onRowRequestChanged: showRequestedRow()
    Component.onCompleted: Qt.callLater(showRequestedRow)

    // The row at a position; null when there is none.
    function rowItem(position) { return position >= 0 && position < rows.count ? rows.itemAt(position) : null }

    function showRequestedRow() {
        if (!rowRequest || listName === "" || rowRequest.list !== listName || !scrollView)
            return
        var row = rowItem(rowRequest.index)
        if (!row)
            return
        var at = row.mapToItem(scrollView.flickableItem.contentItem, 0, 0)
        JsTool.scrollVisible(scrollView, at.x, at.y, row.width, row.height)
    }

    Repeater {
        id: rows
        model: list.model
        // A row, and under it the AND/OR choice that joins it to the next row.
        Column {
            id: entry
            // The combo box's own "model" hides the row's: it reads the row through these.
            readonly property int rowId: model.id
            readonly property var condAnd: model.condAnd
            spacing: 4
            Row {
                spacing: 4
                height: 32
                Button {
                    width: 28
                    height: 28
                    iconSource: "../../../icon/minus.png"
                    onClicked: {
                        var rowId = model.id
                        Tutorial.report("onButtonClicked", list.removeTutorialName)
                        UndoRedo.beginSequence(list.deleteName)
                        list.model.deleteById(rowId)
                        UndoRedo.endSequence()
                        list.removed()
                    }
                }
                RectangleText {
                    width: Math.max(200, list.width - 32)
                    height: 28
                    text: model.name
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            Tutorial.report("onListSelected", index)
                            list.rowClicked(model.id, index)
                        }
                        onDoubleClicked: list.rowDoubleClicked(model.id, index)
                    }
                }
            }
            ComboBox {
                objectName: "andOr"
                x: 32
                width: 64
                visible: list.andOr && index < rows.count - 1
                model: ["AND", "OR"]
                currentIndex: entry.condAnd === false ? 1 : 0
                onActivated: list.condAndChosen(entry.rowId, index === 0)
            }
        }
    }
    Row {
        visible: list.addable
        spacing: 4
        height: 32
        Button {
            objectName: "add"
            width: 28
            height: 28
            iconSource: "../../../icon/plus.png"
            onClicked: {
                Tutorial.report("onButtonClicked", list.addTutorialName)
                list.addRequested()
            }
        }
        RectangleText {
            width: Math.max(200, list.width - 32)
            height: 28
        }
    }
}
