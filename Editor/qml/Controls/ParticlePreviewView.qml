import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import "../QtControls" as C
import Brask.qel 1.0
import "../Js/ParticlePreview.js" as ParticlePreview

// The controls of a particle animation's preview, played by the test-play runtime in its preview
// scene or in a scene of the project the user picks: Play (the first time through the preview
// chain), Pause, Stop and the particles' boxes.
// The frames show in the page's ParticlePreviewFrame, which asks for them while this plays.
Row {
    id: view
    property int animationId: -1
    property bool playing: false
    property bool paused: false
    // The scene the particles play in; -1 for the preview scene.
    property alias sceneId: sceneBox.itemId
    spacing: 4

    NameIdComboBox {
        id: sceneBox
        objectName: "particlePreviewScene"
        width: 140
        itemId: -1
        enabled: !view.playing && !view.paused
        function reloadChoices() {
            var ids = ProjectData.getSceneIdList().filter(function(id) {
                return ProjectData.getSceneDataValue(id, "folder") !== true })
            nameList = [qsTr("Preview scene")].concat(ids.map(function(id) {
                return String(ProjectData.getSceneDataValue(id, "name")) }))
            idList = [-1].concat(ids)
        }
        Component.onCompleted: reloadChoices()
    }

    C.Button {
        objectName: "particlePreviewPlay"
        text: qsTr("Play")
        enabled: !view.playing && view.animationId >= 0
        onClicked: view.play()
    }
    C.Button {
        objectName: "particlePreviewPause"
        text: qsTr("Pause")
        enabled: view.playing
        onClicked: view.pause()
    }
    C.Button {
        objectName: "particlePreviewStop"
        text: qsTr("Stop")
        enabled: view.playing || view.paused
        onClicked: view.stop()
    }
    // Outlines every particle's box, the one that meets the walls.
    C.CheckBox {
        id: showBox
        objectName: "particlePreviewShowBox"
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Show box")
        onCheckedChanged: {
            if (view.playing || view.paused)
                view.send([{ "showBox": checked }])
        }
    }

    function send(entries) {
        ParticlePreview.send(ProjectData, entries)
    }

    function play() {
        if (paused) {
            paused = false
            playing = true
            send([{ "start": null }])
            ProjectData.requestParticleCapture()
            return
        }
        applicationWindow.startParticlePreview(animationId, view, function(result) {
            view.playing = result === true
            if (view.playing && showBox.checked)
                view.send([{ "showBox": true }])
        }, sceneId)
    }

    function pause() {
        playing = false
        paused = true
        send([{ "pause": null }])
    }

    function stop() {
        playing = false
        paused = false
        send([{ "stop": null }])
    }

    onAnimationIdChanged: {
        if (playing || paused)
            stop()
        sceneBox.reloadChoices()
    }

    Connections {
        target: ProjectData
        function onParticleFinished() {
            view.playing = false
            view.paused = false
        }
        function onConnectionCountChanged() {
            if (ProjectData.getConnectionCount() === 0) {
                view.playing = false
                view.paused = false
            }
        }
    }
}
