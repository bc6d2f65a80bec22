import QtQuick 2.15
import Brask.qel 1.0
import "../../QtControls"
import "../../Singletons"

// The settings of one link of the action program: its priority, colour, when it changes the
// action, whether it asks for input, and its memo. Every change is written at once as one
// undo step; loading writes nothing.
Column {
    id: page
    property int objectId: -1
    property int linkId: -1
    property var objectActionGraphItem: null
    property bool updating: false
    property var values: ({})
    readonly property var keys: ["priority", "a", "r", "g", "b", "changeConditionType", "noInput", "useInput",
        "memo", "linkType"]
    // A link that stands for a bunch of links shows only its colour.
    readonly property bool groupLink: values.linkType !== undefined && values.linkType !== Gui.LinkTypeNormal
                                      && values.linkType !== Gui.LinkTypeOpenBunch

    objectName: "objectActionLinkSetting"
    spacing: 4
    enabled: objectId >= 0 && linkId >= 0

    // The last four digits, zero-padded: 12345 shows 2345, 7 shows 0007.
    function linkIdText(id) {
        return ("0000" + (id % 10000)).slice(-4)
    }

    function load() {
        if (objectId < 0 || linkId < 0)
            return
        updating = true
        var loaded = {}
        keys.forEach(function(key) { loaded[key] = ProjectData.getObjectActionLinkValue(objectId, linkId, key) })
        values = loaded
        updating = false
    }

    function edit(key, newValue, single) {
        if (updating || values[key] === newValue)
            return
        if (single)
            UndoRedo.beginSingle("setObjectLink " + key)
        else
            UndoRedo.beginSequence("setObjectLink " + key)
        ProjectData.setObjectActionLinkValue(objectId, linkId, key, newValue)
        if (single)
            UndoRedo.endSingle()
        else
            UndoRedo.endSequence()
        load()
        if (objectActionGraphItem)
            objectActionGraphItem.refresh()
    }

    function editColor(a, r, g, b) {
        UndoRedo.beginSequence("setObjectLink color")
        ProjectData.setObjectActionLinkValue(objectId, linkId, "a", a)
        ProjectData.setObjectActionLinkValue(objectId, linkId, "r", r)
        ProjectData.setObjectActionLinkValue(objectId, linkId, "g", g)
        ProjectData.setObjectActionLinkValue(objectId, linkId, "b", b)
        UndoRedo.endSequence()
        ProjectData.setObjLinkLastColor(a, r, g, b)
        load()
        if (objectActionGraphItem)
            objectActionGraphItem.refresh()
    }

    onObjectIdChanged: load()
    onLinkIdChanged: load()
    onVisibleChanged: if (visible) load()
    Component.onCompleted: load()

    Row {
        spacing: 4
        visible: !page.groupLink
        Label {
            objectName: "linkIdLabel"
            height: 24
            text: qsTr("Link ID:") + page.linkIdText(page.linkId)
        }
        Label {
            height: 24
            text: qsTr("* Processing priority:")
        }
        SpinBox {
            objectName: "linkPriority"
            minimumValue: 0
            maximumValue: 99999
            value: page.values.priority || 0
            onEditingFinished: page.edit("priority", value, true)
        }
    }
    ObjectColorRow {
        values: page.values
        onPicked: page.editColor(a, r, g, b)
    }

    Label {
        visible: !page.groupLink
        text: qsTr("Condition type to change actions")
    }
    Repeater {
        model: page.groupLink ? [] : [qsTr("All conditions satisfied"), qsTr("Any condition satisfied"),
                                      qsTr("Motion finished"), qsTr("Always")]
        RadioButton {
            objectName: "changeConditionType" + index
            text: modelData
            checked: page.values.changeConditionType === index
            onClicked: page.edit("changeConditionType", index, false)
        }
    }

    Label {
        visible: !page.groupLink
        text: qsTr("Input conditions")
    }
    Column {
        visible: !page.groupLink
        enabled: page.values.changeConditionType === 0 || page.values.changeConditionType === 1
        CheckBox {
            objectName: "noInput"
            text: qsTr("No input conditions")
            checked: page.values.noInput === true
            onClicked: page.edit("noInput", checked, false)
        }
        CheckBox {
            objectName: "useInput"
            text: qsTr("Use the following input conditions")
            checked: page.values.useInput === true
            onClicked: page.edit("useInput", checked, false)
        }
    }

    Label {
        visible: !page.groupLink
        text: qsTr("Memo")
    }
    TextEdit {
        visible: !page.groupLink
        width: Math.max(200, page.width)
        height: 120
        text: page.values.memo || ""
        onActiveFocusChanged: if (!activeFocus) page.edit("memo", text, false)
    }
}
