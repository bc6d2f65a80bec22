import QtQuick 2.15
import Brask.qel 1.0
import "CommandRows.js" as Rows

// The settings of the command kind "templateMove": a built-in movement pattern.
CommandSettingPage {
    type: ProjectData.ActionCommandTemplateMove
    options: ({
        "moveType": { "choices": ["Horizontal back and forth", "Vertical back and forth", "Bounding", "Random",
                                  "Towards the nearest player", "Away from the nearest player", "Stop"] },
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
