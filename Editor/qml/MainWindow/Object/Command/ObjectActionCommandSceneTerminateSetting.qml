import QtQuick 2.15
import Brask.qel 1.0

// The settings of the command kind "sceneTerminate": a note: the scene ends.
CommandSettingPage {
    type: ProjectData.ActionCommandSceneTerminate
}
