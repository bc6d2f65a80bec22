import QtQuick 2.15
import Brask.qel 1.0
import "CommandRows.js" as Rows

// The settings of the command kind "menuShow": the menu layer shown (by its id).
CommandSettingPage {
    type: ProjectData.ActionCommandMenuShow
    // The duration is that of the slide and of the fade alike.
    options: ({ "duration300": { "when": Rows.whenAnyOn(["useEffect", "fadein"]) } })
}
