import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0
import "../../Controls"
import "SelectedRows.js" as Rows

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
    readonly property alias commandModel: commands.model
    readonly property alias commonActionModel: commonActionModel
    readonly property alias commandList: commands.list
    readonly property alias commands: commands
    readonly property alias commonActionList: commonActionList

    onActionIdChanged: commonActionId = -1
    onObjectIdChanged: commonActionId = -1

    // Rows are read again after every change of the object; the selection stays on the ids kept.
    function refresh() {
        if (commonActionId >= 0 && commonActionModel.getExistId(objectId, commonActionId) !== commonActionId)
            commonActionId = -1
        Rows.reload(commands.model)
        Rows.reload(commonActionModel)
    }

    function copyCommonActions() {
        ProjectData.copyObjectCommonAction(objectId, commonActionModel.selectedIdList)
    }

    function pasteCommonActions() {
        UndoRedo.beginSequence("objectCommonActionList.pasteObjectCommonAction")
        var ids = ProjectData.pasteObjectCommonAction(objectId)
        UndoRedo.endSequence()
        commonActionModel.refresh()
        Rows.select(commonActionModel, ids)
    }

    function appendCommonAction() {
        UndoRedo.beginSequence("objectCommonActionListModel.appendNew")
        var id = commonActionModel.appendNew()
        UndoRedo.endSequence()
        if (id >= 0)
            Rows.select(commonActionModel, [id])
        return id
    }

    ObjectCommonActionListModel {
        id: commonActionModel
        itemId: lists.objectId
    }

    Column {
        anchors.fill: parent
        spacing: 4

        Text {
            text: lists.commonActionId >= 0 ? qsTr("Commands of the common action")
                  : lists.actionId >= 0 ? qsTr("Commands of the action") : qsTr("Choose an action to see its commands")
            color: "white"
        }
        ObjectCommandList {
            id: commands
            width: parent.width
            height: (parent.height - 4 * 24) / 2 + 28
            objectId: lists.objectId
            commonAction: lists.commonActionId >= 0
            actionId: lists.commonActionId >= 0 ? lists.commonActionId : lists.actionId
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
                Rows.deleteSelected(commonActionModel, "objectCommonActionList.cutIdList")
            }
            onPasteRequested: lists.pasteCommonActions()
            onDeleteSelectedRequested: Rows.deleteSelected(commonActionModel, "objectCommonActionList.deleteIdList")
        }
        Q.Button {
            objectName: "appendCommonActionButton"
            text: "+"
            enabled: lists.objectId >= 0
            onClicked: lists.appendCommonAction()
        }
    }
}
