import QtQuick 2.15
import Brask.qel 1.0
import "CommandRows.js" as Rows

// The settings of the command kind "particleRemove": which particles go.
CommandSettingPage {
    type: ProjectData.ActionCommandParticleRemove
    options: Rows.merged(Rows.targetOptions(true), {
        "particleId": { "specials": [[-1, qsTr("(None)")], [-2, qsTr("All particles")]] }
    })
}
