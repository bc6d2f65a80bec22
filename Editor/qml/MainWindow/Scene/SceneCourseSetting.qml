import QtQuick 2.15

// The settings of a line, curve or circle course: its origin, the circle's radii, how it is
// run and its points.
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
        ScenePartNumber { view: view; key: "radiusX"; label: qsTr("Size:") + " X"; decimals: 0; minimumValue: 1 }
        ScenePartNumber { view: view; key: "radiusY"; label: "Y"; decimals: 0; minimumValue: 1 }
    }
    Row {
        spacing: 8
        ScenePartNumber { view: view; key: "loopCount"; label: qsTr("Loop count:"); decimals: 0; minimumValue: 1 }
        ScenePartCheck { view: view; key: "loopUnlimited"; text: qsTr("Infinite") }
    }
    ScenePartCheck { view: view; key: "connectEndAndStart"; visible: !view.circle; text: qsTr("Connect start and end") }
    ScenePartCheck {
        view: view
        key: "endReverseMove"
        text: view.circle ? qsTr("Rotate reversely when reaching the start") : qsTr("Move reversely at the end")
    }
    Text { text: qsTr("Point list settings"); color: "#ffffff" }
    SceneCoursePointSetting { view: view }
}
