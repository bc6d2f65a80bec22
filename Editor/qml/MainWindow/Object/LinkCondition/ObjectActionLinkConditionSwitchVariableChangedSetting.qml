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
        "switchCondition": { "when": Rows.whenOn("swtch") },
        "variableObjectId": { "when": Rows.whenOff("swtch") },
        "variableQualifierId": { "when": Rows.whenOff("swtch") },
        "variableId": { "when": Rows.whenOff("swtch") },
        "compareVariableOperator": { "when": Rows.whenOff("swtch") },
        "compareValueType": { "label": qsTr("Compared with (1: a variable)"), "minimum": 0,
                              "when": Rows.whenOff("swtch") },
        "compareValue": { "when": function(values) { return values.swtch !== true && values.compareValueType !== 1 } },
        "compareVariableObjectId": { "when": R.comparesVariable },
        "compareVariableQualifierId": { "when": R.comparesVariable },
        "compareVariableId": { "when": R.comparesVariable }
    })
}
