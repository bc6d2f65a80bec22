import QtQuick 2.15
import Brask.qel 1.0
import "CommandRows.js" as Rows

// The settings of the command kind "imageShow": the image shown and where.
CommandSettingPage {
    type: ProjectData.ActionCommandImageShow
    options: ({ "positionType": { "choices": Rows.placements(true) },
                "duration300": { "when": Rows.whenOff("durationUnlimited") } })
}
