import QtQuick 2.15
import Brask.qel 1.0

// The settings of the command kind "disable": a note: the object is disabled.
CommandSettingPage {
    type: ProjectData.ActionCommandDisable
}
