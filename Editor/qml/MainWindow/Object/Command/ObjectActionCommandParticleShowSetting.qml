import QtQuick 2.15
import Brask.qel 1.0
import "CommandRows.js" as Rows

// The settings of the command kind "particleShow": the particle shown and where.
CommandSettingPage {
    type: ProjectData.ActionCommandParticleShow
    options: ({ "duration300": { "when": Rows.whenOff("durationUnlimited") } })
}
