import QtQuick 2.15
import QtTest 1.2
import Brask.qel 1.0
import "../../qml/Controls"

// The scene effect preview on the software scene graph, which draws no shaders: bad lists are
// logged and show the plain scene, every effect kind builds without an error, and the clock runs
// while the preview is shown.
Item {
    id: area
    width: 400
    height: 400

    TestCase {
        id: testCase
        name: "SceneEffectItem"
        when: windowShown

        Component { id: scenesComponent; TreeListModel { dataType: ProjectData.DataTypeScene } }
        Component { id: previewComponent; SceneEffectItem {} }

        // Run alone, the file opens a project of its own; after the others it uses theirs.
        function initTestCase() {
            if (!ProjectData.projectLoaded)
                verify(ProjectData.loadProject(testFiles.makeProject("EffectGame")))
        }

        function cleanup() {
            while (UndoRedo.canUndo)
                UndoRedo.undo()
            UndoRedo.clear()
        }

        function newScene() {
            var scenes = createTemporaryObject(scenesComponent, testCase)
            UndoRedo.beginSequence("addScene")
            var sceneId = scenes.addItem(scenes.getRootIndex(), "effects")
            UndoRedo.endSequence()
            verify(sceneId >= 0)
            return sceneId
        }

        function test_aBadListIsLoggedAndShowsNoEffect_data() {
            return [
                { tag: "not JSON", json: "[ { \"layerIndex\": 0, ", warning: /unreadable filter effect list/ },
                { tag: "not a list", json: "{ \"layerIndex\": 0 }", warning: /not a list/ },
                { tag: "empty text", json: "", warning: /unreadable filter effect list/ },
            ]
        }
        function test_aBadListIsLoggedAndShowsNoEffect(data) {
            var preview = createTemporaryObject(previewComponent, area, { sceneId: newScene() })
            compare(preview.implicitWidth, ProjectData.screenWidth)
            compare(preview.implicitHeight, ProjectData.screenHeight)
            preview.refresh("[ { \"layerIndex\": 0, \"filterEffect\": { \"effectType\": 4, \"negaPosiReverse\": 100 } } ]")
            compare(preview.params.length, 1)
            ignoreWarning(data.warning)
            preview.refresh(data.json)
            compare(preview.params.length, 0)
            compare(preview.buildCount, 2, "the drawing was put together without the effect")
        }

        function test_everyKindBuildsWithoutShaders() {
            var preview = createTemporaryObject(previewComponent, area, { sceneId: newScene() })
            var settings = []
            for (var type = 0; type <= 10; type++)
                settings.push({ layerIndex: type % 3 - 2, filterEffect: { effectType: type, noise: 50, imageId: -1 } })
            settings.push({ layerIndex: 0 }, null, 7)
            preview.refresh(JSON.stringify(settings))
            compare(preview.buildCount, 1)
            compare(preview.params.length, settings.length)
            preview.refresh(JSON.stringify(settings))
            compare(preview.buildCount, 1, "the same list only updates the parameters")
            tryVerify(function() { return preview.time > 0 }, 5000, "the clock runs while the preview shows")
        }
    }
}
