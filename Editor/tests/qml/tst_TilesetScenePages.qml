import QtQuick 2.15
import QtTest 1.2
import "../../qml/MainWindow/Tileset/TilesetPageLogic.js" as Logic

// The tileset and scene pages build, and a tile edit runs in the transaction its selection asks for.
TestCase {
    id: testCase
    name: "TilesetScenePages"
    when: windowShown

    function test_builds_data() {
        return ["MainWindow/Tileset/Tileset", "MainWindow/Tileset/TilesetBasicSettings",
                "MainWindow/Tileset/TilesetImageView", "MainWindow/Tileset/TilesetAnimationView",
                "MainWindow/Tileset/TilesetGimmickSettings",
                "MainWindow/Scene/Scene", "MainWindow/Scene/SceneLayerList", "MainWindow/Scene/SceneCameraSetting",
                "MainWindow/Scene/SceneCourseSetting", "MainWindow/Scene/SceneSlopeSetting",
                "MainWindow/Scene/SceneLoopSetting"].map(function(file) {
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
}
