import QtQuick 2.15
import Brask.qel 1.0
import "CommandRows.js" as Rows

// The settings of the command kind "templateMove": a built-in movement pattern.
CommandSettingPage {
    type: ProjectData.ActionCommandTemplateMove
    options: ({
        "moveType": { "choices": [qsTr("Horizontal back and forth"), qsTr("Vertical back and forth"), qsTr("Bounding"), qsTr("Random"),
                                  qsTr("Towards the nearest player"), qsTr("Away from the nearest player"), qsTr("Stop")] },
        "horizontalMoveStartRight": { "when": Rows.whenEquals("moveType", 0) },
        "horizontalMoveDuration300": { "when": function(v) { return v.moveType === 0 && !v.horizontalInfinite } },
        "horizontalInfinite": { "when": Rows.whenEquals("moveType", 0) },
        "verticalMoveStartDown": { "when": Rows.whenEquals("moveType", 1) },
        "verticalMoveDuration300": { "when": function(v) { return v.moveType === 1 && !v.verticalInfinite } },
        "verticalInfinite": { "when": Rows.whenEquals("moveType", 1) },
        "randomMoveDuration300": { "when": Rows.whenEquals("moveType", 3) },
        "randomMoveStop300": { "when": Rows.whenEquals("moveType", 3) },
        "nearPlayerLockedPlayerPrior": { "when": Rows.whenEquals("moveType", 4) },
        "apartNearPlayerLockedPlayerPrior": { "when": Rows.whenEquals("moveType", 5) }
    })
}
