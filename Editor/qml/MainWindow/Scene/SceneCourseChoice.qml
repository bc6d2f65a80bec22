import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0

// "Course:" with the scene's line, curve and circle courses after "(None)", and "Start
// point:" with the chosen course's points, for the part shown in view. Choosing "(None)"
// writes -1 and empties the points.
Row {
    id: choice
    property var view
    property string courseKey: "courseScenePartId"
    property string pointKey: "courseStartPointId"
    property var courseIds: []
    property var pointIds: []
    property ScenePartPhysics parts: ScenePartPhysics {}
    spacing: 8

    function isCourse(partId) {
        var type = ProjectData.getScenePartDataValue(true, view.sceneId, partId, "othersType")
        return ProjectData.getScenePartDataValue(true, view.sceneId, partId, "partType") === Gui.PartTypeOthers
                && type >= Gui.OthersTypeLineCourse && type <= Gui.OthersTypeCircleCourse
    }

    function reload() {
        courseIds = [-1].concat(parts.getScenePartIdList(true, view.sceneId).filter(isCourse))
        courseBox.model = courseIds.map(function(id) {
            return id < 0 ? qsTr("(None)") : ProjectData.getScenePartDataValue(true, view.sceneId, id, "name")
        })
        courseBox.currentIndex = Math.max(0, courseIds.indexOf(view.value(courseKey)))
        reloadPoints()
    }

    // The points of the chosen course; none without a course.
    function reloadPoints() {
        var courseId = courseIds[courseBox.currentIndex]
        var ids = []
        if (courseId >= 0) {
            try {
                ids = JSON.parse(ProjectData.getScenePartDataValue(true, view.sceneId, courseId, "pointIdListJson") || "[]")
            } catch (e) {
                console.log("SceneCourseChoice.reloadPoints(): " + e)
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

    Text { text: qsTr("Course:"); color: "#e0e0e0"; anchors.verticalCenter: parent.verticalCenter }
    Q.ComboBox {
        id: courseBox
        objectName: "courseChoice"
        width: 160
        enabled: !choice.view.locked
        onActivated: {
            choice.view.write(choice.courseKey, choice.courseIds[index], false)
            choice.reloadPoints()
        }
    }
    Text { text: qsTr("Start point:"); color: "#e0e0e0"; anchors.verticalCenter: parent.verticalCenter }
    Q.ComboBox {
        id: pointBox
        objectName: "coursePointChoice"
        width: 100
        enabled: !choice.view.locked && choice.pointIds.length > 0
        onActivated: choice.view.write(choice.pointKey, choice.pointIds[index], false)
    }
}
