import QtQuick 2.15
import Brask.qel 1.0
import "../../../QtControls"
import "../../../Controls"
import "CommandRows.js" as Rows

// One payload member on a command page: its label and the shared editor its kind calls for
// (number, seconds, frames, angle, check, bits, walls, choice, object, owner, instance, switch, variable, resource,
// text, script, reset list); choices include the lists of the page's object (connection
// points, directions, actions, bullets), the operation keys and the layers. The editor shows what the page holds and hands a user's change to
// the page; loading a value never writes one.
Row {
    id: row
    property var page
    property var field
    property var option: ({})
    readonly property string key: field.key
    readonly property string kind: Rows.rowKind(field, option)
    readonly property var value: (page.revision, page.member(key))

    objectName: "commandRow_" + key
    spacing: 4
    enabled: !page.locked

    // A pick that brings other settings with it (a sound's own volume) is one change.
    function commit(value) {
        if (!option.picked) {
            page.setValue(key, value)
            return
        }
        var changes = option.picked(value)
        changes[key] = value
        page.setValues(changes)
    }

    // The owner of a qualifier, switch or variable, as an object id (this object resolved).
    function ownerId() {
        var ownerKey = Rows.ownerKey(key, page.values)
        var owner = ownerKey === "" ? Rows.kSelfObject : page.member(ownerKey)
        return owner === Rows.kSelfObject ? page.selfObjectId : owner
    }

    function isSwitchKey() {
        return /^switch|^swtch|Switch/.test(key)
    }

    // {names, ids} of the reference and choice rows.
    function choices() {
        var specials = option.specials
        switch (kind) {
        case "choice":
            // A list of its own, or one the page's inputs give (a function of the page).
            var list = option.choices || Rows.kListChoices[Rows.leafKey(key)]
            return Rows.choicesOfList(typeof list === "function" ? list(page) : list)
        case "object":
            return Rows.choicesOfTree(ProjectData.getObjectTreeJson(),
                                      specials || [[Rows.kNone, qsTr("(None)")], [Rows.kSelfObject, qsTr("This object")]])
        case "owner":
            return Rows.choicesOfTree(isSwitchKey() ? ProjectData.getSwitchObjectTreeJson(false)
                                                    : ProjectData.getVariableObjectTreeJson(false),
                                      specials || [[Rows.kNone, qsTr("(None)")], [Rows.kSelfObject, qsTr("This object")]])
        case "qualifier":
            return Rows.choicesOfTree(ownerId() > 0 ? ProjectData.getSwitchQualifierTreeJson(
                                                          page.sceneId, ownerId(), ProjectData.VariableReferenceConditionBase)
                                                    : "",
                                      [[-1, qsTr("Single")], [-2, qsTr("Whole")]])
        case "switch":
            return Rows.choicesOfTree(ownerId() >= 0 ? ProjectData.getSwitchTreeJson(ownerId(), true) : "",
                                      [[Rows.kNone, qsTr("(None)")]])
        case "variable":
            return Rows.choicesOfTree(ownerId() >= 0 ? ProjectData.getVariableTreeJson(ownerId(), true) : "",
                                      [[Rows.kNone, qsTr("(None)")]])
        case "resource":
            return Rows.choicesOfTree(Rows.kResourceTrees[Rows.leafKey(key)](ProjectData), specials || [[Rows.kNone, qsTr("(None)")]])
        }
        return { "names": [], "ids": [] }
    }

    Label {
        width: 170
        height: 24
        text: row.kind === "check" ? "" : Rows.label(row.key, row.option)
        elide: Text.ElideRight
    }
    Loader {
        id: editor
        sourceComponent: ({
            "number": numberComponent, "seconds": numberComponent, "frames": numberComponent, "angle": numberComponent,
            "check": checkComponent, "text": textComponent, "script": scriptComponent,
            "resetList": resetListComponent, "bits": bitsComponent, "walls": wallsComponent
        })[row.kind] || pickComponent
    }

    Component {
        id: numberComponent
        SpinBox {
            objectName: "commandField_" + row.key
            property bool loading: false
            // Seconds show value/300 and frames value/5, each stored as a whole number of
            // units; angles are degrees.
            readonly property real scale: ({ "seconds": 300, "frames": 5 })[row.kind] || 1
            readonly property bool timed: row.kind === "seconds" || row.kind === "frames"
            width: 110
            decimals: row.option.decimals !== undefined ? row.option.decimals
                    : row.kind === "seconds" || row.kind === "angle" || row.field.type === "double" ? 2 : 0
            minimumValue: row.option.minimum !== undefined ? row.option.minimum
                        : timed || row.kind === "angle" ? 0 : -99999999
            maximumValue: row.option.maximum !== undefined ? row.option.maximum : row.kind === "angle" ? 360 : 99999999
            function load() {
                loading = true
                value = Number(row.value) / scale
                loading = false
            }
            Component.onCompleted: load()
            Connections { target: row; function onValueChanged() { load() } }
            onEditingFinished: {
                if (loading)
                    return
                var stored = timed ? Math.round(value * scale)
                           : row.field.type === "int" ? Math.round(value) : value
                row.commit(stored)
            }
        }
    }
    // A set of bits, one check box per named bit; a null entry leaves its cell empty (the
    // centre of the keypad directions).
    Component {
        id: bitsComponent
        Grid {
            objectName: "commandField_" + row.key
            columns: row.option.columns || row.option.bits.length
            spacing: 4
            Repeater {
                model: row.option.bits
                Item {
                    width: bit.visible ? bit.implicitWidth : 1
                    height: bit.implicitHeight
                    CheckBox {
                        id: bit
                        readonly property int mask: modelData ? 1 << modelData[0] : 0
                        objectName: modelData ? "commandField_" + row.key + "_" + modelData[0] : ""
                        visible: modelData !== null
                        text: modelData ? modelData[1] : ""
                        checked: (Number(row.value) & mask) !== 0
                        onClicked: {
                            row.commit(checked ? Number(row.value) | mask : Number(row.value) & ~mask)
                            checked = Qt.binding(function() { return (Number(row.value) & mask) !== 0 })
                        }
                    }
                }
            }
        }
    }
    // A wall byte: one button per side.
    Component {
        id: wallsComponent
        WallSettingDirection {
            objectName: "commandField_" + row.key
            wallBit: Number(row.value)
            onEdited: {
                row.commit(wallBit)
                wallBit = Qt.binding(function() { return Number(row.value) })
            }
        }
    }
    Component {
        id: checkComponent
        CheckBox {
            objectName: "commandField_" + row.key
            text: Rows.label(row.key, row.option)
            checked: row.value === true
            onClicked: {
                row.commit(checked)
                checked = Qt.binding(function() { return row.value === true })
            }
        }
    }
    Component {
        id: pickComponent
        ComboBox {
            objectName: "commandField_" + row.key
            property bool loading: false
            readonly property var list: (page.revision, row.choices())
            // The names shown: a new model resets the choice, so it is set only when they change,
            // and always before the choice.
            property string shownNames: ""
            // Room for the longest built-in choice ("According to move direction").
            width: 240
            function load() {
                loading = true
                var names = JSON.stringify(list.names)
                if (names !== shownNames) {
                    shownNames = names
                    model = list.names
                }
                currentIndex = list.ids.indexOf(row.value)
                loading = false
            }
            onListChanged: load()
            Component.onCompleted: load()
            Connections { target: row; function onValueChanged() { load() } }
            onActivated: {
                if (!loading && index >= 0 && index < list.ids.length)
                    row.commit(list.ids[index])
            }
        }
    }
    Component {
        id: textComponent
        Rectangle {
            width: 200
            height: 24
            color: "#202020"
            TextInput {
                id: input
                objectName: "commandField_" + row.key
                anchors.fill: parent
                anchors.margins: 4
                color: "#ffffff"
                function load() { text = row.value || "" }
                Component.onCompleted: load()
                Connections { target: row; function onValueChanged() { input.load() } }
                onEditingFinished: row.commit(text)
            }
        }
    }
    // A script is taken when it loses the focus and whenever the page takes its values.
    Component {
        id: scriptComponent
        Rectangle {
            width: 320
            height: 96
            color: "#202020"
            TextEdit {
                id: script
                objectName: "commandField_" + row.key
                anchors.fill: parent
                anchors.margins: 4
                color: "#ffffff"
                undoEnabled: false
                function load() { text = row.value || "" }
                function take() {
                    if (text !== (row.value || ""))
                        row.commit(text)
                }
                Component.onCompleted: load()
                Connections { target: row; function onValueChanged() { script.load() } }
                Connections { target: page; function onFlushRequested() { script.take() } }
                onActiveFocusChanged: if (!activeFocus) take()
            }
        }
    }
    Component {
        id: resetListComponent
        CommandResetListRow { fieldRow: row }
    }
}
