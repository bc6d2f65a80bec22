import QtQuick 2.15
import QtTest 1.2
import QtQuick.Window 2.15
import Brask.qel 1.0
import "../../qml/MainWindow/Tileset/TilesetPageLogic.js" as Logic
import "../../qml/Js/JsTool.js" as JsTool

// The tileset and scene pages build, and a tile edit runs in the transaction its selection asks for.
TestCase {
    id: testCase
    name: "TilesetScenePages"
    when: windowShown
    // The main window the pages call, set only by the cases that watch it.
    property var applicationWindow

    function test_builds_data() {
        return ["MainWindow/Tileset/Tileset", "MainWindow/Tileset/TilesetBasicSettings",
                "MainWindow/Tileset/TilesetImageView", "MainWindow/Tileset/TilesetAnimationView",
                "MainWindow/Tileset/TilesetGimmickSettings", "MainWindow/Tileset/TilesetTileSelectDialog",
                "MainWindow/Tileset/TilesetSettingsDialog",
                "MainWindow/Scene/Scene", "MainWindow/Scene/SceneLayerList", "MainWindow/Scene/SceneLayerBar", "MainWindow/Scene/SceneLayerListView",
                "MainWindow/Scene/SceneCameraSetting",
                "MainWindow/Scene/SceneCourseSetting", "MainWindow/Scene/SceneSlopeSetting",
                "MainWindow/Scene/SceneLoopSetting", "MainWindow/Scene/SceneObjectSetting",
                "MainWindow/Scene/SceneStartPointSetting", "MainWindow/Scene/SceneLayerChoice"].map(function(file) {
            return { tag: file, file: file }
        })
    }

    function test_builds(data) {
        var component = Qt.createComponent("../../qml/" + data.file + ".qml")
        compare(component.status, Component.Ready, component.errorString())
        var object = component.createObject(testCase, { "width": 400, "height": 300 })
        verify(object !== null, data.file)
        object.destroy()
    }

    function test_edit_transactions() {
        var calls = []
        var undoRedo = {
            beginSingle: function(name) { calls.push("single " + name) },
            endSingle: function() { calls.push("end single") },
            beginSequence: function(name) { calls.push("sequence " + name) },
            endSequence: function() { calls.push("end sequence") }
        }
        verify(!Logic.edit(undoRedo, [], "none", function() { calls.push("edit") }))
        compare(calls, [], "no tile selected: no transaction")
        Logic.edit(undoRedo, [[2, 3, 2, 3]], "one", function() { calls.push("edit") })
        Logic.edit(undoRedo, [[2, 3, 4, 3]], "row", function() { calls.push("edit") })
        compare(calls, ["single one", "edit", "end single", "sequence row", "edit", "end sequence"])
    }

    function test_link_tabs() {
        compare(Logic.linkedTab({ "tilesetId": 3 }), -1)
        compare(Logic.linkedTab({ "basic": true }), 0)
        compare(Logic.linkedTab({ "animation": true }), 1)
        compare(Logic.linkedTab({ "gimmick": true }), 2)
        compare(Logic.linkedTab(null), -1)
        compare(Logic.linkedSelection({ "selectionList": [[3, 1, 4, 2]] }), [[3, 1, 6, 2]], "x, y, width, height")
        compare(Logic.linkedSelection({ "coordList": [[2, 5], [0, 1]] }), [[2, 5, 2, 5], [0, 1, 0, 1]])
        compare(Logic.linkedSelection({ "tilesetId": 3 }), null)
    }

    Component { id: tileItemComponent; TilesetImageItem {} }
    Component {
        id: shellComponent
        QtObject {
            property var links: []
            property string trackingName: ""
            function jumpLink(link) { links.push(link) }
            function setTrackingControl(control) {}
            function unsetTrackingControl(control) {}
        }
    }

    // "Edit" in the scene's tileset palette opens the tileset page with the tiles picked there.
    function test_thePalettesEditMenuSelectsItsTilesOnTheTilesetPage() {
        UndoRedo.clear()
        var page = createTemporaryObject(Qt.createComponent("../../qml/MainWindow/Tileset/Tileset.qml"), testCase,
                                         { "width": 400, "height": 300 })
        var id = page.createTileset([["name", "picked"], ["tilesetType", 0], ["imageId", -1], ["memo", ""],
                                     ["pluginId", -1], ["pluginParam", ""]])
        verify(id >= 0)
        var picked = createTemporaryObject(tileItemComponent, testCase, { "tilesetId": id })
        picked.setSelection("1,2,3,2,0,0,0,0")
        applicationWindow = createTemporaryObject(shellComponent, testCase)
        var links = applicationWindow.links
        var palette = createTemporaryObject(Qt.createComponent("../../qml/MainWindow/Scene/SceneTilesetList.qml"),
                                            testCase, { "width": 400, "height": 300 })
        var menu = findChild(palette, "sceneTilesetListPopup")
        menu.tilesetId = id
        menu.selection = picked.selectionList
        for (var i = 0; i < menu.items.length; i++) {
            if (menu.items[i].text === qsTr("Edit"))
                menu.items[i].trigger()
        }
        applicationWindow = undefined
        compare(links.length, 1, "Edit sends one link")
        // A shown page takes the link, as the shell hands it on.
        testCase.visible = true
        page.linkInfo = new JsTool.LinkInfo(JSON.parse(JSON.stringify(links[0])))
        tryCompare(page, "tilesetId", id)
        tryVerify(function() { return JSON.stringify(page.selection) === "[[1,2,3,2],[0,0,0,0]]" }, 2000,
                  "the page selects " + JSON.stringify(page.selection))
        testCase.visible = false
        while (UndoRedo.canUndo)
            UndoRedo.undo()
        UndoRedo.clear()
    }

    // The gimmick tab's pickers each hand their choice to the selected tiles in one transaction.
    function test_gimmick_pickers() {
        var calls = []
        var undoRedo = {
            beginSingle: function(name) { calls.push("single " + name) },
            endSingle: function() { calls.push("end") },
            beginSequence: function(name) { calls.push("sequence " + name) },
            endSequence: function() { calls.push("end") }
        }
        var imageItem = {}
        ;["getPlayerMoveType", "getTileAttackAreaTouched", "getSwitchVariableCondition", "getGimmickPlayerFlag",
          "getGimmickEnemyFlag", "getChangeTileType", "getSwitchVariableAssign"].forEach(function(name) {
            imageItem[name] = function() { return 0 }
        })
        ;["getGimmickDescription2", "getGimmickMemo2", "getChangeTileX2", "getChangeTileY2"].forEach(function(name) {
            imageItem[name] = function() { return [0, ""] }
        })
        ;["getTimePassed3", "getPlaySe3", "getAppearObject3", "getShowEffect3", "getShowParticle3"].forEach(function(name) {
            imageItem[name] = function() { return [0, 0, 0] }
        })
        imageItem.getChangeTileSelection = function() { return [] }
        ;["setChangeTileSelection", "setAppearObjectId", "setShowEffectId", "setShowParticleId"].forEach(function(name) {
            imageItem[name] = function(a, b) { calls.push(b === undefined ? name + " " + a : name + " " + a + "," + b) }
        })

        var component = Qt.createComponent("../../qml/MainWindow/Tileset/TilesetGimmickSettings.qml")
        compare(component.status, Component.Ready, component.errorString())
        var tab = component.createObject(testCase, { "width": 400, "height": 300, "tilesetId": 1,
                                                     "selection": [[0, 0, 1, 0]], "undoRedo": undoRedo,
                                                     "imageItem": imageItem })
        verify(tab !== null)
        tab.chooseChangeTile(2, 1)
        findChild(tab, "setAppearObjectId").parent.writeId(9)
        findChild(tab, "setShowEffectId").parent.writeId(3)
        findChild(tab, "setShowParticleId").parent.writeId(4)
        compare(calls, ["sequence setTilesetGimmickChangeTile", "setChangeTileSelection 2,1", "end",
                        "sequence setTilesetGimmickAppearObjectId", "setAppearObjectId 9", "end",
                        "sequence setTilesetGimmickShowEffectId", "setShowEffectId 3", "end",
                        "sequence setTilesetGimmickShowParticleId", "setShowParticleId 4", "end"])

        var before = findChild(tab, "beforeTile").trimItem
        compare([before.trimX0, before.trimY0, before.trimX1, before.trimY1], [0, 0, 1, 0], "the tiles before the change")
        var after = findChild(tab, "changeTile").trimItem
        compare(after.trimX0, -1, "no tile shown unless the tiles change into one")
        imageItem.getChangeTileType = function() { return 2 }
        imageItem.getChangeTileX2 = function() { return [0, 3] }
        imageItem.getChangeTileY2 = function() { return [0, 1] }
        tab.reload()
        compare([after.trimX0, after.trimY0, after.trimX1, after.trimY1], [3, 1, 3, 1], "the tile after the change")

        calls = []
        tab.selection = []
        compare(before.trimX0, -1)
        tab.chooseChangeTile(2, 1)
        compare(calls, [], "no tile selected: no transaction")
        tab.destroy()
    }

    Component { id: animationModelComponent; TreeListModel { dataType: ProjectData.DataTypeAnimation } }

    // The effect and particle pickers offer only animations of their own type.
    function test_gimmick_animation_pickers_offer_their_type() {
        UndoRedo.clear()
        var model = createTemporaryObject(animationModelComponent, testCase)
        UndoRedo.beginSequence("addAnimation")
        var motion = model.addItem(model.getRootIndex(), ProjectData.getVacantAnimationName("anim", 3))
        var particle = ProjectData.addAnimationParticleSample(-1, ProjectData.getVacantAnimationName("spark", 3), "Bonfire")
        UndoRedo.endSequence()
        verify(motion >= 0 && particle >= 0)
        var tab = createTemporaryObject(Qt.createComponent("../../qml/MainWindow/Tileset/TilesetGimmickSettings.qml"),
                                        testCase, { "width": 400, "height": 300 })
        verify(tab !== null)
        var effects = tab.pickerChoices(ProjectData.AnimationEffect).ids
        var particles = tab.pickerChoices(ProjectData.AnimationParticle).ids
        verify(effects.indexOf(motion) < 0 && effects.indexOf(particle) < 0, "effects offer no motion or particle")
        verify(particles.indexOf(particle) >= 0 && particles.indexOf(motion) < 0, "particles offer the particle only")
        compare(findChild(tab, "setShowParticleId").idList.indexOf(particle) >= 0, true, "the picker shows it")
        UndoRedo.undo()
        UndoRedo.clear()
    }

    // The settings dialog's values land in their order, one step, unchanged ones left alone.
    function test_settings_order() {
        var calls = []
        var undoRedo = {
            beginSequence: function(name) { calls.push("sequence " + name) },
            endSequence: function() { calls.push("end") }
        }
        var stored = { "name": "tile001", "tilesetType": 0, "imageId": 2, "memo": "", "pluginId": -1, "pluginParam": "" }
        Logic.applySettings(undoRedo, function(name, value) { calls.push(name + "=" + value) },
                            function(name) { return stored[name] },
                            [["name", "cliff"], ["tilesetType", 1], ["imageId", 2], ["memo", "m"],
                             ["pluginId", -1], ["pluginParam", ""]])
        compare(calls, ["sequence changeTilesetSettings", "name=cliff", "tilesetType=1", "memo=m", "end"])
        calls = []
        Logic.applySettings(undoRedo, function(name, value) { calls.push(name + "=" + value) },
                            function(name) { return stored[name] }, [["name", ""]])
        compare(calls, ["sequence changeTilesetSettings", "end"], "an empty name is not applied")

        // A chosen plug-in hears of its parameters inside the step: the old text while type and
        // plug-in stay, an empty one once either changes.
        stored = { "tilesetType": 2, "pluginId": 4, "pluginParam": "{\"valueJson\": \"[]\"}" }
        var notify = function(previous) { calls.push("notify " + previous) }
        calls = []
        Logic.applySettings(undoRedo, function(name, value) { calls.push(name + "=" + value) },
                            function(name) { return stored[name] },
                            [["tilesetType", 2], ["pluginId", 4], ["pluginParam", "{}"]], notify)
        compare(calls, ["sequence changeTilesetSettings", "pluginParam={}", "notify " + stored.pluginParam, "end"])
        calls = []
        Logic.applySettings(undoRedo, function(name, value) { calls.push(name + "=" + value) },
                            function(name) { return stored[name] },
                            [["tilesetType", 2], ["pluginId", 5], ["pluginParam", "{}"]], notify)
        compare(calls, ["sequence changeTilesetSettings", "pluginId=5", "pluginParam={}", "notify ", "end"])
        calls = []
        Logic.applySettings(undoRedo, function(name, value) { calls.push(name + "=" + value) },
                            function(name) { return stored[name] },
                            [["tilesetType", 0], ["pluginId", -1], ["pluginParam", ""]], notify)
        compare(calls, ["sequence changeTilesetSettings", "tilesetType=0", "pluginId=-1", "pluginParam=", "end"],
                "no plug-in: no notice")
    }

    // A new tileset takes the dialog's values in the step that makes it; a taken name becomes the
    // valid one.
    function test_aNewTilesetIsMadeWithItsSettingsInOneStep() {
        UndoRedo.clear()
        var component = Qt.createComponent("../../qml/MainWindow/Tileset/Tileset.qml")
        var page = createTemporaryObject(component, testCase, { "width": 400, "height": 300 })
        verify(page !== null, component.errorString())
        var before = ProjectData.getTilesetIdList()
        var pairs = [["name", "cliff"], ["tilesetType", 1], ["imageId", -1], ["memo", "rocky"],
                     ["pluginId", -1], ["pluginParam", ""]]
        var id = page.createTileset(pairs)
        verify(id >= 0)
        compare(ProjectData.getTilesetDataValue(id, "name"), "cliff")
        compare(ProjectData.getTilesetDataValue(id, "tilesetType"), 1)
        compare(ProjectData.getTilesetDataValue(id, "memo"), "rocky")
        compare(UndoRedo.lastTransactionName(), "addTileset")
        var second = page.createTileset(pairs)
        verify(second >= 0 && second !== id)
        verify(ProjectData.getTilesetDataValue(second, "name") !== "cliff", "a taken name gives way to the valid one")
        UndoRedo.undo()
        UndoRedo.undo()
        compare(ProjectData.getTilesetIdList(), before, "each tileset goes with one undo")
        UndoRedo.clear()
    }

    // The settings of an existing tileset check its new name as a new one's: another tileset's
    // name gives way to the valid one, its own name stays. Two tilesets chosen show neither.
    function test_settingsCheckTheNameAndTwoChosenTilesetsShowNeither() {
        UndoRedo.clear()
        var page = createTemporaryObject(Qt.createComponent("../../qml/MainWindow/Tileset/Tileset.qml"), testCase,
                                         { "width": 400, "height": 300 })
        var pairs = function(name) {
            return [["name", name], ["tilesetType", 0], ["imageId", -1], ["memo", ""], ["pluginId", -1], ["pluginParam", ""]]
        }
        var cliff = page.createTileset(pairs("cliff"))
        var sea = page.createTileset(pairs("sea"))
        var dialog = findChild(page, "tilesetSettingsDialog")
        // Two tilesets chosen together show neither.
        var list = findChild(page, "tilesetList")
        list.setSelectedIdList([cliff])
        tryCompare(page, "tilesetId", cliff)
        var settings = findChild(page, "tilesetSettingsButton")
        verify(settings !== null && settings.enabled, "no Settings button for one tileset")
        list.setSelectedIdList([cliff, sea])
        tryCompare(page, "tilesetId", -1)
        verify(!settings.enabled)
        list.setSelectedIdList([sea])
        tryCompare(page, "tilesetId", sea)

        dialog.open(sea)
        page.changeTileset(pairs("sea"))
        compare(ProjectData.getTilesetDataValue(sea, "name"), "sea", "its own name is no clash")
        dialog.open(sea)
        var valid = ProjectData.getValidTilesetName("cliff")
        page.changeTileset(pairs("cliff"))
        compare(ProjectData.getTilesetDataValue(sea, "name"), valid, "two tilesets of one name")
        compare(ProjectData.getTilesetDataValue(cliff, "name"), "cliff")
        while (UndoRedo.canUndo)
            UndoRedo.undo()
        UndoRedo.clear()
    }

    // The image pane's menu copies, pastes, cuts and deletes the settings of the selected tiles,
    // each one step, and selects what it pasted.
    function test_tileMenuEditsTheSelectedTilesInOneStepEach() {
        UndoRedo.clear()
        var page = createTemporaryObject(Qt.createComponent("../../qml/MainWindow/Tileset/Tileset.qml"), testCase,
                                         { "width": 400, "height": 300 })
        var id = page.createTileset([["name", "walls"], ["tilesetType", 0], ["imageId", -1], ["memo", ""],
                                     ["pluginId", -1], ["pluginParam", ""]])
        verify(id >= 0)
        UndoRedo.beginSequence("setup")
        ProjectData.setTilesetDataValue(id, "horzTileCount", 4)
        ProjectData.setTilesetDataValue(id, "vertTileCount", 4)
        ProjectData.setTilesetTileValueMulti(id, [[0, 0, 0, 0]], "wallSetting", 15)
        UndoRedo.endSequence()
        var wall = function(x, y) { return ProjectData.getTilesetTileValueMulti(id, [[x, y, x, y]], "wallSetting")[1] }
        compare(wall(0, 0), 15)

        var view = createTemporaryObject(Qt.createComponent("../../qml/MainWindow/Tileset/TilesetImageView.qml"), testCase,
                                         { "width": 200, "height": 200, "tilesetId": id, "selection": [[0, 0, 0, 0]] })
        var chosen = []
        view.selectionEdited.connect(function(tiles) { chosen = tiles })
        verify(view.canClear())
        view.copyTiles()
        compare(ProjectData.mimeType, "TilesetTile/BasicItemList")
        view.selection = [[2, 2, 2, 2]]
        verify(!view.canClear(), "an empty tile has nothing to delete")
        view.detailTabIndex = 1
        verify(!view.canPaste(), "paste is offered on the basic settings only")
        view.detailTabIndex = 0
        view.pasteTiles()
        compare(wall(2, 2), 15)
        compare(UndoRedo.lastTransactionName(), "pasteTilesetTileList")
        compare(chosen, [[2, 2, 2, 2]], "the pasted tiles are selected")

        view.deleteTiles()
        compare(wall(2, 2), 0)
        UndoRedo.undo()
        compare(wall(2, 2), 15, "one undo brings the deleted settings back")
        view.selection = [[0, 0, 0, 0]]
        view.cutTiles()
        compare(wall(0, 0), 0)
        compare(UndoRedo.lastTransactionName(), "cutTilesetTileList")
        UndoRedo.undo()
        compare(wall(0, 0), 15)
        UndoRedo.clear()
    }

    // A gimmick condition or assignment is set in its dialog and stored as the game reads it:
    // "ON" is 0. Each dialog's OK is one step; the row's label opens the dialog again.
    function test_gimmickEntriesAreSetInTheirDialogs() {
        UndoRedo.clear()
        var page = createTemporaryObject(Qt.createComponent("../../qml/MainWindow/Tileset/Tileset.qml"), testCase,
                                         { "width": 400, "height": 300 })
        var id = page.createTileset([["name", "gimmicks"], ["tilesetType", 0], ["imageId", -1], ["memo", ""],
                                     ["pluginId", -1], ["pluginParam", ""]])
        UndoRedo.beginSequence("setup")
        ProjectData.setTilesetDataValue(id, "horzTileCount", 4)
        ProjectData.setTilesetDataValue(id, "vertTileCount", 4)
        UndoRedo.endSequence()
        var tab = createTemporaryObject(Qt.createComponent("../../qml/MainWindow/Tileset/TilesetGimmickSettings.qml"),
                                        testCase, { "width": 400, "height": 300, "tilesetId": id,
                                                    "selection": [[1, 1, 2, 1]] })
        var conditionDialog = findChild(tab, "SwitchVariableConditionDialog")
        var assignDialog = findChild(tab, "SwitchVariableAssignDialog")
        verify(conditionDialog && assignDialog)

        tab.editEntry(true, -1)
        tryCompare(conditionDialog, "visible", true)
        compare(conditionDialog.compareOperator, 2, "a new condition compares by \"=\" as the record is made")
        findChild(conditionDialog, "switchValue").currentIndex = 0
        findChild(conditionDialog, "OK").clicked()
        compare(UndoRedo.lastTransactionName(), "addTilesetGimmickSwitchVariableCondition")
        var conditions = tab.conditionEntries
        compare(conditions.read("swtch", 0), true)
        compare(conditions.read("switchValue", 0), 0, "ON is stored as 0")

        tab.editEntry(false, -1)
        tryCompare(assignDialog, "visible", true)
        compare(assignDialog.randomMin, 1)
        compare(assignDialog.randomMax, 10)
        findChild(assignDialog, "swtch").checked = false
        findChild(assignDialog, "variableAssignValueType").currentIndex = 2
        findChild(assignDialog, "OK").clicked()
        var assigns = tab.assignEntries
        compare(assigns.read("swtch", 0), false)
        compare(assigns.read("variableAssignValueType", 0), 2, "a random range can be chosen")
        compare([assigns.read("randomMin", 0), assigns.read("randomMax", 0)], [1, 10])

        tab.editEntry(true, 0)
        tryCompare(conditionDialog, "visible", true)
        compare(findChild(conditionDialog, "switchValue").currentIndex, 0, "the dialog shows the stored state")
        findChild(conditionDialog, "switchValue").currentIndex = 1
        findChild(conditionDialog, "OK").clicked()
        compare(UndoRedo.lastTransactionName(), "updateTilesetGimmickSwitchVariableCondition")
        compare(conditions.read("switchValue", 0), 1)
        UndoRedo.undo()
        compare(conditions.read("switchValue", 0), 0)
        UndoRedo.clear()
    }

    // A gimmick names the switches of the object on the tile: its dialogs offer "Touched object"
    // as an owner, one or all of the objects there, and every object's own switches; the
    // dialogs of other owners do not offer it.
    function test_gimmickEntriesNameTheTouchedObjectsSwitches() {
        UndoRedo.clear()
        var page = createTemporaryObject(Qt.createComponent("../../qml/MainWindow/Tileset/Tileset.qml"), testCase,
                                         { "width": 400, "height": 300 })
        var id = page.createTileset([["name", "touched"], ["tilesetType", 0], ["imageId", -1], ["memo", ""],
                                     ["pluginId", -1], ["pluginParam", ""]])
        var objects = createTemporaryQmlObject('import Brask.qel 1.0; TreeListModel { dataType: ProjectData.DataTypeObject }',
                                               testCase)
        UndoRedo.beginSequence("setup")
        ProjectData.setTilesetDataValue(id, "horzTileCount", 4)
        ProjectData.setTilesetDataValue(id, "vertTileCount", 4)
        var objectId = objects.addItem(objects.getRootIndex(), "walker")
        var switchId = ProjectData.addSwitch(objectId)
        UndoRedo.endSequence()
        verify(objectId > 0 && switchId >= 0)
        var tab = createTemporaryObject(Qt.createComponent("../../qml/MainWindow/Tileset/TilesetGimmickSettings.qml"),
                                        testCase, { "width": 400, "height": 300, "tilesetId": id,
                                                    "selection": [[0, 0, 0, 0]] })
        var dialog = findChild(tab, "SwitchVariableConditionDialog")
        tab.editEntry(true, -1)
        tryCompare(dialog, "visible", true)
        var owner = findChild(dialog, "switchObjectId")
        verify(owner.exists(Gui.TouchedObject), "the owner menu offers the touched object")
        compare(owner.getName(Gui.TouchedObject), String(ProjectData.getObjectDataValue(Gui.TouchedObject, "name")))
        owner.itemId = Gui.TouchedObject
        var qualifier = findChild(dialog, "switchQualifierId")
        verify(qualifier.visible, "one or all of the touched objects")
        verify(qualifier.exists(Gui.QualifierWhole) && qualifier.exists(Gui.QualifierSingle))
        qualifier.itemId = Gui.QualifierWhole
        var item = findChild(dialog, "switchId")
        verify(item.exists(switchId), "the switches of the objects are offered")
        item.itemId = switchId
        findChild(dialog, "OK").clicked()
        var conditions = tab.conditionEntries
        compare([conditions.read("switchObjectId", 0), conditions.read("switchQualifierId", 0),
                 conditions.read("switchId", 0)], [Gui.TouchedObject, Gui.QualifierWhole, switchId])

        var assignDialog = findChild(tab, "SwitchVariableAssignDialog")
        tab.editEntry(false, -1)
        tryCompare(assignDialog, "visible", true)
        verify(findChild(assignDialog, "variableObjectId").exists(Gui.TouchedObject))
        assignDialog.close()

        var plain = createTemporaryObject(Qt.createComponent("../../qml/MainWindow/Transition/SwitchVariableConditionDialog.qml"),
                                          testCase)
        plain.show()
        tryCompare(plain, "visible", true)
        verify(!findChild(plain, "switchObjectId").exists(Gui.TouchedObject), "elsewhere no object touches")
        plain.close()
        UndoRedo.clear()
    }

    // The tile select dialog moves one block of the caller's size, kept inside the image, and
    // a double-click hands it on.
    function test_theTileSelectDialogMovesABlockInsideTheImage() {
        compare(Logic.blockAt(3, 3, 2, 3, 4, 4), [[2, 1, 3, 3]], "dragged past the corner, the block stays inside")
        compare(Logic.blockAt(-1, 2, 1, 1, 4, 4), [[0, 2, 0, 2]])
        compare(Logic.blockAt(7, 9, 2, 1, 0, 0), [[7, 9, 8, 9]], "an image not shown yet bounds nothing")

        var dialog = createTemporaryObject(Qt.createComponent("../../qml/MainWindow/Tileset/TilesetTileSelectDialog.qml"),
                                           testCase)
        var picked = []
        dialog.chosen.connect(function(x, y) { picked.push([x, y]) })
        dialog.open(-1, [1, 0, 2, 3])
        compare(dialog.chosenTile, [[1, 0, 2, 2]], "a block of the caller's size")
        compare(dialog.modality, Qt.WindowModal, "the other windows stay usable")
        compare(dialog.transientParent, testCase.Window.window, "modal to the window it was opened from")
        var view = findChild(dialog.contentItem, "tilesetImageItem")
        while (view && view.tileDoubleClicked === undefined)
            view = view.parent
        verify(view)
        view.selectionEdited([[0, 0, 3, 2]])
        compare(dialog.chosenTile, [[3, 2, 4, 4]], "the tile under the pointer places the block")
        view.tileDoubleClicked()
        compare(picked, [[3, 2]])
        verify(!dialog.visible)

        // A zoom drops the block the image shows: nothing is handed on until one is placed again.
        dialog.open(-1, [1, 0, 2, 3])
        findChild(view, "tilesetImageZoom").zoomIn()
        tryVerify(function() { return view.scaling > 1 }, 5000, "no zoom")
        compare(dialog.chosenTile, [])
        verify(!findChild(dialog.contentItem, "OK").enabled)
        findChild(view, "tilesetImageZoom").setScaling(1)
        dialog.close()
    }

    // The wall settings preview the selected block only while one rectangle is selected.
    function test_theWallPreviewShowsOneRectangleOnly() {
        var settings = createTemporaryObject(Qt.createComponent("../../qml/MainWindow/Tileset/TilesetBasicSettings.qml"),
                                             testCase, { "width": 300, "height": 400, "selection": [[1, 0, 2, 1]] })
        var preview = findChild(settings, "wallTile")
        compare(preview.corners, [1, 0, 2, 1])
        settings.selection = [[1, 0, 2, 1], [3, 3, 3, 3]]
        compare(preview.corners, [], "two rectangles")
        settings.selection = []
        compare(preview.corners, [])
    }

    Component { id: pictureComponent; Image {} }

    // The image pane's grid and wall toggles show one picture each, checked while on.
    function test_theImageTogglesShowTheirPictures() {
        var view = createTemporaryObject(Qt.createComponent("../../qml/MainWindow/Tileset/TilesetImageView.qml"), testCase,
                                         { "width": 200, "height": 200 })
        ;[["gridButton", "grid.png", "gridding"], ["wallButton", "wall.png", "wallVisible"]].forEach(function(c) {
            var button = findChild(view, c[0])
            var on = view[c[2]]
            ;[on, !on].forEach(function(state) {
                view[c[2]] = state
                compare(button.checked, state, c[0])
                verify(String(button.imageSource).endsWith("/icon/" + c[1]), String(button.imageSource))
            })
            var picture = createTemporaryObject(pictureComponent, testCase, { "source": button.imageSource })
            tryCompare(picture, "status", Image.Ready)
            view[c[2]] = on
        })
    }

    // The basic tab's name field does not give a tileset the name another one holds.
    function test_theNameFieldKeepsNamesApart() {
        UndoRedo.clear()
        var page = createTemporaryObject(Qt.createComponent("../../qml/MainWindow/Tileset/Tileset.qml"), testCase,
                                         { "width": 400, "height": 300 })
        var settings = [["tilesetType", 0], ["imageId", -1], ["memo", ""], ["pluginId", -1], ["pluginParam", ""]]
        var first = page.createTileset([["name", "rocks"]].concat(settings))
        var second = page.createTileset([["name", "sand"]].concat(settings))
        var basic = createTemporaryObject(Qt.createComponent("../../qml/MainWindow/Tileset/TilesetBasicSettings.qml"),
                                          testCase, { "width": 400, "height": 300, "tilesetId": second })
        basic.rename("rocks")
        var name = ProjectData.getTilesetDataValue(second, "name")
        verify(name !== "rocks" && name !== "sand", "a free name instead: " + name)
        compare(ProjectData.getTilesetDataValue(first, "name"), "rocks")
        UndoRedo.undo()
        UndoRedo.undo()
        UndoRedo.undo()
        UndoRedo.clear()
    }

    // Up and Down go round the animation keys, each row chosen moving the preview to its start.
    function test_upAndDownGoRoundTheAnimationKeys() {
        UndoRedo.clear()
        var page = createTemporaryObject(Qt.createComponent("../../qml/MainWindow/Tileset/Tileset.qml"), testCase,
                                         { "width": 400, "height": 300 })
        var id = page.createTileset([["name", "animated"], ["tilesetType", 0], ["imageId", -1], ["memo", ""],
                                     ["pluginId", -1], ["pluginParam", ""]])
        UndoRedo.beginSequence("setup")
        ProjectData.setTilesetDataValue(id, "horzTileCount", 4)
        ProjectData.setTilesetDataValue(id, "vertTileCount", 4)
        UndoRedo.endSequence()
        var view = createTemporaryObject(Qt.createComponent("../../qml/MainWindow/Tileset/TilesetAnimationView.qml"),
                                         testCase, { "width": 400, "height": 300, "tilesetId": id, "selection": [[1, 1, 1, 1]] })
        view.edit("appendTilesetAnimation", function() { view.keyModel.appendNew() })
        view.edit("appendTilesetAnimation", function() { view.keyModel.appendNew() })
        var list = findChild(view, "animationKeyList")
        verify(list.count >= 2, "keys to go through")
        list.forceActiveFocus()
        list.currentIndex = 0
        keyClick(Qt.Key_Up)
        compare(list.currentIndex, list.count - 1, "Up from the first row goes to the last")
        keyClick(Qt.Key_Down)
        compare(list.currentIndex, 0, "Down from the last row goes to the first")
        UndoRedo.undo()
        UndoRedo.undo()
        UndoRedo.undo()
        UndoRedo.undo()
        UndoRedo.clear()
    }

    // A click on a row's tiles chooses the row, the first row and a "Multi" row as well as any other.
    function test_aClickOnARowsTilesChoosesIt_data() {
        return [
            { tag: "one rectangle", selection: [[1, 1, 1, 1]], multi: false },
            { tag: "Multi", selection: [[0, 0, 0, 0], [2, 2, 2, 2]], multi: true }
        ]
    }

    function test_aClickOnARowsTilesChoosesIt(data) {
        UndoRedo.clear()
        var page = createTemporaryObject(Qt.createComponent("../../qml/MainWindow/Tileset/Tileset.qml"), testCase,
                                         { "width": 400, "height": 300 })
        var id = page.createTileset([["name", "clicked"], ["tilesetType", 0], ["imageId", -1], ["memo", ""],
                                     ["pluginId", -1], ["pluginParam", ""]])
        ProjectData.setTilesetDataValue(id, "horzTileCount", 4)
        ProjectData.setTilesetDataValue(id, "vertTileCount", 4)
        var view = createTemporaryObject(Qt.createComponent("../../qml/MainWindow/Tileset/TilesetAnimationView.qml"),
                                         testCase, { "width": 400, "height": 300, "tilesetId": id, "selection": data.selection })
        view.edit("appendTilesetAnimation", function() { view.keyModel.appendNew() })
        var list = findChild(view, "animationKeyList")
        tryVerify(function() { return list.itemAtIndex(1) !== null })
        var tiles = function(row) { return findChild(list.itemAtIndex(row), "keyTile").parent }
        list.currentIndex = 1
        // Clicks reach only shown items; a test case is hidden.
        page.visible = false
        testCase.visible = true
        compare(findChild(list.itemAtIndex(0), "keyTile").visible, !data.multi, "the first row shows the wrong kind of box")
        mouseClick(tiles(0))
        compare(list.currentIndex, 0, "a click on the first row's tiles did not choose it")
        mouseClick(tiles(1))
        compare(list.currentIndex, 1, "a click on the second row's tiles did not choose it")
        testCase.visible = false
        UndoRedo.undo()
        UndoRedo.clear()
    }

    // The preview's zoom control scales the preview.
    function test_animationPreviewFollowsItsZoom() {
        var view = createTemporaryObject(Qt.createComponent("../../qml/MainWindow/Tileset/TilesetAnimationView.qml"),
                                         testCase, { "width": 400, "height": 300 })
        compare(findChild(view, "animationPreviewCaption").text, "Animation preview")
        var zoom = findChild(view, "tileAnimationZoom")
        verify(zoom, "no zoom control beside the preview")
        zoom.zoomIn()
        var preview = findChild(view, "tileAnimationItem")
        tryVerify(function() { return preview.scaling > 1 }, 5000, "the preview kept its size")
        zoom.resetZoom()
        tryCompare(preview, "scaling", 1)
    }

    // The four wall buttons around the preview: a click puts one wall on every selected tile
    // unless all have it, then takes it off; on an auto tileset any button sets all four or none.
    function test_theWallButtonsSetOneWallOrAllFourOnAnAutoTileset() {
        UndoRedo.clear()
        var page = createTemporaryObject(Qt.createComponent("../../qml/MainWindow/Tileset/Tileset.qml"), testCase,
                                         { "width": 400, "height": 300 })
        var id = page.createTileset([["name", "walled"], ["tilesetType", 0], ["imageId", -1], ["memo", ""],
                                     ["pluginId", -1], ["pluginParam", ""]])
        UndoRedo.beginSequence("setup")
        ProjectData.setTilesetDataValue(id, "horzTileCount", 4)
        ProjectData.setTilesetDataValue(id, "vertTileCount", 4)
        ProjectData.setTilesetTileValueMulti(id, [[1, 0, 1, 0]], "wallTop", 1)
        UndoRedo.endSequence()
        var wall = function(x, name) { return ProjectData.getTilesetTileValueMulti(id, [[x, 0, x, 0]], name || "wallSetting")[1] }
        var settings = createTemporaryObject(Qt.createComponent("../../qml/MainWindow/Tileset/TilesetBasicSettings.qml"), testCase,
                                             { "width": 300, "height": 400, "tilesetId": id, "selection": [[0, 0, 1, 0]] })
        var top = findChild(settings, "wallTopButton")
        verify(top.source.toString().indexOf("_mixed.png") > 0, "one of two tiles with the wall shows no mixed state")
        settings.toggleWall(top.wall)
        compare([wall(0, "wallTop"), wall(1, "wallTop")], [1, 1], "the click did not put the wall on both tiles")
        verify(top.source.toString().indexOf("_on.png") > 0)
        settings.toggleWall(top.wall)
        compare([wall(0, "wallTop"), wall(1, "wallTop")], [0, 0])
        settings.tilesetType = 2
        settings.toggleWall(findChild(settings, "wallLeftButton").wall)
        compare([wall(0), wall(1)], [15, 15], "an auto tileset's wall button set one wall")
        settings.toggleWall(findChild(settings, "wallBottomButton").wall)
        compare([wall(0), wall(1)], [0, 0])
        UndoRedo.clear()
    }

    // A key's tile is chosen for its row and the row shows it afterwards, one undo step.
    // The durations are a list of their own beside the tiles, one spin box per row.
    function test_theDurationsAreAListBesideTheTiles() {
        UndoRedo.clear()
        var page = createTemporaryObject(Qt.createComponent("../../qml/MainWindow/Tileset/Tileset.qml"), testCase,
                                         { "width": 400, "height": 300 })
        var id = page.createTileset([["name", "timed"], ["tilesetType", 0], ["imageId", -1], ["memo", ""],
                                     ["pluginId", -1], ["pluginParam", ""]])
        ProjectData.setTilesetDataValue(id, "horzTileCount", 4)
        ProjectData.setTilesetDataValue(id, "vertTileCount", 4)
        var view = createTemporaryObject(Qt.createComponent("../../qml/MainWindow/Tileset/TilesetAnimationView.qml"), testCase,
                                         { "width": 300, "height": 300, "tilesetId": id, "selection": [[0, 0, 0, 0]] })
        var keys = view.keyModel
        view.edit("appendTilesetAnimation", function() { keys.appendNew() })
        var durations = findChild(view, "animationDurationList")
        compare(durations.count, findChild(view, "animationKeyList").count)
        tryVerify(function() { return durations.itemAtIndex(1) !== null })
        var spin = findChild(durations.itemAtIndex(1), "durationSpinBox")
        compare(spin.value, 0.01)
        spin.value = 0.5
        spin.editingFinished()
        compare(UndoRedo.lastTransactionName(), "changeTilesetAnimation")
        compare(keys.data(keys.index(1, 0), keys.RoleDuration), 150)
        UndoRedo.undo()
        UndoRedo.undo()
        UndoRedo.clear()
    }

    function test_animationKeyTileIsChosenForItsRow() {
        UndoRedo.clear()
        var page = createTemporaryObject(Qt.createComponent("../../qml/MainWindow/Tileset/Tileset.qml"), testCase,
                                         { "width": 400, "height": 300 })
        var id = page.createTileset([["name", "anim"], ["tilesetType", 0], ["imageId", -1], ["memo", ""],
                                     ["pluginId", -1], ["pluginParam", ""]])
        ProjectData.setTilesetDataValue(id, "horzTileCount", 4)
        ProjectData.setTilesetDataValue(id, "vertTileCount", 4)
        var view = createTemporaryObject(Qt.createComponent("../../qml/MainWindow/Tileset/TilesetAnimationView.qml"), testCase,
                                         { "width": 300, "height": 300, "tilesetId": id, "selection": [[0, 0, 0, 0]] })
        var keys = view.keyModel
        compare(keys.rowCount(), 1)
        view.edit("appendTilesetAnimation", function() { keys.appendNew() })
        compare(keys.rowCount(), 2)
        var time = keys.data(keys.index(1, 0), keys.RoleTime)
        view.chooseKeyTile(time, [0, 0, 1, 1], 2, 1)
        compare(UndoRedo.lastTransactionName(), "changeTilesetAnimation")
        compare(keys.data(keys.index(1, 0), keys.RoleSelection), [[2, 1, 1, 1]])
        var list = findChild(view, "animationKeyList")
        tryVerify(function() { return list.itemAtIndex(1) !== null })
        var shown = findChild(list.itemAtIndex(1), "keyTile").trimItem
        compare([shown.trimX0, shown.trimY0, shown.trimX1, shown.trimY1], [2, 1, 2, 1], "the row draws its chosen tile")
        UndoRedo.undo()
        view.reload()
        compare(keys.data(keys.index(1, 0), keys.RoleSelection), [[0, 0, 1, 1]])
        UndoRedo.clear()
    }

    // A zoom or a new tile size cuts the image anew and drops the image's selection: the page
    // and its tabs drop it too, so that no tab edits tiles no longer shown selected.
    function test_aZoomOrANewTileSizeDropsTheSelectionEverywhere_data() {
        return [{ tag: "zoom" }, { tag: "tile size" }]
    }
    function test_aZoomOrANewTileSizeDropsTheSelectionEverywhere(data) {
        UndoRedo.clear()
        var page = createTemporaryObject(Qt.createComponent("../../qml/MainWindow/Tileset/Tileset.qml"), testCase,
                                         { "width": 600, "height": 400 })
        var id = page.createTileset([["name", "zoomed"], ["tilesetType", 1], ["imageId", -1], ["memo", ""],
                                     ["pluginId", -1], ["pluginParam", ""]])
        verify(id >= 0)
        UndoRedo.beginSequence("setup")
        ProjectData.setTilesetDataValue(id, "horzTileCount", 4)
        ProjectData.setTilesetDataValue(id, "vertTileCount", 4)
        UndoRedo.endSequence()
        tryCompare(page, "tilesetId", id)
        page.updateSettings()
        var pane = findChild(page, "tilesetImagePane")
        var item = findChild(pane, "tilesetImageItem")
        var gimmick = page.detail(2)
        verify(gimmick)
        pane.selectionEdited([[1, 1, 2, 1]])
        compare(item.selectionList.length, 1)
        compare(gimmick.selection, [[1, 1, 2, 1]])

        var tileWidth = ProjectData.tileWidth
        if (data.tag === "zoom") {
            findChild(pane, "tilesetImageZoom").zoomIn()
            tryVerify(function() { return item.scaling > 1 }, 5000, "no zoom")
        } else {
            ProjectData.tileWidth = tileWidth * 2
        }
        compare(item.selectionList.length, 0, "the image drops its selection")
        compare(page.selection, [], "the page drops it too")
        compare(gimmick.selection, [])
        compare(page.detail(0).selection, [], "the basic settings show none selected")

        var last = UndoRedo.lastTransactionName()
        gimmick.write("setTilesetGimmickMoveType", function() { item.setPlayerMoveType(3) })
        compare(UndoRedo.lastTransactionName(), last, "no edit without a selection")
        compare(ProjectData.getTilesetTileValueMulti(id, [[1, 1, 2, 1]], "playerMoveType")[1], 0)

        pane.selectionEdited([[1, 1, 2, 1]])
        gimmick.write("setTilesetGimmickMoveType", function() { item.setPlayerMoveType(3) })
        compare(item.getPlayerMoveType(), 3, "a new selection is edited again")
        ProjectData.tileWidth = tileWidth
        findChild(pane, "tilesetImageZoom").setScaling(1)
        while (UndoRedo.canUndo)
            UndoRedo.undo()
        UndoRedo.clear()
    }
}
