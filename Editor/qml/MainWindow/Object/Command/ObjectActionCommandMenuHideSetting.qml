import QtQuick 2.15
import Brask.qel 1.0
import "CommandRows.js" as Rows

// The settings of the command kind "menuHide": how the menus are hidden.
CommandSettingPage {
    type: ProjectData.ActionCommandMenuHide
    // The duration is that of the slide and of the fade alike.
    options: ({ "duration300": { "when": Rows.whenAnyOn(["useEffect", "fadeout"]) } })
}
