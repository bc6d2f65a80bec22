import QtQuick 2.15
import QtTest 1.2
import Brask.qel 1.0
import "../../qml/Controls"
import "../../qml/Singletons"
import "../../qml/MainWindow/Scene"

// The layer bar over the scene canvas: its tabs show and choose the layers, a tab dragged along
// the strip reorders them, and its arrow buttons stop at the ends.
Item {
    id: area
    width: 700
    height: 400

    TestCase {
        id: testCase
        name: "SceneLayerBar"
        when: windowShown

        Component { id: paneComponent; TreeListPane { width: 200; height: 300; dataType: ProjectData.DataTypeScene } }
        Component { id: layerListComponent; SceneLayerList { width: 300; height: 100 } }
        Component { id: layerBarComponent; SceneLayerBar { width: 600 } }

        property var layers: null
        property var bar: null

        function init() {
            UndoRedo.clear()
            var model = createTemporaryObject(paneComponent, area).treeListModel
            UndoRedo.beginSequence("test")
            var sceneId = model.addItem(model.getRootIndex(), "stage")
            while (ProjectData.getSceneDataValue(sceneId, "layerCount") < 3)
                ProjectData.addSceneLayer(sceneId)
            UndoRedo.endSequence()
            UndoRedo.clear()
            layers = createTemporaryObject(layerListComponent, area, { "sceneId": sceneId, "y": 200 })
            bar = createTemporaryObject(layerBarComponent, area, { "layers": layers })
        }

        function cleanup() {
            UndoRedo.clear()
        }

        function names() {
            var list = []
            for (var i = 0; i < layers.layerCount; i++)
                list.push(ProjectData.getSceneLayerName(layers.sceneId, i))
            return list
        }

        // The tabs from left to right, once every layer has its tab.
        function tabs() {
            var view = findChild(bar, "sceneLayerListView")
            tryVerify(function() { return view.count === layers.layerCount && view.itemAtIndex(layers.layerCount - 1) !== null })
            var list = []
            for (var i = 0; i < view.count; i++)
                list.push(view.itemAtIndex(i))
            return list
        }

        function sameColour(a, b) { return String(a) === String(b) }

        function test_theTabsLieSideBySideAndMarkTheEditLayer() {
            var list = tabs()
            compare(bar.height, 24)
            layers.layerIndex = 1
            for (var i = 0; i < list.length; i++) {
                compare(list[i].height, 24)
                compare(findChild(list[i], "layerEyeButton").width, 24)
                compare(findChild(list[i], "layerNameText").text, names()[i])
                verify(sameColour(list[i].color, i === 1 ? Theme.tabSelectedBack2 : Theme.tabBack), "tab " + i + " has the wrong colour")
                if (i > 0)
                    compare(list[i].x, list[i - 1].x + list[i - 1].width, "the tabs do not lie side by side")
            }
        }

        // A tab held without a move is lifted once the hold lasts, and let go in place it moves
        // nothing and makes no undo step.
        function test_aTabHeldAndLetGoInPlaceMovesNothing() {
            var list = tabs(), before = names()
            var area = findChild(list[0], "layerRowMouseArea")
            mousePress(area, area.width - 6, 12)
            tryVerify(function() { return list[0].dragged }, 5000, "a held tab is not lifted")
            verify(sameColour(list[0].color, Theme.focusFrame), "the lifted tab is not marked")
            mouseRelease(area, area.width - 6, 12)
            verify(!list[0].dragged, "the tab stays lifted after the release")
            compare(names(), before)
            verify(!UndoRedo.canUndo, "a drag that crossed no tab made an undo step")
        }

        // The tab of the first layer dragged onto the third takes its place in one undo step,
        // and stays the edit layer.
        function test_aTabDraggedOntoAnotherTakesItsPlace() {
            var list = tabs(), before = names()
            var view = findChild(bar, "sceneLayerListView")
            var start = list[0].mapToItem(view, list[0].width - 6, 12)
            var target = list[2].mapToItem(view, list[2].width / 2, 12)
            mousePress(view, start.x, start.y)
            mouseMove(view, start.x + 5, start.y)
            mouseMove(view, target.x, target.y)
            compare(list[2].border.width, 1, "the tab under the dragged one is outlined")
            verify(sameColour(list[2].border.color, Theme.controlFrame))
            mouseRelease(view, target.x, target.y)
            compare(names(), [before[1], before[2], before[0]].concat(before.slice(3)))
            compare(layers.layerIndex, 2, "the moved layer is no longer the edit layer")
            UndoRedo.undo()
            compare(names(), before, "one undo does not take the drag back")
        }

        // Names are given with F2 or the menu, not with a double click; an empty name is taken
        // in one undo step like any other.
        function test_aDoubleClickNamesNothingAndAnEmptyNameIsTaken() {
            var list = tabs(), before = names()
            var rowArea = findChild(list[1], "layerRowMouseArea")
            var field = findChild(list[1], "layerRenameField")
            mouseDoubleClickSequence(rowArea, rowArea.width - 6, 12)
            verify(!field.visible, "a double click opens the name field")
            compare(layers.layerIndex, 1)
            var view = findChild(bar, "sceneLayerListView")
            view.forceActiveFocus()
            keyClick(Qt.Key_F2)
            verify(field.visible && field.activeFocus, "F2 opens no name field")
            field.text = ""
            keyClick(Qt.Key_Return)
            compare(ProjectData.getSceneLayerName(layers.sceneId, 1), "", "the empty name is refused")
            compare(UndoRedo.lastTransactionName(), "change sceneLayerName")
            UndoRedo.undo()
            compare(names(), before)
        }

        function test_theArrowButtonsStopAtTheEnds() {
            var previous = findChild(bar, "layerLeftButton"), next = findChild(bar, "layerRightButton")
            layers.layerIndex = 0
            verify(!previous.enabled)
            mouseClick(previous)
            compare(layers.layerIndex, 0)
            var last = layers.layerCount - 1
            for (var i = 1; i <= last; i++) {
                mouseClick(next)
                compare(layers.layerIndex, i)
            }
            verify(!next.enabled)
            mouseClick(next)
            compare(layers.layerIndex, last)
            mouseClick(previous)
            compare(layers.layerIndex, last - 1)
            verify(!UndoRedo.canUndo, "choosing a layer made an undo step")
        }
    }
}
