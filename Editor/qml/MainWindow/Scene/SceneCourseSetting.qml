import QtQuick 2.15

// The settings of a line, curve or circle course: its origin, the circle's radii and how it
// is run.
ScenePartSetting {
    id: view
    prefix: "setOthersCourse"
    property bool circle: false

    onLoaded: circle = value("courseType") === 2

    Row {
        spacing: 8
        ScenePartNumber { view: view; key: "x"; label: qsTr("Position:") + " X"; decimals: 0 }
        ScenePartNumber { view: view; key: "y"; label: "Y"; decimals: 0 }
    }
    Row {
        visible: view.circle
        spacing: 8
        ScenePartNumber { view: view; key: "radiusX"; label: qsTr("Radius") + " X"; decimals: 0; minimumValue: 1 }
        ScenePartNumber { view: view; key: "radiusY"; label: "Y"; decimals: 0; minimumValue: 1 }
    }
    Row {
        spacing: 8
        ScenePartNumber { view: view; key: "loopCount"; label: qsTr("Loop count:"); decimals: 0; minimumValue: 1 }
        ScenePartCheck { view: view; key: "loopUnlimited"; text: qsTr("Unlimited") }
    }
    ScenePartCheck { view: view; key: "connectEndAndStart"; text: qsTr("Connect the end and the start") }
    ScenePartCheck { view: view; key: "endReverseMove"; text: qsTr("Move in reverse at the end") }
}
