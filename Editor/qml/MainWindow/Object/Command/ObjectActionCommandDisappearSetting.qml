import QtQuick 2.15
import Brask.qel 1.0

// The settings of the command kind "disappear": a note: the object disappears.
CommandSettingPage {
    type: ProjectData.ActionCommandDisappear
}
