import QtQuick 2.15
import Brask.qel 1.0
import "../../../QtControls"
import "../../../Dialog"

// The switches and variables a reset command sets back: one labelled line per entry with a
// minus button, and a plus button that picks them in the selection dialog. Every change hands
// the whole list ({swtch, objectId, itemId} each) to the page.
Column {
    id: list
    property var fieldRow
    readonly property var entries: Array.isArray(fieldRow.value) ? fieldRow.value : []
    readonly property alias selectDialog: selectDialog
    spacing: 2

    function triplesOf(objects) {
        return objects.map(function(entry) { return [entry.swtch, entry.objectId, entry.itemId] })
    }

    function commitTriples(triples) {
        fieldRow.commit(triples.map(function(entry) {
            return { "swtch": entry[0], "objectId": entry[1], "itemId": entry[2] }
        }))
    }

    // The row goes with its delegate, so the list writes what is left.
    function removeEntry(id) {
        rows.deleteById(id)
        commitTriples(rows.getJson())
    }

    onEntriesChanged: rows.setJson(triplesOf(entries))

    SwitchVariableSelectListModel {
        id: rows
        selfObjectId: list.fieldRow.page.selfObjectId
    }

    Repeater {
        model: rows
        Row {
            objectName: "resetEntry" + index
            spacing: 4
            Button {
                objectName: "resetEntryRemove"
                width: 28
                height: 28
                text: "-"
                onClicked: list.removeEntry(model.id)
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: model.name
                textFormat: Text.PlainText
            }
        }
    }
    Button {
        objectName: "resetListAdd"
        width: 28
        height: 28
        text: "+"
        onClicked: {
            selectDialog.json = rows.getJson()
            selectDialog.show()
        }
    }

    SwitchVariableSelectDialog {
        id: selectDialog
        selfObjectId: list.fieldRow.page.selfObjectId
        callback: function(triples) {
            list.commitTriples(triples)
            selectDialog.close()
        }
    }
}
