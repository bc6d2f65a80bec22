import QtQuick 2.15
import QtQuick.Window 2.15
import Brask.qel 1.0
import "../../../Controls"
import "CommandRows.js" as Rows

// The settings of the command kind "soundPlay": the sound played; picking one takes its own
// playing settings, and "Play" plays it as the command would.
CommandSettingPage {
    id: page
    // The sound's record getter of each sound type.
    readonly property var soundValue: [
        function(id, key) { return ProjectData.getSeDataValue(id, key) },
        function(id, key) { return ProjectData.getVoiceDataValue(id, key) },
        function(id, key) { return ProjectData.getBgmDataValue(id, key) }
    ]
    readonly property var soundKeys: ["seId", "voiceId", "bgmId"]

    type: ProjectData.ActionCommandSoundPlay
    options: ({
        "soundType": { "choices": [qsTr("Sound effect"), qsTr("Voice"), qsTr("BGM")] },
        "seId": { "when": Rows.whenEquals("soundType", 0), "picked": Rows.soundSettings(soundValue[0]) },
        "voiceId": { "when": Rows.whenEquals("soundType", 1), "picked": Rows.soundSettings(soundValue[1]) },
        "bgmId": { "when": Rows.whenEquals("soundType", 2), "picked": Rows.soundSettings(soundValue[2]) },
        "duration300": { "when": Rows.whenOn("fadein") },
        "volume": { "minimum": 0, "maximum": 100 },
        "pan": { "minimum": -50, "maximum": 50 },
        "pitch": { "minimum": -50, "maximum": 50 }
    })

    // The file of the chosen sound; empty when none is chosen.
    function soundFile() {
        var type = values.soundType
        var id = type >= 0 && type < soundKeys.length ? values[soundKeys[type]] : -1
        if (id === undefined || id < 0)
            return ""
        var file = soundValue[type](id, "filename")
        return file ? String(file) : ""
    }

    MediaPreview {
        id: preview
        objectName: "soundPreview"
        title: qsTr("Preview:")
        filename: (page.revision, page.soundFile())
        loop: (page.revision, page.values.loop === true)
        volume: (page.revision, page.values.volume !== undefined ? page.values.volume : 100)
        pan: (page.revision, page.values.pan || 0)
        pitch: (page.revision, page.values.pitch || 0)
        onLoopEdited: page.setValue("loop", loop)
    }

    // Nothing plays on once the page or its window is gone from view.
    onVisibleChanged: if (!visible) preview.stop()
    Connections {
        target: page.Window.window
        ignoreUnknownSignals: true
        function onVisibleChanged() {
            if (page.Window.window && !page.Window.window.visible)
                preview.stop()
        }
    }
}
