import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0
import "../../QtControls"
import "../../Controls"
import "../../Js/Tutorial.js" as Tutorial
import "../Animation"

// Plays one motion of an animation in its first direction, one timeline cell each 1/60 s,
// round and round. F6 plays and pauses it while it is shown with a motion to play; a right
// click offers the motion for editing on the animation page.
Column {
    id: preview
    objectName: "objectMotionPreview"
    property int animationId: -1
    property int motionId: -1
    // Raised by reload(), so that the motion's direction and length are read again.
    property int revision: 0
    readonly property int directionId: {
        var ids = revision >= 0 && animationId >= 0 && motionId >= 0
                ? ProjectData.getAnimationDirectionIdList(animationId, motionId) : []
        return ids && ids.length > 0 ? ids[0] : -1
    }
    readonly property int cellCount: revision >= 0 && directionId >= 0 ? ProjectData.getTimelineTotalFrameCount(animationId, motionId, directionId) : 0
    property int cellIndex: 0
    readonly property bool playing: timer.running
    readonly property bool editable: animationId >= 0 && motionId >= 0
    // F6 is this preview's while it has a motion to play: with no motion, or one cell that
    // would not be seen to move, it is left to the page's other preview.
    readonly property bool takesShortcut: visible && cellCount > 1
    // The narrowest the preview is made; a narrower pane scrolls to it.
    readonly property int minimumWidth: 300
    spacing: 4

    // The motion read again after an edit; it plays on while it still has the cell shown.
    function reload() {
        revision++
        frame.revision++
        if (cellIndex >= cellCount)
            stop()
    }

    function togglePlay() {
        if (timer.running)
            timer.stop()
        else if (cellCount > 0)
            timer.start()
    }

    function stop() {
        timer.stop()
        cellIndex = 0
    }

    function editMotion() {
        applicationWindow.showAnimationMotion(animationId, motionId)
    }

    onAnimationIdChanged: stop()
    onMotionIdChanged: stop()
    onVisibleChanged: if (!visible) timer.stop()

    WindowShortcutKey {
        active: preview.takesShortcut
        onTriggered: preview.togglePlay()
    }

    Timer {
        id: timer
        interval: 1000 / 60
        repeat: true
        onTriggered: preview.cellIndex = preview.cellCount > 0 ? (preview.cellIndex + 1) % preview.cellCount : 0
    }

    Label { text: qsTr("Preview motion:") }
    Rectangle {
        id: stage
        width: preview.width
        height: 200
        color: "#202020"
        clip: true
        AnimationFramePreview {
            id: frame
            anchors.centerIn: parent
            width: stage.width
            height: stage.height
            scale: zoom.value
            animationId: preview.directionId >= 0 ? preview.animationId : -1
            motionId: preview.motionId
            directionId: preview.directionId
            cellIndex: preview.cellIndex
        }
        MouseArea {
            objectName: "objectMotionPreviewArea"
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onClicked: if (preview.editable) menu.popup()
        }
        Menu {
            id: menu
            objectName: "actionMotionPopup"
            title: qsTr("Menu")
            Q.MenuItem {
                objectName: "editMotionMenuItem"
                text: qsTr("Edit motion")
                onTriggered: preview.editMotion()
            }
        }
    }
    Row {
        spacing: 4
        Q.Slider {
            id: zoom
            objectName: "objectMotionPreviewZoom"
            // The slider takes what the buttons leave of the row.
            width: Math.max(40, preview.width - playButton.width - stopButton.width - 8)
            anchors.verticalCenter: parent.verticalCenter
            minimumValue: 0.25
            maximumValue: 4
            stepSize: 0.25
            value: 1
        }
        Button {
            id: playButton
            objectName: "objectMotionPlayButton"
            text: preview.playing ? qsTr("Pause") : qsTr("Play")
            tooltip: qsTr("Play(F6)")
            enabled: preview.cellCount > 0
            onClicked: {
                Tutorial.report("onButtonClicked", "Play")
                preview.togglePlay()
            }
        }
        Button {
            id: stopButton
            objectName: "objectMotionStopButton"
            text: qsTr("Stop")
            enabled: preview.playing || preview.cellIndex > 0
            onClicked: {
                Tutorial.report("onButtonClicked", "Stop")
                preview.stop()
            }
        }
    }
}
