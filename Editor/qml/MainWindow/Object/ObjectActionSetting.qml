import QtQuick 2.15
import Brask.qel 1.0
import "../../QtControls"
import "../../Controls"
import "../../Singletons"
import "SelectedRows.js" as Rows
import "../../Js/JsTool.js" as JsTool

// The settings of one action (or of the action of a common action setting): its name, colour,
// motion, movement options, commands and memo. Every change is written at once as one undo step;
// loading writes nothing.
Column {
    id: page
    property int objectId: -1
    property bool commonAction: false
    property int actionId: -1
    property var objectActionGraphItem: null
    // The host's function that reads the object's setting tabs again, called when a new command
    // switched on a setting it uses; null when the host has no tabs to refresh.
    property var reflectTab: null
    readonly property alias commandList: commands
    property bool updating: false
    property var values: ({})
    property var motionIds: [-1]
    property var motionNames: [qsTr("Unspecified")]
    readonly property alias motionPreview: motionPreview
    readonly property var keys: ["name", "a", "r", "g", "b", "takeOverMotion", "animMotionId", "jumpable",
        "enableCustomizedJump", "ignoreMoveInput", "keepDirection", "ignoreGravity", "gravity", "moveSpeed",
        "upDownMoveSpeed", "jumpSpeed", "turnSpeed", "memo"]

    signal actionNameChanged()
    // The action's motion changed, and with it the picture of its box.
    signal motionChanged()

    objectName: "objectActionSetting"
    spacing: 4
    enabled: objectId >= 0 && actionId >= 0

    function value(key) {
        return commonAction ? ProjectData.getObjectCommonActionValue2(objectId, actionId, 1, key)
                            : ProjectData.getObjectActionValue(objectId, actionId, key)
    }

    function write(key, newValue) {
        if (commonAction)
            ProjectData.setObjectCommonActionValue2(objectId, actionId, 1, key, newValue)
        else
            ProjectData.setObjectActionValue(objectId, actionId, key, newValue)
    }

    function load() {
        if (objectId < 0 || actionId < 0)
            return
        updating = true
        Rows.reload(commands.model)
        var loaded = {}
        keys.forEach(function(key) { loaded[key] = value(key) })
        values = loaded
        var animationId = ProjectData.getObjectDataValue(objectId, "animationId")
        motionIds = [-1].concat(animationId >= 0 ? ProjectData.getAnimationMotionIdList(animationId) || [] : [])
        motionNames = [qsTr("Unspecified")].concat(animationId >= 0 ? ProjectData.getAnimationMotionNameList(animationId) || [] : [])
        // A new model puts the box back on its first entry: the choice is set after it.
        motionBox.currentIndex = Math.max(0, motionIds.indexOf(values.animMotionId))
        updating = false
        motionPreview.animationId = animationId
        motionPreview.reload()
    }

    // One user edit: the sequence is named after the key (the jump speed's after
    // "upDownJumpSpeed"), numbers merge as a single edit.
    function edit(key, newValue, single) {
        if (updating || values[key] === newValue)
            return
        if (single)
            UndoRedo.beginSingle("setObjectAction " + (key === "jumpSpeed" ? "upDownJumpSpeed" : key))
        else
            UndoRedo.beginSequence(key === "name" ? "setObjectActionName" : "setObjectAction " + key)
        write(key, newValue)
        if (single)
            UndoRedo.endSingle()
        else
            UndoRedo.endSequence()
        var next = {}
        for (var name in values)
            next[name] = values[name]
        next[key] = newValue
        values = next
        if (key === "name")
            actionNameChanged()
        if ((key === "name" || key === "animMotionId") && objectActionGraphItem)
            objectActionGraphItem.updateFocusItem()
        if (key === "animMotionId")
            motionChanged()
    }

    function editColor(a, r, g, b) {
        UndoRedo.beginSequence("setObjectAction color")
        write("a", a)
        write("r", r)
        write("g", g)
        write("b", b)
        UndoRedo.endSequence()
        ProjectData.setObjActionLastColor(a, r, g, b)
        load()
        if (objectActionGraphItem)
            objectActionGraphItem.updateFocusItem()
    }

    // A link names one of the action's commands: its row is chosen alone and brought into sight,
    // in the list and in the pane that scrolls this page. Gives whether the action has it.
    function showCommand(id) {
        commandsHeader.contentVisible = true
        if (!commands.showCommand(id))
            return false
        // The sections are placed before the frame that shows them.
        forceLayout()
        var row = commands.list.itemAtIndex(commands.model.getIndexById(id))
        JsTool.scrollIntoView(row || commands.list)
        return true
    }

    onObjectIdChanged: load()
    onActionIdChanged: load()
    onCommonActionChanged: load()
    onVisibleChanged: if (visible) load()
    Component.onCompleted: load()

    RectangleTextInput {
        objectName: "actionName"
        width: Math.max(200, page.width)
        height: 32
        text: page.values.name || ""
        onEditingFinished: page.edit("name", text, false)
    }
    ObjectColorRow {
        values: page.values
        onPicked: page.editColor(a, r, g, b)
    }

    // A section opens and closes by its header.
    OpenCloseHeader { id: motionHeader; objectName: "motionHeader"; headerName: qsTr("Select a motion") }
    Column {
        spacing: 4
        visible: motionHeader.contentVisible
        CheckBox {
            text: qsTr("Take over the previous motion")
            readonly property bool shown: page.values.takeOverMotion === true
            checked: shown
            onClicked: {
                page.edit("takeOverMotion", checked, false)
                checked = Qt.binding(function() { return shown })
            }
        }
        Row {
            spacing: 4
            Label {
                height: 24
                text: qsTr("Motion:")
            }
            ComboBox {
                id: motionBox
                objectName: "animMotionId"
                width: 160
                enabled: page.values.takeOverMotion !== true
                model: page.motionNames
                onActivated: page.edit("animMotionId", page.motionIds[index], false)
            }
        }

        ObjectMotionPreview {
            id: motionPreview
            width: Math.max(motionPreview.minimumWidth, page.width)
            motionId: page.values.animMotionId === undefined ? -1 : page.values.animMotionId
        }
    }

    OpenCloseHeader { id: executionHeader; objectName: "executionHeader"; headerName: qsTr("Execution action") }
    Column {
        spacing: 4
        visible: executionHeader.contentVisible
        Repeater {
            model: [["jumpable", qsTr("Jumpable")], ["enableCustomizedJump", qsTr("Enable customized jumping")],
                    ["ignoreMoveInput", qsTr("Ignore move input")], ["keepDirection", qsTr("Ignore move direction change")],
                    ["ignoreGravity", qsTr("Ignore gravity")]]
            Row {
                spacing: 4
                // Customized jumping belongs to jumping: its row hangs under it with a branch mark.
                Text {
                    objectName: modelData[0] + "Mark"
                    visible: modelData[0] === "enableCustomizedJump"
                    width: 12
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.normalText
                    text: qsTr("L")
                }
                CheckBox {
                    objectName: modelData[0]
                    text: modelData[1]
                    readonly property bool shown: page.values[modelData[0]] === true
                    checked: shown
                    onClicked: {
                        page.edit(modelData[0], checked, false)
                        checked = Qt.binding(function() { return shown })
                    }
                }
                // The share of gravity kept follows its check box, in use while the box is checked.
                Loader {
                    active: modelData[0] === "ignoreGravity"
                    anchors.verticalCenter: parent.verticalCenter
                    sourceComponent: Row {
                        spacing: 4
                        SpinBox {
                            objectName: "gravity"
                            width: 120
                            anchors.verticalCenter: parent.verticalCenter
                            decimals: 2
                            minimumValue: 0
                            maximumValue: 100
                            enabled: page.values.ignoreGravity === true
                            value: page.values.gravity || 0
                            onEditingFinished: page.edit("gravity", value, true)
                        }
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "%"
                        }
                    }
                }
            }
        }
        Repeater {
            model: [["moveSpeed", qsTr("Change left/right move speed(%):")],
                    ["upDownMoveSpeed", qsTr("Change up/down(forth/back) move speed(%):")],
                    ["jumpSpeed", qsTr("Change jump speed(%):")],
                    ["turnSpeed", qsTr("Change turn speed(%):")]]
            // The label wraps beside a box wide enough for its value, within the narrow pane.
            Row {
                spacing: 4
                Label {
                    width: Math.max(80, page.width - 128)
                    height: Math.max(24, implicitHeight)
                    wrapMode: Text.Wrap
                    text: modelData[1]
                }
                SpinBox {
                    objectName: modelData[0]
                    width: 120
                    anchors.verticalCenter: parent.verticalCenter
                    decimals: 2
                    minimumValue: -Infinity
                    maximumValue: Infinity
                    value: page.values[modelData[0]] || 0
                    onEditingFinished: page.edit(modelData[0], value, true)
                }
            }
        }
    }

    OpenCloseHeader { id: commandsHeader; objectName: "commandsHeader"; headerName: qsTr("Other execution actions") }
    ObjectCommandList {
        id: commands
        visible: commandsHeader.contentVisible
        width: page.width
        height: 240
        objectId: page.objectId
        commonAction: page.commonAction
        actionId: page.actionId
        onSettingsSwitched: if (page.reflectTab) page.reflectTab()
    }

    OpenCloseHeader { id: memoHeader; objectName: "memoHeader"; headerName: qsTr("Memo") }
    Column {
        spacing: 4
        visible: memoHeader.contentVisible
        RectangleTextEditScrollView {
            objectName: "actionMemo"
            width: Math.max(200, page.width)
            height: 200
            text: page.values.memo || ""
            // Written as it is typed: the page may be given another action before the field loses
            // the keyboard.
            onTextChanged: page.edit("memo", text, false)
        }
    }
}
