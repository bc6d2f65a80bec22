import QtQuick 2.15
import Brask.qel 1.0

// The settings of the command kind "attackSetting": the attack strength and areas.
CommandSettingPage {
    type: ProjectData.ActionCommandAttackSetting
}
