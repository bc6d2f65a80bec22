import QtQuick 2.15
import "../../Controls"

// The settings of a line, curve or circle course: its name and colour, its origin, the
// circle's radii, how it is run and its points.
ScenePartSetting {
    id: view
    prefix: "setOthersCourse"
    property bool circle: false
    property color courseColor: "white"

    property var linkInfo: null

    onLoaded: {
        circle = value("courseType") === 2
        courseColor = Qt.rgba(value("r") / 255, value("g") / 255, value("b") / 255, value("a") / 255)
    }

    // A link to one of the chosen point's assignments shows its row, once.
    function followLink() {
        var link = linkInfo
        if (!link || link.switchVariableAssign !== true || link.index === undefined || !ready
                || link.scenePartId !== undefined && link.scenePartId !== scenePartId)
            return
        var index = link.index
        delete link.switchVariableAssign
        delete link.index
        scrollTo(points.showAssign(index))
    }
    onLinkInfoChanged: followLink()
    onReadyChanged: followLink()

    // Each component is its own merging edit, as typed values are.
    function writeColor(color) {
        var parts = { "a": color.a, "r": color.r, "g": color.g, "b": color.b }
        for (var key in parts)
            write(key, Math.round(parts[key] * 255), true)
        reload()
    }

    ScenePartName { view: view }
    Row {
        spacing: 8
        Text { text: qsTr("Color:"); color: "#e0e0e0"; anchors.verticalCenter: parent.verticalCenter }
        Rectangle {
            objectName: "courseColor"
            width: 200
            height: 32
            color: view.courseColor
            border.color: "black"
            MouseArea {
                anchors.fill: parent
                enabled: !view.locked
                onDoubleClicked: {
                    colorDialog.color = view.courseColor
                    colorDialog.callback = view.writeColor
                    colorDialog.open()
                }
            }
        }
    }
    ColorPickerDialog {
        id: colorDialog
        showAlphaChannel: true
        disableInput: typeof applicationWindow !== "undefined" ? applicationWindow : null
    }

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
    ScenePartSection {
        title: qsTr("Loop settings")
        Row {
            spacing: 8
            ScenePartNumber {
                view: view
                key: "loopCount"
                label: qsTr("Loop count:")
                decimals: 0
                minimumValue: 1
                enabled: !view.locked && !unlimited.checked
            }
            ScenePartCheck { id: unlimited; view: view; key: "loopUnlimited"; text: qsTr("Infinite") }
        }
        ScenePartCheck { view: view; key: "connectEndAndStart"; visible: !view.circle; text: qsTr("Connect start and end") }
        ScenePartCheck {
            view: view
            key: "endReverseMove"
            text: view.circle ? qsTr("Rotate reversely when reaching the start") : qsTr("Move reversely at the end")
        }
    }
    ScenePartSection {
        title: qsTr("Point list settings")
        SceneCoursePointSetting { id: points; view: view }
    }
}
