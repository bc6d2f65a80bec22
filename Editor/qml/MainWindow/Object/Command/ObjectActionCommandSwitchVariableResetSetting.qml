import QtQuick 2.15
import Brask.qel 1.0

// The settings of the command kind "switchVariableReset": the switches and variables set back.
CommandSettingPage {
    type: ProjectData.ActionCommandSwitchVariableReset
}
