import QtQuick 2.15
import Brask.qel 1.0
import "CommandRows.js" as Rows

// The settings of the command kind "effectRemove": which effects go.
CommandSettingPage {
    type: ProjectData.ActionCommandEffectRemove
    options: Rows.merged(Rows.targetOptions(true), {
        "effectId": { "specials": [[-1, qsTr("(None)")], [-2, qsTr("All effects")]] }
    })
}
