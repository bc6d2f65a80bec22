import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import "../../QtControls" as C
import QtQuick.Layouts 1.15
import Brask.qel 1.0
import "../../Controls"
import "../../Dialog"
import "../../Js/MediaRequests.js" as MediaRequests

// One BGM, sound effect or voice: its file, the format the file holds, volume, pan and pitch,
// and a preview of the project's copy and of the source file, each with its repeat flag.
ResourcePage {
    id: page
    // ProjectData.SoundBgm, SoundSe or SoundVoice.
    property int soundType: ProjectData.SoundBgm
    readonly property string kindName: ["Bgm", "Se", "Voice"][soundType]
    getter: "get" + kindName + "DataValue"
    setter: "set" + kindName + "DataValue"
    names: ["name", "filename", "srcFilename", "volume", "pan", "pitch", "loop", "srcLoop"]
    // What the probe said of the file: [media type, format, rate, channels]; empty until then.
    property var audioInfo: []
    property int audioRequest: -1
    readonly property string formatText: audioInfo.length === 0 ? ""
        : audioInfo[1] === "" ? qsTr("%1 (format unknown)").arg(audioInfo[0])
        : qsTr("%1 %2, %3 Hz, %4 ch").arg(audioInfo[0]).arg(audioInfo[1]).arg(audioInfo[2]).arg(audioInfo[3])
    property string probedFilename: ""

    refreshExtra: function() {
        var filename = valid ? values.filename : ""
        if (filename === probedFilename)
            return
        probedFilename = filename
        audioInfo = []
        if (filename === "")
            return
        audioRequest = MediaRequests.next()
        ProjectData.requestAudioInfo(audioRequest, filename)
    }

    function pickFile(start, callback) {
        [soundFiles.selectBgm, soundFiles.selectSe, soundFiles.selectVoice][soundType](start, callback)
    }

    function replace(path) {
        return replaceFile("changeSound", function() { return ProjectData.updateSound(page.soundType, page.itemId, path) })
    }

    Connections {
        target: ProjectData
        function onAudioInfoObtained(soundId, mediaType, audioFormat, audioRate, audioChannels) {
            if (soundId === page.audioRequest)
                page.audioInfo = [mediaType, audioFormat, audioRate, audioChannels]
        }
    }

    FileSelectDialog { id: soundFiles }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 4
        enabled: page.valid

        GridLayout {
            columns: 3
            Layout.fillWidth: true
            Q.Label { text: qsTr("File:") }
            Q.Label {
                objectName: "soundFilename"
                Layout.fillWidth: true
                elide: Text.ElideMiddle
                text: page.valid ? page.values.filename : ""
            }
            C.Button {
                objectName: "replaceButton"
                text: qsTr("Replace")
                onClicked: page.pickFile(page.values.srcFilename, page.replace)
            }
            Q.Label { text: qsTr("Source:") }
            Q.Label {
                objectName: "soundSrcFilename"
                Layout.fillWidth: true
                elide: Text.ElideMiddle
                text: page.valid ? page.values.srcFilename : ""
            }
            C.Button {
                objectName: "updateButton"
                text: qsTr("Update")
                enabled: page.valid && page.values.srcFilename !== "" && SystemService.fileExists(page.values.srcFilename)
                onClicked: page.replace(page.values.srcFilename)
            }
            Q.Label { text: qsTr("Format:") }
            Q.Label {
                objectName: "soundFormat"
                Layout.columnSpan: 2
                text: page.formatText
            }
        }

        GridLayout {
            columns: 2
            Repeater {
                model: [[qsTr("Volume:"), "volume", 0, 100], [qsTr("Pan:"), "pan", -50, 50], [qsTr("Pitch:"), "pitch", -50, 50]]
                delegate: Q.Label { text: modelData[0]; Layout.row: index; Layout.column: 0 }
            }
            Repeater {
                model: [["volume", 0, 100], ["pan", -50, 50], ["pitch", -50, 50]]
                delegate: RowLayout {
                    Layout.row: index
                    Layout.column: 1
                    Q.Slider {
                        objectName: modelData[0] + "Slider"
                        Layout.preferredWidth: 200
                        minimumValue: modelData[1]
                        maximumValue: modelData[2]
                        stepSize: 1
                        value: page.valid ? page.values[modelData[0]] : 0
                        onPressedChanged: if (!pressed) page.setValue(modelData[0], Math.round(value))
                    }
                    C.SpinBox {
                        objectName: modelData[0] + "SpinBox"
                        width: 90
                        minimumValue: modelData[1]
                        maximumValue: modelData[2]
                        value: page.valid ? page.values[modelData[0]] : 0
                        onEditingFinished: page.setValue(modelData[0], value)
                    }
                }
            }
        }

        MediaPreview {
            id: projectPreview
            objectName: "projectPreview"
            title: qsTr("Project file:")
            filename: page.valid ? page.values.filename : ""
            loop: page.valid && page.values.loop === true
            volume: page.valid ? page.values.volume : 100
            pan: page.valid ? page.values.pan : 0
            pitch: page.valid ? page.values.pitch : 0
            onLoopEdited: page.setValue("loop", loop)
        }
        MediaPreview {
            id: sourcePreview
            objectName: "sourcePreview"
            title: qsTr("Source file:")
            filename: page.valid && SystemService.fileExists(page.values.srcFilename) ? page.values.srcFilename : ""
            loop: page.valid && page.values.srcLoop === true
            volume: projectPreview.volume
            pan: projectPreview.pan
            pitch: projectPreview.pitch
            onLoopEdited: page.setValue("srcLoop", loop)
        }

        // Where the item is used.
        ReferrerPane {
            objectName: "referrers"
            Layout.fillWidth: true
            Layout.preferredHeight: 120
            objectId: 0
            dataType: [ProjectData.DataTypeBgm, ProjectData.DataTypeSe, ProjectData.DataTypeVoice][page.soundType]
            itemId: page.valid ? page.itemId : -1
            onVisibleChanged: if (visible) refresh()
        }
    }
}
