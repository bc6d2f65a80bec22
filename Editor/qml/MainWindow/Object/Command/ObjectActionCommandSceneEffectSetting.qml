import QtQuick 2.15
import Brask.qel 1.0
import "CommandRows.js" as Rows

// The settings of the command kind "sceneEffect": the filter effect put on the screen.
CommandSettingPage {
    type: ProjectData.ActionCommandSceneEffect
    options: Rows.filterEffectOptions("filterEffect.")
}
