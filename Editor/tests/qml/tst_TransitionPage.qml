import QtQuick 2.15
import QtTest 1.2
import Brask.qel 1.0
import "../../qml/MainWindow/Transition/TransitionFlowLinkLogic.js" as Logic

// The transition page and its flow views build, and link edits run in the undo step their
// kind asks for.
TestCase {
    id: testCase
    name: "TransitionPage"
    when: windowShown

    QtObject {
        id: applicationWindow
        property string trackingName: ""
        function setTrackingControl(control) {}
        function unsetTrackingControl(control) {}
        function raiseHand(control) {}
        function disableInput() {}
        function enableInput() {}
        property var activeMenu: null
        function createResource(transactionName, operation, container) {
            UndoRedo.beginSequence(transactionName)
            var result = operation()
            UndoRedo.endSequence()
            return result
        }
    }

    function test_builds_data() {
        return ["Transition", "TransitionFlowView", "TransitionFlowLinkSetting", "TransitionFlowGroupSetting",
                "FlowGroupScreenSettingDialog", "TransitionEntryList", "ObjectActionDialog",
                "TransitionPortalSetting", "TransitionPortalMoveSetting", "TransitionFlowCanvas",
                "SwitchVariableConditionDialog", "SwitchVariableAssignDialog", "LinkInputConditionDialog",
                "TransitionPortalAreaSetting", "ScenePortalSetting"].map(function(file) {
            return { tag: file, file: file }
        })
    }

    function test_builds(data) {
        var component = Qt.createComponent("../../qml/MainWindow/Transition/" + data.file + ".qml")
        compare(component.status, Component.Ready, component.errorString())
        var object = component.createObject(testCase, { "width": 400, "height": 300 })
        verify(object !== null, data.file)
        object.destroy()
    }

    function test_edits_and_texts() {
        var calls = []
        var undoRedo = {
            beginSingle: function(name) { calls.push("single " + name) },
            endSingle: function() { calls.push("end single") },
            beginSequence: function(name) { calls.push("sequence " + name) },
            endSequence: function() { calls.push("end sequence") }
        }
        Logic.write(undoRedo, "memo", function() { calls.push("edit") })
        Logic.write(undoRedo, "noInput", function() { calls.push("edit") })
        compare(calls, ["single setTransitionFlowLink memo", "edit", "end single",
                        "sequence setTransitionFlowLink noInput", "edit", "end sequence"])
        // The seconds of "Fixed time elapsed" are one step each, its box merges.
        calls = []
        Logic.write(undoRedo, "timeElapsed300", function() {})
        Logic.write(undoRedo, "timeElapsed", function() {})
        compare(calls, ["sequence setTransitionFlowLink timeElapsed300", "end sequence",
                        "single setTransitionFlowLink timeElapsed", "end single"])
        compare(Logic.linkIdText(7), "0007")
        compare(Logic.linkIdText(12345), "2345")
        compare(Logic.groupNames().length, 26)

        var project = {
            getTransitionFlowLinkValue: function(id, name) { return [2, 4, 0, 1] },
            getTransitionFlowScreenValue: function(id, name) { return name === "name" ? "Stage" : -1 },
            getTransitionFlowGroupValue: function(id, name) { return "Menus" }
        }
        compare(Logic.endName(project, 3, 0, 0), "Menus", "a group end is named after the group")
        compare(Logic.endName(project, 3, 1, 0), "Stage")
        verify(!Logic.isStartLink(project, 3), "a link from a group box does not leave the start node")
    }

    function test_pickers_put_their_own_item_first() {
        var tree = JSON.parse(Logic.treeWithFirst('{"id":-1,"name":"root","folder":true,"children":[{"id":3,"name":"Theme"}]}',
                                                  -1, "Scene BGM"))
        compare(tree.children.map(function(c) { return c.id }), [-1, 3])
        compare(tree.children[0].name, "Scene BGM")
        compare(Logic.treeWithFirst("not a tree", -1, "None"), "not a tree")
    }

    // A new post-move action and an edited one are each one undo step named for their kind.
    function test_object_actions_are_added_and_edited_in_one_step() {
        var calls = []
        var rows = { 4: { "objectId": 2, "qualifierId": -2, "actionBox": false, "actionId": 5, "commonActionId": 9 } }
        var model = {
            appendNew: function() { rows[7] = {}; calls.push("append"); return 7 },
            getValue: function(key, id) { return rows[id][key] },
            setValue: function(key, id, value) { rows[id][key] = value; calls.push(key + " " + id) }
        }
        var undoRedo = {
            beginSequence: function(name) { calls.push("begin " + name) },
            endSequence: function() { calls.push("end") }
        }
        var dialog = { show: function() { calls.push("show") } }

        var appendName = "transitionFlowPostMoveObjectActionListModel.appendNew"
        Logic.editEntry(undoRedo, dialog, Logic.objectActionList(model, Logic.linkObjectActionKeys, appendName), 12, 4)
        compare(dialog.actionId, 5, "an existing entry opens with its action")
        compare(dialog.actionBox, false)
        compare(dialog.sceneId, 12)
        dialog.actionId = 6
        calls = []
        dialog.callback()
        compare(calls, ["begin feedbackObjectActionSetting", "objectId 4", "qualifierId 4", "actionBox 4",
                        "actionId 4", "commonActionId 4", "end"])
        compare(rows[4].actionId, 6)

        Logic.editEntry(undoRedo, dialog, Logic.objectActionList(model, Logic.portalObjectActionKeys, appendName), -1, -1)
        compare(dialog.objectId, -1, "a new entry opens empty")
        compare(dialog.actionBox, true)
        calls = []
        dialog.callback()
        compare(calls, ["begin " + appendName, "append", "objectId 7", "actionBox 7", "actionId 7", "commonActionId 7", "end"],
                "a portal's entry has no qualifier")
        compare(rows[7].objectId, -1)
    }

    function test_dialog_scene_is_the_scene_the_link_leads_to() {
        var project = {
            getTransitionFlowLinkValue: function(id, name) { return [0, 1, 0, 2] },
            getTransitionFlowScreenValue: function(id, name) {
                if (name === "scene")
                    return id === 2
                return id * 10
            }
        }
        compare(Logic.endSceneId(project, 3, 1), 20)
        compare(Logic.endSceneId(project, 3, 0), -1, "a menu screen shows no scene")
        compare(Logic.endSceneId(project, -1, 1), -1)
    }

    function test_object_action_dialog_without_object_offers_nothing() {
        var component = Qt.createComponent("../../qml/MainWindow/Transition/ObjectActionDialog.qml")
        compare(component.status, Component.Ready, component.errorString())
        var dialog = component.createObject(testCase)
        dialog.objectId = -1
        dialog.actionId = -1
        dialog.show()
        tryCompare(dialog, "visible", true)
        compare(dialog.actionIdList.length, 0)
        compare(dialog.commonActionIdList.length, 0)
        compare(dialog.actionId, -1)
        compare(dialog.commonActionId, -1)
        var called = false
        dialog.callback = function() { called = true }
        dialog.close()
        verify(!called, "closing is no OK")
        dialog.destroy()
    }

    function test_durations_are_kept_in_three_hundredths() {
        var writes = []
        var view = {
            value: function(name) { return 3 },
            write: function(name, value) { writes.push(name + " " + value) }
        }
        var component = Qt.createComponent("../../qml/MainWindow/Transition/SecondsSpinBox.qml")
        compare(component.status, Component.Ready, component.errorString())
        var box = component.createObject(testCase, { "view": view, "name": "preMoveDuration300" })
        compare(box.value, 0.01)
        box.value = 0.5
        box.editingFinished()
        compare(writes, ["preMoveDuration300 150"])
        box.destroy()
    }

    // The flow canvas hands the graph item the flow and graph units, and follows its focus.
    function test_canvas_drives_the_graph_item_in_flow_mode() {
        var component = Qt.createComponent("../../qml/MainWindow/Transition/TransitionFlowCanvas.qml")
        compare(component.status, Component.Ready, component.errorString())
        var canvas = component.createObject(testCase, { "width": 400, "height": 300 })
        verify(!canvas.graph.actionGraph, "the canvas draws the flow")
        compare(canvas.graphX(150), 150 + canvas.originX)
        var picked = []
        canvas.linkSelected.connect(function(id) { picked.push("link " + id) })
        canvas.groupSelected.connect(function(id) { picked.push("group " + id) })
        canvas.readFocus()
        compare(picked, ["link -1"], "nothing focused picks no link")
        // The snapping grid lies over the view, with a line through the graph's point (0, 0).
        var grid = findChild(canvas, "transitionFlowGrid")
        verify(grid, "the flow has no grid")
        compare([grid.gridWidth, grid.gridHeight], [24, 24])
        verify(grid.width >= canvas.viewport.width && grid.height >= canvas.viewport.height)
        compare((grid.originX + grid.firstUnitX + canvas.originX) % 24, 0)
        canvas.destroy()
    }

    // The flow canvas is the fixed area of graph units, whatever the flow holds; it opens a
    // margin before the flow's top left box.
    function test_theFlowCanvasIsFixedAndOpensBeforeItsBoxes() {
        var component = Qt.createComponent("../../qml/MainWindow/Transition/TransitionFlowCanvas.qml")
        compare(component.status, Component.Ready, component.errorString())
        var canvas = component.createObject(testCase, { "width": 400, "height": 300 })
        compare([canvas.originX, canvas.originY], [-16384, -16384])
        var area = findChild(canvas, "transitionFlowMouseArea")
        compare([area.width, area.height], [32768, 32768])
        tryVerify(function() { return !canvas.firstViewPending })
        var flick = canvas.flickableItem
        var boxes = canvas.screens.concat(canvas.groups)
        var left = boxes.reduce(function(low, box) { return Math.min(low, box.x) }, 0) - 100
        var top = boxes.reduce(function(low, box) { return Math.min(low, box.y) }, 0) - 100
        compare([canvas.graphX(flick.contentX), canvas.graphY(flick.contentY)], [left, top])
        canvas.destroy()
    }

    // A Shift press on a screen is the ordinary press: the drag moves the screen in one undo
    // step, and released over another screen it links nothing.
    function test_aShiftDragMovesTheScreenAndLinksNothing() {
        var component = Qt.createComponent("../../qml/MainWindow/Transition/TransitionFlowCanvas.qml")
        compare(component.status, Component.Ready, component.errorString())
        // The test case itself is not shown: the canvas goes beside it into the window.
        var canvas = component.createObject(testCase.parent, { "width": 400, "height": 300 })
        UndoRedo.beginSequence("placeScenes")
        var moved = ProjectData.appendNewTransitionFlowScreen(true, 4331, 0, 0)
        var other = ProjectData.appendNewTransitionFlowScreen(true, 4332, 240, 96)
        UndoRedo.endSequence()
        verify(moved >= 0 && other >= 0)
        UndoRedo.clear()
        var screen = function(id) { return canvas.screens.filter(function(s) { return s.id === id })[0] }
        tryVerify(function() { return screen(moved) !== undefined && screen(other) !== undefined })
        var links = canvas.links.length
        tryVerify(function() { return !canvas.firstViewPending })
        canvas.flickableItem.contentX = -canvas.originX - 20
        canvas.flickableItem.contentY = -canvas.originY - 20
        compare(canvas.graph.getGraphItemAt(250, 106)[1], other, "the drag ends over the other screen")
        var area = findChild(canvas, "transitionFlowMouseArea")
        var x = 10 - canvas.originX, y = 10 - canvas.originY
        mousePress(area, x, y, Qt.LeftButton, Qt.ShiftModifier)
        mouseMove(area, x + 100, y + 40, -1, Qt.LeftButton, Qt.ShiftModifier)
        mouseMove(area, x + 240, y + 96, -1, Qt.LeftButton, Qt.ShiftModifier)
        mouseRelease(area, x + 240, y + 96, Qt.LeftButton, Qt.ShiftModifier)
        tryVerify(function() { return screen(moved).x === 240 && screen(moved).y === 96 }, 5000, "the screen did not move")
        verify(!canvas.graph.linking, "the press started no link")
        compare(canvas.links.length, links, "the drag made a link")
        UndoRedo.undo()
        tryVerify(function() { return screen(moved).x === 0 && screen(moved).y === 0 })
        verify(!UndoRedo.canUndo, "the whole drag was one step")
        canvas.destroy()
    }

    // Zoomed, the graph item draws the flow at the zoom and the mouse is divided by it: at zoom
    // 2 a screen shows at twice its graph distance from the axes with outlines one pixel wide,
    // a press there chooses it and 80 pixels drag it 40 graph units, onto the next grid line
    // but one, in one undo step.
    function test_aZoomedFlowIsDrawnAndDraggedInGraphUnits() {
        var component = Qt.createComponent("../../qml/MainWindow/Transition/TransitionFlowCanvas.qml")
        compare(component.status, Component.Ready, component.errorString())
        var canvas = createTemporaryObject(component, testCase.parent, { "width": 400, "height": 300 })
        UndoRedo.clear()
        UndoRedo.beginSequence("placeScene")
        var screenId = ProjectData.appendNewTransitionFlowScreen(true, 4341, 2400, 2400)
        UndoRedo.endSequence()
        verify(screenId >= 0)
        var screen = function() { return canvas.screens.filter(function(s) { return s.id === screenId })[0] }
        tryVerify(function() { return screen() !== undefined })
        tryVerify(function() { return !canvas.firstViewPending })
        canvas.zoomTo(2)
        compare(canvas.graph.scaling, 2, "the graph item does not draw at the zoom")
        var flick = canvas.flickableItem
        var box = screen()
        flick.contentX = (box.x - canvas.originX) * 2 - 40
        flick.contentY = (box.y - canvas.originY) * 2 - 40
        // The view's pixel of a graph point.
        var shownX = function(x) { return (x - canvas.originX) * 2 - flick.contentX }
        var shownY = function(y) { return (y - canvas.originY) * 2 - flick.contentY }
        waitForRendering(canvas)
        // The outline of the box's left side: one black pixel, the box beside it.
        var middleY = shownY(box.y + box.height / 2)
        var colorAt = function(x) { return testFiles.shownColor(canvas, x, middleY) }
        tryVerify(function() { return Qt.colorEqual(colorAt(shownX(box.x)), "black") }, 5000,
                  "no outline at the box's left side, " + colorAt(shownX(box.x)))
        verify(!Qt.colorEqual(colorAt(shownX(box.x) + 1), "black"), "the outline is wider than a pixel")
        verify(!Qt.colorEqual(colorAt(shownX(box.x) - 1), "black"), "the outline lies before the box")

        var x = shownX(box.x + 10), y = shownY(box.y + 10)
        mousePress(canvas, x, y)
        var focus = canvas.graph.focusGraphItem()
        compare([focus[0], focus[1]], [Gui.TypeAction, screenId], "the press did not choose the screen")
        mouseMove(canvas, x + 40, y)
        mouseMove(canvas, x + 80, y)
        mouseRelease(canvas, x + 80, y)
        tryVerify(function() { return screen().x === box.x + 48 }, 5000, "40 graph units land two grid lines on, not at "
                  + screen().x)
        compare(screen().y, box.y)
        UndoRedo.undo()
        tryVerify(function() { return screen().x === box.x }, 5000, "the drag took more than one step")
        UndoRedo.undo()
        tryVerify(function() { return screen() === undefined })
        UndoRedo.clear()
    }

    ListModel {
        id: inputRows
        Component.onCompleted: [[4, "Jump pressed", false], [7, "Left held", true], [9, "Last", true]].forEach(function(row) {
            append({ "id": row[0], "name": row[1], "condAnd": row[2] })
        })
    }

    // The AND/OR box between two input conditions shows and sets the row's own condAnd.
    function test_andOrBetweenInputConditionsIsTheRows() {
        var component = Qt.createComponent("../../qml/MainWindow/Transition/TransitionEntryList.qml")
        compare(component.status, Component.Ready, component.errorString())
        var list = createTemporaryObject(component, testCase.parent, { "width": 320, "model": inputRows, "andOr": true })
        var chosen = []
        list.condAndChosen.connect(function(rowId, condAnd) { chosen.push([rowId, condAnd]) })
        var first = findChild(list.rowItem(0), "andOr")
        var second = findChild(list.rowItem(1), "andOr")
        compare(first.currentIndex, 1, "a row joined by OR shows OR")
        compare(second.currentIndex, 0)
        verify(!findChild(list.rowItem(2), "andOr").visible, "the last row joins nothing")
        // Between the rows, within the list's width.
        var firstRow = list.rowItem(0), secondRow = list.rowItem(1)
        verify(first.mapToItem(list, 0, 0).y >= firstRow.children[0].mapToItem(list, 0, 32).y, "under its row")
        verify(first.mapToItem(list, 0, first.height).y <= secondRow.mapToItem(list, 0, 0).y, "above the next row")
        verify(first.mapToItem(list, first.width, 0).x <= list.width, "within the list")
        // A double click on a row asks for its editor.
        var doubleClicks = []
        list.rowDoubleClicked.connect(function(rowId) { doubleClicks.push(rowId) })
        var text = firstRow.children[0].children[1]
        mouseDoubleClickSequence(text)
        compare(doubleClicks, [4])
        first.activated(0)
        second.activated(1)
        compare(chosen, [[4, true], [7, false]])
    }

    // A jump to a condition or an assignment of a link shows its tab and asks its list for the
    // row; the jump is then served. The start point group carries its note, and a line parts
    // the sections.
    function test_jumpDetailsShowTheirRow() {
        var component = Qt.createComponent("../../qml/MainWindow/Transition/TransitionFlowLinkSetting.qml")
        compare(component.status, Component.Ready, component.errorString())
        var view = createTemporaryObject(component, testCase, { "width": 400, "height": 300 })
        view.currentIndex = 2
        var jump = { "switchVariableCondition": true, "index": 3 }
        view.linkInfo = jump
        compare(view.currentIndex, 0)
        compare(view.rowRequest, { "list": "switchVariableCondition", "index": 3 })
        verify(jump.switchVariableCondition === undefined && jump.index === undefined, "the jump is served")
        view.linkInfo = { "postMoveSwitchVariableAssign": true, "index": 1 }
        compare(view.currentIndex, 2)
        compare(view.rowRequest.list, "postMoveSwitchVariableAssign")
        view.currentIndex = 0
        var tab = view.getTab(0)
        tab.active = true
        tryVerify(function() { return findChild(view, "startPointNote") !== null }, 5000, "the note under the start point group")
        // Each section of the conditions starts below a line.
        var column = findChild(view, "startPointNote").parent
        var items = Array.prototype.slice.call(column.children)
        var sections = items.filter(function(item) { return item.headerName !== undefined })
        compare(sections.length, 5)
        sections.forEach(function(header) {
            var above = items[items.indexOf(header) - 1]
            compare(above ? above.objectName : "", "sectionLine", header.headerName + " lies below a line")
        })
    }

    // The condition types' labels end within the panel's sections, whatever their language.
    function test_theConditionTypesFitTheSections() {
        var component = Qt.createComponent("../../qml/MainWindow/Transition/TransitionFlowLinkSetting.qml")
        compare(component.status, Component.Ready, component.errorString())
        var view = createTemporaryObject(component, testCase, { "width": 400, "height": 300 })
        view.getTab(0).active = true
        var line = null
        tryVerify(function() { line = findChild(view, "sectionLine"); return line !== null })
        var names = ["AllConditionsSatisfied", "AnyConditionSatisfied"]
        names.forEach(function(name) {
            var radio = findChild(view, name)
            verify(radio.mapToItem(line.parent, 0, 0).x + radio.implicitWidth <= line.width, name + " runs past the line")
        })
    }

    // Two links between two new screens, both ways, in one undo step.
    function twoLinks() {
        UndoRedo.beginSequence("links")
        var start = ProjectData.getTransitionScreenIdByScreenMenuId(true, -1)
        if (start < 0)
            start = ProjectData.appendNewTransitionFlowScreen(true, -1, 24, 24)
        var first = ProjectData.appendNewTransitionFlowScreen(true, 4331, 300, 120)
        var second = ProjectData.appendNewTransitionFlowScreen(true, 4332, 500, 120)
        var startLink = -1
        for (var id = 1; id < 500 && startLink < 0; id++) {
            var pair = ProjectData.getTransitionFlowLinkValue(id, "typeIdPair")
            if (pair && pair.length >= 4 && pair[0] === 0 && pair[1] === start)
                startLink = id
        }
        verify(startLink >= 0, "the flow has a start link to copy")
        ProjectData.copyTransitionFlowLink(startLink)
        var links = [ProjectData.pasteTransitionFlowLink(first, second), ProjectData.pasteTransitionFlowLink(second, first)]
        UndoRedo.endSequence()
        verify(links[0] >= 0 && links[1] >= 0, "two links between the screens")
        return links
    }

    // A clicked condition type still follows the link: the next link shown shows its own type.
    function test_theConditionTypeFollowsTheNextLinkAfterAClick() {
        var links = twoLinks()
        links.forEach(function(link) { ProjectData.setTransitionFlowLinkValue(link, "changeConditionType", 1) })
        var component = Qt.createComponent("../../qml/MainWindow/Transition/TransitionFlowLinkSetting.qml")
        var view = createTemporaryObject(component, testCase.parent, { "width": 400, "height": 600 })
        view.getTab(0).active = true
        view.linkId = links[0]
        var all = null
        tryVerify(function() { all = findChild(view, "AllConditionsSatisfied"); return all !== null })
        var any = findChild(view, "AnyConditionSatisfied")
        waitForRendering(all)
        mouseClick(all)
        compare(ProjectData.getTransitionFlowLinkValue(links[0], "changeConditionType"), 0)
        mouseClick(any)
        mouseClick(all)
        compare([all.checked, any.checked], [true, false])
        view.linkId = links[1]
        compare([all.checked, any.checked], [false, true], "the second link's type")

        // The host hears of the input flags and of added input conditions; a new index reloads.
        var calls = 0
        view.updateCallback = function() { calls++ }
        view.write("noInput", !view.value("noInput"))
        view.write("priority", 7)
        compare(calls, 1, "the input flag, not the priority")
        var editor = findChild(view, "LinkInputConditionDialog")
        view.editInput(-1, -1)
        tryVerify(function() { return editor.visible })
        findChild(editor, "OK").clicked()
        tryVerify(function() { return !editor.visible })
        compare(calls, 2, "an added input condition")
        var revision = view.revision
        view.index = 0
        verify(view.revision > revision, "a new index reads the link again")
        while (UndoRedo.canUndo)
            UndoRedo.undo()
    }

    // The effect tabs' headers open and close what lies under them; the fixed time can be set
    // before its box is checked.
    function test_theEffectHeadersOpenAndCloseTheirSections() {
        var links = twoLinks()
        var component = Qt.createComponent("../../qml/MainWindow/Transition/TransitionFlowLinkSetting.qml")
        var view = createTemporaryObject(component, testCase.parent, { "width": 400, "height": 600 })
        view.linkId = links[0]
        ;[[1, "preEffectHeader", "preMoveEffect"], [2, "postEffectHeader", "postMoveEffect"],
          [2, "otherSettingsHeader", "postMoveExecuteObjectAction"]].forEach(function(c) {
            view.currentIndex = c[0]
            var header = null
            tryVerify(function() { header = findChild(view, c[1]); return header !== null })
            var inside = findChild(view, c[2])
            waitForRendering(header)
            verify(inside.visible, c[2] + " shows under an open header")
            mouseClick(header)
            verify(!inside.visible, c[1] + " closed hides " + c[2])
            mouseClick(header)
            verify(inside.visible, c[1] + " opened shows " + c[2])
        })
        view.currentIndex = 0
        var seconds = null
        tryVerify(function() { seconds = findChild(view, "timeElapsed300"); return seconds !== null })
        compare(view.value("timeElapsed"), false)
        verify(seconds.enabled, "the fixed time is open to edit while its box is unchecked")
        while (UndoRedo.canUndo)
            UndoRedo.undo()
    }

    // The host hears of the input flags also when a link shown reads them otherwise.
    function test_loadingALinkTellsTheHostOfOtherInputFlags() {
        var links = twoLinks()
        ProjectData.setTransitionFlowLinkValue(links[0], "noInput", true)
        ProjectData.setTransitionFlowLinkValue(links[1], "noInput", false)
        ProjectData.setTransitionFlowLinkValue(links[0], "useInput", false)
        ProjectData.setTransitionFlowLinkValue(links[1], "useInput", false)
        var component = Qt.createComponent("../../qml/MainWindow/Transition/TransitionFlowLinkSetting.qml")
        var view = createTemporaryObject(component, testCase, { "width": 400, "height": 300 })
        var calls = 0
        view.updateCallback = function() { calls++ }
        view.linkId = links[0]
        compare(calls, 1, "the first link's input flag")
        view.linkId = links[1]
        compare(calls, 2, "the second link's")
        view.updateSettings()
        compare(calls, 2, "nothing read otherwise")
        compare(ProjectData.getTransitionFlowLinkValue(links[0], "noInput"), true, "loading wrote nothing back")
        while (UndoRedo.canUndo)
            UndoRedo.undo()
    }

    // Only a plain link shows its settings; a group link made by collapsing shows none.
    function test_onlyAPlainLinkShowsItsSettings() {
        var links = twoLinks()
        var component = Qt.createComponent("../../qml/MainWindow/Transition/TransitionFlowView.qml")
        var view = createTemporaryObject(component, testCase.parent, { "width": 900, "height": 600 })
        var setting = findChild(view, "TransitionFlowLinkConditionPrePost")
        view.linkId = links[0]
        verify(setting.visible, "a plain link")
        // A link that stands for a number of links is a group link.
        ProjectData.setTransitionFlowLinkValue(links[0], "num", 2)
        compare(ProjectData.getTransitionFlowLinkValue(links[0], "linkType"), Gui.LinkTypeCloseBunch)
        view.refresh()
        verify(!setting.visible, "a group link")
        view.linkId = links[1]
        verify(setting.visible)
        UndoRedo.undo()
    }

    // The link that leaves the start node: the panel is disabled, and of its conditions only the
    // id, the processing order and the two end names show.
    function test_theStartLinkShowsOnlyWhatLiesAboveItsEnds() {
        var start = ProjectData.getTransitionScreenIdByScreenMenuId(true, -1)
        var made = false
        var startLink = function() {
            for (var id = 1; id < 200; id++) {
                var pair = ProjectData.getTransitionFlowLinkValue(id, "typeIdPair")
                if (pair && pair.length >= 4 && pair[0] === 0 && pair[1] === start && start >= 0)
                    return id
            }
            return -1
        }
        if (start < 0 || startLink() < 0) {
            UndoRedo.beginSequence("startLink")
            if (start < 0)
                start = ProjectData.appendNewTransitionFlowScreen(true, -1, 24, 24)
            ProjectData.appendNewTransitionFlowScreen(true, 4322, 300, 120)
            UndoRedo.endSequence()
            made = true
        }
        var linkId = startLink()
        verify(linkId >= 0, "the flow has a start link")
        var component = Qt.createComponent("../../qml/MainWindow/Transition/TransitionFlowLinkSetting.qml")
        compare(component.status, Component.Ready, component.errorString())
        // Shown on the window: the test case itself is not.
        var view = createTemporaryObject(component, testCase.parent, { "width": 400, "height": 300 })
        view.getTab(0).active = true
        view.linkId = linkId
        verify(view.isStartLink)
        verify(!view.enabled, "the start link's panel is disabled")
        var priority = null
        tryVerify(function() { priority = findChild(view, "priority"); return priority !== null })
        verify(priority.parent.visible, "the processing order shows")
        priority.value = 20000
        compare(priority.value, 20000, "the processing order has no bound above of its own")
        var icon = findChild(view, "linkIcon")
        verify(icon !== null, "the link has its icon")
        // The first end's name beside it, once the row is laid out (the start link's second end has
        // no name to show).
        var first = findChild(view, "screenNameLabel1")
        tryVerify(function() { return first.mapToItem(view, 0, 0).x >= icon.mapToItem(view, 0, 0).x + icon.width },
                  5000, "the end names stand beside the link's icon")
        verify(!findChild(view, "startPointNote").parent.visible, "the sections below the end names do not")
        view.destroy()
        if (made)
            UndoRedo.undo()
    }

    // A new condition starts as the lists' new entry and is written member by member in one step.
    function test_conditions_and_assignments_are_added_in_one_step() {
        var calls = []
        var model = {
            appendNew: function() { calls.push("append"); return 3 },
            setConditionValue: function(key, id, value) { calls.push(key) },
            setAssignValue: function(key, id, value) { calls.push(key) }
        }
        var undoRedo = {
            beginSequence: function(name) { calls.push("begin " + name) },
            endSequence: function() { calls.push("end") }
        }
        var dialog = { show: function() {} }
        Logic.editEntry(undoRedo, dialog, Logic.conditionList(model, Logic.portalConditionKeys,
                                                              "transitionPreMoveConditionListModel.appendNew", "x"), 4, -1)
        compare(dialog.swtch, true)
        compare(dialog.switchId, -1)
        compare(dialog.compareOperator, 0)
        compare(dialog.sceneId, 4)
        dialog.callback()
        compare(calls.length, 2 + 11 + 1, "a portal's condition writes its eleven members")
        compare(calls[0], "begin transitionPreMoveConditionListModel.appendNew")

        calls = []
        Logic.editEntry(undoRedo, dialog, Logic.assignList(model, Logic.linkAssignKeys, "a", "b"), -1, -1)
        compare(dialog.randomMin, 1)
        compare(dialog.randomMax, 10)
        dialog.callback()
        compare(calls.length, 2 + 19 + 1, "a link's assignment writes its nineteen members")
    }

    // OK gives back what the dialog was opened with when nothing was changed.
    function test_switch_variable_dialogs_return_their_entry() {
        var cases = [
            { file: "SwitchVariableConditionDialog", values: { swtch: false, compareOperator: 3, compareValueType: 0, comparedValue: 2.5, switchValue: 0 } },
            { file: "SwitchVariableAssignDialog", values: { swtch: false, variableAssignOperator: 2, variableAssignValueType: 2, randomMin: 3, randomMax: 7, assignScript: "a + 1" } }
        ]
        cases.forEach(function(c) {
            var component = Qt.createComponent("../../qml/MainWindow/Transition/" + c.file + ".qml")
            compare(component.status, Component.Ready, component.errorString())
            var dialog = component.createObject(testCase)
            for (var key in c.values)
                dialog[key] = c.values[key]
            var called = 0
            dialog.callback = function() { called++ }
            dialog.show()
            tryCompare(dialog, "visible", true)
            var ok = findChild(dialog.contentItem, "OK")
            verify(ok, c.file + " has an OK button")
            ok.clicked()
            compare(called, 1, c.file)
            for (key in c.values)
                compare(dialog[key], c.values[key], c.file + " " + key)
            compare(dialog.visible, false)
            dialog.destroy()
        })
    }

    // A focus request that names the portal tab focuses its portal in the portal list; one for
    // the flow tab leaves the list alone.
    function test_aPortalFocusRequestFocusesThePortal() {
        var component = Qt.createComponent("../../qml/MainWindow/Transition/Transition.qml")
        var page = createTemporaryObject(component, testCase.parent, { "width": 900, "height": 600 })
        page.focusTab({ "subRegion": Gui.SubRegionPortal, "id": -1 })
        var portals = page.portalList
        verify(portals)
        UndoRedo.beginSequence("addPortal")
        var first = portals.treeListModel.addItem(portals.treeListModel.getRootIndex(), "door")
        var second = portals.treeListModel.addItem(portals.treeListModel.getRootIndex(), "gate")
        UndoRedo.endSequence()
        portals.refresh()
        page.focusTab({ "subRegion": Gui.SubRegionPortal, "id": second })
        tryCompare(portals, "focusId", second)
        page.focusTab({ "subRegion": Gui.SubRegionFlow, "id": first })
        compare(portals.focusId, second)
        UndoRedo.undo()
    }

    // A switch or variable of an object is read from a single instance, all of them or one
    // placed in the scene; the project's own ones have no such choice.
    function test_switch_pickers_offer_the_instances_of_an_owning_object() {
        var objects = Qt.createQmlObject('import Brask.qel 1.0; TreeListModel { dataType: ProjectData.DataTypeObject }', testCase)
        UndoRedo.beginSequence("addObject")
        var objectId = objects.addItem(objects.getRootIndex(), "owner")
        UndoRedo.endSequence()
        verify(objectId > 0)
        var component = Qt.createComponent("../../qml/MainWindow/Transition/SwitchVariableConditionDialog.qml")
        var dialog = component.createObject(testCase)
        dialog.switchObjectId = objectId
        dialog.switchQualifierId = Gui.QualifierWhole
        dialog.variableObjectId = 0
        dialog.callback = function() {}
        dialog.show()
        tryCompare(dialog, "visible", true)
        verify(findChild(dialog.contentItem, "switchQualifierId").visible, "an object's switch offers instances")
        verify(!findChild(dialog.contentItem, "variableQualifierId").visible, "the project's own variables do not")
        findChild(dialog.contentItem, "OK").clicked()
        compare(dialog.switchQualifierId, Gui.QualifierWhole)
        dialog.destroy()
        UndoRedo.undo()
        objects.destroy()
    }

    // A switch dialog opened without a switch, or given another owner, offers the owner's first
    // switch; a variable picker given another owner offers its first variable.
    function test_switch_dialogs_offer_the_first_item_of_the_owner() {
        var objects = Qt.createQmlObject('import Brask.qel 1.0; TreeListModel { dataType: ProjectData.DataTypeObject }', testCase)
        UndoRedo.beginSequence("addObject")
        var objectId = objects.addItem(objects.getRootIndex(), "owner")
        ProjectData.addSwitch(0)
        UndoRedo.endSequence()
        var switchId = ProjectData.getFirstSwitchId(objectId)
        var projectSwitchId = ProjectData.getFirstSwitchId(0)
        var variableId = ProjectData.getFirstVariableId(objectId)
        verify(objectId > 0 && switchId >= 0 && projectSwitchId >= 0 && variableId >= 0, [objectId, switchId, projectSwitchId, variableId].join(" "))

        var dialog = createTemporaryObject(Qt.createComponent("../../qml/Dialog/SwitchSelectDialog.qml"), testCase)
        dialog.switchObjectId = objectId
        dialog.switchQualifierId = Gui.QualifierWhole
        dialog.switchId = -1
        dialog.callback = function() {}
        dialog.show()
        tryCompare(dialog, "visible", true)
        compare(findChild(dialog.contentItem, "switchId").itemId, switchId, "opened without a switch")
        findChild(dialog.contentItem, "switchObjectId").itemId = 0
        compare(findChild(dialog.contentItem, "switchId").itemId, projectSwitchId)
        findChild(dialog.contentItem, "switchObjectId").itemId = objectId
        findChild(dialog.contentItem, "OK").clicked()
        compare([dialog.switchObjectId, dialog.switchId], [objectId, switchId])
        dialog.close()

        var picker = createTemporaryObject(Qt.createComponent("../../qml/MainWindow/Transition/SwitchVariablePicker.qml"),
                                           testCase, { "isSwitch": false })
        picker.refresh()
        findChild(picker, "variableObjectId").itemId = objectId
        compare(picker.itemId, variableId)
        compare(findChild(picker, "variableId").itemId, variableId)
        UndoRedo.undo()
        objects.destroy()
    }

    // "New" beside the switch menu makes a switch of the chosen owner and picks it, in one step.
    function test_condition_dialog_makes_a_new_switch_of_its_owner() {
        var component = Qt.createComponent("../../qml/MainWindow/Transition/SwitchVariableConditionDialog.qml")
        var dialog = component.createObject(testCase)
        dialog.swtch = true
        dialog.switchObjectId = -1
        dialog.callback = function() {}
        dialog.show()
        tryCompare(dialog, "visible", true)
        var button = findChild(dialog.contentItem, "New")
        verify(button, "the dialog has a New button beside the switch menu")
        verify(!button.enabled, "no owner, no new switch")
        dialog.close()
        dialog.switchObjectId = 0
        dialog.show()
        tryCompare(dialog, "visible", true)
        verify(button.enabled)
        var before = ProjectData.getSwitchIdList().length
        button.clicked()
        findChild(dialog.contentItem, "OK").clicked()
        verify(dialog.switchId >= 0, "the new switch is chosen")
        compare(ProjectData.getSwitchIdList().length, before + 1)
        UndoRedo.undo()
        compare(ProjectData.getSwitchIdList().length, before, "one undo takes it away")
        dialog.destroy()
    }

    function test_input_condition_dialog_keeps_directions_as_keypad_bits() {
        var component = Qt.createComponent("../../qml/MainWindow/Transition/LinkInputConditionDialog.qml")
        compare(component.status, Component.Ready, component.errorString())
        var dialog = component.createObject(testCase)
        dialog.useKey = false
        dialog.directionInputType = 1
        dialog.directionBit = (1 << 2) | (1 << 9)
        dialog.triggerType = 1
        var called = 0
        dialog.callback = function() { called++ }
        dialog.show()
        tryCompare(dialog, "visible", true)
        verify(findChild(dialog.contentItem, "direction2").checked)
        verify(!findChild(dialog.contentItem, "direction8").checked)
        findChild(dialog.contentItem, "direction8").checked = true
        findChild(dialog.contentItem, "OK").clicked()
        compare(called, 1)
        compare(dialog.directionBit, (1 << 2) | (1 << 8) | (1 << 9))
        compare(dialog.useKey, false)
        compare(dialog.triggerType, 1)
        verify(dialog.visible, "closing is the caller's")
        dialog.destroy()
    }

    // The canvas follows the project's flow: a placed scene shows as a screen until removed.
    function test_canvas_shows_the_projects_flow() {
        var component = Qt.createComponent("../../qml/MainWindow/Transition/TransitionFlowCanvas.qml")
        compare(component.status, Component.Ready, component.errorString())
        var canvas = component.createObject(testCase, { "width": 400, "height": 300 })
        var before = canvas.screens.length
        UndoRedo.beginSequence("placeScene")
        var id = ProjectData.appendNewTransitionFlowScreen(true, 4321, 500, 700)
        UndoRedo.endSequence()
        verify(id >= 0)
        tryVerify(function() { return canvas.screens.length === before + 1 })
        var screen = canvas.screens.filter(function(s) { return s.id === id })[0]
        compare(screen.x, 500)
        verify(canvas.areaHeight >= 700 + screen.height, "the area grows to hold the flow")
        UndoRedo.undo()
        tryVerify(function() { return canvas.screens.length === before }, 5000, "undo redraws the canvas")
        canvas.destroy()
    }
}
