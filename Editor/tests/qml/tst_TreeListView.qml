import QtQuick 2.15
import QtTest 1.2
import QtQuick.Window 2.15
import Brask.qel 1.0
import "../../qml/Controls"
import "../../qml/MainWindow/Scene"
import "../../qml/Singletons"
import "../../qml/Js/TreeDragRules.js" as TreeDragRules

// The tree pane over the project's plug-in collection: the drop rules as a table, moves by
// dragging, a drag carried out of the view, and the input mask around bringing rows into sight.
Item {
    id: area
    width: 400
    height: 400
    // The keys that the views leave to the items around them.
    property var passedKeys: []
    Keys.onPressed: passedKeys.push(event.text)

    // The main window as the panes see it: its questions are answered by the test.
    QtObject {
        id: applicationWindow
        // Themed controls offer themselves to the tutorial and withdraw when destroyed.
        property string trackingName: ""
        function setTrackingControl(control) {}
        function unsetTrackingControl(control) {}
        property var activeMenu: null
        property var exchangeMenu: null
        property var questions: []
        property var alerts: []
        function disableInput() {}
        function enableInput() {}
        function confirm(title, text, callback, container) { questions.push({ "title": title, "text": text, "callback": callback }) }
        function confirmDataDelete(name, callback, container) { confirm("Delete data", name, callback, container) }
        function alert(message, callback, container) { alerts.push(message) }
        function answer(value) { questions.shift().callback(value) }
        property int masks: 0
        function disableDelayEnable() { masks++ }
    }

    TestCase {
        id: testCase
        name: "TreeListView"
        when: windowShown

        Component { id: maskComponent; InputMaskCounter {} }
        Component { id: paneComponent; TreeListPane { width: 300; height: 360 } }
        Component { id: spyComponent; SignalSpy {} }
        Component { id: bareViewComponent; TreeListView { width: 300; height: 200 } }
        Component {
            id: portalPaneComponent
            TreeListPane {
                width: 300
                height: 360
                dataType: ProjectData.DataTypeTransitionPortal
                newItemName: function() { return ProjectData.getVacantTransitionPortalName("portal_", 3) }
            }
        }
        // A scene's portals, as the Scene tab lists them.
        Component {
            id: scenePortalPaneComponent
            TreeListPane {
                width: 300
                height: 360
                dataType: ProjectData.DataTypeTransitionPortal
                treeListModel.partType: Gui.PartTypePortal
                treeListModel.sceneId: 5
            }
        }
        Component { id: scenePartsComponent; ScenePartList { width: 300; height: 360; partType: Gui.PartTypeOthers } }
        TreeListModel { id: sceneRows; dataType: ProjectData.DataTypeScene }
        // The scene that makeSceneParts made and its list, which lets it go before cleanup
        // deletes it.
        property int partSceneId: -1
        property var partList: null

        function inSequence(edit) {
            UndoRedo.beginSequence("test")
            var result = edit()
            UndoRedo.endSequence()
            return result
        }

        // The cameras list of a new scene: its first camera, and a folder holding two more.
        // The history is cleared after it, so that the project shows no change.
        function makeSceneParts() {
            sceneRows.refresh()
            partSceneId = inSequence(function() { return sceneRows.addItem(sceneRows.getRootIndex(), "stage") })
            var list = createTemporaryObject(scenePartsComponent, area, { "sceneId": partSceneId })
            partList = list
            list.treeListView.inputMask = pane.treeListView.inputMask
            var rows = list.treeListModel
            rows.refresh()
            var folder = inSequence(function() { return rows.addFolder(rows.getRootIndex()) })
            rows.refreshPartial()
            var inFolder = ["camera 2", "camera 3"].map(function(name) {
                var id = inSequence(function() { return rows.addItem(rows.getModelIndexById(folder), name) })
                rows.refreshPartial()
                return id
            })
            list.refreshPartial()
            tryCompare(mask, "count", 0)
            UndoRedo.clear()
            return { "list": list, "folder": folder, "inFolder": inFolder }
        }

        // The content positions a list passes through.
        Connections {
            id: scrollSteps
            target: null
            property var ys: []
            function onContentYChanged() { ys.push(target.contentY) }
        }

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
            pane.treeListView.inputMask = { "disableInput": mask.disable, "enableInput": mask.enable,
                                               "addInputEnabledCallback": mask.addCallback,
                                               "disableDelayEnable": applicationWindow.disableDelayEnable }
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
            if (partSceneId >= 0) {
                partList.sceneId = -1
                partList = null
                sceneRows.refresh()
                sceneRows.deleteIdList([partSceneId])
                partSceneId = -1
            }
            UndoRedo.endSequence()
            UndoRedo.clear()
        }

        function index(name) {
            return name === "/" ? model.getRootIndex() : model.getModelIndexById(ids[name])
        }

        // The gap between an upper and a lower row (none: "") with the pointer at x; in
        // tree order the rows are / F a G b c, at depths -1 0 1 1 2 0.
        function test_dropRules_data() {
            return [
                { tag: "between rows of one depth: before the lower", moved: ["c"], upper: "a", lower: "G", x: 200, kind: "before", at: "G", level: 1, highlight: "F" },
                { tag: "below an inner last row, pointer right: end of the inner folder", moved: ["a"], upper: "b", lower: "c", x: 200, kind: "into", at: "G", level: 2, highlight: "G" },
                { tag: "pointer one level left: end of the outer folder", moved: ["a"], upper: "b", lower: "c", x: 70, kind: "into", at: "F", level: 1, highlight: "F" },
                { tag: "pointer at the top level: before the next top row", moved: ["a"], upper: "b", lower: "c", x: 41, kind: "before", at: "c", level: 0, highlight: "/" },
                { tag: "below an open folder: before its first child", moved: ["c"], upper: "G", lower: "b", x: 0, kind: "before", at: "b", level: 2, highlight: "G" },
                { tag: "below a closed folder, pointer right: end of that folder", moved: ["a"], upper: "G", lower: "c", x: 200, kind: "into", at: "G", level: 2, highlight: "G" },
                { tag: "below a closed folder, pointer at the next row's level: before it", moved: ["a"], upper: "G", lower: "c", x: 41, kind: "before", at: "c", level: 0, highlight: "/" },
                { tag: "the root folder above the first row: before it", moved: ["c"], upper: "/", lower: "F", x: 200, kind: "before", at: "F", level: 0, highlight: "/" },
                { tag: "the upper half of the root folder row: a marker, no move", moved: ["c"], upper: "/", lower: "", x: 200, kind: "none", level: 0, highlight: "/" },
                { tag: "below the last row: end of the root folder", moved: ["a"], upper: "c", lower: "", x: 200, kind: "into", at: "/", level: 0, highlight: "/" },
                { tag: "right above itself", moved: ["G"], upper: "a", lower: "G", x: 200, refused: true },
                { tag: "right below itself", moved: ["c"], upper: "c", lower: "", x: 200, refused: true },
                { tag: "a folder into its own subfolder", moved: ["F"], upper: "G", lower: "b", x: 200, refused: true },
                { tag: "a folder before an item inside it", moved: ["F"], upper: "a", lower: "G", x: 200, refused: true },
                { tag: "one of several refused refuses all", moved: ["c", "F"], upper: "a", lower: "G", x: 200, refused: true },
                { tag: "nothing carried", moved: [], upper: "a", lower: "G", x: 200, refused: true }
            ]
        }

        function test_dropRules(data) {
            var moved = data.moved.map(function(name) { return ids[name] })
            var lower = data.lower === "" ? null : index(data.lower)
            var result = TreeDragRules.evaluateAll(model, moved, index(data.upper), lower, data.x)
            if (data.refused) {
                compare(result, null)
                return
            }
            verify(result !== null)
            compare(result.kind, data.kind)
            compare(result.level, data.level)
            compare(result.highlight, data.highlight === "/" ? -1 : ids[data.highlight])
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

        // A drag that ends over no row has no place: it moves nothing, yet ends as a move: the
        // rows are chosen again and the move is reported.
        function test_aDropOverNoRowMovesNothing() {
            var view = pane.treeListView
            view.focusOn(ids.c)
            tryCompare(mask, "count", 0)
            var before = rowShape(model.getRootIndex())
            view.beginDrag()
            compare(view.dragIds, [ids.c])
            view.selection.clearSelection()
            var moved = createTemporaryObject(spyComponent, testCase, { "target": view, "signalName": "treeItemMoved" })
            verify(!view.endDrag(-20, view.height + 50))
            compare(rowShape(model.getRootIndex()), before)
            verify(!UndoRedo.canUndo || UndoRedo.lastTransactionName() !== "moveTreeItem(1)")
            compare(moved.count, 1)
            tryCompare(mask, "count", 0)
            compare(pane.selectedIdList, [ids.c], "the dragged row is chosen again")
        }

        // Rows of 24 with F closed: "/", F, c. Ctrl takes a row out of the selection; the one
        // row left is then reported, unless the current row itself was taken out.
        function test_aCtrlClickThatTakesARowOutReportsTheRowLeft() {
            var view = pane.treeListView
            view.focusOn(ids.c)
            tryCompare(mask, "count", 0)
            view.collapse(index("F"))
            var clicked = createTemporaryObject(spyComponent, testCase, { "target": view, "signalName": "itemClicked" })
            mouseClick(view, 100, 36, Qt.LeftButton, Qt.ControlModifier)
            compare(pane.selectedIdList.length, 2)
            compare(clicked.count, 0, "adding a row reports nothing")
            mouseClick(view, 100, 36, Qt.LeftButton, Qt.ControlModifier)
            compare(pane.selectedIdList, [ids.c])
            compare(clicked.count, 1)
            compare(clicked.signalArguments[0][0], ids.c, "the row left is reported, not the one taken out")
            compare(view.focusId, ids.c)
            mouseClick(view, 100, 36, Qt.LeftButton, Qt.ControlModifier)
            mouseClick(view, 100, 60, Qt.LeftButton, Qt.ControlModifier)
            compare(pane.selectedIdList, [ids.F])
            compare(clicked.count, 1, "taking the current row out reports nothing")
            mouseClick(view, 100, 36, Qt.LeftButton, Qt.ShiftModifier)
            verify(pane.selectedIdList.indexOf(ids.F) >= 0)
            compare(clicked.count, 1, "a Shift click reports nothing")
        }

        // Small icons are 16 high, 16 to 64 wide, ending where a square one ends; pictures of
        // a large display are 80 wide or the large row's height high, in every kind of list.
        function test_rowIconsKeepTheirProportions_data() {
            return [
                { tag: "wide, cut to 64", file: "icon/loupe_bar_white.png", rich: false, x: -48, width: 64, height: 16 },
                { tag: "a little wide", file: "resource/png/font6x10.png", rich: false, x: -9.6, width: 25.6, height: 16 },
                { tag: "narrow, widened to 16", file: "icon/rope_tex.png", rich: false, x: 0, width: 16, height: 16 },
                { tag: "wide picture", file: "icon/loupe_bar_white.png", rich: true, x: 0, width: 80, height: 80 * 40 / 394 },
                { tag: "tall picture", file: "icon/rope_tex.png", rich: true, x: 0, width: 32, height: 64 },
                // Rows of 24 in the large display of any other kind.
                { tag: "wide picture, another kind", file: "icon/loupe_bar_white.png", rich: true, kind: ProjectData.DataTypeTileset,
                  x: 0, width: 80, height: 80 * 40 / 394 },
                { tag: "tall picture, another kind", file: "icon/rope_tex.png", rich: true, kind: ProjectData.DataTypeTileset,
                  x: 0, width: 12, height: 24 }
            ]
        }

        function test_rowIconsKeepTheirProportions(data) {
            var shown = pane
            if (data.rich) {
                shown = createTemporaryObject(paneComponent, area, { "dataType": data.kind !== undefined ? data.kind : ProjectData.DataTypeScene })
                shown.treeListView.simpleDisplay = false
            }
            var view = shown.treeListView
            var rows = shown.treeListModel
            UndoRedo.beginSequence("test")
            var id = rows.addItem(rows.getRootIndex(), "pictured")
            UndoRedo.endSequence()
            view.refreshPartial()
            view.getIconFilename = function(rowId, folder) { return rowId === id ? "../../" + data.file : "" }
            view.refreshIcons()
            var icon = null
            tryVerify(function() {
                icon = rowIcon(view, id)
                return icon !== null && icon.status === Image.Ready && icon.width > 0
            })
            fuzzyCompare(icon.x - view.contentIndent, data.x, 0.01)
            fuzzyCompare(icon.width, data.width, 0.01)
            fuzzyCompare(icon.height, data.height, 0.01)
            UndoRedo.undo()
        }

        function rowIcon(item, id) {
            if (item.objectName === "treeRowIcon" && item.parent && item.parent.rowId === id)
                return item
            for (var i = 0; i < item.children.length; i++) {
                var found = rowIcon(item.children[i], id)
                if (found)
                    return found
            }
            return null
        }

        // Among the scenes' pictures, folder rows stay small.
        function test_folderRowsStaySmallBesideThePictures() {
            var scenes = createTemporaryObject(paneComponent, area, { "dataType": ProjectData.DataTypeScene })
            var view = scenes.treeListView
            var rows = scenes.treeListModel
            view.simpleDisplay = false
            UndoRedo.beginSequence("test")
            rows.addFolder(rows.getRootIndex())
            rows.addItem(rows.getRootIndex(), "pictured")
            UndoRedo.endSequence()
            view.refreshPartial()
            tryCompare(view.__listView, "contentHeight", 24 + 24 + 64)
            UndoRedo.undo()
        }

        // A scene list set to follow the project's new scene icons reads again the picture of
        // that scene's row only; one that is not leaves its rows as they are.
        function test_aNewSceneIconRedrawsItsRow_data() {
            return [
                { tag: "following the icons", following: true },
                { tag: "not following them", following: false }
            ]
        }
        function test_aNewSceneIconRedrawsItsRow(data) {
            var scenes = createTemporaryObject(paneComponent, area, { "dataType": ProjectData.DataTypeScene })
            var view = scenes.treeListView
            var rows = scenes.treeListModel
            UndoRedo.beginSequence("test")
            var first = rows.addItem(rows.getRootIndex(), "first")
            var second = rows.addItem(rows.getRootIndex(), "second")
            UndoRedo.endSequence()
            view.refreshPartial()
            view.shrinkIconUpdated = data.following
            var asked = []
            view.getIconFilename = function(rowId, folder) {
                asked.push(rowId)
                return "../../icon/tileset.png"
            }
            view.refreshIcons()
            tryVerify(function() { return asked.indexOf(first) >= 0 && asked.indexOf(second) >= 0 })
            asked = []
            ProjectData.sceneIconChanged(second)
            compare(asked, data.following ? [second] : [])
            UndoRedo.undo()
        }

        function test_aDropMovesTheSelectedRowsAsOneUndoStep() {
            var view = pane.treeListView
            view.focusOn(ids.c)
            tryCompare(mask, "count", 0)
            view.collapse(index("F"))
            view.beginDrag()
            // Rows of 24: "/" first, then F, then c; the lower half of F with the pointer
            // right of its children's level takes the rows in.
            var rowF = view.rowAt(150, 24 + 18)
            compare(model.data(rowF, model.RoleId), ids.F)
            var masks = applicationWindow.masks
            verify(view.endDrag(150, 24 + 18))
            compare(UndoRedo.lastTransactionName(), "moveTreeItem(2)")
            compare(applicationWindow.masks, masks + 1, "input was open while the rows were made anew")
            compare(rowShape(model.getRootIndex()), "F(a G(b) c)")
            verify(view.isExpanded(index("F")), "the folder that took the row opens")
            tryCompare(mask, "count", 0)
            compare(pane.selectedIdList, [ids.c], "the moved row is selected again")
            UndoRedo.undo()
            view.refreshPartial()
            compare(rowShape(model.getRootIndex()), "F(a G(b)) c")
        }

        // The drawn name of a row.
        function nameText(item, text) {
            for (var i = 0; i < item.children.length; i++) {
                var child = item.children[i]
                if (child.objectName === "treeRowName" && child.text === text && child.visible)
                    return child
                var found = nameText(child, text)
                if (found)
                    return found
            }
            return null
        }

        // A dark theme draws black and the preset green in its own text colour; other colours
        // show as they are, in every theme.
        function test_aDarkThemeDrawsDarkNamesInItsTextColour_data() {
            return [
                { tag: "dark, black", theme: "default", color: "black", normal: true },
                { tag: "dark, preset green", theme: "default", color: "#307209", normal: true },
                { tag: "dark, gray", theme: "default", color: "gray", normal: false },
                { tag: "light, black", theme: "light", color: "black", normal: false },
                { tag: "light, preset green", theme: "light", color: "#307209", normal: false }
            ]
        }

        function test_aDarkThemeDrawsDarkNamesInItsTextColour(data) {
            var previous = Theme.name
            Theme.setTheme(data.theme)
            model.setData(index("c"), data.color, model.RoleColor)
            var view = pane.treeListView
            var expected = data.normal ? Theme.normalText : data.color
            tryVerify(function() {
                var text = nameText(view, "c")
                return text !== null && Qt.colorEqual(text.color, expected)
            }, 5000, "the name shows in " + expected)
            Theme.setTheme(previous)
        }

        // A negative coordinate stands for the top row; a point without a row gives the root
        // folder rather than no row.
        function test_indexAtFallsBackToTheTopRowAndTheRoot_data() {
            return [
                { tag: "the top row", x: -1, y: -1, id: -1 },
                { tag: "a row under the point", x: 150, y: 24 + 18, id: "F" },
                { tag: "a negative x on a row", x: -1, y: 24 + 18, id: "F" },
                { tag: "below the rows", x: 150, y: 390, id: -1 }
            ]
        }

        function test_indexAtFallsBackToTheTopRowAndTheRoot(data) {
            var view = pane.treeListView
            view.collapse(index("F"))
            tryVerify(function() { return view.rowAt(150, 24 + 18).valid }, 5000, "the rows are laid out")
            var found = view.indexAt(data.x, data.y)
            verify(found.valid)
            compare(model.data(found, model.RoleId), data.id === -1 ? -1 : ids[data.id])
        }

        // The view y of the middle of a row, found by its id.
        function rowMiddle(name) {
            for (var y = 12; y < view.height; y += view.rowHeight) {
                if (view.rowIdAt(100, y) === ids[name])
                    return y
            }
            fail("row " + name + " is not shown")
        }

        // Rows chosen with the mouse, then one dragged by the mouse onto the upper half of F
        // (the gap above it): a chosen row carries all chosen rows, another row goes alone.
        function test_aMouseDragCarriesTheSelection_data() {
            return [
                { tag: "a chosen row carries the selection", pressed: "c", shape: "a c F(G(b))", selected: ["a", "c"] },
                { tag: "a row not chosen goes alone", pressed: "b", shape: "b F(a G()) c", selected: ["b"] }
            ]
        }

        function test_aMouseDragCarriesTheSelection(data) {
            view = pane.treeListView
            view.expand(index("F"))
            view.expand(index("G"))
            waitForRendering(view)
            mouseClick(view, 100, rowMiddle("a"))
            mouseClick(view, 100, rowMiddle("c"), Qt.LeftButton, Qt.ControlModifier)
            tryCompare(pane, "selectedIdList", [ids.a, ids.c])

            var from = rowMiddle(data.pressed)
            mousePress(view, 100, from)
            compare(pane.selectedIdList, [ids.a, ids.c], "a press alone changes no selection")
            for (var y = from - 8; y > 29; y -= 8)
                mouseMove(view, 100, y, -1, Qt.LeftButton)
            mouseMove(view, 100, 29, -1, Qt.LeftButton)
            mouseRelease(view, 100, 29)
            compare(UndoRedo.lastTransactionName(), "moveTreeItem(1)")
            compare(rowShape(model.getRootIndex()), data.shape)
            tryCompare(mask, "count", 0)
            tryCompare(pane, "selectedIdList", data.selected.map(function(name) { return ids[name] }))
            UndoRedo.undo()
            view.refreshPartial()
            compare(rowShape(model.getRootIndex()), "F(a G(b)) c")
        }

        // The carried row's middle, not the pointer, picks the gap: c pressed near its top and
        // carried up by 20 has its middle in the lower half of b (the end of G), while the
        // pointer lies in the upper half of b (before b).
        function test_theCarriedRowsMiddlePicksTheGap() {
            view = pane.treeListView
            view.expand(index("F"))
            view.expand(index("G"))
            waitForRendering(view)
            var from = rowMiddle("c") - 10
            mousePress(view, 100, from)
            for (var y = from - 4; y >= from - 20; y -= 4)
                mouseMove(view, 100, y, -1, Qt.LeftButton)
            mouseRelease(view, 100, from - 20)
            compare(UndoRedo.lastTransactionName(), "moveTreeItem(2)")
            compare(rowShape(index("F")), "a G(b c)")
            tryCompare(mask, "count", 0)
        }

        // Carried out of the view, the row goes to the place pointed at last; the release
        // outside moves nothing more.
        function test_aRowCarriedOutOfTheViewGoesWhereItPointedLast() {
            view = pane.treeListView
            waitForRendering(view)
            var from = rowMiddle("c")
            mousePress(view, 100, from)
            for (var y = from - 8; y > 29; y -= 8)
                mouseMove(view, 100, y, -1, Qt.LeftButton)
            mouseMove(view, 100, 29, -1, Qt.LeftButton)
            tryVerify(function() { return view.dropTarget.kind === "before" }, 5000, "the gap above F was not taken")
            mouseMove(view, 100, -60, -1, Qt.LeftButton)
            tryVerify(function() { return UndoRedo.lastTransactionName() === "moveTreeItem(1)" }, 5000,
                      "leaving the view moved nothing")
            compare(rowShape(model.getRootIndex()), "c F(a G(b))")
            var moved = createTemporaryObject(spyComponent, testCase, { "target": view, "signalName": "treeItemMoved" })
            mouseRelease(view, 100, -60)
            compare(moved.count, 0, "the release ended the drag again")
            tryCompare(mask, "count", 0)
            tryCompare(pane, "selectedIdList", [ids.c])
        }

        // A row carried out of its tree over another tree is not taken there.
        function test_aRowCarriedOverAnotherTreeIsNotTakenThere() {
            view = pane.treeListView
            var other = createTemporaryObject(paneComponent, area, { "dataType": ProjectData.DataTypeAnimation, "y": pane.height })
            other.treeListView.refreshPartial()
            waitForRendering(other)
            var otherDrop = findChild(other, "treeDropArea")
            var entered = false
            otherDrop.entered.connect(function() { entered = true })
            var from = rowMiddle("c")
            mousePress(view, 100, from)
            for (var y = from + 8; y < pane.height + 40; y += 8)
                mouseMove(view, 100, y, -1, Qt.LeftButton)
            tryVerify(function() { return entered }, 5000, "the row never came over the other tree")
            verify(!otherDrop.containsDrag, "the other tree took the row")
            mouseRelease(view, 100, pane.height + 40)
            tryCompare(mask, "count", 0)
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

        function test_aFocusRequestMadeWhileInputIsMaskedWaitsForIt() {
            var view = pane.treeListView
            view.focusOn(ids.c)
            tryCompare(mask, "count", 0)
            mask.disable()
            view.focusOn(ids.b)
            view.focusOn(ids.b)
            compare(view.focusQueue.length, 1, "a second request for the same item waits as a second run")
            compare(view.focusId, ids.c, "nothing moves while input is masked")
            mask.enable()
            tryCompare(view, "focusId", ids.b)
            verify(view.isExpanded(index("G")), "the folders above it are opened")
            tryCompare(mask, "count", 0)
        }

        // A path through a folder the model no longer holds is told for that id and still
        // reaches the item.
        function test_anUnknownIdOnThePathIsToldAndPassedOver() {
            var view = pane.treeListView
            ignoreWarning(/TreeListView.autoFocusTimer: id not found: 987654/)
            view.runFocus([ids.F, 987654, ids.G, ids.b], null)
            tryCompare(mask, "count", 0)
            compare(view.focusId, ids.b)
            verify(view.isExpanded(index("G")), "the folders above it are opened")
        }

        // A pane's focusOn for another item drops the request waiting for b; a choice of one row
        // and the focus on becoming visible wait behind it instead, so b's folders open first.
        function test_onlyFocusOnDropsTheWaitingRequest_data() {
            return [
                { tag: "focusOn", request: "focusOn", dropped: true },
                { tag: "a choice of one row", request: "setSelectedIdList", dropped: false },
                { tag: "the focus on becoming visible", request: "visibleAutoFocus", dropped: false }
            ]
        }
        function test_onlyFocusOnDropsTheWaitingRequest(data) {
            var view = pane.treeListView
            mask.disable()
            view.focusOn(ids.b)
            if (data.request === "focusOn") {
                view.focusOn(ids.a)
            } else if (data.request === "setSelectedIdList") {
                view.setSelectedIdList([ids.a])
            } else {
                view.focusId = ids.a
                view.visibleAutoFocus()
            }
            mask.enable()
            tryCompare(mask, "count", 0)
            compare(view.focusId, ids.a)
            compare(pane.selectedIdList, [ids.a])
            compare(view.isExpanded(index("G")), !data.dropped, "the request for b")
        }

        // Reading the rows again drops the focus requests still waiting.
        function test_aRefreshDropsTheWaitingFocusRequests() {
            var view = pane.treeListView
            view.focusOn(ids.c)
            tryCompare(mask, "count", 0)
            mask.disable()
            view.focusOn(ids.b)
            view.refreshPartial()
            mask.enable()
            tryCompare(mask, "count", 0)
            compare(view.focusId, ids.c, "a dropped request was carried out")
            verify(!view.isExpanded(index("G")))
        }

        // A partial rebuild closes the tree and opens it again around the model's rebuild, which
        // keeps the deeper folders open: in a hidden view too, and while a focus run is under
        // way, whose row is still chosen.
        function test_aPartialRebuildClosesTheTreeAroundIt_data() {
            return [
                { tag: "a shown view", hidden: false, running: false },
                { tag: "a hidden view", hidden: true, running: false },
                { tag: "a focus run under way", hidden: false, running: true }
            ]
        }
        function test_aPartialRebuildClosesTheTreeAroundIt(data) {
            var view = pane.treeListView
            view.focusOn(ids.b)
            tryCompare(mask, "count", 0)
            view.focusOn(ids.c)
            if (!data.running)
                tryCompare(mask, "count", 0)
            view.visible = !data.hidden
            var rows = view.__listView.count
            var spy = createTemporaryObject(spyComponent, testCase, { "target": view.__model, "signalName": "rowsRemoved" })
            view.refreshPartial()
            verify(spy.count > 0, "the tree was not closed around the rebuild")
            compare(view.__listView.count, rows)
            view.visible = true
            tryCompare(mask, "count", 0)
            compare(view.focusId, ids.c)
            verify(view.isExpanded(index("G")), "a folder open before the rebuild was closed")
        }

        // Rows chosen while input is masked are selected at once, the first as the current row;
        // they are brought into sight once input is back. One row takes the place of the row
        // chosen before in one change: no empty choice is reported between them.
        function test_idsChosenWhileInputIsMaskedAreSoughtWhenItIsBack_data() {
            return [
                { tag: "one id", chosen: ["b"] },
                { tag: "several ids", chosen: ["b", "c"] }
            ]
        }
        function test_idsChosenWhileInputIsMaskedAreSoughtWhenItIsBack(data) {
            var view = pane.treeListView
            var chosen = data.chosen.map(function(name) { return ids[name] })
            view.focusOn(ids.a)
            tryCompare(mask, "count", 0)
            var reported = createTemporaryObject(spyComponent, testCase, { "target": view, "signalName": "selectedIdListChanged" })
            mask.disable()
            view.setSelectedIdList(chosen)
            compare(view.selectionModel.getSelectedIdList().sort(), chosen.slice().sort())
            if (chosen.length === 1) {
                compare(reported.count, 1)
                compare(reported.signalArguments[0][0], chosen)
            }
            compare(model.data(view.selectionModel.currentIndex, model.RoleId), ids.b)
            compare(view.focusId, ids.b)
            verify(!view.isExpanded(index("G")), "the rows were sought while input is masked")
            mask.enable()
            tryVerify(function() { return view.isExpanded(index("G")) }, 5000, "the first row was not sought")
            tryCompare(mask, "count", 0)
            compare(view.focusId, ids.b)
            compare(pane.selectedIdList.length, chosen.length)
        }

        // A folder added through the view is chosen at once, also while input is masked; only
        // bringing it into sight waits.
        function test_aFolderAddedThroughTheViewIsChosenAtOnce() {
            var view = pane.treeListView
            view.focusOn(ids.a)
            tryCompare(mask, "count", 0)
            mask.disable()
            var folder = view.addFolder(index("G"))
            verify(folder >= 0)
            compare(view.selectionModel.getSelectedIdList(), [folder])
            compare(view.focusId, folder)
            mask.enable()
            tryCompare(mask, "count", 0)
            compare(pane.selectedIdList, [folder])
        }

        function test_severalIdsAreSelectedTogether() {
            var view = pane.treeListView
            view.setSelectedIdList([ids.c, ids.a])
            tryCompare(mask, "count", 0)
            compare(pane.selectedIdList.length, 2)
            verify(pane.selectedIdList.indexOf(ids.a) >= 0 && pane.selectedIdList.indexOf(ids.c) >= 0)
        }

        // Rows of 24 with F closed: "/", F, c. A click on a row that is not the current one
        // chooses it; a click on the current row renames it after a while, also when the
        // program chose the row.
        // A click on another row while the chosen one waits to be renamed chooses that row and
        // drops the rename.
        function test_aClickElsewhereDropsAPendingRename() {
            var view = pane.treeListView
            view.focusOn(ids.F)
            tryCompare(mask, "count", 0)
            view.collapse(index("F"))
            mouseClick(view, 100, 36)
            verify(view.renamePending)
            mouseClick(view, 100, 60)
            verify(!view.renamePending, "the rename of the row left stays pending")
            compare(view.focusId, ids.c)
            compare(view.renamingId, -1)
        }

        function test_aClickOnTheCurrentRowRenamesItAfterAWhile() {
            var view = pane.treeListView
            view.focusOn(ids.F)
            tryCompare(mask, "count", 0)
            view.collapse(index("F"))
            mouseClick(view, 100, 60)
            verify(!view.renamePending, "a click on another row renames it")
            compare(view.focusId, ids.c)
            view.focusOn(ids.F)
            tryCompare(mask, "count", 0)
            mouseClick(view, 100, 36)
            verify(view.renamePending, "a click on the chosen row starts no rename")
            tryCompare(view, "renamingId", ids.F)
            keyClick(Qt.Key_Escape)
            compare(view.renamingId, -1)
            view.focusOn(ids.c)
            tryCompare(mask, "count", 0)
            mouseClick(view, 100, 60)
            verify(view.renamePending)
            tryCompare(view, "renamingId", ids.c)
            keyClick(Qt.Key_Escape)
            compare(view.renamingId, -1)
            compare(model.data(index("c"), model.RoleName), "c", "Escape renamed the row")

            // Leaving the field renames as Enter does.
            view.startRename(ids.c)
            var input = null
            tryVerify(function() {
                input = view.Window.activeFocusItem
                return input !== null && input.objectName === "treeNameInput"
            })
            input.text = "renamed"
            pane.forceActiveFocus()
            compare(view.renamingId, -1)
            compare(model.data(index("c"), model.RoleName), "renamed")
        }

        // Rows of 24 with F closed: "/", F, c. The first click on the current row after Escape
        // closed its field chooses and reports the row again; the next one renames it.
        function test_aClickJustAfterEscapeClosedTheFieldChoosesTheRow() {
            var view = pane.treeListView
            view.focusOn(ids.c)
            tryCompare(mask, "count", 0)
            view.collapse(index("F"))
            var clicked = createTemporaryObject(spyComponent, testCase, { "target": view, "signalName": "itemClicked" })
            mouseClick(view, 100, 60)
            verify(view.renamePending)
            tryCompare(view, "renamingId", ids.c)
            keyClick(Qt.Key_Escape)
            compare(view.renamingId, -1)
            clicked.clear()
            mouseClick(view, 100, 60)
            verify(!view.renamePending, "the click reopens the field")
            compare(clicked.count, 1)
            compare(clicked.signalArguments[0][0], ids.c)
            compare(pane.selectedIdList, [ids.c])
            mouseClick(view, 100, 60)
            verify(view.renamePending, "the next click renames nothing")
            tryCompare(view, "renamingId", ids.c)
            keyClick(Qt.Key_Escape)
        }

        // Rows of 24 with F closed: "/", F, c. Where one row is chosen at a time, Ctrl and Shift
        // clicks are plain ones: on another row they choose it alone, on the current row they
        // rename it after a while.
        function test_aModifiedClickInASingleChoiceViewIsAPlainOne_data() {
            return [
                { tag: "Ctrl", modifier: Qt.ControlModifier },
                { tag: "Shift", modifier: Qt.ShiftModifier }
            ]
        }
        function test_aModifiedClickInASingleChoiceViewIsAPlainOne(data) {
            var view = pane.treeListView
            view.multiple = false
            view.focusOn(ids.F)
            tryCompare(mask, "count", 0)
            view.collapse(index("F"))
            var clicked = createTemporaryObject(spyComponent, testCase, { "target": view, "signalName": "itemClicked" })
            mouseClick(view, 100, 60, Qt.LeftButton, data.modifier)
            compare(pane.selectedIdList, [ids.c])
            compare(clicked.count, 1)
            verify(!view.renamePending, "a click on another row renames it")
            mouseClick(view, 100, 60, Qt.LeftButton, data.modifier)
            verify(view.renamePending, "a click on the current row starts no rename")
            tryCompare(view, "renamingId", ids.c)
            keyClick(Qt.Key_Escape)
            compare(pane.selectedIdList, [ids.c])
        }

        // A view made on show with a focus id opens the folders above it and chooses it; one
        // made without chooses the first item down the tree.
        function test_aViewMadeWithAFocusIdChoosesIt_data() {
            return [
                { tag: "an item in two folders", focus: "b", chosen: ["b"], open: ["F", "G"] },
                { tag: "no focus id", focus: "", chosen: ["a"], open: ["F"] }
            ]
        }
        function test_aViewMadeWithAFocusIdChoosesIt(data) {
            var made = createTemporaryObject(bareViewComponent, area, { "treeListModel": model, "inputMask": null,
                                                 "focusId": data.focus === "" ? -1 : ids[data.focus] })
            var chosen = data.chosen.map(function(name) { return ids[name] })
            tryCompare(made.selectionModel, "hasSelection", chosen.length > 0)
            compare(made.selectionModel.getTreeSelectedIdList(), chosen)
            for (var i = 0; i < data.open.length; i++)
                verify(made.isExpanded(index(data.open[i])), data.open[i] + " stayed closed")
        }

        // A view placed without its pane renames with F2 too: the chosen row, not the root folder
        // nor a row that no display item shows (b in the closed G), and only with a rename
        // callback.
        function test_f2RenamesTheChosenRowOfABareView() {
            var bare = createTemporaryObject(bareViewComponent, area, { "treeListModel": model, "inputMask": null })
            tryVerify(function() { return bare.getItemById(ids.c) !== null })
            var cases = [
                { tag: "an item", focus: ids.c, callback: function() {}, renaming: ids.c },
                { tag: "the root folder", focus: -1, callback: function() {}, renaming: -1 },
                { tag: "a row inside a closed folder", focus: ids.b, callback: function() {}, renaming: -1 },
                { tag: "no rename callback", focus: ids.c, callback: null, renaming: -1 }
            ]
            for (var i = 0; i < cases.length; i++) {
                bare.textChangedCallback = cases[i].callback
                bare.focusId = cases[i].focus
                bare.forceActiveFocus()
                keyClick(Qt.Key_F2)
                compare(bare.renamingId, cases[i].renaming, cases[i].tag)
                bare.renamingId = -1
            }
        }

        // A rebuild of a part list (the filter's "x") closes the folders and empties the
        // selection, yet keeps the focus id: F2 then names a part that no row shows. It starts
        // no rename there, which would wait unseen and keep the menu shut meanwhile.
        function test_f2OnAChosenPartThatNoRowShowsRenamesNothing() {
            var made = makeSceneParts()
            var view = made.list.treeListView
            var menu = made.list.contextMenu
            findChild(made.list, "treeFilterInput").text = "camera"
            view.focusOn(made.inFolder[0])
            tryCompare(mask, "count", 0)
            tryVerify(function() { return view.getItemById(made.inFolder[0]) !== null })
            mouseClick(findChild(made.list, "treeFilterClearButton"))
            compare(view.focusId, made.inFolder[0])
            compare(view.getItemById(made.inFolder[0]), null, "a row still shows the part")
            view.forceActiveFocus()
            keyClick(Qt.Key_F2)
            verify(!view.nameEditing, "a rename started on a part that no row shows")
            // The root folder's row, below the list's title.
            var rootY = 0
            while (rootY < view.height && view.rowIdAt(100, rootY) !== -1)
                rootY++
            mouseClick(view, 100, rootY + 4, Qt.RightButton)
            tryVerify(function() { return menu.__popupVisible }, 1000, "no menu")
            menu.__dismissMenu()
            tryVerify(function() { return !menu.__popupVisible })
        }

        function test_aDoubleClickOpensAFolderAndRenamesNothing() {
            var view = pane.treeListView
            view.focusOn(ids.F)
            tryCompare(mask, "count", 0)
            view.collapse(index("F"))
            mouseDoubleClickSequence(view, 100, 36)
            verify(view.isExpanded(index("F")))
            verify(!view.renamePending)
            compare(view.renamingId, -1)
        }

        // Below the rows nothing is chosen: a left click there clears the selection and the
        // current row, a right click also opens the menu, unless a name is being edited.
        function test_aClickBelowTheRowsChoosesNothing() {
            var view = pane.treeListView
            var menu = pane.contextMenu
            var below = view.height - 10
            verify(view.rowAt(100, below).valid === false, "the view has no empty field to click")
            var cases = [
                { "row": "F", "button": Qt.LeftButton, "menu": false },
                { "row": "c", "button": Qt.RightButton, "menu": true }
            ]
            for (var i = 0; i < cases.length; i++) {
                var c = cases[i]
                view.focusOn(ids[c.row])
                tryCompare(mask, "count", 0)
                compare(view.focusId, ids[c.row])
                mouseClick(view, 100, below, c.button)
                compare(pane.selectedIdList, [], c.row + ": the selection stayed")
                compare(view.focusId, -1)
                verify(!view.selectedIsFolder)
                verify(!view.selectionModel.currentIndex.valid, c.row + ": the current row stayed")
                if (!c.menu) {
                    verify(!menu.__popupVisible, c.row + ": a left click opened the menu")
                    continue
                }
                tryVerify(function() { return menu.__popupVisible }, 1000, c.row + ": no menu")
                menu.__dismissMenu()
                tryVerify(function() { return !menu.__popupVisible })
            }
            view.focusOn(ids.c)
            tryCompare(mask, "count", 0)
            view.startRename(ids.c)
            tryVerify(function() {
                var input = view.Window.activeFocusItem
                return input !== null && input.objectName === "treeNameInput"
            })
            mouseClick(view, 100, below, Qt.RightButton)
            compare(view.focusId, -1)
            compare(view.renamingId, ids.c, "the edit was ended")
            verify(!menu.__popupVisible, "the menu opened over an edit")
            keyClick(Qt.Key_Escape)
            compare(view.renamingId, -1)
        }

        // A click on a row's indentation, beside its name, chooses and reports the row as a click
        // on the name does, and the panes hear of the new selected row; a closed folder is chosen
        // by the press but not reported. Rows of 24 with F closed: "/", F, c.
        function test_aClickBesideANameChoosesTheRow_data() {
            return [
                { tag: "an item", chosenBefore: "F", y: 60, chosen: "c", clicks: 1 },
                { tag: "a closed folder", chosenBefore: "c", y: 36, chosen: "F", clicks: 0 }
            ]
        }
        function test_aClickBesideANameChoosesTheRow(data) {
            var view = pane.treeListView
            view.focusOn(ids[data.chosenBefore])
            tryCompare(mask, "count", 0)
            view.collapse(index("F"))
            var told = 0
            view.updateSelectedItem = function() { told++ }
            var clicks = createTemporaryObject(spyComponent, testCase, { "target": view, "signalName": "itemClicked" })
            mouseClick(view, 4, data.y)
            tryCompare(mask, "count", 0)
            view.updateSelectedItem = null
            compare(clicks.count, data.clicks)
            compare(view.focusId, ids[data.chosen])
            if (data.clicks === 0)
                return
            compare(clicks.signalArguments[0][0], ids[data.chosen])
            verify(told > 0, "the pane was not told of the selected row")
            compare(model.data(view.selectedItem, model.RoleId), ids[data.chosen])
            compare(view.selectedIndex, view.selectedItem.row)
            verify(!view.isFolder)
            compare(view.selectedMouseArea, view.getItemById(ids[data.chosen]))
        }

        // A press beside a row's name chooses the row before the button is let go, a closed
        // folder too, which stays closed; one on the root folder's row chooses nothing.
        function test_aPressBesideANameChoosesTheRowAtOnce_data() {
            return [
                { tag: "a closed folder", y: 36, chosen: "F", folder: true },
                { tag: "an item", y: 60, chosen: "c", folder: false },
                { tag: "the root folder", y: 12, chosen: "", folder: false }
            ]
        }
        function test_aPressBesideANameChoosesTheRowAtOnce(data) {
            var view = pane.treeListView
            view.focusOn(ids.a)
            tryCompare(mask, "count", 0)
            view.collapse(index("F"))
            var chosen = data.chosen === "" ? -1 : ids[data.chosen]
            mousePress(view, 4, data.y)
            compare(pane.selectedIdList, chosen < 0 ? [] : [chosen])
            compare(view.focusId, chosen)
            compare(view.itemId, chosen)
            compare(view.selectedIsFolder, data.folder)
            mouseRelease(view, 4, data.y)
            tryCompare(mask, "count", 0)
            verify(!view.isExpanded(index("F")), "the folder was opened")
        }

        // A press beside a row's name hands the keys to the row's display item, as a press on
        // the name does; the click that follows leaves them there.
        function test_aPressBesideANameGivesTheRowTheKeys() {
            var view = pane.treeListView
            view.focusOn(ids.a)
            tryCompare(mask, "count", 0)
            view.collapse(index("F"))
            var row = view.getItemById(ids.c)
            verify(row !== null, "the row has no display item")
            mousePress(view, 4, 60)
            verify(row.activeFocus, "the press left the keys with " + Window.activeFocusItem)
            mouseRelease(view, 4, 60)
            tryCompare(mask, "count", 0)
            verify(row.activeFocus, "the click left the keys with " + Window.activeFocusItem)
            compare(view.focusId, ids.c)
        }

        // A press beside a row that no display item shows (here one inside a closed folder)
        // chooses nothing: the selected item, its fields and the focus id are let go; a right
        // press still offers the menu.
        function test_aPressBesideARowWithoutADisplayItemLetsTheSelectedItemGo_data() {
            return [
                { tag: "left", button: Qt.LeftButton },
                { tag: "right", button: Qt.RightButton }
            ]
        }
        function test_aPressBesideARowWithoutADisplayItemLetsTheSelectedItemGo(data) {
            var view = pane.treeListView
            var menu = pane.contextMenu
            view.focusOn(ids.c)
            tryCompare(mask, "count", 0)
            view.collapse(index("F"))
            compare(view.getItemById(ids.a), null, "the row has a display item")
            var told = 0
            view.updateSelectedItem = function() { told++ }
            view.pressRowBackground(index("a"), data.button)
            view.updateSelectedItem = null
            if (data.button === Qt.RightButton) {
                tryVerify(function() { return menu.__popupVisible }, 1000, "no menu")
                menu.__dismissMenu()
                tryVerify(function() { return !menu.__popupVisible })
            }
            verify(pane.selectedIdList.indexOf(ids.a) < 0, "the row was chosen")
            compare(view.selectedItem, null)
            compare(view.selectedIndex, -1)
            compare(view.selectedMouseArea, null)
            compare(view.itemId, -1)
            verify(!view.selectedIsFolder)
            compare(view.focusId, -1)
            verify(told > 0, "the pane was not told")
        }

        // A rebuild of the model empties the selection without a word; a project load, a
        // deletion and a click below the rows then still let the selected item go.
        function test_theSelectedItemGoesWhenTheSelectionIsAlreadyEmpty_data() {
            return [
                { tag: "a project load", act: function(view) { ProjectData.projectLoadedChanged() } },
                { tag: "a deletion", act: function(view) {
                    UndoRedo.beginSequence("test")
                    view.deleteId(ids.b)
                    UndoRedo.endSequence()
                } },
                { tag: "a click below the rows", act: function(view) { mouseClick(view, 100, view.height - 10) } }
            ]
        }
        function test_theSelectedItemGoesWhenTheSelectionIsAlreadyEmpty(data) {
            var view = pane.treeListView
            view.focusOn(ids.F)
            tryCompare(mask, "count", 0)
            compare(view.itemId, ids.F)
            pane.rebuild()
            compare(view.selectionModel.getSelectedIdList(), [], "the rebuild kept the selection")
            verify(view.selectedItem !== null, "the rebuild let the selected item go")
            data.act(view)
            tryCompare(mask, "count", 0)
            compare(view.selectedItem, null)
            compare(view.selectedIndex, -1)
            compare(view.selectedMouseArea, null)
            compare(view.itemId, -1)
            verify(!view.isFolder)
            verify(!view.selectedIsFolder)
            compare(view.focusId, -1)
        }

        // A right click beside a row's name, on its indentation, chooses the row as a right
        // click on the name does and opens the menu; a row of the selection keeps it.
        function test_aRightClickBesideANameChoosesTheRowAndOpensTheMenu_data() {
            return [
                { tag: "a row not chosen", chosenBefore: ["F"], y: 60, chosen: ["c"] },
                { tag: "a row of the selection", chosenBefore: ["c", "F"], y: 60, chosen: ["F", "c"] },
                { tag: "the root folder", chosenBefore: ["c"], y: 12, chosen: [] }
            ]
        }
        function test_aRightClickBesideANameChoosesTheRowAndOpensTheMenu(data) {
            var view = pane.treeListView
            var menu = pane.contextMenu
            view.multiple = true
            view.collapse(index("F"))
            view.setSelectedIdList(data.chosenBefore.map(function(name) { return ids[name] }))
            tryCompare(mask, "count", 0)
            mouseClick(view, 4, data.y, Qt.RightButton)
            tryVerify(function() { return menu.__popupVisible }, 1000, "no menu")
            menu.__dismissMenu()
            tryVerify(function() { return !menu.__popupVisible })
            compare(pane.selectedIdList, data.chosen.map(function(name) { return ids[name] }))
            view.multiple = false
        }

        // While a name is edited, a right click inside its field changes nothing: not the
        // edit, not the selection, whether the edited row is the selected one or another row
        // whose display item started the edit. Rows of 24 with F closed: "/", F, c.
        function test_aRightClickInsideTheNameFieldIsIgnored_data() {
            return [
                { tag: "the selected row", renamed: "c" },
                { tag: "a row not selected", renamed: "F" }
            ]
        }
        function test_aRightClickInsideTheNameFieldIsIgnored(data) {
            var view = pane.treeListView
            var menu = pane.contextMenu
            view.focusOn(ids.c)
            tryCompare(mask, "count", 0)
            view.collapse(index("F"))
            view.getItemById(ids[data.renamed]).startEditName()
            var input = null
            tryVerify(function() {
                input = view.Window.activeFocusItem
                return input !== null && input.objectName === "treeNameInput"
            })
            verify(view.nameEditing)
            mouseClick(input, 2, input.height / 2, Qt.RightButton)
            compare(view.renamingId, ids[data.renamed], "the edit was ended")
            compare(view.Window.activeFocusItem, input, "the field lost the keyboard focus")
            compare(pane.selectedIdList, [ids.c], "the selection changed")
            compare(view.itemId, ids.c, "the selected item changed")
            verify(!menu.__popupVisible, "the menu opened over an edit")
            keyClick(Qt.Key_Escape)
            verify(!view.nameEditing)
        }

        // A press on another row while a name is edited gives that row the keyboard focus: the
        // field loses it, which ends the rename as Enter does, and the row is chosen once,
        // whether the pane makes the rows anew on a rename (the animation pane, rows of 24 with
        // F closed: "/", F, c) or keeps them (a bare view, rows "/", F, a, G, c).
        function test_aPressOnAnotherRowEndsTheRename_data() {
            return [
                { tag: "onto the current row", bare: false, renamed: "F", pressed: "c", y: 60, key: Qt.Key_Up, next: "F" },
                { tag: "onto another row", bare: false, renamed: "c", pressed: "F", y: 36, key: Qt.Key_Down, next: "c" },
                { tag: "rows kept", bare: true, renamed: "c", pressed: "a", y: 60, key: Qt.Key_Down, next: "G" }
            ]
        }
        function test_aPressOnAnotherRowEndsTheRename(data) {
            var told = []
            var view = pane.treeListView
            if (data.bare) {
                view = createTemporaryObject(bareViewComponent, area, { "treeListModel": model, "inputMask": null })
                view.textChangedCallback = function(index, text) { told.push(text) }
            } else {
                var rename = view.textChangedCallback
                view.textChangedCallback = function(index, text) { told.push(text); rename(index, text) }
                view.focusOn(ids.c)
                tryCompare(mask, "count", 0)
                view.collapse(index("F"))
            }
            tryVerify(function() { return view.getItemById(ids[data.renamed]) !== null })
            view.getItemById(ids[data.renamed]).startEditName()
            var input = null
            tryVerify(function() {
                input = view.Window.activeFocusItem
                return input !== null && input.objectName === "treeNameInput"
            })
            input.text = "renamed"
            var clicked = createTemporaryObject(spyComponent, testCase, { "target": view, "signalName": "itemClicked" })
            mouseClick(view, 100, data.y)
            compare(view.renamingId, -1, "the rename stayed open")
            compare(told, ["renamed"])
            verify(view.activeFocus, "the list lost the keyboard")
            compare(view.selectionModel.getTreeSelectedIdList(), [ids[data.pressed]])
            compare(clicked.count, 1)
            compare(clicked.signalArguments[0][0], ids[data.pressed])
            verify(!view.renamePending, "the click renames the pressed row")
            keyClick(data.key)
            compare(view.selectionModel.getTreeSelectedIdList(), [ids[data.next]], "the keys do not reach the list")
        }

        // The start scene's mark stays beside its row while the row's name is edited.
        function test_theStateMarkStaysWhileItsRowIsRenamed() {
            var scenes = createTemporaryObject(paneComponent, area, { "dataType": ProjectData.DataTypeScene })
            var view = scenes.treeListView
            var rows = scenes.treeListModel
            var id = inSequence(function() { return rows.addItem(rows.getRootIndex(), "start") })
            view.refreshPartial()
            rows.setData(rows.getModelIndexById(id), 1, rows.RoleInfoBit)
            rows.infoIconChanged(id)
            var mark = null
            tryVerify(function() {
                var item = view.getItemById(id)
                mark = item !== null ? findChild(item, "stateMark") : null
                return mark !== null && mark.visible
            }, 5000, "the start scene shows no mark")
            view.startRename(id)
            tryVerify(function() {
                var input = view.Window.activeFocusItem
                return input !== null && input.objectName === "treeNameInput"
            })
            verify(mark.visible, "the mark went with the name")
            keyClick(Qt.Key_Escape)
            UndoRedo.undo()
        }

        // Reading the rows again drops the row still waiting to be brought into view; the input
        // it masked comes back all the same.
        function test_aRefreshDropsTheRowWaitingToBeShown() {
            var view = pane.treeListView
            var more = []
            for (var i = 0; i < 30; i++)
                more.push(add(-1, "row" + i))
            view.refreshPartial()
            var list = view.__listView
            tryCompare(mask, "count", 0)
            compare(list.contentY, list.originY)
            view.selection.setSelectedIdList([more[29]])
            view.refreshPartial()
            tryCompare(mask, "count", 0)
            compare(view.delayedShowId, -2)
            compare(list.contentY, list.originY, "a dropped row was brought into view")

            UndoRedo.beginSequence("clean")
            model.deleteIdList(more)
            UndoRedo.endSequence()
        }

        // A right click on the row a click is about to rename opens the menu instead.
        function test_aRightClickTakesThePlaceOfAWaitingRename() {
            var view = pane.treeListView
            var menu = pane.contextMenu
            view.focusOn(ids.c)
            tryCompare(mask, "count", 0)
            view.collapse(index("F"))
            mouseClick(view, 100, 60)
            verify(view.renamePending)
            mouseClick(view, 100, 60, Qt.RightButton)
            verify(!view.renamePending, "the rename still waits")
            tryVerify(function() { return menu.__popupVisible }, 1000, "no menu")
            compare(view.renamingId, -1)
            menu.__dismissMenu()
            tryVerify(function() { return !menu.__popupVisible })
        }

        // The display item of a drawn row is found by its id; an id no row shows has none.
        function test_theDisplayItemOfAnIdIsTheRowThatShowsIt() {
            var view = pane.treeListView
            tryVerify(function() { return view.getItemById(ids.c) !== null })
            compare(view.getItemById(ids.c).rowId, ids.c)
            compare(view.getItemById(ids.F).rowId, ids.F)
            compare(view.getItemById(987654), null)
        }

        // A row added while the view still brings another row into sight is chosen: the rows
        // are made anew at once, so the focus on the new row finds it.
        function test_aRowAddedDuringAFocusRunIsChosen() {
            var view = pane.treeListView
            pane.newItemName = function() { return "new" }
            view.focusOn(ids.b)
            verify(mask.count > 0, "no focus run under way")
            var id = pane.addItem(null)
            tryCompare(mask, "count", 0)
            compare(view.focusId, id)
            UndoRedo.undo()
        }

        function test_anAddedRowIsSelectedWithTheKeyboardFocus() {
            var view = pane.treeListView
            pane.newItemName = function() { return "new" }
            var id = pane.addItem(null)
            tryCompare(mask, "count", 0)
            compare(view.focusId, id)
            verify(view.activeFocus, "the Edit menu acts on the new row")
            verify(!view.selectedIsFolder)
            view.focusOn(ids.F)
            tryCompare(mask, "count", 0)
            verify(view.selectedIsFolder)
            UndoRedo.undo()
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

        // Deleting the chosen row d, the last one, leaves no current row behind: a click on c
        // beside it then chooses and reports c instead of renaming it.
        function test_aClickBesideADeletedRowChoosesTheRow() {
            var view = pane.treeListView
            var d = add(-1, "d")
            view.focusOn(d)
            tryCompare(mask, "count", 0)
            inSequence(function() { view.deleteIdList([d]) })
            tryCompare(mask, "count", 0)
            verify(!model.exists(d))
            // The rows the rebuild let go leave on the next turn of the event loop.
            var stale = view.getItemById(ids.c)
            tryVerify(function() { var row = view.getItemById(ids.c); return row !== null && row !== stale })
            var clicked = createTemporaryObject(spyComponent, testCase, { "target": view, "signalName": "itemClicked" })
            mouseClick(view.getItemById(ids.c))
            verify(!view.renamePending, "the click renames the row beside the deleted one")
            compare(clicked.count, 1)
            compare(clicked.signalArguments[0][0], ids.c)
            compare(pane.selectedIdList, [ids.c])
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

        // A view without a rename callback offers no renaming: an edit field that closes with
        // a new text leaves the row's name alone.
        // The item id is the selected row's: a focus id the view has not carried out yet leaves
        // it alone, and each new selected row brings its id and folder flag, and its id into
        // the focus id.
        function test_theItemIdIsTheSelectedRows() {
            var view = pane.treeListView
            var steps = [
                { tag: "a row chosen", act: function() { view.focusOn(ids.c) }, itemId: ids.c, folder: false, focusId: ids.c },
                { tag: "a focus id set", act: function() { view.focusId = ids.a }, itemId: ids.c, folder: false, focusId: ids.a },
                { tag: "a folder chosen", act: function() { view.setSelectedIdList([ids.F]) }, itemId: ids.F, folder: true, focusId: ids.F },
                { tag: "nothing chosen", act: function() { view.setSelectedIdList([]) }, itemId: -1, folder: false, focusId: -1 }
            ]
            for (var i = 0; i < steps.length; i++) {
                steps[i].act()
                tryCompare(mask, "count", 0)
                compare(view.itemId, steps[i].itemId, steps[i].tag)
                compare(view.isFolder, steps[i].folder, steps[i].tag)
                compare(view.focusId, steps[i].focusId, steps[i].tag)
            }
        }

        // Enter ends a rename with the keyboard on the row's name; the callback takes
        // every text that differs from the name, an empty one too, and hears nothing otherwise.
        function test_enterEndsARenameOnTheListWithTheChangedText_data() {
            return [
                { tag: "a new name", text: "renamed", told: ["renamed"] },
                { tag: "an empty text", text: "", told: [""] },
                { tag: "the same name", text: "c", told: [] }
            ]
        }
        function test_enterEndsARenameOnTheListWithTheChangedText(data) {
            var told = []
            var bare = createTemporaryObject(bareViewComponent, area, { "treeListModel": model, "inputMask": null,
                                                 "textChangedCallback": function(index, text) { told.push(text) } })
            tryVerify(function() { return bare.getItemById(ids.c) !== null })
            bare.startRename(ids.c)
            var input = null
            tryVerify(function() {
                input = bare.Window.activeFocusItem
                return input !== null && input.objectName === "treeNameInput"
            })
            input.text = data.text
            keyClick(Qt.Key_Return)
            compare(bare.renamingId, -1)
            compare(told, data.told)
            verify(bare.activeFocus, "the list lost the keyboard")
            compare(bare.Window.activeFocusItem, findChild(bare.getItemById(ids.c), "treeRowName"),
                    "the row's name has not the keyboard")
            compare(nameOf(ids.c), "c", "the view named the row itself")
        }

        // A row deleted while its name is being edited takes the edit with it: the field's loss
        // of the keyboard renames nothing.
        function test_aRowDeletedDuringItsRenameRenamesNothing() {
            var view = pane.treeListView
            tryVerify(function() { return view.getItemById(ids.c) !== null })
            view.startRename(ids.c)
            tryVerify(function() {
                var input = view.Window.activeFocusItem
                return input !== null && input.objectName === "treeNameInput"
            })
            view.Window.activeFocusItem.text = "renamed"
            UndoRedo.beginSequence("test")
            view.deleteId(ids.c)
            UndoRedo.endSequence()
            tryCompare(view, "renamingId", -1)
            compare(UndoRedo.lastTransactionName(), "test", "a rename step followed the deletion")
            UndoRedo.undo()
            compare(nameOf(ids.c), "c")
        }

        function test_aViewWithoutARenameCallbackRenamesNothing() {
            var view = pane.treeListView
            var callback = view.textChangedCallback
            view.textChangedCallback = null
            view.finishRename(index("c"), "other")
            view.textChangedCallback = callback
            compare(nameOf(ids.c), "c")
            verify(UndoRedo.lastTransactionName() !== "changeItemName")
        }

        function test_renamingToATakenNameAsksForTheValidName() {
            var masks = applicationWindow.masks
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
            compare(applicationWindow.masks, masks + 1, "the window's input waits for the renamed rows")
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

        // Deleting a font clears the places that use it; undo gives it back to them.
        function test_deletingAFontInUseClearsItsPlacesUntilUndone() {
            var fonts = createTemporaryObject(paneComponent, area, { "dataType": ProjectData.DataTypeFont })
            var fontModel = fonts.treeListModel
            UndoRedo.beginSequence("test")
            var fontId = fontModel.addItem(fontModel.getModelIndexById(-1), "Pixel")
            var textId = ProjectData.addText()
            ProjectData.setTextDataValue(textId, "fontId", fontId)
            UndoRedo.endSequence()
            fontModel.refreshPartial()
            compare(ProjectData.getTextDataValue(textId, "fontId"), fontId)

            fonts.deleteIdList([fontId], true)
            compare(applicationWindow.questions.length, 1)
            applicationWindow.answer(1)
            verify(!fontModel.exists(fontId))
            compare(ProjectData.getTextDataValue(textId, "fontId"), -1)
            UndoRedo.undo()
            fontModel.refreshPartial()
            verify(fontModel.exists(fontId))
            compare(ProjectData.getTextDataValue(textId, "fontId"), fontId)
            UndoRedo.undo()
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
            tryCompare(mask, "count", 0)

            view.focusOn(ids.c)
            tryCompare(mask, "count", 0)
            view.collapse(index("F"))
            view.beginDrag()
            view.updateDrag(150, 24 + 18)
            compare(view.dndTargetFolderId, ids.F)
            tryVerify(function() { return view.isExpanded(index("F")) }, 5000, "the hovered folder opens")
            verify(!view.endDrag(-20, -20))
            compare(view.dndTargetFolderId, -2)

            // A waiting folder that was opened meanwhile closes when its time is up.
            view.collapse(index("F"))
            view.beginDrag()
            view.updateDrag(150, 24 + 18)
            view.expand(index("F"))
            tryVerify(function() { return !view.isExpanded(index("F")) }, 5000, "the folder opened meanwhile stayed open")
            view.endDrag(-20, -20)
        }

        // A row selected below the visible ones is scrolled into view; a drop among them keeps
        // the list where it was, as the moved row shows there.
        function test_theFirstSelectedRowComesIntoView() {
            var view = pane.treeListView
            var more = []
            for (var i = 0; i < 30; i++)
                more.push(add(-1, "row" + i))
            view.refreshPartial()
            var list = view.__listView
            compare(list.contentY, list.originY)
            view.selection.setSelectedIdList([more[29]])
            tryVerify(function() { return list.contentY > list.originY }, 5000, "the selected row stayed out of view")
            compare(view.viewRowId(list.height - 1), more[29], "the row did not take the bottom row's place")

            view.selection.setSelectedIdList([more[27]])
            waitForRendering(view)
            var scrolled = list.contentY
            view.beginDrag()
            verify(view.endDrag(150, view.height - view.rowHeight * 4 - 6))
            tryCompare(mask, "count", 0)
            compare(list.contentY, scrolled, "the drop moved the list")

            UndoRedo.beginSequence("clean")
            model.deleteIdList(more)
            UndoRedo.endSequence()
        }

        // Choosing rows masks input until the first of them is brought into view; choices made
        // meanwhile share that one mask.
        function test_aChosenRowComesIntoViewWithInputMasked() {
            var view = pane.treeListView
            tryCompare(mask, "count", 0)
            view.selection.setSelectedIdList([ids.c])
            view.selection.setSelectedIdList([ids.a])
            compare(mask.count, 1, "input stayed open while the row was on its way")
            tryCompare(mask, "count", 0)
            compare(view.delayedShowId, -2)
        }

        // A row above the view is approached a row's height at a time until its upper edge
        // shows; a row below comes in one jump to where the bottom row was.
        function test_aRowAboveComesInStepsOfARowAndOneBelowInOneJump() {
            var view = pane.treeListView
            var more = []
            for (var i = 0; i < 30; i++)
                more.push(add(-1, "row" + i))
            view.refreshPartial()
            var list = view.__listView
            waitForRendering(view)
            scrollSteps.target = list
            scrollSteps.ys = [list.contentY]
            view.showRow(more[29])
            compare(scrollSteps.ys.length, 2, "not one jump down")
            compare(view.viewRowId(list.height - 1), more[29], "the row is not where the bottom row was")

            waitForRendering(view)
            scrollSteps.ys = [list.contentY]
            view.showRow(more[2])
            compare(mask.count, 1, "the input is not masked while the list scrolls")
            tryCompare(mask, "count", 0)
            var ys = scrollSteps.ys
            verify(ys.length > 3, "not in steps: " + ys)
            for (var step = 1; step < ys.length - 1; step++)
                compare(ys[step] - ys[step - 1], -view.simpleDisplayHeight, "step " + step + " of " + ys)
            var last = ys[ys.length - 1] - ys[ys.length - 2]
            verify(last < 0 && last > -2 * view.simpleDisplayHeight, "the last step " + last)
            // No row is drawn above the top of the list, so the last step goes a little more than
            // a row's height up: the row's upper edge shows below the row before it.
            var top = list.originY + view.rowOfId(more[2]) * view.rowHeight
            verify(top > list.contentY && top <= list.contentY + view.rowHeight + 1, "the row's upper edge is not in sight: " + ys)
            scrollSteps.target = null

            UndoRedo.beginSequence("clean")
            model.deleteIdList(more)
            UndoRedo.endSequence()
        }

        // What each kind's Add reports and how its rows are drawn.
        function test_kindsReportTheirAddAndDrawTheirIcons_data() {
            return [
                { tag: "animation", dataType: ProjectData.DataTypeAnimation, report: "AddAnimation", icon: null },
                { tag: "tileset", dataType: ProjectData.DataTypeTileset, report: "CreateItem", icon: null },
                { tag: "plug-in", dataType: ProjectData.DataTypePlugin, report: "CreateItem", icon: "../../icon/plugin.png" }
            ]
        }

        function test_kindsReportTheirAddAndDrawTheirIcons(data) {
            var other = createTemporaryObject(paneComponent, area, { "dataType": data.dataType })
            compare(other.kind.addReport, data.report)
            var icons = other.treeListView.getIconFilename
            compare(icons === null ? null : icons(1, false), data.icon)
            if (icons !== null)
                compare(icons(1, true), "../../icon/mini_folder.png")
        }

        // The selected item is the row last chosen: a row added to the selection with Ctrl
        // does not take its place, while the first selected row (the focus id) is the added one
        // above it. A selection that leaves it out (the arrow keys, a choice of the program)
        // takes it along, so that the pane's actions reach the row that shows as chosen. Rows
        // of 24 with F closed: "/", F, c.
        function test_theSelectedItemStaysWhileItsRowIsSelected() {
            var view = pane.treeListView
            view.focusOn(ids.F)
            tryCompare(mask, "count", 0)
            view.collapse(index("F"))
            var steps = [
                { tag: "a plain click", act: function() { mouseClick(view, 100, 60) }, selected: ["c"], item: "c", focus: "c" },
                { tag: "a row above added with Ctrl", act: function() { mouseClick(view, 100, 36, Qt.LeftButton, Qt.ControlModifier) },
                  selected: ["F", "c"], item: "c", focus: "F" },
                { tag: "a selection without it", act: function() { view.selection.setSelectedIdList([ids.F]) }, selected: ["F"], item: "F", focus: "F" }
            ]
            for (var i = 0; i < steps.length; i++) {
                steps[i].act()
                tryCompare(mask, "count", 0)
                compare(pane.selectedIdList, steps[i].selected.map(function(name) { return ids[name] }), steps[i].tag)
                compare(view.itemId, ids[steps[i].item], steps[i].tag)
                compare(model.data(view.selectedItem, model.RoleId), ids[steps[i].item], steps[i].tag)
                compare(view.focusId, ids[steps[i].focus], steps[i].tag)
            }
        }

        // The lock and the eye of a scene's portal rows are where a portal is locked against
        // editing and hidden from the scene editor.
        function test_aScenesPortalRowsLockAndHideThePortal() {
            var portals = createTemporaryObject(portalPaneComponent, area, { "visible": false })
            var id = portals.addPortal(0, 5, 0, 10, 10)
            verify(id >= 0)
            var view = createTemporaryObject(scenePortalPaneComponent, area).treeListView
            var updated = createTemporaryObject(spyComponent, testCase, { "target": view, "signalName": "itemUpdated" })
            var flags = [{ "name": "locked", "value": true }, { "name": "visible", "value": false }]
            for (var i = 0; i < flags.length; i++) {
                tryVerify(function() { return view.getItemById(id) !== null })
                mouseClick(findChild(view.getItemById(id), "partFlag_" + flags[i].name))
                compare(ProjectData.getTransitionPortalValue(id, flags[i].name), flags[i].value, flags[i].name)
                compare(updated.count, i + 1)
                compare(updated.signalArguments[i][0], id)
            }
            portals.deleteIdList([id], false)
        }

        // A lock click is one named undo step, on a folder too, where it locks every part below
        // it: the project shows as changed, so that closing it asks to save, and one undo
        // unlocks them all.
        function test_aLockClickOnAFolderIsOneUndoStep() {
            var made = makeSceneParts()
            var view = made.list.treeListView
            function locked(id) { return ProjectData.getScenePartDataValue(true, partSceneId, id, "locked") }
            verify(!ProjectData.modified, "the project shows a change before the click")
            tryVerify(function() { return view.getItemById(made.folder) !== null })
            mouseClick(findChild(view.getItemById(made.folder), "partFlag_locked"))
            verify(locked(made.inFolder[0]) && locked(made.inFolder[1]), "the parts in the folder stayed unlocked")
            verify(ProjectData.modified, "the project shows no change")
            compare(UndoRedo.lastTransactionName(), "lockScenePart")
            UndoRedo.undo()
            verify(!locked(made.inFolder[0]) && !locked(made.inFolder[1]), "one undo left a part locked")
            verify(!ProjectData.modified)
        }

        // Several rows chosen at once make the first listed one the current row, from which a
        // Shift click ranges. Rows of 24 with F open and G closed: "/", F, a, G, c.
        function test_severalIdsChosenAtOnceMakeTheFirstTheCurrentRow() {
            var view = pane.treeListView
            view.focusOn(ids.a)
            tryCompare(mask, "count", 0)
            view.collapse(index("G"))
            view.setSelectedIdList([ids.c, ids.G])
            tryCompare(mask, "count", 0)
            compare(model.data(view.selectionModel.currentIndex, model.RoleId), ids.c)
            mouseClick(view, 100, 84, Qt.LeftButton, Qt.ShiftModifier)
            compare(pane.selectedIdList, [ids.G, ids.c], "the range did not start at the first listed row")
        }

        // A row's display item renames it at once, without asking whether the row may be
        // renamed (the pane's menu has judged that); the pane's rename entry opens the field of
        // the selected row.
        function test_aRowsDisplayItemStartsItsRename_data() {
            return [
                { tag: "the display item", renamable: false, start: function(view) { view.getItemById(ids.c).startEditName() } },
                { tag: "the pane's rename entry", renamable: true, start: function(view) { pane.renameSelected() } }
            ]
        }
        function test_aRowsDisplayItemStartsItsRename(data) {
            var view = pane.treeListView
            view.focusOn(ids.c)
            tryCompare(mask, "count", 0)
            tryVerify(function() { return view.getItemById(ids.c) !== null })
            compare(view.getItemById(ids.c).id(), ids.c)
            view.nameChangeable = data.renamable
            data.start(view)
            compare(view.renamingId, ids.c)
            var input = null
            tryVerify(function() {
                input = view.Window.activeFocusItem
                return input !== null && input.objectName === "treeNameInput"
            })
            keyClick(Qt.Key_Escape)
            compare(view.renamingId, -1)
            view.nameChangeable = true
        }

        // A row reads its picture again when the model tells of new icons for it, or for every
        // row; the view's updateItem does the same for the row it names, when a row shows it.
        // Rows of 24 with F closed: "/", F, c.
        function test_aRowReadsItsPictureAgainWhenToldOfNewIcons_data() {
            return [
                { tag: "its own id", told: "c", asked: ["c"] },
                { tag: "another row's id", told: "F", asked: ["F"] },
                { tag: "every row", told: "", asked: ["F", "c"] },
                { tag: "the view, a shown row", byView: true, told: "c", asked: ["c"] },
                { tag: "the view, a row no display item shows", byView: true, told: "a", asked: [] },
                { tag: "the view, every row", byView: true, told: "", asked: ["F", "c"] }
            ]
        }
        function test_aRowReadsItsPictureAgainWhenToldOfNewIcons(data) {
            var view = pane.treeListView
            view.collapse(index("F"))
            var asked = []
            view.getIconFilename = function(id, folder) {
                if (asked.indexOf(id) < 0)
                    asked.push(id)
                return ""
            }
            view.refreshIcons()
            tryVerify(function() { return asked.indexOf(ids.c) >= 0 && asked.indexOf(ids.F) >= 0 })
            asked = []
            var told = data.told === "" ? -1 : ids[data.told]
            if (data.byView)
                view.updateItem(told)
            else
                model.infoIconChanged(told)
            compare(asked.sort(), data.asked.map(function(name) { return ids[name] }).sort())
        }

        // "+" and "-" are taken only when they open or close the current row; otherwise they
        // go on to the items around the view. E is an empty folder in F.
        function test_plusAndMinusAreTakenOnlyWhenTheyChangeSomething_data() {
            return [
                { tag: "+ on a closed folder", row: "G", open: false, key: "+", taken: true },
                { tag: "+ on an open folder", row: "G", open: true, key: "+", taken: false },
                { tag: "+ on an item", row: "c", open: false, key: "+", taken: false },
                { tag: "+ on an empty folder", row: "E", open: false, key: "+", taken: false },
                { tag: "- on an open folder", row: "G", open: true, key: "-", taken: true },
                { tag: "- on a closed folder", row: "G", open: false, key: "-", taken: false },
                { tag: "- on an item", row: "c", open: false, key: "-", taken: false }
            ]
        }
        function test_plusAndMinusAreTakenOnlyWhenTheyChangeSomething(data) {
            var view = pane.treeListView
            ids.E = addFolder(ids.F)
            view.refreshPartial()
            view.expand(index("F"))
            if (data.open)
                view.expand(index(data.row))
            else
                view.collapse(index(data.row))
            view.focusOn(ids[data.row])
            tryCompare(mask, "count", 0)
            view.forceActiveFocus()
            area.passedKeys = []
            keyClick(data.key)
            compare(area.passedKeys.indexOf(data.key) < 0, data.taken)
            compare(view.isExpanded(index(data.row)), data.open !== data.taken)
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
