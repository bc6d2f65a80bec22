import QtQuick 2.15
import QtTest 1.2
import Brask.qel 1.0
import "../../qml/Controls"
import "../../qml/MainWindow/Transition"

// The scene panes and the screen flow's start: the start is set in one undo step, the start
// scene is marked, and the flow's scene list greys, hides and hands out the placed scenes.
Item {
    id: area
    width: 400
    height: 400

    QtObject {
        id: applicationWindow
        // Themed controls offer themselves to the tutorial and withdraw when destroyed.
        property string trackingName: ""
        function setTrackingControl(control) {}
        function unsetTrackingControl(control) {}
        property var activeMenu: null
        property var exchangeMenu: null
        function disableInput() {}
        function enableInput() {}
    }

    // Takes the scenes the flow's scene list hands out.
    DropArea {
        id: flowDrop
        anchors.fill: parent
        keys: ["SceneList/Item"]
        property var dropped: []
        onDropped: dropped.push(drop.source.itemId)
    }

    TestCase {
        id: testCase
        name: "SceneList"
        when: windowShown

        Component { id: paneComponent; TreeListPane { width: 300; height: 360; dataType: ProjectData.DataTypeScene } }
        Component { id: flowListComponent; TransitionSceneList { width: 300; height: 360 } }

        property var pane
        property var model
        property int sceneA: -1
        property int sceneB: -1
        property int folder: -1

        function inSequence(edit) {
            UndoRedo.beginSequence("test")
            var result = edit()
            UndoRedo.endSequence()
            return result
        }

        function row(id, role) {
            return model.data(model.getModelIndexById(id), role)
        }

        // Every edit of a case is undone afterwards, so the project is left as it was found.
        function init() {
            UndoRedo.clear()
            if (ProjectData.getTransitionScreenIdByScreenMenuId(true, -1) < 0)
                inSequence(function() { return ProjectData.appendNewTransitionFlowScreen(true, -1, 0, 0) })
            pane = createTemporaryObject(paneComponent, area)
            model = pane.treeListModel
            sceneA = inSequence(function() { return model.addItem(model.getRootIndex(), "a") })
            sceneB = inSequence(function() { return model.addItem(model.getRootIndex(), "b") })
            folder = inSequence(function() { return model.addFolder(model.getRootIndex()) })
            // The first scene starts the flow when nothing does.
            pane.setStartScene(sceneA)
            flowDrop.dropped = []
        }

        function cleanup() {
            while (UndoRedo.canUndo)
                UndoRedo.undo()
            UndoRedo.clear()
        }

        function test_settingTheStartSceneIsAnUndoStepAfterItsScreen() {
            verify(!ProjectData.isPlacedOnTransitionFlow(true, sceneB))
            compare(row(sceneA, model.RoleInfoBit), 1)
            var started = 0
            pane.startLinkChanged.connect(function() { started++ })

            compare(pane.treeListView.stateMark(row(sceneA, model.RoleInfoBit)), "start")
            verify(pane.setStartScene(sceneB))
            compare(started, 1)
            verify(ProjectData.isPlacedOnTransitionFlow(true, sceneB))
            compare(row(sceneB, model.RoleInfoBit), 1)
            compare(row(sceneA, model.RoleInfoBit), 0)

            UndoRedo.undo()
            model.refreshPartial()
            verify(ProjectData.isPlacedOnTransitionFlow(true, sceneB), "the undo of the start took its screen too")
            compare(row(sceneA, model.RoleInfoBit), 1)
            compare(row(sceneB, model.RoleInfoBit), 0)
            UndoRedo.undo()
            verify(!ProjectData.isPlacedOnTransitionFlow(true, sceneB), "the screen is a step of its own")

            UndoRedo.redo()
            UndoRedo.redo()
            model.refreshPartial()
            verify(ProjectData.isPlacedOnTransitionFlow(true, sceneB))
            compare(row(sceneB, model.RoleInfoBit), 1)
        }

        function test_theStartMarkRunsUpTheFolders() {
            inSequence(function() { model.moveIdListIntoIndex(model.getModelIndexById(folder), [sceneA]); return 0 })
            model.refreshPartial()
            compare(row(sceneA, model.RoleInfoBit), 1)
            compare(row(folder, model.RoleInfoBit), 1)
            compare(row(-1, model.RoleInfoBit), 0, "the root folder is never the start")
            pane.setStartScene(sceneB)
            compare(row(folder, model.RoleInfoBit), 0, "a partial refresh clears the old start's folders")
        }

        function test_onlyScenesMayStartTheFlow_data() {
            return [
                { tag: "a scene", id: function() { return sceneB }, allowed: true },
                { tag: "a folder", id: function() { return folder }, allowed: false },
                { tag: "the menu scene", id: function() { return Gui.MenuSceneId }, allowed: false },
                { tag: "no scene", id: function() { return -1 }, allowed: false },
            ]
        }

        function test_onlyScenesMayStartTheFlow(data) {
            compare(pane.canStartScene(data.id()), data.allowed)
            compare(pane.setStartScene(data.id()), data.allowed)
            // Screen -1 of the flow is its start node.
            if (data.id() >= 0)
                compare(ProjectData.isPlacedOnTransitionFlow(true, data.id()), data.allowed, "a refused start makes no screen")
        }

        function test_letterKeysChooseTheDrawingMode() {
            var modes = []
            pane.drawModeChanged.connect(function(mode) { modes.push(mode) })
            var keys = ["d", "s", "r", "e", "f", "x"]
            pane.treeListView.forceActiveFocus()
            keys.forEach(function(key) { keyClick(key) })
            compare(modes, [Gui.DrawModePen, Gui.DrawModeRectangle, Gui.DrawModeBounding, Gui.DrawModeEraser,
                            Gui.DrawModeBucket])
        }

        function test_theFlowListGreysOrHidesPlacedScenes() {
            var list = createTemporaryObject(flowListComponent, area)
            var flowModel = list.treeListModel
            flowModel.refresh()
            compare(flowModel.data(flowModel.getModelIndexById(sceneA), flowModel.RoleColor), "gray")
            compare(flowModel.data(flowModel.getModelIndexById(sceneB), flowModel.RoleColor), "black")
            verify(!flowModel.exists(Gui.MenuSceneId))
            list.hideFilter = 1
            verify(!flowModel.exists(sceneA), "a placed scene is left out")
            verify(flowModel.exists(sceneB))
            compare(list.contextMenu.copyMi, null)
            compare(list.contextMenu.deleteMi, null)
            compare(list.contextMenu.addFolderMi, null)
        }

        // A scene made while the flow's list was hidden is there when the list is shown, even
        // before the edit that made it has ended (no undo step to say so yet).
        function test_aShownListHasTheItemsMadeMeanwhile() {
            var list = createTemporaryObject(flowListComponent, area)
            var flowModel = list.treeListModel
            flowModel.refresh()
            list.visible = false
            UndoRedo.beginSequence("addScene")
            var sceneC = model.addItem(model.getRootIndex(), "c")
            var before = flowModel.exists(sceneC)
            list.visible = true
            var shown = flowModel.exists(sceneC)
            UndoRedo.endSequence()
            verify(!before)
            verify(shown)
        }

        function test_theFlowListHandsOutOnlyScenesNotOnTheFlow() {
            var list = createTemporaryObject(flowListComponent, area)
            list.treeListModel.refresh()
            var view = list.treeListView
            verify(!view.beginOutsideDrag(sceneA), "a scene on the flow stays")
            verify(!view.beginOutsideDrag(folder), "a folder stays")
            verify(view.beginOutsideDrag(sceneB))
            view.moveOutsideDrag(100, 100)
            view.endOutsideDrag()
            compare(flowDrop.dropped, [sceneB])
        }
    }
}
