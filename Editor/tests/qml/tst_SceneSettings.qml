import QtQuick 2.15
import QtTest 1.2
import Brask.qel 1.0
import "../../qml/Controls"
import "../../qml/MainWindow/Scene"
import "../../qml/MainWindow/Scene/SceneSettingsLogic.js" as Logic

// The scene settings are reached from the scene page's layer pane and written through the
// scene's undoable setters as one step.
Item {
    id: area
    width: 500
    height: 500

    TestCase {
        id: testCase
        name: "SceneSettings"
        when: windowShown

        Component { id: paneComponent; TreeListPane { width: 200; height: 300; dataType: ProjectData.DataTypeScene } }
        Component { id: layerListComponent; SceneLayerList { width: 300; height: 300 } }
        Component { id: layerBarComponent; SceneLayerBar { width: 400 } }
        Component { id: tilesetPaneComponent; TreeListPane { width: 200; height: 300; dataType: ProjectData.DataTypeTileset } }
        Component { id: sceneListComponent; SceneList { width: 300; height: 300; simpleDisplay: true } }
        Component { id: effectsComponent; SceneFilterEffectListModel {} }
        Component { id: paletteComponent; SceneTilesetList { width: 300; height: 300 } }
        Component { id: sceneHolderComponent; QtObject { property int sceneId: -1 } }

        property int sceneId: -1

        function init() {
            UndoRedo.clear()
            var model = createTemporaryObject(paneComponent, area).treeListModel
            UndoRedo.beginSequence("test")
            sceneId = model.addItem(model.getRootIndex(), "stage")
            UndoRedo.endSequence()
            UndoRedo.clear()
        }

        function cleanup() {
            UndoRedo.clear()
        }

        function value(name) {
            return ProjectData.getSceneDataValue(sceneId, name)
        }

        function test_theDialogWritesItsChangesAsOneUndoStep() {
            var pane = createTemporaryObject(layerListComponent, area, { "sceneId": sceneId })
            var button = findChild(pane, "sceneSettingsButton")
            verify(button.enabled)
            button.clicked()
            var dialog = findChild(pane, "sceneSettingsDialog")
            tryVerify(function() { return dialog.visible })
            compare(dialog.sceneId, sceneId)
            var body = dialog.contentItem

            var before = {}
            Logic.settingNames.forEach(function(name) { before[name] = value(name) })
            findChild(body, "memo").text = "windy"
            findChild(body, "takeOverBgm").checked = true
            findChild(body, "bgColorG").value = 120
            findChild(body, "setBgImage").checked = true
            findChild(body, "bgImagePlacement").currentIndex = 2
            findChild(body, "airResistance").value = 50
            findChild(body, "screenAutoScroll").checked = false
            findChild(findChild(body, "limitCamera"), "whole").clicked()
            dialog.layerSpeeds = [50, 100, 100, 100]
            dialog.accept()
            verify(!dialog.visible)

            compare(value("memo"), "windy")
            compare(value("playBgmType"), 2)
            compare(value("bgColorG"), 120)
            compare(value("setBgImageFlag"), true)
            compare(value("bgImagePlacement"), 2)
            compare(value("airResistance"), 0.5)
            compare(value("screenAutoScroll"), false)
            compare([value("limitCameraX"), value("limitCameraY"), value("limitCameraWidth"), value("limitCameraHeight")],
                    [0, 0, ProjectData.screenWidth * value("horzScreenCount"), ProjectData.screenHeight * value("vertScreenCount")])
            compare(value("layerMoveSpeed")[0], 50)
            compare(value("bgColorR"), before.bgColorR, "unchanged settings stay")
            compare(UndoRedo.lastTransactionName(), "updateScene")

            UndoRedo.undo()
            Logic.settingNames.forEach(function(name) {
                compare(String(value(name)), String(before[name]), name + " is back after one undo")
            })
            verify(!UndoRedo.canUndo, "the whole dialog was one step")
        }

        // The screen counts are set in the dialog, first of its values, and "Whole" covers the
        // screens the dialog shows.
        function test_theDialogSetsTheScreenCountsThatWholeCovers() {
            var pane = createTemporaryObject(layerListComponent, area, { "sceneId": sceneId })
            var dialog = findChild(pane, "sceneSettingsDialog")
            dialog.open(sceneId)
            var body = dialog.contentItem
            var horz = findChild(body, "horzScreenCount")
            var vert = findChild(body, "vertScreenCount")
            compare(horz.value, value("horzScreenCount"))
            compare(horz.minimumValue, 1)
            horz.value = 3
            vert.value = 2
            findChild(findChild(body, "limitArea"), "whole").clicked()
            dialog.accept()
            compare(value("horzScreenCount"), 3)
            compare(value("vertScreenCount"), 2)
            compare([value("limitAreaX"), value("limitAreaY"), value("limitAreaWidth"), value("limitAreaHeight")],
                    [0, 0, ProjectData.screenWidth * 3, ProjectData.screenHeight * 2])
            compare(Logic.settingNames.slice(0, 2), ["horzScreenCount", "vertScreenCount"])
            compare(findChild(body, "gravityDirectionDial").angle, value("gravityDirection"), "the dial shows the direction")
            UndoRedo.undo()
            compare(value("horzScreenCount"), 1, "one undo takes the counts back with the rest")
            compare(value("vertScreenCount"), 1)
        }

        // The gravity direction is turned on its dial or typed as its value.
        function test_theGravityDirectionHasADialAndItsValue() {
            var pane = createTemporaryObject(layerListComponent, area, { "sceneId": sceneId })
            var dialog = findChild(pane, "sceneSettingsDialog")
            dialog.open(sceneId)
            var dial = findChild(dialog.contentItem, "gravityDirectionDial")
            var box = findChild(dialog.contentItem, "gravityDirection")
            compare(dial.angle, 180)
            dial.angle = 90.04
            dial.edited()
            compare(box.value, 90)
            box.value = 45
            compare(dial.angle, 45, "the dial follows the typed value")
            dialog.accept()
            compare(value("gravityDirection"), 45)
        }

        // Opening shows the stored values; confirming without a change writes nothing.
        function test_confirmingUnchangedSettingsWritesNothing() {
            var pane = createTemporaryObject(layerListComponent, area, { "sceneId": sceneId })
            var dialog = findChild(pane, "sceneSettingsDialog")
            ProjectData.setSceneDataValue(sceneId, "memo", "kept")
            ProjectData.setSceneDataValue(sceneId, "airResistance", 0.25)
            dialog.open(sceneId)
            compare(findChild(dialog.contentItem, "memo").text, "kept")
            compare(findChild(dialog.contentItem, "airResistance").value, 25)
            UndoRedo.clear()
            var written = []
            var recorder = {
                beginSequence: function(name) { UndoRedo.beginSequence(name) },
                endSequence: function() { UndoRedo.endSequence() }
            }
            compare(Logic.applySettings(recorder, function(name) { written.push(name) }, dialog.value, dialog.values()), 0)
            compare(written, [])
            dialog.close()
        }

        // The layer bar keeps the layer chosen in each scene, goes round its ends with Left and
        // Right, renames with F2 and deletes from its menu, one undo step each.
        function test_theLayerListKeepsEachScenesLayerAndItsKeysGoRound() {
            var model = createTemporaryObject(paneComponent, area).treeListModel
            UndoRedo.beginSequence("test")
            var other = model.addItem(model.getRootIndex(), "other")
            ProjectData.addSceneLayer(sceneId)
            ProjectData.addSceneLayer(sceneId)
            UndoRedo.endSequence()
            UndoRedo.clear()
            var count = value("layerCount")
            verify(count >= 3)
            var bar = createTemporaryObject(layerBarComponent, area, { "sceneId": sceneId })
            var list = findChild(bar, "sceneLayerListView")
            tryVerify(function() { return list.count === count })
            list.setCurrentIndex(2)
            bar.sceneId = other
            compare(list.currentIndex, 0, "a scene seen first does not start on its first layer")
            bar.sceneId = sceneId
            compare(list.currentIndex, 2, "the scene's layer was not kept")

            list.forceActiveFocus()
            verify(list.activeFocus, "the list takes no keyboard focus")
            list.setCurrentIndex(0)
            keyClick(Qt.Key_Left)
            compare(list.currentIndex, count - 1)
            keyClick(Qt.Key_Right)
            compare(list.currentIndex, 0)
            var firstName = ProjectData.getSceneLayerName(sceneId, 0)
            keyClick(Qt.Key_F2)
            var field = findChild(list.itemAtIndex(0), "layerRenameField")
            verify(field.visible && field.activeFocus, "F2 opens no name field")
            field.text = "front"
            keyClick(Qt.Key_Return)
            compare(ProjectData.getSceneLayerName(sceneId, 0), "front")
            verify(list.activeFocus)

            var second = ProjectData.getSceneLayerName(sceneId, 1)
            findChild(bar, "sceneLayerListPopup").deleteMi.trigger()
            compare(value("layerCount"), count - 1)
            compare(ProjectData.getSceneLayerName(sceneId, 0), second)
            compare(UndoRedo.lastTransactionName(), "Delete sceneLayer")
            UndoRedo.undo()
            compare(value("layerCount"), count)
            compare(ProjectData.getSceneLayerName(sceneId, 0), "front", "one undo does not bring the layer back")
            UndoRedo.undo()
            compare(ProjectData.getSceneLayerName(sceneId, 0), firstName, "one undo does not take the rename back")
        }

        // A scene keeps no more layers than its file reads back: then "+" is off.
        function test_noLayerIsOfferedPastTheLastOneTheFileKeeps() {
            var bar = createTemporaryObject(layerBarComponent, area, { "sceneId": sceneId })
            var add = findChild(bar, "addLayerButton")
            verify(add.enabled)
            var most = bar.view.layerModel.maxLayerCount
            verify(most > 0)
            while (value("layerCount") < most)
                ProjectData.addSceneLayer(sceneId)
            bar.view.refreshModel()
            tryVerify(function() { return !add.enabled }, 5000, "the last layer the file keeps can be followed by another")
        }

        // The palette offers the objects to place only while a scene, not a folder, is chosen.
        function test_thePaletteWaitsForAScene() {
            var component = Qt.createComponent("../../qml/MainWindow/Scene/Scene.qml")
            var page = createTemporaryObject(component, area, { "width": 800, "height": 600 })
            verify(page !== null, component.errorString())
            var palette = findChild(page, "ScenePartsTilesetObjectPhysicsOthers")
            page.sceneId = -1
            verify(!palette.enabled)
            page.sceneId = sceneId
            verify(palette.enabled)
            verify(palette.partsObjectList.treeListModel.startPoint, "the start point is offered above the objects")
            compare(palette.partsObjectList.treeListView.treeListViewTitle, "Object list")
            page.sceneId = -1
            verify(!palette.enabled)
        }

        // A jump link chooses its scene once: the scene the user picks afterwards is still chosen
        // when the page is shown again.
        function test_aServedLinkLeavesTheLaterChoiceAlone() {
            var model = createTemporaryObject(paneComponent, area).treeListModel
            UndoRedo.beginSequence("test")
            var other = model.addItem(model.getRootIndex(), "field")
            UndoRedo.endSequence()
            var component = Qt.createComponent("../../qml/MainWindow/Scene/Scene.qml")
            var page = createTemporaryObject(component, area, { "width": 800, "height": 600 })
            verify(page !== null, component.errorString())
            page.linkInfo = { "region": page.region, "sceneId": sceneId }
            compare(page.sceneId, sceneId)
            page.sceneId = other
            page.visible = false
            page.visible = true
            compare(page.sceneId, other, "the link chose its scene again")
        }

        // Controls that round or bound a stored value do not write it back unless the user changes them.
        function test_untouchedControlsKeepStoredValues() {
            var pane = createTemporaryObject(layerListComponent, area, { "sceneId": sceneId })
            var dialog = findChild(pane, "sceneSettingsDialog")
            ProjectData.setSceneDataValue(sceneId, "gravityAccel", 0.125)
            ProjectData.setSceneDataValue(sceneId, "limitAreaWidth", 0)
            dialog.open(sceneId)
            findChild(dialog.contentItem, "memo").text = "note"
            dialog.accept()
            compare(value("memo"), "note")
            compare(value("gravityAccel"), 0.125)
            compare(value("limitAreaWidth"), 0)
            dialog.open(sceneId)
            findChild(dialog.contentItem, "gravityAccel").value = 2.5
            dialog.accept()
            compare(value("gravityAccel"), 2.5, "a changed control is written")
            while (UndoRedo.canUndo)
                UndoRedo.undo()
        }

        // A tileset the scene holds leaves it only when the user agrees; the list is part of the step.
        function test_droppingARegisteredTilesetIsAskedFirst() {
            var tilesetModel = createTemporaryObject(tilesetPaneComponent, area).treeListModel
            UndoRedo.beginSequence("test")
            var tileset = tilesetModel.addItem(tilesetModel.getRootIndex(), "rock")
            UndoRedo.endSequence()
            verify(tileset >= 0)
            ProjectData.setSceneDataValue(sceneId, "tilesetIdList", [tileset])

            var pane = createTemporaryObject(layerListComponent, area, { "sceneId": sceneId })
            var dialog = findChild(pane, "sceneSettingsDialog")
            var asked = []
            var answer = 0
            dialog.confirmChange = function(text, callback) { asked.push(text); callback(answer) }
            dialog.open(sceneId)
            compare(dialog.tilesetIds, [tileset])
            dialog.toggleTileset(tileset, false)
            compare(asked.length, 1)
            compare(dialog.tilesetIds, [tileset], "a no keeps the tileset")
            answer = 1
            dialog.toggleTileset(tileset, false)
            compare(dialog.tilesetIds, [])
            dialog.toggleTileset(tileset, true)
            dialog.toggleTileset(tileset, false)
            compare(asked.length, 3)
            dialog.accept()
            compare(value("tilesetIdList"), [])
            UndoRedo.undo()
            compare(value("tilesetIdList"), [tileset])
            // The tileset goes again with the steps that made it.
            while (UndoRedo.canUndo)
                UndoRedo.undo()
            verify(ProjectData.getTilesetIdList().indexOf(tileset) < 0)
        }

        // A scene's stored filter effects: [layerIndex, effectType, ignored] each.
        function storedEffects(id) {
            var model = createTemporaryObject(effectsComponent, area, { "itemId": id })
            var list = []
            for (var row = 0; row < model.rowCount(); row++) {
                var index = model.index(row, 0)
                list.push([model.data(index, model.RoleLayerIndex), JSON.parse(model.data(index, model.RoleJson)).effectType,
                           model.data(index, model.RoleIgnored)])
            }
            return list
        }

        // Starts a new scene from the scene list and gives it a sepia effect on its second layer
        // in the effect dialog; answers the layer names the effect dialog offered.
        function newSceneWithAnEffect(list) {
            list.createHandler()
            var dialog = list.settingsDialog
            tryVerify(function() { return dialog.visible })
            verify(dialog.isNew)
            compare(dialog.filterEffectModel.rowCount(), 0, "a new scene starts without effects")
            var plus = findChild(dialog.contentItem, "filterEffectPlus")
            verify(plus.enabled, "no effect can be added to a scene being made")
            plus.clicked()
            var effectDialog = findChild(dialog, "SceneFilterEffectDialog")
            tryVerify(function() { return effectDialog.visible })
            var layerBox = findChild(effectDialog.contentItem, "layerIndex")
            var offered = layerBox.nameList.slice(1, layerBox.nameList.length - 1)
            layerBox.activated(layerBox.idList.indexOf(1))
            effectDialog.settingPage.setValue("effectType", 3)
            findChild(effectDialog.contentItem, "okButton").clicked()
            verify(!effectDialog.visible)
            compare(dialog.filterEffectModel.rowCount(), 1)
            var label = findChild(findChild(dialog.contentItem, "filterEffect0"), "filterEffectLabel")
            verify(label.text.indexOf(offered[1] + ":") === 0, label.text)
            return offered
        }

        // The filter effects of a scene being made are chosen in its dialog: OK makes the scene
        // with them in one step, Cancel leaves nothing behind.
        function test_aNewSceneIsMadeWithTheFilterEffectsOfItsDialog() {
            var list = createTemporaryObject(sceneListComponent, area)
            var dialog = list.settingsDialog
            var scenes = ProjectData.getSceneIdList()
            newSceneWithAnEffect(list)
            findChild(dialog.contentItem, "cancelButton").clicked()
            verify(!dialog.visible)
            compare(ProjectData.getSceneIdList(), scenes, "Cancel made a scene")
            verify(!UndoRedo.canUndo)

            var offered = newSceneWithAnEffect(list)
            compare(ProjectData.getSceneIdList(), scenes, "a scene was made before OK")
            dialog.accept()
            verify(!dialog.visible)
            var made = ProjectData.getSceneIdList().filter(function(id) { return scenes.indexOf(id) < 0 })
            compare(made.length, 1)
            compare(storedEffects(made[0]), [[1, 3, false]])
            compare(ProjectData.getSceneLayerNameList(made[0]), offered, "the effect dialog offered other layers")
            compare(UndoRedo.lastTransactionName(), "addScene")

            UndoRedo.undo()
            compare(ProjectData.getSceneIdList(), scenes, "one undo leaves the scene")
            verify(!UndoRedo.canUndo, "the scene and its effects were more than one step")
            UndoRedo.redo()
            compare(storedEffects(made[0]), [[1, 3, false]], "redo brings the scene back without its effect")
            UndoRedo.undo()
        }

        // Configuring a scene from the scene list writes while the Scene tab lets go of its
        // scene, then gives the tab its scene back and chooses the configured scene again.
        function test_configuringASceneLetsTheTabGoMeanwhileAndChoosesTheSceneAgain() {
            var list = createTemporaryObject(sceneListComponent, area)
            var dialog = list.settingsDialog
            list.treeListView.refreshPartial()
            list.sceneId = sceneId
            var seen = []
            list.sceneIdChanged.connect(function() { seen.push(list.sceneId) })
            list.addUpdateScene(null, sceneId)
            tryVerify(function() { return dialog.visible })
            findChild(dialog.contentItem, "memo").text = "calm"
            dialog.accept()
            verify(!dialog.visible)
            compare(value("memo"), "calm")
            compare(seen.slice(0, 2), [-1, sceneId], "the tab kept its scene while it was written")
            tryCompare(list.treeListView, "focusId", sceneId)
            tryCompare(list.treeListView, "autoActiveFocusOneShot", false)
        }

        function test_listsCompareByTheirEntries() {
            verify(Logic.same(["3", "12"], [3, 12]))
            verify(!Logic.same(["3"], [3, 12]))
            verify(Logic.same(9.8, 9.8))
            verify(!Logic.same(1, true))
            compare(Logic.wholeArea(320, 180, 2, 3), [0, 0, 640, 540])
        }

        // The palette's list is as wide as its widest tileset section, also once that section
        // has left the list, so it scrolls across the whole of what it shows.
        function test_thePaletteListIsAsWideAsItsWidestSection() {
            var tilesetModel = createTemporaryObject(tilesetPaneComponent, area).treeListModel
            UndoRedo.beginSequence("test")
            var tilesets = [tilesetModel.addItem(tilesetModel.getRootIndex(), "rock"),
                            tilesetModel.addItem(tilesetModel.getRootIndex(), "a much longer tileset name for a wide header")]
            UndoRedo.endSequence()
            ProjectData.setSceneDataValue(sceneId, "tilesetIdList", tilesets)
            var holder = createTemporaryObject(sceneHolderComponent, area, { "sceneId": sceneId })
            var palette = createTemporaryObject(paletteComponent, area, { "sceneList": holder })
            var list = findChild(palette, "tilesetSectionList")
            // The widest of the given number of sections, -1 while the list holds another number.
            var widest = function(count) {
                var widths = []
                for (var i = 0; i < list.children.length; i++) {
                    if (list.children[i].objectName === "tilesetItem")
                        widths.push(list.children[i].width)
                }
                return widths.length === count ? Math.max.apply(null, widths) : -1
            }
            tryVerify(function() { return widest(2) > 0 && list.width === widest(2) }, 5000,
                      "the list is " + list.width + " wide, its widest section " + widest(2))
            ProjectData.setSceneDataValue(sceneId, "tilesetIdList", [tilesets[0]])
            palette.visible = false
            palette.visible = true
            tryVerify(function() { return widest(1) > 0 && list.width === widest(1) }, 5000,
                      "the list is " + list.width + " wide, its only section " + widest(1))
            while (UndoRedo.canUndo)
                UndoRedo.undo()
        }
    }
}
