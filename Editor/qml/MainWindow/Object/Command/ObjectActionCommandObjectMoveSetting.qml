import QtQuick 2.15
import Brask.qel 1.0
import "CommandRows.js" as Rows

// The settings of the command kind "objectMove": which objects move, where and how.
CommandSettingPage {
    type: ProjectData.ActionCommandObjectMove
    options: Rows.merged(Rows.targetOptions(false), {
        "moveType": { "choices": [qsTr("In a direction"), qsTr("To a position"), qsTr("To an object")] },
        "angle": { "when": Rows.whenEquals("moveType", 0) },
        "moveDistance": { "when": Rows.whenEquals("moveType", 0) },
        "posX": { "when": Rows.whenEquals("moveType", 1) },
        "posY": { "when": Rows.whenEquals("moveType", 1) },
        "centerObjectId": { "when": Rows.whenEquals("moveType", 2) },
        "centerQualifierId": { "when": Rows.whenEquals("moveType", 2) },
        "centerAdjustX": { "when": Rows.whenEquals("moveType", 2) },
        "centerAdjustY": { "when": Rows.whenEquals("moveType", 2) },
        "changeMoveSpeed": { "when": Rows.whenOn("useObjectParameter") },
        "moveDuration300": { "when": Rows.whenOff("useObjectParameter") }
    })
}
