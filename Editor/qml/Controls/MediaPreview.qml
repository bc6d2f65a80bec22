import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import "../QtControls" as C
import QtQuick.Layouts 1.15
import Brask.qel 1.0

// Play and stop of one media file with its repeat flag; the picture shows for movies. A
// repeated medium starts again from its beginning when it ends by itself; Stop, another file
// and a preview that is no longer shown (another page) end it for good.
ColumnLayout {
    id: preview
    property string title: ""
    property string filename: ""
    property bool loop: false
    property bool showPicture: false
    property int volume: 100
    property int pan: 0
    property int pitch: 0
    property alias player: player
    readonly property bool playing: player.state === player.Opening || player.state === player.Playing
    // Whether an end of the medium starts it again: from Play until Stop.
    property bool repeating: false
    // The user ticked or cleared the repeat box.
    signal loopEdited(bool loop)

    function play() {
        player.stop()
        repeating = true
        player.position = 0
        player.play()
    }
    function stop() {
        repeating = false
        player.stop()
    }

    onFilenameChanged: stop()
    onVisibleChanged: if (!visible) stop()

    RowLayout {
        Q.Label { text: preview.title }
        C.Button {
            objectName: "playButton"
            text: preview.playing ? qsTr("Stop") : qsTr("Play")
            enabled: preview.filename !== ""
            onClicked: preview.playing ? preview.stop() : preview.play()
        }
        C.CheckBox {
            objectName: "loopCheckBox"
            text: qsTr("Loop")
            checked: preview.loop
            onClicked: {
                preview.loopEdited(checked)
                checked = Qt.binding(function() { return preview.loop })
            }
        }
        Q.Label {
            objectName: "playerStateLabel"
            text: player.state === player.Error ? qsTr("Cannot play this file") : ""
        }
    }

    Rectangle {
        visible: preview.showPicture
        Layout.fillWidth: true
        Layout.fillHeight: true
        color: "black"
        clip: true
        MediaPlayerItem {
            id: player
            objectName: "mediaPlayer"
            anchors.centerIn: parent
            // Movies fit the frame; sounds draw nothing.
            scale: implicitWidth > 0 && implicitHeight > 0
                   ? Math.min(1, parent.width / implicitWidth, parent.height / implicitHeight) : 1
            transformOrigin: Item.Center
            width: implicitWidth
            height: implicitHeight
            filename: preview.filename
            volume: preview.volume
            pan: preview.pan
            pitch: preview.pitch
            onStateChanged: {
                if (state === Ended && preview.loop && preview.repeating && preview.filename !== "") {
                    position = 0
                    play()
                }
            }
        }
    }
}
