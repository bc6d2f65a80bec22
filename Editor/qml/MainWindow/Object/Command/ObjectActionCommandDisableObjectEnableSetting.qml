import QtQuick 2.15
import Brask.qel 1.0

// The settings of the command kind "disableObjectEnable": the disabled object enabled again.
CommandSettingPage {
    type: ProjectData.ActionCommandDisableObjectEnable
}
