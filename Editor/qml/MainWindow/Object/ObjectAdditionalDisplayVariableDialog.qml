import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Qt.labs.settings 1.0 as L
import Brask.qel 1.0
import "../../QtControls"
import "../../Singletons"
import "../../Js/Tutorial.js" as Tutorial

// The variable an additional display shows: open(values, callback) shows the owner, the
// variable and whether the parent's variable of that name is taken; OK hands the three to
// callback, which closes the dialog.
Window {
    id: dialog
    objectName: "ObjectAdditionalDisplayVariableDialog"
    title: qsTr("Select variable")
    width: 320
    height: 240
    modality: Qt.WindowModal
    color: Theme.window1
    // The object whose display is edited: the owner -2 stands for it.
    property int objectId: -1
    property var values: ({ "variableObjectId": -1, "variableId": -1, "useParentVariable": false })
    property var callback: null
    readonly property alias form: form

    function open(given, callback) {
        values = { "variableObjectId": given.variableObjectId, "variableId": given.variableId,
                   "useParentVariable": given.useParentVariable === true }
        dialog.callback = callback
        form.reload()
        visible = true
    }

    function accept() {
        Tutorial.report("onOkDialog", dialog)
        if (callback)
            callback(values)
        else
            close()
    }

    function cancel() {
        Tutorial.report("onCancelDialog", dialog)
        close()
    }

    // The tree of the variable owners with the object itself second, after the first entry.
    function variableOwnerTree() {
        var json = ProjectData.getVariableObjectTreeJson(true)
        try {
            var tree = JSON.parse(json)
            var owners = tree.children || []
            owners.splice(Math.min(1, owners.length), 0,
                          { "id": Gui.SelfObject, "name": String(ProjectData.getObjectDataValue(Gui.SelfObject, "name")) })
            tree.children = owners
            return JSON.stringify(tree)
        } catch (e) {
            console.log("ObjectAdditionalDisplayVariableDialog: json error: " + json + " " + e)
            return json
        }
    }

    // The owner's variables: the edited object's for the object itself, none for another stand-in.
    function variableTree(owner) {
        if (owner === Gui.SelfObject)
            owner = dialog.objectId
        return owner >= 0 ? ProjectData.getVariableTreeJson(owner, true) : JSON.stringify({ "children": [] })
    }

    // A new owner comes with its first variable.
    function store(key, value) {
        values[key] = value
        if (key !== "variableObjectId")
            return
        values.variableId = ProjectData.getFirstVariableId(value === Gui.SelfObject ? dialog.objectId : value)
        form.reload()
    }

    L.Settings {
        category: "ObjectAdditionalDisplayVariableDialog.root"
        property alias x: dialog.x
        property alias y: dialog.y
        property alias width: dialog.width
        property alias height: dialog.height
    }

    Q.ScrollView {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: buttons.top; margins: 8 }
        ObjectSettingForm {
            id: form
            read: function(key) { return dialog.values[key] }
            undoable: false
            setter: function(key, value) { dialog.store(key, value) }
            fields: [
                { "key": "variableObjectId", "label": qsTr("Variable:"), "kind": "menu", "ownNone": true,
                  "tree": function() { return dialog.variableOwnerTree() } },
                { "key": "variableId", "label": "", "branch": "L", "kind": "menu",
                  "tree": function() { return dialog.variableTree(dialog.values.variableObjectId) } },
                { "section": qsTr("Option") },
                { "key": "useParentVariable", "text": qsTr("Use a parent variable of the same name"), "kind": "bool" }]
        }
    }

    Row {
        id: buttons
        spacing: 8
        anchors { right: parent.right; bottom: parent.bottom; margins: 8 }
        Button { objectName: "okButton"; text: qsTr("OK"); onClicked: dialog.accept() }
        Button { objectName: "cancelButton"; text: qsTr("Cancel"); onClicked: dialog.cancel() }
    }
}
