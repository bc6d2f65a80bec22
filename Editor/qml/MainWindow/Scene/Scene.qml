import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Layouts 1.15
import Brask.qel 1.0
import "../../Controls"
import "../../Js/JsTool.js" as JsTool

// The scene page: the scene list and, for the chosen scene, its screen counts, layers and
// its cameras, courses, slopes and loops with the settings of the chosen one.
Item {
    id: page
    readonly property int region: Gui.RegionScene
    property var focusOption: ({ "id": -1 })
    property var linkInfo: JsTool.gLinkInfo
    // What the plug-in script interface asks about the scene being edited.
    property int sceneId: -1
    property int layerIndex: layerList.layerIndex

    function unload() {
        sceneId = -1
        reloadScenes()
        layerList.reload()
    }

    function refreshOnLoaded() {
        reloadScenes()
    }

    function updateSettings() {
        layerList.reload()
    }

    function reloadScenes() {
        sceneList.refresh()
        if (linkInfo && linkInfo.sceneId !== undefined && linkInfo.sceneId >= 0)
            sceneId = linkInfo.sceneId
    }

    onVisibleChanged: {
        if (visible) {
            reloadScenes()
            layerList.reload()
        }
    }
    onSceneIdChanged: layerList.reload()

    // The settings view of each kind of others part, by othersType.
    function othersSettingSource(partId) {
        if (sceneId < 0 || partId < 0)
            return ""
        var type = ProjectData.getScenePartDataValue(true, sceneId, partId, "othersType")
        if (type === Gui.OthersTypeCamera)
            return "SceneCameraSetting.qml"
        if (type >= Gui.OthersTypeLineCourse && type <= Gui.OthersTypeCircleCourse)
            return "SceneCourseSetting.qml"
        if (type === Gui.OthersTypeSlope)
            return "SceneSlopeSetting.qml"
        if (type === Gui.OthersTypeLoop)
            return "SceneLoopSetting.qml"
        return ""
    }

    Q.SplitView {
        anchors.fill: parent
        orientation: Qt.Horizontal

        TreeListPane {
            id: sceneList
            objectName: "sceneList"
            width: 240
            Layout.minimumWidth: 200
            dataType: ProjectData.DataTypeScene
            title: qsTr("Scene list")
            newItemName: function() { return ProjectData.getVacantSceneName(qsTr("scene"), 0) }
            // A folder shows nothing.
            onFocusIdChanged: page.sceneId = focusId >= 0 && !ProjectData.getSceneDataValue(focusId, "folder") ? focusId : -1
        }
        SceneLayerList {
            id: layerList
            Layout.minimumWidth: 100
            Layout.fillWidth: true
            visible: page.sceneId >= 0
            sceneId: page.sceneId
        }
        TreeListPane {
            id: othersList
            objectName: "othersList"
            width: 200
            visible: page.sceneId >= 0
            dataType: ProjectData.DataTypeScenePart
            title: qsTr("Others")
            Binding { target: othersList.treeListModel; property: "partType"; value: Gui.PartTypeOthers }
            Binding { target: othersList.treeListModel; property: "sceneId"; value: page.sceneId }
        }
        Q.ScrollView {
            Layout.minimumWidth: 300
            visible: page.sceneId >= 0
            Loader {
                id: othersSetting
                objectName: "othersSetting"
                source: page.othersSettingSource(othersList.focusId)
                onLoaded: {
                    item.sceneId = Qt.binding(function() { return page.sceneId })
                    item.scenePartId = Qt.binding(function() { return othersList.focusId })
                }
            }
        }
    }
}
