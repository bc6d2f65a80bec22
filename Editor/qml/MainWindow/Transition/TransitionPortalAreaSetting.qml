import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Qt.labs.settings 1.0
import Brask.qel 1.0
import "../../Controls"
import "../../QtControls" as C
import "../../Singletons"
import "../Scene"

// One side of a portal: the scene and layer it lies on, its place and size, and which of its
// coordinates a player keeps on arriving. Every edit is an undo step.
Column {
    id: root
    property int portalId: -1
    property int index: 0
    property int revision: 0
    property string sceneTreeJson: ""
    signal areaChanged()
    spacing: 4

    function value(name) {
        return revision >= 0 && portalId >= 0 ? ProjectData.getTransitionPortalAreaValue(portalId, index, name) : undefined
    }

    function write(name, newValue) {
        if (portalId < 0 || value(name) === newValue)
            return
        UndoRedo.beginSequence("setTransitionPortalArea " + name)
        ProjectData.setTransitionPortalAreaValue(portalId, index, name, newValue)
        UndoRedo.endSequence()
        revision++
        areaChanged()
    }

    function updateSettings() {
        sceneTreeJson = ProjectData.getSceneTreeJson()
        revision++
        preview.reload()
    }

    C.Label { text: root.index === 0 ? "A" : "B" }
    Row {
        spacing: 4
        C.Label { text: qsTr("Scene:"); anchors.verticalCenter: parent.verticalCenter }
        SettingPicker { view: root; name: "sceneId"; itemTreeJson: root.sceneTreeJson }
    }
    Repeater {
        model: [{ "name": "layerIndex", "text": qsTr("Layer:"), "decimals": 0 },
                { "name": "x", "text": qsTr("x:"), "decimals": 0 }, { "name": "y", "text": qsTr("y:"), "decimals": 0 },
                { "name": "width", "text": qsTr("Width:"), "decimals": 0 },
                { "name": "height", "text": qsTr("Height:"), "decimals": 0 }]
        Row {
            spacing: 4
            C.Label { width: 60; text: modelData.text; anchors.verticalCenter: parent.verticalCenter }
            C.SpinBox {
                objectName: modelData.name + root.index
                minimumValue: 0
                maximumValue: 999999
                decimals: modelData.decimals
                value: root.value(modelData.name) || 0
                onEditingFinished: root.write(modelData.name, value)
            }
        }
    }
    SettingFlag { view: root; name: "keepHorzPosition"; text: qsTr("Keep the horizontal position") }
    SettingFlag { view: root; name: "keepVertPosition"; text: qsTr("Keep the vertical position") }

    // The area's scene with half a screen around it, on which the area is moved and sized.
    Rectangle {
        id: preview
        objectName: "portalAreaPreview" + root.index
        readonly property int sceneId: root.revision >= 0 && root.portalId >= 0 ? (root.value("sceneId") === undefined ? -1 : root.value("sceneId")) : -1
        readonly property int horzMargin: Math.floor(ProjectData.flipScreenWidth / 2)
        readonly property int vertMargin: Math.floor(ProjectData.flipScreenHeight / 2)
        property int layerCount: 0
        property int horzScreenCount: 1
        property int vertScreenCount: 1
        property double scaling: 0.5
        readonly property alias focusHandle: areaHandle
        width: 360
        height: 240
        visible: sceneId >= 0
        color: Theme.outsideArea
        border.color: "black"

        function reload() {
            var scene = sceneId
            layerCount = scene >= 0 ? ProjectData.getSceneDataValue(scene, "layerCount") || 0 : 0
            horzScreenCount = scene >= 0 ? ProjectData.getSceneDataValue(scene, "horzScreenCount") || 1 : 1
            vertScreenCount = scene >= 0 ? ProjectData.getSceneDataValue(scene, "vertScreenCount") || 1 : 1
            areaHandle.setFocusIdIdx(root.portalId, root.index)
            areaHandle.refresh()
        }
        onSceneIdChanged: reload()

        Settings {
            category: "TransitionPortalAreaSetting.gridButton." + root.index
            property alias checked: areaGrid.checked
        }
        Row {
            id: areaTools
            x: 4
            height: 28
            spacing: 8
            Q.CheckBox { id: areaMagnet; objectName: "portalMagnet" + root.index; text: qsTr("Magnet"); anchors.verticalCenter: parent.verticalCenter }
            Q.CheckBox { id: areaGrid; objectName: "portalGrid" + root.index; text: qsTr("Grid"); checked: true; anchors.verticalCenter: parent.verticalCenter }
        }
        Q.ScrollView {
            anchors { fill: parent; topMargin: areaTools.height; margins: 1 }
            Item {
                id: areaContent
                width: (2 * preview.horzMargin + ProjectData.flipScreenWidth * preview.horzScreenCount) * preview.scaling
                height: (2 * preview.vertMargin + ProjectData.flipScreenHeight * preview.vertScreenCount) * preview.scaling
                Item {
                    id: areaScene
                    x: preview.horzMargin * preview.scaling
                    y: preview.vertMargin * preview.scaling
                    width: ProjectData.flipScreenWidth * preview.horzScreenCount * preview.scaling
                    height: ProjectData.flipScreenHeight * preview.vertScreenCount * preview.scaling
                    LayoutBgItem { sceneId: preview.sceneId; scaling: preview.scaling }
                    Repeater {
                        model: preview.layerCount
                        Item {
                            readonly property int layerIndex: preview.layerCount - 1 - index
                            anchors.fill: parent
                            LayoutImageItem {
                                sceneId: preview.sceneId
                                layerIndex: parent.layerIndex
                                scaling: preview.scaling
                                wallVisible: false
                            }
                            ScenePartItem { sceneId: preview.sceneId; layerIndex: parent.layerIndex; scaling: preview.scaling }
                        }
                    }
                    GridItem {
                        anchors.fill: parent
                        visible: areaGrid.checked
                        gridWidth: Math.max(1, ProjectData.tileWidth)
                        gridHeight: Math.max(1, ProjectData.tileHeight)
                        scaling: preview.scaling
                    }
                    FocusHandleItem {
                        id: areaHandle
                        anchors.fill: parent
                        itemType: Gui.ItemTypePortal
                        sceneId: preview.sceneId
                        scaling: preview.scaling
                        aligning: areaMagnet.checked
                        limitedPortalId: root.portalId
                    }
                    SceneFocusDrawing { anchors.fill: parent; handle: areaHandle }
                }
                // The margins take presses as well: an area may be dragged partly off the scene.
                MouseArea {
                    objectName: "portalAreaMouseArea" + root.index
                    anchors.fill: parent
                    property bool dragging: false
                    function sceneX(x) { return Math.round(x - areaScene.x) }
                    function sceneY(y) { return Math.round(y - areaScene.y) }
                    onPressed: {
                        UndoRedo.beginSequence("setTransitionPortalArea")
                        dragging = true
                        areaHandle.onPressed(sceneX(mouse.x), sceneY(mouse.y), mouse.modifiers)
                    }
                    onPositionChanged: if (dragging) areaHandle.onPositionChanged(sceneX(mouse.x), sceneY(mouse.y), mouse.modifiers)
                    onReleased: {
                        if (!dragging)
                            return
                        areaHandle.onReleased(sceneX(mouse.x), sceneY(mouse.y), mouse.modifiers)
                        dragging = false
                        UndoRedo.endSequence()
                        // Only this area moves; the focus goes back to it after a press elsewhere.
                        areaHandle.setFocusIdIdx(root.portalId, root.index)
                        root.revision++
                        root.areaChanged()
                    }
                }
            }
        }
    }
}
