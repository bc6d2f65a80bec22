import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Qt.labs.settings 1.0
import Brask.qel 1.0

// The settings of a camera: where the view starts, its size, what it follows, whether it
// keeps every player in view and the switch that enables it.
ScenePartSetting {
    id: view
    prefix: "setOthersCamera"
    property bool initialCamera: false
    // The size the kept ratio is taken from.
    property int lastWidth: 0
    property int lastHeight: 0
    readonly property var objectIds: ProjectData.getObjectIdList()

    onLoaded: {
        initialCamera = value("initialCamera") === true
        startChoice.currentIndex = value("initialPlayerPosition") === true ? 0 : 1
        followChoice.currentIndex = value("followTargetType") || 0
        objectChoice.currentIndex = objectIds.indexOf(value("objectId"))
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
    Text { text: qsTr("Initial settings"); color: "#ffffff" }
    Row {
        spacing: 8
        Text { text: qsTr("Initial position:"); color: "#e0e0e0"; anchors.verticalCenter: parent.verticalCenter }
        Q.ComboBox {
            id: startChoice
            objectName: "startChoice"
            width: 200
            enabled: !view.locked
            model: [ qsTr("Operating player object"), qsTr("Coordinates:") ]
            onActivated: view.write("initialPlayerPosition", index === 0, false)
        }
    }
    Row {
        spacing: 8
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
    Q.CheckBox {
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
    Text { text: qsTr("Behavior settings"); color: "#ffffff" }
    Row {
        spacing: 8
        Text { text: qsTr("Follow target:"); color: "#e0e0e0"; anchors.verticalCenter: parent.verticalCenter }
        Q.ComboBox {
            id: followChoice
            objectName: "followChoice"
            width: 200
            enabled: !view.locked
            // In the order of the record's followTargetType.
            model: [ qsTr("Operatable player group"), qsTr("Object"), qsTr("Course"), qsTr("None") ]
            onActivated: view.write("followTargetType", index, false)
        }
    }
    Row {
        spacing: 8
        Text { text: qsTr("Object"); color: "#e0e0e0"; anchors.verticalCenter: parent.verticalCenter }
        Q.ComboBox {
            id: objectChoice
            objectName: "objectChoice"
            width: 160
            enabled: !view.locked && followChoice.currentIndex === 1
            model: view.objectIds.map(function(id) { return ProjectData.getObjectDataValue(id, "name") })
            onActivated: view.write("objectId", view.objectIds[index], false)
        }
    }
    SceneCourseChoice {
        view: view
        pointKey: "startPointId"
        enabled: followChoice.currentIndex === 2
    }
    ScenePartCheck { view: view; key: "scrollToShowAllPlayers"; text: qsTr("Scroll to show all players") }
    ScenePartCheck { view: view; key: "scaleToShowAllPlayers"; text: qsTr("Scale to show all players") }
    ScenePartNumber { view: view; key: "maxScaling"; label: qsTr("Max scaling ratio(%)"); minimumValue: 1 }
    Text { text: qsTr("Switch to enable this camera"); color: "#ffffff" }
    ScenePartSwitchMenus { view: view; prefix: "switch"; enabled: !view.locked }
}
