import QtQuick 2.15
import Brask.qel 1.0
import "CommandRows.js" as Rows

// The settings of the command kind "objectFilterEffect": the filter effect put on this object.
CommandSettingPage {
    type: ProjectData.ActionCommandObjectFilterEffect
    options: Rows.filterEffectOptions("")
}
