import QtQuick 2.15
import Brask.qel 1.0
import "CommandRows.js" as Rows

// The settings of the command kind "menuShow": the menu layer shown (by its id).
CommandSettingPage {
    type: ProjectData.ActionCommandMenuShow
    options: ({ "duration300": { "when": Rows.whenOn("fadein") } })
}
