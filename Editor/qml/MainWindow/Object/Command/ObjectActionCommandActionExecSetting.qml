import QtQuick 2.15
import Brask.qel 1.0

// The settings of the command kind "actionExec": the action another object runs.
CommandSettingPage {
    type: ProjectData.ActionCommandActionExec
}
