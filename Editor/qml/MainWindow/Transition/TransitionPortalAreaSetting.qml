import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Qt.labs.settings 1.0
import Brask.qel 1.0
import "../../Controls"
import "../../QtControls" as C
import "../../Singletons"
import "../Scene"
import "TransitionFlowLinkLogic.js" as Logic

// One side of a portal: the scene and layer it lies on, its place and size, and which of its
// coordinates a player keeps on arriving. Every edit is an undo step.
Column {
    id: root
    property int portalId: -1
    property int index: 0
    property int revision: 0
    property string sceneTreeJson: ""
    // The portal is passed both ways: a player may go back through it at once.
    property bool mutualMove: false
    property var portalList: null
    property bool loading: false
    signal areaChanged()
    // This view drew the portal anew while its other side was dragged here.
    signal portalUpdated()
    spacing: 4

    function value(name) {
        return revision >= 0 && portalId >= 0 ? ProjectData.getTransitionPortalAreaValue(portalId, index, name) : undefined
    }

    // The place and size are single steps, so spinning a box in quick turns makes one step.
    readonly property var singleSteps: ["x", "y", "width", "height"]

    // The undo step's name; the width step keeps the name the editor has always given it.
    function stepName(name) {
        return "setTransitionPortalArea " + (name === "width" ? "widdth" : name)
    }

    function write(name, newValue) {
        if (portalId < 0 || value(name) === newValue)
            return
        var single = singleSteps.indexOf(name) >= 0
        if (single)
            UndoRedo.beginSingle(stepName(name))
        else
            UndoRedo.beginSequence(stepName(name))
        var layer = value("layerIndex")
        ProjectData.setTransitionPortalAreaValue(portalId, index, name, newValue)
        if (single)
            UndoRedo.endSingle()
        else
            UndoRedo.endSequence()
        revision++
        areaChanged()
        // This view's handle and drawing follow the new value; another scene reloads the view.
        areaHandle.refresh()
        preview.redrawPortal()
        // Another scene: its last layer when the old index lies past it, else its first.
        if (name === "sceneId") {
            var count = sceneLayerCount(newValue)
            write("layerIndex", count <= 0 ? -1 : layer >= count ? count - 1 : 0)
        }
    }

    // The portal's own value, one step like the area's.
    function writePortal(name, newValue) {
        if (portalId < 0 || ProjectData.getTransitionPortalValue(portalId, name) === newValue)
            return
        UndoRedo.beginSequence("setTransitionPortalArea " + name)
        ProjectData.setTransitionPortalValue(portalId, name, newValue)
        UndoRedo.endSequence()
        revision++
        areaChanged()
    }

    function sceneLayerCount(sceneId) {
        return sceneId >= 0 ? ProjectData.getSceneDataValue(sceneId, "layerCount") || 0 : 0
    }
    // "None" first, then the layers of the area's scene.
    function layerChoices(sceneId) {
        var names = [qsTr("None")]
        for (var i = 0; i < sceneLayerCount(sceneId); i++)
            names.push(ProjectData.getSceneLayerName(sceneId, i))
        return names
    }

    // The portal drawn again on this side's layer, and the host told so.
    function updatePortal() {
        var layer = value("layerIndex")
        if (layer !== undefined && layer >= 0)
            preview.redrawLayer(layer)
        portalUpdated()
    }
    // The other view moved this side: its boxes and its drawing follow.
    function refreshPortal() {
        revision++
        preview.redrawPortal()
    }

    function updateSettings() {
        sceneTreeJson = Logic.treeWithFirst(ProjectData.getSceneTreeJson(), -1, qsTr("None"))
        revision++
        preview.reload()
    }

    // Another portal or side loads at once: the host's own reload may come before the view
    // has the new portal.
    onPortalIdChanged: updateSettings()
    onIndexChanged: updateSettings()
    // Shown again, it reads what changed while it was hidden.
    onVisibleChanged: if (visible) updateSettings()

    // The selector toggles its own bits; it is shown the stored ones again after each change.
    onRevisionChanged: {
        loading = true
        reEnterDirections.directionBit = value("rePortalDirectionBit") || 0
        loading = false
    }

    Row {
        spacing: 8
        Image {
            objectName: "portalAreaIcon" + root.index
            width: 40
            height: 40
            source: "../../../icon/" + (root.index === 0 ? "icon_12.png" : "icon_13.png")
        }
        C.Label { text: qsTr("Portal settings"); anchors.verticalCenter: parent.verticalCenter }
    }
    Row {
        spacing: 4
        C.Label { text: qsTr("Scene:"); anchors.verticalCenter: parent.verticalCenter }
        SettingPicker { view: root; name: "sceneId"; itemTreeJson: root.sceneTreeJson }
    }
    Row {
        spacing: 4
        C.Label { width: 60; text: qsTr("Layer:"); anchors.verticalCenter: parent.verticalCenter }
        C.ComboBox {
            objectName: "layerIndex" + root.index
            width: 160
            readonly property int sceneId: root.revision >= 0 && root.value("sceneId") !== undefined ? root.value("sceneId") : -1
            model: root.layerChoices(sceneId)
            currentIndex: root.revision >= 0 ? Math.max(0, Math.min(count - 1, (root.value("layerIndex") === undefined ? -1 : root.value("layerIndex")) + 1)) : 0
            onActivated: root.write("layerIndex", index - 1)
        }
    }
    // "Position:" x and y, then "Size:" x and y.
    Repeater {
        model: [{ "title": qsTr("Position:"), "name": "x", "text": qsTr("x:"), "minimum": -999999 },
                { "name": "y", "text": qsTr("y:"), "minimum": -999999 },
                { "title": qsTr("Size:"), "name": "width", "text": qsTr("x:"), "minimum": 0 },
                { "name": "height", "text": qsTr("y:"), "minimum": 0 }]
        Row {
            spacing: 4
            C.Label { width: 60; text: modelData.title || ""; anchors.verticalCenter: parent.verticalCenter }
            C.Label { width: 20; text: modelData.text; anchors.verticalCenter: parent.verticalCenter }
            C.SpinBox {
                id: areaBox
                objectName: modelData.name + root.index
                // An area may lie partly off the scene, left of or above it.
                minimumValue: modelData.minimum
                maximumValue: 999999
                decimals: 0
                readonly property real stored: root.value(modelData.name) || 0
                // What the box can show of the stored value: whole dots within its range.
                readonly property real shown: Math.max(minimumValue, Math.min(maximumValue, Math.round(stored)))
                value: shown
                // Leaving the box unchanged keeps the stored value, fraction or not.
                onEditingFinished: {
                    if (value !== shown)
                        root.write(modelData.name, value)
                }
            }
        }
    }
    C.Label { text: qsTr("Player appearance position:") }
    Column {
        leftPadding: 16
        spacing: 4
        SettingFlag { view: root; name: "keepHorzPosition"; text: qsTr("Fit relative horizontal position between the portals") }
        SettingFlag { view: root; name: "keepVertPosition"; text: qsTr("Fit relative vertical position between the portals") }
    }
    C.Label { text: qsTr("Re-enter this portal if a direction is input on the portal:") }
    Column {
        leftPadding: 16
        spacing: 4
        EightDirectionSelection {
            id: reEnterDirections
            objectName: "rePortalDirection" + root.index
            enabled: root.mutualMove
            onDirectionBitChanged: {
                if (!root.loading)
                    root.write("rePortalDirectionBit", directionBit)
            }
        }
        C.CheckBox {
            objectName: "reverseRePortalDirection"
            visible: root.index === 0
            enabled: root.mutualMove
            text: qsTr("Set reverse directions to portal B")
            readonly property bool shown: root.revision >= 0 && root.portalId >= 0
                                          && ProjectData.getTransitionPortalValue(root.portalId, "reverseRePortalDirection") === true
            checked: shown
            // A click sets the box itself; it follows the portal again, so that the next portal
            // shown shows its own flag.
            onClicked: {
                root.writePortal("reverseRePortalDirection", checked)
                checked = Qt.binding(function() { return shown })
            }
        }
    }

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
        // Half size at first; the tool bar's slider and Ctrl with the wheel zoom it.
        readonly property double scaling: areaZoom.scaling
        readonly property alias focusHandle: areaHandle
        // As wide as the view, down to its foot.
        width: root.width
        height: Math.max(200, root.height - y - 32)
        visible: sceneId >= 0
        color: Theme.outsideArea
        border.color: "black"

        // The layers are stacked from the last one up.
        function redrawLayer(layerIndex) {
            var layer = areaLayers.itemAt(layerCount - 1 - layerIndex)
            if (layer && root.portalId >= 0)
                layer.parts.updatePortal(root.portalId)
        }
        function redrawPortal() {
            for (var i = 0; i < areaLayers.count; i++)
                redrawLayer(i)
        }
        // Everything drawn is read anew from the project: the background, each layer's tiles and
        // parts, the portal on them and the front overlay.
        function refreshDrawing() {
            areaBackground.refresh()
            for (var i = 0; i < areaLayers.count; i++) {
                var layer = areaLayers.itemAt(i)
                if (layer) {
                    layer.tiles.refresh()
                    layer.parts.refresh()
                }
            }
            redrawPortal()
            areaFront.refresh()
        }
        function reload() {
            var scene = sceneId
            layerCount = scene >= 0 ? ProjectData.getSceneDataValue(scene, "layerCount") || 0 : 0
            horzScreenCount = scene >= 0 ? ProjectData.getSceneDataValue(scene, "horzScreenCount") || 1 : 1
            vertScreenCount = scene >= 0 ? ProjectData.getSceneDataValue(scene, "vertScreenCount") || 1 : 1
            areaHandle.setFocusIdIdx(root.portalId, root.index)
            areaHandle.refresh()
            refreshDrawing()
            // Once the content has the scene's size.
            Qt.callLater(scrollToFocus)
        }
        // The area edited comes into sight; nothing focused moves nothing.
        function scrollToFocus() {
            var rect = areaHandle.getFocusRect()
            if (rect[0] === 0 && rect[1] === 0 && rect[2] === 0 && rect[3] === 0)
                return
            areaView.scrollToMinMax((rect[0] + horzMargin) * scaling, (rect[1] + vertMargin) * scaling,
                                    (rect[2] + horzMargin) * scaling, (rect[3] + vertMargin) * scaling)
        }
        onSceneIdChanged: reload()

        Settings {
            category: "TransitionPortalAreaSetting.gridButton." + root.index
            property alias checked: areaGrid.checked
        }
        Rectangle {
            id: areaTools
            x: 1
            y: 1
            width: parent.width - 2
            height: 40
            color: Theme.window2
            MiniZoomSlider {
                id: areaZoom
                objectName: "portalZoom" + root.index
                x: 4
                anchors.verticalCenter: parent.verticalCenter
                scrollView: areaView
                Component.onCompleted: setScaling(0.5)
            }
            Row {
                anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
                spacing: 4
                // name reported to tutorials, icon, tooltip, the toggle
                Repeater {
                    model: [["Magnet", "magnet", qsTr("Snap to grid"), areaMagnet], ["Grid", "grid", qsTr("Show/hide grid"), areaGrid]]
                    MiniIconButton {
                        objectName: "portal" + modelData[0] + root.index
                        imageSource: "../../../icon/" + modelData[1] + ".png"
                        tooltip: modelData[2]
                        checkable: true
                        checked: modelData[3].checked
                        onClicked: {
                            modelData[3].checked = !modelData[3].checked
                            checked = Qt.binding(function() { return modelData[3].checked })
                            TutorialManager.onButtonClicked(modelData[0])
                        }
                    }
                }
            }
            QtObject { id: areaMagnet; property bool checked: false }
            QtObject { id: areaGrid; property bool checked: true }
        }
        ZoomAnchorScrollView {
            id: areaView
            objectName: "portalAreaView" + root.index
            anchors { fill: parent; topMargin: areaTools.height + 1; margins: 1 }
            zoomSpinBox: areaZoom
            mouseMiddleFlickMouseArea: areaFlick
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
                    LayoutBgItem { id: areaBackground; sceneId: preview.sceneId; scaling: preview.scaling }
                    Repeater {
                        id: areaLayers
                        model: preview.layerCount
                        Item {
                            readonly property int layerIndex: preview.layerCount - 1 - index
                            readonly property alias parts: layerParts
                            readonly property alias tiles: layerTiles
                            anchors.fill: parent
                            LayoutImageItem {
                                id: layerTiles
                                sceneId: preview.sceneId
                                layerIndex: parent.layerIndex
                                scaling: preview.scaling
                                wallVisible: false
                            }
                            ScenePartItem {
                                id: layerParts
                                objectName: "portalAreaParts" + root.index
                                sceneId: preview.sceneId
                                layerIndex: parent.layerIndex
                                scaling: preview.scaling
                                portalVisible: true
                                portalId: root.portalId
                                idx: root.index
                            }
                        }
                    }
                    LayoutFrontItem {
                        id: areaFront
                        objectName: "portalAreaFront" + root.index
                        sceneId: preview.sceneId
                        scaling: preview.scaling
                        gridVisible: areaGrid.checked
                    }
                    FocusHandleItem {
                        id: areaHandle
                        anchors.fill: parent
                        itemType: Gui.ItemTypePortal
                        sceneId: preview.sceneId
                        scaling: preview.scaling
                        aligning: areaMagnet.checked
                    }
                }
                // The margins take presses as well: an area may be dragged partly off the scene.
                MouseArea {
                    objectName: "portalAreaMouseArea" + root.index
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    property bool dragging: false
                    function sceneX(x) { return Math.round(x - areaScene.x) }
                    function sceneY(y) { return Math.round(y - areaScene.y) }
                    onPressed: {
                        var x = sceneX(mouse.x), y = sceneY(mouse.y)
                        if (mouse.button === Qt.RightButton) {
                            root.openPortalMenu(x, y)
                            return
                        }
                        UndoRedo.beginSequence("setTransitionPortalArea onPressed")
                        dragging = true
                        areaHandle.onPressed(x, y, mouse.modifiers & ~Qt.ControlModifier)
                        // Another portal pressed: the list shows it, and this press drags nothing.
                        var other = areaHandle.focusId
                        if (other >= 0 && other !== root.portalId) {
                            dragging = false
                            UndoRedo.endSequence()
                            mouse.accepted = false
                            if (root.portalList)
                                root.portalList.setSelectedIdList([other])
                        }
                    }
                    onPositionChanged: {
                        if (!dragging || !areaHandle.onPositionChanged(sceneX(mouse.x), sceneY(mouse.y), mouse.modifiers))
                            return
                        preview.redrawPortal()
                        // The boxes follow the drag, and those of the other side when it was dragged here.
                        root.revision++
                        if (areaHandle.focusIdx !== root.index)
                            root.updatePortal()
                    }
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
        // The middle button pans anywhere; Ctrl with the wheel zooms about the pointer.
        MouseMiddleFlickMouseArea {
            id: areaFlick
            scrollView: areaView
            horzLimit: false
            vertLimit: false
        }
        ControlZoomMouseArea {
            anchors.fill: areaView
            scrollView: areaView
            zoomSpinBox: areaZoom
        }
    }

    // The portal menu: the portal under a right press, and where the press was in dots.
    function openPortalMenu(x, y) {
        var hit = areaHandle.hitTest(x, y, 0)
        portalMenu.portalUnder = hit[0]
        portalMenu.at = [Math.floor(x / preview.scaling), Math.floor(y / preview.scaling)]
        if (hit[0] >= 0)
            areaHandle.setFocusIdIdx(hit[0], hit[1])
        portalMenu.popup()
    }
    function portalsChanged(ids) {
        if (portalList) {
            portalList.refresh()
            if (ids && ids.length > 0)
                portalList.setSelectedIdList(ids)
        }
        updateSettings()
        areaChanged()
    }
    function addPortal() {
        if (!portalList)
            return -1
        var id = portalList.addPortal(index, preview.sceneId, value("layerIndex"), portalMenu.at[0], portalMenu.at[1])
        portalsChanged(id >= 0 ? [id] : [])
        return id
    }
    function deletePortal(id) {
        if (portalList && portalList.deleteIdList([id], false))
            portalsChanged([])
    }
    // The pasted portals' area of this side goes onto this scene and layer, at the press point.
    function pastePortals() {
        UndoRedo.beginSequence("pastePortalList")
        var ids = ProjectData.pastePortalList(-1)
        var values = { "sceneId": preview.sceneId, "layerIndex": value("layerIndex"), "x": portalMenu.at[0], "y": portalMenu.at[1] }
        for (var i = 0; i < ids.length; i++) {
            for (var name in values)
                ProjectData.setTransitionPortalAreaValue(ids[i], index, name, values[name])
        }
        UndoRedo.endSequence()
        portalsChanged(ids)
        return ids
    }

    Q.Menu {
        id: portalMenu
        objectName: "transitionPortalPopup"
        title: qsTr("Portal menu")
        property int portalUnder: -1
        property var at: [0, 0]
        // The portal under the press is focused while the menu is open only.
        onPopupVisibleChanged: {
            if (!__popupVisible && root.portalId >= 0)
                areaHandle.setFocusIdIdx(root.portalId, root.index)
        }
        Q.MenuItem {
            objectName: "addPortalMi"
            text: qsTr("Add portal")
            enabled: portalMenu.portalUnder < 0 && root.portalList !== null
            onTriggered: root.addPortal()
        }
        Q.MenuItem {
            objectName: "copyPortalMi"
            text: qsTr("Copy")
            enabled: portalMenu.portalUnder >= 0
            onTriggered: ProjectData.copyPortalList([portalMenu.portalUnder])
        }
        Q.MenuItem {
            objectName: "cutPortalMi"
            text: qsTr("Cut")
            enabled: portalMenu.portalUnder >= 0 && root.portalList !== null
            onTriggered: {
                ProjectData.copyPortalList([portalMenu.portalUnder])
                root.deletePortal(portalMenu.portalUnder)
            }
        }
        Q.MenuItem {
            objectName: "pastePortalMi"
            text: qsTr("Paste")
            enabled: ProjectData.mimeType === "Portal/ItemList"
            onTriggered: root.pastePortals()
        }
        Q.MenuItem {
            objectName: "deletePortalMi"
            text: qsTr("Delete")
            enabled: portalMenu.portalUnder >= 0 && root.portalList !== null
            onTriggered: root.deletePortal(portalMenu.portalUnder)
        }
    }
}
