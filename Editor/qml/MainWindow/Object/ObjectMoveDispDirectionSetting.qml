import QtQuick 2.15
import Brask.qel 1.0
import "ObjectSettingChoices.js" as Choices

// The keys that turn an object's display direction apart from its moves.
ObjectSettingRecordPage {
    id: page
    objectName: "objectMoveDispDirectionSetting"
    getter: function(objectId, key) { return ProjectData.getObjectMoveDispDirectionValue(objectId, key) }
    setter: function(objectId, key, value) { ProjectData.setObjectMoveDispDirectionValue(objectId, key, value) }
    fields: [
        { "section": qsTr("Display direction keys") },
        { "key": "upOperationKeyId", "label": qsTr("Upward"), "kind": "choice", "choices": Choices.operationKeys },
        { "key": "downOperationKeyId", "label": qsTr("Downward"), "kind": "choice", "choices": Choices.operationKeys },
        { "key": "leftOperationKeyId", "label": qsTr("Leftward"), "kind": "choice", "choices": Choices.operationKeys },
        { "key": "rightOperationKeyId", "label": qsTr("Rightward"), "kind": "choice", "choices": Choices.operationKeys }]
}
