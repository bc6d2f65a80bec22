import QtQuick 2.15
import Brask.qel 1.0
import "../../Controls"
import "SelectedRows.js" as Rows

// Beside the action program: the commands of the chosen action. The list copies, cuts, pastes
// and deletes its selected rows from its context menu and, while it has the keyboard focus,
// from the Edit menu and its shortcuts; new commands come from the command picker, and the
// chosen command is edited there, switched off or made configurable per placed object; each
// of these is one undo step. For a common action, actionId is its setting's id and the placed
// instances' copies of the common action follow.
Item {
    id: lists
    property int objectId: -1
    property bool commonAction: false
    property int actionId: -1
    readonly property alias commandModel: commands.model
    readonly property alias commandList: commands.list
    readonly property alias commands: commands

    // Rows are read again after every change of the object; the selection stays on the ids kept.
    function refresh() {
        Rows.reload(commands.model)
    }

    Column {
        anchors.fill: parent
        spacing: 4

        // The action's commands are a section of its settings that opens and closes by its header.
        OpenCloseHeader {
            id: header
            objectName: "otherExecutionActionsHeader"
            visible: lists.actionId >= 0
            headerName: qsTr("Other execution actions")
        }
        Text {
            id: hint
            visible: lists.actionId < 0
            width: parent.width
            text: qsTr("Choose an action to see its commands")
            wrapMode: Text.Wrap
            color: "white"
        }
        ObjectCommandList {
            id: commands
            visible: header.contentVisible
            width: parent.width
            height: parent.height - (header.visible ? header.height : hint.height) - parent.spacing
            objectId: lists.objectId
            commonAction: lists.commonAction
            actionId: lists.actionId
        }
    }
}
