import QtQuick 2.15
import Brask.qel 1.0

// The settings of the command kind "sceneShake": how the screen shakes. The interval counts
// frames of 5 units.
CommandSettingPage {
    type: ProjectData.ActionCommandSceneShake
    options: ({ "interval300": { "row": "frames" } })
}
