import QtQuick 2.15
import QtQuick.Controls 1.4 as Q

// The settings of a camera: where the view starts, its size, what it follows and whether it
// keeps every player in view.
ScenePartSetting {
    id: view
    prefix: "setOthersCamera"
    property bool initialCamera: false

    onLoaded: {
        initialCamera = value("initialCamera") === true
        startChoice.currentIndex = value("initialPlayerPosition") === true ? 0 : 1
        followChoice.currentIndex = value("followTargetType") || 0
    }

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
        ScenePartNumber { view: view; key: "width"; label: qsTr("Display size:") + " X:"; decimals: 0; minimumValue: 1 }
        ScenePartNumber { view: view; key: "height"; label: "Y:"; decimals: 0; minimumValue: 1 }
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
    ScenePartCheck { view: view; key: "scrollToShowAllPlayers"; text: qsTr("Scroll to show all players") }
    ScenePartCheck { view: view; key: "scaleToShowAllPlayers"; text: qsTr("Scale to show all players") }
    ScenePartNumber { view: view; key: "maxScaling"; label: qsTr("Max scaling ratio(%)"); minimumValue: 1 }
}
