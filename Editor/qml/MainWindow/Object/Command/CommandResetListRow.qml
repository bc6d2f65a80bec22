import QtQuick 2.15
import Brask.qel 1.0
import "../../../QtControls"
import "CommandRows.js" as Rows

// The switches and variables a reset command sets back: one line per entry (switch or variable,
// its owner, the item) and "Add"; every change hands the whole list to the page.
Column {
    id: list
    property var fieldRow
    readonly property var entries: fieldRow.value || []
    spacing: 2

    function changed(index, changes) {
        var next = JSON.parse(JSON.stringify(entries))
        for (var key in changes)
            next[index][key] = changes[key]
        fieldRow.commit(next)
    }

    function owners(swtch) {
        return Rows.choicesOfTree(swtch ? ProjectData.getSwitchObjectTreeJson(false) : ProjectData.getVariableObjectTreeJson(false),
                                  [[Rows.kSelfObject, qsTr("This object")]])
    }

    function items(entry) {
        var owner = entry.objectId === Rows.kSelfObject ? fieldRow.page.selfObjectId : entry.objectId
        var tree = owner < 0 ? "" : entry.swtch ? ProjectData.getSwitchTreeJson(owner, true)
                                                : ProjectData.getVariableTreeJson(owner, true)
        return Rows.choicesOfTree(tree, [[Rows.kNone, qsTr("(None)")]])
    }

    Repeater {
        model: list.entries
        Row {
            id: entry
            readonly property int entryIndex: index
            objectName: "resetEntry" + index
            spacing: 4
            readonly property var ownerChoices: list.owners(modelData.swtch)
            readonly property var itemChoices: list.items(modelData)
            ComboBox {
                width: 90
                model: [qsTr("Switch"), qsTr("Variable")]
                currentIndex: modelData.swtch ? 0 : 1
                onActivated: list.changed(entry.entryIndex, { "swtch": index === 0, "itemId": Rows.kNone })
            }
            ComboBox {
                width: 140
                model: entry.ownerChoices.names
                currentIndex: entry.ownerChoices.ids.indexOf(modelData.objectId)
                onActivated: list.changed(entry.entryIndex, { "objectId": entry.ownerChoices.ids[index], "itemId": Rows.kNone })
            }
            ComboBox {
                width: 140
                model: entry.itemChoices.names
                currentIndex: entry.itemChoices.ids.indexOf(modelData.itemId)
                onActivated: list.changed(entry.entryIndex, { "itemId": entry.itemChoices.ids[index] })
            }
            Button {
                text: qsTr("Remove")
                onClicked: {
                    var next = JSON.parse(JSON.stringify(list.entries))
                    next.splice(entry.entryIndex, 1)
                    list.fieldRow.commit(next)
                }
            }
        }
    }
    Button {
        objectName: "resetListAdd"
        text: qsTr("Add")
        onClicked: list.fieldRow.commit(list.entries.concat([{ "swtch": true, "objectId": Rows.kSelfObject, "itemId": Rows.kNone }]))
    }
}
