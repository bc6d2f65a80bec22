import QtQuick 2.15
import QtTest 1.2
import Brask.qel 1.0
import "../../qml/Controls"
import "../../qml/Js/TreeDragRules.js" as TreeDragRules

// The tree pane over the project's plug-in collection: the drop rules as a table, moves by
// dragging, a drag carried out of the view, and the input mask around bringing rows into sight.
Item {
    id: area
    width: 400
    height: 400

    // The main window as the panes see it: its questions are answered by the test.
    QtObject {
        id: applicationWindow
        property var activeMenu: null
        property var questions: []
        property var alerts: []
        function disableInput() {}
        function enableInput() {}
        function confirm(title, text, callback, container) { questions.push({ "title": title, "text": text, "callback": callback }) }
        function confirmDataDelete(name, callback, container) { confirm("Delete data", name, callback, container) }
        function alert(message, callback, container) { alerts.push(message) }
        function answer(value) { questions.shift().callback(value) }
    }

    TestCase {
        id: testCase
        name: "TreeListView"
        when: windowShown

        Component { id: maskComponent; InputMaskCounter {} }
        Component { id: paneComponent; TreeListPane { width: 300; height: 360 } }

        property var pane
        property var model
        property var view
        property var mask
        // Ids by name: folder F holds a and folder G, G holds b; c lies at the top level.
        property var ids: ({})

        function add(parentId, name) {
            UndoRedo.beginSequence("test")
            var id = model.addItem(model.getModelIndexById(parentId), name)
            UndoRedo.endSequence()
            model.refreshPartial()
            return id
        }

        function addFolder(parentId) {
            UndoRedo.beginSequence("test")
            var id = model.addFolder(model.getModelIndexById(parentId))
            UndoRedo.endSequence()
            model.refreshPartial()
            return id
        }

        function init() {
            mask = createTemporaryObject(maskComponent, testCase)
            pane = createTemporaryObject(paneComponent, area, { "dataType": ProjectData.DataTypeAnimation })
            pane.treeListView.inputMask = { "disableInput": mask.disable, "enableInput": mask.enable }
            model = pane.treeListModel
            var f = addFolder(-1)
            ids = { "F": f, "a": add(f, "a") }
            ids.G = addFolder(f)
            ids.b = add(ids.G, "b")
            ids.c = add(-1, "c")
        }

        function cleanup() {
            applicationWindow.questions = []
            applicationWindow.alerts = []
            UndoRedo.clear()
            UndoRedo.beginSequence("clean")
            model.deleteIdList([ids.F, ids.c])
            UndoRedo.endSequence()
            UndoRedo.clear()
        }

        function index(name) {
            return name === "/" ? model.getRootIndex() : model.getModelIndexById(ids[name])
        }

        function test_dropRules_data() {
            return [
                { tag: "upper half of a row: before it", moved: ["c"], target: "a", upper: true, kind: "before", at: "a" },
                { tag: "lower half of a folder: into it", moved: ["c"], target: "F", upper: false, kind: "into", at: "F" },
                { tag: "upper half of a folder: before it", moved: ["c"], target: "F", upper: true, kind: "before", at: "F" },
                { tag: "lower half of a row: before its next sibling", moved: ["c"], target: "a", upper: false, kind: "before", at: "G" },
                { tag: "lower half of a last row: end of its folder", moved: ["c"], target: "b", upper: false, kind: "into", at: "G" },
                { tag: "the root folder: end of the top level", moved: ["a"], target: "/", upper: false, kind: "into", at: "/" },
                { tag: "onto itself", moved: ["F"], target: "F", upper: false, kind: "none" },
                { tag: "a folder into its own folder", moved: ["F"], target: "G", upper: false, kind: "none" },
                { tag: "a folder before its own child", moved: ["G"], target: "b", upper: true, kind: "none" },
                { tag: "one of several refused refuses all", moved: ["c", "F"], target: "b", upper: true, kind: "none" },
                { tag: "nothing carried", moved: [], target: "a", upper: true, kind: "none" }
            ]
        }

        function test_dropRules(data) {
            var moved = data.moved.map(function(name) { return ids[name] })
            var result = TreeDragRules.dropTarget(model, moved, index(data.target), data.upper)
            compare(result.kind, data.kind)
            if (data.kind !== "none")
                compare(model.data(result.index, model.RoleId), model.data(index(data.at), model.RoleId))
        }

        function rowShape(parentIndex) {
            var names = []
            for (var i = 0; i < model.rowCount(parentIndex); i++) {
                var child = model.index(i, 0, parentIndex)
                var id = model.data(child, model.RoleId)
                var name = Object.keys(ids).filter(function(key) { return ids[key] === id })[0]
                names.push(model.data(child, model.RoleFolder) ? name + "(" + rowShape(child) + ")" : name)
            }
            return names.join(" ")
        }

        function test_aDragOutOfTheViewMovesNothing() {
            var view = pane.treeListView
            view.focusOn(ids.c)
            tryCompare(mask, "count", 0)
            var before = rowShape(model.getRootIndex())
            view.beginDrag()
            compare(view.dragIds, [ids.c])
            verify(!view.endDrag(-20, view.height + 50))
            compare(rowShape(model.getRootIndex()), before)
            verify(!UndoRedo.canUndo || UndoRedo.lastTransactionName() !== "moveTreeItem(1)")
        }

        function test_aDropMovesTheSelectedRowsAsOneUndoStep() {
            var view = pane.treeListView
            view.focusOn(ids.c)
            tryCompare(mask, "count", 0)
            view.collapse(index("F"))
            view.beginDrag()
            // Rows of 24: "/" first, then F, then c; the lower half of F takes the rows in.
            var rowF = view.rowAt(50, 24 + 18)
            compare(model.data(rowF, model.RoleId), ids.F)
            verify(view.endDrag(50, 24 + 18))
            compare(UndoRedo.lastTransactionName(), "moveTreeItem(2)")
            compare(rowShape(model.getRootIndex()), "F(a G(b) c)")
            UndoRedo.undo()
            view.refreshPartial()
            compare(rowShape(model.getRootIndex()), "F(a G(b)) c")
        }

        function test_theInputMaskLiftsAfterFocusRunsAndRefreshes() {
            var view = pane.treeListView
            view.focusOn(ids.b)
            view.focusOn(ids.a)
            view.refresh()
            view.focusOn(ids.c)
            tryCompare(mask, "count", 0)
            compare(view.focusId, ids.c)
            verify(!mask.masked)
        }

        function test_deletingAFolderWithUndo() {
            pane.treeListView.focusOn(ids.G)
            tryCompare(mask, "count", 0)
            verify(pane.deleteSelected())
            compare(rowShape(model.getRootIndex()), "F(a) c")
            UndoRedo.undo()
            pane.treeListView.refreshPartial()
            compare(rowShape(model.getRootIndex()), "F(a G(b)) c")
        }

        function nameOf(id) { return model.data(model.getModelIndexById(id), model.RoleName) }

        function test_aFailedAddTakesBackNothingBeforeIt() {
            var broken = createTemporaryObject(paneComponent, area, { "newItemName": function() { return "x" } })
            compare(broken.addItem(), -1)
            compare(applicationWindow.alerts.length, 1, "the user is told")
            verify(model.exists(ids.c), "the last edit stays done")
            UndoRedo.undo()
            pane.treeListView.refreshPartial()
            verify(!model.exists(ids.c), "the last edit is still the one to undo")
        }

        function test_renamingToATakenNameAsksForTheValidName() {
            var valid = ProjectData.getValidAnimationName("a")
            verify(valid !== "a")
            pane.rename(model.getModelIndexById(ids.c), "a")
            compare(applicationWindow.questions.length, 1)
            compare(applicationWindow.questions[0].title, "Animation name change")
            applicationWindow.answer(0)
            compare(nameOf(ids.c), "c", "No keeps the old name")
            pane.rename(model.getModelIndexById(ids.c), "a")
            applicationWindow.answer(1)
            compare(nameOf(ids.c), valid)
            compare(UndoRedo.lastTransactionName(), "changeAnimationName")
            pane.rename(model.getModelIndexById(ids.c), "free name")
            compare(applicationWindow.questions.length, 0, "a free name asks nothing")
            compare(ProjectData.getAnimationDataValue(ids.c, "name"), "free name")
        }

        function test_deletingAsksFirstAndIsOneStep() {
            pane.deleteIdList([ids.c, ids.G], true)
            compare(applicationWindow.questions.length, 1)
            compare(applicationWindow.questions[0].text, "c, " + nameOf(ids.G))
            applicationWindow.answer(0)
            verify(model.exists(ids.c), "No deletes nothing")
            pane.deleteIdList([ids.c, ids.G], true)
            applicationWindow.answer(1)
            compare(rowShape(model.getRootIndex()), "F(a)")
            compare(UndoRedo.lastTransactionName(), "deleteAnimation")
            UndoRedo.undo()
            pane.treeListView.refreshPartial()
            compare(rowShape(model.getRootIndex()), "F(a G(b)) c")
        }

        function test_cutThenPasteBringsTheRowBack() {
            var view = pane.treeListView
            view.focusOn(ids.c)
            tryCompare(mask, "count", 0)
            compare(pane.selectedIdList, [ids.c])
            verify(pane.contextMenu.cutMi.enabled)
            verify(pane.cutSelected())
            verify(!model.exists(ids.c))
            compare(ProjectData.mimeType, "Animation/ItemList")
            verify(pane.contextMenu.pasteMi.enabled)
            var pasted = pane.paste()
            compare(pasted.length, 1)
            compare(nameOf(pasted[0]), "c")
            compare(UndoRedo.lastTransactionName(), "pasteAnimationList")
            ids.c = pasted[0]
        }

        function test_hoveringAClosedFolderOpensIt() {
            var view = pane.treeListView
            view.focusOn(ids.F)
            tryCompare(mask, "count", 0)
            view.collapse(index("F"))
            view.beginDrag()
            view.updateDrag(50, 24 + 18)
            compare(view.dndTargetFolderId, -2, "a folder never takes itself")
            view.endDrag(-20, -20)

            view.focusOn(ids.c)
            tryCompare(mask, "count", 0)
            view.collapse(index("F"))
            view.beginDrag()
            view.updateDrag(50, 24 + 18)
            compare(view.dndTargetFolderId, ids.F)
            tryVerify(function() { return view.isExpanded(index("F")) }, 5000, "the hovered folder opens")
            verify(!view.endDrag(-20, -20))
            compare(view.dndTargetFolderId, -2)
        }

        function test_plusAndMinusOpenAndCloseTheCurrentFolder() {
            var view = pane.treeListView
            view.focusOn(ids.F)
            tryCompare(mask, "count", 0)
            view.forceActiveFocus()
            view.expand(index("F"))
            keyClick("-")
            verify(!view.isExpanded(index("F")))
            keyClick("+")
            verify(view.isExpanded(index("F")))
        }
    }
}
