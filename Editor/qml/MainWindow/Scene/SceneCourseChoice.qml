import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import "../../QtControls" as C
import Brask.qel 1.0
import "../../Controls"

// "Course:" with the scene's line, curve and circle courses in their folders (after "(None)"
// where offered), and below it "Start point:" with the chosen course's points, for the part
// shown in view. Choosing "(None)" writes -1 and empties the points. What the view puts in
// leading (such as its own "Course" choice) stands before the menu, in place of "Course:".
Column {
    id: choice
    property var view
    default property alias leading: lead.children
    // Names the view in what the console is told of a point list that cannot be read.
    property string logPrefix: "SceneCourseChoice.reloadPoints(): "
    property string courseKey: "courseScenePartId"
    property string pointKey: "courseStartPointId"
    property var pointIds: []
    property bool offersNone: true
    property bool loading: false
    readonly property int courseKinds: (1 << Gui.OthersTypeLineCourse) | (1 << Gui.OthersTypeCurveCourse)
                                       | (1 << Gui.OthersTypeCircleCourse)
    spacing: 4

    // The scene's courses as a menu tree, "(None)" and a separator first where offered. A scene
    // that is gone answers no tree: it has no courses.
    function courseTree() {
        var tree = { "id": -1, "name": "root", "folder": true, "children": [] }
        var text = ProjectData.getScenePartTreeJson(true, view.sceneId, Gui.PartTypeOthers, courseKinds)
        if (text !== "") {
            try {
                tree = JSON.parse(text)
            } catch (e) {
                console.warn("SceneCourseChoice.courseTree(): " + e)
            }
        }
        var head = offersNone ? [{ "id": -1, "name": qsTr("(None)") }, { "separator": true }] : []
        tree.children = head.concat(tree.children || [])
        return JSON.stringify(tree)
    }

    function reload() {
        loading = true
        courseMenu.itemTreeJson = courseTree()
        var courseId = view.value(courseKey)
        courseMenu.itemId = courseMenu.exists(courseId) ? courseId : -1
        loading = false
        reloadPoints()
    }

    // The points of the chosen course; none without a course.
    function reloadPoints() {
        var courseId = courseMenu.itemId
        var ids = []
        if (courseId >= 0) {
            try {
                ids = JSON.parse(ProjectData.getScenePartDataValue(true, view.sceneId, courseId, "pointIdListJson") || "[]")
            } catch (e) {
                console.warn(choice.logPrefix + e)
            }
        }
        pointIds = ids
        pointBox.model = ids.map(function(pointId) {
            return ProjectData.getSceneCoursePointDataValue(view.sceneId, courseId, pointId, "name")
        })
        pointBox.currentIndex = ids.indexOf(view.value(pointKey))
    }

    Connections {
        target: choice.view
        function onLoaded() { choice.reload() }
    }
    Component.onCompleted: if (view && view.ready) reload()

    Row {
        spacing: 8
        Row { id: lead; anchors.verticalCenter: parent.verticalCenter }
        Text {
            visible: lead.children.length === 0
            text: qsTr("Course:")
            color: "#e0e0e0"
            anchors.verticalCenter: parent.verticalCenter
        }
        PopupMenuButton {
            id: courseMenu
            objectName: "courseChoice"
            width: 160
            enabled: buttonEnabled && !choice.view.locked
            onItemIdChanged: {
                if (choice.loading || choice.view.updating)
                    return
                choice.view.write(choice.courseKey, itemId, false)
                choice.reloadPoints()
            }
        }
    }
    Row {
        spacing: 8
        Text { text: qsTr("Start point:"); color: "#e0e0e0"; anchors.verticalCenter: parent.verticalCenter }
        C.ComboBox {
            id: pointBox
            objectName: "coursePointChoice"
            width: 100
            enabled: !choice.view.locked && choice.pointIds.length > 0
            onActivated: choice.view.write(choice.pointKey, choice.pointIds[index], false)
        }
    }
}
