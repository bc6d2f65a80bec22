import QtQuick 2.15
import Brask.qel 1.0

// The settings of the command kind "disappearObjectRecover": the disappeared object brought back.
CommandSettingPage {
    type: ProjectData.ActionCommandDisappearObjectRecover
}
