import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Layouts 1.15
import Brask.qel 1.0
import "../../QtControls" as QC
import "../../Singletons"
import "../Transition"
import "../Transition/TransitionFlowLinkLogic.js" as Logic
import "../../Js/Tutorial.js" as Tutorial

// The points of a course: the list with its plus and minus buttons, and beside it, across a
// handle that shares the width between them, the chosen point's move amount, offset and
// switch/variable assignments.
Item {
    id: points
    property var view
    property var idList: []
    property int pointId: -1
    property bool updating: false
    property alias assignDialog: assignDialog
    objectName: "coursePoints"
    width: 420
    height: Math.max(pointList.implicitHeight, pointView.implicitHeight)
    enabled: !view.locked

    function reload() {
        pointModel.refresh()
        var ids = []
        for (var row = 0; row < pointModel.rowCount(); row++)
            ids.push(pointModel.data(pointModel.index(row, 0), pointModel.RoleId))
        idList = ids
        if (idList.indexOf(pointId) < 0)
            pointId = idList.length > 0 ? idList[0] : -1
        loadPoint()
    }

    function pointValue(key) {
        return ProjectData.getSceneCoursePointDataValue(view.sceneId, view.scenePartId, pointId, key)
    }

    // Opens the assignment dialog on a row (or, with -1, a new assignment); OK writes it as one step.
    function editAssign(rowId) {
        Logic.editEntry(UndoRedo, assignDialog,
                        Logic.assignList(assignModel, Logic.linkAssignKeys, "sceneCoursePointAssignListModel.appendNew",
                                         "setOthersCoursePoint assign"),
                        view.sceneId, rowId)
    }

    // Scrolls the assignment row at the index into the list's view; the list's box, for the
    // page to show.
    function showAssign(index) {
        assignList.forceLayout()
        var rowHeight = 32 + assignList.spacing
        var top = Math.max(0, Math.min(index, assignModel.rowCount() - 1)) * rowHeight
        var maxY = Math.max(0, assignFlick.contentHeight - assignFlick.height)
        if (top < assignFlick.contentY)
            assignFlick.contentY = top
        else if (top + 32 > assignFlick.contentY + assignFlick.height)
            assignFlick.contentY = Math.min(maxY, top + 32 - assignFlick.height)
        return assignBox
    }

    function loadPoint() {
        assignModel.refresh()
        if (pointId < 0)
            return
        updating = true
        move.value = pointValue("move")
        offsetX.value = pointValue("offsetX")
        offsetY.value = pointValue("offsetY")
        updating = false
    }

    function writePoint(key, value) {
        if (updating || pointId < 0 || pointValue(key) === value)
            return
        UndoRedo.beginSingle("setOthersCoursePoint " + key)
        ProjectData.setSceneCoursePointDataValue(view.sceneId, view.scenePartId, pointId, key, value)
        UndoRedo.endSingle()
        view.edited("coursePoint")
    }

    onPointIdChanged: loadPoint()
    // F2 renames the chosen point.
    Keys.onPressed: {
        var row = pointRows.itemAt(idList.indexOf(pointId))
        if (event.key === Qt.Key_F2 && row && !view.locked) {
            Tutorial.report("onShortcutPressed", "F2")
            row.rename()
            event.accepted = true
        }
    }
    // The page may have loaded its values before this list was made.
    Component.onCompleted: if (view && view.ready) reload()

    function startRename(field, name) {
        field.text = name
        field.visible = true
        field.forceActiveFocus()
        field.selectAll()
    }

    function rename(pointId, text, oldName) {
        if (text === oldName || text === "")
            return
        UndoRedo.beginSequence("sceneCoursePointListModel.updateName")
        pointModel.updateName(pointId, text)
        UndoRedo.endSequence()
        view.edited("coursePoint")
        reload()
    }

    // Takes the point's row away too, so it runs here rather than in the row.
    function deletePoint(id) {
        UndoRedo.beginSequence("setOthersCourse sceneCoursePointListModel.deleteById")
        pointModel.deleteById(id)
        UndoRedo.endSequence()
        view.edited("coursePoint")
        reload()
    }

    SceneCoursePointListModel {
        id: pointModel
        objectName: "pointModel"
        sceneId: points.view.sceneId
        scenePartId: points.view.scenePartId
    }
    SceneCoursePointAssignListModel {
        id: assignModel
        objectName: "assignModel"
        sceneId: points.view.sceneId
        scenePartId: points.view.scenePartId
        pointId: points.pointId
    }
    SwitchVariableAssignDialog { id: assignDialog }

    Connections {
        target: points.view
        function onLoaded() { points.reload() }
    }

    QC.SplitView {
        anchors.fill: parent
        orientation: Qt.Horizontal
        Column {
            id: pointList
            objectName: "pointList"
            width: 140
            Layout.minimumWidth: 100
            Repeater {
                id: pointRows
                model: pointModel
                Rectangle {
                    readonly property int rowPointId: model.id
                    function rename() { points.startRename(renameField, pointName.text) }
                    width: 140
                    height: 32
                    color: rowPointId === points.pointId ? Theme.selectedBack : "transparent"
                    Row {
                        spacing: 4
                        anchors.verticalCenter: parent.verticalCenter
                        Q.Button {
                            objectName: "deletePoint" + index
                            text: "-"
                            width: 24
                            onClicked: {
                                Tutorial.report("onButtonClicked", "-")
                                points.deletePoint(rowPointId)
                            }
                        }
                        Text {
                            id: pointName
                            objectName: "pointName" + index
                            visible: !renameField.visible
                            text: model.name
                            color: "#e0e0e0"
                            MouseArea {
                                anchors.fill: parent
                                onClicked: {
                                    Tutorial.report("onListSelected", index)
                                    points.pointId = rowPointId
                                    points.forceActiveFocus()
                                }
                                onDoubleClicked: points.startRename(renameField, pointName.text)
                            }
                        }
                        // The name edited in place; a changed name is one step.
                        Q.TextField {
                            id: renameField
                            objectName: "pointRename" + index
                            visible: false
                            width: 100
                            Keys.onEscapePressed: visible = false
                            onEditingFinished: {
                                if (!visible)
                                    return
                                visible = false
                                points.rename(rowPointId, text, pointName.text)
                            }
                        }
                    }
                }
            }
            Q.Button {
                objectName: "appendPoint"
                text: "+"
                width: 24
                onClicked: {
                    Tutorial.report("onButtonClicked", "+")
                    UndoRedo.beginSequence("sceneCoursePointListModel.appendNew")
                    var id = pointModel.appendNew()
                    UndoRedo.endSequence()
                    points.view.edited("coursePoint")
                    points.reload()
                    if (id >= 0)
                        points.pointId = id
                }
            }
        }
        Column {
            id: pointView
            objectName: "pointView"
            Layout.minimumWidth: 200
            Layout.fillWidth: true
            spacing: 4
            // Its room stays while no point is chosen; only its controls hide.
            Column {
                visible: points.pointId >= 0
                spacing: 4
                Row {
                    spacing: 4
                    Text { text: qsTr("Move spped to the next:"); color: "#e0e0e0"; anchors.verticalCenter: parent.verticalCenter }
                    Q.SpinBox {
                        id: move
                        width: 100
                        minimumValue: 0
                        maximumValue: 999999
                        decimals: 2
                        onEditingFinished: points.writePoint("move", value)
                    }
                }
                Row {
                    visible: points.view.value("courseType") !== 2
                    spacing: 4
                    Text { text: qsTr("Offset:") + " X"; color: "#e0e0e0"; anchors.verticalCenter: parent.verticalCenter }
                    Q.SpinBox {
                        id: offsetX
                        width: 100
                        minimumValue: -999999
                        maximumValue: 999999
                        onEditingFinished: points.writePoint("offsetX", value)
                    }
                    Text { text: "Y"; color: "#e0e0e0"; anchors.verticalCenter: parent.verticalCenter }
                    Q.SpinBox {
                        id: offsetY
                        width: 100
                        minimumValue: -999999
                        maximumValue: 999999
                        onEditingFinished: points.writePoint("offsetY", value)
                    }
                }
                Text { text: qsTr("Change switches/variables:"); color: "#e0e0e0" }
                Rectangle {
                    id: assignBox
                    width: 248
                    height: 200
                    color: "transparent"
                    border.color: "#808080"
                    Flickable {
                        id: assignFlick
                        objectName: "assignFlick"
                        anchors.fill: parent
                        anchors.margins: 4
                        clip: true
                        contentHeight: assignList.height
                        TransitionEntryList {
                            id: assignList
                            objectName: "assignList"
                            width: 240
                            model: assignModel
                            deleteName: "sceneCoursePointAssignListModel.deleteById"
                            addable: true
                            onAddRequested: points.editAssign(-1)
                            onRowClicked: points.editAssign(rowId)
                        }
                    }
                }
            }
        }
    }
}
