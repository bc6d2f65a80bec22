import QtQuick 2.15
import Brask.qel 1.0
import QtQuick.Controls 1.4 as Q
import "../QtControls"
import "../Controls"
import "../Singletons"

// The volumes the built game starts with; written to the project by the dialog's OK.
Item {
    id: page
    objectName: "soundSettingPage"

    readonly property var keys: ["bgmVolume", "seVolume", "voiceVolume"]
    property var volumes: ({ "bgmVolume": 100, "seVolume": 100, "voiceVolume": 100 })

    // The sounds of each kind that the page can play at its volume: [name, file] pairs.
    property var sounds: ({})

    function soundsOf(kind) {
        var ids = ProjectData["get" + kind + "IdList"]()
        var getter = "get" + kind + "DataValue"
        return ids.filter(function(id) { return ProjectData[getter](id, "folder") !== true }).map(function(id) {
            return [String(ProjectData[getter](id, "name")), String(ProjectData[getter](id, "filename"))]
        })
    }

    function load() {
        sounds = { "bgmVolume": soundsOf("Bgm"), "seVolume": soundsOf("Se"), "voiceVolume": soundsOf("Voice") }
        var read = {}
        keys.forEach(function(key) { read[key] = ProjectData.getSoundSettingDataValue(key) })
        volumes = read
    }

    function setVolume(key, value) {
        var changed = Object.assign({}, volumes)
        changed[key] = Math.round(value)
        volumes = changed
    }

    // Called inside the dialog's transaction; an unchanged volume writes nothing.
    function apply() {
        keys.forEach(function(key) {
            if (ProjectData.getSoundSettingDataValue(key) !== volumes[key])
                ProjectData.setSoundSettingDataValue(key, volumes[key])
        })
    }

    Column {
        x: Theme.margin
        y: Theme.margin
        spacing: 8

        Label { text: qsTr("Sound settings") }
        Label { text: qsTr("You can make volume settings at game start.") }

        Repeater {
            model: [[qsTr("BGM"), "bgmVolume"], [qsTr("SE"), "seVolume"], [qsTr("Voice"), "voiceVolume"]]
            delegate: Row {
                spacing: 8
                Label { width: 80; text: modelData[0] }
                Slider {
                    objectName: modelData[1] + "Slider"
                    width: 240
                    minimumValue: 0
                    maximumValue: 100
                    stepSize: 1
                    value: page.volumes[modelData[1]]
                    onValueChanged: if (pressed || activeFocus) page.setVolume(modelData[1], value)
                }
                Label { width: 40; text: page.volumes[modelData[1]] + "%" }
                // Plays one of the project's sounds at the volume set here.
                ComboBox {
                    id: soundChoice
                    objectName: modelData[1] + "Sound"
                    width: 160
                    model: (page.sounds[modelData[1]] || []).map(function(sound) { return sound[0] })
                }
                MediaPreview {
                    objectName: modelData[1] + "Preview"
                    filename: soundChoice.currentIndex >= 0 && (page.sounds[modelData[1]] || []).length > soundChoice.currentIndex
                              ? page.sounds[modelData[1]][soundChoice.currentIndex][1] : ""
                    volume: page.volumes[modelData[1]]
                }
            }
        }
    }
}
