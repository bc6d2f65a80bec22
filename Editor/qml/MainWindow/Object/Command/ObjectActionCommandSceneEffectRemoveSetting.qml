import QtQuick 2.15
import Brask.qel 1.0

// The settings of the command kind "sceneEffectRemove": which screen effects go.
CommandSettingPage {
    type: ProjectData.ActionCommandSceneEffectRemove
}
