import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import "../../QtControls" as C
import Qt.labs.settings 1.0
import Brask.qel 1.0
import "../../Controls"
import "../../Js/Tutorial.js" as Tutorial

// The settings of a camera: where the view starts, its size, what it follows, whether it
// keeps every player in view and the switch that enables it.
ScenePartSetting {
    id: view
    prefix: "setOthersCamera"
    property bool initialCamera: false
    // The size the kept ratio is taken from.
    property int lastWidth: 0
    property int lastHeight: 0

    onLoaded: {
        initialCamera = value("initialCamera") === true
        startPlayer.checked = value("initialPlayerPosition") === true
        startCoordinates.checked = !startPlayer.checked
        var follow = [followPlayers, followObject, followCourse, followNone][value("followTargetType") || 0]
        if (follow)
            follow.checked = true
        objectChoice.itemTreeJson = ProjectData.getObjectTreeJson()
        objectChoice.itemId = value("objectId")
        lastWidth = value("width")
        lastHeight = value("height")
        if (!UndoRedo.inTransaction())
            Gui.setCameraSize(lastWidth, lastHeight)
    }

    // With the ratio kept, the other side follows in its own merging step.
    function writeSize(key, size) {
        var other = key === "width" ? "height" : "width"
        var last = key === "width" ? lastWidth : lastHeight
        var lastOther = key === "width" ? lastHeight : lastWidth
        write(key, size, true)
        if (keepRatio.checked && last !== 0)
            write(other, Math.round(lastOther * size / last), true)
        reload()
    }

    Settings {
        category: "SceneCameraSetting.keepWidthHeightRatioCheckBox"
        property alias checked: keepRatio.checked
    }

    ScenePartName { view: view }

    Text {
        visible: view.initialCamera
        text: qsTr("* This is an initial camera, so cannot be removed.")
        color: "#ffd080"
    }
    // A radio button's choice, reported to the tutorial by its name.
    function choose(tutorialName, key, newValue) {
        Tutorial.report("onButtonClicked", tutorialName)
        write(key, newValue, false)
        reload()
    }

    ScenePartSection {
        title: qsTr("Initial settings")
        Text { text: qsTr("Initial position:"); color: "#e0e0e0" }
        Q.ExclusiveGroup { id: startGroup }
        C.RadioButton {
            id: startPlayer
            objectName: "startPlayer"
            text: qsTr("Operating player object")
            exclusiveGroup: startGroup
            enabled: !view.locked
            onClicked: view.choose("Player", "initialPlayerPosition", true)
        }
        Row {
            spacing: 8
            C.RadioButton {
                id: startCoordinates
                objectName: "startCoordinates"
                text: qsTr("Coordinates:")
                exclusiveGroup: startGroup
                enabled: !view.locked
                anchors.verticalCenter: parent.verticalCenter
                onClicked: view.choose("Coordinates", "initialPlayerPosition", false)
            }
            ScenePartNumber { view: view; key: "x"; label: "X:"; decimals: 0 }
            ScenePartNumber { view: view; key: "y"; label: "Y:"; decimals: 0 }
        }
        Row {
            spacing: 8
            ScenePartNumber {
                view: view
                key: "width"
                label: qsTr("Display size:") + " X:"
                decimals: 0
                minimumValue: 1
                writer: function(value) { view.writeSize("width", value) }
            }
            ScenePartNumber {
                view: view
                key: "height"
                label: "Y:"
                decimals: 0
                minimumValue: 1
                writer: function(value) { view.writeSize("height", value) }
            }
        }
        Text {
            color: "#c0c0c0"
            text: qsTr("* Screen resolution X:%1 Y:%2").arg(ProjectData.screenWidth).arg(ProjectData.screenHeight)
        }
        C.CheckBox {
            id: keepRatio
            objectName: "keepRatio"
            text: qsTr("Keep the ratio of X and Y")
            onCheckedChanged: {
                Gui.setKeepCameraSizeRatio(checked)
                if (checked)
                    Gui.setCameraSize(view.lastWidth, view.lastHeight)
            }
            Component.onCompleted: Gui.setKeepCameraSizeRatio(checked)
        }
    }
    ScenePartSection {
        title: qsTr("Behavior settings")
        Text { text: qsTr("Follow target:"); color: "#e0e0e0" }
        // The record's followTargetType: 0 the players' group, 1 an object, 2 a course, 3 none.
        Q.ExclusiveGroup { id: followGroup }
        C.RadioButton {
            id: followNone
            objectName: "followNone"
            text: qsTr("None")
            exclusiveGroup: followGroup
            enabled: !view.locked
            onClicked: view.choose("None", "followTargetType", 3)
        }
        C.RadioButton {
            id: followPlayers
            objectName: "followPlayers"
            text: qsTr("Operatable player group")
            exclusiveGroup: followGroup
            enabled: !view.locked
            onClicked: view.choose("OperatablePlayerGroup", "followTargetType", 0)
        }
        Row {
            spacing: 8
            C.RadioButton {
                id: followObject
                objectName: "followObject"
                text: qsTr("Object")
                exclusiveGroup: followGroup
                enabled: !view.locked
                anchors.verticalCenter: parent.verticalCenter
                onClicked: view.choose("Object", "followTargetType", 1)
            }
            PopupMenuButton {
                id: objectChoice
                objectName: "objectChoice"
                width: 160
                enabled: buttonEnabled && !view.locked
                onItemIdChanged: if (!view.updating) view.write("objectId", itemId, false)
            }
        }
        SceneCourseChoice {
            view: view
            pointKey: "startPointId"
            offersNone: false
            logPrefix: "SceneCameraSetting.updateStartPointList(): "
            C.RadioButton {
                id: followCourse
                objectName: "followCourse"
                text: qsTr("Course")
                exclusiveGroup: followGroup
                enabled: !view.locked
                onClicked: view.choose("Course", "followTargetType", 2)
            }
        }
        ScenePartCheck { view: view; key: "scrollToShowAllPlayers"; text: qsTr("Scroll to show all players") }
        ScenePartCheck { view: view; key: "scaleToShowAllPlayers"; text: qsTr("Scale to show all players") }
        Row {
            spacing: 4
            Text { text: "L"; color: "#e0e0e0"; anchors.verticalCenter: parent.verticalCenter }
            ScenePartNumber { view: view; key: "maxScaling"; label: qsTr("Max scaling ratio(%)"); minimumValue: 1 }
        }
    }
    ScenePartSection {
        title: qsTr("Switch to enable this camera")
        ScenePartSwitchMenus { view: view; prefix: "switch"; enabled: !view.locked }
    }
}
