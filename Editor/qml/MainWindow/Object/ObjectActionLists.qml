import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0
import "../../Controls"

// Beside the action program: the commands of the chosen action (or of the common action
// chosen last in its list) and the object's common actions. Both lists copy, cut, paste and delete their selected rows from their context menu
// and, while they have the keyboard focus, from the Edit menu and its shortcuts; new commands
// come from the command picker, and the chosen command is edited there, switched off or made
// configurable per placed object; each of these is one undo step.
Item {
    id: lists
    property int objectId: -1
    property int actionId: -1
    // A common action chosen in its list shows its commands until another action is chosen.
    property int commonActionId: -1
    readonly property alias commandModel: commandModel
    readonly property alias commonActionModel: commonActionModel
    readonly property alias commandList: commandList
    readonly property alias commonActionList: commonActionList

    onActionIdChanged: commonActionId = -1
    onObjectIdChanged: commonActionId = -1

    // Rows are read again after every change of the object; the selection stays on the ids kept.
    function refresh() {
        if (commonActionId >= 0 && commonActionModel.getExistId(objectId, commonActionId) !== commonActionId)
            commonActionId = -1
        reload(commandModel)
        reload(commonActionModel)
    }

    function reload(model) {
        var kept = Array.from(model.selectedIdList)
        model.refresh()
        select(model, kept)
    }

    // The ids alone, in their order: the first alone, the others added.
    function select(model, ids) {
        model.setSelected(-1, false, true)
        ids.forEach(function(id) { model.setSelected(id, true, false) })
    }

    // Rows are deleted last selected first, all in one step.
    function deleteSelected(model, sequence) {
        var ids = Array.from(model.selectedIdList)
        if (ids.length === 0)
            return
        UndoRedo.beginSequence(sequence)
        for (var i = ids.length - 1; i >= 0; i--)
            model.deleteById(ids[i])
        UndoRedo.endSequence()
    }

    function copyCommands() {
        ProjectData.copyObjectActionCommand(objectId, commandModel.containerType, commandModel.actionId,
                                            commandModel.selectedIdList)
    }

    function pasteCommands() {
        UndoRedo.beginSequence("objectActionCommandList.pasteObjectActionCommand")
        var ids = ProjectData.pasteObjectActionCommand(objectId, commandModel.containerType, commandModel.actionId)
        UndoRedo.endSequence()
        commandModel.refresh()
        select(commandModel, ids)
    }

    // The picker's result, kind -> payload text; settings the new commands use are switched on.
    function appendCommands(picked) {
        var flags = []
        if (picked[ProjectData.ActionCommandBulletFire] !== undefined
                && !ProjectData.getObjectDataValue(objectId, "fireBulletSettingFlag"))
            flags.push("fireBulletSettingFlag")
        var lock = picked[ProjectData.ActionCommandObjectLock]
        if (lock !== undefined && JSON.parse(lock).lockViewportLightObject === true
                && !ProjectData.getObjectDataValue(objectId, "viewportLightSettingFlag"))
            flags.push("viewportLightSettingFlag")
        UndoRedo.beginSequence("objectActionCommandListModel.appendNew")
        commandModel.appendNew(JSON.stringify(picked))
        flags.forEach(function(flag) { ProjectData.setObjectDataValue(objectId, flag, true) })
        UndoRedo.endSequence()
        commandPicker.close()
    }

    function openPicker(types, json, callback) {
        commandPicker.checkedTypeList = types
        commandPicker.checkChangable = json === null
        commandPicker.jsonObj = json
        commandPicker.callback = callback
        commandPicker.animationId = ProjectData.getObjectDataValue(objectId, "animationId")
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
            UndoRedo.beginSequence("objectActionCommandListModel.applyTo")
            commandModel.applyTo(id, picked[type])
            UndoRedo.endSequence()
            commandPicker.close()
        })
    }

    // Switches "ignored" or "instanceConfigurable" of the chosen commands.
    function toggleCommands(key) {
        var ids = Array.from(commandModel.selectedIdList)
        if (ids.length === 0)
            return
        var role = key === "ignored" ? ObjectActionCommandListModel.RoleIgnored
                                     : ObjectActionCommandListModel.RoleInstanceConfigurable
        var on = !commandModel.data(commandModel.index(commandModel.getIndexById(ids[0]), 0), role)
        UndoRedo.beginSequence("objectActionCommandListModel." + (key === "ignored" ? "setIgnored" : "setInstanceConfigurable"))
        ids.forEach(function(id) {
            if (key === "ignored")
                commandModel.setIgnored(id, on)
            else
                commandModel.setInstanceConfigurable(id, on)
        })
        UndoRedo.endSequence()
    }

    function copyCommonActions() {
        ProjectData.copyObjectCommonAction(objectId, commonActionModel.selectedIdList)
    }

    function pasteCommonActions() {
        UndoRedo.beginSequence("objectCommonActionList.pasteObjectCommonAction")
        var ids = ProjectData.pasteObjectCommonAction(objectId)
        UndoRedo.endSequence()
        commonActionModel.refresh()
        select(commonActionModel, ids)
    }

    function appendCommonAction() {
        UndoRedo.beginSequence("objectCommonActionListModel.appendNew")
        var id = commonActionModel.appendNew()
        UndoRedo.endSequence()
        if (id >= 0)
            select(commonActionModel, [id])
        return id
    }

    ObjectActionCommandListModel {
        id: commandModel
        itemId: lists.objectId
        commonAction: lists.commonActionId >= 0
        actionId: lists.commonActionId >= 0 ? lists.commonActionId : lists.actionId
    }

    ObjectCommonActionListModel {
        id: commonActionModel
        itemId: lists.objectId
    }

    ObjectActionOtherExecutionCommandDialog {
        id: commandPicker
        objectId: lists.objectId
        containerType: commandModel.containerType
        actionId: commandModel.actionId
    }

    Column {
        anchors.fill: parent
        spacing: 4

        Text {
            text: lists.commonActionId >= 0 ? qsTr("Commands of the common action")
                  : lists.actionId >= 0 ? qsTr("Commands of the action") : qsTr("Choose an action to see its commands")
            color: "white"
        }
        DraggableListView {
            id: commandList
            objectName: "objectActionCommandList"
            width: parent.width
            height: (parent.height - 4 * 24) / 2
            clip: true
            draggable: false
            appendable: false
            enabled: lists.objectId >= 0 && commandModel.actionId >= 0
            mimeType: "ObjectActionCommand/ItemList"
            listViewModel: commandModel
            onCopyRequested: lists.copyCommands()
            onCutRequested: {
                lists.copyCommands()
                lists.deleteSelected(commandModel, "objectActionCommandList.cutIdList")
            }
            onPasteRequested: lists.pasteCommands()
            onDeleteSelectedRequested: lists.deleteSelected(commandModel, "objectActionCommandList.deleteIdList")
        }
        Row {
            spacing: 2
            enabled: commandList.enabled
            Q.Button {
                objectName: "appendCommandButton"
                width: 32
                text: "+"
                onClicked: lists.addCommands()
            }
            Q.Button {
                objectName: "editCommandButton"
                text: qsTr("Edit")
                enabled: commandModel.selectedIdList.length === 1
                onClicked: lists.editCommand(commandModel.selectedIdList[0])
            }
            Q.Button {
                objectName: "ignoreCommandButton"
                text: qsTr("On/off")
                enabled: commandModel.selectedIdList.length > 0
                onClicked: lists.toggleCommands("ignored")
            }
            Q.Button {
                objectName: "configurableCommandButton"
                text: qsTr("Per instance")
                enabled: commandModel.selectedIdList.length > 0
                onClicked: lists.toggleCommands("instanceConfigurable")
            }
        }

        Text {
            text: qsTr("Common actions")
            color: "white"
        }
        DraggableListView {
            id: commonActionList
            objectName: "objectCommonActionList"
            width: parent.width
            height: (parent.height - 4 * 24) / 2
            clip: true
            draggable: false
            enabled: lists.objectId >= 0
            mimeType: "ObjectCommonAction/ItemList"
            listViewModel: commonActionModel
            clickedCallback: function(id, ids) {
                if (ids.length === 1)
                    lists.commonActionId = id
            }
            onInsertNewAfterRequested: lists.appendCommonAction()
            onCopyRequested: lists.copyCommonActions()
            onCutRequested: {
                lists.copyCommonActions()
                lists.deleteSelected(commonActionModel, "objectCommonActionList.cutIdList")
            }
            onPasteRequested: lists.pasteCommonActions()
            onDeleteSelectedRequested: lists.deleteSelected(commonActionModel, "objectCommonActionList.deleteIdList")
        }
        Q.Button {
            objectName: "appendCommonActionButton"
            text: "+"
            enabled: lists.objectId >= 0
            onClicked: lists.appendCommonAction()
        }
    }
}
