import QtQuick 2.15
import Brask.qel 1.0

// The settings of the command kind "sceneShake": how the screen shakes.
CommandSettingPage {
    type: ProjectData.ActionCommandSceneShake
}
