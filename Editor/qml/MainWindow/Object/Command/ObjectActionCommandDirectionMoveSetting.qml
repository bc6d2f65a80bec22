import QtQuick 2.15
import Brask.qel 1.0

// The settings of the command kind "directionMove": the direction the object turns to.
CommandSettingPage {
    type: ProjectData.ActionCommandDirectionMove
}
