import QtQuick 2.15
import QtTest 1.2
import Brask.qel 1.0
import "../../qml/Controls"
import "../../qml/Singletons"
import "../../qml/MainWindow/Scene"

// The layer bar over the scene canvas: its tabs show and choose the layers, a tab dragged along
// the strip takes the place of each tab it crosses and reorders the layers on release, its eyes
// switch layers off per scene, and its arrow buttons stop at the ends.
Item {
    id: area
    width: 700
    height: 400

    TestCase {
        id: testCase
        name: "SceneLayerBar"
        when: windowShown

        Component { id: paneComponent; TreeListPane { width: 200; height: 300; dataType: ProjectData.DataTypeScene } }
        Component { id: layerBarComponent; SceneLayerBar { width: 600 } }

        property var bar: null
        property var view: null
        property var treeModel: null
        // What the bar's callbacks were called with.
        property var dropped: []
        property int refreshes: 0

        function addScene(name, layers) {
            UndoRedo.beginSequence("test")
            var sceneId = treeModel.addItem(treeModel.getRootIndex(), name)
            while (ProjectData.getSceneDataValue(sceneId, "layerCount") < layers)
                ProjectData.addSceneLayer(sceneId)
            while (ProjectData.getSceneDataValue(sceneId, "layerCount") > layers)
                ProjectData.removeSceneLayer(sceneId, ProjectData.getSceneLayerId(sceneId, layers))
            UndoRedo.endSequence()
            return sceneId
        }

        function init() {
            UndoRedo.clear()
            treeModel = createTemporaryObject(paneComponent, area).treeListModel
            var sceneId = addScene("stage", 3)
            UndoRedo.clear()
            dropped = []
            refreshes = 0
            bar = createTemporaryObject(layerBarComponent, area, { "sceneId": sceneId })
            bar.refreshCallback = function() { refreshes++ }
            view = bar.view
            view.dragDropCallback = function(src, dst) { dropped.push([src, dst]) }
        }

        function cleanup() {
            UndoRedo.clear()
        }

        function names() {
            var list = []
            for (var i = 0; i < view.layerCount; i++)
                list.push(ProjectData.getSceneLayerName(bar.sceneId, i))
            return list
        }

        // The tabs from left to right, once every layer has its tab.
        function tabs() {
            tryVerify(function() { return view.count === ProjectData.getSceneDataValue(bar.sceneId, "layerCount") && view.itemAtIndex(view.count - 1) !== null })
            var list = []
            for (var i = 0; i < view.count; i++)
                list.push(view.itemAtIndex(i))
            return list
        }
        // The names the tabs show from left to right, wherever the tabs lie.
        function tabNames() {
            return tabs().slice().sort(function(a, b) { return a.x - b.x }).map(function(tab) {
                return findChild(tab, "layerNameText").text
            })
        }
        function frame(tab) { return findChild(tab, "layerTabFrame") }
        function centre(tab) { return tab.mapToItem(view, tab.width / 2, 12) }

        function sameColour(a, b) { return String(a) === String(b) }

        function test_theTabsLieSideBySideAndMarkTheEditLayer() {
            var list = tabs()
            compare(bar.height, 24)
            view.setCurrentIndex(1)
            for (var i = 0; i < list.length; i++) {
                compare(list[i].height, 24)
                compare(findChild(list[i], "layerEyeButton").width, 24)
                var name = findChild(list[i], "layerNameText")
                compare(name.text, names()[i])
                compare(name.width, name.implicitWidth + 4)
                compare(list[i].width, 24 + 4 + name.width, "tab " + i + " is not as wide as its eye and name")
                verify(sameColour(frame(list[i]).color, i === 1 ? Theme.tabSelectedBack2 : Theme.tabBack), "tab " + i + " has the wrong colour")
                compare(frame(list[i]).border.width, 1)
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
            verify(view.selectedItem === list[0])
            verify(sameColour(frame(list[0]).color, Theme.focusFrame), "the lifted tab is not marked")
            mouseRelease(area, area.width - 6, 12)
            verify(!list[0].dragged, "the tab stays lifted after the release")
            compare(names(), before)
            compare(view.moveList, [])
            verify(!UndoRedo.canUndo, "a drag that crossed no tab made an undo step")
            compare(dropped, [])
        }

        // A press in the middle of the first tab; the pointer then goes along the strip.
        function pressFirstTab() {
            var list = tabs()
            var start = centre(list[0])
            mousePress(view, start.x, start.y)
            return { centres: list.map(function(tab) { return centre(tab).x }), list: list, x: start.x, y: start.y }
        }
        // The pointer moves in small steps to the middle of where the tab lay at the press, and
        // the drag records as many pairs as given.
        function moveOver(drag, target, pairs) {
            var goal = drag.centres[target]
            var step = goal > drag.x ? 4 : -4
            while (Math.abs(goal - drag.x) > 4) {
                drag.x += step
                mouseMove(view, drag.x, drag.y)
            }
            drag.x = goal
            mouseMove(view, drag.x, drag.y)
            tryVerify(function() { return view.moveList.length === pairs }, 5000, "tab " + target + " was not crossed")
        }

        // The first of three dragged to the end takes each place it crosses while it is held;
        // the release reorders the layers in one undo step and the moved layer stays edited.
        function test_aTabDraggedAlongTheStripMovesAsItGoes() {
            var before = names()
            view.setCurrentIndex(0)
            var drag = pressFirstTab()
            moveOver(drag, 1, 1)
            verify(drag.list[0].dragged, "the tab is not held")
            compare(tabNames().slice(0, 2), [before[1], before[0]], "the crossed tab did not make room")
            compare(names(), before, "the layers moved before the release")
            moveOver(drag, 2, 2)
            compare(view.moveList, [[0, 1], [1, 2]])
            mouseRelease(view, drag.x, drag.y)
            compare(dropped, [[0, 2]])
            compare(refreshes, 1)
            compare(view.moveList, [], "the pairs are kept after the drop")
            compare(names(), [before[1], before[2], before[0]])
            tryCompare(view, "currentIndex", 2)
            compare(view.layerId, ProjectData.getSceneLayerId(bar.sceneId, 2), "the moved layer is no longer the edit layer")
            compare(UndoRedo.lastTransactionName(), "Arrange sceneLayer order")
            compare(tabNames(), names(), "the tabs do not show the new order")
            UndoRedo.undo()
            compare(names(), before, "one undo does not take the drag back")
        }

        // Dragged over its neighbour and back, the tab is where it began: nothing is recorded.
        function test_aTabDraggedAwayAndBackMovesNothing() {
            var before = names()
            var drag = pressFirstTab()
            moveOver(drag, 1, 1)
            moveOver(drag, 0, 2)
            compare(view.moveList, [[0, 1], [1, 0]])
            mouseRelease(view, drag.x, drag.y)
            compare(names(), before)
            compare(tabNames(), before)
            verify(!UndoRedo.canUndo, "a drag back to its place made an undo step")
            compare(dropped, [])
            compare(refreshes, 0)
        }

        // A narrow tab dragged onto a wide one takes its place once: the wide tab, moved aside,
        // does not come back under the pointer while the pointer goes on.
        function test_aNarrowTabDraggedOntoAWideOneMovesOnce() {
            view.layerModel.updateName(ProjectData.getSceneLayerId(bar.sceneId, 1), "A layer with a name far wider than the others")
            tryVerify(function() { var list = tabs(); return list[1].width > 2 * list[0].width && list[2].x === list[1].x + list[1].width })
            var before = names()
            var drag = pressFirstTab()
            moveOver(drag, 1, 1)
            drag.x += 8
            mouseMove(view, drag.x, drag.y)
            compare(view.moveList, [[0, 1]], "the wide tab came back")
            mouseRelease(view, drag.x, drag.y)
            compare(names(), [before[1], before[0], before[2]])
        }

        // Names are given with F2 or the menu, not with a double click; an empty name is taken
        // in one undo step like any other, the same name makes none.
        function test_aDoubleClickNamesNothingAndAnEmptyNameIsTaken() {
            var list = tabs(), before = names()
            var rowArea = findChild(list[1], "layerRowMouseArea")
            var field = findChild(list[1], "layerRenameField")
            mouseDoubleClickSequence(rowArea, rowArea.width - 6, 12)
            verify(!field.visible, "a double click opens the name field")
            compare(view.currentIndex, 1)
            view.forceActiveFocus()
            keyClick(Qt.Key_F2)
            verify(field.visible && field.activeFocus, "F2 opens no name field")
            keyClick(Qt.Key_Return)
            verify(!UndoRedo.canUndo, "the same name made an undo step")
            compare(refreshes, 0)
            keyClick(Qt.Key_F2)
            field.text = ""
            keyClick(Qt.Key_Return)
            compare(ProjectData.getSceneLayerName(bar.sceneId, 1), "", "the empty name is refused")
            compare(UndoRedo.lastTransactionName(), "change sceneLayerName")
            compare(refreshes, 1)
            UndoRedo.undo()
            compare(names(), before)
        }

        function test_theArrowButtonsStopAtTheEnds() {
            var previous = findChild(bar, "layerLeftButton"), next = findChild(bar, "layerRightButton")
            tabs()
            view.setCurrentIndex(0)
            verify(!previous.enabled)
            mouseClick(previous)
            compare(view.currentIndex, 0)
            var last = view.layerCount - 1
            for (var i = 1; i <= last; i++) {
                mouseClick(next)
                compare(view.currentIndex, i)
                compare(view.layerId, ProjectData.getSceneLayerId(bar.sceneId, i))
            }
            verify(!next.enabled)
            mouseClick(next)
            compare(view.currentIndex, last)
            mouseClick(previous)
            compare(view.currentIndex, last - 1)
            verify(!UndoRedo.canUndo, "choosing a layer made an undo step")
        }

        // An eye switches its layer's bit; each scene keeps its own bits and edit layer until
        // the view forgets them, and a new layer shows.
        function test_eachSceneKeepsItsShownLayersAndEditLayer() {
            var list = tabs()
            var eye = findChild(list[1], "layerEyeButton")
            verify(eye.checked)
            mouseClick(eye)
            verify(!view.isLayerShown(1), "the eye did not hide its layer")
            verify(view.isLayerShown(0) && view.isLayerShown(2))
            verify(!eye.checked)
            view.setCurrentIndex(2)
            var stage = bar.sceneId, other = addScene("other", 2)
            bar.sceneId = other
            verify(view.isLayerShown(1), "another scene took the hidden layer")
            compare(view.currentIndex, 0, "a scene seen first does not start on its first layer")
            bar.sceneId = stage
            verify(!view.isLayerShown(1), "the scene's hidden layer was not kept")
            compare(view.currentIndex, 2, "the scene's edit layer was not kept")
            verify(!findChild(tabs()[1], "layerEyeButton").checked, "a new tab does not take its layer's bit")

            view.setLayerShown(3, false)
            mouseClick(findChild(bar, "addLayerButton"))
            compare(view.layerCount, 4)
            verify(view.isLayerShown(3), "the new layer is hidden")
            compare(view.currentIndex, 3)

            view.unload()
            bar.sceneId = other
            bar.sceneId = stage
            verify(view.isLayerShown(1), "unload kept the hidden layer")
            compare(view.currentIndex, 0)
        }

        // Bits past the first 32 layers are their own: a mask of one word would wrap round.
        function test_aLayerPastTheThirtySecondHasItsOwnBit() {
            view.setLayerShown(33, false)
            verify(!view.isLayerShown(33))
            verify(view.isLayerShown(1), "layer 33 hid layer 1")
            view.setLayerShown(33, true)
            verify(view.isLayerShown(33))
        }
    }
}
