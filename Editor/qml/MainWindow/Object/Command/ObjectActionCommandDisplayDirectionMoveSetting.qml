import QtQuick 2.15
import Brask.qel 1.0

// The settings of the command kind "displayDirectionMove": the display direction moved.
CommandSettingPage {
    type: ProjectData.ActionCommandDisplayDirectionMove
}
