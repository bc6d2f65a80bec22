import QtQuick 2.15
import Brask.qel 1.0
import "../Command"
import "../Command/CommandRows.js" as Rows
import "LinkConditionRows.js" as R

// The condition on a switch, or on a variable compared with a constant or another variable.
CommandSettingPage {
    type: ProjectData.LinkConditionSwitchVariableChanged
    kinds: ObjectActionLinkConditionListModel {}
    previewable: false
    options: ({
        "switchObjectId": { "when": Rows.whenOn("swtch") },
        "switchQualifierId": { "when": Rows.whenOn("swtch") },
        "switchId": { "when": Rows.whenOn("swtch") },
        "switchCondition": { "choices": ProjectData.getObjectSwitchConditionNameList(), "when": Rows.whenOn("swtch") },
        "variableObjectId": { "when": Rows.whenOff("swtch") },
        "variableQualifierId": { "when": Rows.whenOff("swtch") },
        "variableId": { "when": Rows.whenOff("swtch") },
        "compareVariableOperator": { "choices": ProjectData.getObjectCompareOperatorNameList(),
                                     "when": Rows.whenOff("swtch") },
        "compareValueType": { "label": qsTr("Compared with"),
                              "choices": [qsTr("Constant"), qsTr("Variable"), qsTr("Not a number(NaN)")],
                              "when": Rows.whenOff("swtch") },
        "compareValue": { "when": function(values) { return values.swtch !== true && values.compareValueType === 0 } },
        "compareVariableObjectId": { "when": R.comparesVariable },
        "compareVariableQualifierId": { "when": R.comparesVariable },
        "compareVariableId": { "when": R.comparesVariable }
    })
}
