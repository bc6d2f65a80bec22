import QtQuick 2.15
import Brask.qel 1.0
import "CommandRows.js" as Rows

// The settings of the command kind "objectLock": which objects this object locks.
CommandSettingPage {
    type: ProjectData.ActionCommandObjectLock
    options: ({
        "objectTypeByType": { "choices": [qsTr("All objects"), qsTr("Player group"), qsTr("Enemy group")] },
        "objectType": { "choices": [qsTr("By group"), qsTr("One object")] },
        "objectId": { "when": Rows.whenEquals("objectType", 1) },
        "useType": { "choices": [qsTr("By a switch"), qsTr("By a variable"), qsTr("No condition")] },
        "switchId": { "when": Rows.whenEquals("useType", 0) },
        "switchCondition": { "choices": ProjectData.getObjectSwitchConditionNameList(), "when": Rows.whenEquals("useType", 0) },
        "variableId": { "when": Rows.whenEquals("useType", 1) },
        "compareVariableOperator": { "choices": ProjectData.getObjectCompareOperatorNameList(), "when": Rows.whenEquals("useType", 1) },
        "compareValueType": { "choices": [qsTr("Constant"), qsTr("Variable"), qsTr("Not a number(NaN)")], "when": Rows.whenEquals("useType", 1) },
        "compareValue": { "when": function(v) { return v.useType === 1 && v.compareValueType === 0 } },
        "compareVariableObjectId": { "when": function(v) { return v.useType === 1 && v.compareValueType === 1 } },
        "compareVariableQualifierId": { "when": function(v) { return v.useType === 1 && v.compareValueType === 1 } },
        "compareVariableId": { "when": function(v) { return v.useType === 1 && v.compareValueType === 1 } }
    })
}
