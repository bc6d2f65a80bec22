import QtQuick 2.15
import Brask.qel 1.0

// The settings of the command kind "sceneGravityChange": the scene's new gravity.
CommandSettingPage {
    type: ProjectData.ActionCommandSceneGravityChange
}
