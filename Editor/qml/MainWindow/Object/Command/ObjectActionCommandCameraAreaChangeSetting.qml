import QtQuick 2.15
import Brask.qel 1.0

// The settings of the command kind "cameraAreaChange": the camera's area.
CommandSettingPage {
    type: ProjectData.ActionCommandCameraAreaChange
}
