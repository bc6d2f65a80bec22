import QtQuick 2.15
import QtTest 1.2
import Brask.qel 1.0
import "../../qml/MainWindow/Tileset/TilesetPageLogic.js" as Logic

// The tileset and scene pages build, and a tile edit runs in the transaction its selection asks for.
TestCase {
    id: testCase
    name: "TilesetScenePages"
    when: windowShown

    function test_builds_data() {
        return ["MainWindow/Tileset/Tileset", "MainWindow/Tileset/TilesetBasicSettings",
                "MainWindow/Tileset/TilesetImageView", "MainWindow/Tileset/TilesetAnimationView",
                "MainWindow/Tileset/TilesetGimmickSettings", "MainWindow/Tileset/TilesetTileSelectDialog",
                "MainWindow/Tileset/TilesetSettingsDialog",
                "MainWindow/Scene/Scene", "MainWindow/Scene/SceneLayerList", "MainWindow/Scene/SceneCameraSetting",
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
        var effect = findChild(tab, "setShowEffectId")
        effect.value = 3
        effect.editingFinished()
        var particle = findChild(tab, "setShowParticleId")
        particle.value = 4
        particle.editingFinished()
        compare(calls, ["sequence setTilesetGimmickChangeTile", "setChangeTileSelection 2,1", "end",
                        "sequence setTilesetGimmickAppearObjectId", "setAppearObjectId 9", "end",
                        "sequence setTilesetGimmickShowEffectId", "setShowEffectId 3", "end",
                        "sequence setTilesetGimmickShowParticleId", "setShowParticleId 4", "end"])

        calls = []
        tab.selection = []
        tab.chooseChangeTile(2, 1)
        compare(calls, [], "no tile selected: no transaction")
        tab.destroy()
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
}
