import QtQuick 2.15
import Brask.qel 1.0

// The settings of the command kind "forthBackMoveTurn": moving forth or back and turning.
CommandSettingPage {
    type: ProjectData.ActionCommandForthBackMoveTurn
    options: ({
        "moveType": { "choices": [qsTr("No move"), qsTr("Forth"), qsTr("Back")] },
        "turnType": { "choices": [qsTr("No turn"), qsTr("Right"), qsTr("Left")] }
    })
}
