import QtQuick 2.15
import Brask.qel 1.0
import "CommandRows.js" as Rows

// The settings of the command kind "soundStop": which sounds stop.
CommandSettingPage {
    type: ProjectData.ActionCommandSoundStop
    options: ({ "soundType": { "choices": [qsTr("Sound effects"), qsTr("Voices"), qsTr("BGM")] },
        "duration300": { "when": Rows.whenOn("fadeout") } })
}
