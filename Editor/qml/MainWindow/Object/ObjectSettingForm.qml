import QtQuick 2.15
import "../../Controls"
import "../../QtControls"
import "../../Singletons"
import "../../Js/ResourceTree.js" as ResourceTree

// A form over the fields of one settings record, built from a table of rows:
//   { "section": text }                              a section header
//   { "key", "label", "kind": "text" }               a one-line text
//   { "key", "label", "kind": "number", "min", "max", "decimals" }
//   { "key", "label", "kind": "seconds300" }          stored in 1/300 s, shown in seconds
//   { "key", "label", "kind": "bool", "inverse" }     a check box, optionally of the negation
//   { "key", "label", "kind": "choice", "choices": [[value, text], ...] or a function giving them }
//   { "key", "label", "kind": "pick", "tree": function() -> tree JSON }  an id, "None" first
// and optionally "enabledBy": { "key", "value" } (a bool key's true when value is left out).
// read(key) gives a stored value; write(key, value) stores one edit, which the host makes one step.
Column {
    id: form
    property var fields: []
    property var read: function(key) { return undefined }
    property var write: function(key, value) {}
    property var values: ({})
    signal loaded()
    spacing: 4

    function reload() {
        var read = {}
        fields.forEach(function(field) {
            if (field.key)
                read[field.key] = form.read(field.key)
        })
        values = read
        loaded()
    }

    function isEnabled(field) {
        var rule = field.enabledBy
        if (!rule)
            return true
        return rule.value === undefined ? values[rule.key] === true : values[rule.key] === rule.value
    }

    function store(key, value) {
        if (values[key] === value)
            return
        write(key, value)
        reload()
    }

    // [[id, name], ...] of the items of a resource tree, "None" first.
    function pickChoices(json) {
        var choices = [[-1, qsTr("None")]]
        try {
            ResourceTree.forEachItem(JSON.parse(json), function(item) {
                if (item.id >= 0)
                    choices.push([item.id, item.name])
            })
        } catch (e) {
            console.log("ObjectSettingForm: " + e + " " + json)
        }
        return choices
    }

    // By index: a model made of the table itself would lose its functions.
    Repeater {
        model: form.fields.length
        Row {
            id: row
            property var field: form.fields[index]
            spacing: 6
            enabled: form.isEnabled(field)
            Label {
                width: row.field.section ? 360 : 200
                text: row.field.section ? row.field.section : (row.field.label || "")
                font.bold: row.field.section !== undefined
                wrapMode: Text.Wrap
                anchors.verticalCenter: parent.verticalCenter
            }
            Loader {
                active: row.field.kind !== undefined
                sourceComponent: ({ "text": textControl, "number": numberControl, "seconds300": numberControl,
                                    "bool": boolControl, "choice": choiceControl, "pick": choiceControl })[row.field.kind]
                property var field: row.field
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    Component {
        id: textControl
        RectangleTextInput {
            id: input
            objectName: field.key
            width: 200
            height: 28
            function load() { text = form.values[field.key] === undefined ? "" : String(form.values[field.key]) }
            onEditingFinished: form.store(field.key, text)
            Connections { target: form; function onLoaded() { input.load() } }
            Component.onCompleted: load()
        }
    }

    Component {
        id: numberControl
        SpinBox {
            id: spin
            objectName: field.key
            width: 100
            readonly property bool inSeconds: field.kind === "seconds300"
            minimumValue: field.min !== undefined ? field.min : (inSeconds ? 0 : -99999999)
            maximumValue: field.max !== undefined ? field.max : 99999999
            decimals: field.decimals !== undefined ? field.decimals : (inSeconds ? 2 : 0)
            // A value set while loading may look like an arrow step, which counts as an edit.
            property bool loading: false
            function load() {
                var stored = Number(form.values[field.key]) || 0
                loading = true
                value = inSeconds ? stored / 300 : stored
                loading = false
            }
            // Seconds are kept in 1/300 s: 0.29 s is 87.
            onEditingFinished: if (!loading) form.store(field.key, inSeconds ? Math.round(value * 300) : value)
            Connections { target: form; function onLoaded() { spin.load() } }
            Component.onCompleted: load()
        }
    }

    Component {
        id: boolControl
        CheckBox {
            id: box
            objectName: field.key
            // An "inverse" box shows and writes the negation of its key.
            function load() { checked = (form.values[field.key] === true) !== (field.inverse === true) }
            onClicked: form.store(field.key, checked !== (field.inverse === true))
            Connections { target: form; function onLoaded() { box.load() } }
            Component.onCompleted: load()
        }
    }

    Component {
        id: choiceControl
        ComboBox {
            id: combo
            objectName: field.key
            width: 200
            property var values: []
            function load() {
                var choices = field.kind === "pick" ? form.pickChoices(field.tree())
                            : typeof field.choices === "function" ? field.choices() : field.choices
                values = choices.map(function(choice) { return choice[0] })
                model = choices.map(function(choice) { return String(choice[1]) })
                currentIndex = values.indexOf(form.values[field.key])
            }
            onActivated: form.store(field.key, values[index])
            Connections { target: form; function onLoaded() { combo.load() } }
            Component.onCompleted: load()
        }
    }
}
