import QtQuick 2.15
import QtTest 1.2
import Brask.qel 1.0
import "../../qml/Controls"
import "../../qml/MainWindow/Transition"

// The portal preview of the scene page: with the magnet on, a dragged side lands on the tile
// grid; the grid button shows the grid.
Item {
    id: area
    width: 600
    height: 800

    QtObject {
        id: applicationWindow
        property var activeMenu: null
        property var exchangeMenu: null
        property string trackingName: ""
        function setTrackingControl(control) {}
        function unsetTrackingControl(control) {}
        function raiseHand(control) {}
        function disableInput() {}
        function enableInput() {}
    }

    TestCase {
        id: testCase
        name: "ScenePortalPreview"
        when: windowShown

        Component { id: scenesComponent; TreeListModel { dataType: ProjectData.DataTypeScene } }
        Component {
            id: portalsComponent
            TreeListPane {
                width: 200
                height: 200
                dataType: ProjectData.DataTypeTransitionPortal
                newItemName: function() { return ProjectData.getVacantTransitionPortalName("portal_", 3) }
            }
        }
        Component { id: settingComponent; ScenePortalSetting { width: 320 } }
        Component { id: areaComponent; TransitionPortalAreaSetting { width: 360 } }
        Component { id: portalPageComponent; TransitionPortalSetting { width: 800; height: 600 } }
        Component { id: transitionComponent; Transition { width: 600; height: 800 } }
        Component { id: scenePaneComponent; TreeListPane { width: 200; height: 200; dataType: ProjectData.DataTypeScene } }

        function cleanup() {
            while (UndoRedo.canUndo)
                UndoRedo.undo()
            UndoRedo.clear()
        }

        // The preview's focus handle holds the opposite side: a drag moves it, a corner sizes it,
        // each one undo step, with the magnet aligning; every edit redraws the scene canvas.
        function test_theOppositeSideIsMovedAndSizedByItsFocusHandle() {
            UndoRedo.clear()
            var scenes = createTemporaryObject(scenesComponent, testCase)
            UndoRedo.beginSequence("addScene")
            var sceneId = scenes.addItem(scenes.getRootIndex(), "stage")
            UndoRedo.endSequence()
            var portals = createTemporaryObject(portalsComponent, area)
            var portalId = portals.addPortal(0, sceneId, 0, 0, 0)
            UndoRedo.beginSequence("placePortal")
            var values = { "sceneId": sceneId, "layerIndex": 0, "x": 0, "y": 0, "width": 400, "height": 300 }
            for (var name in values)
                ProjectData.setTransitionPortalAreaValue(portalId, 1, name, values[name])
            UndoRedo.endSequence()
            var setting = createTemporaryObject(settingComponent, area, { "y": 220, "sceneId": sceneId, "portalId": portalId })
            var redraws = 0
            setting.portalEdited.connect(function() { redraws++ })
            var magnet = findChild(setting, "Magnet")
            var grid = findChild(setting, "Grid")
            verify(magnet && grid)
            mouseClick(magnet)
            verify(setting.magnet)
            var handle = findChild(setting, "oppositeHandle")
            verify(handle.aligning, "the magnet aligns what the handle moves")
            mouseClick(grid)
            verify(setting.grid)
            var front = findChild(setting, "previewFront")
            verify(front.gridVisible)
            verify(front.screenBorderVisible, "the preview shows no screen borders")
            tryVerify(function() { return handle.focusId === portalId && handle.focusIdx === 1 }, 5000,
                      "the opposite side has the focus")

            var mouseArea = findChild(setting, "oppositeMouseArea")
            var side = findChild(setting, "oppositeArea")
            tryVerify(function() { return side.visible && side.width > 0 })
            mouseDrag(mouseArea, side.x + side.width / 2, side.y + side.height / 2, 37, 29)
            var x = ProjectData.getTransitionPortalAreaValue(portalId, 1, "x")
            var y = ProjectData.getTransitionPortalAreaValue(portalId, 1, "y")
            verify(x > 0 && y > 0, "the side moved to " + x + ", " + y)
            compare(ProjectData.getTransitionPortalAreaValue(portalId, 1, "width"), 400, "a move keeps the size")
            verify(redraws > 0, "the canvas is asked to redraw the portal")

            var zoom = handle.scaling
            var rect = handle.getFocusRect()
            var cornerX = Math.round(rect[2] * zoom), cornerY = Math.round(rect[3] * zoom)
            verify(handle.getHandle(cornerX, cornerY) !== 5, "the corner is a sizing handle")
            mouseDrag(mouseArea, cornerX, cornerY, 30, 20)
            verify(ProjectData.getTransitionPortalAreaValue(portalId, 1, "width") > 400, "the corner sized the side")
            compare(ProjectData.getTransitionPortalAreaValue(portalId, 1, "x"), x, "sizing keeps the place")
            UndoRedo.undo()
            compare(ProjectData.getTransitionPortalAreaValue(portalId, 1, "width"), 400, "the sizing is one step")
            UndoRedo.clear()
        }

        // A jump link that asks for a refresh reaches the direction tabs too, and a direction's
        // link hands it its jump: its views then show what an undo put back.
        function test_aRefreshReachesTheDirectionTabs() {
            var portals = createTemporaryObject(portalsComponent, area)
            var portalId = portals.addPortal(0, -1, 0, 0, 0)
            var page = createTemporaryObject(portalPageComponent, area, { "portalList": portals, "portalId": portalId })
            page.currentIndex = 1
            page.currentIndex = 2
            var aToB = page.moveSetting(0), bToA = page.moveSetting(1)
            verify(aToB && bToA, "each direction tab has its settings view")
            compare(aToB.index, 0)
            compare(bToA.index, 1)
            var revisions = [aToB.revision, bToA.revision]
            page.linkInfo = { "refresh": true, "a2b": false, "preMoveSwitchVariableCondition": true, "index": 0 }
            verify(aToB.revision > revisions[0] && bToA.revision > revisions[1], "both directions read their settings again")
            compare(page.currentIndex, 2)
            compare(bToA.rowRequest.list, "preMoveSwitchVariableCondition")
            compare(bToA.rowRequest.index, 0)
            var at = function(view, name) { return findChild(view, name).mapToItem(view, 0, 0).x }
            verify(at(aToB, "portalIconA") < at(aToB, "portalIconB"), "A => B starts under portal A's icon and ends under B's")
            verify(at(bToA, "portalIconB") < at(bToA, "portalIconA"))
        }

        // The arrows between the two areas show and switch the ways across the portal.
        function test_theArrowsOpenAndCloseTheWaysAcross() {
            var portals = createTemporaryObject(portalsComponent, area)
            var portalId = portals.addPortal(0, -1, 0, 0, 0)
            var page = createTemporaryObject(portalPageComponent, area, { "portalList": portals, "portalId": portalId })
            var names = ["movableRight", "movableLeft"]
            for (var i = 0; i < names.length; i++) {
                var arrow = findChild(page, names[i])
                var was = ProjectData.getTransitionPortalValue(portalId, names[i]) === true
                compare(arrow.on, was)
                mouseClick(arrow)
                compare(ProjectData.getTransitionPortalValue(portalId, names[i]), !was)
                compare(UndoRedo.lastTransactionName(), "setTransitionPortal " + names[i])
                compare(arrow.on, !was, "the arrow shows the new way")
            }
            verify(findChild(page, "movableLeft").pointsLeft)
        }

        // Whether area 0's box or flag on the page shows the value.
        function showsValue(page, name, value) {
            var box = findChild(page, name + "0")
            return box ? box.value === Math.round(value) : findChild(page, name).checked === value
        }

        // Showing the portal page again reads its settings, also ones changed elsewhere meanwhile
        // by one step; it writes none of them.
        function test_showingThePortalPageAgainRecordsNothing() {
            var scenes = createTemporaryObject(scenePaneComponent, area).treeListModel
            UndoRedo.beginSequence("addScene")
            var sceneId = scenes.addItem(scenes.getRootIndex(), "shown stage")
            UndoRedo.endSequence()
            var portals = createTemporaryObject(portalsComponent, area)
            var portalId = portals.addPortal(0, sceneId, 0, 40, 40)
            UndoRedo.beginSequence("placePortal")
            ProjectData.setTransitionPortalAreaValue(portalId, 1, "sceneId", sceneId)
            ProjectData.setTransitionPortalAreaValue(portalId, 0, "keepHorzPosition", true)
            UndoRedo.endSequence()
            var page = createTemporaryObject(portalPageComponent, area, { "portalList": portals })
            page.portalId = portalId
            tryVerify(function() { return findChild(page, "portalAreaPreview0") !== null })
            var edits = [["x", 40.6], ["y", 39], ["width", 65], ["keepHorzPosition", false]]
            for (var i = 0; i < edits.length; i++) {
                page.visible = false
                UndoRedo.beginSequence("elsewhere")
                ProjectData.setTransitionPortalAreaValue(portalId, 0, edits[i][0], edits[i][1])
                UndoRedo.endSequence()
                UndoRedo.clear()
                var modified = ProjectData.modified
                page.visible = true
                tryVerify(function() { return showsValue(page, edits[i][0], edits[i][1]) }, 5000,
                          "the shown page does not show " + edits[i][0])
                verify(!UndoRedo.canUndo, "showing the page recorded " + UndoRedo.lastTransactionName())
                compare(ProjectData.modified, modified)
                compare(ProjectData.getTransitionPortalAreaValue(portalId, 0, edits[i][0]), edits[i][1])
            }
        }

        // The transition page's area view: the area's scene with half a screen around it, on
        // which the area is dragged in one undo step.
        function test_theAreaIsDraggedOnItsScene() {
            UndoRedo.clear()
            var screen = [ProjectData.screenWidth, ProjectData.screenHeight]
            ProjectData.screenWidth = 320
            ProjectData.screenHeight = 240
            try {
                dragTheArea()
            } finally {
                ProjectData.screenWidth = screen[0]
                ProjectData.screenHeight = screen[1]
            }
        }

        function dragTheArea() {
            var scenes = createTemporaryObject(scenePaneComponent, area).treeListModel
            UndoRedo.beginSequence("addScene")
            var sceneId = scenes.addItem(scenes.getRootIndex(), "area stage")
            UndoRedo.endSequence()
            var portals = createTemporaryObject(portalsComponent, area)
            var portalId = portals.addPortal(1, sceneId, 0, 40, 40)
            UndoRedo.beginSequence("sizePortal")
            ProjectData.setTransitionPortalAreaValue(portalId, 1, "width", 64)
            ProjectData.setTransitionPortalAreaValue(portalId, 1, "height", 64)
            UndoRedo.endSequence()
            var view = createTemporaryObject(areaComponent, area, { "portalId": portalId, "index": 1 })
            view.updateSettings()
            var preview = findChild(view, "portalAreaPreview1")
            tryVerify(function() { return preview.visible })
            compare(preview.horzMargin, Math.floor(ProjectData.flipScreenWidth / 2))
            compare(preview.focusHandle.focusIdx, 1)
            var mouse = findChild(view, "portalAreaMouseArea1")
            // The middle of the area, at the view's zoom and past the margins.
            var s = preview.scaling
            var from = [(preview.horzMargin + 72) * s, (preview.vertMargin + 72) * s]
            mousePress(mouse, from[0], from[1])
            mouseMove(mouse, from[0] + 10, from[1] + 5)
            compare(findChild(view, "x1").value, Math.round(ProjectData.getTransitionPortalAreaValue(portalId, 1, "x")))
            verify(findChild(view, "x1").value > 40, "the boxes wait for the release")
            mouseMove(mouse, from[0] + 20, from[1] + 10)
            mouseRelease(mouse, from[0] + 20, from[1] + 10)
            compare(ProjectData.getTransitionPortalAreaValue(portalId, 1, "x"), 40 + 20 / s)
            compare(ProjectData.getTransitionPortalAreaValue(portalId, 1, "y"), 40 + 10 / s)
            compare(ProjectData.getTransitionPortalAreaValue(portalId, 0, "x") !== 40 + 20 / s, true)
            UndoRedo.undo()
            compare(ProjectData.getTransitionPortalAreaValue(portalId, 1, "x"), 40, "one undo takes the drag back")
        }

        // With both sides in one scene, dragging the other side in one view moves the other
        // view's boxes while the button is still held.
        function test_theOtherViewFollowsADragOfItsSide() {
            var scenes = createTemporaryObject(scenePaneComponent, area).treeListModel
            UndoRedo.beginSequence("addScene")
            var sceneId = scenes.addItem(scenes.getRootIndex(), "shared stage")
            UndoRedo.endSequence()
            var portals = createTemporaryObject(portalsComponent, area)
            // Side A beside side B, so that view A shows them both.
            var portalId = portals.addPortal(0, sceneId, 0, 80, 8)
            UndoRedo.beginSequence("placePortal")
            var values = { "sceneId": sceneId, "layerIndex": 0, "x": 8, "y": 8, "width": 64, "height": 64 }
            for (var name in values)
                ProjectData.setTransitionPortalAreaValue(portalId, 1, name, values[name])
            UndoRedo.endSequence()
            // Tall enough for the views to show the scene's top-left corner below their margins.
            var page = createTemporaryObject(portalPageComponent, area, { "portalList": portals, "portalId": portalId,
                                                                          "height": 900 })
            page.updateSettings()
            var preview = findChild(page, "portalAreaPreview0")
            tryVerify(function() { return preview && preview.visible && preview.focusHandle.focusId === portalId })
            var mouse = findChild(page, "portalAreaMouseArea0")
            var boxX = findChild(page, "x1")
            compare(boxX.value, 8)
            var s = preview.scaling
            // Near the scene's top-left corner, which view A shows at its right edge.
            var from = [(preview.horzMargin + 12) * s, (preview.vertMargin + 12) * s]
            var updates = 0
            var viewA = preview.parent
            while (viewA && viewA.portalUpdated === undefined)
                viewA = viewA.parent
            viewA.portalUpdated.connect(function() { updates++ })
            mousePress(mouse, from[0], from[1])
            compare(preview.focusHandle.focusIdx, 1, "the press took the other side")
            mouseMove(mouse, from[0] + 10, from[1])
            mouseMove(mouse, from[0] + 20, from[1])
            verify(updates > 0, "the view told that it drew the portal anew")
            compare(boxX.value, Math.round(ProjectData.getTransitionPortalAreaValue(portalId, 1, "x")))
            verify(boxX.value > 8, "the other view's box waited for the release")
            mouseRelease(mouse, from[0] + 20, from[1])
            UndoRedo.undo()
            compare(ProjectData.getTransitionPortalAreaValue(portalId, 1, "x"), 8, "one undo takes the drag back")
        }

        // A view shown again reads the area as it was changed while the view was hidden.
        function test_anAreaViewShownAgainReadsTheChangedArea() {
            var portals = createTemporaryObject(portalsComponent, area)
            var portalId = portals.addPortal(0, -1, 0, 0, 0)
            var view = createTemporaryObject(areaComponent, area, { "portalId": portalId, "index": 1 })
            view.updateSettings()
            view.visible = false
            UndoRedo.beginSequence("moveArea")
            ProjectData.setTransitionPortalAreaValue(portalId, 1, "x", 72)
            UndoRedo.endSequence()
            view.visible = true
            compare(findChild(view, "x1").value, 72)
            UndoRedo.undo()
        }

        // Spinning a place or size box in quick turns is one step; a flag is a step of its own.
        function test_quickTurnsOfABoxAreOneStep() {
            var portals = createTemporaryObject(portalsComponent, area)
            var portalId = portals.addPortal(0, -1, 0, 10, 10)
            var view = createTemporaryObject(areaComponent, area, { "portalId": portalId, "index": 0 })
            UndoRedo.clear()
            var width = ProjectData.getTransitionPortalAreaValue(portalId, 0, "width")
            view.write("x", 11)
            view.write("x", 12)
            view.write("width", width + 1)
            view.write("width", width + 2)
            UndoRedo.undo()
            compare(ProjectData.getTransitionPortalAreaValue(portalId, 0, "width"), width)
            compare(ProjectData.getTransitionPortalAreaValue(portalId, 0, "x"), 12, "the size's turns were not one step")
            UndoRedo.undo()
            compare(ProjectData.getTransitionPortalAreaValue(portalId, 0, "x"), 10)
            verify(!UndoRedo.canUndo, "the place's turns were not one step")
        }

        // An area partly off its scene keeps its place when the user tabs through its boxes,
        // in the transition page's view and on the scene page; the layer is one of the scene's
        // layers or none.
        function test_tabbingThroughTheBoxesKeepsAnAreaOffTheScene() {
            var scenes = createTemporaryObject(scenePaneComponent, area).treeListModel
            UndoRedo.beginSequence("addScene")
            var sceneId = scenes.addItem(scenes.getRootIndex(), "off stage")
            UndoRedo.endSequence()
            var portals = createTemporaryObject(portalsComponent, area)
            var portalId = portals.addPortal(0, sceneId, 0, -100, -40)
            UndoRedo.beginSequence("sizePortal")
            ProjectData.setTransitionPortalAreaValue(portalId, 0, "width", 64)
            ProjectData.setTransitionPortalAreaValue(portalId, 0, "height", 32)
            UndoRedo.endSequence()
            var stored = { "x": -100, "y": -40, "width": 64, "height": 32 }
            var view = createTemporaryObject(areaComponent, area, { "portalId": portalId, "index": 0 })
            view.updateSettings()
            var setting = createTemporaryObject(settingComponent, area, { "y": 220, "sceneId": sceneId, "portalId": portalId })
            ;[view, setting].forEach(function(page) {
                for (var name in stored) {
                    var box = findChild(page, name + "0")
                    verify(box, "no box for " + name)
                    compare(box.value, stored[name], name + " shows another value")
                    box.editingFinished()
                    compare(ProjectData.getTransitionPortalAreaValue(portalId, 0, name), stored[name], "tabbing through moved " + name)
                }
            })
            var layers = findChild(view, "layerIndex0")
            var count = ProjectData.getSceneDataValue(sceneId, "layerCount")
            compare(layers.count, count + 1, "the layer box offers more than the scene's layers")
            compare(layers.currentIndex, 1)
            layers.activated(0)
            compare(ProjectData.getTransitionPortalAreaValue(portalId, 0, "layerIndex"), -1, "\"None\" is not the first choice")
            layers.activated(count)
            compare(ProjectData.getTransitionPortalAreaValue(portalId, 0, "layerIndex"), count - 1)
        }

        // The area view's tool bar: Ctrl with the wheel zooms the scene about the pointer, the
        // magnet and grid buttons switch snapping and the grid.
        function test_theAreaViewZoomsAndSwitchesItsMagnetAndGrid() {
            var scenes = createTemporaryObject(scenePaneComponent, area).treeListModel
            UndoRedo.beginSequence("addScene")
            var sceneId = scenes.addItem(scenes.getRootIndex(), "zoomed stage")
            UndoRedo.endSequence()
            var portals = createTemporaryObject(portalsComponent, area)
            var portalId = portals.addPortal(0, sceneId, 0, 10, 10)
            var view = createTemporaryObject(areaComponent, area, { "portalId": portalId, "index": 0 })
            view.updateSettings()
            var preview = findChild(view, "portalAreaPreview0")
            tryVerify(function() { return preview.visible })
            compare(preview.scaling, 0.5)
            var mouse = findChild(view, "portalAreaMouseArea0")
            mouseWheel(mouse, 40, 40, 0, 120, Qt.NoButton, Qt.ControlModifier)
            tryVerify(function() { return preview.scaling > 0.5 }, 2000, "Ctrl with the wheel does not zoom")
            var magnet = findChild(view, "portalMagnet0"), grid = findChild(view, "portalGrid0")
            verify(!preview.focusHandle.aligning)
            mouseClick(magnet)
            verify(preview.focusHandle.aligning, "the magnet does not snap")
            var front = findChild(view, "portalAreaFront0")
            var shown = front.gridVisible
            mouseClick(grid)
            compare(front.gridVisible, !shown)
            mouseClick(grid)
        }

        // A press on another portal of the scene shows that portal in the list and leaves no
        // transaction open; the area of this portal stays where it was.
        function test_aPressOnAnotherPortalShowsItInTheList() {
            UndoRedo.clear()
            var scenes = createTemporaryObject(scenePaneComponent, area).treeListModel
            UndoRedo.beginSequence("addScene")
            var sceneId = scenes.addItem(scenes.getRootIndex(), "two portals")
            UndoRedo.endSequence()
            var portals = createTemporaryObject(portalsComponent, area)
            var first = portals.addPortal(0, sceneId, 0, 0, 0)
            var second = portals.addPortal(0, sceneId, 0, 200, 100)
            UndoRedo.beginSequence("size")
            for (var id of [first, second]) {
                ProjectData.setTransitionPortalAreaValue(id, 0, "width", 64)
                ProjectData.setTransitionPortalAreaValue(id, 0, "height", 64)
            }
            UndoRedo.endSequence()
            var view = createTemporaryObject(areaComponent, area, { "portalId": first, "index": 0, "portalList": portals })
            view.updateSettings()
            var preview = findChild(view, "portalAreaPreview0")
            tryVerify(function() { return preview.visible })
            var mouse = findChild(view, "portalAreaMouseArea0")
            var s = preview.scaling
            var at = [(preview.horzMargin + 232) * s, (preview.vertMargin + 132) * s]
            mousePress(mouse, at[0], at[1])
            mouseMove(mouse, at[0] + 10, at[1])
            mouseRelease(mouse, at[0] + 10, at[1])
            verify(!UndoRedo.inTransaction(), "the press left a transaction open")
            compare(portals.selectedIdList, [second], "the list does not show the pressed portal")
            compare(ProjectData.getTransitionPortalAreaValue(second, 0, "x"), 200, "the other portal was dragged")
            compare(ProjectData.getTransitionPortalAreaValue(first, 0, "x"), 0)
        }

        // Choosing another scene is one step and the area's layer that follows it another, so an
        // undo takes back the layer first; the width step keeps its own name.
        function test_aChosenSceneWritesItsLayerAsAStepOfItsOwn() {
            var scenes = createTemporaryObject(scenePaneComponent, area).treeListModel
            UndoRedo.beginSequence("addScene")
            var first = scenes.addItem(scenes.getRootIndex(), "first stage")
            var second = scenes.addItem(scenes.getRootIndex(), "second stage")
            UndoRedo.endSequence()
            var portals = createTemporaryObject(portalsComponent, area)
            var portalId = portals.addPortal(0, first, 0, 0, 0)
            var view = createTemporaryObject(areaComponent, area, { "portalId": portalId, "index": 0 })
            var count = view.sceneLayerCount(second)
            verify(count > 0)
            UndoRedo.beginSequence("farLayer")
            ProjectData.setTransitionPortalAreaValue(portalId, 0, "layerIndex", count)
            UndoRedo.endSequence()
            view.write("sceneId", second)
            compare(UndoRedo.lastTransactionName(), "setTransitionPortalArea layerIndex")
            compare(ProjectData.getTransitionPortalAreaValue(portalId, 0, "layerIndex"), count - 1)
            UndoRedo.undo()
            compare(ProjectData.getTransitionPortalAreaValue(portalId, 0, "sceneId"), second)
            compare(ProjectData.getTransitionPortalAreaValue(portalId, 0, "layerIndex"), count)
            var width = ProjectData.getTransitionPortalAreaValue(portalId, 0, "width") + 16
            view.write("width", width)
            compare(UndoRedo.lastTransactionName(), "setTransitionPortalArea widdth")
            compare(ProjectData.getTransitionPortalAreaValue(portalId, 0, "width"), width)
        }
    }
}
