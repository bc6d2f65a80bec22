import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0
import "../../Controls"
import "../../QtControls"
import "../../Singletons"
import "../../Dialog"
import "../../Js/ResourceTree.js" as ResourceTree
import "../../Js/ShellLogic.js" as ShellLogic
import "../../Js/CoffeeScript.js" as CoffeeScript
import "../../Js/Tutorial.js" as Tutorial

// A form over the fields of one settings record, built from a table of rows:
//   { "section": text }                              a section header that folds the rows up to the next one
//   { "note": text }                                 a line of explanation
//   { "subheading": text }                           a bold title of the rows after it
//   { "key", "label", "kind": "text" }               a one-line text (a row without a label has none)
//   { "key", "label", "kind": "memo" }               a text area; every change is written
//   { "key", "label", "kind": "radio", "choices": [[value, text, tutorial report, options], ...] }
//     options: "covers": [values] for a button checked by any of them, which a click leaves
//     alone while one is stored (else it stores its value), "lockedWhileHeld" for one that is
//     disabled while it is checked; "branch": "+" or "L" for a button under it
//     ("indent" for one under it without a mark);
//     "beside": { "key", "label" } for a check box of another key beside the button (or a field of
//     any kind given by "kind", with its own "enabledBy"), its label after it and "more" fields after that;
//     with "reportsChecked" the report comes whenever a button becomes checked, loading included;
//     several radio rows of one key each show some of its buttons, with the rows of each under it
//   { "key", "label", "kind": "number", "min", "max", "decimals", "slider": colour, "sliderSize": [w, h] }
//   { "key", "label", "kind": "seconds300" }          stored in 1/300 s, shown in seconds
//   { "key", "label", "kind": "bool", "inverse", "text" }   a check box, optionally of the negation,
//     with the text beside it
//   { "key", "label", "kind": "choice", "choices": [[value, text], ...] or a function giving them,
//     "firstWhenUnlisted", "name", "width" }  with firstWhenUnlisted the first entry shows while the value
//     is none of them; "name" and "width" give the drop-down another object name and its own width
//   { "key", "label", "kind": "pick", "tree": function() -> tree JSON,
//     "newSwitch": { "owner": object id function, "name": function, "step", "text" } }  an id, "None" first,
//     with a button of the text making a switch of that owner and choosing it, in one step;
//     or "create": function(), "createHint": text    with "New" calling create and the hint beside it;
//     "none": the text of the "None" entry
//   { "key", "label", "kind": "menu", "tree": function() -> tree JSON, "none": text,
//     "disabled": function() -> id, "ownNone" }  an id picked from a menu of the tree (folders are
//     submenus), "none" (id -1) and a separator first unless the tree brings its own ("ownNone"),
//     the item of the disabled id shown but not choosable; "create" and "createHint" as for "pick"
//   { "key", "label", "kind": "dial", "live", "min", "max", "decimals" }   an angle in degrees: a dial
//     and a spin box; a "live" dial writes every angle it passes
//   { "key", "label", "kind": "color", "keys": [r, g, b, a], "step" }   a swatch of the four keys;
//     a double click edits them in the colour dialog, whose OK writes them as one step ("keepsOpacity":
//     the fourth key, shown, is left to its own row)
//   { "key", "label", "kind": "filter" }               a filter effect's JSON text, edited in its dialog
//   { "key", "label", "kind": "box", "text": function(), "open": function() }   a framed text; a double
//     click calls open, which edits what the text shows
//   { "kind": "frames", "frames": [[fields], ...] }   framed groups of fields side by side
//   { "key", "label", "kind": "script" }               a script; an edit takes "useCoffeeScript" off
//   { "key", "text", "kind": "coffee", "source" }      compiles the source's CoffeeScript when checked
// and optionally "name", another object name for a number or a choice, "sideLabel", a short
// text right before the control ("X"), "more": further fields shown in the same row after it
// (each with its own "sideLabel" and "enabledBy"), "hint", a text after the control, "branch": "+", "|" or "L"
// for a row under the one before it (the mark shown as a tree branch before its label), and
// "enabledBy": { "key", "value" } (a bool key's true when value is left out, or "values": [...]),
// or "shownBy" of the same form for a row that is hidden rather than disabled.
// read(key, record) gives a stored value of the record (the form's record when left out);
// setter(key, value, record) stores it in the record, the value of record (the object or setting
// the form shows) when the edit began, so that an answer that comes later, such as a compiled
// script, lands where it was asked for. With undoable each edit is one
// step "setObject <key>" (or the row's step), inside the one already open when there is one.
Column {
    id: form
    property var fields: []
    property var read: function(key, record) { return undefined }
    property var setter: function(key, value, record) {}
    property var record: null
    property bool undoable: true
    // The width of pickers and combo boxes, of labels and of notes.
    property int choiceWidth: 200
    property int labelWidth: 200
    property int noteWidth: 360
    property var values: ({})
    signal loaded()
    // After an edit of the key was stored.
    signal written(string key)
    spacing: 4

    // The control that edits a field of the kind.
    function controlOf(kind) {
        return ({ "text": textControl, "memo": memoControl, "radio": radioControl,
                  "number": numberControl, "seconds300": numberControl,
                  "bool": boolControl, "choice": choiceControl, "pick": choiceControl, "menu": menuControl,
                  "dial": dialControl, "color": colorControl, "filter": filterControl, "box": boxControl,
                  "frames": framesControl,
                  "script": scriptControl, "coffee": coffeeControl })[kind]
    }

    // The marks of indented rows, which the translations draw as tree branches.
    function branchMark(branch) {
        return ({ "+": qsTr("+"), "|": qsTr("|"), "L": qsTr("L") })[branch]
    }

    // The fields a radio row shows beside its buttons, with those after them.
    function besideFields(field) {
        if (field.kind !== "radio")
            return []
        var shown = []
        field.choices.forEach(function(choice) {
            var beside = (choice[3] || {}).beside
            if (beside !== undefined)
                shown = shown.concat([beside], beside.more || [])
        })
        return shown
    }

    function reload() {
        var read = {}
        var all = []
        fields.forEach(function(field) { all = all.concat([field], field.more || [], besideFields(field)) })
        all.forEach(function(field) {
            // A colour row's key only names the row; its components are read.
            if (field.key && field.kind !== "color")
                read[field.key] = form.read(field.key)
            ;(field.keys || []).forEach(function(key) { read[key] = form.read(key) })
            // A framed group's rows may follow a key of the record that is edited outside it.
            ;[field.enabledBy, field.shownBy].forEach(function(rule) {
                if (rule && read[rule.key] === undefined)
                    read[rule.key] = form.read(rule.key)
            })
        })
        values = read
        loaded()
    }

    function step(name, edit) {
        var own = undoable && !UndoRedo.inTransaction()
        if (own)
            UndoRedo.beginSequence(name)
        var result = edit()
        if (own)
            UndoRedo.endSequence()
        return result
    }

    // Several keys as the one step name.
    function storeAll(name, changes, record) {
        var target = record === undefined ? form.record : record
        step(name, function() {
            for (var key in changes)
                form.setter(key, changes[key], target)
        })
        for (var key in changes)
            written(key)
        reload()
    }

    // A new switch of the row's owner, chosen in the row, as one step.
    function newSwitch(field) {
        Tutorial.report("onButtonClicked", "New")
        var made = field.newSwitch
        step(made.step, function() {
            var id = ProjectData.addSwitch(made.owner(), made.name())
            if (id >= 0)
                form.setter(field.key, id, form.record)
        })
        written(field.key)
        reload()
    }

    // Checking compiles the source first; an error is shown and nothing is written. An answer
    // for a source the record no longer holds is dropped.
    function compileScript(field, checked) {
        if (!checked) {
            store(field.key, false)
            return
        }
        var source = String(values[field.source] || "")
        var asked = form.record
        CoffeeScript.compile(null, source, function(result) {
            if (String(form.read(field.source, asked) || "") !== source) {
                form.reload()
                return
            }
            if (result.error !== undefined) {
                CoffeeScript.showError(scriptError, result.error, source, result.line)
                form.reload()
                return
            }
            var changes = { "javaScript": result.javascript }
            changes[field.key] = true
            form.storeAll("setObject " + field.key, changes, asked)
        })
    }

    function holds(rule) {
        if (!rule)
            return true
        if (rule.values !== undefined)
            return rule.values.indexOf(values[rule.key]) >= 0
        return rule.value === undefined ? values[rule.key] === true : values[rule.key] === rule.value
    }

    function store(key, value) {
        if (values[key] === value)
            return
        step("setObject " + key, function() { form.setter(key, value, form.record) })
        written(key)
        reload()
    }

    MessageDialog {
        id: scriptError
        objectName: "scriptErrorDialog"
    }

    FilterEffectDialog {
        id: filterDialog
    }

    ColorDialog {
        id: colorDialog
        property var field: null
        callback: function(ok) {
            if (ok) {
                var keys = colorDialog.field.keys
                var changes = {}
                ;[colorDialog.r, colorDialog.g, colorDialog.b, colorDialog.a].forEach(function(value, i) {
                    if (i < 3 || !colorDialog.field.keepsOpacity)
                        changes[keys[i]] = value
                })
                form.storeAll(colorDialog.field.step, changes)
            }
            colorDialog.close()
        }
    }

    // [[id, name], ...] of the items of a resource tree, "None" (or the given text) first. A tree
    // text that does not parse is logged and offered as it came, which lists nothing.
    function pickChoices(json, none) {
        var tree
        try {
            tree = JSON.parse(json)
        } catch (e) {
            console.log("ObjectSettingForm: " + e + " " + json)
            return []
        }
        var choices = [[-1, none || qsTr("None")]]
        ResourceTree.forEachItem(tree, function(item) {
            if (item.id >= 0)
                choices.push([item.id, item.name])
        })
        return choices
    }

    // The tree of a menu row: "None" and a separator first, its disabled item greyed out.
    function menuTree(field) {
        var json = field.ownNone ? field.tree() : ResourceTree.withNone(field.tree(), field.none || qsTr("None"), "ObjectSettingForm")
        if (!field.disabled)
            return json
        try {
            var tree = JSON.parse(json)
            var id = field.disabled()
            ;(tree.children || []).forEach(function(child) { ShellLogic.disableTreeItemId(child, id) })
            return JSON.stringify(tree)
        } catch (e) {
            return json
        }
    }

    // Whether the rows before the first section header are shown: a header outside the form may
    // fold them with what it heads.
    property bool leadVisible: true

    // The sections folded away, by the index of their header row.
    property var closedSections: ({})
    function sectionOf(index) {
        for (var i = index; i >= 0; i--) {
            if (fields[i].section !== undefined)
                return i
        }
        return -1
    }
    function setSectionOpen(index, open) {
        if ((closedSections[index] !== true) === open)
            return
        var closed = {}
        for (var key in closedSections)
            closed[key] = closedSections[key]
        closed[index] = !open
        closedSections = closed
    }

    // By index: a model made of the table itself would lose its functions.
    Repeater {
        model: form.fields.length
        Row {
            id: row
            property var field: form.fields[index]
            readonly property bool heading: field.section !== undefined
            spacing: 6
            enabled: form.holds(field.enabledBy)
            visible: form.holds(field.shownBy)
                     && (heading || (form.sectionOf(index) < 0 ? form.leadVisible : form.closedSections[form.sectionOf(index)] !== true))
            // A section's header folds its rows away; a line divides it from them.
            Column {
                visible: row.heading
                OpenCloseHeader {
                    objectName: "sectionHeader"
                    headerName: row.field.section || ""
                    onContentVisibleChanged: form.setSectionOpen(index, contentVisible)
                }
                Rectangle { width: 360; height: 1; color: Theme.controlFrame }
            }
            Label {
                readonly property string line: row.field.note || row.field.subheading || ""
                visible: !row.heading && (row.field.label !== undefined || line !== "")
                width: line !== "" ? form.noteWidth : form.labelWidth
                font.bold: row.field.subheading !== undefined
                text: line || (row.field.branch ? form.branchMark(row.field.branch) + " " : "")
                      + (row.field.label || "")
                wrapMode: Text.Wrap
                // A wrapped label makes its row taller rather than run into the next one.
                height: Math.max(font.pixelSize + 4, implicitHeight)
                anchors.verticalCenter: parent.verticalCenter
            }
            // The row's field and those shown beside it, by index for the same reason.
            Repeater {
                model: row.field.kind !== undefined ? 1 + (row.field.more || []).length : 0
                Row {
                    readonly property var shown: index === 0 ? row.field : row.field.more[index - 1]
                    spacing: 4
                    enabled: form.holds(shown.enabledBy)
                    anchors.verticalCenter: parent.verticalCenter
                    Label {
                        visible: shown.sideLabel !== undefined
                        text: shown.sideLabel || ""
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Loader {
                        sourceComponent: form.controlOf(shown.kind)
                        property var field: shown
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
            Label {
                visible: row.field.hint !== undefined
                text: row.field.hint || ""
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
            height: 32
            function load() { text = form.values[field.key] === undefined ? "" : String(form.values[field.key]) }
            onEditingFinished: form.store(field.key, text)
            Connections { target: form; function onLoaded() { input.load() } }
            Component.onCompleted: load()
        }
    }

    Component {
        id: memoControl
        Q.TextArea {
            id: memo
            objectName: field.key
            width: 360
            height: 100
            property bool loading: false
            function stored() { return form.values[field.key] === undefined ? "" : String(form.values[field.key]) }
            function load() {
                if (text === stored())
                    return
                loading = true
                text = stored()
                loading = false
            }
            // The area's first empty text is no edit: an empty step would drop what Redo holds.
            onTextChanged: if (!loading && text !== stored()) form.store(field.key, text)
            Connections { target: form; function onLoaded() { memo.load() } }
            Component.onCompleted: load()
        }
    }

    // One under the other; a click reports the choice's name to the tutorial, when it has one.
    Component {
        id: radioControl
        Column {
            id: radios
            spacing: 2
            function options(i) { return field.choices[i][3] || {} }
            function holds(i) {
                var covers = options(i).covers
                var value = form.values[field.key]
                return covers ? covers.indexOf(value) >= 0 : value === field.choices[i][0]
            }
            // The choice held when the buttons were last loaded.
            property int heldIndex: -1
            function load() {
                var held = -1
                for (var i = 0; i < choiceRepeater.count; i++) {
                    choiceRepeater.itemAt(i).checked = holds(i)
                    if (held < 0 && holds(i))
                        held = i
                }
                if (field.reportsChecked && held >= 0 && held !== heldIndex && field.choices[held][2])
                    Tutorial.report("onButtonClicked", field.choices[held][2])
                heldIndex = held
            }
            Repeater {
                id: choiceRepeater
                model: field.choices.length
                Row {
                    property alias checked: button.checked
                    x: radios.options(index).branch || radios.options(index).indent ? 24 : 0
                    spacing: 12
                    RadioButton {
                        id: button
                        objectName: field.key + field.choices[index][0] + (radios.options(index).covers ? "Any" : "")
                        reportsChecks: false
                        enabled: !(radios.options(index).lockedWhileHeld && checked)
                        anchors.verticalCenter: parent.verticalCenter
                        text: (radios.options(index).branch ? form.branchMark(radios.options(index).branch) + " " : "")
                              + field.choices[index][1]
                        onClicked: {
                            if (field.choices[index][2] && !field.reportsChecked)
                                Tutorial.report("onButtonClicked", field.choices[index][2])
                            if (!radios.options(index).covers || !radios.holds(index))
                                form.store(field.key, field.choices[index][0])
                            radios.load()
                        }
                    }
                    // A check box (or another field) of its own key beside the button.
                    Loader {
                        active: radios.options(index).beside !== undefined
                        sourceComponent: active ? form.controlOf(radios.options(index).beside.kind || "bool") : null
                        enabled: active && form.holds(radios.options(index).beside.enabledBy)
                        anchors.verticalCenter: parent.verticalCenter
                        property var field: radios.options(index).beside
                    }
                    Label {
                        visible: radios.options(index).beside !== undefined && radios.options(index).beside.label !== undefined
                        text: visible ? radios.options(index).beside.label : ""
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Repeater {
                        id: besideMore
                        readonly property var fields: radios.options(index).beside !== undefined
                                                      ? radios.options(index).beside.more || [] : []
                        model: fields.length
                        Loader {
                            sourceComponent: form.controlOf(besideMore.fields[index].kind)
                            enabled: form.holds(field.enabledBy)
                            anchors.verticalCenter: parent.verticalCenter
                            property var field: besideMore.fields[index]
                        }
                    }
                }
            }
            Connections { target: form; function onLoaded() { radios.load() } }
            Component.onCompleted: load()
        }
    }

    // With "slider" (its colour) a slider before the spin box writes every value it passes;
    // the spin box writes when editing ends, and each shows what the other set.
    Component {
        id: numberControl
        Row {
            id: number
            spacing: 4
            readonly property bool inSeconds: field.kind === "seconds300"
            // A value set while loading may look like an arrow step or a slider move, which count as edits.
            property bool loading: true
            function load() {
                var stored = Number(form.values[field.key]) || 0
                loading = true
                spin.value = inSeconds ? stored / 300 : stored
                bar.value = spin.value
                loading = false
            }
            // Seconds are kept in 1/300 s: 0.29 s is 87.
            function edit(shown) {
                if (!loading)
                    form.store(field.key, inSeconds ? Math.round(shown * 300) : shown)
            }
            ColorSlider {
                id: bar
                objectName: field.key + "Slider"
                visible: field.slider !== undefined
                width: field.sliderSize ? field.sliderSize[0] : 96
                height: field.sliderSize ? field.sliderSize[1] : 20
                anchors.verticalCenter: parent.verticalCenter
                sliderColor: field.slider || "gray"
                minimumValue: spin.minimumValue
                maximumValue: spin.maximumValue
                stepSize: Math.pow(10, -spin.decimals)
                onValueChanged: {
                    if (number.loading)
                        return
                    var shown = Number(value.toFixed(spin.decimals))
                    spin.value = shown
                    number.edit(shown)
                }
            }
            SpinBox {
                id: spin
                objectName: field.name || field.key
                width: 100
                minimumValue: field.min !== undefined ? field.min : (number.inSeconds ? 0 : -99999999)
                maximumValue: field.max !== undefined ? field.max : 99999999
                decimals: field.decimals !== undefined ? field.decimals : (number.inSeconds ? 2 : 0)
                onEditingFinished: number.edit(value)
            }
            Connections { target: form; function onLoaded() { number.load() } }
            Component.onCompleted: load()
        }
    }

    Component {
        id: boolControl
        CheckBox {
            id: box
            objectName: field.key
            text: field.text || ""
            // An "inverse" box shows and writes the negation of its key.
            function load() { checked = (form.values[field.key] === true) !== (field.inverse === true) }
            onClicked: form.store(field.key, checked !== (field.inverse === true))
            Connections { target: form; function onLoaded() { box.load() } }
            Component.onCompleted: load()
        }
    }

    Component {
        id: choiceControl
        Row {
            spacing: 4
            ComboBox {
                id: combo
                objectName: field.name || field.key
                width: field.width || form.choiceWidth
                property var values: []
                function load() {
                    var choices = field.kind === "pick" ? form.pickChoices(field.tree(), field.none)
                                : typeof field.choices === "function" ? field.choices() : field.choices
                    values = choices.map(function(choice) { return choice[0] })
                    model = choices.map(function(choice) { return String(choice[1]) })
                    var shown = values.indexOf(form.values[field.key])
                    // A box that starts at its first entry shows it while the stored value is none of them.
                    currentIndex = shown < 0 && field.firstWhenUnlisted ? 0 : shown
                }
                onActivated: form.store(field.key, values[index])
                Connections { target: form; function onLoaded() { combo.load() } }
                Component.onCompleted: load()
            }
            NewButtons {}
        }
    }

    // "New" beside a pick-list or menu, with its hint.
    component NewButtons: Row {
        spacing: 4
        Button {
            objectName: field.key + "New"
            reportsClicks: false
            visible: field.newSwitch !== undefined || field.create !== undefined
            text: field.newSwitch !== undefined ? field.newSwitch.text : qsTr("New")
            onClicked: field.create !== undefined ? field.create() : form.newSwitch(field)
        }
        Label {
            visible: field.createHint !== undefined
            text: field.createHint || ""
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    Component {
        id: menuControl
        Row {
            spacing: 4
            PopupMenuButton {
                id: menu
                objectName: field.key
                width: field.width || form.choiceWidth
                property bool loading: false
                function load() {
                    loading = true
                    itemTreeJson = form.menuTree(field)
                    itemId = form.values[field.key] === undefined ? -1 : form.values[field.key]
                    loading = false
                }
                onItemIdChanged: if (!loading) form.store(field.key, itemId)
                Connections { target: form; function onLoaded() { menu.load() } }
                Component.onCompleted: load()
            }
            NewButtons {}
        }
    }

    // Each group is a form of its own over the same record, read again with this one.
    Component {
        id: framesControl
        Row {
            spacing: 8
            Repeater {
                model: field.frames.length
                Rectangle {
                    width: inner.width + 8
                    height: inner.height + 8
                    color: "transparent"
                    border.color: Theme.controlFrame
                    // By its file: a form cannot hold its own type directly.
                    Loader {
                        id: inner
                        x: 4
                        y: 4
                        readonly property var frameFields: field.frames[index]
                        source: "ObjectSettingForm.qml"
                        onLoaded: {
                            item.labelWidth = 110
                            item.noteWidth = 220
                            item.read = form.read
                            item.setter = form.setter
                            item.record = Qt.binding(function() { return form.record })
                            item.undoable = form.undoable
                            item.fields = frameFields
                            item.reload()
                        }
                        Connections { target: form; function onLoaded() { if (inner.item) inner.item.reload() } }
                        Connections { target: inner.item; function onWritten() { form.reload() } }
                    }
                }
            }
        }
    }

    Component {
        id: boxControl
        Rectangle {
            id: box
            objectName: field.key
            width: form.choiceWidth
            height: 24
            color: "transparent"
            border.color: Theme.controlFrame
            property string shown: ""
            function load() { shown = field.text() }
            Label {
                anchors { fill: parent; leftMargin: 4; rightMargin: 4 }
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                text: box.shown
            }
            MouseArea {
                anchors.fill: parent
                onDoubleClicked: field.open()
            }
            Connections { target: form; function onLoaded() { box.load() } }
            Component.onCompleted: load()
        }
    }

    // The dial writes when it is let go (or reset by a double click), or, when "live", every angle
    // it passes, in the box's decimals; the box writes when editing ends. The box holds 0 to 359.9
    // in tenths unless "min", "max" and "decimals" say otherwise.
    Component {
        id: dialControl
        Row {
            id: dialRow
            spacing: 4
            property bool loading: false
            function load() {
                loading = true
                dial.angle = Number(form.values[field.key]) || 0
                angleBox.value = dial.angle
                loading = false
            }
            DirectionInput {
                id: dial
                objectName: field.key + "Dial"
                width: 50
                height: 50
                function write() { form.store(field.key, Number(angle.toFixed(angleBox.decimals))) }
                onEdited: write()
                onAngleChanged: {
                    if (dialRow.loading)
                        return
                    angleBox.value = angle
                    if (field.live)
                        write()
                }
            }
            SpinBox {
                id: angleBox
                objectName: field.key
                width: 100
                minimumValue: field.min !== undefined ? field.min : 0
                maximumValue: field.max !== undefined ? field.max : 359.9
                decimals: field.decimals !== undefined ? field.decimals : 1
                anchors.verticalCenter: parent.verticalCenter
                onEditingFinished: if (!dialRow.loading) form.store(field.key, value)
            }
            Connections { target: form; function onLoaded() { dialRow.load() } }
            Component.onCompleted: load()
        }
    }

    // The swatch is 100 by 32, or as "swatch" ({ width, height, radius }) asks; "clickOpens" opens
    // its dialog on a click instead of a double click.
    Component {
        id: colorControl
        Item {
            id: colorRow
            readonly property var shape: field.swatch || { "width": 100, "height": 32, "radius": 0 }
            width: shape.width
            height: shape.height
            readonly property var components: field.keys.map(function(key) { return Number(form.values[key]) || 0 })
            function edit() {
                colorDialog.field = field
                colorDialog.r = components[0]
                colorDialog.g = components[1]
                colorDialog.b = components[2]
                colorDialog.a = components[3]
                colorDialog.show()
            }
            TransparentChecker { anchors.fill: parent }
            Rectangle {
                objectName: field.key + "Swatch"
                anchors.fill: parent
                radius: colorRow.shape.radius
                border.color: "black"
                color: Qt.rgba(parent.components[0] / 255, parent.components[1] / 255, parent.components[2] / 255,
                               parent.components[3] / 255)
                MouseArea {
                    anchors.fill: parent
                    onClicked: if (field.clickOpens) colorRow.edit()
                    onDoubleClicked: if (!field.clickOpens) colorRow.edit()
                }
            }
        }
    }

    Component {
        id: filterControl
        RectangleLabel {
            objectName: field.key + "Label"
            width: 200
            height: 32
            text: ProjectData.getFilterEffectLabel(String(form.values[field.key] || ""))
            MouseArea {
                anchors.fill: parent
                onClicked: filterDialog.edit(String(form.values[field.key] || ""), function(json) {
                    form.store(field.key, json)
                })
            }
        }
    }

    Component {
        id: scriptControl
        RectangleTextEditScrollView {
            id: script
            objectName: field.key
            width: 200
            height: 100
            property bool loading: false
            function load() {
                var stored = String(form.values[field.key] || "")
                if (text === stored)
                    return
                loading = true
                text = stored
                loading = false
            }
            // Written as typed; a changed script must be compiled again.
            onTextChanged: {
                if (loading || text === String(form.values[field.key] || ""))
                    return
                var changes = { "useCoffeeScript": false }
                changes[field.key] = text
                form.storeAll("setObject " + field.key, changes)
            }
            Connections { target: form; function onLoaded() { script.load() } }
            Component.onCompleted: load()
        }
    }

    Component {
        id: coffeeControl
        CheckBox {
            id: coffee
            objectName: field.key
            text: field.text || ""
            function load() { checked = form.values[field.key] === true }
            onClicked: form.compileScript(field, checked)
            Connections { target: form; function onLoaded() { coffee.load() } }
            Component.onCompleted: load()
        }
    }
}
