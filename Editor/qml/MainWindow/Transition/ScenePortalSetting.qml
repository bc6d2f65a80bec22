import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0
import "../../Controls"
import "../../QtControls" as C

// A portal as the scene page shows it: its name, where its two sides lie (the side in the
// edited scene first), and a preview of the opposite side's scene in which that side is
// dragged into place. Every edit is one undo step; loading writes nothing.
Column {
    id: root
    property int portalId: -1
    // The scene open on the scene page, and its portal list.
    property int sceneId: -1
    property var scenePortalList: null
    // The portal changed where the scene canvas draws it.
    signal portalEdited()
    // The side the scene editor asks for (the one last pressed on its canvas), or the other one
    // when only that lies in the edited scene; the other one is the opposite side.
    property int requestedBaseIndex: 0
    property int baseIndex: revision >= 0 && portalId >= 0 && sceneId >= 0
                            && areaValue(requestedBaseIndex, "sceneId") !== sceneId
                            && areaValue(requestedBaseIndex ^ 1, "sceneId") === sceneId
                            ? requestedBaseIndex ^ 1 : requestedBaseIndex
    readonly property int oppositeIndex: baseIndex ^ 1
    property int revision: 0
    property bool updating: false
    // Dragged areas land on the tile grid, and the preview shows it.
    property bool magnet: false
    property bool grid: false
    readonly property bool locked: revision >= 0 && portalId >= 0 && ProjectData.getTransitionPortalValue(portalId, "locked") === true
    spacing: 6
    enabled: portalId >= 0 && sceneId >= 0

    // A value on the nearest grid line while the magnet is on.
    function snap(value, step) {
        return magnet && step > 0 ? Math.round(value / step) * step : value
    }

    onPortalIdChanged: updateSettings()
    onBaseIndexChanged: updateSettings()
    onVisibleChanged: {
        if (visible)
            updateSettings()
    }

    function areaValue(index, name) {
        return portalId >= 0 ? ProjectData.getTransitionPortalAreaValue(portalId, index, name) : undefined
    }

    // The scene of a side, -1 for none.
    function areaScene(index) {
        var scene = areaValue(index, "sceneId")
        return scene === undefined || scene === null ? -1 : scene
    }

    function writeArea(index, name, value) {
        if (updating || portalId < 0 || areaValue(index, name) === value)
            return
        UndoRedo.beginSequence("setPortal " + name + index)
        ProjectData.setTransitionPortalAreaValue(portalId, index, name, value)
        UndoRedo.endSequence()
        revision++
        if (index === oppositeIndex)
            focusOpposite()
        portalEdited()
    }

    // The preview's focus handle holds the opposite side, which the preview brings into sight.
    function oppositeFocused() {
        return oppositeHandle.focusId === portalId && oppositeHandle.focusIdx === oppositeIndex
    }
    function focusOpposite() {
        if (portalId < 0)
            return
        oppositeHandle.mode = -1
        oppositeHandle.setFocusIdIdx(portalId, oppositeIndex)
        oppositeHandle.refresh()
        Qt.callLater(scrollToOpposite)
    }
    function scrollToOpposite() {
        var rect = oppositeHandle.getFocusRect()
        var zoom = preview.zoom
        previewView.contentX = Math.max(0, Math.min(previewView.contentWidth - previewView.width,
                                                    (rect[0] + rect[2]) / 2 * zoom - previewView.width / 2))
        previewView.contentY = Math.max(0, Math.min(previewView.contentHeight - previewView.height,
                                                    (rect[1] + rect[3]) / 2 * zoom - previewView.height / 2))
    }

    function writeName(name) {
        if (updating || portalId < 0 || name === "" || name === ProjectData.getTransitionPortalValue(portalId, "name"))
            return
        UndoRedo.beginSequence("setPortal name")
        ProjectData.setTransitionPortalValue(portalId, "name", name)
        UndoRedo.endSequence()
        if (scenePortalList)
            scenePortalList.treeListModel.updateItem(portalId)
        revision++
    }

    // The layer names of a scene, by layer index; none without a scene.
    function layerNames(scene) {
        var names = []
        for (var i = 0; scene >= 0 && ProjectData.getSceneLayerId(scene, i) >= 0; i++)
            names.push(ProjectData.getSceneLayerName(scene, i))
        return names
    }

    // The values shown are read again: the layers of a side's scene may have moved.
    function reload() {
        revision++
    }

    function updateSettings() {
        if (portalId < 0)
            return
        updating = true
        revision++
        nameField.text = ProjectData.getTransitionPortalValue(portalId, "name") || ""
        updating = false
        focusOpposite()
    }

    C.TextInput {
        id: nameField
        objectName: "portalName"
        width: 240
        height: 32
        enabled: !root.locked
        onEditingFinished: root.writeName(text)
    }

    Text { text: qsTr("Display settings"); color: "#a0c0ff" }
    Repeater {
        model: [root.baseIndex, root.oppositeIndex]
        Column {
            id: side
            readonly property int sideIndex: modelData
            readonly property int scene: root.revision >= 0 ? root.areaScene(sideIndex) : -1
            spacing: 4
            Row {
                spacing: 4
                PortalIcon { side: modelData; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    text: side.sideIndex === root.baseIndex ? qsTr("Portal settings") : qsTr("Opposite portal")
                    color: "#e0e0e0"
                }
            }
            Row {
                spacing: 4
                C.Label { width: 60; text: qsTr("Layer:"); anchors.verticalCenter: parent.verticalCenter }
                C.ComboBox {
                    id: layerBox
                    objectName: "layerIndex" + side.sideIndex
                    readonly property int shownLayer: root.revision >= 0 ? (root.areaValue(side.sideIndex, "layerIndex") || 0) : 0
                    width: 160
                    model: root.revision >= 0 ? root.layerNames(side.scene) : []
                    currentIndex: shownLayer
                    // A new model puts the box on its first row and drops the binding: it follows
                    // the side again.
                    onModelChanged: currentIndex = Qt.binding(function() { return layerBox.shownLayer })
                    onActivated: root.writeArea(side.sideIndex, "layerIndex", index)
                }
            }
            Repeater {
                model: [{ "name": "x", "text": qsTr("Position:") + " " + qsTr("x:"), "minimum": -999999 },
                        { "name": "y", "text": qsTr("y:"), "minimum": -999999 },
                        { "name": "width", "text": qsTr("Size:") + " " + qsTr("x:"), "minimum": 0 },
                        { "name": "height", "text": qsTr("y:"), "minimum": 0 }]
                Row {
                    spacing: 4
                    C.Label { width: 90; text: modelData.text; anchors.verticalCenter: parent.verticalCenter }
                    C.SpinBox {
                        objectName: modelData.name + side.sideIndex
                        // A side may lie partly off its scene, left of or above it.
                        minimumValue: modelData.minimum
                        maximumValue: 999999
                        decimals: 0
                        readonly property real stored: root.revision >= 0 ? (root.areaValue(side.sideIndex, modelData.name) || 0) : 0
                        readonly property real shown: Math.max(minimumValue, Math.min(maximumValue, Math.round(stored)))
                        value: shown
                        // Leaving the box unchanged keeps the stored value.
                        onEditingFinished: {
                            if (value !== shown)
                                root.writeArea(side.sideIndex, modelData.name, value)
                        }
                    }
                }
            }
        }
    }

    // The opposite side's scene, scaled into the preview, with its area dragged into place.
    Row {
        spacing: 4
        PortalIcon { side: root.oppositeIndex; anchors.verticalCenter: parent.verticalCenter }
        Text { text: qsTr("Opposite portal"); color: "#a0c0ff" }
    }
    Flickable {
        id: previewView
        objectName: "oppositePreviewView"
        visible: preview.scene >= 0
        width: 300
        height: Math.min(300, preview.height)
        contentWidth: preview.width
        contentHeight: preview.height
        clip: true
    Rectangle {
        id: preview
        objectName: "oppositePreview"
        readonly property int scene: root.revision >= 0 ? root.areaScene(root.oppositeIndex) : -1
        readonly property real sceneWidth: scene >= 0 ? ProjectData.screenWidth * Math.max(1, ProjectData.getSceneDataValue(scene, "horzScreenCount") || 1) : 1
        readonly property real sceneHeight: scene >= 0 ? ProjectData.screenHeight * Math.max(1, ProjectData.getSceneDataValue(scene, "vertScreenCount") || 1) : 1
        // The whole scene fits the view at 100 %; the zoom box enlarges it from there.
        readonly property real zoom: Math.min(300 / sceneWidth, 1) * zoomBox.scaling
        width: Math.max(40, sceneWidth * zoom)
        height: Math.max(40, sceneHeight * zoom)
        color: "#202020"
        border.color: "#808080"
        clip: true
        // Makes the picture address new once a fresh capture is in the cache.
        property int pictureCounter: 0
        onSceneChanged: capturePicture()

        // The scene's background, layers and placed parts, captured small enough for the view.
        function capturePicture() {
            if (scene < 0 || typeof applicationWindow === "undefined" || !applicationWindow.captureSceneImage)
                return
            var width = Math.min(sceneWidth, 600)
            var size = { "width": width, "height": Math.max(1, Math.round(sceneHeight * width / sceneWidth)) }
            applicationWindow.captureSceneImage(scene, -1, function() { preview.pictureCounter++ }, "portalPreview",
                                                { "targetSize": size })
        }

        Image {
            objectName: "previewPicture"
            anchors.fill: parent
            cache: false
            smooth: true
            source: preview.scene >= 0 ? "image://sceneimage/%1?imageCache=1&%2".arg(preview.scene).arg(preview.pictureCounter) : ""
        }

        // Over the picture: the screen borders and, while the grid button is on, the grid.
        LayoutFrontItem {
            objectName: "previewFront"
            anchors.fill: parent
            sceneId: preview.scene
            scaling: preview.zoom
            horzMargin: 0
            vertMargin: 0
            othersVisible: false
            screenBorderVisible: true
            gridVisible: root.grid
        }

        // The base side, when both sides lie in this scene.
        Rectangle {
            visible: root.revision >= 0 && root.areaValue(root.baseIndex, "sceneId") === preview.scene
            x: (root.areaValue(root.baseIndex, "x") || 0) * preview.zoom
            y: (root.areaValue(root.baseIndex, "y") || 0) * preview.zoom
            width: (root.areaValue(root.baseIndex, "width") || 0) * preview.zoom
            height: (root.areaValue(root.baseIndex, "height") || 0) * preview.zoom
            color: "red"
            opacity: 0.5
        }
        Rectangle {
            id: oppositeArea
            objectName: "oppositeArea"
            x: root.revision >= 0 ? (root.areaValue(root.oppositeIndex, "x") || 0) * preview.zoom : 0
            y: root.revision >= 0 ? (root.areaValue(root.oppositeIndex, "y") || 0) * preview.zoom : 0
            width: Math.max(4, (root.revision >= 0 ? root.areaValue(root.oppositeIndex, "width") || 0 : 0) * preview.zoom)
            height: Math.max(4, (root.revision >= 0 ? root.areaValue(root.oppositeIndex, "height") || 0 : 0) * preview.zoom)
            color: "red"
            SequentialAnimation on opacity {
                running: preview.visible
                loops: Animation.Infinite
                NumberAnimation { from: 1; to: 0.5; duration: 500 }
                NumberAnimation { from: 0.5; to: 1; duration: 500 }
            }
        }
        // Moves and sizes the opposite side; the press that puts the focus on it moves nothing.
        FocusHandleItem {
            id: oppositeHandle
            objectName: "oppositeHandle"
            anchors.fill: parent
            itemType: Gui.ItemTypePortal
            sceneId: preview.scene
            scaling: preview.zoom
            aligning: root.magnet
            // A new scene drops the focus once its change is told: it is put back afterwards.
            onSceneIdChanged: Qt.callLater(root.focusOpposite)
        }
        MouseArea {
            objectName: "oppositeMouseArea"
            anchors.fill: parent
            enabled: !root.locked
            property bool following: false
            onPressed: {
                following = false
                if (!root.oppositeFocused()) {
                    root.focusOpposite()
                    return
                }
                UndoRedo.beginSequence("setTransitionPortalArea")
                oppositeHandle.onPressed(mouse.x, mouse.y, mouse.modifiers & ~Qt.ControlModifier)
                following = root.oppositeFocused()
                if (!following) {
                    UndoRedo.endSequence()
                    root.focusOpposite()
                }
            }
            onPositionChanged: {
                if (following && oppositeHandle.onPositionChanged(mouse.x, mouse.y, mouse.modifiers))
                    root.revision++
            }
            onReleased: {
                if (!following)
                    return
                following = false
                oppositeHandle.onReleased(mouse.x, mouse.y, mouse.modifiers)
                UndoRedo.endSequence()
                root.focusOpposite()
                root.revision++
                root.portalEdited()
            }
        }
    }
    }

    Row {
        spacing: 4
        visible: preview.scene >= 0
        height: 40
        ZoomSpinBox { id: zoomBox; objectName: "previewZoom"; scrollView: null }
        C.Button {
            objectName: "Magnet"
            text: qsTr("Magnet")
            checkable: true
            checked: root.magnet
            onClicked: root.magnet = checked
        }
        C.Button {
            objectName: "Grid"
            text: qsTr("Grid")
            checkable: true
            checked: root.grid
            onClicked: root.grid = checked
        }
    }
}
