import QtQuick 2.15
import Brask.qel 1.0
import "CommandRows.js" as Rows

// The settings of the command kind "switchVariableChange": the switch or variable changed and its new value.
CommandSettingPage {
    type: ProjectData.ActionCommandSwitchVariableChange
    scriptKey: "assignScript"
    options: ({
        "switchObjectId": { "when": Rows.whenOn("swtch") },
        "switchQualifierId": { "when": Rows.whenOn("swtch") },
        "switchId": { "when": Rows.whenOn("swtch") },
        "switchValue": { "choices": [qsTr("On"), qsTr("Off"), qsTr("Toggle")], "when": Rows.whenOn("swtch") },
        "variableObjectId": { "when": Rows.whenOff("swtch") },
        "variableQualifierId": { "when": Rows.whenOff("swtch") },
        "variableId": { "when": Rows.whenOff("swtch") },
        "variableAssignOperator": { "choices": ProjectData.getVariableAssignOperatorStringList(),
                                    "when": Rows.whenOff("swtch") },
        "variableAssignValueType": { "choices": [qsTr("Constant"), qsTr("Variable"), qsTr("Random"), qsTr("Script")],
                                     "when": Rows.whenOff("swtch") },
        "assignValue": { "when": function(v) { return !v.swtch && v.variableAssignValueType === 0 } },
        "assignVariableObjectId": { "when": function(v) { return !v.swtch && v.variableAssignValueType === 1 } },
        "assignVariableQualifierId": { "when": function(v) { return !v.swtch && v.variableAssignValueType === 1 } },
        "assignVariableId": { "when": function(v) { return !v.swtch && v.variableAssignValueType === 1 } },
        "randomMin": { "when": function(v) { return !v.swtch && v.variableAssignValueType === 2 } },
        "randomMax": { "when": function(v) { return !v.swtch && v.variableAssignValueType === 2 } },
        "assignScript": { "when": function(v) { return !v.swtch && v.variableAssignValueType === 3 } },
        "useCoffeeScript": { "when": function(v) { return !v.swtch && v.variableAssignValueType === 3 } }
    })
}
