import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Window 2.15
import Brask.qel 1.0
import "../../Controls"
import "../../QtControls" as C
import "../../Dialog"
import "../../Js/Tutorial.js" as Tutorial
import "SceneSettingsLogic.js" as Logic

// The scene's own settings: its tilesets, memo, music, background, layer scroll speeds, gravity and air
// resistance, automatic scrolling, the player's and the camera's areas, the menu layers and the
// filter effects, written together as one undo step when the user confirms.
C.DialogWindow {
    id: dialog
    title: qsTr("Scene settings")
    // Wide enough for its widest row, so that the first look needs no sideways scrolling.
    width: Math.min(Screen.desktopAvailableWidth, Math.max(520, settingsGrid.width + 40))
    height: 640
    modality: Qt.ApplicationModal
    property int sceneId: -1
    // A scene not made yet: the controls show the values a new scene starts with, and OK hands
    // the name, every value and the writer of the filter effects to
    // createHandler(name, pairs, writeEffects), which makes the scene and calls
    // writeEffects(id) in the same step; a false answer keeps the dialog open.
    property bool isNew: false
    property var newValues: ({})
    property var createHandler: null
    // A scene's new name: nameHandler(name, proceed) calls proceed with the name to write, or
    // not at all to keep the dialog open.
    property var nameHandler: function(name, proceed) { proceed(name) }
    // The writing of a scene's changed settings: changeHandler(sceneId, write) runs write, with
    // whatever its host does around it.
    property var changeHandler: function(id, write) { write() }
    property alias sceneName: nameField.text
    // The undo service the settings are written in.
    property var undoRedo: UndoRedo
    readonly property bool menuScene: sceneId === Gui.MenuSceneId
    // The tilesets the scene draws with, as chosen and as stored.
    property var tilesetIds: []
    property var storedTilesetIds: []
    property var tilesetChoices: []
    property var tilesetNames: []
    // Asks before a tileset the scene uses leaves it; the answer 1 goes ahead.
    property var confirmChange: function(text, callback) {
        applicationWindow.confirm(qsTr("Confirmation"), text, callback)
    }
    property var layerSpeeds: []
    // The values as the controls showed them on opening, rounded or bounded by the controls.
    property var shownPairs: []
    property var preloadIds: []
    // The menu scene's layers the menu choices offer.
    property var menuLayerIds: []
    property var menuLayerNames: []
    // The filter effects are edited on a copy, written back only when confirmed and changed.
    readonly property alias filterEffectModel: filterEffectModel
    property bool filterEffectsEdited: false
    // The dialog of one effect, made on first use.
    property var filterEffectDialog: null
    signal applied()

    function value(name) {
        return isNew ? newValues[name] : ProjectData.getSceneDataValue(sceneId, name)
    }

    function reloadChoices() {
        var images = ProjectData.getImageIdList().filter(function(id) { return !ProjectData.getImageDataValue(id, "folder") })
        imageBox.nameList = [qsTr("(None)")].concat(images.map(function(id) { return String(ProjectData.getImageDataValue(id, "name")) }))
        imageBox.idList = [-1].concat(images)
        var tilesets = ProjectData.getTilesetIdList().filter(function(id) { return !ProjectData.getTilesetDataValue(id, "folder") })
        tilesetNames = tilesets.map(function(id) { return String(ProjectData.getTilesetDataValue(id, "name")) })
        tilesetChoices = tilesets
        var bgms = ProjectData.getBgmIdList().filter(function(id) { return !ProjectData.getBgmDataValue(id, "folder") })
        bgmBox.nameList = [qsTr("(None)")].concat(bgms.map(function(id) { return String(ProjectData.getBgmDataValue(id, "name")) }))
        bgmBox.idList = [-1].concat(bgms)
        var count = ProjectData.getSceneDataValue(Gui.MenuSceneId, "layerCount") || 0
        var ids = [], names = []
        for (var i = 0; i < count; i++) {
            ids.push(ProjectData.getSceneLayerId(Gui.MenuSceneId, i))
            names.push(ProjectData.getSceneLayerName(Gui.MenuSceneId, i))
        }
        menuLayerNames = names
        menuLayerIds = ids
        initialMenuBox.nameList = [qsTr("(None)")].concat(names)
        initialMenuBox.idList = [-1].concat(ids)
    }

    function open(id) {
        isNew = false
        sceneId = id
        nameField.text = ProjectData.getSceneDataValue(id, "name")
        fill()
    }

    // With the vacant name and the values a new scene starts with.
    function openNew(name) {
        isNew = true
        sceneId = -1
        nameField.text = name
        newValues = Logic.newSceneValues(ProjectData.screenWidth, ProjectData.screenHeight, ProjectData.gameType === 0)
        fill()
    }

    function fill() {
        reloadChoices()
        horzCount.value = value("horzScreenCount") || 1
        vertCount.value = value("vertScreenCount") || 1
        storedTilesetIds = (value("tilesetIdList") || []).map(function(id) { return Number(id) })
        tilesetIds = storedTilesetIds.slice()
        memoField.text = value("memo")
        setBgm.checked = value("playBgmType") !== 2
        takeOverBgm.checked = !setBgm.checked
        bgmBox.itemId = value("bgmId")
        loopBgm.checked = value("loopBgmFlag")
        colorR.value = value("bgColorR")
        colorG.value = value("bgColorG")
        colorB.value = value("bgColorB")
        bgImage.checked = value("setBgImageFlag")
        imageBox.itemId = value("bgImageId")
        placementBox.currentIndex = value("bgImagePlacement")
        bgSpeed.value = value("bgImageMoveSpeed")
        bgDirection.value = value("bgImageMoveDirection")
        layerSpeeds = value("layerMoveSpeed") || []
        gravity.value = value("gravityAccel")
        gravityDirection.value = value("gravityDirection")
        airResistance.value = value("airResistance") * 100
        autoScroll.checked = value("screenAutoScroll")
        scrollSpeed.value = value("screenAutoScrollSpeed")
        scrollDirection.value = value("screenAutoScrollDirection")
        areaFields.setRect([value("limitAreaX"), value("limitAreaY"), value("limitAreaWidth"), value("limitAreaHeight")])
        cameraFields.setRect([value("limitCameraX"), value("limitCameraY"), value("limitCameraWidth"),
                              value("limitCameraHeight")])
        initialMenuBox.itemId = value("initialMenuLayerId")
        preloadIds = (value("preloadMenuLayerIdList") || []).map(function(id) { return Number(id) })
        // A scene being made collects its effects on a stand-in with the layers it will have.
        if (!isNew)
            filterEffectModel.itemId = sceneId
        filterEffectModel.newScene = isNew
        filterEffectModel.refresh()
        filterEffectsEdited = false
        refreshEffectPreview()
        shownPairs = values()
        show()
    }

    // The dialog's values, in the order they are written.
    function values() {
        var area = areaFields.rect()
        var camera = cameraFields.rect()
        var chosen = {
            "horzScreenCount": horzCount.value, "vertScreenCount": vertCount.value,
            "tilesetIdList": tilesetIds, "memo": memoField.text, "playBgmType": takeOverBgm.checked ? 2 : 1, "bgmId": bgmBox.itemId,
            "loopBgmFlag": loopBgm.checked, "bgColorR": colorR.value, "bgColorG": colorG.value, "bgColorB": colorB.value,
            "setBgImageFlag": bgImage.checked, "bgImageId": imageBox.itemId, "bgImagePlacement": placementBox.currentIndex,
            "bgImageMoveSpeed": bgSpeed.value, "bgImageMoveDirection": bgDirection.value, "layerMoveSpeed": layerSpeeds,
            "gravityAccel": gravity.value, "gravityDirection": gravityDirection.value,
            "airResistance": airResistance.value / 100, "screenAutoScroll": autoScroll.checked,
            "screenAutoScrollSpeed": scrollSpeed.value, "screenAutoScrollDirection": scrollDirection.value,
            "limitAreaX": area[0], "limitAreaY": area[1], "limitAreaWidth": area[2], "limitAreaHeight": area[3],
            "limitCameraX": camera[0], "limitCameraY": camera[1], "limitCameraWidth": camera[2],
            "limitCameraHeight": camera[3], "initialMenuLayerId": initialMenuBox.itemId,
            "preloadMenuLayerIdList": preloadIds
        }
        return Logic.settingNames.map(function(name) { return [name, chosen[name]] })
    }

    function accept() {
        if (isNew) {
            if (createHandler && !createHandler(nameField.text, values(),
                                                function(id) { filterEffectModel.applyToScene(id) }))
                return
            close()
            applied()
            return
        }
        if (sceneId < 0) {
            close()
            return
        }
        // The scene keeps its own name without a question; the menu scene keeps it always.
        var oldName = value("name")
        if (menuScene || nameField.text === oldName || nameField.text === "")
            applyChange(oldName)
        else
            nameHandler(nameField.text, applyChange)
    }

    function applyChange(name) {
        var id = sceneId
        nameField.text = name
        var pairs = [["name", name]].concat(Logic.touchedOnly(values(), shownPairs, value))
        changeHandler(id, function() {
            Logic.applySettings(undoRedo, function(key, v) { ProjectData.setSceneDataValue(id, key, v) }, value, pairs,
                                filterEffectsEdited ? function() { filterEffectModel.applyToScene(id) } : null)
        })
        close()
        applied()
    }

    function wholeScene() {
        return Logic.wholeArea(ProjectData.screenWidth, ProjectData.screenHeight, horzCount.value, vertCount.value)
    }

    // Dropping a tileset the scene holds clears its tiles when applied, so it is asked first.
    function toggleTileset(tilesetId, on) {
        var change = function() {
            var ids = tilesetIds.filter(function(id) { return id !== tilesetId })
            if (on)
                ids.push(tilesetId)
            tilesetIds = ids
        }
        if (on || storedTilesetIds.indexOf(tilesetId) < 0) {
            change()
            return
        }
        confirmChange(qsTr("Changing a registered tileset might change a scene configuration.\nAre you sure?"),
                      function(answer) { if (answer === 1) change() })
    }

    function refreshEffectPreview() {
        effectPreview.refresh(filterEffectModel.getJson())
    }

    function filterEffectsChanged() {
        filterEffectsEdited = true
        refreshEffectPreview()
    }

    // Opens the effect dialog on layerIndex and json; OK hands done(layerIndex, json) the result.
    function editFilterEffect(layerIndex, json, done) {
        // The settings control it holds is too heavy to build with every scene dialog.
        if (!filterEffectDialog)
            filterEffectDialog = filterEffectDialogComponent.createObject(dialog)
        filterEffectDialog.sceneId = sceneId
        filterEffectDialog.layerNames = isNew ? filterEffectModel.getLayerNameList() : null
        filterEffectDialog.layerIndex = layerIndex
        filterEffectDialog.jsonStr = json
        filterEffectDialog.callback = function() {
            done(filterEffectDialog.layerIndex, filterEffectDialog.getJsonStr())
            filterEffectsChanged()
            filterEffectDialog.close()
        }
        filterEffectDialog.show()
    }

    function addFilterEffect() {
        Tutorial.report("onButtonClicked", "SceneFilterEffect+")
        editFilterEffect(0, "{}", function(layerIndex, json) { filterEffectModel.appendNew(layerIndex, json) })
    }

    function deleteFilterEffect(id) {
        Tutorial.report("onButtonClicked", "SceneFilterEffect-")
        filterEffectModel.deleteById(id)
        filterEffectsChanged()
    }

    function changeFilterEffect(id, layerIndex, json, ignored) {
        editFilterEffect(layerIndex, json, function(newLayerIndex, newJson) {
            filterEffectModel.updateItem(id, newLayerIndex, newJson, ignored)
        })
    }

    function toggleFilterEffect(id, layerIndex, json, ignored) {
        Tutorial.report("onButtonClicked", "Prohibited")
        filterEffectModel.updateItem(id, layerIndex, json, !ignored)
        filterEffectsChanged()
    }

    function togglePreload(layerId, on) {
        var ids = preloadIds.filter(function(id) { return id !== layerId })
        if (on)
            ids.push(layerId)
        preloadIds = ids
    }

    SceneFilterEffectListModel { id: filterEffectModel }
    Component { id: filterEffectDialogComponent; SceneFilterEffectDialog {} }

    // A rectangle in scene pixels with its "Whole" button.
    component RectFields: Row {
        spacing: 4
        function rect() { return [x0.value, y0.value, w0.value, h0.value] }
        function setRect(r) { x0.value = r[0]; y0.value = r[1]; w0.value = r[2]; h0.value = r[3] }
        Q.SpinBox { id: x0; minimumValue: 0; maximumValue: 999999 }
        Q.SpinBox { id: y0; minimumValue: 0; maximumValue: 999999 }
        Q.SpinBox { id: w0; minimumValue: 1; maximumValue: 999999 }
        Q.SpinBox { id: h0; minimumValue: 1; maximumValue: 999999 }
        C.Button { objectName: "whole"; text: qsTr("Whole"); onClicked: parent.setRect(dialog.wholeScene()) }
    }

    Q.ScrollView {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: buttons.top; margins: 8 }
        Grid {
            id: settingsGrid
            columns: 2
            spacing: 6
            C.DialogCaption { text: qsTr("Name") }
            Q.TextField { id: nameField; objectName: "sceneName"; width: 300; enabled: !dialog.menuScene }
            C.DialogCaption { text: qsTr("Screens:") }
            // The layers' grids must fit in memory: each count is bounded by the other.
            Row {
                spacing: 4
                C.SpinBox {
                    id: horzCount
                    objectName: "horzScreenCount"
                    width: 100
                    minimumValue: 1
                    maximumValue: ProjectData.getMaxSceneScreenCount(true, vertCount.value)
                }
                C.SpinBox {
                    id: vertCount
                    objectName: "vertScreenCount"
                    width: 100
                    minimumValue: 1
                    maximumValue: ProjectData.getMaxSceneScreenCount(false, horzCount.value)
                }
            }
            C.DialogCaption { text: qsTr("Tilesets") }
            Column {
                // An empty cell would be skipped by the grid and shift every row after it.
                C.DialogCaption { visible: dialog.tilesetChoices.length === 0; text: qsTr("(None)") }
                Repeater {
                    model: dialog.tilesetChoices.length
                    C.CheckBox {
                        objectName: "tileset" + index
                        text: dialog.tilesetNames[index] || ""
                        checked: dialog.tilesetIds.indexOf(dialog.tilesetChoices[index]) >= 0
                        onClicked: {
                            dialog.toggleTileset(dialog.tilesetChoices[index], checked)
                            checked = Qt.binding(function() { return dialog.tilesetIds.indexOf(dialog.tilesetChoices[index]) >= 0 })
                        }
                    }
                }
            }

            C.DialogCaption { text: qsTr("Memo") }
            Q.TextArea { id: memoField; objectName: "memo"; width: 300; height: 60 }

            C.DialogCaption { text: qsTr("BGM") }
            Column {
                spacing: 4
                enabled: !dialog.menuScene
                Q.ExclusiveGroup { id: bgmGroup }
                Row {
                    spacing: 6
                    C.RadioButton { id: setBgm; objectName: "setBgm"; text: qsTr("Set BGM"); exclusiveGroup: bgmGroup; checked: true }
                    NameIdComboBox { id: bgmBox; objectName: "bgm"; width: 160; enabled: setBgm.checked && idList.length > 0 }
                    C.CheckBox { id: loopBgm; objectName: "loopBgm"; text: qsTr("Loop BGM"); enabled: setBgm.checked }
                }
                C.RadioButton { id: takeOverBgm; objectName: "takeOverBgm"; text: qsTr("Take over BGM"); exclusiveGroup: bgmGroup }
            }

            C.DialogCaption { text: qsTr("Background color") }
            Row {
                spacing: 6
                Column {
                    Q.Slider { id: colorR; objectName: "bgColorR"; width: 200; minimumValue: 0; maximumValue: 255; stepSize: 1 }
                    Q.Slider { id: colorG; objectName: "bgColorG"; width: 200; minimumValue: 0; maximumValue: 255; stepSize: 1 }
                    Q.Slider { id: colorB; objectName: "bgColorB"; width: 200; minimumValue: 0; maximumValue: 255; stepSize: 1 }
                }
                Rectangle { width: 40; height: 40; color: Qt.rgba(colorR.value / 255, colorG.value / 255, colorB.value / 255, 1) }
            }

            C.DialogCaption { text: qsTr("Background image") }
            Column {
                spacing: 4
                C.CheckBox { id: bgImage; objectName: "setBgImage"; text: qsTr("Set background image") }
                Row {
                    spacing: 6
                    enabled: bgImage.checked
                    NameIdComboBox { id: imageBox; objectName: "bgImage"; width: 160 }
                    C.ComboBox {
                        id: placementBox
                        objectName: "bgImagePlacement"
                        width: 170
                        model: [qsTr("Center"), qsTr("Magnify"), qsTr("Tiling"), qsTr("Magnify with keeping ratio")]
                    }
                }
                Row {
                    spacing: 6
                    enabled: bgImage.checked
                    C.DialogCaption { text: qsTr("Scroll speed:"); anchors.verticalCenter: parent.verticalCenter }
                    C.SpinBox { id: bgSpeed; objectName: "bgImageMoveSpeed"; width: 120; minimumValue: 0; maximumValue: 9999; decimals: 2 }
                    C.DialogCaption { text: qsTr("Direction:"); anchors.verticalCenter: parent.verticalCenter }
                    C.SpinBox { id: bgDirection; objectName: "bgImageMoveDirection"; width: 110; minimumValue: 0; maximumValue: 360; decimals: 1 }
                }
            }

            C.DialogCaption { text: qsTr("Layer scroll speed(%):") }
            Column {
                spacing: 2
                C.DialogCaption { visible: dialog.layerSpeeds.length === 0; text: qsTr("(None)") }
                Repeater {
                    model: dialog.layerSpeeds.length
                    Row {
                        spacing: 6
                        C.DialogCaption { width: 120; text: ProjectData.getSceneLayerName(dialog.sceneId, index); elide: Text.ElideRight }
                        C.SpinBox {
                            objectName: "layerSpeed" + index
                            width: 120
                            minimumValue: 0
                            maximumValue: 9999
                            decimals: 1
                            value: dialog.layerSpeeds[index]
                            onEditingFinished: {
                                var speeds = dialog.layerSpeeds.slice()
                                speeds[index] = value
                                dialog.layerSpeeds = speeds
                                value = Qt.binding(function() { return dialog.layerSpeeds[index] })
                            }
                        }
                    }
                }
            }

            C.DialogCaption { text: qsTr("Gravity and air resistance:") }
            Grid {
                columns: 2
                spacing: 4
                C.DialogCaption { text: qsTr("Gravity:") }
                C.SpinBox { id: gravity; objectName: "gravityAccel"; width: 130; minimumValue: -9999; maximumValue: 9999; decimals: 2 }
                C.DialogCaption { text: qsTr("Gravity direction:") }
                // The direction as a dial and as its value, each following the other.
                Row {
                    spacing: 4
                    DirectionInput {
                        objectName: "gravityDirectionDial"
                        width: 40
                        height: 40
                        angle: gravityDirection.value
                        onEdited: {
                            gravityDirection.value = Math.round(angle * 10) / 10
                            angle = Qt.binding(function() { return gravityDirection.value })
                        }
                    }
                    C.SpinBox { id: gravityDirection; objectName: "gravityDirection"; width: 110; minimumValue: 0; maximumValue: 360; decimals: 1; anchors.verticalCenter: parent.verticalCenter }
                }
                C.DialogCaption { text: qsTr("Air resistance:") }
                Row {
                    spacing: 4
                    C.SpinBox { id: airResistance; objectName: "airResistance"; width: 130; minimumValue: 0; maximumValue: 100000; decimals: 1; suffix: "%" }
                    C.DialogCaption { text: qsTr("* Effective on physics"); anchors.verticalCenter: parent.verticalCenter }
                }
            }

            C.DialogCaption { text: qsTr("Auto scroll") }
            Row {
                spacing: 6
                C.CheckBox { id: autoScroll; objectName: "screenAutoScroll"; text: qsTr("Auto scroll") }
                C.DialogCaption { text: qsTr("Speed:"); anchors.verticalCenter: parent.verticalCenter }
                C.SpinBox { id: scrollSpeed; objectName: "screenAutoScrollSpeed"; width: 120; enabled: autoScroll.checked; minimumValue: 0; maximumValue: 9999; decimals: 2 }
                C.DialogCaption { text: qsTr("Direction:"); anchors.verticalCenter: parent.verticalCenter }
                C.SpinBox { id: scrollDirection; objectName: "screenAutoScrollDirection"; width: 110; enabled: autoScroll.checked; minimumValue: 0; maximumValue: 360; decimals: 1 }
            }

            C.DialogCaption { text: qsTr("Limit player's movable area") }
            RectFields { id: areaFields; objectName: "limitArea" }
            C.DialogCaption { text: qsTr("Limit display area of camera") }
            RectFields { id: cameraFields; objectName: "limitCamera" }

            C.DialogCaption { text: qsTr("Initial menu layer:") }
            NameIdComboBox { id: initialMenuBox; objectName: "initialMenuLayer"; width: 200 }
            C.DialogCaption { text: qsTr("Preload menu layers:") }
            Column {
                C.DialogCaption { visible: dialog.menuLayerIds.length === 0; text: qsTr("(None)") }
                Repeater {
                    model: dialog.menuLayerIds.length
                    C.CheckBox {
                        objectName: "preload" + index
                        text: dialog.menuLayerNames[index] || ""
                        // A layer is listed once however often it is switched on.
                        checked: dialog.preloadIds.indexOf(dialog.menuLayerIds[index]) >= 0
                        onClicked: {
                            dialog.togglePreload(dialog.menuLayerIds[index], checked)
                            checked = Qt.binding(function() { return dialog.preloadIds.indexOf(dialog.menuLayerIds[index]) >= 0 })
                        }
                    }
                }
            }

            C.DialogCaption { text: qsTr("Filter effects:") }
            Column {
                objectName: "filterEffectList"
                spacing: 2
                Repeater {
                    model: filterEffectModel
                    Row {
                        id: effectRow
                        objectName: "filterEffect" + index
                        readonly property int effectId: model.id
                        spacing: 4
                        C.Button {
                            objectName: "filterEffectMinus"
                            width: 28
                            text: "-"
                            onClicked: dialog.deleteFilterEffect(effectRow.effectId)
                        }
                        C.DialogCaption {
                            objectName: "filterEffectLabel"
                            width: 220
                            anchors.verticalCenter: parent.verticalCenter
                            text: model.name
                            elide: Text.ElideRight
                            MouseArea {
                                anchors.fill: parent
                                onDoubleClicked: dialog.changeFilterEffect(effectRow.effectId, model.layerIndex, model.json,
                                                                           model.ignored)
                            }
                        }
                        C.Button {
                            objectName: "filterEffectIgnore"
                            text: qsTr("Off")
                            tooltip: qsTr("Switch the effect off")
                            checkable: true
                            checked: model.ignored
                            opacity: checked ? 1 : 0.5
                            onClicked: {
                                dialog.toggleFilterEffect(effectRow.effectId, model.layerIndex, model.json, model.ignored)
                                checked = Qt.binding(function() { return model.ignored })
                            }
                        }
                    }
                }
                C.Button {
                    objectName: "filterEffectPlus"
                    width: 28
                    text: "+"
                    enabled: dialog.isNew || dialog.sceneId >= 0
                    onClicked: dialog.addFilterEffect()
                }
                // The scene with the switched-on effects, made only while the dialog shows.
                SceneEffectPreview {
                    id: effectPreview
                    shown: dialog.visible && !dialog.isNew
                    sceneId: dialog.sceneId
                }
            }
        }
    }
    Row {
        id: buttons
        anchors { right: parent.right; bottom: parent.bottom; margins: 8 }
        spacing: 6
        C.Button { objectName: "okButton"; text: qsTr("OK"); onClicked: dialog.accept() }
        C.Button { objectName: "cancelButton"; text: qsTr("Cancel"); onClicked: dialog.close() }
    }
}
