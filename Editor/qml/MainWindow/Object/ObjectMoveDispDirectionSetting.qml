import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0
import "../../QtControls"
import "../../Controls"
import "../../Js/Tutorial.js" as Tutorial
import "ObjectSettingChoices.js" as Choices

// The keys that turn an object's display direction apart from its moves, and the actions in
// which they act (each may switch them off). Each change is one step.
Item {
    id: page
    objectName: "objectMoveDispDirectionSetting"
    property int objectId: -1
    property var linkInfo: null
    readonly property alias actionModel: actionModel
    readonly property alias form: keys.form
    enabled: objectId >= 0

    function inSequence(name, edit) {
        UndoRedo.beginSequence(name)
        edit()
        UndoRedo.endSequence()
    }

    function refresh() {
        actionModel.refresh()
        // A target is always some action: a row whose action is gone shows none.
        actionChoices = Choices.objectActions(objectId)
    }

    property var actionChoices: []
    onObjectIdChanged: refresh()
    onVisibleChanged: if (visible) refresh()
    Connections {
        target: UndoRedo
        function onCanUndoChanged() { if (page.visible) page.refresh() }
        function onCanRedoChanged() { if (page.visible) page.refresh() }
    }

    ObjectMoveDispDirectionActionListModel {
        id: actionModel
        itemId: page.objectId
    }

    ObjectSettingRecordPage {
        id: keys
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 170
        objectId: page.objectId
        linkInfo: page.linkInfo
        getter: function(objectId, key) { return ProjectData.getObjectMoveDispDirectionValue(objectId, key) }
        setter: function(objectId, key, value) { ProjectData.setObjectMoveDispDirectionValue(objectId, key, value) }
        fields: [
            { "section": qsTr("Operation key to change display directions") },
            { "key": "upOperationKeyId", "label": qsTr("Upward display:"), "kind": "choice", "choices": Choices.operationKeys },
            { "key": "downOperationKeyId", "label": qsTr("Downward display:"), "kind": "choice", "choices": Choices.operationKeys },
            { "key": "leftOperationKeyId", "label": qsTr("Leftward display:"), "kind": "choice", "choices": Choices.operationKeys },
            { "key": "rightOperationKeyId", "label": qsTr("Rightward display:"), "kind": "choice", "choices": Choices.operationKeys }]
    }

    // The rows scroll under the keys; a new row at the end comes into sight.
    function showEnd() {
        targetColumn.forceLayout()
        var flick = targetView.flickableItem
        if (flick.contentHeight > flick.height)
            flick.contentY = flick.contentHeight - flick.height
    }

    Q.ScrollView {
        id: targetView
        objectName: "targetView"
        anchors { left: parent.left; right: parent.right; top: keys.bottom; bottom: parent.bottom; margins: 4 }
        Column {
            id: targetColumn
            spacing: 4
            OpenCloseHeader {
                id: targetHeader
                objectName: "targetHeader"
                headerName: qsTr("Target action boxes")
            }
            Repeater {
                model: actionModel
                Row {
                    id: row
                    visible: targetHeader.contentVisible
                    readonly property int rowId: model.id
                    readonly property int rowActionId: model.actionId
                    readonly property bool rowDisabled: model.disabled
                    spacing: 4
                    Button {
                        objectName: "minusButton"
                        width: 28
                        text: "-"
                        onClicked: {
                            Tutorial.report("onButtonClicked", "-")
                            page.inSequence("objectMoveDispDirectionActionListModel.deleteById", function() {
                                actionModel.deleteById(row.rowId) })
                        }
                    }
                    ComboBox {
                        objectName: "actionInput"
                        width: 200
                        model: page.actionChoices.map(function(choice) { return choice[1] })
                        currentIndex: page.actionChoices.findIndex(function(choice) { return choice[0] === row.rowActionId })
                        onActivated: page.inSequence("objectMoveDispDirectionActionListModel.applyTo(actionId)", function() {
                            actionModel.applyTo(row.rowId, page.actionChoices[index][0], row.rowDisabled) })
                    }
                    CheckBox {
                        objectName: "disabledInput"
                        text: qsTr("Disabled")
                        readonly property bool shown: row.rowDisabled
                        checked: shown
                        onClicked: {
                            page.inSequence("objectMoveDispDirectionActionListModel.applyTo(disabled)", function() {
                                actionModel.applyTo(row.rowId, row.rowActionId, checked) })
                            checked = Qt.binding(function() { return shown })
                        }
                    }
                }
            }
            Button {
                objectName: "plusButton"
                visible: targetHeader.contentVisible
                width: 28
                text: "+"
                onClicked: {
                    Tutorial.report("onButtonClicked", "+")
                    page.inSequence("objectMoveDispDirectionActionListModel.appendNew", function() { actionModel.appendNew() })
                    Qt.callLater(page.showEnd)
                }
            }
        }
    }
}
