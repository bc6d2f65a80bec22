import QtQuick 2.15
import Brask.qel 1.0

// One scene, or one layer of it, drawn by the canvas's own items as the scene page stacks them
// (background, then every layer's tiles and parts, layer 0 in front), without the page's
// overlay, handles and input. Walls and slopes, loops and the like are not drawn, nor portal
// areas: the game shows none of them.
Item {
    id: sceneItem
    property int sceneId: -1
    // -1: the whole scene; 0 or more: that layer alone, without the background.
    property int layerIndex: -1
    property double scaling: 1
    readonly property int horzScreenCount: sceneId >= 0 ? ProjectData.getSceneDataValue(sceneId, "horzScreenCount") || 1 : 1
    readonly property int vertScreenCount: sceneId >= 0 ? ProjectData.getSceneDataValue(sceneId, "vertScreenCount") || 1 : 1
    readonly property int layerCount: sceneId >= 0 ? ProjectData.getSceneLayerNameList(sceneId).length : 0
    readonly property size sceneSize: Qt.size(ProjectData.screenWidth * horzScreenCount, ProjectData.screenHeight * vertScreenCount)
    width: Math.max(1, sceneSize.width * scaling)
    height: Math.max(1, sceneSize.height * scaling)
    visible: sceneId >= 0

    // The group drawing one layer, null when there is none.
    function layerGroup(index) {
        var group = index >= 0 && index < layerCount ? layers.itemAt(layerCount - 1 - index) : null
        return group && group.layerIndex === index ? group : null
    }

    LayoutBgItem {
        sceneId: sceneItem.sceneId
        scaling: sceneItem.scaling
        visible: sceneItem.layerIndex < 0
    }
    Repeater {
        id: layers
        model: sceneItem.layerCount
        Item {
            readonly property int layerIndex: sceneItem.layerCount - 1 - index
            width: sceneItem.width
            height: sceneItem.height
            visible: sceneItem.layerIndex < 0 || sceneItem.layerIndex === layerIndex
            LayoutImageItem {
                sceneId: sceneItem.sceneId
                layerIndex: parent.layerIndex
                scaling: sceneItem.scaling
                wallVisible: false
            }
            ScenePartItem {
                sceneId: sceneItem.sceneId
                layerIndex: parent.layerIndex
                scaling: sceneItem.scaling
                othersVisible: false
            }
        }
    }
}
