import QtQuick 2.15
import Brask.qel 1.0
import "CommandRows.js" as Rows

// The settings of the command kind "objectFilterEffect": the filter effect put on this object.
CommandSettingPage {
    // The command's effect may centre its image on the object; a damage or invincibility
    // effect edited with this page may not.
    property bool onObject: true
    type: ProjectData.ActionCommandObjectFilterEffect
    options: Rows.filterEffectOptions("", onObject)
}
