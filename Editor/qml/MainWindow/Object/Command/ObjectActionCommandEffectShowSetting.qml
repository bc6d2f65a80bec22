import QtQuick 2.15
import Brask.qel 1.0
import "CommandRows.js" as Rows

// The settings of the command kind "effectShow": the effect shown and where.
CommandSettingPage {
    type: ProjectData.ActionCommandEffectShow
    options: ({ "duration300": { "when": Rows.whenOff("durationUnlimited") } })
}
