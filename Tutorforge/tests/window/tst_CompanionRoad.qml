import QtQuick 2.15
import QtTest 1.2
import Brask.qel 1.0

// The tutorial writer's road through the companion's authoring window: open a shipped scenario,
// add a step, undo and redo it, copy and paste it, take an event line from the editor as a
// condition, save, reopen and find it all again. Every step waits on what the writer would see.
TestCase {
    id: testCase
    name: "CompanionRoad"
    when: windowShown

    property var window: null
    property var view: null
    property string scenarioPath: ""
    property int addedId: -1
    property int pastedId: -1

    function initTestCase() {
        var component = Qt.createComponent("qrc:/qml/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null)
        verify(window !== null)
        tryVerify(function() { return window.authoringView !== null && window.eventDialog !== null })
        view = window.authoringView
        window.requestActivate()
        tryVerify(function() { return window.active })
        scenarioPath = companionSetup.copyScenario("TutorialSideViewStep1")
        verify(scenarioPath !== "")
    }

    function cleanupTestCase() {
        window.eventDialog.visible = false
        window.destroy()
    }

    function key(k, modifiers) {
        window.requestActivate()
        tryVerify(function() { return window.active })
        companionSetup.keyClick(window, k, modifiers === undefined ? Qt.NoModifier : modifiers)
    }

    function topLevelNames() {
        var names = []
        var root = view.itemModel.getRootIndex()
        for (var r = 0; r < view.itemModel.rowCount(root); r++)
            names.push(view.itemModel.data(view.itemModel.index(r, 0, root), view.itemModel.RoleName))
        return names
    }

    // The compiler's web view comes with the shipped window only (tst_CompanionCompiler.qml):
    // the authoring window holds none, not even once the editor asks it to compile, and the
    // request waits in the queue unanswered.
    function test_0_companion_theCompilerComesWithTheShippedWindowOnly() {
        var loader = findChild(window.contentItem, "compilerLoader")
        verify(loader !== null)
        verify(window.making)
        companionSetup.setMainWindow(window)
        editorPeer.send(["coffeeJs", "7", "\"a = 1\""])
        tryVerify(function() { return window.queue.length === 1 }, 5000, "the request did not reach the window")
        verify(!loader.active)
        compare(loader.item, null)
        companionSetup.setMainWindow(null)
        window.queue = []
    }

    function test_1_companion_opensTheShippedScenarioAsATree() {
        compare(window.title, "Tutorial editor")
        verify(!findChild(window.contentItem, "settingsGroup").enabled)
        window.openTutorialFile(scenarioPath)
        compare(TutorialManager.tutorialName, "TutorialSideViewStep1")
        compare(window.title, "TutorialSideViewStep1")
        var names = topLevelNames()
        compare(names.length, 2)
        compare(names[0], "item001")
        compare(names[1], "項目001")
        verify(!UndoRedo.canUndo)
        verify(!TutorialManager.modified)
    }

    function test_2_companion_aStepLoadsWithoutAnUndoStep() {
        view.select([1])
        compare(view.itemId, 1)
        verify(view.stepSelected)
        compare(view.windowKey, "MainWindow")
        compare(findChild(window.contentItem, "conditionField").text, "click,")
        verify(findChild(window.contentItem, "settingsGroup").enabled)
        // Neither position is set: the arrow cannot be switched.
        verify(!findChild(window.contentItem, "showArrowBox").enabled)
        verify(!UndoRedo.canUndo)
        verify(!TutorialManager.modified)
    }

    // The step's inputs keep the sizes of the settings group's rows.
    function test_2a_companion_theStepInputsHaveTheirSizes() {
        var sizes = { "windowKeyField": [256, 32], "xSpinBox": [128, 24], "ySpinBox": [128, 24],
                      "commandField": [384, 32], "conditionField": [416, 32], "jumpBox": [256, 32],
                      "jumpNoBox": [256, 32] }
        for (var name in sizes) {
            var input = findChild(window.contentItem, name)
            verify(input !== null, name)
            compare([input.width, input.height], sizes[name], name)
        }
    }

    Component { id: pictureComponent; Image {} }

    // The tree's tool bar buttons carry their pictures, and each picture is there to draw.
    function test_2b_companion_theTreeButtonsShowTheirPictures() {
        var pictures = { "addFolderButton": "add_folder.png", "addItemButton": "new_data.png",
                         "deleteButton": "delete.png" }
        for (var name in pictures) {
            var button = findChild(window.contentItem, name)
            verify(button !== null, name)
            compare(String(button.iconSource), "qrc:/resource/png/" + pictures[name], name)
            var picture = createTemporaryObject(pictureComponent, testCase, { "source": button.iconSource })
            compare(picture.status, Image.Ready, name)
            verify(picture.implicitWidth > 0, name)
        }
    }

    function test_3_companion_addingAStepIsOneUndoStep() {
        var before = topLevelNames().length
        mouseClick(findChild(window.contentItem, "addItemButton"))
        tryCompare(topLevelNames(), "length", before + 1)
        addedId = view.itemId
        verify(addedId > 2, addedId)
        verify(view.itemModel.exists(addedId))
        tryVerify(function() { return TutorialManager.modified })
        compare(window.title, "*TutorialSideViewStep1")

        key(Qt.Key_Z, Qt.ControlModifier)
        tryVerify(function() { return !view.itemModel.exists(addedId) })
        compare(topLevelNames().length, before)
        verify(!TutorialManager.modified)

        key(Qt.Key_Y, Qt.ControlModifier)
        tryVerify(function() { return view.itemModel.exists(addedId) })
        compare(topLevelNames().length, before + 1)
        verify(TutorialManager.modified)
    }

    // Each key press is one step, back or forth: the history's own undo and redo actions
    // take no key from the window.
    function test_3a_companion_eachUndoOrRedoKeyIsOneStep() {
        mouseClick(findChild(window.contentItem, "addItemButton"))
        tryVerify(function() { return view.itemId !== addedId && view.itemModel.exists(view.itemId) })
        var secondId = view.itemId

        key(Qt.Key_Z, Qt.ControlModifier)
        tryVerify(function() { return !view.itemModel.exists(secondId) })
        verify(view.itemModel.exists(addedId))
        key(Qt.Key_Z, Qt.ControlModifier)
        tryVerify(function() { return !view.itemModel.exists(addedId) })

        key(Qt.Key_Y, Qt.ControlModifier)
        tryVerify(function() { return view.itemModel.exists(addedId) })
        verify(!view.itemModel.exists(secondId))
        key(Qt.Key_Y, Qt.ControlModifier)
        tryVerify(function() { return view.itemModel.exists(secondId) })

        key(Qt.Key_Z, Qt.ControlModifier)
        tryVerify(function() { return !view.itemModel.exists(secondId) })
        verify(view.itemModel.exists(addedId))
    }

    function test_4_companion_aCopiedStepPastesUnderAFreeName() {
        view.select([addedId])
        var name = view.itemModel.getValue(addedId, "name")
        key(Qt.Key_C, Qt.ControlModifier)
        tryCompare(TutorialManager, "mimeType", "TutorialItemData/ItemList")
        var before = topLevelNames().length
        key(Qt.Key_V, Qt.ControlModifier)
        tryCompare(topLevelNames(), "length", before + 1)
        compare(view.selectedIdList.length, 1)
        pastedId = view.selectedIdList[0]
        verify(pastedId !== addedId)
        var pastedName = view.itemModel.getValue(pastedId, "name")
        verify(pastedName !== name, pastedName)
        compare(UndoRedo.lastTransactionName(), "pasteTutorialItemList")

        mouseClick(findChild(window.contentItem, "undoButton"))
        tryVerify(function() { return !view.itemModel.exists(pastedId) })
        mouseClick(findChild(window.contentItem, "redoButton"))
        tryVerify(function() { return view.itemModel.exists(pastedId) })
        compare(view.itemModel.getValue(pastedId, "name"), pastedName)
    }

    function test_5_companion_foreignClipboardTextPastesNothing() {
        var before = topLevelNames().length
        TutorialManager.setMimeData("TutorialItemData/ItemList", "{ not json")
        key(Qt.Key_V, Qt.ControlModifier)
        var alert = findChild(window.contentItem, "CompanionDialog")
        tryVerify(function() { return alert.visible })
        compare(topLevelNames().length, before)
        mouseClick(findChild(alert, "dialogButton_ok"))
        tryVerify(function() { return !alert.visible })
        TutorialManager.clearMimeData()
        compare(TutorialManager.mimeType, "Empty")
    }

    function test_6_companion_editorEventsBecomeConditionAndTrack() {
        var dialog = window.eventDialog
        view.select([addedId])
        editorPeer.send(["eventLog", "append", "<font color=\"#0000ff\">click</font>,<b>AddButton</b>"])
        var row = null
        var list = findChild(dialog.contentItem, "eventList")
        tryCompare(list, "count", 1)
        tryVerify(function() { row = findChild(dialog.contentItem, "eventRow0"); return row !== null })
        mouseDoubleClickSequence(row)
        tryCompare(view, "condition", "click,AddButton")
        compare(view.itemModel.getValue(addedId, "condition"), "click,AddButton")
        compare(UndoRedo.lastTransactionName(), "setCondition")

        editorPeer.send(["eventLog", "coords", "40", "-8", ""])
        tryCompare(dialog, "coordinates", "40, -8")

        editorPeer.clear()
        editorPeer.send(["eventLog", "raisedHand", "SceneList,ObjectTab"])
        var hand = null
        tryVerify(function() { hand = findChild(dialog.contentItem, "raisedHandRow1"); return hand !== null })
        mouseDoubleClickSequence(hand)
        tryCompare(view, "windowKey", "ObjectTab")
        compare(view.itemModel.getValue(addedId, "windowKey"), "ObjectTab")
        // The trial run starts again from the step.
        tryVerify(function() {
            return editorPeer.received.some(function(m) { return m.indexOf("start|") === 0 && m.endsWith("|" + addedId) })
        })

        mouseClick(findChild(dialog.contentItem, "clearEventsButton"))
        compare(dialog.eventModel.rowCount(), 0)
    }

    function test_7_companion_savedScenarioReopensWithTheNewSteps() {
        var addedName = view.itemModel.getValue(addedId, "name")
        var pastedName = view.itemModel.getValue(pastedId, "name")
        mouseClick(findChild(window.contentItem, "saveButton"))
        tryVerify(function() { return !TutorialManager.modified })
        compare(window.title, "TutorialSideViewStep1")
        var saved = SystemService.loadFile(scenarioPath)
        verify(saved.indexOf(addedName) >= 0)

        window.openTutorialFile(scenarioPath)
        var names = topLevelNames()
        verify(names.indexOf(addedName) >= 0, names)
        verify(names.indexOf(pastedName) >= 0, names)
        compare(view.itemModel.getValue(addedId, "condition"), "click,AddButton")
        compare(view.itemModel.getValue(addedId, "windowKey"), "ObjectTab")

        // Saving the reopened scenario unchanged writes the same bytes.
        compare(TutorialManager.save(), "")
        compare(SystemService.loadFile(scenarioPath), saved)
    }

    // The top and bottom of a row of the item tree, in the tree's own coordinates, once it is shown.
    function rowSpan(tree, id) {
        var span = null
        tryVerify(function() {
            span = null
            for (var y = 0; y < tree.height; y++) {
                var index = tree.indexAt(80, y)
                if (index.valid && view.itemModel.data(index, view.itemModel.RoleId) === id)
                    span = span ? { "top": span.top, "bottom": y } : { "top": y, "bottom": y }
            }
            return span !== null
        }, 5000, "row " + id + " not shown")
        return span
    }

    function parentOf(id) {
        return view.itemModel.getParentId(view.itemModel.getModelIndexById(id))
    }

    // Presses on the middle of a row and lets go at y, moving there in steps as a hand would.
    function dragRow(id, toY) {
        var tree = findChild(window.contentItem, "tutorialItemTree")
        var span = rowSpan(tree, id)
        var fromY = (span.top + span.bottom) / 2
        mousePress(tree, 80, fromY)
        for (var k = 1; k <= 4; k++)
            mouseMove(tree, 80, fromY + (toY - fromY) * k / 4, -1, Qt.LeftButton)
        mouseRelease(tree, 80, toY)
    }

    function test_8_companion3_draggedRowsMoveAsOneUndoStepEach() {
        var tree = findChild(window.contentItem, "tutorialItemTree")
        view.select([])
        mouseClick(findChild(window.contentItem, "addFolderButton"))
        tryVerify(function() { return view.itemId > 0
            && view.itemModel.data(view.itemModel.getModelIndexById(view.itemId), view.itemModel.RoleFolder) === true })
        var folderId = view.itemId
        var topId = parentOf(folderId)

        // Onto a folder: the step goes into it, and one undo puts it back.
        var folderSpan = rowSpan(tree, folderId)
        dragRow(1, (folderSpan.top + folderSpan.bottom) / 2)
        tryCompare(UndoRedo, "canUndo", true)
        compare(UndoRedo.lastTransactionName(), "moveTreeItem(2)")
        compare(parentOf(1), folderId)
        compare(view.selectedIdList, [1])
        mouseClick(findChild(window.contentItem, "undoButton"))
        tryVerify(function() { return parentOf(1) === topId })
        compare(topLevelNames()[0], "item001")
        mouseClick(findChild(window.contentItem, "redoButton"))
        tryVerify(function() { return parentOf(1) === folderId })

        // A folder dropped into its own subtree stays where it is and makes no undo step.
        view.select([folderId])
        var childSpan = rowSpan(tree, 1)
        dragRow(folderId, (childSpan.top + childSpan.bottom) / 2)
        compare(UndoRedo.lastTransactionName(), "moveTreeItem(2)")
        compare(parentOf(folderId), topId)
        compare(parentOf(1), folderId)
        compare(view.selectedIdList, [folderId])

        // Between rows: at the top edge of the first row the step goes before it.
        var firstSpan = rowSpan(tree, view.itemModel.data(view.itemModel.index(0, 0, view.itemModel.getRootIndex()),
                                                           view.itemModel.RoleId))
        view.select([1])
        dragRow(1, firstSpan.top + 2)
        tryVerify(function() { return parentOf(1) === topId })
        compare(UndoRedo.lastTransactionName(), "moveTreeItem(1)")
        compare(topLevelNames()[0], "item001")

        // Below the last row: to the end of the top level.
        var names = topLevelNames()
        var lastSpan = rowSpan(tree, folderId)
        verify(lastSpan.bottom + 12 < tree.height)
        view.select([1])
        dragRow(1, lastSpan.bottom + 12)
        tryVerify(function() { return topLevelNames()[names.length - 1] === "item001" })
        compare(UndoRedo.lastTransactionName(), "moveTreeItem(3)")
    }

    function helpEntry(text) {
        var help = window.menuBar.menus[window.menuBar.menus.length - 1]
        for (var k = 0; k < help.items.length; k++) {
            if (help.items[k].text === text)
                return help.items[k]
        }
        fail("no Help entry " + text)
    }

    function test_9_companion3_helpShowsTheVersionAndTheLicenceNotices() {
        helpEntry("&Version").trigger()
        var alert = findChild(window.contentItem, "CompanionDialog")
        tryVerify(function() { return alert.visible })
        compare(alert.text, "Version: VERSION")
        mouseClick(findChild(alert, "dialogButton_ok"))
        tryVerify(function() { return !alert.visible })

        helpEntry("&License").trigger()
        var loader = findChild(window.contentItem, "licenseLoader")
        tryVerify(function() { return loader.item !== null && loader.item.visible })
        compare(loader.item.width, 640)
        compare(loader.item.height, 480)
        var notices = findChild(loader.item.contentItem, "licenseText").text
        verify(notices.indexOf("GNU Lesser General Public License version 3") >= 0)
        verify(notices.indexOf("Copyright (c) 2009-2017 Jeremy Ashkenas") >= 0)
        loader.item.close()
        tryVerify(function() { return loader.item === null })
    }

    // The window takes the language the editor sends, also over the one it started in: its
    // texts read in it at once.
    function test_9z_companion3_theWindowTakesTheLanguageTheEditorSends() {
        var file = window.menuBar.menus[0]
        editorPeer.send(["fromServer", "ja_JP"])
        tryCompare(file, "title", "ファイル(&F)")
        editorPeer.send(["fromServer", "en_US"])
        tryCompare(file, "title", "&File")
    }
}
