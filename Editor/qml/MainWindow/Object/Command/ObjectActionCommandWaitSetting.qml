import QtQuick 2.15
import Brask.qel 1.0

// The settings of the command kind "wait": how long to wait, and whether the whole game waits.
CommandSettingPage {
    type: ProjectData.ActionCommandWait
    options: ({ "stopGame": { "label": qsTr("Stop the whole game while waiting") } })
}
