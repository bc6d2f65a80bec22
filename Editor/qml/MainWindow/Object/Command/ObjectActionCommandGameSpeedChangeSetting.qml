import QtQuick 2.15
import Brask.qel 1.0
import "CommandRows.js" as Rows

// The settings of the command kind "gameSpeedChange": the game speed and what it acts on.
CommandSettingPage {
    type: ProjectData.ActionCommandGameSpeedChange
    options: Rows.merged(Rows.targetOptions(false), {
        "duration300": { "when": Rows.whenOff("durationUnlimited") }
    })
}
