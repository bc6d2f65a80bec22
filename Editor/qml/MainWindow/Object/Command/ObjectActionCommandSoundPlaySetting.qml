import QtQuick 2.15
import Brask.qel 1.0
import "CommandRows.js" as Rows

// The settings of the command kind "soundPlay": the sound played; picking one takes its own playing settings.
CommandSettingPage {
    type: ProjectData.ActionCommandSoundPlay
    options: ({
        "soundType": { "choices": ["Sound effect", "Voice", "BGM"] },
        "seId": { "when": Rows.whenEquals("soundType", 0),
                  "picked": Rows.soundSettings(function(id, key) { return ProjectData.getSeDataValue(id, key) }) },
        "voiceId": { "when": Rows.whenEquals("soundType", 1),
                     "picked": Rows.soundSettings(function(id, key) { return ProjectData.getVoiceDataValue(id, key) }) },
        "bgmId": { "when": Rows.whenEquals("soundType", 2),
                   "picked": Rows.soundSettings(function(id, key) { return ProjectData.getBgmDataValue(id, key) }) },
        "duration300": { "when": Rows.whenOn("fadein") },
        "volume": { "minimum": 0, "maximum": 100 },
        "pan": { "minimum": -50, "maximum": 50 },
        "pitch": { "minimum": -50, "maximum": 50 }
    })
}
