import QtQuick 2.15
import Brask.qel 1.0
import "CommandRows.js" as Rows

// The settings of the command kind "timer": the timer started or stopped.
CommandSettingPage {
    type: ProjectData.ActionCommandTimer
    options: ({
        "start": { "label": qsTr("Start (off: stop)") },
        "countUp": { "label": qsTr("Count up (off: down)") },
        "secondType": { "choices": [qsTr("Constant"), qsTr("Variable")] },
        "second300": { "when": Rows.whenEquals("secondType", 0) },
        "secondVariableObjectId": { "when": Rows.whenEquals("secondType", 1) },
        "secondVariableQualifierId": { "when": Rows.whenEquals("secondType", 1) },
        "secondVariableId": { "when": Rows.whenEquals("secondType", 1) }
    })
}
