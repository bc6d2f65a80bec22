import QtQuick 2.15
import QtTest 1.2
import Brask.qel 1.0
import "../../qml/Controls"
import "../../qml/MainWindow/Scene"

// The scene settings dialog edits a copy of the scene's filter effects: added, changed, switched
// off and deleted rows reach the scene only on OK, as part of the dialog's one undo step.
Item {
    id: area
    width: 500
    height: 500

    TestCase {
        name: "SceneFilterEffects"
        when: windowShown

        Component { id: paneComponent; TreeListPane { width: 200; height: 300; dataType: ProjectData.DataTypeScene } }
        Component { id: dialogComponent; SceneSettingsDialog {} }
        Component { id: storedComponent; SceneFilterEffectListModel {} }

        property int sceneId: -1

        function init() {
            UndoRedo.clear()
            var model = createTemporaryObject(paneComponent, area).treeListModel
            UndoRedo.beginSequence("test")
            sceneId = model.addItem(model.getRootIndex(), "effects")
            while (ProjectData.getSceneDataValue(sceneId, "layerCount") < 2)
                ProjectData.addSceneLayer(sceneId)
            UndoRedo.endSequence()
            UndoRedo.clear()
        }

        function cleanup() {
            UndoRedo.clear()
        }

        // The scene's effects as stored: [layerIndex, effectType, ignored] each.
        // The (target, kind) pairs a filter effect preview draws.
        function previewedEffects(preview) {
            return preview.params.map(function(s) { return { "layerIndex": s.layerIndex, "effectType": s.filterEffect.effectType } })
        }

        function stored() {
            var model = createTemporaryObject(storedComponent, area, { "itemId": sceneId })
            var list = []
            for (var row = 0; row < model.rowCount(); row++) {
                var index = model.index(row, 0)
                list.push([model.data(index, model.RoleLayerIndex), JSON.parse(model.data(index, model.RoleJson)).effectType,
                           model.data(index, model.RoleIgnored)])
            }
            return list
        }

        // Scrolls the dialog's settings so that item shows, for pointer events to reach it.
        function shown(item) {
            for (var holder = item.parent; holder; holder = holder.parent) {
                if (holder.flickableItem === undefined)
                    continue
                var view = holder.flickableItem
                view.contentY = Math.max(0, Math.min(item.mapToItem(view.contentItem, 0, 0).y - 8,
                                                     view.contentHeight - view.height))
                break
            }
            return item
        }

        // Opens the effect dialog from the plus button or a label, sets it and confirms.
        function confirmEffect(settings, layerIndex, effectType) {
            var effectDialog = findChild(settings, "SceneFilterEffectDialog")
            tryVerify(function() { return effectDialog.visible })
            compare(effectDialog.title, "Scene filter effect settings")
            var layerBox = findChild(effectDialog.contentItem, "layerIndex")
            layerBox.activated(layerBox.idList.indexOf(layerIndex))
            effectDialog.settingPage.setValue("effectType", effectType)
            var preview = findChild(effectDialog.contentItem, "filterEffectPreview").item
            compare(previewedEffects(preview), [{ "layerIndex": layerIndex, "effectType": effectType }],
                    "the dialog previews the effect on its layer")
            findChild(effectDialog.contentItem, "okButton").clicked()
            verify(!effectDialog.visible)
            return effectDialog
        }

        function test_rowsAreAddedEditedSwitchedOffAndAppliedAsOneStep() {
            var dialog = createTemporaryObject(dialogComponent, area)
            dialog.open(sceneId)
            var body = dialog.contentItem
            waitForRendering(body)
            mouseClick(shown(findChild(body, "filterEffectPlus")))
            var effectDialog = findChild(dialog, "SceneFilterEffectDialog")
            tryVerify(function() { return effectDialog.visible })
            compare(effectDialog.layerIndex, 0, "a new effect aims at the first layer")
            compare(findChild(effectDialog.contentItem, "layerIndex").currentIndex, 1)
            verify(effectDialog.settingPage.values.effectType !== undefined, "a new effect starts from the defaults")
            compare(findChild(effectDialog.contentItem, "layerIndex").idList.length, ProjectData.getSceneDataValue(sceneId, "layerCount") + 2,
                    "the top-most screen, the layers and the background are offered")
            confirmEffect(dialog, 1, 3)
            findChild(body, "filterEffectPlus").clicked()
            confirmEffect(dialog, -1, 1)
            var model = dialog.filterEffectModel
            compare(model.rowCount(), 2)
            compare(model.data(model.index(0, 0), model.RoleLayerIndex), 1)
            compare(model.data(model.index(1, 0), model.RoleLayerIndex), -1)
            compare(stored(), [], "nothing reaches the scene before OK")

            // A double click on the first label edits it; its switch-off button takes it out of the preview.
            var label = findChild(findChild(body, "filterEffect0"), "filterEffectLabel")
            verify(label.text.indexOf(ProjectData.getSceneLayerName(sceneId, 1) + ":") === 0, label.text)
            shown(label)
            waitForRendering(body)
            mouseDoubleClickSequence(label, 5, 5)
            compare(effectDialog.layerIndex, 1, "the dialog shows the row's layer")
            confirmEffect(dialog, -2, 2)
            compare(model.data(model.index(0, 0), model.RoleLayerIndex), -2)
            var ignore = findChild(findChild(body, "filterEffect1"), "filterEffectIgnore")
            ignore.clicked()
            compare(model.data(model.index(1, 0), model.RoleIgnored), true)
            tryCompare(ignore, "opacity", 1)
            compare(JSON.parse(model.getJson()).length, 1, "a switched-off effect is left out of the preview")
            compare(previewedEffects(findChild(body, "filterEffectPreview").item), [{ "layerIndex": -2, "effectType": 2 }])

            dialog.accept()
            compare(stored(), [[-2, 2, false], [-1, 1, true]])
            compare(UndoRedo.lastTransactionName(), "updateScene")
            UndoRedo.undo()
            compare(stored(), [], "one undo takes the effects back")
            verify(!UndoRedo.canUndo)
        }

        function test_cancelAndDeleteLeaveTheSceneAsItWas() {
            var dialog = createTemporaryObject(dialogComponent, area)
            dialog.open(sceneId)
            findChild(dialog.contentItem, "filterEffectPlus").clicked()
            confirmEffect(dialog, 0, 4)
            dialog.accept()
            compare(stored(), [[0, 4, false]])
            UndoRedo.clear()

            dialog.open(sceneId)
            compare(dialog.filterEffectModel.rowCount(), 1, "opening lists the stored effect")
            findChild(findChild(dialog.contentItem, "filterEffect0"), "filterEffectMinus").clicked()
            compare(dialog.filterEffectModel.rowCount(), 0)
            dialog.close()
            compare(stored(), [[0, 4, false]], "closing without OK keeps the scene's effects")

            dialog.open(sceneId)
            dialog.accept()
            verify(!UndoRedo.canUndo, "OK without changes writes nothing")
            compare(dialog.filterEffectModel.rowCount(), 1, "a new opening starts from the scene again")
        }
    }
}
