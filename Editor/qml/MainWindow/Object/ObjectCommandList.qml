import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0
import "../../Controls"
import "SelectedRows.js" as Rows
import "../../Js/Tutorial.js" as Tutorial

// One command list of an object: an action's, a common action's or, with actionId -1, the
// disappear setting's. Rows are copied, cut, pasted and deleted from the list's menu (the
// disappear list has no menu); "+" adds commands through the command picker, a double-click or
// Enter edits a command there; each row's own buttons delete it, switch it off or on and make it
// configurable per placed object; a row dragged up or down changes the order. Each of these is
// one undo step.
Column {
    id: commands
    property int objectId: -1
    property bool commonAction: false
    property int actionId: -1
    // The action page's list needs an action; the disappear page's list has none.
    property bool actionRequired: true
    // New commands switch on the object's settings they use (the action page's list).
    property bool switchesSettings: true
    // Rows are selected and offer a menu; otherwise one current row is the chosen command.
    property bool selectable: true
    // The name the adding button is reported by to a running tutorial.
    property string appendReportName: "OtherAction+"
    readonly property alias model: commandModel
    readonly property alias list: commandList

    spacing: 4

    // The object's setting tabs are to be read again: a setting was switched on or off.
    signal settingsSwitched()

    // A link names a command: its row is chosen alone and brought into sight.
    function showCommand(id) {
        Rows.reload(commandModel)
        var index = commandModel.getIndexById(id)
        if (index < 0)
            return false
        commandList.focusRow(id, index, true, false)
        return true
    }

    function copyCommands() {
        ProjectData.copyObjectActionCommand(commands.objectId, commandModel.containerType, commandModel.actionId,
                                            commandModel.selectedIdList)
    }

    function pasteCommands() {
        UndoRedo.beginSequence("objectActionCommandList.pasteObjectActionCommand")
        var ids = ProjectData.pasteObjectActionCommand(commands.objectId, commandModel.containerType, commandModel.actionId)
        UndoRedo.endSequence()
        commandModel.refresh()
        Rows.select(commandModel, ids)
    }

    // The object's settings that are off and that the picked commands (kind -> payload text)
    // use: the bullets of a firing, when asked, and the viewport light of a lock that locks it.
    function settingsToSwitchOn(picked, bullets) {
        var flags = []
        if (!switchesSettings)
            return flags
        if (bullets && picked[ProjectData.ActionCommandBulletFire] !== undefined
                && !ProjectData.getObjectDataValue(commands.objectId, "fireBulletSettingFlag"))
            flags.push("fireBulletSettingFlag")
        var lock = picked[ProjectData.ActionCommandObjectLock]
        if (lock !== undefined && JSON.parse(lock).lockViewportLightObject === true
                && !ProjectData.getObjectDataValue(commands.objectId, "viewportLightSettingFlag"))
            flags.push("viewportLightSettingFlag")
        return flags
    }

    // The picker's result, kind -> payload text; settings the new commands use are switched on.
    function appendCommands(picked) {
        var flags = settingsToSwitchOn(picked, true)
        UndoRedo.beginSequence("objectActionCommandListModel.appendNew")
        commandModel.appendNew(JSON.stringify(picked))
        flags.forEach(function(flag) { ProjectData.setObjectDataValue(commands.objectId, flag, true) })
        UndoRedo.endSequence()
        commandPicker.close()
        if (flags.length > 0)
            settingsSwitched()
    }

    // The chosen rows go in one step, the last chosen first.
    function deleteCommands(sequence) {
        Rows.deleteIds(commandModel, Array.from(commandList.chosenIds()), sequence)
    }

    // The motion of the list's action, for the command pages that follow it; -1 for the
    // disappear setting's list.
    function actionMotionId() {
        if (commands.actionId < 0)
            return -1
        var motion = commands.commonAction
                ? ProjectData.getObjectCommonActionValue2(commands.objectId, commands.actionId, 1, "animMotionId")
                : ProjectData.getObjectActionValue(commands.objectId, commands.actionId, "animMotionId")
        return typeof motion === "number" ? motion : -1
    }

    function openPicker(types, json, callback) {
        commandPicker.checkedTypeList = types
        commandPicker.checkChangable = json === null
        commandPicker.jsonObj = json
        commandPicker.callback = callback
        commandPicker.animationId = ProjectData.getObjectDataValue(commands.objectId, "animationId")
        commandPicker.motionId = actionMotionId()
        commandPicker.open()
    }

    function addCommands() {
        openPicker([], null, appendCommands)
    }

    // The command in the picker with only its own kind checked; OK writes it back.
    function editCommand(id) {
        var row = commandModel.getIndexById(id)
        if (row < 0 || commandModel.data(commandModel.index(row, 0), ObjectActionCommandListModel.RoleLost))
            return
        var type = commandModel.data(commandModel.index(row, 0), ObjectActionCommandListModel.RoleType)
        var json = {}
        json[type] = commandModel.getJson(id)
        openPicker([type], json, function(picked) {
            var flags = settingsToSwitchOn(picked, false)
            UndoRedo.beginSequence("objectActionCommandListModel.applyTo")
            commandModel.applyTo(id, picked[type])
            flags.forEach(function(flag) { ProjectData.setObjectDataValue(commands.objectId, flag, true) })
            UndoRedo.endSequence()
            commandPicker.close()
            if (flags.length > 0)
                settingsSwitched()
        })
    }

    // Enter edits the current row: the one last clicked, stepped to or linked to, whatever
    // other rows are chosen beside it.
    function editCurrent() {
        Tutorial.report("onShortcutPressed", "Enter")
        var current = selectable ? commandList.selectedItem : null
        var ids = current ? [current.id] : commandList.chosenIds()
        if (ids.length === 1)
            editCommand(ids[0])
    }

    // A dragged row goes where the drag left it, the placed instances' copies with it. Gives the
    // row the command went to.
    function moveCommand(moves, id) {
        UndoRedo.beginSequence("objectActionCommandListModel.applyMove")
        var index = commandModel.applyMove(moves, id)
        UndoRedo.endSequence()
        // Rebuilt after the release that ended the drag: its row must not go while it handles it.
        Qt.callLater(commandModel.refresh)
        return index
    }

    // A row's minus button.
    function deleteRow(id) {
        Tutorial.report("onButtonClicked", "-")
        Rows.deleteIds(commandModel, [id], "objectActionCommandListModel.deleteById")
    }

    function setRowIgnored(id, on) {
        Tutorial.report("onButtonClicked", "Prohibited")
        UndoRedo.beginSequence("objectActionCommandListModel.setIgnored")
        commandModel.setIgnored(id, on)
        UndoRedo.endSequence()
    }

    function setRowConfigurable(id, on) {
        Tutorial.report("onButtonClicked", "Configurable")
        UndoRedo.beginSequence("objectActionCommandListModel.setInstanceConfigurable")
        commandModel.setInstanceConfigurable(id, on)
        UndoRedo.endSequence()
    }

    ObjectActionCommandListModel {
        id: commandModel
        itemId: commands.objectId
        commonAction: commands.commonAction
        actionId: commands.actionId
    }

    ObjectActionOtherExecutionCommandDialog {
        id: commandPicker
        objectId: commands.objectId
        containerType: commandModel.containerType
        actionId: commandModel.actionId
    }

    DraggableListView {
        id: commandList
        objectName: "objectActionCommandList"
        width: parent.width
        height: commands.height - buttonRow.height - commands.spacing
        clip: true
        appendable: false
        commandRows: true
        selectedColor: "lime"
        unfocusedSelectedColor: commands.selectable ? "lightseagreen" : "gray"
        currentRowOnly: !commands.selectable
        emptyAreaMenu: commands.selectable
        moveHandler: commands.moveCommand
        enabled: commands.objectId >= 0 && (commandModel.actionId >= 0 || !commands.actionRequired)
        mimeType: "ObjectActionCommand/ItemList"
        menuObjectName: "actionCommandListPopup"
        listViewModel: commandModel
        onCopyRequested: commands.copyCommands()
        onCutRequested: {
            commands.copyCommands()
            commands.deleteCommands("objectActionCommandList.cutIdList")
        }
        onPasteRequested: commands.pasteCommands()
        onDeleteSelectedRequested: commands.deleteCommands("objectActionCommandList.deleteIdList")
        onRowDoubleClicked: commands.editCommand(id)
        onRowDeleteClicked: commands.deleteRow(id)
        onRowIgnoredClicked: commands.setRowIgnored(id, on)
        onRowConfigurableClicked: commands.setRowConfigurable(id, on)
        Keys.onReturnPressed: commands.editCurrent()
        Keys.onEnterPressed: commands.editCurrent()
    }
    Row {
        id: buttonRow
        width: parent.width
        enabled: commandList.enabled
        Q.Button {
            objectName: "appendCommandButton"
            width: 32
            iconSource: "../../../icon/plus.png"
            tooltip: qsTr("Add commands")
            onClicked: {
                Tutorial.report("onButtonClicked", commands.appendReportName)
                commands.addCommands()
            }
        }
    }
}
