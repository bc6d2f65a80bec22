import QtQuick 2.15
import QtTest 1.2
import Brask.qel 1.0
import "../../qml/MainWindow/Object"

// The action program view of the object tab: it shows the chosen object's actions and links,
// and each edit made through it is one undo step that the view follows, undo included.
Item {
    id: area
    width: 600
    height: 400

    TestCase {
        id: testCase
        name: "ObjectActionGraph"
        when: windowShown

        Component { id: viewComponent; ObjectActionGraph { width: 600; height: 400 } }
        Component { id: listComponent; ObjectGraphItemList { width: 180; height: 400 } }
        Component { id: objectModelComponent; TreeListModel { dataType: ProjectData.DataTypeObject } }

        property var view
        property int objectId: -1

        function init() {
            UndoRedo.clear()
            var model = createTemporaryObject(objectModelComponent, area)
            UndoRedo.beginSequence("addObject")
            objectId = model.addItem(model.getRootIndex(), ProjectData.getVacantObjectName("graph", 3))
            UndoRedo.endSequence()
            verify(objectId >= 0)
            UndoRedo.clear()
            view = createTemporaryObject(viewComponent, area)
            view.objectId = objectId
        }

        function cleanup() {
            UndoRedo.clear()
        }

        function ids(list) {
            return list.map(function(item) { return item.id })
        }

        function actionBox(actionId) {
            return view.actions.filter(function(a) { return a.id === actionId })[0]
        }

        function test_actionsAndLinksAreShownAndEachEditIsOneStep() {
            var first = view.addAction(0, 0)
            var second = view.addAction(300, 0)
            verify(first >= 0 && second >= 0)
            tryVerify(function() { return view.actions.length === 2 })
            var linkId = view.addLink(first, second)
            verify(linkId >= 0)
            tryVerify(function() { return view.links.length === 1 })
            compare(view.links[0].from, first)
            compare(view.links[0].to, second)
            compare(view.addLink(first, first), -1, "an action is not linked to itself")

            UndoRedo.undo()
            tryVerify(function() { return view.links.length === 0 }, 5000, "undoing the link takes it from the view")
            UndoRedo.redo()
            tryVerify(function() { return view.links.length === 1 })

            ProjectData.removeObjAction(objectId, second, -1)
            tryVerify(function() { return view.actions.length === 1 && view.links.length === 0 },
                      5000, "a removed action takes its links along")
            UndoRedo.undo()
            tryVerify(function() { return view.actions.length === 2 && view.links.length === 1 })
        }

        function test_movingAnActionCarriesItsLinkEnds() {
            var first = view.addAction(0, 0)
            var second = view.addAction(300, 0)
            view.addLink(first, second)
            tryVerify(function() { return view.links.length === 1 })
            var before = view.links[0].points.slice()
            view.graph.moveAction(second, 300, 200)
            tryVerify(function() { return actionBox(second) && actionBox(second).y === 200 })
            verify(view.links[0].points[view.links[0].points.length - 1] !== before[before.length - 1],
                   "the link's end follows the box")
            UndoRedo.undo()
            tryVerify(function() { return actionBox(second).y === 0 }, 5000, "the move is one step")
            compare(view.links[0].points, before)
        }

        function menuItem(menu, text) {
            for (var i = 0; i < menu.items.length; i++) {
                if (menu.items[i].text === text)
                    return menu.items[i]
            }
            return null
        }

        function near(x, y, box) {
            return x >= box[0] - 4 && x <= box[2] + 4 && y >= box[1] - 4 && y <= box[3] + 4
        }

        // A link pasted from a shortcut box onto another one joins those two boxes, not their
        // actions' own.
        function test_aPastedLinkJoinsTheShortcutBoxesItWasPastedBetween() {
            var first = view.addAction(0, 0)
            var second = view.addAction(300, 0)
            view.addLink(first, second)
            tryVerify(function() { return view.links.length === 1 })
            var from = view.graph.makeShortcut(second)
            var to = view.graph.makeShortcut(first)
            verify(from >= 0 && to >= 0)
            var copied = view.links[0].id
            view.copySelected(-1, copied)
            var menu = findChild(view, "objectActionGraphMenu")
            view.openMenu(10, 10, second, -1, -1, from)
            menu.__dismissMenu()
            menuItem(menu, qsTr("Paste link")).trigger()
            view.graph.pasteLinkingFinished(first, to)
            tryVerify(function() { return view.links.length === 2 })
            var curve = view.links.filter(function(l) { return l.id !== copied })[0].curve
            var start = view.graph.getRect(Gui.TypeAction, second, from)
            var finish = view.graph.getRect(Gui.TypeAction, first, to)
            verify(start[0] !== view.graph.getRect(Gui.TypeAction, second, -1)[0], "the shortcut lies on its action's box")
            verify(near(curve[0], curve[1], start), "the link starts at " + curve[0] + ", " + curve[1] + ", not at " + start)
            verify(near(curve[curve.length - 2], curve[curve.length - 1], finish),
                   "the link ends at " + curve[curve.length - 2] + ", " + curve[curve.length - 1] + ", not at " + finish)
        }

        // "Add link" on a shortcut box starts the link at that box.
        function test_aLinkAddedFromAShortcutBoxStartsThere() {
            var first = view.addAction(0, 0)
            var second = view.addAction(300, 0)
            var shortcut = view.graph.makeShortcut(first)
            verify(shortcut >= 0)
            var menu = findChild(view, "objectActionGraphMenu")
            view.openMenu(10, 10, first, -1, -1, shortcut)
            menu.__dismissMenu()
            menuItem(menu, qsTr("Add link")).trigger()
            verify(view.graph.linking, "the menu started no link")
            var target = view.graph.getRect(Gui.TypeAction, second, -1)
            view.graph.beginGesture((target[0] + target[2]) / 2, (target[1] + target[3]) / 2, 0)
            tryVerify(function() { return view.links.length === 1 })
            var curve = view.links[0].curve
            var start = view.graph.getRect(Gui.TypeAction, first, shortcut)
            verify(start[0] !== view.graph.getRect(Gui.TypeAction, first, -1)[0], "the shortcut lies on its action's box")
            verify(near(curve[0], curve[1], start), "the link starts at " + curve[0] + ", " + curve[1] + ", not at " + start)
        }

        // One "Delete" takes the clicked action, link or group away, in one step.
        function test_theMenusDeleteRemovesTheClickedElementInOneStep() {
            var first = view.addAction(0, 0)
            var second = view.addAction(300, 0)
            view.addLink(first, second)
            tryVerify(function() { return view.links.length === 1 })
            var link = view.links[0].id
            UndoRedo.clear()
            var menu = findChild(view, "objectActionGraphMenu")
            view.graph.setFocusGraphItem(Gui.TypeActionLink, link, -1)
            view.openMenu(10, 10, -1, link, -1, -1)
            menu.__dismissMenu()
            compare(menuItem(menu, qsTr("Remove link")), null)
            var remove = menuItem(menu, qsTr("Delete"))
            verify(remove.visible)
            remove.trigger()
            tryVerify(function() { return view.links.length === 0 })
            UndoRedo.undo()
            tryVerify(function() { return view.links.length === 1 })
            verify(!UndoRedo.canUndo, "the delete took more than one step")
        }

        // The menu's "Delete" and "Cut" take the clicked element alone, also when it and other
        // rows are chosen in the side list; the list's choice is dropped with it.
        function test_theMenusDeleteTakesTheClickedElementAlone_data() {
            return [
                { tag: "Delete on a chosen row's box", item: "Delete", clicked: 0, listShown: true, left: [1, 2] },
                { tag: "Delete on a box not chosen", item: "Delete", clicked: 2, listShown: true, left: [0, 1] },
                { tag: "Delete with the list hidden", item: "Delete", clicked: 0, listShown: false, left: [1, 2] },
                { tag: "Cut on a chosen row's box", item: "Cut", clicked: 0, listShown: true, left: [1, 2] }
            ]
        }
        function test_theMenusDeleteTakesTheClickedElementAlone(data) {
            var actions = [view.addAction(0, 0), view.addAction(300, 0), view.addAction(600, 0)]
            tryVerify(function() { return view.actions.length === 3 })
            var list = createTemporaryObject(listComponent, area, { "objectId": objectId, "graphView": view })
            view.itemList = list
            UndoRedo.clear()
            list.clickRow(list.model.getModelIndexByTypeId(Gui.TypeAction, actions[0]), Qt.NoModifier)
            list.clickRow(list.model.getModelIndexByTypeId(Gui.TypeAction, actions[1]), Qt.ControlModifier)
            compare(list.selectedTypeIds().length, 2)
            list.visible = data.listShown
            var clicked = actions[data.clicked]
            view.graph.setFocusGraphItem(Gui.TypeAction, clicked, -1)
            var menu = findChild(view, "objectActionGraphMenu")
            view.openMenu(10, 10, clicked, -1, -1, -1)
            menu.__dismissMenu()
            menuItem(menu, qsTr(data.item)).trigger()
            tryVerify(function() { return view.actions.length === data.left.length }, 5000,
                      "actions left: " + JSON.stringify(ids(view.actions)))
            compare(ids(view.actions).sort(), data.left.map(function(i) { return actions[i] }).sort())
            compare(list.selectedTypeIds(), [], "the deleted rows are still chosen")
            compare(UndoRedo.lastTransactionName(), "removeObjectAction/Link/Group")
            UndoRedo.undo()
            tryVerify(function() { return view.actions.length === 3 })
            verify(!UndoRedo.canUndo, "the deletion took more than one step")
        }

        // A link that a collapsed group's bunch stands for is not drawn, but the list shows it and
        // deleting it there takes it out of the object, in one step.
        function test_aLinkABunchStandsForIsDeletedFromTheList() {
            var first = view.addAction(0, 0)
            var second = view.addAction(300, 0)
            var member = view.addLink(first, second)
            UndoRedo.beginSequence("collapse")
            var group = ProjectData.appendNewObjGroup(objectId, 300, 0)
            ProjectData.moveObjActionToGroup(objectId, second, group)
            ProjectData.setObjectActionGroupCollapsed(objectId, group, true)
            UndoRedo.endSequence()
            view.graph.refresh()
            verify(!view.graph.links().some(function(link) { return link.id === member }), "the bunch draws the member")
            UndoRedo.clear()
            view.deleteList([[Gui.TypeActionLink, member, -1]])
            compare(ProjectData.getObjectActionLinkValue(objectId, member, "id"), -1, "the link is still there")
            UndoRedo.undo()
            compare(ProjectData.getObjectActionLinkValue(objectId, member, "id"), member)
            verify(!UndoRedo.canUndo, "the deletion took more than one step")
        }

        // An action of a collapsed group and a link its bunch stands for, chosen in the side list,
        // stay chosen while the graph changes; what the object lost does not.
        function test_anUndrawnElementChosenInTheListStaysChosen() {
            var first = view.addAction(0, 0)
            var second = view.addAction(300, 0)
            var member = view.addLink(first, second)
            UndoRedo.beginSequence("collapse")
            var group = ProjectData.appendNewObjGroup(objectId, 300, 0)
            ProjectData.moveObjActionToGroup(objectId, second, group)
            ProjectData.setObjectActionGroupCollapsed(objectId, group, true)
            UndoRedo.endSequence()
            view.actionId = second
            view.refresh()
            compare(view.actionId, second, "the collapsed group's action")
            view.linkId = member
            view.refresh()
            compare(view.linkId, member, "the link the bunch stands for")
            view.deleteList([[Gui.TypeActionLink, member, -1]])
            view.refresh()
            compare(view.linkId, -1, "a deleted link stays chosen")
        }

        // A list of elements holding a shortcut box and its own action: the box goes first, then
        // the action, and one undo brings both back.
        function test_aShortcutBoxAndItsActionAreDeletedInOneStep() {
            var first = view.addAction(0, 0)
            var shortcut = view.graph.makeShortcut(first)
            verify(shortcut >= 0)
            UndoRedo.clear()
            view.deleteList([[Gui.TypeAction, first, -1], [Gui.TypeAction, first, shortcut]])
            tryVerify(function() { return view.actions.length === 0 }, 5000, "the action is still there")
            UndoRedo.undo()
            tryVerify(function() { return view.actions.length === 1 })
            compare(view.actions[0].shortcuts.length, 1, "the shortcut box did not come back")
            verify(!UndoRedo.canUndo, "the deletion took more than one step")
        }

        // A press on a shortcut box chooses that box, whatever was chosen before: the first press
        // drags it, not its action's own box, and the toolbar's Delete then takes the shortcut
        // box alone, in one step.
        function test_aPressedShortcutBoxIsChosenDraggedAndDeletedAlone_data() {
            return [
                { tag: "another action chosen", chosen: "other" },
                { tag: "nothing chosen", chosen: "none" },
                { tag: "the action's own box chosen", chosen: "own" }
            ]
        }
        function test_aPressedShortcutBoxIsChosenDraggedAndDeletedAlone(data) {
            var other = view.addAction(0, 0)
            var owner = view.addAction(300, 0)
            var shortcut = view.graph.makeShortcut(owner)
            verify(shortcut >= 0)
            tryVerify(function() { return actionBox(owner) && actionBox(owner).shortcuts.length === 1 })
            var chosen = { "other": [Gui.TypeAction, other, -1], "none": [-1, -1, -1], "own": [Gui.TypeAction, owner, -1] }
            view.graph.setFocusGraphItem(chosen[data.chosen][0], chosen[data.chosen][1], chosen[data.chosen][2])
            UndoRedo.clear()
            var box = view.graph.getRect(Gui.TypeAction, owner, shortcut)
            var ownBox = view.graph.getRect(Gui.TypeAction, owner, -1)
            verify(box[0] !== ownBox[0] || box[1] !== ownBox[1], "the shortcut box lies on its action's box")
            var area = findChild(view, "objectActionGraphMouseArea")
            var at = pointOnBox({ "x": box[0], "y": box[1] }, 10, 10)
            mousePress(area, at.x, at.y)
            compare(view.graph.focusGraphItem()[3], shortcut, "the press chose the action's own box")
            compare([view.actionId, view.shortcutIndex], [owner, shortcut])
            mouseMove(area, at.x + 30, at.y + 30)
            mouseMove(area, at.x + 96, at.y + 96)
            mouseRelease(area, at.x + 96, at.y + 96)
            tryVerify(function() { return view.graph.getRect(Gui.TypeAction, owner, shortcut)[1] > box[1] }, 5000,
                      "the first press did not drag the shortcut box")
            compare(view.graph.getRect(Gui.TypeAction, owner, -1), ownBox, "the action's own box moved")
            compare([view.actionId, view.shortcutIndex], [owner, shortcut], "the release changed the choice")
            UndoRedo.clear()
            view.deleteFocused()
            tryVerify(function() { return actionBox(owner) && actionBox(owner).shortcuts.length === 0 }, 5000,
                      "the shortcut box is still there, or its action went")
            compare(view.actions.length, 2)
            UndoRedo.undo()
            tryVerify(function() { return actionBox(owner).shortcuts.length === 1 })
            verify(!UndoRedo.canUndo, "the deletion took more than one step")
        }

        // A left double click on a link puts the end its press chose back in the middle of its
        // box, in one step; a right double click is no double click and leaves the link alone.
        function test_onlyALeftDoubleClickResetsALinksEnd_data() {
            return [
                { tag: "left", button: Qt.LeftButton, reset: true },
                { tag: "right", button: Qt.RightButton, reset: false }
            ]
        }
        function test_onlyALeftDoubleClickResetsALinksEnd(data) {
            var first = view.addAction(0, 0)
            var second = view.addAction(300, 0)
            var link = view.addLink(first, second)
            tryVerify(function() { return view.links.length === 1 })
            var shown = function() { return view.graph.links().filter(function(l) { return l.id === link })[0] }
            var ends = function() {
                var points = shown().points
                return JSON.stringify([points[0], points[1], points[points.length - 2], points[points.length - 1]])
            }
            var initial = ends()
            var area = findChild(view, "objectActionGraphMouseArea")
            // The finish end slides down its box's side.
            view.graph.setFocusGraphItem(Gui.TypeActionLink, link, -1)
            var points = shown().points
            var end = pointOnBox({ "x": points[points.length - 2], "y": points[points.length - 1] }, 0, 0)
            mousePress(area, end.x, end.y)
            mouseMove(area, end.x, end.y + 6)
            mouseMove(area, end.x, end.y + 12)
            mouseRelease(area, end.x, end.y + 12)
            var slid = ends()
            verify(slid !== initial, "the end did not slide: " + slid)
            UndoRedo.clear()
            var curve = shown().curve
            var middle = 2 * Math.floor(curve.length / 4)
            var at = pointOnBox({ "x": curve[middle], "y": curve[middle + 1] }, 0, 0)
            mouseDoubleClickSequence(area, at.x, at.y, data.button)
            var menu = findChild(view, "objectActionGraphMenu")
            if (menu.__popupVisible)
                menu.__dismissMenu()
            if (data.reset) {
                compare(ends(), initial, "the double click did not reset the end")
                compare(UndoRedo.lastTransactionName(), "objectActionGraphItem.resetLinkPointFactor")
            } else {
                compare(ends(), slid, "the right double click moved the end")
                verify(!UndoRedo.canUndo, "the right double click was an edit")
            }
        }

        // A double click on a link's end puts that end back in the middle of its box, in a step of
        // its own name: the second press's step ends first, and the release after it leaves the
        // end where the reset put it.
        function test_aDoubleClickOnALinksEndResetsItInAStepOfItsOwn() {
            var first = view.addAction(0, 0)
            var second = view.addAction(300, 0)
            var link = view.addLink(first, second)
            tryVerify(function() { return view.links.length === 1 })
            var shown = function() { return view.graph.links().filter(function(l) { return l.id === link })[0] }
            var ends = function() {
                var points = shown().points
                return JSON.stringify([points[0], points[1], points[points.length - 2], points[points.length - 1]])
            }
            var finishEnd = function() {
                var points = shown().points
                return pointOnBox({ "x": points[points.length - 2], "y": points[points.length - 1] }, 0, 0)
            }
            var initial = ends()
            var area = findChild(view, "objectActionGraphMouseArea")
            view.graph.setFocusGraphItem(Gui.TypeActionLink, link, -1)
            var end = finishEnd()
            mousePress(area, end.x, end.y)
            mouseMove(area, end.x, end.y + 6)
            mouseMove(area, end.x, end.y + 12)
            mouseRelease(area, end.x, end.y + 12)
            verify(ends() !== initial, "the end did not slide")
            var handle = finishEnd()
            mousePress(area, handle.x, handle.y)
            mouseRelease(area, handle.x, handle.y)
            var slid = ends()
            verify(slid !== initial, "the click on the handle reset the end")
            mousePress(area, handle.x, handle.y)
            mouseDoubleClick(area, handle.x, handle.y)
            compare(ends(), initial, "the double click did not reset the end")
            verify(!UndoRedo.inTransaction(), "the reset went into the press's step")
            compare(UndoRedo.lastTransactionName(), "objectActionGraphItem.resetLinkPointFactor")
            mouseRelease(area, handle.x, handle.y)
            compare(ends(), initial, "the release dragged the end back to the mouse")
            verify(!UndoRedo.inTransaction())
            UndoRedo.undo()
            compare(ends(), slid, "one undo did not take the reset back")
        }

        // Another object opens on its initial action, also when it lies folded in a collapsed
        // group: its settings show, as the list shows its row.
        function test_anotherObjectOpensOnItsInitialAction_data() {
            return [
                { tag: "shown", collapsed: false },
                { tag: "in a collapsed group", collapsed: true }
            ]
        }
        function test_anotherObjectOpensOnItsInitialAction(data) {
            view.addAction(0, 0)
            UndoRedo.beginSequence("setup")
            var group = ProjectData.appendNewObjGroup(objectId, 300, 0)
            var initial = view.addAction(300, 48, group)
            ProjectData.setObjectActionGroupCollapsed(objectId, group, data.collapsed)
            ProjectData.setObjectDataValue(objectId, "initialActionId", initial)
            UndoRedo.endSequence()
            view.objectId = -1
            compare(view.actionId, -1)
            view.objectId = objectId
            tryCompare(view, "actionId", initial)
            compare(view.graph.focusGraphItem()[1], initial, "the graph does not focus the initial action")
        }

        // A right click on a handle of the chosen box, where it sticks out past the box, keeps
        // the box chosen and opens the menu for it, as a press there would.
        function test_aRightClickOnAHandleOfTheChosenBoxKeepsItChosen() {
            var first = view.addAction(0, 0)
            tryVerify(function() { return view.actions.length === 1 })
            var area = findChild(view, "objectActionGraphMouseArea")
            var menu = findChild(view, "objectActionGraphMenu")
            var box = actionBox(first)
            var outside = pointOnBox(box, -3, -3)
            compare(view.graph.getGraphItemAt(view.graphX(outside.x), view.graphY(outside.y))[1], -1,
                    "the point is on the box")
            view.graph.setFocusGraphItem(Gui.TypeAction, first, -1)
            UndoRedo.clear()
            mouseClick(area, outside.x, outside.y, Qt.RightButton)
            tryVerify(function() { return menu.__popupVisible }, 5000, "the click opened no menu")
            menu.__dismissMenu()
            tryVerify(function() { return !menu.__popupVisible })
            compare(menu.actionId, first, "the menu is not for the chosen box")
            compare(view.graph.focusGraphItem()[1], first, "the click dropped the choice")
            compare(view.actionId, first)
            // The press of the click leaves no drag of the handle behind.
            var rect = view.graph.getRect(Gui.TypeAction, first, -1)
            view.graph.onPositionChanged(box.x - 48, box.y - 48, 0)
            compare(view.graph.getRect(Gui.TypeAction, first, -1), rect, "a move after the click resized the box")
            verify(!UndoRedo.canUndo, "the right click was an edit")
        }

        // A click on a group's collapse square folds the group, in one step: the fold and the
        // sizes and link ends it changes go back with one undo. The click after the press folds
        // nothing back; the right one opens the menu.
        function test_aClickOnACollapseSquareFoldsTheGroupInOneStep_data() {
            return [{ tag: "left", button: Qt.LeftButton }, { tag: "right", button: Qt.RightButton }]
        }
        function test_aClickOnACollapseSquareFoldsTheGroupInOneStep(data) {
            var first = view.addAction(0, 0)
            var second = view.addAction(300, 0)
            view.addLink(first, second)
            UndoRedo.beginSequence("group")
            var group = ProjectData.appendNewObjGroup(objectId, 300, 0)
            ProjectData.moveObjActionToGroup(objectId, second, group)
            UndoRedo.endSequence()
            view.graph.refresh()
            tryVerify(function() { return view.groups.length === 1 })
            var box = view.groups[0]
            var area = findChild(view, "objectActionGraphMouseArea")
            var menu = findChild(view, "objectActionGraphMenu")
            UndoRedo.clear()
            var square = pointOnBox(box, 8, 8)
            mouseClick(area, square.x, square.y, data.button)
            if (data.button === Qt.RightButton) {
                tryVerify(function() { return menu.__popupVisible }, 5000, "the click opened no menu")
                menu.__dismissMenu()
                tryVerify(function() { return !menu.__popupVisible })
            }
            tryVerify(function() { return view.groups[0].collapsed === true }, 1000, "the group did not fold")
            UndoRedo.undo()
            tryVerify(function() { return view.groups[0].collapsed === false }, 1000, "one undo left the group folded")
            verify(!UndoRedo.canUndo, "the fold took more than one step")
        }

        // A right press while the graph links or picks ends that and nothing else: no menu opens,
        // nothing is made, and the press passes on to what lies beneath the canvas.
        function test_aRightPressEndsAModeAndPassesOn_data() {
            return [
                { tag: "linking", mode: "linking", start: function(a, g) { view.graph.startLinking(Gui.TypeAction, a, -1, 0, 0) } },
                { tag: "paste linking", mode: "pasteLinking", start: function(a, g) { view.startPasteLink(a, -1, 0, 0) } },
                { tag: "group selecting", mode: "groupSelecting", start: function(a, g) { view.graph.startGroupSelecting(a) } },
                { tag: "action selecting", mode: "actionSelecting", start: function(a, g) { view.graph.startActionSelecting(g) } }
            ]
        }
        function test_aRightPressEndsAModeAndPassesOn(data) {
            var first = view.addAction(0, 0)
            var second = view.addAction(300, 0)
            var group = ProjectData.appendNewObjGroup(objectId, 0, 300)
            view.addLink(first, second)
            tryVerify(function() { return view.actions.length === 2 && view.links.length === 1 && view.groups.length === 1 })
            UndoRedo.clear()
            data.start(first, group)
            verify(view.graph[data.mode], "the mode did not start")
            var area = findChild(view, "objectActionGraphMouseArea")
            var menu = findChild(view, "objectActionGraphMenu")
            var at = pointOnBox({ "x": -600, "y": -600 }, 0, 0)
            mousePress(area, at.x, at.y, Qt.RightButton)
            verify(!view.graph[data.mode], "the right press did not end the mode")
            verify(!area.pressed, "the canvas kept the press")
            mouseRelease(area, at.x, at.y, Qt.RightButton)
            verify(!menu.__popupVisible, "the press opened the menu")
            compare([view.actions.length, view.links.length, view.groups.length], [2, 1, 1])
            verify(!UndoRedo.canUndo, "ending the mode was an edit")
        }

        // A left press while the graph links or picks makes its pick in one step and passes on to
        // what lies beneath the canvas: its release and click choose nothing and open no menu.
        function test_aLeftPressThatPicksPassesOn_data() {
            return [
                { tag: "linking", mode: "linking", links: 2, inGroup: -1,
                  start: function(a, g) { view.graph.startLinking(Gui.TypeAction, a, -1, 0, 0) } },
                { tag: "action selecting", mode: "actionSelecting", links: 1, inGroup: 1,
                  start: function(a, g) { view.graph.startActionSelecting(g) } }
            ]
        }
        function test_aLeftPressThatPicksPassesOn(data) {
            var first = view.addAction(0, 0)
            var second = view.addAction(300, 0)
            var group = ProjectData.appendNewObjGroup(objectId, 0, 300)
            view.addLink(first, second)
            tryVerify(function() { return view.actions.length === 2 && view.links.length === 1 && view.groups.length === 1 })
            UndoRedo.clear()
            data.start(first, group)
            verify(view.graph[data.mode], "the mode did not start")
            var area = findChild(view, "objectActionGraphMouseArea")
            var menu = findChild(view, "objectActionGraphMenu")
            var at = pointOnBox(actionBox(second), 20, 20)
            mousePress(area, at.x, at.y, Qt.LeftButton)
            verify(!area.pressed, "the canvas kept the press")
            mouseRelease(area, at.x, at.y, Qt.LeftButton)
            verify(!menu.__popupVisible, "the press opened the menu")
            tryVerify(function() { return view.links.length === data.links && (view.groupOf(second) === group) === (data.inGroup > 0) },
                      5000, "the press made no pick")
            UndoRedo.undo()
            tryVerify(function() { return view.links.length === 1 && view.groupOf(second) !== group })
            verify(!UndoRedo.canUndo, "the pick took more than one step")
        }

        // Outside a mode the menu opens on the right click, for the element clicked; its shortcut
        // and paste rows are undo steps of their own names.
        function test_aRightClickOpensTheMenuForTheClickedElement() {
            var first = view.addAction(0, 0)
            var second = view.addAction(300, 0)
            tryVerify(function() { return view.actions.length === 2 })
            var area = findChild(view, "objectActionGraphMouseArea")
            var menu = findChild(view, "objectActionGraphMenu")
            var at = pointOnBox(actionBox(first), 20, 20)
            mousePress(area, at.x, at.y, Qt.RightButton)
            verify(!menu.__popupVisible, "the press opened the menu")
            mouseRelease(area, at.x, at.y, Qt.RightButton)
            tryVerify(function() { return menu.__popupVisible }, 5000, "the click opened no menu")
            compare(menu.actionId, first)
            compare(view.graph.focusGraphItem()[1], first, "the click did not choose the action")
            menu.__dismissMenu()
            tryVerify(function() { return !menu.__popupVisible })

            menuItem(menu, qsTr("Make a shortcut")).trigger()
            compare(UndoRedo.lastTransactionName(), "make shortcut")
            view.copySelected(second, -1)
            view.openMenu(10, 10, -1, -1, -1, -1)
            menu.__dismissMenu()
            menuItem(menu, qsTr("Paste action")).trigger()
            tryVerify(function() { return view.actions.length === 3 })
            compare(UndoRedo.lastTransactionName(), "pasteObjectAction")
        }

        // Every row of the menu stays in its place; those that do not fit the clicked element are
        // greyed out.
        // The canvas menu: adding and grouping first, then the clipboard, then what acts on the
        // clicked element.
        function test_theMenuOffersItsItemsInOrder() {
            var menu = findChild(view, "objectActionGraphMenu")
            var texts = []
            for (var i = 0; i < menu.items.length; i++) {
                if (menu.items[i].text)
                    texts.push(menu.items[i].text)
            }
            compare(texts, ["Add action", "Add link", "Add group box", "Move into group", "Move into this group",
                            "Move out of group", "Copy", "Cut", "Paste action", "Paste link", "Reverse link", "Delete",
                            "Initial action", "Make a shortcut"].map(function(text) { return qsTr(text) }))
        }

        function test_theMenuGreysOutWhatTheClickedElementCannotDo() {
            var first = view.addAction(0, 0)
            var second = view.addAction(300, 0)
            view.addLink(first, second)
            tryVerify(function() { return view.links.length === 1 })
            var link = view.links[0].id
            var menu = findChild(view, "objectActionGraphMenu")
            var cases = [
                { at: [first, -1, -1], enabled: ["Add link", "Initial action", "Make a shortcut", "Move into group", "Delete"],
                  disabled: ["Add action", "Add group box", "Reverse link", "Move out of group"] },
                { at: [-1, link, -1], enabled: ["Reverse link", "Delete", "Copy"],
                  disabled: ["Add action", "Add link", "Initial action", "Make a shortcut"] },
                { at: [-1, -1, -1], enabled: ["Add action", "Add group box"],
                  disabled: ["Add link", "Delete", "Initial action", "Reverse link", "Copy"] }
            ]
            cases.forEach(function(c) {
                view.openMenu(10, 10, c.at[0], c.at[1], c.at[2], -1)
                menu.__dismissMenu()
                c.enabled.concat(c.disabled).forEach(function(text) {
                    var item = menuItem(menu, qsTr(text))
                    verify(item !== null && item.visible, text + " is shown")
                    compare(item.enabled, c.enabled.indexOf(text) >= 0, text + " for " + c.at)
                })
            })
            // Collapsing a group draws its members' links as one closed bunch.
            UndoRedo.beginSequence("collapse")
            var group = ProjectData.appendNewObjGroup(objectId, 300, 0)
            ProjectData.moveObjActionToGroup(objectId, second, group)
            ProjectData.setObjectActionGroupCollapsed(objectId, group, true)
            UndoRedo.endSequence()
            var bunch = -1
            for (var id = 1; id < 20 && bunch < 0; id++) {
                if (ProjectData.getObjectActionLinkValue(objectId, id, "linkType") === Gui.LinkTypeCloseBunch)
                    bunch = id
            }
            verify(bunch >= 0, "the collapsed group's bunch")
            view.openMenu(10, 10, -1, bunch, -1, -1)
            menu.__dismissMenu()
            verify(!menuItem(menu, qsTr("Reverse link")).enabled, "a bunch link is not reversed")
        }

        // With the common actions shown, whose own links are numbered as the program's are, the
        // menu turns the clicked link of the program round, in one step.
        function test_theMenuReversesTheClickedLinkBesideTheCommonActions() {
            var first = view.addAction(0, 300)
            var second = view.addAction(300, 300)
            // The program's second link, numbered as a common action's way back is.
            view.addLink(view.addAction(0, 0), first)
            var link = view.addLink(first, second)
            compare(link, 2)
            ProjectData.setObjectDataValue(objectId, "commonActionSettingFlag", true)
            var commonActions = createTemporaryQmlObject("import Brask.qel 1.0; ObjectCommonActionListModel {}", testCase)
            commonActions.itemId = objectId
            verify(commonActions.appendNew() >= 0)
            var shown = function() { return view.links.filter(function(l) { return l.id === link })[0] }
            tryVerify(function() { return view.links.length === 2 })
            UndoRedo.clear()
            var curve = shown().curve
            var middle = 2 * Math.floor(curve.length / 4)
            view.openMenuAt(curve[middle], curve[middle + 1])
            var menu = findChild(view, "objectActionGraphMenu")
            menu.__dismissMenu()
            compare(view.linkId, link, "the click is on the link")
            var reverse = menuItem(menu, qsTr("Reverse link"))
            verify(reverse.enabled, "the program's link is turned round")
            reverse.trigger()
            tryVerify(function() { return shown().from === second && shown().to === first })
            UndoRedo.undo()
            tryVerify(function() { return shown().from === first && shown().to === second })
            verify(!UndoRedo.canUndo, "the reversal was one step")
        }

        // A left click on the canvas at a graph point, with the view's middle off that point.
        function leftClickAt(x, y) {
            var at = pointOnBox({ "x": x - 96, "y": y - 48 }, 96, 48)
            mouseClick(findChild(view, "objectActionGraphMouseArea"), at.x, at.y)
        }

        // The Edit menu offered while the graph has the keyboard runs the context menu's entries
        // for the element last clicked, by a left click as by a right one. A shortcut box is never
        // copied or cut, so that Cut on it cannot take its whole action away.
        function test_theEditMenuOffersTheEntriesForTheElementLastClicked() {
            var first = view.addAction(0, 0)
            var second = view.addAction(300, 0)
            view.addLink(first, second)
            var group = ProjectData.appendNewObjGroup(objectId, -480, 240)
            var shortcut = view.graph.makeShortcut(first)
            verify(group >= 0 && shortcut >= 0)
            tryVerify(function() { return view.links.length === 1 && view.groups.length === 1 })
            view.copySelected(second, -1)
            var edit = findChild(view, "objectActionGraphEditMenu")
            var inside = function(rect) { return [rect[0] + 20, rect[1] + 20] }
            // Off the square at its corner that would fold the group.
            var groupBox = view.graph.getRect(Gui.TypeActionGroup, group, -1)
            var curve = view.links[0].curve
            var middle = 2 * Math.floor(curve.length / 4)
            var names = ["addFolderMi", "addItemMi", "copyMi", "cutMi", "pasteMi", "deleteMi"]
            var cases = [
                { tag: "nothing", at: [-480, -240], offered: [true, true, false, false, true, false] },
                { tag: "an action", at: inside(view.graph.getRect(Gui.TypeAction, second, -1)),
                  offered: [false, false, true, true, false, true] },
                { tag: "a shortcut box", at: inside(view.graph.getRect(Gui.TypeAction, first, shortcut)),
                  offered: [false, false, false, false, false, true] },
                { tag: "a link", at: [curve[middle], curve[middle + 1]], offered: [false, false, true, true, false, true] },
                { tag: "a group", at: [groupBox[2] - 20, groupBox[3] - 8],
                  offered: [false, true, false, false, true, true] }
            ]
            cases.forEach(function(c) {
                leftClickAt(c.at[0], c.at[1])
                compare(names.map(function(name) { return edit[name].enabled }), c.offered, "after a click on " + c.tag)
            })
            leftClickAt(cases[2].at[0], cases[2].at[1])
            edit.cutMi.trigger()
            compare(view.actions.length, 2, "Cut on a shortcut box took its action")
            compare(view.links.length, 1)
        }

        // The element last clicked is forgotten once it is gone from the graph shown, taken away
        // elsewhere or left behind with its object, even where the next object has its id.
        function test_theEditMenuForgetsAClickedElementThatIsGone_data() {
            return [{ tag: "removed elsewhere", otherObject: false }, { tag: "another object shown", otherObject: true }]
        }
        function test_theEditMenuForgetsAClickedElementThatIsGone(data) {
            var id = view.addAction(0, 0)
            tryVerify(function() { return view.actions.length === 1 })
            var box = view.graph.getRect(Gui.TypeAction, id, -1)
            leftClickAt(box[0] + 20, box[1] + 20)
            var edit = findChild(view, "objectActionGraphEditMenu")
            verify(edit.deleteMi.enabled, "Delete is not offered for the clicked action")
            if (data.otherObject) {
                var model = createTemporaryObject(objectModelComponent, area)
                var other = model.addItem(model.getRootIndex(), ProjectData.getVacantObjectName("graph", 3))
                compare(ProjectData.appendNewObjAction(other, 0, 0, -1), id)
                view.objectId = other
            } else {
                ProjectData.removeObjAction(objectId, id, -1)
            }
            tryVerify(function() { return !edit.deleteMi.enabled }, 5000, "Delete is offered for a gone action")
            verify(edit.addItemMi.enabled, "no action is added with nothing clicked")
        }

        // What the Edit menu adds or pastes lands at the last click, not in the middle of the view.
        function test_theEditMenuAddsAndPastesAtTheLastClick_data() {
            return [
                { tag: "Paste action", entry: "pasteMi", groups: 0, actions: 2 },
                { tag: "Add action", entry: "addItemMi", groups: 0, actions: 2 },
                { tag: "Add group box", entry: "addFolderMi", groups: 1, actions: 1 }
            ]
        }
        function test_theEditMenuAddsAndPastesAtTheLastClick(data) {
            view.copySelected(view.addAction(0, 0), -1)
            tryVerify(function() { return view.actions.length === 1 })
            UndoRedo.clear()
            leftClickAt(-480, -240)
            var edit = findChild(view, "objectActionGraphEditMenu")
            verify(edit[data.entry].enabled, data.tag + " is not offered on the empty canvas")
            edit[data.entry].trigger()
            tryVerify(function() { return view.actions.length === data.actions && view.groups.length === data.groups })
            var made = data.groups > 0 ? view.groups[0] : view.actions.filter(function(a) { return a.x !== 0 || a.y !== 0 })[0]
            compare([made.x, made.y], [-480, -240], data.tag + " is not at the click")
            UndoRedo.undo()
            tryVerify(function() { return view.actions.length === 1 && view.groups.length === 0 })
            verify(!UndoRedo.canUndo, data.tag + " took more than one step")
        }

        function test_theMenuChoosesTheInitialActionAndTellsIt() {
            var first = view.addAction(0, 0)
            var second = view.addAction(300, 0)
            ProjectData.setObjectDataValue(objectId, "initialActionId", first)
            UndoRedo.clear()
            var spy = createTemporaryQmlObject("import QtTest 1.2; SignalSpy { signalName: 'initialActionChanged' }", testCase)
            spy.target = view
            var menu = findChild(view, "objectActionGraphMenu")
            view.openMenu(10, 10, second, -1, -1, -1)
            menu.__dismissMenu()
            menuItem(menu, qsTr("Initial action")).trigger()
            compare(ProjectData.getObjectDataValue(objectId, "initialActionId"), second)
            compare(spy.count, 1)
            UndoRedo.undo()
            compare(ProjectData.getObjectDataValue(objectId, "initialActionId"), first)
        }

        function test_copiedBoxesAndLinksArePastedAsOneStepEach() {
            var first = view.addAction(0, 0)
            var second = view.addAction(300, 0)
            view.addLink(first, second)
            tryVerify(function() { return view.links.length === 1 })
            UndoRedo.clear()
            view.copySelected(second, -1)
            compare(ProjectData.mimeType, "ObjectActionBox/Item")
            var pasted = view.pasteAction(0, 200, -1)
            verify(pasted >= 0)
            tryVerify(function() { return view.actions.length === 3 })
            compare(actionBox(pasted).y, 200)
            verify(actionBox(pasted).name !== actionBox(second).name, "the pasted box has a name of its own")

            view.copySelected(-1, view.links[0].id)
            compare(ProjectData.mimeType, "ObjectActionLink/Item")
            view.pasteLinkSource = second
            var linkId = view.pasteLink(view.pasteLinkSource, -1, pasted, -1)
            verify(linkId >= 0)
            compare(view.pasteLinkSource, -1)
            tryVerify(function() { return view.links.length === 2 })
            var added = view.links.filter(function(l) { return l.id === linkId })[0]
            compare(added.from, second)
            compare(added.to, pasted)

            UndoRedo.undo()
            tryVerify(function() { return view.links.length === 1 }, 5000, "the link paste is one step")
            UndoRedo.undo()
            tryVerify(function() { return view.actions.length === 2 }, 5000, "the box paste is one step")
            verify(!UndoRedo.canUndo)

            view.cutSelected(second, -1)
            tryVerify(function() { return view.actions.length === 1 && view.links.length === 0 })
            compare(ProjectData.mimeType, "ObjectActionBox/Item")
            UndoRedo.undo()
            tryVerify(function() { return view.actions.length === 2 && view.links.length === 1 })
        }

        // The canvas spans far more than the view: the box comes into the middle of the view
        // before the mouse goes to it, at the canvas pixel of a point dx, dy graph units into the box.
        function pointOnBox(box, dx, dy) {
            view.showInMiddle(Qt.point(box.x, box.y))
            return Qt.point((box.x - view.originX + dx) * view.scaling, (box.y - view.originY + dy) * view.scaling)
        }

        // The canvas is the fixed area of graph units, whatever the graph holds; it opens with
        // graph point (0, 0) in the middle, and a zoom keeps the point in the middle there.
        function test_theCanvasIsFixedAndOpensOnTheGraphsOrigin() {
            compare(view.areaWidth, 32736)
            compare(view.areaHeight, 32736)
            var area = findChild(view, "objectActionGraphMouseArea")
            compare(area.parent.width, 32736)
            tryVerify(function() { return !view.centrePending })
            compare(view.viewCentre(), Qt.point(0, 0))
            view.addAction(-16000, 15000)
            tryVerify(function() { return view.actions.length === 1 })
            compare(view.areaWidth, 32736, "boxes do not size the canvas")
            view.showInMiddle(Qt.point(480, -240))
            view.scaling = 2
            inMiddle(480, -240)
            view.scaling = 1
            inMiddle(480, -240)
        }

        // Bringing the chosen box into sight scrolls no further than it must, along either axis.
        function test_theChosenBoxIsScrolledIntoSightByTheLeastAmount_data() {
            return [
                { tag: "beyond the right and bottom edges", side: 1 },
                { tag: "before the left and top edges", side: -1 },
                { tag: "in sight", side: 0 }
            ]
        }

        function test_theChosenBoxIsScrolledIntoSightByTheLeastAmount(data) {
            var id = view.addAction(0, 0)
            tryVerify(function() { return !view.centrePending && view.actionId === id })
            var rect = view.graph.getRect(Gui.TypeAction, id, -1)
            var flick = view.flickableItem
            // [start of the view, where the view must come to] along an axis, 100 pixels off the box.
            var along = function(low, high, origin, size) {
                var canvasLow = (low - origin) * view.scaling, canvasHigh = (high - origin) * view.scaling
                return data.side > 0 ? [canvasHigh - size - 100, canvasHigh - size]
                     : data.side < 0 ? [canvasLow + 100, canvasLow] : [canvasLow - 10, canvasLow - 10]
            }
            var x = along(rect[0], rect[2], view.originX, view.viewport.width)
            var y = along(rect[1], rect[3], view.originY, view.viewport.height)
            flick.contentX = x[0]
            flick.contentY = y[0]
            view.scrollToFocus()
            compare([flick.contentX, flick.contentY], [x[1], y[1]])
        }

        // No scroll bars take room from the canvas: the middle button drags it, and Control with
        // the wheel zooms by a step about the graph point under the pointer, either way.
        function test_theMiddleButtonScrollsAndControlWheelZooms() {
            tryVerify(function() { return !view.centrePending })
            compare(view.viewport.width, view.width)
            compare(view.viewport.height, view.height)
            var flick = view.flickableItem
            var startX = flick.contentX, startY = flick.contentY
            mousePress(view, 300, 200, Qt.MiddleButton)
            mouseMove(view, 260, 170, -1, Qt.MiddleButton)
            mouseMove(view, 200, 150, -1, Qt.MiddleButton)
            mouseRelease(view, 200, 150, Qt.MiddleButton)
            tryVerify(function() { return flick.contentX > startX + 90 && flick.contentY > startY + 40 }, 5000,
                      "the drag scrolls to " + flick.contentX + ", " + flick.contentY)
            tryVerify(function() { return Math.abs(flick.contentX - startX - 160) <= 1 }, 5000)
            var under = Qt.point(view.graphX(flick.contentX + 150), view.graphY(flick.contentY + 100))
            var zooms = [{ delta: 120, scaling: 1.25 }, { delta: -240, scaling: 0.75 }, { delta: 120, scaling: 1 }]
            zooms.forEach(function(z) {
                mouseWheel(view, 150, 100, 0, z.delta, Qt.NoButton, Qt.ControlModifier)
                compare(view.scaling, z.scaling)
                fuzzyCompare(view.graphX(flick.contentX + 150), under.x, 1, "the point under the pointer stays")
                fuzzyCompare(view.graphY(flick.contentY + 100), under.y, 1)
            })
            mouseWheel(view, 150, 100, 0, 120)
            compare(view.scaling, 1, "the wheel alone does not zoom")
        }

        // The view's middle in graph units, within the unit a half pixel of the view rounds to.
        function inMiddle(x, y) {
            var middle = view.viewCentre()
            fuzzyCompare(middle.x, x, 1)
            fuzzyCompare(middle.y, y, 1)
        }

        // The mouse on the canvas: a press, drags and a release move a box by the grid as one
        // step, with Shift held as without it; released over another action, it links nothing.
        function test_draggingABoxWithTheMouseIsOneStep_data() {
            return [{ tag: "plain", modifiers: Qt.NoModifier }, { tag: "Shift", modifiers: Qt.ShiftModifier }]
        }

        function test_draggingABoxWithTheMouseIsOneStep(data) {
            var id = view.addAction(0, 0)
            var other = view.addAction(240, 96)
            tryVerify(function() { return actionBox(id) !== undefined && actionBox(other) !== undefined })
            UndoRedo.clear()
            var area = findChild(view, "objectActionGraphMouseArea")
            compare(view.graph.getGraphItemAt(250, 106)[1], other, "the drag ends over the other action")
            var at = pointOnBox(actionBox(id), 10, 10)
            var x = at.x, y = at.y
            mousePress(area, x, y, Qt.LeftButton, data.modifiers)
            mouseMove(area, x + 100, y + 40, -1, Qt.LeftButton, data.modifiers)
            mouseMove(area, x + 240, y + 96, -1, Qt.LeftButton, data.modifiers)
            mouseRelease(area, x + 240, y + 96, Qt.LeftButton, data.modifiers)
            tryVerify(function() { return actionBox(id).x === 240 && actionBox(id).y === 96 }, 5000,
                      "the box lands on the grid")
            compare(view.actionId, id, "the pressed box is the chosen one")
            verify(!view.graph.linking, "the press started no link")
            compare(view.links.length, 0, "the drag made no link")
            verify(!UndoRedo.inTransaction())
            UndoRedo.undo()
            tryVerify(function() { return actionBox(id).x === 0 && actionBox(id).y === 0 })
            verify(!UndoRedo.canUndo, "the whole drag was one step")
        }

        // Zoomed in, the canvas grows and the mouse is divided by the zoom: 80 pixels at zoom 2
        // drag the box 40 graph units, which land on the next grid line but one.
        function test_aZoomedCanvasKeepsDragsInGraphUnits() {
            var id = view.addAction(0, 0)
            tryVerify(function() { return actionBox(id) !== undefined })
            view.scaling = 2
            var area = findChild(view, "objectActionGraphMouseArea")
            compare(area.parent.width, view.areaWidth * 2)
            var at = pointOnBox(actionBox(id), 10, 10)
            var x = at.x, y = at.y
            mousePress(area, x, y)
            mouseMove(area, x + 40, y)
            mouseMove(area, x + 80, y)
            mouseRelease(area, x + 80, y)
            tryVerify(function() { return actionBox(id).x === 48 }, 5000, "40 graph units land two grid lines on")
            view.scaling = 1
        }

        // The graph item draws at the zoom: a point near a box's left end is the box's, at twice
        // its graph distance from the axes at zoom 2; the grid covers the view only, whatever
        // the canvas's size.
        function test_theGraphIsDrawnAtTheZoomAndTheGridCoversTheView() {
            var id = view.addAction(240, 0)
            tryVerify(function() { return actionBox(id) !== undefined })
            var box = actionBox(id)
            var area = findChild(view, "objectActionGraphMouseArea")
            var grid = findChild(view, "objectActionGrid")
            ;[1, 2].forEach(function(zoom) {
                view.scaling = zoom
                compare(view.graph.scaling, zoom)
                var inside = pointOnBox(box, 4, box.height / 2 + 3)
                var before = pointOnBox(box, -6, box.height / 2 + 3)
                waitForRendering(view)
                var background = testFiles.shownColor(area, before.x, before.y)
                verify(background.valid)
                verify(!Qt.colorEqual(testFiles.shownColor(area, inside.x, inside.y), background),
                       "no box drawn at zoom " + zoom)
                verify(grid.width <= view.viewport.width + zoom && grid.height <= view.viewport.height + zoom,
                       "the grid is " + grid.width + " wide")
                var shown = view.viewCentre()
                verify(grid.x <= (shown.x - view.originX) * zoom && grid.x + grid.width >= (shown.x - view.originX) * zoom,
                       "the grid is not in sight at zoom " + zoom)
            })
            view.scaling = 1
        }

        // The side list follows what the graph chooses and keeps only the rows its filter names.
        function test_theSideListFollowsTheGraphAndFilters() {
            var first = view.addAction(0, 0)
            var second = view.addAction(300, 0)
            tryVerify(function() { return view.actions.length === 2 })
            var list = createTemporaryObject(listComponent, area, { "objectId": objectId, "graphView": view })
            var model = list.model
            compare(model.rowCount(), 3, "three categories")
            compare(model.rowCount(model.index(0, 0)), 2)
            view.graph.setFocusGraphItem(Gui.TypeAction, first, -1)
            view.graph.setFocusGraphItem(Gui.TypeAction, second, -1)
            var selection = findChild(list, "graphItemTree").selection
            tryVerify(function() { return selection.currentIndex.valid })
            compare(model.getTypeIdByModelIndex(selection.currentIndex), [Gui.TypeAction, second])
            var name = ProjectData.getObjectActionValue(objectId, second, "name")
            findChild(list, "graphItemFilter").text = name
            compare(model.rowCount(model.index(0, 0)), 1)
            compare(model.rowCount(), 3, "the categories stay")
        }

        // The categories open as the user left them, and what the user opens or closes is kept.
        function test_theSideListsCategoriesOpenAsTheyWereLeft() {
            view.addLink(view.addAction(0, 0), view.addAction(300, 0))
            ProjectData.appendNewObjGroup(objectId, 0, 200)
            // Without a graph no chosen element opens its category.
            var list = createTemporaryObject(listComponent, area, { "objectId": objectId, "expandedList": [true, false, true] })
            var tree = findChild(list, "graphItemTree")
            var category = function(row) { return list.model.index(row, 0) }
            tryVerify(function() { return tree.isExpanded(category(0)) && tree.isExpanded(category(2)) })
            verify(!tree.isExpanded(category(1)), "the links were left closed")
            tree.collapse(category(0))
            tree.expand(category(1))
            compare(list.expandedList, [false, true, true], "the next object's list opens as this one was left")
        }

        // The action the running game reports gets a wide outline that fades once another runs.
        function test_theRunningActionLightsUp() {
            var first = view.addAction(0, 0)
            var second = view.addAction(300, 0)
            tryVerify(function() { return view.actions.length === 2 })
            view.graph.lightupAction(first)
            compare(view.graph.outlineWidth(Gui.TypeAction, first), 4)
            view.graph.lightupAction(second)
            tryVerify(function() { return view.graph.outlineWidth(Gui.TypeAction, first) < 4 }, 5000,
                      "the earlier light did not fade")
            compare(view.graph.outlineWidth(Gui.TypeAction, second), 4)
        }

        function test_theToolbarAddsAndDeletesInOneStepEach() {
            var id = view.addActionInView()
            verify(id >= 0)
            tryVerify(function() { return view.actions.length === 1 })
            compare(view.actionId, id, "the new action is the chosen one")
            var group = view.addGroupInView()
            verify(group >= 0)
            tryVerify(function() { return view.groups.length === 1 && view.groupId === group })
            view.deleteFocused()
            tryVerify(function() { return view.groups.length === 0 })
            UndoRedo.undo()
            tryVerify(function() { return view.groups.length === 1 })
            UndoRedo.undo()
            UndoRedo.undo()
            tryVerify(function() { return view.actions.length === 0 && view.groups.length === 0 })
            verify(!UndoRedo.canUndo)
        }

        // The common actions' group holds the common actions alone: with it chosen, the toolbar's
        // new action goes into no group and the Edit menu adds, pastes or deletes nothing there; a
        // common action starts no pasted link either, as in the context menu.
        function test_theCommonActionsTakeNoNewOrPastedElement() {
            var common = 99999999
            var copied = view.addAction(0, 0)
            var link = view.addLink(copied, view.addAction(300, 0))
            ProjectData.setObjectDataValue(objectId, "commonActionSettingFlag", true)
            var commonActions = createTemporaryQmlObject("import Brask.qel 1.0; ObjectCommonActionListModel {}", testCase)
            commonActions.itemId = objectId
            verify(commonActions.appendNew() >= 0)
            var members = createTemporaryQmlObject("import Brask.qel 1.0; ObjectActionGroupActionListModel { groupId: 99999999 }",
                                                   testCase)
            members.itemId = objectId
            var commonAction = members.getCheckedActionIdList()
            compare(commonAction.length, 1)
            var pasteMi = findChild(view, "objectActionGraphEditMenu").pasteMi

            view.copySelected(copied, -1)
            view.graph.setFocusGraphItem(Gui.TypeActionGroup, common, -1)
            compare(view.groupId, common)
            verify(view.commonChosen)
            verify(!pasteMi.enabled, "Paste of an action into the common actions")
            var edit = findChild(view, "objectActionGraphEditMenu")
            verify(!edit.addItemMi.enabled, "the Edit menu adds an action with the common actions chosen")
            verify(!edit.deleteMi.enabled, "the Edit menu deletes the common actions")
            var id = view.addActionInView()
            verify(id >= 0)
            tryVerify(function() { return view.groupOf(id) === -1 && view.actionId === id })
            members.refresh()
            compare(members.getCheckedActionIdList(), commonAction, "the common actions' group took the new action")

            view.copySelected(-1, link)
            view.graph.setFocusGraphItem(Gui.TypeAction, commonAction[0], -1)
            verify(view.commonChosen)
            verify(!pasteMi.enabled, "Paste of a link from a common action")
        }

        function test_anActionMovedOutOfItsGroupIsChosenAgain() {
            var action = view.addAction(0, 0)
            var group = ProjectData.appendNewObjGroup(objectId, 0, 0)
            ProjectData.moveObjActionToGroup(objectId, action, group)
            tryVerify(function() { return view.groupOf(action) === group })
            view.graph.setFocusGraphItem(Gui.TypeActionGroup, group, -1)
            var menu = findChild(view, "objectActionGraphMenu")
            view.openMenu(10, 10, action, -1, -1, -1)
            menu.__dismissMenu()
            var item = menuItem(menu, qsTr("Move out of group"))
            verify(item.enabled)
            item.trigger()
            tryVerify(function() { return view.groupOf(action) === -1 }, 5000, "the action is still in its group")
            var focus = view.graph.focusGraphItem()
            compare([focus[0], focus[1]], [Gui.TypeAction, action], "the group stays chosen")
        }

        function test_anActionAddedToAGroupIsTakenIntoItsBoxInTheSameStep() {
            var group = ProjectData.appendNewObjGroup(objectId, 0, 0)
            UndoRedo.clear()
            var box = function(key) { return ProjectData.getObjectActionGroupValue(objectId, group, key) }
            var width = box("width"), height = box("height")
            UndoRedo.beginSequence("appendNewObjAction")
            var id = view.addAction(600, 400, group)
            UndoRedo.endSequence()
            verify(id >= 0)
            var action = function(key) { return ProjectData.getObjectActionValue(objectId, id, key) }
            verify(box("x") + box("width") >= action("x") + action("width")
                   && box("y") + box("height") >= action("y") + action("height"),
                   "the group " + [box("x"), box("y"), box("width"), box("height")] + " leaves out the action at "
                   + [action("x"), action("y")])
            UndoRedo.undo()
            compare([box("width"), box("height")], [width, height], "one undo takes the action and the group's size back")
        }

        function test_noObjectShowsNothing() {
            view.addAction(0, 0)
            tryVerify(function() { return view.actions.length === 1 })
            view.objectId = -1
            tryVerify(function() { return view.actions.length === 0 && view.links.length === 0 })
        }
    }
}
