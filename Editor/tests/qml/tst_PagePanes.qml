import QtQuick 2.15
import QtTest 1.2
import QtQuick.Window 2.15
import Brask.qel 1.0
import "../../qml/Js/JsTool.js" as JsTool

// The list panes where the pages place them: the flow page's scene list beside the flow, the
// scene page's part and portal lists beside the scene list, and the names of new items.
Item {
    id: area
    width: 1000
    height: 700

    QtObject {
        id: applicationWindow
        property var activeMenu: null
        property var exchangeMenu: null
        property var alerts: []
        // The item each alert is built in, null for the main window.
        property var alertContainers: []
        function disableInput() {}
        function enableInput() {}
        function alert(message, callback, container) {
            alerts.push(message)
            alertContainers.push(container === undefined ? null : container)
        }
        function setLastSubRegion(index) {}
        property string trackingName: ""
        function setTrackingControl(control) {}
        function unsetTrackingControl(control) {}
        function raiseHand(control) {}
        function addDelayCallback(callback) { Qt.callLater(callback) }
        function requestActivate() {}
        function refreshSceneIcon(sceneId, onlyMissing) {}
        function appendShortcutHandler(handler) {}
        function removeShortcutHandler(handler) {}
    }

    TestCase {
        id: testCase
        name: "PagePanes"
        when: windowShown

        Component { id: scenesComponent; TreeListModel { dataType: ProjectData.DataTypeScene } }
        Component { id: portalsComponent; TreeListModel { dataType: ProjectData.DataTypeTransitionPortal } }
        Component { id: animationsComponent; TreeListModel { dataType: ProjectData.DataTypeAnimation } }
        Component { id: textsComponent; TreeListModel { dataType: ProjectData.DataTypeText } }
        Component { id: commonModelComponent; ObjectCommonActionListModel {} }

        function inSequence(edit) {
            UndoRedo.beginSequence("test")
            var result = edit()
            UndoRedo.endSequence()
            return result
        }

        function page(file) {
            var component = Qt.createComponent("../../qml/MainWindow/" + file + ".qml")
            compare(component.status, Component.Ready, component.errorString())
            return createTemporaryObject(component, area, { "width": area.width, "height": area.height })
        }

        // The project is made on first use; every case leaves it as it found it.
        function init() {
            verify(ProjectData !== null)
            UndoRedo.clear()
        }

        // A case that changes the player count gives it back here, even when it fails.
        property int formerPlayerCount: -1

        function cleanup() {
            if (TutorialManager.isTutorialRunning())
                TutorialManager.stopTutorial()
            while (UndoRedo.canUndo)
                UndoRedo.undo()
            UndoRedo.clear()
            if (formerPlayerCount >= 0)
                ProjectData.setPlayerCount(formerPlayerCount)
            formerPlayerCount = -1
        }

        // A movie file taken without its frame size (it could not be checked in time) has none,
        // not the size of the file it replaced nor a default one.
        function test_aMovieTakenWithoutItsFrameSizeHasNone() {
            var material = page("Material/Material")
            var list = findChild(material, "movieList")
            var moviePage = findChild(material, "materialMovie")
            var folder = testFiles.makeFolder("movies")
            verify(testFiles.writeFile(folder + "/first.ogv", "x") && testFiles.writeFile(folder + "/second.ogv", "y"))
            var id = list.addFromFile(folder + "/first.ogv", null)
            verify(id >= 0)
            compare([ProjectData.getMovieDataValue(id, "width"), ProjectData.getMovieDataValue(id, "height")], [0, 0])
            compare(inSequence(function() { return moviePage.takeFile(id, folder + "/first.ogv", { "width": 642, "height": 361 }) }),
                    true)
            compare(ProjectData.getMovieDataValue(id, "width"), 642)
            compare(inSequence(function() { return moviePage.takeFile(id, folder + "/second.ogv", null) }), true)
            compare([ProjectData.getMovieDataValue(id, "width"), ProjectData.getMovieDataValue(id, "height")], [0, 0])
        }

        // Each commit of a language's text is a step, quick ones of the same language folded
        // into one; a quick edit of another language stays a step of its own.
        function test_theTextPageFoldsQuickEditsOfOneLanguage() {
            var texts = createTemporaryObject(textsComponent, testCase)
            var id = inSequence(function() { return texts.addItem(texts.getRootIndex(), "greeting") })
            verify(id >= 0)
            var textPage = page("Material/MaterialText")
            textPage.itemId = id
            textPage.refresh()
            verify(textPage.valid)
            var text = function(code) { return ProjectData.getTextDataValue2(id, "text", code) }
            textPage.setText("ja_JP", "a")
            textPage.setText("en_US", "b")
            textPage.setText("ja_JP", "a1")
            textPage.setText("ja_JP", "a12")
            compare(UndoRedo.lastTransactionName(), "textText")
            compare([text("ja_JP"), text("en_US")], ["a12", "b"])
            UndoRedo.undo()
            compare([text("ja_JP"), text("en_US")], ["a", "b"])
            UndoRedo.undo()
            compare([text("ja_JP"), text("en_US")], ["a", ""])
            UndoRedo.redo()
            UndoRedo.redo()
            compare([text("ja_JP"), text("en_US")], ["a12", "b"])
        }

        // The object page shows the action program of the one object chosen in its list.
        function test_theObjectPageShowsTheChosenObjectsActionProgram() {
            var objectPage = page("Object/Object")
            var list = findChild(objectPage, "objectList")
            var graph = findChild(objectPage, "objectActionGraph")
            verify(list !== null && graph !== null)
            // A list made on show chooses the row it focuses: its first one, if any.
            var first = list.treeListModel.getFocusIdList(-1)
            tryCompare(graph, "objectId", first.length > 0 ? first[first.length - 1] : -1)
            var id = inSequence(function() {
                var objectId = list.treeListModel.addItem(list.treeListModel.getRootIndex(), "walker")
                ProjectData.appendNewObjAction(objectId, 0, 0, -1)
                return objectId
            })
            list.refreshPartial()
            list.setSelectedIdList([id])
            tryCompare(graph, "objectId", id)
            tryVerify(function() { return graph.actions.length === 1 })

            // Beside the program, the chosen action's settings fill the pane from top to bottom;
            // its commands are a section of them, between the execution options and the memo,
            // and follow every change of the object, undo included.
            graph.actionId = graph.actions[0].id
            var pane = findChild(objectPage, "actionSettingPane")
            var setting = findChild(pane, "objectActionSetting")
            tryVerify(function() { return pane.visible && setting.visible })
            var bottom = pane.mapToItem(objectPage, 0, pane.height).y
            verify(bottom >= objectPage.height - 8, "something lies below the settings pane, which ends at " + bottom)
            var commands = setting.commandList
            var at = function(item) { return item.mapToItem(setting, 0, 0).y }
            tryVerify(function() {
                return at(findChild(setting, "executionHeader")) < at(findChild(setting, "commandsHeader"))
                        && at(findChild(setting, "commandsHeader")) < at(commands)
                        && at(commands) + commands.height <= at(findChild(setting, "memoHeader"))
            }, 5000, "the commands are not between the execution options and the memo, under their header")
            compare(commands.model.actionId, graph.actions[0].id)
            var wait = {}
            wait[ProjectData.ActionCommandWait] = "{}"
            commands.appendCommands(wait)
            compare(commands.model.rowCount(), 1)
            UndoRedo.undo()
            tryVerify(function() { return commands.model.rowCount() === 0 }, 5000, "the list did not follow the undo")

            list.setSelectedIdList([])
            tryCompare(graph, "objectId", -1)

            // A link to a folder (the scene's parts panel jumps from its folder rows) shows the
            // folder and waits on nothing: the next object chosen is shown as chosen.
            var folder = list.treeListModel.addFolder(list.treeListModel.getRootIndex())
            list.refreshPartial()
            objectPage.linkInfo = { "region": Gui.RegionObject, "objectId": folder }
            tryCompare(list.treeListView, "focusId", folder)
            compare(graph.objectId, -1, "the folder's row showed an action program")
            list.setSelectedIdList([id])
            tryCompare(graph, "objectId", id)
            compare(list.treeListView.focusId, id, "the link to the folder took the list back")
        }

        // A jump to an action, link or group chooses it when the object has it; one to an
        // element the object does not have leaves the choice as it was.
        function test_aJumpChoosesOnlyWhatTheObjectHas_data() {
            return [
                { tag: "action", key: "actionId", type: Gui.TypeAction, existing: "second" },
                { tag: "link", key: "linkId", type: Gui.TypeActionLink, existing: "link" },
                { tag: "group", key: "groupId", type: Gui.TypeActionGroup, existing: "group" }
            ]
        }
        function test_aJumpChoosesOnlyWhatTheObjectHas(data) {
            var objectPage = page("Object/Object")
            var list = findChild(objectPage, "objectList")
            var graph = findChild(objectPage, "objectActionGraph")
            var ids = inSequence(function() {
                var made = { "object": list.treeListModel.addItem(list.treeListModel.getRootIndex(), "jumper") }
                made.first = ProjectData.appendNewObjAction(made.object, 0, 0, -1)
                made.second = ProjectData.appendNewObjAction(made.object, 300, 0, -1)
                made.link = ProjectData.appendNewObjLink(made.object, made.first, made.second)
                made.group = ProjectData.appendNewObjGroup(made.object, 0, 300)
                return made
            })
            list.refreshPartial()
            list.setSelectedIdList([ids.object])
            tryCompare(graph, "objectId", ids.object)
            tryVerify(function() { return graph.actions.length === 2 && graph.links.length === 1 && graph.groups.length === 1 })
            graph.graph.setFocusGraphItem(Gui.TypeAction, ids.first, -1)
            var jump = function(id) {
                var info = { "region": Gui.RegionObject, "objectActionProgram": true }
                info[data.key] = id
                objectPage.linkInfo = info
            }
            jump(9999)
            var focus = graph.graph.focusGraphItem()
            compare([focus[0], focus[1]], [Gui.TypeAction, ids.first], "the jump chose what the object does not have")
            compare([graph.actionId, graph.linkId, graph.groupId], [ids.first, -1, -1])
            jump(ids[data.existing])
            focus = graph.graph.focusGraphItem()
            compare([focus[0], focus[1]], [data.type, ids[data.existing]], "the jump chose nothing")
        }

        // The action program reads its graph again whenever it comes back into sight: a link begun
        // before another tab was shown no longer waits for its click.
        function test_theActionProgramReadsItsGraphAgainWhenShown() {
            var objectPage = page("Object/Object")
            var list = findChild(objectPage, "objectList")
            var graph = findChild(objectPage, "objectActionGraph")
            var objectId = inSequence(function() {
                return list.treeListModel.addItem(list.treeListModel.getRootIndex(), "returner")
            })
            var actionId = inSequence(function() { return ProjectData.appendNewObjAction(objectId, 0, 0, -1) })
            list.refreshPartial()
            list.setSelectedIdList([objectId])
            tryCompare(graph, "objectId", objectId)
            tryVerify(function() { return graph.actions.length === 1 })
            graph.graph.startLinking(Gui.TypeAction, actionId, -1, 0, 0)
            verify(graph.graph.linking)
            objectPage.currentTab = "basic"
            tryVerify(function() { return !graph.visible })
            verify(graph.graph.linking, "hiding the action program ended the link")
            objectPage.currentTab = "actionProgram"
            tryVerify(function() { return graph.visible })
            verify(!graph.graph.linking, "the link begun before still waits for its click")
        }

        // The chosen action's settings stand in a frame; its motion preview is at least 300 wide,
        // and a pane narrower than that scrolls sideways to it while the rows keep the pane's width.
        function test_aNarrowSettingsPaneScrollsSidewaysToTheMotionPreview() {
            var objectPage = page("Object/Object")
            var list = findChild(objectPage, "objectList")
            var graph = findChild(objectPage, "objectActionGraph")
            var objectId = inSequence(function() {
                var id = list.treeListModel.addItem(list.treeListModel.getRootIndex(), "previewer")
                ProjectData.appendNewObjAction(id, 0, 0, -1)
                return id
            })
            list.refreshPartial()
            list.setSelectedIdList([objectId])
            tryCompare(graph, "objectId", objectId)
            tryVerify(function() { return graph.actions.length === 1 })
            graph.actionId = graph.actions[0].id
            var frame = findChild(objectPage, "actionSettingGroup")
            var pane = findChild(objectPage, "actionSettingPane")
            var setting = findChild(pane, "objectActionSetting")
            var preview = findChild(setting, "objectMotionPreview")
            tryVerify(function() { return frame.visible && setting.visible && preview.visible })
            compare(findChild(frame, "actionSettingPane"), pane, "the settings lie outside their frame")
            tryVerify(function() { return pane.viewport.width > 0 && pane.viewport.width < 300 }, 5000,
                      "the pane is " + pane.viewport.width + " wide here")
            compare(preview.width, 300)
            compare(setting.width, pane.viewport.width, "the rows do not keep the pane's width")
            tryCompare(pane.flickableItem, "contentWidth", preview.width)
        }

        // Both previews of the action page claim F6 while shown: the motion preview has it while it
        // has a motion to play, and leaves it to the object preview otherwise (an action without a
        // motion), so that F6 still starts the object in the game.
        function test_F6GoesToTheObjectPreviewWhileTheMotionHasNothingToPlay() {
            var objectPage = page("Object/Object")
            var list = findChild(objectPage, "objectList")
            var graph = findChild(objectPage, "objectActionGraph")
            var objectId = inSequence(function() {
                var id = list.treeListModel.addItem(list.treeListModel.getRootIndex(), "still")
                ProjectData.appendNewObjAction(id, 0, 0, -1)
                return id
            })
            list.refreshPartial()
            list.setSelectedIdList([objectId])
            tryCompare(graph, "objectId", objectId)
            tryVerify(function() { return graph.actions.length === 1 })
            graph.actionId = graph.actions[0].id
            var preview = findChild(findChild(objectPage, "actionSettingPane"), "objectMotionPreview")
            var toolbarPreview = findChild(objectPage, "objectToolbarPreviewButton")
            tryVerify(function() { return preview.visible })
            compare(preview.cellCount, 0)
            verify(!preview.takesShortcut, "a motion preview with nothing to play took F6")
            verify(toolbarPreview.shortcutEnabled, "the object preview lost F6")
            graph.actionId = -1
            tryVerify(function() { return !preview.visible })
            verify(toolbarPreview.shortcutEnabled)
            list.setSelectedIdList([])
        }

        // The action program lays out left to right: the canvas, the item list while the list
        // button is on, then the settings; the canvas pane gives the others the width it yields.
        function test_theActionProgramSplitsIntoCanvasListAndSettings() {
            var objectPage = page("Object/Object")
            var canvas = findChild(objectPage, "actionGraphToolItem")
            var itemList = findChild(objectPage, "objectGraphItemList")
            var lists = findChild(objectPage, "actionSettingPane")
            var listButton = findChild(objectPage, "graphItemListButton")
            verify(canvas !== null && itemList !== null && lists !== null && listButton !== null)
            verify(canvas.width >= 240 && canvas.width <= 1024, "canvas width " + canvas.width)
            var right = function(item) { return item.mapToItem(objectPage, item.width, 0).x }
            var left = function(item) { return item.mapToItem(objectPage, 0, 0).x }
            listButton.checked = true
            tryVerify(function() { return itemList.visible && left(itemList) >= right(canvas) })
            tryVerify(function() { return left(lists) >= right(itemList) }, 5000, "the settings are not right of the list")
            var settingsWidth = lists.width
            verify(canvas.width > 270, "canvas width " + canvas.width)
            canvas.width = 240
            tryVerify(function() { return lists.width >= settingsWidth + 30 }, 5000, "the settings did not take the width")
            listButton.checked = false
            tryVerify(function() { return !itemList.visible && left(lists) < right(canvas) + 20 })
        }

        // The toolbar slider and a zoom of the canvas itself (Control with the wheel) show one zoom.
        function test_theActionProgramZoomSliderFollowsTheCanvas() {
            var objectPage = page("Object/Object")
            var graph = findChild(objectPage, "objectActionGraph")
            var slider = findChild(objectPage, "graphZoomSlider")
            graph.zoomIn()
            compare(slider.value, 1.25)
            slider.value = 0.5
            compare(graph.scaling, 0.5)
            graph.scaling = 1
            compare(slider.value, 1)
        }

        // The canvas toolbar: the toggles on the left, the zoom slider in the middle, the list, add and
        // delete buttons on the right, all inside the canvas at any width; a double click on the
        // slider gives 100 % and graph (0, 0) in the middle.
        function test_theActionProgramToolbarRowsAndTheZoomReset() {
            var objectPage = page("Object/Object")
            var canvas = findChild(objectPage, "actionGraphToolItem")
            var graph = findChild(objectPage, "objectActionGraph")
            var slider = findChild(objectPage, "graphZoomSlider")
            var names = ["emphasisButton", "magnetButton", "gridButton", "graphZoomSlider", "graphItemListButton",
                         "addGroupButton", "addActionButton", "deleteGraphItemButton"]
            var left = function(name) { var item = findChild(objectPage, name); return item.mapToItem(canvas, 0, 0).x }
            var right = function(name) { var item = findChild(objectPage, name); return left(name) + item.width }
            var top = function(name) { var item = findChild(objectPage, name); return item.mapToItem(canvas, 0, 0).y }
            objectPage.width = 1400
            canvas.width = 1000
            tryVerify(function() { return findChild(objectPage, "graphToolBar").oneRow })
            tryVerify(function() { return Math.abs(left("graphZoomSlider") + slider.width / 2 - canvas.width / 2) <= 1 },
                      5000, "the slider is not centred")
            for (var i = 0; i + 1 < names.length; i++)
                verify(right(names[i]) <= left(names[i + 1]), names[i] + " is not left of " + names[i + 1])
            verify(right("deleteGraphItemButton") <= canvas.width && right("deleteGraphItemButton") >= canvas.width - 8)
            canvas.width = 800
            tryVerify(function() { return right("deleteGraphItemButton") <= canvas.width })
            verify(top("graphZoomSlider") === top("graphItemListButton"), "one row")
            verify(right("graphZoomSlider") <= left("graphItemListButton"), "a narrower canvas keeps the slider off the buttons")
            compare(findChild(objectPage, "objectToolbarPreviewButton").parent.parent, null,
                    "the preview button waits for the main window's toolbar, off the canvas")

            canvas.width = 240
            tryVerify(function() { return !findChild(objectPage, "graphToolBar").oneRow && right("deleteGraphItemButton") <= canvas.width })
            var bottom = function(name) { return top(name) + findChild(objectPage, name).height }
            names.forEach(function(name, i) {
                verify(left(name) >= 0 && right(name) <= canvas.width, name + " lies outside the canvas")
                names.slice(i + 1).forEach(function(other) {
                    verify(right(name) <= left(other) || right(other) <= left(name) || bottom(name) <= top(other)
                           || bottom(other) <= top(name), name + " lies over " + other)
                })
            })

            canvas.width = 800
            graph.scaling = 2
            graph.showInMiddle(Qt.point(3000, 2000))
            mouseDoubleClickSequence(slider, slider.width / 2, slider.height / 2)
            tryCompare(graph, "scaling", 1)
            var middle = graph.viewCentre()
            verify(Math.abs(middle.x) <= 1 && Math.abs(middle.y) <= 1, "graph (0, 0) is not in the middle: " + middle)
        }

        // The preview and stop buttons sit in the main window's object toolbar, which is shown while
        // the action program is.
        function test_thePreviewButtonsSitInTheMainWindowsObjectToolbar() {
            var toolBar = createTemporaryQmlObject("import QtQuick 2.15; Item { width: 200; height: 32 }", area)
            var objectPage = page("Object/Object")
            objectPage.objectToolBar = toolBar
            var preview = findChild(objectPage, "objectToolbarPreviewButton")
            var stop = findChild(objectPage, "objectToolbarStopButton")
            compare(preview.parent, stop.parent)
            compare(preview.parent.parent, toolBar)
            tryCompare(toolBar, "visible", true)
            verify(preview.visible && stop.visible)
            objectPage.currentTab = "basic"
            tryCompare(toolBar, "visible", false)
            objectPage.currentTab = "actionProgram"
            tryCompare(toolBar, "visible", true)
            objectPage.visible = false
            tryCompare(toolBar, "visible", false)
        }

        // A viewport light setting added from the link settings is told by the page as its own.
        function test_aViewportLightAddedFromTheLinkSettingsIsThePagesOwnSignal() {
            var objectPage = page("Object/Object")
            var list = findChild(objectPage, "objectList")
            var graph = findChild(objectPage, "objectActionGraph")
            var id = inSequence(function() {
                return list.treeListModel.addItem(list.treeListModel.getRootIndex(), "watcher")
            })
            list.refreshPartial()
            list.setSelectedIdList([id])
            tryCompare(graph, "objectId", id)
            var spy = createTemporaryQmlObject("import QtTest 1.2; SignalSpy { signalName: \"viewportLightSettingAdded\" }",
                                               testCase)
            spy.target = objectPage
            findChild(objectPage, "objectActionLinkSetting").viewportLightSettingAdded()
            compare(spy.count, 1)
            list.setSelectedIdList([])
        }

        // A link to one of the commands run at disappear time shows the disappear page with that
        // command chosen and in sight.
        function test_aLinkToADisappearCommandShowsItOnTheDisappearPage() {
            var objectPage = page("Object/Object")
            var list = findChild(objectPage, "objectList")
            var id = inSequence(function() {
                var objectId = list.treeListModel.addItem(list.treeListModel.getRootIndex(), "vanisher")
                ProjectData.setObjectDataValue(objectId, "disappearSettingFlag", true)
                return objectId
            })
            list.refreshPartial()
            list.setSelectedIdList([id])
            var disappear = findChild(objectPage, "objectDisappearSetting")
            tryCompare(disappear, "objectId", id)
            var commands = findChild(disappear, "objectActionCommandList")
            var wait = {}
            wait[ProjectData.ActionCommandWait] = "{}"
            for (var i = 0; i < 12; i++)
                commands.parent.appendCommands(wait)
            var model = commands.parent.model
            compare(model.rowCount(), 12)
            var last = model.getIdByIndex(11)
            var link = { "region": Gui.RegionObject, "objectId": id, "subRegion": Gui.SubRegionDisappear, "commandId": last }
            objectPage.linkInfo = link
            tryCompare(objectPage, "currentTab", "disappear")
            tryCompare(commands, "currentIndex", 11, 1000, "the linked command is not the chosen row")
            verify(link.commandId === undefined, "the shown command is still in the link")
            var row = commands.itemAtIndex(11)
            verify(row !== null, "the linked command's row is not made")
            var top = row.mapToItem(disappear, 0, 0).y
            verify(top >= 0 && top + row.height <= disappear.height, "the linked command's row is out of sight at " + top)
        }

        // A bullet firing added to the chosen action switches the bullets on, and their tab
        // comes at once.
        function test_aBulletFiringAddedOnTheActionProgramBringsTheBulletTab() {
            var objectPage = page("Object/Object")
            var list = findChild(objectPage, "objectList")
            var actionId = -1
            var id = inSequence(function() {
                var objectId = list.treeListModel.addItem(list.treeListModel.getRootIndex(), "shooter")
                actionId = ProjectData.appendNewObjAction(objectId, 0, 0, -1)
                return objectId
            })
            list.refreshPartial()
            list.setSelectedIdList([id])
            var graph = findChild(objectPage, "objectActionGraph")
            tryCompare(graph, "objectId", id)
            graph.actionId = actionId
            var commands = findChild(findChild(objectPage, "actionSettingPane"), "objectActionSetting").commandList
            tryCompare(commands.model, "actionId", actionId)
            var tab = findChild(objectPage, "fireBulletTab")
            verify(!tab.visible, "a bullet tab before any bullets")
            var picked = {}
            picked[ProjectData.ActionCommandBulletFire] = commands.model.getNewJson(ProjectData.ActionCommandBulletFire)
            commands.appendCommands(picked)
            verify(tab.visible && tab.enabled, "the bullet tab did not come with the firing")
            list.setSelectedIdList([])
        }

        // A link to one of an action's commands shows the action program with that command
        // chosen and in sight: the settings pane scrolls down to its row.
        function test_aLinkToAnActionsCommandShowsItInTheSettingsPane() {
            var objectPage = page("Object/Object")
            var list = findChild(objectPage, "objectList")
            var actionId = -1
            var id = inSequence(function() {
                var objectId = list.treeListModel.addItem(list.treeListModel.getRootIndex(), "runner")
                actionId = ProjectData.appendNewObjAction(objectId, 0, 0, -1)
                return objectId
            })
            list.refreshPartial()
            list.setSelectedIdList([id])
            var graph = findChild(objectPage, "objectActionGraph")
            tryCompare(graph, "objectId", id)
            graph.actionId = actionId
            var pane = findChild(objectPage, "actionSettingPane")
            var commands = findChild(pane, "objectActionSetting").commandList
            tryCompare(commands.model, "actionId", actionId)
            var wait = {}
            wait[ProjectData.ActionCommandWait] = "{}"
            for (var i = 0; i < 12; i++)
                commands.appendCommands(wait)
            compare(commands.model.rowCount(), 12)
            var last = commands.model.getIdByIndex(11)
            pane.flickableItem.contentY = 0
            graph.actionId = -1
            var link = { "region": Gui.RegionObject, "objectId": id, "objectActionProgram": true, "actionId": actionId,
                         "commandId": last }
            objectPage.linkInfo = link
            tryCompare(graph, "actionId", actionId)
            tryCompare(commands.list, "currentIndex", 11, 1000, "the linked command is not the chosen row")
            verify(link.commandId === undefined, "the shown command is still in the link")
            var row = commands.list.itemAtIndex(11)
            verify(row !== null, "the linked command's row is not made")
            tryVerify(function() {
                var top = row.mapToItem(pane, 0, 0).y
                return top >= 0 && top + row.height <= pane.viewport.height
            }, 1000, "the linked command's row is out of the pane's sight at " + row.mapToItem(pane, 0, 0).y)
        }

        // A link to one of a common action's commands shows that common action with the command
        // chosen and in sight, and takes the command out of the link.
        function test_aLinkToACommonActionsCommandShowsItOnItsTab() {
            var objectPage = page("Object/Object")
            var list = findChild(objectPage, "objectList")
            var commonIds = []
            var id = inSequence(function() {
                var objectId = list.treeListModel.addItem(list.treeListModel.getRootIndex(), "sharer")
                ProjectData.setObjectDataValue(objectId, "commonActionSettingFlag", true)
                return objectId
            })
            list.refreshPartial()
            list.setSelectedIdList([id])
            var setting = null
            objectPage.currentTab = "commonAction"
            tryVerify(function() { setting = findChild(objectPage, "objectCommonActionSetting"); return setting !== null })
            commonIds = [0, 1].map(function() { return inSequence(function() { return setting.listModel.appendNew() }) })
            setting.show(commonIds[0], 1)
            var commands = setting.commandList
            tryCompare(commands.model, "actionId", commonIds[0])
            var wait = {}
            wait[ProjectData.ActionCommandWait] = "{}"
            for (var i = 0; i < 30; i++)
                commands.appendCommands(wait)
            var last = commands.model.getIdByIndex(29)
            setting.show(commonIds[1], 1)
            var link = { "region": Gui.RegionObject, "objectId": id, "subRegion": Gui.SubRegionCommonAction,
                         "commonActionId": commonIds[0], "index": 1, "commandId": last }
            objectPage.linkInfo = link
            tryCompare(setting, "focusId", commonIds[0])
            tryCompare(commands.list, "currentIndex", 29, 1000, "the linked command is not the chosen row")
            verify(link.commandId === undefined, "the shown command is still in the link")
            var row = commands.list.itemAtIndex(29)
            verify(row !== null, "the linked command's row is not made")
            tryVerify(function() {
                var top = row.mapToItem(setting, 0, 0).y
                return top >= 0 && top + row.height <= setting.height
            }, 1000, "the linked command's row is out of sight at " + row.mapToItem(setting, 0, 0).y)
            list.setSelectedIdList([])
        }

        // A bullet, effect or connection tab stays once shown: with its group switched off it is
        // disabled and its page kept, the same page back when the group is on again; the tab of
        // another group goes with its page.
        function test_aSettingTabWhoseGroupGoesOff_data() {
            return [
                { tag: "bullets", flag: "fireBulletSettingFlag", tab: "fireBullet", page: "objectFireBulletSetting", kept: true },
                { tag: "effects", flag: "effectSettingFlag", tab: "effect", page: "objectEffectSetting", kept: true },
                { tag: "connections", flag: "connectSettingFlag", tab: "connect", page: "objectConnectSetting", kept: true },
                { tag: "display direction", flag: "moveDispDirectionSettingFlag", tab: "moveDispDirection",
                  page: "objectMoveDispDirectionSetting", kept: false },
                { tag: "invincibility", flag: "invincibleSettingFlag", tab: "invincible", page: "objectInvincibleSetting",
                  kept: false }
            ]
        }
        function test_aSettingTabWhoseGroupGoesOff(data) {
            var objectPage = page("Object/Object")
            var list = findChild(objectPage, "objectList")
            var ids = inSequence(function() {
                var root = list.treeListModel.getRootIndex()
                var on = list.treeListModel.addItem(root, "switched")
                ProjectData.setObjectDataValue(on, data.flag, true)
                return [on, list.treeListModel.addItem(root, "plain")]
            })
            var setFlag = function(value) {
                inSequence(function() { ProjectData.setObjectDataValue(ids[0], data.flag, value) })
                objectPage.readFlags()
            }
            list.refreshPartial()
            list.setSelectedIdList([ids[0]])
            var button = findChild(objectPage, data.tab + "Tab")
            tryVerify(function() { return button.visible && button.enabled }, 1000, "the tab of a group that is on is not offered")
            mouseClick(button)
            tryCompare(objectPage, "currentTab", data.tab)
            var shown = findChild(objectPage, data.page)
            verify(shown !== null && shown.visible, "the tab shows no page")

            setFlag(false)
            compare(objectPage.currentTab, "actionProgram", "the tab of a group that went off is still the current one")
            compare(button.visible, data.kept, "the tab's place")
            verify(!data.kept || !button.enabled, "the tab of a group that is off can be chosen")
            mouseClick(findChild(objectPage, "basicTab"))
            if (data.kept) {
                compare(findChild(objectPage, data.page), shown, "the page went with its group")
                list.setSelectedIdList([ids[1]])
                tryCompare(objectPage, "objectId", ids[1])
                verify(button.visible && !button.enabled, "another object whose group is off loses the tab")
                list.setSelectedIdList([ids[0]])
                tryCompare(objectPage, "objectId", ids[0])
            } else {
                tryVerify(function() { return findChild(objectPage, data.page) === null }, 1000, "the page stayed without its tab")
            }

            setFlag(true)
            verify(button.visible && button.enabled, "the tab did not come back with its group")
            mouseClick(button)
            tryCompare(objectPage, "currentTab", data.tab)
            if (data.kept)
                compare(findChild(objectPage, data.page), shown, "the group on again shows another page")
            list.setSelectedIdList([])
        }

        // The viewport light, invincibility and damage pages live with their tabs: the record
        // chosen before another tab is still chosen on coming back.
        function test_aRecordPageKeepsItsChoiceWhileItsTabStays_data() {
            return [
                { tag: "viewport light", flag: "viewportLightSettingFlag", tab: "viewportLight", page: "objectViewportLightSetting" },
                { tag: "invincibility", flag: "invincibleSettingFlag", tab: "invincible", page: "objectInvincibleSetting" },
                { tag: "damage", flag: "damagedSettingFlag", tab: "damaged", page: "objectDamagedSetting" }
            ]
        }
        function test_aRecordPageKeepsItsChoiceWhileItsTabStays(data) {
            var objectPage = page("Object/Object")
            var list = findChild(objectPage, "objectList")
            var id = inSequence(function() {
                var on = list.treeListModel.addItem(list.treeListModel.getRootIndex(), "records")
                ProjectData.setObjectDataValue(on, data.flag, true)
                return on
            })
            list.refreshPartial()
            list.setSelectedIdList([id])
            var button = findChild(objectPage, data.tab + "Tab")
            tryVerify(function() { return button.visible && button.enabled }, 1000, "the tab is not offered")
            mouseClick(button)
            tryCompare(objectPage, "currentTab", data.tab)
            var shown = findChild(objectPage, data.page)
            verify(shown !== null)
            shown.appendNew()
            var second = shown.focusId
            shown.appendNew()
            shown.focusId = second
            verify(second >= 0 && shown.listModel.rowCount() >= 2, "no second record")

            mouseClick(findChild(objectPage, "basicTab"))
            tryCompare(objectPage, "currentTab", "basic")
            compare(findChild(objectPage, data.page), shown, "the page went when its tab was left")
            mouseClick(button)
            tryCompare(objectPage, "currentTab", data.tab)
            compare(findChild(objectPage, data.page).focusId, second, "the chosen record was lost")
            list.setSelectedIdList([])
        }

        // The action program's toggles and its list pane are kept between sessions, each under
        // a settings group of its own.
        function test_theActionProgramKeepsItsTogglesAndListPane() {
            var objectPage = page("Object/Object")
            var rows = [["emphasisButton", "ObjectActionProgram.emphasisButton", "checked"],
                        ["magnetButton", "ObjectActionProgram.magnetButton", "checked"],
                        ["gridButton", "ObjectActionProgram.griddingButton", "checked"],
                        ["graphItemListButton", "ObjectActionProgram.graphItemRectangle", "enabled"]]
            var before = rows.map(function(row) { return findChild(objectPage, row[0]).checked })
            rows.forEach(function(row) { findChild(objectPage, row[0]).checked = !findChild(objectPage, row[0]).checked })
            findChild(objectPage, "objectGraphItemList").width = 200
            objectPage.destroy()
            tryVerify(function() { return findChild(area, "objectGraphItemList") === null }, 5000, "the page is gone")
            rows.forEach(function(row, i) {
                var kept = Qt.createQmlObject("import Qt.labs.settings 1.0; Settings { category: '" + row[1]
                                              + "'; property var " + row[2] + " }", testCase)
                compare(String(kept[row[2]]), String(!before[i]), row[1])
                kept.destroy()
            })
            var again = page("Object/Object")
            compare(findChild(again, "objectGraphItemList").width, 200, "the list pane comes back at its width")
            rows.forEach(function(row, i) {
                compare(findChild(again, row[0]).checked, !before[i], row[0])
                findChild(again, row[0]).checked = before[i]
            })
            // The three toggles show their state by their icons; the magnet tells what it does.
            rows.slice(0, 3).forEach(function(row) {
                var toggle = findChild(again, row[0])
                for (var turn = 0; turn < 2; turn++) {
                    compare(/_on\.png$/.test(String(toggle.iconSource)), toggle.checked, row[0] + " " + toggle.iconSource)
                    toggle.checked = !toggle.checked
                }
            })
            compare(findChild(again, "magnetButton").tooltip, qsTr("Snap to grid"))
            findChild(again, "objectGraphItemList").width = 180
        }

        // A common action chosen on the graph is edited as a common action: its settings, its
        // commands (which the placed instances' copies follow) and its group, whose members and
        // the box itself are not touched from the graph.
        function test_aCommonActionOnTheGraphIsEditedAsOne() {
            var objectPage = page("Object/Object")
            var list = findChild(objectPage, "objectList")
            var graph = findChild(objectPage, "objectActionGraph")
            var objectId = inSequence(function() {
                var id = list.treeListModel.addItem(list.treeListModel.getRootIndex(), "commoner")
                ProjectData.setObjectDataValue(id, "commonActionSettingFlag", true)
                return id
            })
            var commons = createTemporaryObject(commonModelComponent, testCase, { "itemId": objectId })
            var commonId = inSequence(function() { return commons.appendNew() })
            var actionId = ProjectData.getObjectCommonActionValue2(objectId, commonId, 1, "id")
            list.refreshPartial()
            list.setSelectedIdList([objectId])
            tryCompare(graph, "objectId", objectId)
            tryVerify(function() { return graph.actions.some(function(a) { return a.id === actionId }) })

            graph.actionId = actionId
            compare(graph.commonActionId, commonId)
            var deleteButton = findChild(objectPage, "deleteGraphItemButton")
            verify(!deleteButton.enabled, "the toolbar offers to delete a common action")
            var setting = findChild(findChild(objectPage, "actionSettingPane"), "objectActionSetting")
            verify(setting.commonAction)
            compare(setting.actionId, commonId)
            var commands = setting.commandList
            compare(commands.model.containerType, Gui.CommandContainerCommonAction)
            compare(commands.model.actionId, commonId)
            var wait = {}
            wait[ProjectData.ActionCommandWait] = "{}"
            commands.appendCommands(wait)
            compare(commands.model.rowCount(), 1)

            graph.deleteFocused()
            compare(ProjectData.getCommonActionIdByActionId(objectId, actionId), commonId, "the graph deleted a common action")
            verify(graph.actions.some(function(a) { return a.id === actionId }))

            graph.graph.setFocusGraphItem(Gui.TypeActionGroup, 99999999, -1)
            var groupSetting = findChild(objectPage, "objectActionGroupSetting")
            tryVerify(function() { return groupSetting.visible && groupSetting.commonAction })
            verify(!findChild(groupSetting, "groupMembersButton").enabled, "ordinary actions could join the common group")
            verify(!deleteButton.enabled, "the toolbar offers to delete the common actions' group")
            var ordinary = inSequence(function() { return ProjectData.appendNewObjAction(objectId, 0, 300, -1) })
            graph.graph.setFocusGraphItem(Gui.TypeAction, ordinary, -1)
            verify(deleteButton.enabled, "the toolbar does not offer to delete an ordinary action")
        }

        // With the side list shown, the toolbar's Delete removes what the canvas chose: a
        // shortcut box chosen there takes its action's row in the list, yet only the box goes.
        function test_theToolbarDeleteWithTheListRemovesTheChosenShortcutBox_data() {
            return [
                { tag: "shortcut box", shortcut: true, actionsLeft: 1 },
                { tag: "action box", shortcut: false, actionsLeft: 0 }
            ]
        }
        function test_theToolbarDeleteWithTheListRemovesTheChosenShortcutBox(data) {
            var objectPage = page("Object/Object")
            var list = findChild(objectPage, "objectList")
            var graph = findChild(objectPage, "objectActionGraph")
            var objectId = inSequence(function() {
                return list.treeListModel.addItem(list.treeListModel.getRootIndex(), "shortcutter")
            })
            var actionId = inSequence(function() { return ProjectData.appendNewObjAction(objectId, 0, 0, -1) })
            list.refreshPartial()
            list.setSelectedIdList([objectId])
            tryCompare(graph, "objectId", objectId)
            tryVerify(function() { return graph.actions.length === 1 })
            var shortcut = graph.graph.makeShortcut(actionId)
            verify(shortcut >= 0)
            graph.refresh()
            compare(graph.actions[0].shortcuts.length, 1)

            findChild(objectPage, "graphItemListButton").checked = true
            var itemList = findChild(objectPage, "objectGraphItemList")
            tryVerify(function() { return itemList.visible })
            graph.graph.setFocusGraphItem(Gui.TypeAction, actionId, data.shortcut ? shortcut : -1)
            tryVerify(function() { return JSON.stringify(itemList.selectedTypeIds()) === JSON.stringify([[Gui.TypeAction, actionId]]) },
                      5000, "the list does not show the chosen box's action: " + JSON.stringify(itemList.selectedTypeIds()))
            var button = findChild(objectPage, "deleteGraphItemButton")
            tryVerify(function() { return button.enabled })
            mouseClick(button)
            tryVerify(function() { return graph.actions.length === data.actionsLeft }, 5000,
                      "actions left: " + graph.actions.length)
            if (data.actionsLeft > 0)
                compare(graph.actions[0].shortcuts.length, 0, "the shortcut box is still there")
            compare(UndoRedo.lastTransactionName(), "removeObjAction/Link/Group")
            UndoRedo.undo()
            graph.refresh()
            compare(graph.actions.length, 1)
            compare(graph.actions[0].shortcuts.length, 1, "one undo did not bring the box back")
        }

        // The no-edit cursor of a hidden edit layer shows on a part tab too; a shown layer's part
        // tab shows no tool cursor.
        function test_aHiddenEditLayerShowsItsCursorOnEveryTab() {
            var scene = page("Scene/Scene")
            var sceneList = null
            tryVerify(function() { sceneList = findChild(scene, "sceneList"); return sceneList !== null })
            var canvas = findChild(scene, "sceneLayoutCanvas")
            canvas.navigatorVisible = false
            var id = sceneList.addItem(null)
            tryCompare(scene, "sceneId", id)
            scene.currentTab = 2
            tryCompare(canvas, "partTab", Gui.ItemTypeScenePhysics)
            var pointer = findChild(canvas, "sceneLayoutMouseArea")
            var content = canvasContent(canvas)
            var flick = findChild(canvas, "sceneLayoutView").flickableItem
            mouseMove(content, flick.contentX + 60, flick.contentY + 40)
            tryVerify(function() { return pointer.containsMouse })
            var front = findChild(canvas, "sceneFrontItem")
            verify(!front.drawModeVisible, "a part tab shows a tool cursor")
            var layerView = findChild(scene, "sceneLayerListView")
            layerView.setLayerShown(canvas.layerIndex, false)
            verify(canvas.editProhibited)
            verify(front.drawModeVisible, "a hidden edit layer shows no no-edit cursor on a part tab")
            layerView.setLayerShown(canvas.layerIndex, true)
            scene.currentTab = 0
        }

        // A new scene on the page, once the view shows its corner: the view scrolls there only
        // when it is laid out for the scene, and a scroll asked for before would be undone.
        // The canvas's content: the tests point at its pixels, margins included, wherever the
        // view is scrolled.
        function canvasContent(canvas) { return findChild(canvas, "sceneLayoutView").flickableItem.contentItem }

        function newSceneCanvas() {
            var scene = page("Scene/Scene")
            var sceneList = null
            tryVerify(function() { sceneList = findChild(scene, "sceneList"); return sceneList !== null })
            var canvas = findChild(scene, "sceneLayoutCanvas")
            canvas.navigatorVisible = false
            var id = sceneList.addItem(null)
            tryCompare(scene, "sceneId", id)
            tryVerify(function() { return !canvas.originPending }, 5000, "the view never went to the scene's corner")
            return { "scene": scene, "canvas": canvas, "id": id }
        }

        // A new scene on the page, the view's point (60, 60) in the canvas's pixels, and a disk
        // placed there on the edit layer.
        function diskCanvas() {
            var made = newSceneCanvas()
            var scene = made.scene, canvas = made.canvas, id = made.id
            var flick = findChild(canvas, "sceneLayoutView").flickableItem
            var at = [flick.contentX + 60, flick.contentY + 60]
            var disk = inSequence(function() {
                return canvas.partItem(canvas.layerIndex).createScenePart(at[0] - canvas.sceneOrigin.x, at[1] - canvas.sceneOrigin.y,
                                                                          Gui.ItemTypeScenePhysics, Gui.PhysicsTypeDisk)
            })
            verify(disk >= 0)
            canvas.refreshParts()
            return { "scene": scene, "canvas": canvas, "id": id, "disk": disk, "at": at,
                     "pointer": findChild(canvas, "sceneLayoutMouseArea"),
                     "content": canvasContent(canvas),
                     "panel": findChild(scene, "ScenePartsTilesetObjectPhysicsOthers"),
                     "tiles": findChild(scene, "sceneTilesetList") }
        }

        // The parts panel's tab, not the list the page shows beside it, chooses what the canvas
        // does: its tileset tab paints tiles and takes the tool letters, also beside the portals,
        // with the tile menu; its part tabs edit parts. The page's tab chooses the kind of part a
        // press takes (its scene tab keeps the kind, objects on a new page), and a part the press
        // focuses shows its tab in both at the press; a press on the part already focused leaves
        // the tabs. A rubber band that focuses nothing shows the tab of its kind at its release.
        // The page's portal tab edits portals.
        function test_thePartsPanelsTabChoosesWhatTheCanvasDoes_data() {
            return [{ "tag": "tileset tab beside the placed objects", "host": 1, "panel": 0, "menu": "tile",
                      "letters": true, "focused": false, "hostAfter": 1, "panelAfter": 0 },
                    { "tag": "physics tab beside the scenes", "host": 0, "panel": 2, "menu": "physics",
                      "letters": false, "focused": false, "hostAfter": 0, "panelAfter": 2,
                      "hostReleased": 1, "panelReleased": 1 },
                    { "tag": "others tab beside the physics parts", "host": 2, "panel": 3, "menu": "others",
                      "letters": false, "focused": true, "hostAfter": 2, "panelAfter": 2 },
                    { "tag": "others tab beside the physics parts, the disk focused", "host": 2, "panel": 3,
                      "menu": "others", "letters": false, "focusedBefore": true, "focused": true, "hostAfter": 2,
                      "panelAfter": 3 },
                    { "tag": "tileset tab beside the portals", "host": 4, "panel": 0, "menu": "portal",
                      "letters": true, "focused": false, "hostAfter": 4, "panelAfter": 0 }]
        }
        function test_thePartsPanelsTabChoosesWhatTheCanvasDoes(data) {
            var c = diskCanvas()
            c.tiles.setMode(Gui.DrawModeBounding)
            c.scene.currentTab = data.host
            c.panel.focusTab(data.panel)
            compare(findChild(c.canvas, "sceneLayoutPopup").current, data.menu, "the menu's target")
            // The keys go to the test's window, whatever window an earlier case showed.
            c.canvas.Window.window.requestActivate()
            tryVerify(function() { return c.canvas.Window.active })
            c.canvas.forceActiveFocus()
            keyClick(Qt.Key_D)
            compare(c.tiles.drawMode, data.letters ? Gui.DrawModePen : Gui.DrawModeBounding, "the letter D")
            if (data.focusedBefore)
                c.canvas.focusHandle.setFocusIdList([c.disk])
            mousePress(c.content, c.at[0] + 4, c.at[1] + 4)
            compare(c.canvas.focusHandle.getFocusIdList(), data.focused ? [c.disk] : [], "the press on the disk")
            compare(c.scene.currentTab, data.hostAfter, "the page's tab at the press")
            compare(c.panel.currentIndex, data.panelAfter, "the panel's tab at the press")
            mouseRelease(c.content, c.at[0] + 4, c.at[1] + 4)
            var released = data.hostReleased !== undefined
            compare(c.scene.currentTab, released ? data.hostReleased : data.hostAfter, "the page's tab after the release")
            compare(c.panel.currentIndex, released ? data.panelReleased : data.panelAfter, "the panel's tab after the release")
            c.tiles.setMode(Gui.DrawModePen)
            c.scene.currentTab = 0
        }

        // The panel's tab switched on its own leaves the parts focused of the page's tab, and the
        // menu's Delete takes them through their own list.
        function test_thePanelsTabAloneLeavesTheFocusedParts() {
            var c = diskCanvas()
            c.scene.currentTab = Gui.ItemTypeScenePhysics
            c.canvas.focusHandle.setFocusIdList([c.disk])
            c.panel.focusTab(c.panel.tabOthers)
            compare(c.canvas.focusHandle.getFocusIdList(), [c.disk], "the panel's tab let go of the disk")
            c.canvas.deleteParts()
            verify(ProjectData.getScenePartDataValue(true, c.id, c.disk, "type") === undefined, "the disk was not deleted")
            c.scene.currentTab = 0
        }

        // An undo or redo asked for while a part is dragged leaves the drag going on to its
        // release, which closes it as one step; Escape takes the drag back at once.
        function test_anUndoAskedForDuringAPartDragLeavesTheDrag_data() {
            return [{ "tag": "undo asked for", "byRequest": true }, { "tag": "Escape", "byRequest": false }]
        }
        function test_anUndoAskedForDuringAPartDragLeavesTheDrag(data) {
            var c = diskCanvas()
            c.scene.currentTab = Gui.ItemTypeScenePhysics
            tryCompare(c.canvas, "partTab", Gui.ItemTypeScenePhysics)
            var x = function() { return ProjectData.getScenePartDataValue(true, c.id, c.disk, "x") }
            var start = x()
            mousePress(c.content, c.at[0] + 4, c.at[1] + 4)
            mouseMove(c.content, c.at[0] + 24, c.at[1] + 4, -1, Qt.LeftButton)
            var moved = x()
            verify(moved !== start, "the drag moved nothing")
            if (data.byRequest)
                ProjectData.cancelOperationRequested()
            else
                c.canvas.cancelGesture(false)
            mouseMove(c.content, c.at[0] + 64, c.at[1] + 4, -1, Qt.LeftButton)
            mouseRelease(c.content, c.at[0] + 64, c.at[1] + 4)
            verify(!UndoRedo.inTransaction(), "the release left the drag's step open")
            if (!data.byRequest) {
                compare(x(), start, "Escape left the disk where it was dragged")
                return
            }
            verify(x() !== moved, "the drag stopped at the undo asked for")
            UndoRedo.undo()
            compare(x(), start, "the drag is not one step")
            c.scene.currentTab = 0
        }

        // A hidden edit layer takes no hover, and a kind being placed shows only its ghost: in
        // neither is the part under the pointer marked.
        function test_aHiddenEditLayerMarksNoPartUnderThePointer_data() {
            return [{ "tag": "shown", "shown": true, "placing": false },
                    { "tag": "hidden", "shown": false, "placing": false },
                    { "tag": "a kind placed", "shown": true, "placing": true }]
        }
        function test_aHiddenEditLayerMarksNoPartUnderThePointer(data) {
            var c = diskCanvas()
            c.scene.currentTab = Gui.ItemTypeScenePhysics
            tryCompare(c.canvas, "partTab", Gui.ItemTypeScenePhysics)
            var layerView = findChild(c.scene, "sceneLayerListView")
            layerView.setLayerShown(c.canvas.layerIndex, data.shown)
            if (data.placing) {
                c.panel.pickKind(Gui.PhysicsTypeExplosion)
                tryVerify(function() { return c.canvas.placing })
            }
            c.canvas.focusHandle.hoverFocusId = -1
            c.pointer.moveTo(c.at[0] + 4, c.at[1] + 4, Qt.NoModifier)
            if (data.placing)
                verify(c.canvas.ghostXy !== null, "the kind placed shows no ghost")
            compare(c.canvas.focusHandle.hoverFocusId, data.shown && !data.placing ? c.disk : -1)
            c.panel.clearPick()
            layerView.setLayerShown(c.canvas.layerIndex, true)
            c.scene.currentTab = 0
        }

        // The ghost of the pick being placed lives through what clears it in the part items: a
        // scene of as many layers, whose items stay, or a layer added, which moves their indices.
        function test_theGhostOfThePickOutlivesASceneOrLayerChange_data() {
            return [{ "tag": "another scene", "layer": false }, { "tag": "a layer added", "layer": true }]
        }
        function test_theGhostOfThePickOutlivesASceneOrLayerChange(data) {
            var c = diskCanvas()
            c.scene.currentTab = Gui.ItemTypeScenePhysics
            tryCompare(c.canvas, "partTab", Gui.ItemTypeScenePhysics)
            c.panel.pickKind(Gui.PhysicsTypeExplosion)
            tryVerify(function() { return c.canvas.placing })
            var ghostShown = function(when) {
                var flick = findChild(c.canvas, "sceneLayoutView").flickableItem
                c.pointer.moveTo(flick.contentX + 100, flick.contentY + 100, Qt.NoModifier)
                verify(c.canvas.ghostXy !== null, when + ": the pointer is off the scene")
                var item = c.canvas.partItem(c.canvas.layerIndex)
                compare(item.hoverItemType, Gui.ItemTypeScenePhysics, when + ": the ghost's kind")
                compare(item.hoverFocusId, Gui.PhysicsTypeExplosion, when + ": the ghost's type")
            }
            ghostShown("before")
            if (data.layer) {
                var layers = c.canvas.layerCount
                findChild(c.scene, "sceneLayerBar").addLayer()
                tryCompare(c.canvas, "layerCount", layers + 1)
            } else {
                var other = findChild(c.scene, "sceneList").addItem(null)
                tryCompare(c.scene, "sceneId", other)
                tryVerify(function() { return !c.canvas.originPending }, 5000, "the view never went to the scene's corner")
            }
            verify(c.canvas.placing, "the pick was dropped")
            ghostShown("after")
            c.panel.clearPick()
            c.scene.currentTab = 0
        }

        // A scene position asked for is taken by a press as any press is: not on a hidden edit
        // layer (the release says why), and the next paste goes there too. The pointer stays the
        // arrow: the focus handles draw the cross-hair.
        function test_aScenePositionIsTakenByAPressThatMayEdit() {
            var c = diskCanvas()
            var given = []
            c.canvas.selectScenePosition(function(x, y) { given.push([x, y]) })
            compare(c.canvas.focusHandle.mode, FocusHandleItem.ModeCrossMouse)
            compare(c.pointer.cursorShape, Qt.ArrowCursor, "the pointer is not the arrow")
            var layerView = findChild(c.scene, "sceneLayerListView")
            layerView.setLayerShown(c.canvas.layerIndex, false)
            applicationWindow.alerts = []
            applicationWindow.alertContainers = []
            mouseClick(c.content, c.at[0] + 40, c.at[1])
            compare(given, [], "a press on a hidden edit layer gave the position")
            compare(applicationWindow.alerts.length, 1, "the release did not say why")
            verify(applicationWindow.alertContainers[0] === c.canvas, "the alert is not shown over the page")
            compare(c.canvas.focusHandle.mode, FocusHandleItem.ModeCrossMouse, "the refused press ended the request")
            layerView.setLayerShown(c.canvas.layerIndex, true)
            var at = [c.at[0] + 48, c.at[1] + 8]
            var dot = [Math.floor((at[0] - c.canvas.sceneOrigin.x) / c.canvas.scaling),
                       Math.floor((at[1] - c.canvas.sceneOrigin.y) / c.canvas.scaling)]
            mouseClick(c.content, at[0], at[1])
            compare(given, [dot], "the press gave no position, or another")
            compare(ProjectData.getTilePasteInfo(), [dot[0], dot[1], 0], "the next tile paste does not go there")
            compare(ProjectData.getScenePartPasteInfo(), [dot[0], dot[1], 0], "the next part paste does not go there")
            compare(c.canvas.focusHandle.mode, -1)
            compare(c.pointer.cursorShape, Qt.ArrowCursor)
        }

        // In a part tab the release of the press that took a scene position does nothing more:
        // the tile tab's release does not frame or preview the palette's brush there.
        function test_theReleaseAfterAScenePositionInAPartTabDoesNothingMore() {
            var c = diskCanvas()
            c.scene.currentTab = Gui.ItemTypeScenePhysics
            tryCompare(c.canvas, "partTab", Gui.ItemTypeScenePhysics)
            var front = findChild(c.canvas, "sceneFrontItem")
            var given = []
            c.canvas.selectScenePosition(function(x, y) { given.push([x, y]) })
            var at = [c.at[0] + 120, c.at[1] + 40]
            mouseMove(c.content, at[0], at[1])
            front.setSelection("")
            mouseClick(c.content, at[0], at[1])
            compare(given.length, 1, "the press gave no position")
            compare(front.selectionCount, 0, "the release framed the tile brush")
            compare(c.canvas.focusHandle.getFocusIdList(), [], "the pick focused a part")
            c.scene.currentTab = 0
        }

        // The press that places a disk and the drag from it that sizes it are one step, closed at
        // the release, which finishes the disk (opaque, at least a dot wide): one undo takes the
        // disk away, never leaving it half made.
        function test_aPlacedDiskAndTheDragThatSizesItAreOneStep() {
            var c = diskCanvas()
            c.panel.focusTab(c.panel.tabPhysics)
            tryCompare(c.canvas, "partTab", Gui.ItemTypeScenePhysics)
            c.panel.pickKind(Gui.PhysicsTypeDisk)
            tryVerify(function() { return c.canvas.placing })
            var from = [c.at[0] + 120, c.at[1] + 20]
            // how far the press is dragged, in the pointer's pixels
            var cases = [["a click", 0], ["a drag", 40]]
            cases.forEach(function(d) {
                mousePress(c.content, from[0], from[1])
                var placed = c.canvas.focusHandle.focusId
                verify(placed >= 0 && placed !== c.disk, d[0] + ": no disk was placed")
                var value = function(key) { return ProjectData.getScenePartDataValue(true, c.id, placed, key) }
                var made = value("width")
                if (d[1] > 0)
                    mouseMove(c.content, from[0] + d[1], from[1] + d[1], -1, Qt.LeftButton)
                mouseRelease(c.content, from[0] + d[1], from[1] + d[1])
                verify(!UndoRedo.inTransaction(), d[0] + ": the release left the step open")
                compare(value("a"), 255, d[0] + ": the release left the disk unfinished")
                if (d[1] > 0)
                    verify(value("width") > made, "the drag did not size the disk")
                UndoRedo.undo()
                verify(value("type") === undefined, d[0] + ": one undo left the disk, half made")
            })
            c.panel.clearPick()
        }

        // Zoomed out, the canvas is smaller than the view: a press in the view beyond its right or
        // bottom edge still reaches the canvas and drops the part focus, and the canvas scrolls no
        // further for it.
        function test_aPressBeyondAZoomedOutCanvasDropsTheFocus() {
            var scene = page("Scene/Scene")
            var sceneList = null
            tryVerify(function() { sceneList = findChild(scene, "sceneList"); return sceneList !== null })
            var canvas = findChild(scene, "sceneLayoutCanvas")
            canvas.navigatorVisible = false
            var id = sceneList.addItem(null)
            tryCompare(scene, "sceneId", id)
            scene.currentTab = Gui.ItemTypeScenePhysics
            tryCompare(canvas, "partTab", Gui.ItemTypeScenePhysics)
            var disk = inSequence(function() {
                return canvas.partItem(canvas.layerIndex).createScenePart(20, 20, Gui.ItemTypeScenePhysics, Gui.PhysicsTypeDisk)
            })
            verify(disk >= 0)
            canvas.scaling = 0.05
            var view = findChild(canvas, "sceneLayoutView"), flick = view.flickableItem
            var pointer = findChild(canvas, "sceneLayoutMouseArea")
            var size = function() { return [flick.contentWidth, flick.contentHeight] }
            var canvasSize = [(canvas.sceneWidth + 2 * canvas.horzMargin) * canvas.scaling,
                              (canvas.sceneHeight + 2 * canvas.vertMargin) * canvas.scaling]
            tryVerify(function() { return canvasSize[0] + 20 < view.viewport.width && canvasSize[1] + 20 < view.viewport.height },
                      2000, "the zoomed out canvas still fills the view")
            compare(size(), canvasSize, "the canvas scrolls beyond its own size")
            // pressed point in the view, beyond which edge
            var cases = [[[canvasSize[0] + 10, 5], "right"], [[5, canvasSize[1] + 10], "bottom"],
                         [[canvasSize[0] + 10, canvasSize[1] + 10], "right and bottom"]]
            cases.forEach(function(c) {
                canvas.focusHandle.setFocusIdList([disk])
                mouseClick(view, c[0][0], c[0][1])
                compare(canvas.focusHandle.getFocusIdList(), [], "a press beyond the " + c[1] + " edge kept the focus")
            })
            compare(size(), canvasSize, "the wider pointer area made the canvas scroll further")
            canvas.scaling = 1
            scene.currentTab = 0
        }

        // The middle button pans the view past the canvas's edges; the pointer area goes with
        // the view, so a press anywhere in sight is taken, at the canvas's point shown there.
        function test_aPressAnywhereInAPannedViewIsTaken_data() {
            return [{ "tag": "past the left and top edges", "far": false },
                    { "tag": "past the right and bottom edges", "far": true }]
        }
        function test_aPressAnywhereInAPannedViewIsTaken(data) {
            var c = newSceneCanvas()
            var view = findChild(c.canvas, "sceneLayoutView"), flick = view.flickableItem
            var past = 150
            var panned = data.far ? [flick.contentWidth - view.viewport.width + past, flick.contentHeight - view.viewport.height + past]
                                  : [-past, -past]
            flick.contentX = panned[0]
            flick.contentY = panned[1]
            compare([flick.contentX, flick.contentY], panned, "the view did not stay panned")
            // In sight, beside the canvas, away from the tool buttons over the view's corner.
            var inView = [data.far ? view.viewport.width - 20 : 20, view.viewport.height / 2]
            var shown = [panned[0] + inView[0], panned[1] + inView[1]]
            var dot = [Math.floor((shown[0] - c.canvas.sceneOrigin.x) / c.canvas.scaling),
                       Math.floor((shown[1] - c.canvas.sceneOrigin.y) / c.canvas.scaling)]
            ProjectData.setTilePasteInfo(12345, 12345, 0)
            mouseClick(view.viewport, inView[0], inView[1])
            compare(ProjectData.getTilePasteInfo(), [dot[0], dot[1], 0], "the press was not taken, or at another point")
            compare(findChild(c.canvas, "layoutPositionLabel").text,
                    "%1, %2 (%3, %4)".arg(Math.floor(dot[0] / c.canvas.tileWidth)).arg(Math.floor(dot[1] / c.canvas.tileHeight))
                                     .arg(dot[0]).arg(dot[1]), "the label shows another point")
        }

        // A right press on a part focuses it before the layout menu opens, so the menu's entries
        // act on that part and not on the one focused before; a right press beside every part
        // drops the focus. Focusing alone leaves no undo step.
        function test_aRightPressFocusesThePartUnderItBeforeTheMenu() {
            var scene = page("Scene/Scene")
            var sceneList = null
            tryVerify(function() { sceneList = findChild(scene, "sceneList"); return sceneList !== null })
            var canvas = findChild(scene, "sceneLayoutCanvas")
            canvas.navigatorVisible = false
            var id = sceneList.addItem(null)
            tryCompare(scene, "sceneId", id)
            scene.currentTab = 2
            tryCompare(canvas, "partTab", Gui.ItemTypeScenePhysics)
            var content = canvasContent(canvas)
            var flick = findChild(canvas, "sceneLayoutView").flickableItem
            var menu = findChild(canvas, "sceneLayoutPopup")
            // Points of the view in the canvas's pixels, and the same in the scene's.
            var at = function(dx, dy) { return [flick.contentX + dx, flick.contentY + dy] }
            var inScene = function(p) { return [p[0] - canvas.sceneOrigin.x, p[1] - canvas.sceneOrigin.y] }
            var disks = [at(60, 60), at(160, 60)].map(function(p) {
                var xy = inScene(p)
                return inSequence(function() {
                    return canvas.partItem(canvas.layerIndex).createScenePart(xy[0], xy[1], Gui.ItemTypeScenePhysics,
                                                                              Gui.PhysicsTypeDisk)
                })
            })
            verify(disks[0] >= 0 && disks[1] >= 0)
            canvas.refreshParts()
            // pressed point, focus before, focus after
            var cases = [[at(164, 64), [disks[0]], [disks[1]], "a right press on a part did not focus it"],
                         [at(64, 64), [disks[1]], [disks[0]], "a right press on the other part did not focus it"],
                         [at(260, 200), [disks[0]], [], "a right press beside every part kept the focus"]]
            cases.forEach(function(c) {
                canvas.focusHandle.setFocusIdList(c[1])
                mouseClick(content, c[0][0], c[0][1], Qt.RightButton)
                tryVerify(function() { return menu.__popupVisible }, 5000, "the right press opened no menu")
                compare(canvas.focusHandle.getFocusIdList(), c[2], c[3])
                compare(canvas.focusHandle.mode, -1, "the right press left a rubber band")
                compare(UndoRedo.lastTransactionName(), "scenePart onPressed")
                menu.__dismissMenu()
                tryVerify(function() { return !menu.__popupVisible })
            })
            // The last step is still the second disk's placing.
            UndoRedo.undo()
            verify(ProjectData.getScenePartDataValue(true, id, disks[1], "type") === undefined,
                   "focusing by a right press left an undo step")
            UndoRedo.redo()
            canvas.refreshParts()

            // Delete from the menu takes the part pressed, not the one focused before.
            canvas.focusHandle.setFocusIdList([disks[0]])
            mouseClick(content, at(164, 64)[0], at(164, 64)[1], Qt.RightButton)
            tryVerify(function() { return menu.__popupVisible })
            findChild(canvas, "deleteMi").trigger()
            menu.__dismissMenu()
            compare(ProjectData.getScenePartDataValue(true, id, disks[0], "type"), Gui.PhysicsTypeDisk,
                    "the part focused before the right press was deleted")
            verify(ProjectData.getScenePartDataValue(true, id, disks[1], "type") === undefined,
                   "the part pressed was not deleted")

            // Each left press is the step of what it does: focusing, or placing a kind.
            var palette = findChild(scene, "ScenePartsTilesetObjectPhysicsOthers")
            mouseClick(content, at(64, 64)[0], at(64, 64)[1])
            compare(UndoRedo.lastTransactionName(), "scenePart onPressed")
            palette.pickKind(Gui.PhysicsTypeExplosion)
            tryVerify(function() { return canvas.placing })
            mouseClick(content, at(200, 160)[0], at(200, 160)[1])
            compare(UndoRedo.lastTransactionName(), "CreateScenePart")
            // A press that places takes no part under it, also when the kind could not be made.
            canvas.focusHandle.setFocusIdList([])
            palette.pickKind(Gui.PhysicsTypeForce + 1)
            mouseClick(content, at(64, 64)[0], at(64, 64)[1])
            compare(canvas.focusHandle.getFocusIdList(), [], "a placing press focused the part under it")
            palette.clearPick()
            scene.currentTab = 0
        }

        // A press on a side of a portal whose two sides lie in this scene chooses the portal in the
        // list, and its settings take the pressed side as the base side; a portal chosen in the
        // list afterwards is focused on that side too, or on the other when that one lies
        // elsewhere.
        function test_aPressOnAPortalsSideMakesItTheBaseSide() {
            var scene = page("Scene/Scene")
            var sceneList = null
            tryVerify(function() { sceneList = findChild(scene, "sceneList"); return sceneList !== null })
            var canvas = findChild(scene, "sceneLayoutCanvas")
            canvas.navigatorVisible = false
            var id = sceneList.addItem(null)
            tryCompare(scene, "sceneId", id)
            var other = sceneList.addItem(null)
            sceneList.setSelectedIdList([id])
            tryCompare(scene, "sceneId", id)
            var flick = findChild(canvas, "sceneLayoutView").flickableItem
            canvas.scrollTo(0, 0)
            // Both sides in sight: dots from the view's corner.
            var corner = [Math.ceil((flick.contentX - canvas.sceneOrigin.x) / canvas.scaling),
                          Math.ceil((flick.contentY - canvas.sceneOrigin.y) / canvas.scaling)]
            var at = function(dx) { return [corner[0] + dx, corner[1] + 20] }
            var portals = createTemporaryObject(portalsComponent, testCase)
            var add = function(name, scenes, sides) {
                return inSequence(function() {
                    var added = portals.addItem(portals.getRootIndex(), name)
                    for (var idx = 0; idx < 2; idx++) {
                        var values = { "sceneId": scenes[idx], "layerIndex": 0, "x": sides[idx][0], "y": sides[idx][1],
                                       "width": 40, "height": 40 }
                        for (var key in values)
                            ProjectData.setTransitionPortalAreaValue(added, idx, key, values[key])
                    }
                    return added
                })
            }
            var both = add("both", [id, id], [at(20), at(120)])
            var first = add("first here", [id, other], [at(220), at(20)])
            scene.currentTab = Gui.ItemTypePortal
            tryCompare(canvas, "partTab", Gui.ItemTypePortal)
            scene.portalList.refreshPartial()
            tryVerify(function() { return scene.portalList.treeListModel.exists(both) }, 5000, "the portal is not listed")
            canvas.refreshParts()
            var content = canvasContent(canvas)
            var portalSetting = findChild(scene, "portalSetting")
            // pressed dot, portal and side focused, base side of the settings
            var pressed = [[at(140), both, 1], [at(40), both, 0], [at(240), first, 0], [at(140), both, 1]]
            pressed.forEach(function(c) {
                mouseClick(content, canvas.sceneOrigin.x + c[0][0] * canvas.scaling,
                           canvas.sceneOrigin.y + c[0][1] * canvas.scaling)
                compare([canvas.focusHandle.focusId, canvas.focusHandle.focusIdx], [c[1], c[2]], "the press focused no side")
                tryCompare(portalSetting, "portalId", c[1], 5000, "the pressed portal is not chosen in the list")
                compare(portalSetting.baseIndex, c[2], "the pressed side is not the base side")
            })
            // side B stays the base side asked for
            var chosen = [[first, 0, "a portal whose side B lies elsewhere"], [both, 1, "a portal with both sides here"]]
            chosen.forEach(function(c) {
                scene.portalList.forceActiveFocus()
                scene.portalList.setSelectedIdList([c[0]])
                tryCompare(canvas.focusHandle, "focusId", c[0], 5000, c[2])
                compare(canvas.focusHandle.focusIdx, c[1], c[2])
                tryCompare(portalSetting, "portalId", c[0])
                compare(portalSetting.baseIndex, c[1], c[2])
            })
            scene.currentTab = 0
        }

        // The tool letters choose the tool whatever modifier is held with them.
        function test_theToolLettersHoldWithAnyModifier() {
            var scene = page("Scene/Scene")
            var sceneList = null
            tryVerify(function() { sceneList = findChild(scene, "sceneList"); return sceneList !== null })
            var canvas = findChild(scene, "sceneLayoutCanvas")
            canvas.navigatorVisible = false
            var id = sceneList.addItem(null)
            tryCompare(scene, "sceneId", id)
            var tiles = findChild(scene, "sceneTilesetList")
            var cases = [[Qt.Key_E, Qt.ControlModifier, Gui.DrawModeEraser],
                         [Qt.Key_F, Qt.ShiftModifier, Gui.DrawModeBucket],
                         [Qt.Key_S, Qt.ControlModifier | Qt.ShiftModifier, Gui.DrawModeRectangle],
                         [Qt.Key_R, Qt.AltModifier, Gui.DrawModeBounding],
                         [Qt.Key_D, Qt.NoModifier, Gui.DrawModePen]]
            // A window of another case may have taken the keyboard.
            var shown = canvas.Window.window
            shown.requestActivate()
            tryVerify(function() { return shown.active })
            canvas.forceActiveFocus()
            tiles.setMode(Gui.DrawModeRectangle)
            cases.forEach(function(c) {
                keyClick(c[0], c[1])
                compare(tiles.drawMode, c[2], "the letter " + c[0] + " with the modifiers " + c[1])
            })
        }

        // A stroke's undo and redo ask for the refresh of its layer by the layer's index, as
        // every listener reads it, also where the layer's id is another number.
        SignalSpy { id: layerRefreshes; target: ProjectData; signalName: "sceneLayerRefreshRequested" }
        function test_aStrokesRefreshNamesItsLayerByIndex() {
            var c = newSceneCanvas()
            var canvas = c.canvas
            tryCompare(canvas, "partTab", 0)
            var bar = findChild(c.scene, "sceneLayerBar")
            var layers = findChild(c.scene, "sceneLayerListView")
            if (canvas.layerCount < 2)
                bar.addLayer()
            // The first layer gone, the layer now first keeps its id.
            layers.setCurrentIndex(0)
            layers.deleteLayer()
            canvas.reload()
            compare(canvas.layerIndex, 0)
            verify(ProjectData.getSceneLayerId(c.id, 0) !== 0, "the layer's id is its index")
            var item = canvas.editItem()
            var flick = findChild(canvas, "sceneLayoutView").flickableItem
            canvas.scrollTo(0, 0)
            var size = [canvas.tileWidth * canvas.scaling, canvas.tileHeight * canvas.scaling]
            var cell = [Math.max(0, Math.ceil((flick.contentX - canvas.sceneOrigin.x) / size[0])) + 1,
                        Math.max(0, Math.ceil((flick.contentY - canvas.sceneOrigin.y) / size[1])) + 1]
            inSequence(function() { item.drawTile(cell[0], cell[1], 1, Qt.rect(0, 0, 1, 1), cell[0], cell[1]) })
            findChild(c.scene, "sceneTilesetList").setMode(Gui.DrawModeEraser)
            mouseClick(canvasContent(canvas), canvas.sceneOrigin.x + (cell[0] + 0.5) * size[0],
                       canvas.sceneOrigin.y + (cell[1] + 0.5) * size[1])
            compare(UndoRedo.lastTransactionName(), "DrawTile")
            compare(item.getTileInfo(cell[0], cell[1])[0], -1, "the eraser left the tile")
            ;["undo", "redo"].forEach(function(step) {
                layerRefreshes.clear()
                UndoRedo[step]()
                compare(layerRefreshes.count, 1, "the " + step + " did not end with one refresh")
                compare(layerRefreshes.signalArguments[0][0], c.id)
                compare(layerRefreshes.signalArguments[0][1], 0, "the " + step + "'s refresh names another layer")
            })
            findChild(c.scene, "sceneTilesetList").setMode(Gui.DrawModePen)
        }

        // Ctrl+A is told to a tutorial whether the range tool took the layer or not.
        function test_ctrlAIsToldToATutorialWhateverTheTool() {
            var scene = page("Scene/Scene")
            var sceneList = null
            tryVerify(function() { sceneList = findChild(scene, "sceneList"); return sceneList !== null })
            var canvas = findChild(scene, "sceneLayoutCanvas")
            canvas.navigatorVisible = false
            var id = sceneList.addItem(null)
            tryCompare(scene, "sceneId", id)
            tryCompare(canvas, "partTab", 0)
            var tiles = findChild(scene, "sceneTilesetList")
            var shown = canvas.Window.window
            shown.requestActivate()
            tryVerify(function() { return shown.active })
            canvas.forceActiveFocus()
            var steps = [1, 2].map(function(i) { return { "id": i, "condition": "shortcut,Ctrl+A", "icon": "click" } })
            TutorialManager.onReceived("start\x01var scenario = " + JSON.stringify(steps) + ";\x01-1")
            compare(tutorialSteps.currentStepId, 1, "the scenario did not start")
            tiles.setMode(Gui.DrawModeEraser)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            compare(canvas.boundingRects.length, 0, "Ctrl+A selected with the eraser")
            compare(tutorialSteps.currentStepId, 2, "Ctrl+A with the eraser was not told")
            tiles.setMode(Gui.DrawModeBounding)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            var grid = canvas.editItem()
            compare(canvas.boundingRects, [[0, 0, grid.horzTileCount, grid.vertTileCount]],
                    "Ctrl+A did not reach from the first cell to the tile counts")
            // The selection is the scene's: the navigator outlines it as the canvas does.
            compare(findChild(canvas, "navigatorFrontItem").boundingList, canvas.boundingRects,
                    "the navigator does not outline the scene's selection")
            compare(findChild(canvas, "sceneFrontItem").boundingList, canvas.boundingRects)
            verify(!TutorialManager.isTutorialRunning(), "Ctrl+A with the range tool was not told")
        }

        // Every shortcut of the canvas is told to a tutorial before it acts, in every tab: Ctrl+A
        // in a part tab, an arrow held with Ctrl or Alt as the arrow, and Alt+Left or Alt+Right
        // with no layer to step to, which still take the key and step nowhere.
        function test_theCanvasShortcutsAreToldInEveryTab_data() {
            return [{ "tag": "Ctrl+A in the physics tab", "tab": 2, "key": Qt.Key_A, "modifiers": Qt.ControlModifier,
                      "name": "Ctrl+A" },
                    { "tag": "Ctrl+Left in the physics tab", "tab": 2, "key": Qt.Key_Left, "modifiers": Qt.ControlModifier,
                      "name": "Left" },
                    { "tag": "Alt+Down in the tile tab", "tab": 0, "key": Qt.Key_Down, "modifiers": Qt.AltModifier,
                      "name": "Down" },
                    { "tag": "Alt+Left without layers", "tab": 2, "key": Qt.Key_Left, "modifiers": Qt.AltModifier,
                      "name": "Alt+Left", "noLayers": true },
                    { "tag": "Alt+Right without layers", "tab": 0, "key": Qt.Key_Right, "modifiers": Qt.AltModifier,
                      "name": "Alt+Right", "noLayers": true }]
        }
        SignalSpy { id: layerSteps; signalName: "layerStepRequested" }
        function test_theCanvasShortcutsAreToldInEveryTab(data) {
            var c = diskCanvas()
            c.panel.focusTab(data.tab)
            tryCompare(c.canvas, "partTab", data.tab)
            var steps = [{ "id": 1, "condition": "shortcut," + data.name, "icon": "click" },
                         { "id": 2, "condition": "shortcut,none", "icon": "click" }]
            TutorialManager.onReceived("start\x01var scenario = " + JSON.stringify(steps) + ";\x01-1")
            compare(tutorialSteps.currentStepId, 1, "the scenario did not start")
            layerSteps.target = c.canvas
            layerSteps.clear()
            if (data.noLayers) {
                // Without layers the canvas takes no edits, nor the keyboard: its key handling
                // as its Keys handler hands the key on.
                c.canvas.layerCount = 0
                var event = { "key": data.key, "modifiers": data.modifiers, "accepted": false }
                verify(c.canvas.pageKey(event) && event.accepted, "the key was not taken")
                compare(layerSteps.count, 0, "the key stepped to a layer")
                c.canvas.reload()
            } else {
                c.canvas.Window.window.requestActivate()
                tryVerify(function() { return c.canvas.Window.active })
                c.canvas.forceActiveFocus()
                keyClick(data.key, data.modifiers)
            }
            compare(tutorialSteps.currentStepId, 2, data.name + " was not told")
            TutorialManager.stopTutorial()
        }

        // The tool letters and Ctrl+A follow the parts panel's tileset tab, also while the host
        // shows its portals.
        function test_theToolKeysFollowThePanelsTilesetTabBesideThePortalTab() {
            var c = newSceneCanvas()
            var canvas = c.canvas
            tryCompare(canvas, "partTab", 0)
            var tools = findChild(c.scene, "sceneTilesetList")
            tools.setMode(Gui.DrawModePen)
            c.scene.currentTab = Gui.ItemTypePortal
            tryCompare(canvas, "partTab", Gui.ItemTypePortal)
            compare(canvas.paletteTab, 0)
            canvas.Window.window.requestActivate()
            tryVerify(function() { return canvas.Window.active })
            canvas.forceActiveFocus()
            keyClick(Qt.Key_R)
            compare(tools.drawMode, Gui.DrawModeBounding, "R chose no range selection")
            keyClick(Qt.Key_A, Qt.ControlModifier)
            verify(canvas.inBounding([0, 0]) && canvas.inBounding([canvas.editItem().horzTileCount - 1, 0]),
                   "Ctrl+A took not the whole layer")
            canvas.placeBack()
            c.scene.currentTab = 0
            tools.setMode(Gui.DrawModePen)
        }

        // A left drag held past the view's edge scrolls the canvas on, and the canvas takes the
        // pointer at the point it is over then, though the pointer itself stays put.
        function test_aDragHeldPastTheViewsEdgeGoesOnOverTheCanvas() {
            var c = newSceneCanvas()
            var canvas = c.canvas
            tryCompare(canvas, "partTab", 0)
            findChild(c.scene, "sceneTilesetList").setMode(Gui.DrawModeRectangle)
            var view = findChild(canvas, "sceneLayoutView"), flick = view.flickableItem
            var start = flick.contentX
            var beyond = [view.viewport.width + 30, 100]
            mousePress(view.viewport, 100, 100)
            mouseMove(view.viewport, beyond[0], beyond[1], -1, Qt.LeftButton)
            tryVerify(function() { return flick.contentX > start + 20 }, 5000, "the drag past the edge did not scroll")
            compare(canvas.pointerXy, [flick.contentX + beyond[0] - canvas.sceneOrigin.x, flick.contentY + beyond[1] - canvas.sceneOrigin.y],
                    "the canvas takes the pointer at another point")
            mouseRelease(view.viewport, beyond[0], beyond[1])
            verify(!findChild(canvas, "sceneEdgeScrollTimer").running, "the release did not stop the scroll")
            findChild(c.scene, "sceneTilesetList").setMode(Gui.DrawModePen)
        }

        // The layer and zoom keys are told to a tutorial before they act: the step is on to the
        // next one when the canvas asks for another layer or the zoom slider takes its new step.
        function test_theLayerAndZoomKeysAreToldBeforeTheyAct_data() {
            return [{ "tag": "Alt+Left", "key": Qt.Key_Left, "modifiers": Qt.AltModifier, "zoom": false },
                    { "tag": "Alt+Right", "key": Qt.Key_Right, "modifiers": Qt.AltModifier, "zoom": false },
                    { "tag": "Ctrl+Up", "key": Qt.Key_Up, "modifiers": Qt.ControlModifier, "zoom": true },
                    { "tag": "Ctrl+Down", "key": Qt.Key_Down, "modifiers": Qt.ControlModifier, "zoom": true }]
        }
        function test_theLayerAndZoomKeysAreToldBeforeTheyAct(data) {
            var c = diskCanvas()
            var steps = [{ "id": 1, "condition": "shortcut," + data.tag, "icon": "click" },
                         { "id": 2, "condition": "shortcut,none", "icon": "click" }]
            TutorialManager.onReceived("start\x01var scenario = " + JSON.stringify(steps) + ";\x01-1")
            compare(tutorialSteps.currentStepId, 1, "the scenario did not start")
            var stepsWhenActed = []
            var acted = function() { stepsWhenActed.push(tutorialSteps.currentStepId) }
            var acts = data.zoom ? findChild(c.canvas, "layoutScreenZoomSpinBox").valueChanged : c.canvas.layerStepRequested
            acts.connect(acted)
            c.canvas.Window.window.requestActivate()
            tryVerify(function() { return c.canvas.Window.active })
            c.canvas.forceActiveFocus()
            keyClick(data.key, data.modifiers)
            acts.disconnect(acted)
            compare(stepsWhenActed, [2], data.tag + " acted before it was told, or did nothing")
            TutorialManager.stopTutorial()
        }

        // A press whose pointer grab is taken away (here by hiding the pointer area) ends as a
        // cancel does: what it drew goes back, its step is closed, and the next edit is a step
        // of its own.
        function test_aDragWhoseGrabIsLostIsTakenBackAndClosed() {
            var c = newSceneCanvas()
            var canvas = c.canvas
            tryCompare(canvas, "partTab", 0)
            var tiles = findChild(c.scene, "sceneTilesetList")
            tiles.focusTilesetImageItem = createTemporaryObject(pickedComponent, testCase, { "tilesetId": 1 })
            var item = canvas.editItem()
            var content = canvasContent(canvas)
            var pointer = findChild(canvas, "sceneLayoutMouseArea")
            var flick = findChild(canvas, "sceneLayoutView").flickableItem
            canvas.scrollTo(0, 0)
            var size = [canvas.tileWidth * canvas.scaling, canvas.tileHeight * canvas.scaling]
            var first = [Math.max(0, Math.ceil((flick.contentX - canvas.sceneOrigin.x) / size[0])) + 1,
                         Math.max(0, Math.ceil((flick.contentY - canvas.sceneOrigin.y) / size[1])) + 1]
            var at = function(dx) {
                return [canvas.sceneOrigin.x + (first[0] + dx + 0.5) * size[0], canvas.sceneOrigin.y + (first[1] + 0.5) * size[1]]
            }
            tiles.setMode(Gui.DrawModePen)
            UndoRedo.clear()
            mousePress(content, at(0)[0], at(0)[1])
            mouseMove(content, at(2)[0], at(2)[1], -1, Qt.LeftButton)
            compare(item.getTileInfo(first[0] + 2, first[1])[0], 1, "the pen drew nothing")
            pointer.visible = false
            pointer.visible = true
            verify(!UndoRedo.inTransaction(), "the lost grab left the stroke's step open")
            compare(item.getTileInfo(first[0] + 2, first[1])[0], -1, "the stroke stayed")
            mouseClick(content, at(5)[0], at(5)[1])
            compare(item.getTileInfo(first[0] + 5, first[1])[0], 1)
            UndoRedo.undo()
            compare(item.getTileInfo(first[0] + 5, first[1])[0], -1, "the click after is not a step of its own")
        }

        // An undo or redo asked for while the pen draws or a rectangle is dragged open leaves the
        // drawing going on to its release. The stroke's step is open: the undo takes nothing back,
        // and the stroke stays one step. The rectangle writes nothing before its release, where
        // it fills; the undo took back the step before it.
        function test_anUndoAskedForDuringATileDragLeavesItToItsRelease_data() {
            return [{ "tag": "pen", "mode": Gui.DrawModePen, "stepBeforeKept": true },
                    { "tag": "rectangle", "mode": Gui.DrawModeRectangle, "stepBeforeKept": false }]
        }
        function test_anUndoAskedForDuringATileDragLeavesItToItsRelease(data) {
            var c = newSceneCanvas()
            var canvas = c.canvas
            tryCompare(canvas, "partTab", 0)
            var tiles = findChild(c.scene, "sceneTilesetList")
            tiles.focusTilesetImageItem = createTemporaryObject(pickedComponent, testCase, { "tilesetId": 1 })
            var item = canvas.editItem()
            var content = canvasContent(canvas)
            var flick = findChild(canvas, "sceneLayoutView").flickableItem
            canvas.scrollTo(0, 0)
            var size = [canvas.tileWidth * canvas.scaling, canvas.tileHeight * canvas.scaling]
            var first = [Math.max(0, Math.ceil((flick.contentX - canvas.sceneOrigin.x) / size[0])) + 1,
                         Math.max(0, Math.ceil((flick.contentY - canvas.sceneOrigin.y) / size[1])) + 1]
            // The middle of the cell dx right of the first cell in sight, in the canvas's pixels.
            var at = function(dx) {
                return [canvas.sceneOrigin.x + (first[0] + dx + 0.5) * size[0], canvas.sceneOrigin.y + (first[1] + 0.5) * size[1]]
            }
            var row = function(from, to) {
                var out = []
                for (var dx = from; dx <= to; dx++)
                    out.push(item.getTileInfo(first[0] + dx, first[1])[0])
                return out
            }
            // The step before: a pen click beside the drag.
            tiles.setMode(Gui.DrawModePen)
            mouseClick(content, at(6)[0], at(6)[1])
            compare(row(0, 6), [-1, -1, -1, -1, -1, -1, 1])
            tiles.setMode(data.mode)
            mousePress(content, at(0)[0], at(0)[1])
            mouseMove(content, at(2)[0], at(2)[1], -1, Qt.LeftButton)
            // The main window's undo.
            ProjectData.cancelOperationRequested()
            UndoRedo.undo()
            mouseMove(content, at(4)[0], at(4)[1], -1, Qt.LeftButton)
            mouseRelease(content, at(4)[0], at(4)[1])
            verify(!UndoRedo.inTransaction(), "the release left the drawing's step open")
            compare(row(0, 4), [1, 1, 1, 1, 1], "the drawing did not go on to its release")
            compare(row(6, 6), [data.stepBeforeKept ? 1 : -1], "the undo took back another step")
            UndoRedo.undo()
            compare(row(0, 4), [-1, -1, -1, -1, -1], "the drawing is not one step")
            UndoRedo.redo()
            compare(row(0, 4), [1, 1, 1, 1, 1], "the redo did not give the drawing back")
            tiles.setMode(Gui.DrawModePen)
        }

        // Setting the range selection down puts back the floating tiles under its rectangles; a
        // tile floating outside them is dropped.
        function test_settingTheSelectionDownPutsBackWhatLiesUnderIt() {
            var c = diskCanvas()
            var item = c.canvas.editItem()
            var tileset = function(x, y) { return item.getTileInfo(x, y)[0] }
            inSequence(function() {
                item.drawTile(2, 2, 1, Qt.rect(0, 0, 1, 1), 2, 2)
                item.drawTile(5, 2, 1, Qt.rect(0, 0, 1, 1), 5, 2)
            })
            compare([tileset(2, 2), tileset(5, 2)], [1, 1])
            inSequence(function() {
                item.moveToHoverTileList(2, 2, 2, 2)
                item.moveToHoverTileList(5, 2, 5, 2)
                c.canvas.setBounding([[2, 2, 2, 2]])
            })
            c.canvas.placeBack()
            verify(!item.hasHoverTiles(), "tiles were left floating")
            compare(c.canvas.boundingRects, [])
            compare(tileset(2, 2), 1, "the tile under the selection was not put back")
            compare(tileset(5, 2), -1, "the tile outside the selection was put back")
        }

        // Floating tiles set down while their edit layer is hidden, by another tool, part tab or
        // edit layer, leave no selection in the scene: the next reload shows no empty frame.
        function test_tilesSetDownOnAHiddenEditLayerLeaveNoFrame_data() {
            return [{ "tag": "another tool" }, { "tag": "a part tab" }, { "tag": "another edit layer" }]
        }
        function test_tilesSetDownOnAHiddenEditLayerLeaveNoFrame(data) {
            var c = newSceneCanvas()
            var canvas = c.canvas
            var layers = findChild(c.scene, "sceneLayerListView")
            tryVerify(function() { return canvas.layerCount > 1 })
            layers.setCurrentIndex(0)
            compare(canvas.layerIndex, 0)
            var tiles = findChild(c.scene, "sceneTilesetList")
            tiles.setMode(Gui.DrawModeBounding)
            var item = canvas.editItem()
            inSequence(function() { item.drawTile(2, 2, 1, Qt.rect(0, 0, 1, 1), 2, 2) })
            verify(canvas.selectAll())
            verify(item.hasHoverTiles())
            layers.setLayerShown(0, false)
            verify(canvas.editProhibited)
            var palette = findChild(c.scene, "ScenePartsTilesetObjectPhysicsOthers")
            if (data.tag === "another tool")
                tiles.setMode(Gui.DrawModePen)
            else if (data.tag === "a part tab")
                palette.focusTab(palette.tabPhysics)
            else
                layers.setCurrentIndex(1)
            verify(!item.hasHoverTiles(), "the tiles were left floating")
            compare(item.getTileInfo(2, 2)[0], 1, "the tile was not put back")
            layers.setLayerShown(0, true)
            layers.setCurrentIndex(0)
            palette.focusTab(palette.tabTileset)
            tiles.setMode(Gui.DrawModeBounding)
            canvas.reload()
            compare(canvas.boundingRects, [], "the scene kept the selection of the tiles set down")
            tiles.setMode(Gui.DrawModePen)
        }

        // A press with Ctrl inside the range selection takes the pressed cell out of it at once,
        // and the drag shows the rectangle taken out as it grows; a cancelled drag gives the
        // selection back whole, so no floating tile is left outside it.
        function test_aCtrlDragInTheSelectionShowsWhatItTakesOut() {
            var scene = page("Scene/Scene")
            var sceneList = null
            tryVerify(function() { sceneList = findChild(scene, "sceneList"); return sceneList !== null })
            var canvas = findChild(scene, "sceneLayoutCanvas")
            canvas.navigatorVisible = false
            var id = sceneList.addItem(null)
            tryCompare(scene, "sceneId", id)
            tryCompare(canvas, "partTab", 0)
            var tiles = findChild(scene, "sceneTilesetList")
            tiles.setMode(Gui.DrawModeBounding)
            var content = canvasContent(canvas)
            var flick = findChild(canvas, "sceneLayoutView").flickableItem
            canvas.scrollTo(0, 0)
            var size = [canvas.tileWidth * canvas.scaling, canvas.tileHeight * canvas.scaling]
            var first = [Math.max(0, Math.ceil((flick.contentX - canvas.sceneOrigin.x) / size[0])) + 1,
                         Math.max(0, Math.ceil((flick.contentY - canvas.sceneOrigin.y) / size[1])) + 1]
            // The middle of a cell, counted from the first cell in sight, in the canvas's pixels.
            var cell = function(dx, dy) { return [first[0] + dx, first[1] + dy] }
            var at = function(c) {
                return [canvas.sceneOrigin.x + (c[0] + 0.5) * size[0], canvas.sceneOrigin.y + (c[1] + 0.5) * size[1]]
            }
            var taken = function(from, to) {
                var out = []
                for (var x = from[0]; x <= to[0]; x++)
                    for (var y = from[1]; y <= to[1]; y++)
                        out.push(!canvas.inBounding([x, y]))
                return out
            }
            canvas.forceActiveFocus()
            canvas.selectAll()
            verify(canvas.inBounding(cell(0, 0)))

            mousePress(content, at(cell(0, 0))[0], at(cell(0, 0))[1], Qt.LeftButton, Qt.ControlModifier)
            verify(!canvas.inBounding(cell(0, 0)), "the pressed cell stayed in the selection")
            verify(canvas.inBounding(cell(1, 1)))
            mouseMove(content, at(cell(2, 2))[0], at(cell(2, 2))[1], -1, Qt.LeftButton)
            compare(taken(cell(0, 0), cell(2, 2)), [true, true, true, true, true, true, true, true, true],
                    "the drag did not show the rectangle taken out")
            verify(canvas.inBounding(cell(3, 3)))
            mouseMove(content, at(cell(1, 0))[0], at(cell(1, 0))[1], -1, Qt.LeftButton)
            verify(canvas.inBounding(cell(2, 2)), "a rectangle drawn back kept its cells out")
            canvas.cancelGesture(false)
            mouseRelease(content, at(cell(1, 0))[0], at(cell(1, 0))[1], Qt.LeftButton, Qt.ControlModifier)
            compare(taken(cell(0, 0), cell(1, 0)), [false, false], "the cancelled drag left cells out of the selection")

            mousePress(content, at(cell(0, 0))[0], at(cell(0, 0))[1], Qt.LeftButton, Qt.ControlModifier)
            mouseMove(content, at(cell(1, 1))[0], at(cell(1, 1))[1], -1, Qt.LeftButton)
            mouseRelease(content, at(cell(1, 1))[0], at(cell(1, 1))[1], Qt.LeftButton, Qt.ControlModifier)
            compare(taken(cell(0, 0), cell(2, 2)), [true, true, false, true, true, false, false, false, false],
                    "the release did not keep the rectangle out")
            canvas.placeBack()
            tiles.setMode(Gui.DrawModePen)
        }

        // A Ctrl-drag taking cells out of the selection ends with its release, also when the edit
        // layer went out of reach mid-drag: its step is closed, and no other layer gets its frame.
        function test_aCtrlDragWhoseEditLayerGoesIsClosedByItsRelease_data() {
            return [{ "tag": "edit layer hidden", "step": false, "nextShown": true },
                    { "tag": "Alt+Right onto a hidden layer", "step": true, "nextShown": false },
                    { "tag": "Alt+Right onto a shown layer", "step": true, "nextShown": true }]
        }
        function test_aCtrlDragWhoseEditLayerGoesIsClosedByItsRelease(data) {
            var c = newSceneCanvas()
            var canvas = c.canvas
            var layers = findChild(c.scene, "sceneLayerListView")
            tryVerify(function() { return canvas.layerCount > 1 })
            layers.setCurrentIndex(0)
            layers.setLayerShown(1, data.nextShown)
            var tiles = findChild(c.scene, "sceneTilesetList")
            tiles.setMode(Gui.DrawModeBounding)
            var content = canvasContent(canvas)
            var flick = findChild(canvas, "sceneLayoutView").flickableItem
            canvas.scrollTo(0, 0)
            var size = [canvas.tileWidth * canvas.scaling, canvas.tileHeight * canvas.scaling]
            var first = [Math.max(0, Math.ceil((flick.contentX - canvas.sceneOrigin.x) / size[0])) + 1,
                         Math.max(0, Math.ceil((flick.contentY - canvas.sceneOrigin.y) / size[1])) + 1]
            var at = function(dx) {
                return [canvas.sceneOrigin.x + (first[0] + dx + 0.5) * size[0], canvas.sceneOrigin.y + (first[1] + 0.5) * size[1]]
            }
            canvas.forceActiveFocus()
            verify(canvas.selectAll())
            var whole = canvas.boundingRects.slice()
            mousePress(content, at(0)[0], at(0)[1], Qt.LeftButton, Qt.ControlModifier)
            mouseMove(content, at(2)[0], at(2)[1], -1, Qt.LeftButton)
            verify(UndoRedo.inTransaction())
            if (data.step) {
                keyClick(Qt.Key_Right, Qt.AltModifier)
                compare(canvas.layerIndex, 1)
            } else {
                layers.setLayerShown(0, false)
            }
            mouseRelease(content, at(2)[0], at(2)[1], Qt.LeftButton, Qt.ControlModifier)
            verify(!UndoRedo.inTransaction(), "the release left the drag's step open")
            verify(!canvas.inTransaction, "the page still thinks a step is open")
            verify(!canvas.gestureLive(), "the drag outlived its release")
            if (data.step) {
                compare(canvas.boundingRects, [], "the selection reached the layer shown now")
            } else {
                compare(canvas.layerItem(0).boundingRects(), whole, "the hidden layer's selection lost cells")
                canvas.placeBack()
            }
            layers.setLayerShown(0, true)
            layers.setLayerShown(1, true)
            layers.setCurrentIndex(0)
            tiles.setMode(Gui.DrawModePen)
        }

        // The layout canvas follows the part lists and whatever edits parts without it: a part
        // chosen in its list brings its layer along, an edit or undo made elsewhere is drawn,
        // pastes land on the edit layer at the last press, and the tile tab drops the part focus.
        SignalSpy { id: layerRepaints; signalName: "paintNodeUpdated" }
        function test_theLayoutCanvasFollowsTheListsAndEditsMadeElsewhere() {
            var scene = page("Scene/Scene")
            var sceneList = null
            tryVerify(function() { sceneList = findChild(scene, "sceneList"); return sceneList !== null })
            var canvas = findChild(scene, "sceneLayoutCanvas")
            // The layout navigator's window would take the keys.
            canvas.navigatorVisible = false
            var id = sceneList.addItem(null)
            tryCompare(scene, "sceneId", id)
            var layers = findChild(scene, "sceneLayerListView")
            tryVerify(function() { return canvas.layerCount > 1 })
            var last = canvas.layerCount - 1
            layers.setCurrentIndex(last)
            scene.currentTab = 2
            tryCompare(canvas, "partTab", Gui.ItemTypeScenePhysics)
            var disk = inSequence(function() {
                return canvas.partItem(last).createScenePart(64, 64, Gui.ItemTypeScenePhysics, Gui.PhysicsTypeDisk)
            })
            verify(disk >= 0)
            compare(ProjectData.getScenePartDataValue(true, id, disk, "layerIndex"), last)

            layers.setCurrentIndex(0)
            scene.physicsList.refreshPartial()
            scene.physicsList.setSelectedIdList([disk])
            compare(canvas.layerIndex, last, "the chosen part's layer did not become the edit layer")
            compare(canvas.focusHandle.getFocusIdList(), [disk])

            layerRepaints.target = canvas.partItem(last)
            layerRepaints.clear()
            inSequence(function() { ProjectData.setScenePartDataValue(true, id, disk, "x", 300) })
            tryVerify(function() { return layerRepaints.count > 0 }, 5000, "an edit made elsewhere was not drawn")
            layerRepaints.clear()
            UndoRedo.undo()
            tryVerify(function() { return layerRepaints.count > 0 }, 5000, "its undo was not drawn")

            // A press on the canvas is where the list's paste goes as well; the part keeps its
            // own layer there, whichever layer is being edited.
            scene.physicsList.copyWithPosition([disk])
            layers.setCurrentIndex(0)
            var content = canvasContent(canvas)
            // A point in sight, wherever the view is scrolled.
            var flick = findChild(canvas, "sceneLayoutView").flickableItem
            mouseClick(content, flick.contentX + 60, flick.contentY + 40)
            var pressed = ProjectData.getTilePasteInfo()
            compare(pressed, [Math.floor((flick.contentX + 60 - canvas.sceneOrigin.x) / canvas.scaling),
                              Math.floor((flick.contentY + 40 - canvas.sceneOrigin.y) / canvas.scaling), 0], "the press was not taken")
            compare(ProjectData.getScenePartPasteInfo(), pressed, "the press set no part paste point")
            var pasted = inSequence(function() { return scene.physicsList.pasteAtPosition(-1) })
            compare(pasted.length, 1)
            compare(ProjectData.getScenePartDataValue(true, id, pasted[0], "layerIndex"), last,
                    "the pasted part left its own layer")
            canvas.focusHandle.setFocusIdList([disk])
            var palette = findChild(scene, "ScenePartsTilesetObjectPhysicsOthers")
            palette.focusTab(palette.tabTileset)
            tryCompare(canvas, "partTab", 0)
            compare(canvas.focusHandle.getFocusIdList(), [], "the tile tab kept the part focus")

            // Escape takes a pending pick back, on the canvas and in the palette's list.
            palette.focusTab(palette.tabPhysics)
            palette.pickKind(Gui.PhysicsTypeDisk)
            compare(palette.pickedId, Gui.PhysicsTypeDisk)
            tryVerify(function() { return canvas.placing }, 5000, "the pick never reached the canvas")
            // The canvas's and the palette's own key handling, as their Keys handlers hand Escape on.
            var escape = { "key": Qt.Key_Escape, "modifiers": Qt.NoModifier, "text": "", "accepted": false }
            canvas.partKey(escape)
            verify(escape.accepted, "the canvas did not take Escape")
            compare(palette.pickedId, -1, "Escape on the canvas left the pick")
            palette.pickKind(Gui.PhysicsTypeDisk)
            escape = { "key": Qt.Key_Escape, "modifiers": Qt.NoModifier, "text": "", "accepted": false }
            palette.escapePick(escape)
            verify(escape.accepted, "the palette did not take Escape")
            compare(palette.pickedId, -1, "Escape in the palette left the pick")

            // The tool an undo brings back leaves the pick; a tool the user chooses ends it and
            // shows the tileset tab, which draws with it.
            var tiles = findChild(scene, "sceneTilesetList")
            palette.pickKind(Gui.PhysicsTypeDisk)
            tiles.setMode(Gui.DrawModeBounding)
            compare(palette.pickedId, Gui.PhysicsTypeDisk, "the range tool's return ended the pick")
            findChild(tiles, "drawModePen").clicked()
            compare(palette.pickedId, -1, "choosing a tool left the pick")
            compare(canvas.partTab, 0, "a tool chosen from a part tab draws nowhere")
            canvas.navigatorVisible = true
        }

        // Quick arrow presses on the canvas each move the focused part a dot, while its
        // settings are shown beside it, and undo as one step; a hidden edit layer takes none.
        function test_quickArrowPressesEachMoveTheFocusedPart_data() {
            return [{ "tag": "disk", "tab": 2, "setting": "physicsSetting" },
                    { "tag": "object", "tab": 1, "setting": "objectSetting" },
                    { "tag": "camera", "tab": 3, "setting": "othersSetting" }]
        }
        function test_quickArrowPressesEachMoveTheFocusedPart(data) {
            var scene = page("Scene/Scene")
            var sceneList = null
            tryVerify(function() { sceneList = findChild(scene, "sceneList"); return sceneList !== null })
            var canvas = findChild(scene, "sceneLayoutCanvas")
            canvas.navigatorVisible = false
            var id = sceneList.addItem(null)
            tryCompare(scene, "sceneId", id)
            scene.currentTab = data.tab
            tryCompare(canvas, "partTab", data.tab)
            var lists = [null, scene.objectList, scene.physicsList, scene.othersList]
            var parts = lists[data.tab].treeListModel
            var part = inSequence(function() {
                var added = parts.addItem(parts.getRootIndex(), data.tag)
                if (data.tab === 1)
                    ProjectData.setScenePartDataValue(true, id, added, "objectId", 5)
                if (data.tab === 2)
                    ProjectData.setScenePartDataValue(true, id, added, "type", Gui.PhysicsTypeDisk)
                if (data.tab === 3)
                    ProjectData.setScenePartDataValue(true, id, added, "othersType", Gui.OthersTypeCamera)
                return added
            })
            verify(part >= 0)
            lists[data.tab].refreshPartial()
            lists[data.tab].setSelectedIdList([part])
            compare(canvas.focusHandle.getFocusIdList(), [part])
            var loader = findChild(scene, data.setting)
            tryVerify(function() { return loader.status === Loader.Ready && loader.item.scenePartId === part })
            // The keys go to the test's window, whatever window an earlier case showed.
            canvas.Window.window.requestActivate()
            tryVerify(function() { return canvas.Window.active })
            canvas.forceActiveFocus()
            var x = ProjectData.getScenePartDataValue(true, id, part, "x")
            // Presses 12 ms apart, as a held key repeats: the canvas draws in between.
            for (var press = 1; press <= 8; press++) {
                keyClick(Qt.Key_Right, Qt.NoModifier, 12)
                compare(ProjectData.getScenePartDataValue(true, id, part, "x"), x + press, "press " + press + " was lost")
            }
            UndoRedo.undo()
            compare(ProjectData.getScenePartDataValue(true, id, part, "x"), x, "one undo does not take the presses back")
            UndoRedo.redo()
            // With the edit layer hidden the arrows move nothing, even on a canvas given the keys.
            var layerView = findChild(scene, "sceneLayerListView")
            layerView.setLayerShown(canvas.layerIndex, false)
            canvas.forceActiveFocus()
            keyClick(Qt.Key_Right)
            compare(ProjectData.getScenePartDataValue(true, id, part, "x"), x + 8, "the arrow moved a part of a hidden layer")
            layerView.setLayerShown(canvas.layerIndex, true)
            // A nudge does not consume the arrow: the key goes on to the window.
            var arrow = { "key": Qt.Key_Right, "modifiers": Qt.NoModifier, "accepted": false }
            canvas.partKey(arrow)
            compare(ProjectData.getScenePartDataValue(true, id, part, "x"), x + 9)
            verify(!arrow.accepted, "the canvas kept the arrow")
            canvas.navigatorVisible = true
        }

        // A press that appends a course point is an undo step of its own, closed at the press:
        // the point that then follows the pointer is no part of it.
        function test_anAppendedCoursePointIsAStepClosedAtThePress() {
            var scene = page("Scene/Scene")
            var sceneList = null
            tryVerify(function() { sceneList = findChild(scene, "sceneList"); return sceneList !== null })
            var canvas = findChild(scene, "sceneLayoutCanvas")
            canvas.navigatorVisible = false
            var id = sceneList.addItem(null)
            tryCompare(scene, "sceneId", id)
            scene.currentTab = Gui.ItemTypeSceneOthers
            tryCompare(canvas, "partTab", Gui.ItemTypeSceneOthers)
            var palette = findChild(scene, "ScenePartsTilesetObjectPhysicsOthers")
            palette.pickKind(Gui.OthersTypeLineCourse)
            tryVerify(function() { return canvas.placing })
            var content = canvasContent(canvas)
            var flick = findChild(canvas, "sceneLayoutView").flickableItem
            var x = flick.contentX + 80, y = flick.contentY + 80
            mouseClick(content, x, y)
            var course = canvas.focusHandle.focusId
            verify(course >= 0, "no course was placed")
            compare(canvas.focusHandle.mode, FocusHandleItem.ModeCoursePointAppending)
            var points = function() { return ProjectData.getScenePartDataValue(true, id, course, "pointCount") }
            var before = points()
            mouseMove(content, x + 40, y)
            mousePress(content, x + 40, y)
            verify(!UndoRedo.inTransaction(), "the appending press left its step open")
            compare(UndoRedo.lastTransactionName(), "AppendPoint")
            mouseRelease(content, x + 40, y)
            compare(points(), before + 1, "the press appended no point, or none follows the pointer")
            verify(!UndoRedo.inTransaction())
            compare(canvas.focusHandle.mode, FocusHandleItem.ModeCoursePointAppending)
            keyClick(Qt.Key_Escape)
        }

        // A press that appends a course point shows the course as any part press shows what it
        // focuses: the host goes back to the others tab from its scene tab.
        function test_anAppendingPressShowsTheCoursesTab() {
            var c = newSceneCanvas()
            var canvas = c.canvas
            c.scene.currentTab = Gui.ItemTypeSceneOthers
            tryCompare(canvas, "partTab", Gui.ItemTypeSceneOthers)
            findChild(c.scene, "ScenePartsTilesetObjectPhysicsOthers").pickKind(Gui.OthersTypeLineCourse)
            tryVerify(function() { return canvas.placing })
            var content = canvasContent(canvas)
            var flick = findChild(canvas, "sceneLayoutView").flickableItem
            var x = flick.contentX + 80, y = flick.contentY + 80
            mouseClick(content, x, y)
            compare(canvas.focusHandle.mode, FocusHandleItem.ModeCoursePointAppending)
            c.scene.currentTab = 0
            compare(canvas.focusHandle.mode, FocusHandleItem.ModeCoursePointAppending, "the scene tab ended the appending")
            mouseMove(content, x + 40, y)
            mouseClick(content, x + 40, y)
            tryCompare(c.scene, "currentTab", Gui.ItemTypeSceneOthers, 5000, "the course's tab is not shown")
            keyClick(Qt.Key_Escape)
        }

        // In the tile tab the rectangle tool frames its rectangle from the press on, before any
        // move; a hover with Alt held finds the part that an Alt press would take.
        function test_theTileTabFramesTheRectangleAtThePressAndHoversPartsWithAlt() {
            var scene = page("Scene/Scene")
            var sceneList = null
            tryVerify(function() { sceneList = findChild(scene, "sceneList"); return sceneList !== null })
            var canvas = findChild(scene, "sceneLayoutCanvas")
            canvas.navigatorVisible = false
            var id = sceneList.addItem(null)
            tryCompare(scene, "sceneId", id)
            tryCompare(canvas, "partTab", 0)
            var tiles = findChild(scene, "sceneTilesetList")
            tiles.setMode(Gui.DrawModeRectangle)
            var pointer = findChild(canvas, "sceneLayoutMouseArea")
            var content = canvasContent(canvas)
            var front = findChild(canvas, "sceneFrontItem")
            var flick = findChild(canvas, "sceneLayoutView").flickableItem
            canvas.scrollTo(0, 0)
            var size = [canvas.tileWidth * canvas.scaling, canvas.tileHeight * canvas.scaling]
            var at = function(dx, dy) {
                return [canvas.sceneOrigin.x + (Math.max(0, Math.ceil((flick.contentX - canvas.sceneOrigin.x) / size[0])) + dx + 0.5) * size[0],
                        canvas.sceneOrigin.y + (Math.max(0, Math.ceil((flick.contentY - canvas.sceneOrigin.y) / size[1])) + dy + 0.5) * size[1]]
            }
            var p = at(2, 2)
            mouseMove(content, p[0], p[1])
            front.setSelection("")
            compare(front.selectionCount, 0)
            mousePress(content, p[0], p[1])
            compare(front.selectionCount, 1, "the press did not frame the rectangle")
            mouseRelease(content, p[0], p[1])

            var disk = inSequence(function() {
                return canvas.partItem(canvas.layerIndex).createScenePart(p[0] - canvas.sceneOrigin.x, p[1] - canvas.sceneOrigin.y,
                                                                          Gui.ItemTypeScenePhysics, Gui.PhysicsTypeDisk)
            })
            verify(disk >= 0)
            canvas.refreshParts()
            var q = at(5, 5)
            mouseMove(content, q[0], q[1])
            // The test's pointer moves carry no modifiers: the move handler is called as the
            // mouse area calls it.
            pointer.moveTo(p[0] + 2, p[1] + 2, Qt.AltModifier)
            compare(canvas.focusHandle.hoverFocusId, disk, "a hover with Alt did not find the part")
            mouseMove(content, q[0], q[1])
            tiles.setMode(Gui.DrawModePen)
        }

        // The others tab with a new scene, and the canvas's point of a scene dot, put where
        // the view shows it.
        function othersCanvas() {
            var made = newSceneCanvas()
            var scene = made.scene, canvas = made.canvas, id = made.id
            scene.currentTab = Gui.ItemTypeSceneOthers
            tryCompare(canvas, "partTab", Gui.ItemTypeSceneOthers)
            canvas.scrollTo(0, 0)
            var flick = findChild(canvas, "sceneLayoutView").flickableItem
            var first = [Math.max(0, Math.ceil((flick.contentX - canvas.sceneOrigin.x) / (canvas.tileWidth * canvas.scaling))),
                         Math.max(0, Math.ceil((flick.contentY - canvas.sceneOrigin.y) / (canvas.tileHeight * canvas.scaling)))]
            return {
                "scene": scene, "canvas": canvas, "id": id,
                "pointer": findChild(canvas, "sceneLayoutMouseArea"),
                "content": canvasContent(canvas),
                "palette": findChild(scene, "ScenePartsTilesetObjectPhysicsOthers"),
                // The corner of a cell counted from the first one in sight.
                "at": function(dx, dy) {
                    return [canvas.sceneOrigin.x + (first[0] + dx) * canvas.tileWidth * canvas.scaling,
                            canvas.sceneOrigin.y + (first[1] + dy) * canvas.tileHeight * canvas.scaling]
                },
                // A course's points in order, each as [id, offsetX, offsetY].
                "coursePoints": function(course) {
                    var ids = JSON.parse(ProjectData.getScenePartDataValue(true, id, course, "pointIdListJson") || "[]")
                    return ids.map(function(point) {
                        return [point].concat(["offsetX", "offsetY"].map(function(key) {
                            return ProjectData.getSceneCoursePointDataValue(id, course, point, key)
                        }))
                    })
                }
            }
        }

        // The press that ends a slope is a step of its own, closed at the press, as a course
        // point's is; a drag before the release does not move the end outside the step, so that
        // undo and redo give the slope back as it was.
        function test_aSlopeIsEndedByAnAppendingPress() {
            var c = othersCanvas()
            c.palette.pickKind(Gui.OthersTypeSlope)
            tryVerify(function() { return c.canvas.placing })
            var start = c.at(2, 2), end = c.at(6, 4), past = c.at(8, 5)
            mouseClick(c.content, start[0], start[1])
            var slope = c.canvas.focusHandle.focusId
            verify(slope >= 0, "no slope was placed")
            compare(c.canvas.focusHandle.mode, FocusHandleItem.ModeCoursePointAppending)
            var endOf = function() {
                return [ProjectData.getScenePartDataValue(true, c.id, slope, "endX"),
                        ProjectData.getScenePartDataValue(true, c.id, slope, "endY")]
            }
            mouseMove(c.content, end[0], end[1])
            mousePress(c.content, end[0], end[1])
            verify(!UndoRedo.inTransaction(), "the ending press left its step open")
            compare(UndoRedo.lastTransactionName(), "AppendPoint")
            compare(c.canvas.focusHandle.mode, -1, "the press did not end the slope")
            mouseMove(c.content, past[0], past[1], -1, Qt.LeftButton)
            mouseRelease(c.content, past[0], past[1])
            compare(c.canvas.focusHandle.getFocusIdList(), [slope], "the slope lost the focus")
            var ended = endOf()
            UndoRedo.undo()
            verify(endOf()[0] !== ended[0] || endOf()[1] !== ended[1], "the undo left the end")
            UndoRedo.redo()
            compare(endOf(), ended, "undo and redo did not give the slope back as it was")
            c.palette.clearPick()
            c.scene.currentTab = 0
        }

        // A right press ends a course and drops the point that followed the pointer, which never
        // was a step: the next undo takes back the last point clicked.
        function test_anUndoAfterACourseIsEndedTakesBackTheLastPointClicked() {
            var c = othersCanvas()
            c.palette.pickKind(Gui.OthersTypeLineCourse)
            tryVerify(function() { return c.canvas.placing })
            var course = -1
            var points = function() { return ProjectData.getScenePartDataValue(true, c.id, course, "pointCount") }
            ;[c.at(2, 2), c.at(5, 2), c.at(5, 5)].forEach(function(p, i) {
                mouseMove(c.content, p[0], p[1])
                mouseClick(c.content, p[0], p[1])
                if (i === 0)
                    course = c.canvas.focusHandle.focusId
            })
            verify(course >= 0, "no course was placed")
            var last = c.at(7, 6)
            mouseMove(c.content, last[0], last[1])
            mouseClick(c.content, last[0], last[1], Qt.RightButton)
            compare(c.canvas.focusHandle.mode, -1, "the right press did not end the course")
            compare(points(), 3, "the right press kept the point that followed the pointer")
            UndoRedo.undo()
            compare(points(), 2, "the undo did not take back the last point clicked")
            c.palette.clearPick()
            c.scene.currentTab = 0
        }

        // Undo and redo of every step of a course laid out on the canvas give back the course as
        // it was placed, point for point: the point that followed the pointer, also while the
        // placing press was held and dragged, was never in a step.
        function test_undoAndRedoGiveBackTheCoursePlaced_data() {
            // cells clicked, the cell the placing press is dragged to before its release
            return [{ "tag": "line course", "kind": Gui.OthersTypeLineCourse, "cells": [[2, 2], [5, 2], [5, 5]] },
                    { "tag": "curve course", "kind": Gui.OthersTypeCurveCourse, "cells": [[2, 2], [5, 2], [5, 5]] },
                    { "tag": "line course, the placing press dragged", "kind": Gui.OthersTypeLineCourse,
                      "cells": [[2, 2], [5, 2], [5, 5]], "dragTo": [3, 4] },
                    { "tag": "line course ended after its placing", "kind": Gui.OthersTypeLineCourse, "cells": [[2, 2]] }]
        }
        function test_undoAndRedoGiveBackTheCoursePlaced(data) {
            var c = othersCanvas()
            c.palette.pickKind(data.kind)
            tryVerify(function() { return c.canvas.placing })
            var course = -1
            var shape = function() { return c.coursePoints(course) }
            data.cells.forEach(function(cell, i) {
                var p = c.at(cell[0], cell[1])
                mouseMove(c.content, p[0], p[1])
                mousePress(c.content, p[0], p[1])
                if (i === 0)
                    course = c.canvas.focusHandle.focusId
                if (i === 0 && data.dragTo) {
                    var to = c.at(data.dragTo[0], data.dragTo[1])
                    mouseMove(c.content, to[0], to[1], -1, Qt.LeftButton)
                    p = to
                }
                mouseRelease(c.content, p[0], p[1])
            })
            verify(course >= 0, "no course was placed")
            var end = c.at(7, 6)
            mouseMove(c.content, end[0], end[1])
            mouseClick(c.content, end[0], end[1], Qt.RightButton)
            compare(c.canvas.focusHandle.mode, -1, "the right press did not end the course")
            var placed = shape()
            compare(placed.length, data.cells.length, "the course does not hold the points clicked")
            data.cells.forEach(function() { UndoRedo.undo() })
            compare(ProjectData.getScenePartDataValue(true, c.id, course, "othersType"), undefined,
                    "the undos left the course")
            data.cells.forEach(function() { UndoRedo.redo() })
            compare(shape(), placed, "the redos did not give back the course placed")
            c.palette.clearPick()
            c.scene.currentTab = 0
        }

        // An undo or redo asked for while course points are appended takes back or gives back the
        // last point clicked, and the appending goes on: the point that follows the pointer is
        // never kept in the course, and the course ended then undoes and redoes as placed.
        function test_anUndoWhileACoursesPointsAreAppendedLeavesNoPointBehind() {
            var c = othersCanvas()
            c.palette.pickKind(Gui.OthersTypeLineCourse)
            tryVerify(function() { return c.canvas.placing })
            var course = -1
            var shape = function() { return c.coursePoints(course) }
            var click = function(cell) {
                var p = c.at(cell[0], cell[1])
                mouseMove(c.content, p[0], p[1])
                mouseClick(c.content, p[0], p[1])
            }
            // The main window's undo and redo.
            var step = function(name) {
                ProjectData.cancelOperationRequested()
                UndoRedo[name]()
            }
            click([2, 2])
            course = c.canvas.focusHandle.focusId
            verify(course >= 0, "no course was placed")
            click([5, 2])
            var away = c.at(6, 6)
            mouseMove(c.content, away[0], away[1])
            step("undo")
            compare(c.canvas.focusHandle.mode, FocusHandleItem.ModeCoursePointAppending, "the undo ended the appending")
            compare(shape().length, 2, "the undo did not take back the last point clicked")
            step("redo")
            compare(shape().length, 3, "the redo did not give back the last point clicked")
            click([5, 5])
            mouseMove(c.content, away[0], away[1])
            mouseClick(c.content, away[0], away[1], Qt.RightButton)
            var placed = shape()
            compare(placed.length, 3, "the course does not hold the points clicked")
            ;[1, 2, 3].forEach(function() { step("undo") })
            compare(ProjectData.getScenePartDataValue(true, c.id, course, "othersType"), undefined, "the undos left the course")
            ;[1, 2, 3].forEach(function() { step("redo") })
            compare(shape(), placed, "the redos did not give back the course placed")
            c.palette.clearPick()
            c.scene.currentTab = 0
        }

        // While course points are appended every move belongs to the appending, also one that
        // moves no point (the course lost its focus): none marks the part under the pointer.
        function test_aMoveWhileCoursePointsAreAppendedHoversNoPart() {
            var c = othersCanvas()
            c.palette.pickKind(Gui.OthersTypeLineCourse)
            tryVerify(function() { return c.canvas.placing })
            var start = c.at(2, 2), next = c.at(5, 2)
            mouseMove(c.content, start[0], start[1])
            mouseClick(c.content, start[0], start[1])
            var course = c.canvas.focusHandle.focusId
            verify(course >= 0, "no course was placed")
            mouseMove(c.content, next[0], next[1])
            mouseClick(c.content, next[0], next[1])
            compare(c.canvas.focusHandle.mode, FocusHandleItem.ModeCoursePointAppending)
            c.canvas.focusHandle.focusId = -1
            c.canvas.focusHandle.hoverFocusId = -1
            mouseMove(c.content, start[0], start[1])
            compare(c.canvas.focusHandle.mode, FocusHandleItem.ModeCoursePointAppending)
            compare(c.canvas.focusHandle.hoverFocusId, -1, "a move while appending hovered a part")
            c.canvas.focusHandle.focusId = course
            keyClick(Qt.Key_Escape)
            c.scene.currentTab = 0
        }

        // The tileset tab ends the appending of course points as Escape does: the point that
        // followed the pointer leaves the course, which undoes and redoes as placed, and the
        // tab's presses paint.
        function test_theTilesetTabEndsTheAppendingOfCoursePoints() {
            var c = othersCanvas()
            c.palette.pickKind(Gui.OthersTypeLineCourse)
            tryVerify(function() { return c.canvas.placing })
            var course = -1
            ;[[2, 2], [5, 2]].forEach(function(cell, i) {
                var p = c.at(cell[0], cell[1])
                mouseMove(c.content, p[0], p[1])
                mouseClick(c.content, p[0], p[1])
                if (i === 0)
                    course = c.canvas.focusHandle.focusId
            })
            verify(course >= 0, "no course was placed")
            var away = c.at(6, 6)
            mouseMove(c.content, away[0], away[1])
            c.palette.focusTab(c.palette.tabTileset)
            tryCompare(c.canvas, "partTab", 0)
            compare(c.canvas.focusHandle.mode, -1, "the tileset tab left the appending on")
            var placed = c.coursePoints(course)
            compare(placed.length, 2, "the point that followed the pointer stayed in the course")
            c.palette.sceneTilesetList.focusTilesetImageItem = createTemporaryObject(pickedComponent, testCase, { "tilesetId": 1 })
            var cell = c.at(8, 8)
            mouseClick(c.content, cell[0] + 2, cell[1] + 2)
            compare(UndoRedo.lastTransactionName(), "DrawTile", "the tileset tab's press did not paint")
            ;[1, 2, 3].forEach(function() { UndoRedo.undo() })
            compare(ProjectData.getScenePartDataValue(true, c.id, course, "othersType"), undefined, "the undos left the course")
            ;[1, 2, 3].forEach(function() { UndoRedo.redo() })
            compare(c.coursePoints(course), placed, "the redos did not give back the course placed")
            c.scene.currentTab = 0
        }

        // A camera is placed at the magnet's point of the press, Shift turning the magnet over.
        function test_aPlacedCameraGoesToTheMagnetsPoint_data() {
            return [{ tag: "magnet off", magnet: false, modifiers: Qt.NoModifier, offset: 1 },
                    { tag: "magnet off, Shift", magnet: false, modifiers: Qt.ShiftModifier, offset: 0 },
                    { tag: "magnet on", magnet: true, modifiers: Qt.NoModifier, offset: 0 }]
        }
        function test_aPlacedCameraGoesToTheMagnetsPoint(data) {
            var scene = page("Scene/Scene")
            var sceneList = null
            tryVerify(function() { sceneList = findChild(scene, "sceneList"); return sceneList !== null })
            var canvas = findChild(scene, "sceneLayoutCanvas")
            canvas.navigatorVisible = false
            var magnetWas = canvas.magnetChecked
            canvas.magnetChecked = data.magnet
            var id = sceneList.addItem(null)
            tryCompare(scene, "sceneId", id)
            scene.currentTab = Gui.ItemTypeSceneOthers
            tryCompare(canvas, "partTab", Gui.ItemTypeSceneOthers)
            var palette = findChild(scene, "ScenePartsTilesetObjectPhysicsOthers")
            palette.pickKind(Gui.OthersTypeCamera)
            tryVerify(function() { return canvas.placing })
            var content = canvasContent(canvas)
            var flick = findChild(canvas, "sceneLayoutView").flickableItem
            canvas.scrollTo(0, 0)
            var column = Math.max(0, Math.ceil((flick.contentX - canvas.sceneOrigin.x) / (canvas.tileWidth * canvas.scaling))) + 2
            var dotX = column * canvas.tileWidth + 1, dotY = 3 * canvas.tileHeight + 1
            var at = [canvas.sceneOrigin.x + dotX * canvas.scaling, canvas.sceneOrigin.y + dotY * canvas.scaling]
            mouseMove(content, at[0], at[1], -1, Qt.NoButton, data.modifiers)
            mouseClick(content, at[0], at[1], Qt.LeftButton, data.modifiers)
            var camera = canvas.focusHandle.focusId
            verify(camera >= 0, "no camera was placed")
            compare(UndoRedo.lastTransactionName(), "CreateScenePart")
            compare(ProjectData.getScenePartDataValue(true, id, camera, "x"), dotX - 1 + data.offset)
            compare(ProjectData.getScenePartDataValue(true, id, camera, "y"), dotY - 1 + data.offset)

            palette.clearPick()
            canvas.magnetChecked = magnetWas
        }

        // An area dragged open outside the selection and brought back to its press takes the
        // pressed cell; a click that never opened it only drops the selection.
        function test_anAreaDraggedOpenAndBackTakesItsCell() {
            var scene = page("Scene/Scene")
            var sceneList = null
            tryVerify(function() { sceneList = findChild(scene, "sceneList"); return sceneList !== null })
            var canvas = findChild(scene, "sceneLayoutCanvas")
            canvas.navigatorVisible = false
            var id = sceneList.addItem(null)
            tryCompare(scene, "sceneId", id)
            tryCompare(canvas, "partTab", 0)
            var tiles = findChild(scene, "sceneTilesetList")
            tiles.setMode(Gui.DrawModeBounding)
            var content = canvasContent(canvas)
            var flick = findChild(canvas, "sceneLayoutView").flickableItem
            canvas.scrollTo(0, 0)
            var size = [canvas.tileWidth * canvas.scaling, canvas.tileHeight * canvas.scaling]
            var cell = [Math.max(0, Math.ceil((flick.contentX - canvas.sceneOrigin.x) / size[0])) + 1,
                        Math.max(0, Math.ceil((flick.contentY - canvas.sceneOrigin.y) / size[1])) + 1]
            var at = [canvas.sceneOrigin.x + (cell[0] + 0.5) * size[0], canvas.sceneOrigin.y + (cell[1] + 0.5) * size[1]]
            canvas.forceActiveFocus()

            mouseClick(content, at[0], at[1])
            compare(canvas.boundingRects, [], "a click outside the selection selected its cell")
            mousePress(content, at[0], at[1])
            mouseMove(content, at[0] + 2 * size[0], at[1] + 2 * size[1], -1, Qt.LeftButton)
            compare(canvas.boundingRects, [[cell[0], cell[1], cell[0] + 2, cell[1] + 2]], "the drag opened no area")
            mouseMove(content, at[0], at[1], -1, Qt.LeftButton)
            mouseRelease(content, at[0], at[1])
            compare(canvas.boundingRects, [[cell[0], cell[1], cell[0], cell[1]]],
                    "the area brought back to its press took nothing")
            canvas.placeBack()
            tiles.setMode(Gui.DrawModePen)
        }

        // The object list made in sight starts from the first row of its tree, the start point;
        // made out of sight (as the parts panel makes it), it chooses nothing.
        function test_theObjectListMadeInSightStartsFromItsFirstRow() {
            var shown = page("Scene/PartsObjectList")
            tryCompare(shown, "objectId", Gui.StartPointObjectId)
            compare(shown.itemId, Gui.StartPointObjectId, "the page's row did not follow the view's")
            var hidden = createTemporaryObject(Qt.createComponent("../../qml/MainWindow/Scene/PartsObjectList.qml"), area,
                                               { "visible": false })
            compare(hidden.objectId, -1, "the list made out of sight chose a row")
        }

        // An area dragged into the right and bottom margins ends at the tile counts, one cell
        // past the grid; a Ctrl drag out of it there takes back as far.
        function test_anAreaDraggedIntoTheMarginEndsAtTheTileCounts() {
            var scene = page("Scene/Scene")
            var sceneList = null
            tryVerify(function() { sceneList = findChild(scene, "sceneList"); return sceneList !== null })
            var canvas = findChild(scene, "sceneLayoutCanvas")
            canvas.navigatorVisible = false
            var id = sceneList.addItem(null)
            tryCompare(scene, "sceneId", id)
            tryCompare(canvas, "partTab", 0)
            findChild(scene, "sceneTilesetList").setMode(Gui.DrawModeBounding)
            var grid = canvas.editItem()
            var w = grid.horzTileCount, h = grid.vertTileCount
            var at = function(tx, ty) {
                return [(tx + 0.5) * canvas.tileWidth * canvas.scaling, (ty + 0.5) * canvas.tileHeight * canvas.scaling]
            }
            var drag = function(from, to, modifiers) {
                canvas.press(at(from[0], from[1])[0], at(from[0], from[1])[1], Qt.LeftButton, modifiers)
                canvas.move(at(to[0], to[1])[0], at(to[0], to[1])[1], modifiers)
                canvas.release(at(to[0], to[1])[0], at(to[0], to[1])[1])
            }
            drag([w - 2, h - 2], [w + 3, h + 3], 0)
            compare(canvas.boundingRects, [[w - 2, h - 2, w, h]], "the area was not held to the tile counts")
            drag([w - 1, h - 1], [w + 3, h + 3], Qt.ControlModifier)
            compare(canvas.boundingRects, [[w - 2, h - 2, w, h - 2], [w - 2, h - 1, w - 2, h]],
                    "the cells taken out did not reach the tile counts")
            canvas.placeBack()
        }

        // Where the screen is no whole number of tiles wide (60 tiles and a half), the layer's
        // grid ends in a part tile, its 61st column: a range selection starts there as anywhere
        // in the grid.
        function test_aRangeSelectionStartsInTheLastColumnOfAnUnevenScene() {
            var screen = [ProjectData.screenWidth, ProjectData.screenHeight]
            var tile = ProjectData.tileWidth
            verify(tile >= 4, "no half tile")
            try {
                inSequence(function() { ProjectData.setScreenWidthHeight(60 * tile + tile / 2, screen[1]) })
                var c = newSceneCanvas()
                var canvas = c.canvas
                tryCompare(canvas, "partTab", 0)
                compare(canvas.editItem().horzTileCount, 61, "the layer's grid does not end in the part tile")
                findChild(c.scene, "sceneTilesetList").setMode(Gui.DrawModeBounding)
                var at = function(tx, ty) {
                    return [(tx + 0.5) * canvas.tileWidth * canvas.scaling, (ty + 0.5) * canvas.tileHeight * canvas.scaling]
                }
                var from = at(60, 2), to = at(58, 3)
                canvas.press(from[0], from[1], Qt.LeftButton, 0)
                canvas.move(to[0], to[1], 0)
                canvas.release(to[0], to[1])
                compare(canvas.boundingRects, [[58, 2, 60, 3]], "no selection started in the last column")
                canvas.placeBack()
            } finally {
                ProjectData.setScreenWidthHeight(screen[0], screen[1])
            }
        }

        // Another edit layer lets go of a part focused on the old one, and a tool that draws no
        // cells takes the brush's red frame away at once.
        function test_anotherEditLayerOrToolDropsWhatTheOldOneShowed() {
            var scene = page("Scene/Scene")
            var sceneList = null
            tryVerify(function() { sceneList = findChild(scene, "sceneList"); return sceneList !== null })
            var canvas = findChild(scene, "sceneLayoutCanvas")
            canvas.navigatorVisible = false
            var id = sceneList.addItem(null)
            tryCompare(scene, "sceneId", id)
            var layers = findChild(scene, "sceneLayerListView")
            tryVerify(function() { return canvas.layerCount > 1 })
            var last = canvas.layerCount - 1
            layers.setCurrentIndex(last)
            scene.currentTab = 2
            tryCompare(canvas, "partTab", Gui.ItemTypeScenePhysics)
            var disk = inSequence(function() {
                return canvas.partItem(last).createScenePart(64, 64, Gui.ItemTypeScenePhysics, Gui.PhysicsTypeDisk)
            })
            canvas.focusHandle.setFocusIdList([disk])
            layers.setCurrentIndex(0)
            compare(canvas.focusHandle.getFocusIdList(), [], "a part of another layer stayed focused")
            // A click in the palette's object list shows the object tab, from the portal tab too.
            var palette = findChild(scene, "ScenePartsTilesetObjectPhysicsOthers")
            scene.currentTab = 4
            palette.partsObjectList.treeListView.itemClicked(Gui.StartPointObjectId)
            compare(scene.currentTab, Gui.ItemTypeSceneObject, "the object list's click left the tab")
            scene.currentTab = 2
            // A pick in the palette ends the hover mark of a part.
            canvas.focusHandle.hoverFocusId = disk
            findChild(scene, "ScenePartsTilesetObjectPhysicsOthers").pickKind(Gui.PhysicsTypeDisk)
            tryVerify(function() { return canvas.placing })
            compare(canvas.focusHandle.hoverFocusId, -1, "the hovered part stayed marked")
            findChild(scene, "ScenePartsTilesetObjectPhysicsOthers").clearPick()

            palette.focusTab(palette.tabTileset)
            tryCompare(canvas, "partTab", 0)
            var tiles = findChild(scene, "sceneTilesetList")
            tiles.setMode(Gui.DrawModePen)
            var pointer = findChild(canvas, "sceneLayoutMouseArea")
            var content = canvasContent(canvas)
            var flick = findChild(canvas, "sceneLayoutView").flickableItem
            var front = findChild(canvas, "sceneFrontItem")
            mouseMove(content, flick.contentX + 60, flick.contentY + 40)
            tryVerify(function() { return pointer.containsMouse })
            mouseMove(content, flick.contentX + 70, flick.contentY + 50)
            tryCompare(front, "selectionCount", 1)
            // Leaving the canvas takes the pen's frame off the scene, where it marks no cell.
            var bottomBar = findChild(canvas, "layoutBottomBar")
            front.setSelection("")
            mouseMove(bottomBar, 20, bottomBar.height / 2)
            tryVerify(function() { return !pointer.containsMouse })
            compare(front.selectionCount, 1, "leaving the canvas cleared the pen's frame instead of moving it off the scene")
            mouseMove(content, flick.contentX + 75, flick.contentY + 55)
            tryVerify(function() { return pointer.containsMouse })
            mouseMove(content, flick.contentX + 80, flick.contentY + 60)
            tryCompare(front, "selectionCount", 1)
            tiles.setMode(Gui.DrawModeBounding)
            compare(front.selectionCount, 0, "the range tool kept the pen's frame")

            // The keyboard going to another control sets the floating tiles down; a window of
            // another case may have taken the activation, which a menu or dialog of it would.
            canvas.Window.window.requestActivate()
            tryVerify(function() { return canvas.Window.active })
            canvas.forceActiveFocus()
            canvas.selectAll()
            verify(canvas.boundingRects.length > 0)
            findChild(canvas, "layoutBottomBar").forceActiveFocus()
            tryCompare(canvas, "boundingRects", [])
            tiles.setMode(Gui.DrawModePen)
            canvas.navigatorVisible = true
        }

        // The flow's magnet button switches the snapping of the boxes dragged on its canvas.
        function test_theFlowsMagnetButtonSwitchesSnapping() {
            var transition = page("Transition/Transition")
            var canvas = null
            tryVerify(function() { canvas = findChild(transition, "transitionFlowCanvas"); return canvas !== null })
            var magnet = findChild(transition, "flowMagnetButton")
            verify(magnet.visible, "the flow's tool bar shows the magnet")
            compare(magnet.tooltip, qsTr("Snap to grid"))
            verify(magnet.checked && canvas.graph.gridSnapped, "snapping is on at first")
            mouseClick(magnet)
            verify(!canvas.graph.gridSnapped, "the button switches it off")
            mouseClick(magnet)
            verify(canvas.graph.gridSnapped, "and on again")
        }

        // A scene dragged from the list lands on the flow where it is dropped, at every zoom, in
        // one undo step; the list then greys it or, by the "show" choice, leaves it out; a scene
        // made the start scene shows on the flow.
        function test_aSceneDroppedOnTheFlowIsPlacedInOneStep_data() {
            return [{ tag: "zoom 1", zoom: 1 }, { tag: "zoom 2", zoom: 2 }]
        }
        function test_aSceneDroppedOnTheFlowIsPlacedInOneStep(data) {
            var scenes = createTemporaryObject(scenesComponent, testCase)
            var dropped = inSequence(function() { return scenes.addItem(scenes.getRootIndex(), "dropped") })
            var other = inSequence(function() { return scenes.addItem(scenes.getRootIndex(), "other") })
            var folder = inSequence(function() { return scenes.addFolder(scenes.getRootIndex()) })
            // The flow's start node, which a start scene links from.
            if (ProjectData.getTransitionScreenIdByScreenMenuId(true, -1) < 0)
                inSequence(function() { return ProjectData.appendNewTransitionFlowScreen(true, -1, 0, 0) })
            var transition = page("Transition/Transition")
            var list = null
            tryVerify(function() { list = findChild(transition, "transitionSceneList"); return list !== null },
                      5000, "the flow tab holds the scene list")
            var canvas = findChild(transition, "transitionFlowCanvas")
            var dropArea = findChild(canvas, "sceneDropArea")
            verify(canvas && dropArea, "the flow tab holds the canvas")
            findChild(transition, "flowZoomSlider").value = data.zoom
            compare(canvas.scaling, data.zoom)
            var model = list.treeListModel
            list.refreshPartial()
            compare(model.data(model.getModelIndexById(dropped), model.RoleColor), "black")

            var view = list.treeListView
            var drag = findChild(view, "outsideDrag")
            // A point in sight, 150, 120 pixels into the view.
            var at = canvas.mapToItem(drag.parent, 150, 120)
            var flick = canvas.flickableItem
            verify(view.beginOutsideDrag(dropped))
            view.moveOutsideDrag(at.x, at.y)
            view.endOutsideDrag()
            var screenId = ProjectData.getTransitionScreenIdByScreenMenuId(true, dropped)
            verify(screenId >= 0, "the dropped scene is on the flow")
            compare(ProjectData.getTransitionFlowScreenValue(screenId, "x"), Math.round(canvas.graphX(flick.contentX + 150)),
                    "placed where it was dropped")
            compare(ProjectData.getTransitionFlowScreenValue(screenId, "y"), Math.round(canvas.graphY(flick.contentY + 120)))
            compare(canvas.graph.focusGraphItem()[1], screenId, "and focused")
            verify(!canvas.graph.dragging(), "the preview ends with the drop")
            verify(canvas.screens.some(function(s) { return s.id === screenId }))
            compare(model.data(model.getModelIndexById(dropped), model.RoleColor), "gray", "the list greys the placed scene")
            verify(!view.beginOutsideDrag(dropped), "a placed scene is not handed out again")
            compare(canvas.placeScene(dropped, 10, 10), -1, "nor placed twice")
            compare(canvas.placeScene(folder, 10, 10), -1, "a folder is never placed")
            compare(canvas.placeScene(Gui.MenuSceneId, 10, 10), -1, "the menu scene is never placed")

            var show = findChild(transition, "show")
            show.currentIndex = 1
            compare(list.hideFilter, 1)
            verify(!model.exists(dropped), "hidden once placed")
            verify(model.exists(other))
            show.currentIndex = 0

            UndoRedo.undo()
            verify(!ProjectData.isPlacedOnTransitionFlow(true, dropped), "one undo takes the drop back")
            tryVerify(function() { return !canvas.screens.some(function(s) { return s.id === screenId }) })

            view.setSelectedIdList([other])
            tryCompare(list, "selectedIdList", [other])
            verify(list.setStartScene(other))
            var startId = ProjectData.getTransitionScreenIdByScreenMenuId(true, other)
            verify(startId >= 0)
            tryVerify(function() { return canvas.screens.some(function(s) { return s.id === startId }) }, 5000,
                      "the flow shows the start scene's screen")
        }

        function within(item, ancestor) {
            for (var up = item; up; up = up.parent) {
                if (up === ancestor)
                    return true
            }
            return false
        }

        // The tab as the tab bar draws it (the tab itself carries the same name).
        function drawnTab(item, name) {
            for (var i = 0; i < item.children.length; i++) {
                var child = item.children[i]
                if (child.objectName === name && child.border !== undefined)
                    return child
                var found = drawnTab(child, name)
                if (found)
                    return found
            }
            return null
        }

        // The transition page is one split: the scene and portal lists by tab on the left, at
        // the width the user left them, and the flow or the chosen portal's settings on the
        // right, whichever place the user dragged the tabs to.
        function test_theTransitionPageSplitsTheListsFromTheirViews() {
            testFiles.forgetSettings("Transition.tabView")
            testFiles.forgetSettings("Transition.sceneList")
            var transition = page("Transition/Transition")
            var tabs = findChild(transition, "TransitionFlowPortal")
            var right = findChild(transition, "transitionRightSide")
            var flow = findChild(transition, "transitionFlowView")
            var portalSetting = findChild(transition, "TransitionPortalPositionAB")
            compare(tabs.width, 248, "the lists start 248 wide")
            compare(tabs.x, 0)
            verify(right.x >= tabs.width, "the views lie right of the lists")
            compare(right.x + right.width, transition.width, "and take the rest")
            var sceneList = findChild(transition, "transitionSceneList")
            verify(within(sceneList, tabs), "the scene list is the flow tab's")
            verify(within(flow, right) && flow.visible, "the flow shows beside it")
            verify(!portalSetting.visible)
            ;["Flow", "Portal"].forEach(function(name) {
                var drawn = drawnTab(tabs, name)
                verify(drawn !== null, name + " is drawn")
                compare(drawn.height, 24, name)
                compare(drawn.width, drawn.children[0].implicitWidth + 8, name + " is as wide as its title and 8")
            })

            tabs.moveTab(0, 1)
            compare(tabs.getTab(tabs.currentIndex).objectName, "Flow", "the moved tab stays chosen")
            verify(flow.visible, "and its view shown")
            transition.linkInfo = { "region": Gui.RegionTransition, "subRegion": Gui.SubRegionPortal }
            compare(tabs.getTab(tabs.currentIndex).objectName, "Portal", "a portal jump shows the portal tab where it is")
            verify(!flow.visible, "the flow gives way to the portals")
            var portals = findChild(transition, "transitionPortalList")
            verify(within(portals, tabs), "the portal list is the portal tab's")
            var portal = portals.addItem(null)
            tryCompare(transition, "portalId", portal)
            verify(portalSetting.visible && within(portalSetting, right), "a chosen portal's settings show on the right")
            var folder = portals.addFolder()
            portals.treeListView.focusOn(folder)
            tryCompare(transition, "portalId", folder)
            verify(!portalSetting.visible, "a folder has no settings")
            transition.linkInfo = { "region": Gui.RegionTransition, "portalId": portal }
            tryCompare(transition, "portalId", portal)
            verify(portalSetting.visible, "a jump to a portal chooses it in the list")
            tabs.moveTab(1, 0)

            tabs.width = transition.width + 100
            verify(tabs.width <= transition.width - 16, "the lists never push the views out of sight")
            tabs.width = 310
            tabs.currentIndex = tabs.count - 1
            tabs.currentIndex = 0
            var listHeight = sceneList.height
            verify(listHeight > 0)
            transition.destroy()
            tryVerify(function() { return findChild(area, "TransitionFlowPortal") === null }, 5000, "the page is gone")
            var again = page("Transition/Transition")
            compare(findChild(again, "TransitionFlowPortal").width, 310, "the lists come back at the width they were left")
            var kept = Qt.createQmlObject("import Qt.labs.settings 1.0; Settings { category: 'Transition.sceneList'; property real height: -1 }",
                                          testCase)
            compare(kept.height, listHeight, "the scene list's height is kept")
            kept.destroy()
        }

        // A tab without a title is drawn 24 wide with the settings icon in its place.
        function test_anUntitledTransitionTabShowsTheSettingsIcon() {
            var transition = page("Transition/Transition")
            var tabs = findChild(transition, "TransitionFlowPortal")
            var blank = tabs.addTab("", emptyTabComponent)
            blank.objectName = "untitledTab"
            var drawn = null
            tryVerify(function() { drawn = drawnTab(tabs, "untitledTab"); return drawn !== null })
            compare(drawn.width, 24)
            var icon = findChild(drawn, "tabIcon")
            verify(icon.visible && String(icon.source).endsWith("/icon/settings.png"), String(icon.source))
            verify(!findChild(drawnTab(tabs, "Flow"), "tabIcon").visible, "a titled tab shows its title")
            tabs.removeTab(tabs.count - 1)
        }
        Component { id: emptyTabComponent; Item {} }

        // An undone or redone portal edit sends a link that names the portal alone; handed on the
        // way the shell does, it shows the portal tab with that portal chosen and its settings told.
        function test_aPortalEditsUndoLinkShowsThatPortal() {
            var transition = page("Transition/Transition")
            var tabs = findChild(transition, "TransitionFlowPortal")
            transition.linkInfo = new JsTool.LinkInfo({ "region": Gui.RegionTransition, "subRegion": Gui.SubRegionPortal })
            var portals = findChild(transition, "transitionPortalList")
            var portalSetting = findChild(transition, "TransitionPortalPositionAB")
            var portal = portals.addItem(null)
            var other = portals.addItem(null)
            inSequence(function() { ProjectData.setTransitionPortalValue(portal, "locked", true) })
            ;[function() { UndoRedo.undo() }, function() { UndoRedo.redo() }].forEach(function(step, redo) {
                portals.treeListView.focusOn(other)
                tryCompare(transition, "portalId", other)
                tabs.currentIndex = tabs.getTab(0).objectName === "Flow" ? 0 : 1
                step()
                var link = ProjectData.getPendingJumpLink()
                transition.linkInfo = new JsTool.LinkInfo(JSON.parse(link))
                compare(tabs.getTab(tabs.currentIndex).objectName, "Portal", link)
                tryCompare(transition, "portalId", portal)
                verify(portalSetting.visible, "the portal's settings show")
                compare(portalSetting.linkInfo.refresh, true, "and hear of the jump")
            })
            // Gone before the cleanup undoes the portals it shows.
            transition.destroy()
            tryVerify(function() { return findChild(area, "TransitionFlowPortal") === null }, 5000)
        }

        // The animation page copies a motion and pastes it into the same animation in one step.
        function test_theAnimationPageCopiesAndPastesMotions() {
            var animations = createTemporaryObject(animationsComponent, testCase)
            var id = inSequence(function() { return animations.addItem(animations.getRootIndex(), "hero") })
            var animation = page("Animation/Animation")
            animation.animationId = id
            animation.reload()
            var motions = findChild(animation, "motionListView")
            verify(motions !== null)
            var model = animation.motionModel
            animation.addRecord("addAnimationMotion", model, -1)
            compare(model.rowCount(), 1)
            ProjectData.copyAnimationMotionList(id, model.getSelectedIdList())
            compare(ProjectData.mimeType, "Animation/MotionList")
            animation.pasteRecords("pasteAnimationMotion", model, function() { return ProjectData.pasteAnimationMotionList(id) })
            compare(model.rowCount(), 2, "the pasted motion is listed")
            compare(model.getSelectedIdList(), [model.getIdByIndex(1)], "and chosen")
            UndoRedo.undo()
            model.refresh()
            compare(model.rowCount(), 1, "one undo takes the paste back")
        }

        // The scene page lists the chosen scene's parts by type and its portals; a link to a
        // part shows its tab with the part chosen and its settings; a chosen portal shows its own.
        function test_theScenePageRoutesLinksToItsPartLists() {
            var scene = page("Scene/Scene")
            var sceneList = null
            tryVerify(function() { sceneList = findChild(scene, "sceneList"); return sceneList !== null })
            var id = sceneList.addItem(null)
            verify(id >= 0)
            tryCompare(scene, "sceneId", id)
            verify(/^scene\d{3,}$/.test(ProjectData.getSceneDataValue(id, "name")), ProjectData.getSceneDataValue(id, "name"))

            var lists = [scene.objectList, scene.physicsList, scene.othersList, scene.portalList]
            lists.forEach(function(list, partType) {
                verify(list, "tab " + (partType + 1) + " holds its list")
                compare(list.sceneId, id)
                compare(list.treeListModel.partType, partType)
            })
            var others = scene.othersList.treeListModel
            others.refresh()
            var camera = others.data(others.index(0, 0, others.getRootIndex()), others.RoleId)
            verify(camera >= 0, "a new scene has its camera")

            scene.linkInfo = { "region": Gui.RegionScene, "sceneId": id, "scenePartId": camera }
            compare(scene.currentTab, 3)
            tryCompare(scene.othersList, "focusId", camera)
            tryVerify(function() {
                var loader = findChild(scene, "othersSetting")
                return loader.status === Loader.Ready && loader.source.toString().indexOf("SceneCameraSetting") >= 0
            }, 5000, "the camera's settings are shown")
            var second = inSequence(function() { return others.addItem(others.getRootIndex(), "camera 2") })
            scene.othersList.refreshPartial()
            scene.othersList.setSelectedIdList([second])
            compare(scene.othersList.treeListView.focusId, second, "after a link the user chooses another part")
            compare(scene.othersList.focusId, second)

            // A sub-region of the chosen scene shows its tab; a link to scenes alone the scene list.
            scene.currentTab = 0
            scene.linkInfo = { "region": Gui.RegionScene, "sceneId": id, "subRegion": Gui.SubRegionOthers }
            compare(scene.currentTab, 3)
            scene.linkInfo = { "region": Gui.RegionScene, "sceneIdList": [id] }
            compare(scene.currentTab, 0)
            compare(scene.sceneId, id)
            scene.currentTab = 2
            scene.linkInfo = { "region": Gui.RegionScene, "sceneId": id }
            compare(scene.currentTab, 0)

            // A portal of this scene shows its settings while the portal tab is shown.
            var portals = createTemporaryObject(portalsComponent, testCase)
            var portal = inSequence(function() {
                var added = portals.addItem(portals.getRootIndex(), "gate")
                ProjectData.setTransitionPortalAreaValue(added, 0, "sceneId", id)
                return added
            })
            scene.currentTab = 4
            scene.portalList.refreshPartial()
            tryVerify(function() { return scene.portalList.treeListModel.exists(portal) }, 5000, "the scene's portal is listed")
            scene.portalList.setSelectedIdList([portal])
            var portalSetting = findChild(scene, "portalSetting")
            tryCompare(portalSetting, "portalId", portal)
            verify(portalSetting.visible)
            compare(portalSetting.baseIndex, 0, "the side in this scene is the base side")
            var xBox = findChild(portalSetting, "x0")
            verify(xBox !== null)
            var xBefore = ProjectData.getTransitionPortalAreaValue(portal, 0, "x")
            xBox.value = xBefore + 32
            xBox.editingFinished()
            compare(ProjectData.getTransitionPortalAreaValue(portal, 0, "x"), xBefore + 32)
            UndoRedo.undo()
            compare(ProjectData.getTransitionPortalAreaValue(portal, 0, "x"), xBefore, "the change is one undo step")
            var nameField = findChild(portalSetting, "portalName")
            compare(nameField.text, "gate")
            nameField.text = "door"
            nameField.editingFinished()
            compare(ProjectData.getTransitionPortalValue(portal, "name"), "door")
            UndoRedo.undo()
            compare(ProjectData.getTransitionPortalValue(portal, "name"), "gate")
            // Layers that change places take the portal's side along, and its layer box follows.
            var layerBar = findChild(scene, "sceneLayerBar")
            layerBar.addLayer()
            var layerBox = findChild(portalSetting, "layerIndex0")
            compare(layerBox.currentIndex, 0)
            layerBar.view.applyMoveList([[0, 1]])
            compare(ProjectData.getTransitionPortalAreaValue(portal, 0, "layerIndex"), 1, "the side keeps its layer")
            compare(layerBox.currentIndex, 1, "the layer box shows the side's layer where it went")
            UndoRedo.undo()
            compare(ProjectData.getTransitionPortalAreaValue(portal, 0, "layerIndex"), 0)
            compare(layerBox.currentIndex, 0, "and where it came back to")
            UndoRedo.undo()
            scene.currentTab = 3
            compare(portalSetting.portalId, -1, "only the portal tab shows a portal")

            var links = [
                { link: { "subRegion": Gui.SubRegionPhysics }, tab: 2 },
                { link: { "partType": Gui.PartTypePortal }, tab: 4 },
                { link: { "subRegion": Gui.SubRegionObject }, tab: 1 },
            ]
            links.forEach(function(c) {
                c.link.region = Gui.RegionScene
                scene.linkInfo = c.link
                compare(scene.currentTab, c.tab, JSON.stringify(c.link))
            })

            // A link into another scene brings its lists along with it.
            var scenes = createTemporaryObject(scenesComponent, testCase)
            var next = inSequence(function() { return scenes.addItem(scenes.getRootIndex(), "next") })
            scene.linkInfo = { "region": Gui.RegionScene, "sceneId": next, "partType": Gui.PartTypeOthers }
            compare(scene.sceneId, next)
            compare(scene.currentTab, 3)
            compare(scene.othersList.sceneId, next)
            tryCompare(scene.sceneList, "focusId", next)

            // Hidden, the page keeps a link for when it is shown, and only then.
            scene.visible = false
            scene.linkInfo = { "region": Gui.RegionScene, "sceneId": next, "subRegion": Gui.SubRegionPhysics }
            compare(scene.currentTab, 3)
            scene.visible = true
            compare(scene.currentTab, 2)
            scene.currentTab = 0
            scene.visible = false
            scene.visible = true
            compare(scene.currentTab, 0, "a served link is not served again")
        }

        // The camera's settings shown after an instance's start at the top of the pane, not below
        // the room the instance's taller settings took.
        function test_theOthersSettingsStartAtTheTopAfterAnInstance() {
            var scene = page("Scene/Scene")
            var sceneList = null
            tryVerify(function() { sceneList = findChild(scene, "sceneList"); return sceneList !== null })
            var id = sceneList.addItem(null)
            tryCompare(scene, "sceneId", id)
            scene.currentTab = 1
            var parts = scene.objectList.treeListModel
            var part = inSequence(function() {
                var added = parts.addItem(parts.getRootIndex(), "instance")
                ProjectData.setScenePartDataValue(true, id, added, "objectId", 5)
                return added
            })
            scene.objectList.refreshPartial()
            scene.objectList.setSelectedIdList([part])
            var objectLoader = findChild(scene, "objectSetting")
            tryVerify(function() { return objectLoader.status === Loader.Ready && objectLoader.height > 0 })

            scene.currentTab = 3
            var others = scene.othersList.treeListModel
            others.refresh()
            var camera = others.data(others.index(0, 0, others.getRootIndex()), others.RoleId)
            scene.othersList.setSelectedIdList([camera])
            var othersLoader = findChild(scene, "othersSetting")
            tryVerify(function() { return othersLoader.status === Loader.Ready }, 5000, "the camera's settings are shown")
            compare(objectLoader.item, null)
            // The column lays its views out when the window draws.
            waitForRendering(scene)
            compare(othersLoader.y, 0)
        }

        // A placed object shows the instance settings, a start point its own, in the scene page.
        function test_theObjectTabShowsInstanceAndStartPointSettings() {
            var scene = page("Scene/Scene")
            var sceneList = null
            tryVerify(function() { sceneList = findChild(scene, "sceneList"); return sceneList !== null })
            var id = sceneList.addItem(null)
            tryCompare(scene, "sceneId", id)
            scene.currentTab = 1
            var parts = scene.objectList.treeListModel
            var part = inSequence(function() { return parts.addItem(parts.getRootIndex(), "start") })
            verify(part >= 0)
            inSequence(function() { ProjectData.setScenePartDataValue(true, id, part, "objectId", Gui.StartPointObjectId) })
            compare(ProjectData.getScenePartDataValue(true, id, part, "isStartPoint"), true)
            inSequence(function() { ProjectData.setScenePartDataValue(true, id, part, "startPointPlayerBit", 1) })
            scene.objectList.refreshPartial()
            scene.objectList.setSelectedIdList([part])
            var loader = findChild(scene, "objectSetting")
            tryVerify(function() {
                return loader.status === Loader.Ready && loader.source.toString().indexOf("SceneStartPointSetting") >= 0
            }, 5000, "the start point's settings are shown")
            var player1 = findChild(loader.item, "player1")
            var player2 = findChild(loader.item, "player2")
            tryVerify(function() { return player1.checked })
            verify(!player1.enabled, "the last player is held")
            verify(!player2.enabled, "one player in the project")

            // Made an ordinary instance, the part shows the instance page once chosen again.
            inSequence(function() { ProjectData.setScenePartDataValue(true, id, part, "objectId", 5) })
            scene.objectList.setSelectedIdList([])
            scene.objectList.setSelectedIdList([part])
            tryVerify(function() {
                return loader.status === Loader.Ready && loader.source.toString().indexOf("SceneObjectSetting") >= 0
            }, 5000, "the instance's settings are shown")
            var layer = findChild(loader.item, "layerChoice")
            verify(layer.count > 0, "the scene's layers are offered")
            UndoRedo.undo()
            compare(ProjectData.getScenePartDataValue(true, id, part, "objectId"), Gui.StartPointObjectId)
        }

        // The player boxes of a start point show the stored bits after each click and after an
        // undo, which reaches the page through the edit's jump link.
        function test_startPointPlayerBoxesFollowTheStoredBits() {
            formerPlayerCount = ProjectData.getPlayerCount()
            ProjectData.setPlayerCount(2)
            var scene = page("Scene/Scene")
            var sceneList = null
            tryVerify(function() { sceneList = findChild(scene, "sceneList"); return sceneList !== null })
            var id = sceneList.addItem(null)
            tryCompare(scene, "sceneId", id)
            scene.currentTab = 1
            var parts = scene.objectList.treeListModel
            var part = inSequence(function() {
                var added = parts.addItem(parts.getRootIndex(), "start")
                ProjectData.setScenePartDataValue(true, id, added, "objectId", Gui.StartPointObjectId)
                ProjectData.setScenePartDataValue(true, id, added, "startPointPlayerBit", 1)
                return added
            })
            scene.objectList.refreshPartial()
            scene.objectList.setSelectedIdList([part])
            var loader = findChild(scene, "objectSetting")
            tryVerify(function() {
                return loader.status === Loader.Ready && loader.source.toString().indexOf("SceneStartPointSetting") >= 0
            }, 5000, "the start point's settings are shown")
            var boxes = [findChild(loader.item, "player1"), findChild(loader.item, "player2")]
            var shown = function() { return boxes.map(function(box) { return box.checked }) }
            var bits = function() { return ProjectData.getScenePartDataValue(true, id, part, "startPointPlayerBit") }
            tryCompare(boxes[1], "enabled", true)

            mouseClick(boxes[1])
            compare(bits(), 3)
            compare(shown(), [true, true])
            mouseClick(boxes[0])
            compare(bits(), 2)
            compare(shown(), [false, true])
            verify(!boxes[1].enabled, "the last player is held")

            UndoRedo.undo()
            compare(bits(), 3)
            scene.linkInfo = { "region": Gui.RegionScene, "sceneId": id, "scenePartId": part, "refresh": true }
            tryVerify(function() { return shown()[0] && shown()[1] }, 5000, "the boxes show the undone bits")
            UndoRedo.undo()
            compare(bits(), 1)
            scene.linkInfo = { "region": Gui.RegionScene, "sceneId": id, "scenePartId": part, "refresh": true }
            tryVerify(function() { return shown()[0] && !shown()[1] }, 5000, "the boxes show the first bits")
        }

        // An edit in a part's settings reaches the canvas and the part list at once: the
        // canvas draws the part again, a layer change makes its layer the edited one, and the
        // row shows the new name.
        function test_partSettingEditsReachTheCanvasAndTheList() {
            var scene = page("Scene/Scene")
            var sceneList = null
            tryVerify(function() { sceneList = findChild(scene, "sceneList"); return sceneList !== null })
            var id = sceneList.addItem(null)
            tryCompare(scene, "sceneId", id)
            scene.currentTab = 2
            var parts = scene.physicsList.treeListModel
            var part = inSequence(function() {
                var added = parts.addItem(parts.getRootIndex(), "disk")
                ProjectData.setScenePartDataValue(true, id, added, "type", Gui.PhysicsTypeDisk)
                return added
            })
            verify(part >= 0)
            scene.physicsList.refreshPartial()
            scene.linkInfo = { "region": Gui.RegionScene, "sceneId": id, "scenePartId": part }
            tryCompare(scene.physicsList, "focusId", part)
            var loader = findChild(scene, "physicsSetting")
            tryVerify(function() { return loader.status === Loader.Ready && loader.item.scenePartId === part },
                      5000, "the part's settings are shown")
            var canvas = findChild(scene, "sceneLayoutCanvas")
            var redraws = createTemporaryQmlObject("import QtTest 1.2; SignalSpy { signalName: \"geometryShown\" }", testCase)
            redraws.target = findChild(canvas, "focusHandleItem")

            loader.item.write("#width", 32, true, "width")
            verify(redraws.count > 0, "the canvas draws the edited part again")
            loader.item.write("name", "wheel", false)
            compare(parts.data(parts.getModelIndexById(part), parts.RoleName), "wheel", "the row shows the new name")
            var layerList = findChild(scene, "sceneLayerListView")
            compare(layerList.currentIndex, 0)
            verify(layerList.layerCount > 1)
            loader.item.write("layerIndex", 1, false)
            compare(layerList.currentIndex, 1, "the part's new layer is the one edited")
            UndoRedo.clear()
        }

        // The link an undo hands the page brings the settings shown back to the undone values.
        function test_anUndoneEditShowsInTheSettingsShown() {
            var scene = page("Scene/Scene")
            var sceneList = null
            tryVerify(function() { sceneList = findChild(scene, "sceneList"); return sceneList !== null })
            var id = sceneList.addItem(null)
            tryCompare(scene, "sceneId", id)
            var others = scene.othersList.treeListModel
            others.refresh()
            var camera = others.data(others.index(0, 0, others.getRootIndex()), others.RoleId)
            var link = { "region": Gui.RegionScene, "sceneId": id, "scenePartId": camera, "refresh": true }
            scene.linkInfo = link
            var loader = findChild(scene, "othersSetting")
            tryVerify(function() { return loader.status === Loader.Ready && loader.item.scenePartId === camera },
                      5000, "the camera's settings are shown")
            var before = ProjectData.getScenePartDataValue(true, id, camera, "x")
            var shown = findChild(findChild(loader.item, "x"), "spin")
            shown.value = before + 77
            loader.item.write("x", before + 77, true)
            UndoRedo.undo()
            compare(ProjectData.getScenePartDataValue(true, id, camera, "x"), before)
            scene.linkInfo = JSON.parse(JSON.stringify(link))
            compare(shown.value, before, "the settings show the undone value")
            UndoRedo.clear()
        }

        // A layer moved in the layer list moves the layer the settings shown name with it.
        Component { id: pictureComponent; Image {} }

        // The palette's tool buttons show their tool: in colour while chosen, lighter under the
        // pointer, grey otherwise; every picture is there to be shown.
        function test_theToolButtonsShowTheirPictures_data() {
            return [{ "tag": "pen", "name": "drawModePen", "mode": Gui.DrawModePen, "tooltip": "Pen(D)" },
                    { "tag": "rectangle_pen", "name": "drawModeRectangle", "mode": Gui.DrawModeRectangle,
                      "tooltip": "Rectangle pen(S)" },
                    { "tag": "eraser", "name": "drawModeEraser", "mode": Gui.DrawModeEraser, "tooltip": "Eraser(E)" },
                    { "tag": "bounding", "name": "drawModeBounding", "mode": Gui.DrawModeBounding,
                      "tooltip": "Select area(R)" },
                    { "tag": "bucket", "name": "drawModeBucket", "mode": Gui.DrawModeBucket, "tooltip": "Flood fill(F)" }]
        }
        function test_theToolButtonsShowTheirPictures(data) {
            var tiles = page("Scene/SceneTilesetList")
            var button = findChild(tiles, data.name)
            verify(button, data.name)
            compare(button.tooltip, data.tooltip)
            var other = data.mode === Gui.DrawModePen ? Gui.DrawModeBucket : Gui.DrawModePen
            var looks = [[other, false, "_off"], [other, true, "hover_"], [data.mode, false, ""]]
            for (var i = 0; i < looks.length; i++) {
                tiles.setMode(looks[i][0])
                if (looks[i][1])
                    mouseMove(button, button.width / 2, button.height / 2)
                else
                    mouseMove(tiles, tiles.width - 1, tiles.height - 1)
                var file = looks[i][2] === "hover_" ? "hover_" + data.tag : data.tag + looks[i][2]
                tryVerify(function() { return String(button.imageSource).endsWith("/icon/" + file + ".png") },
                          1000, file + " is not shown: " + button.imageSource)
                var picture = createTemporaryObject(pictureComponent, testCase, { "source": button.imageSource })
                tryCompare(picture, "status", Image.Ready)
                compare([picture.sourceSize.width, picture.sourceSize.height], [30, 30], file)
            }
        }

        // The tool bar holds the five tools at its left, the wall toggle and the zoom at its right;
        // in a palette as narrow as the scene page's parts panel the wall toggle and the zoom
        // go under the tools.
        function test_thePaletteToolBarHasTheToolsLeftAndTheViewRight() {
            var tiles = page("Scene/SceneTilesetList")
            var wall = findChild(tiles, "paletteWallButton"), zoom = findChild(tiles, "paletteZoom")
            var pen = findChild(tiles, "drawModePen"), bucket = findChild(tiles, "drawModeBucket")
            var left = function(item) { return item.mapToItem(tiles, 0, 0).x }
            var top = function(item) { return item.mapToItem(tiles, 0, 0).y }
            ;[[800, false], [340, true]].forEach(function(c) {
                tiles.width = c[0]
                compare(left(pen), 4)
                verify(left(wall) < left(zoom))
                compare(left(zoom) + zoom.width, tiles.width - 4, c[0] + ": the zoom is not at the right")
                if (c[1])
                    verify(top(wall) >= top(bucket) + bucket.height, c[0] + ": the wall toggle is not under the tools")
                else
                    verify(left(bucket) + bucket.width <= left(wall) && top(wall) === top(bucket),
                           c[0] + ": the tools and the wall toggle are not in one row")
                verify(top(zoom) + zoom.height <= tiles.height, c[0] + ": the zoom is cut off")
            })
        }

        // The palette shown again has no picked tile: the canvas then draws with none.
        function test_theTilesetPaletteShownAgainForgetsItsPick() {
            var tiles = page("Scene/SceneTilesetList")
            var picked = createTemporaryObject(pickedComponent, testCase)
            tiles.focusTilesetImageItem = picked
            tiles.visible = false
            compare(tiles.focusTilesetImageItem, picked, "hiding the palette lost its pick")
            tiles.visible = true
            compare(tiles.focusTilesetImageItem, null, "the palette shown again kept its pick")
            compare(tiles.brushTilesetId(), -1)
        }
        Component {
            id: pickedComponent
            Item {
                property int tilesetId: 3
                property var selectionList: [Qt.rect(0, 0, 1, 1)]
                function setSelection(text) {}
            }
        }

        // The parts panel holds the tileset and the three kinds of part in tabs of their own. A
        // part tab shown among the scene's lists shows the same kind in the panel; the Scene and
        // Portal tabs leave the panel as it is. A kind picked is dropped with its tab.
        function test_thePartsPanelShowsTheKindOfThePartTabShown() {
            var scene = page("Scene/Scene")
            var sceneList = null
            tryVerify(function() { sceneList = findChild(scene, "sceneList"); return sceneList !== null })
            var id = sceneList.addItem(null)
            tryCompare(scene, "sceneId", id)
            var panel = findChild(scene, "ScenePartsTilesetObjectPhysicsOthers")
            var titles = []
            for (var i = 0; i < panel.count; i++)
                titles.push(panel.getTab(i).title)
            compare(titles, ["Tileset", "Object", "Physics", "Others"])
            compare(panel.currentIndex, panel.tabTileset, "the panel opened on another tab")
            var shown = function(name) { var item = findChild(panel, name); return item !== null && item.visible }
            var cases = [{ "tab": 2, "panel": panel.tabPhysics, "list": "partsPhysicsList" },
                         { "tab": 3, "panel": panel.tabOthers, "list": "partsOthersList" },
                         { "tab": 1, "panel": panel.tabObject, "list": "partsObjectList" },
                         { "tab": 0, "panel": panel.tabObject, "list": "partsObjectList" },
                         { "tab": 4, "panel": panel.tabObject, "list": "partsObjectList" }]
            cases.forEach(function(c) {
                scene.currentTab = c.tab
                compare(panel.currentIndex, c.panel, "tab " + c.tab)
                tryVerify(function() { return shown(c.list) }, 5000, "tab " + c.tab + " shows no " + c.list)
            })
            verify(!shown("sceneTilesetList"), "the tileset shows beside another tab")
            // Only the user picks what a press places: the object tab shown chooses no row.
            compare(panel.pickedId, -1, "the object tab chose a row of its own")
            // The simulation switch stands under the physics kinds only.
            verify(!panel.simulationButton.visible)
            panel.focusTab(panel.tabPhysics)
            tryVerify(function() { return panel.simulationButton.visible })
            scene.currentTab = 0
        }

        // A kind chosen in a list is placed by a press in every part tab of the panel, until a
        // new choice: the press places it, and the page and the panel show its tab. A choice
        // replaces the one before, an object's too.
        function test_aKindChosenIsPlacedFromEveryPartTab_data() {
            return [{ "tag": "an explosion from the others tab", "from": 2, "kind": Gui.PhysicsTypeExplosion, "to": 3 },
                    { "tag": "a camera from the physics tab", "from": 3, "kind": Gui.OthersTypeCamera, "to": 2 },
                    { "tag": "an explosion chosen after the start point, from the object tab", "from": 2,
                      "kind": Gui.PhysicsTypeExplosion, "to": 1, "objectBefore": true }]
        }
        function test_aKindChosenIsPlacedFromEveryPartTab(data) {
            var c = diskCanvas()
            if (data.objectBefore) {
                c.scene.currentTab = Gui.ItemTypeSceneObject
                c.panel.partsObjectList.setSelectedIdList([Gui.StartPointObjectId])
                compare(c.panel.pickedId, Gui.StartPointObjectId)
            }
            c.scene.currentTab = data.from
            tryCompare(c.canvas, "partTab", data.from)
            c.panel.pickKind(data.kind)
            compare([c.panel.pickedType, c.panel.pickedId], [data.from, data.kind], "the kind is not the pick")
            c.panel.focusTab(data.to)
            tryCompare(c.canvas, "partTab", data.to)
            compare([c.panel.pickedType, c.panel.pickedId], [data.from, data.kind], "the pick went with its tab")
            verify(c.canvas.placing, "the canvas places nothing from the other tab")
            var at = [c.at[0] + 160, c.at[1] + 60]
            mouseMove(c.content, at[0], at[1])
            mouseClick(c.content, at[0], at[1])
            var placed = c.canvas.focusHandle.focusId
            verify(placed >= 0 && placed !== c.disk, "nothing was placed")
            compare(c.canvas.focusHandle.itemType, data.from, "the press placed a part of another type")
            compare(ProjectData.getScenePartDataValue(true, c.id, placed, data.from === Gui.ItemTypeScenePhysics ? "type" : "othersType"),
                    data.kind, "the press placed another kind")
            compare([c.scene.currentTab, c.panel.currentIndex], [data.from, data.from], "the placed part's tab is not shown")
            c.panel.clearPick()
            c.scene.currentTab = 0
        }

        // The canvas paints with the tiles picked in the tileset tab while another tab of the
        // panel shows.
        function test_theCanvasPaintsWithTheTilesPickedBesideAnotherTab() {
            var scene = page("Scene/Scene")
            var sceneList = null
            tryVerify(function() { sceneList = findChild(scene, "sceneList"); return sceneList !== null })
            var id = sceneList.addItem(null)
            tryCompare(scene, "sceneId", id)
            var panel = findChild(scene, "ScenePartsTilesetObjectPhysicsOthers")
            var canvas = findChild(scene, "sceneLayoutCanvas")
            var picked = createTemporaryObject(pickedComponent, testCase)
            panel.sceneTilesetList.focusTilesetImageItem = picked
            compare(canvas.brushTileset(), 3)
            panel.focusTab(panel.tabObject)
            compare(canvas.brushTileset(), 3, "the canvas lost the tiles with their tab")
        }

        function test_aMovedLayerShowsInTheSettingsShown() {
            var scene = page("Scene/Scene")
            var sceneList = null
            tryVerify(function() { sceneList = findChild(scene, "sceneList"); return sceneList !== null })
            var id = sceneList.addItem(null)
            tryCompare(scene, "sceneId", id)
            var others = scene.othersList.treeListModel
            var slope = inSequence(function() {
                var added = others.addItem(others.getRootIndex(), "slope")
                ProjectData.setScenePartDataValue(true, id, added, "othersType", Gui.OthersTypeSlope)
                ProjectData.setScenePartDataValue(true, id, added, "layerIndex", 1)
                return added
            })
            scene.othersList.refresh()
            scene.linkInfo = { "region": Gui.RegionScene, "sceneId": id, "scenePartId": slope }
            var loader = findChild(scene, "othersSetting")
            tryVerify(function() { return loader.status === Loader.Ready && loader.item.scenePartId === slope },
                      5000, "the slope's settings are shown")
            var choice = findChild(loader.item, "layerChoice")
            compare(choice.currentIndex, 1)
            compare(scene.layerIndex, 1, "showing a slope makes its layer the edited one")
            findChild(scene, "sceneLayerListView").applyMoveList([[1, 0]])
            compare(ProjectData.getScenePartDataValue(true, id, slope, "layerIndex"), 0)
            compare(choice.currentIndex, 0, "the settings follow the slope's layer")

            // A loop moved to another layer leaves the edited layer as it is.
            var loop = inSequence(function() {
                var added = others.addItem(others.getRootIndex(), "loop")
                ProjectData.setScenePartDataValue(true, id, added, "othersType", Gui.OthersTypeLoop)
                ProjectData.setScenePartDataValue(true, id, added, "layerIndex", 1)
                return added
            })
            scene.othersList.refresh()
            scene.linkInfo = { "region": Gui.RegionScene, "sceneId": id, "scenePartId": loop }
            tryVerify(function() { return loader.status === Loader.Ready && loader.item.scenePartId === loop },
                      5000, "the loop's settings are shown")
            var edited = scene.layerIndex
            loader.item.write("layerIndex", 2)
            compare(ProjectData.getScenePartDataValue(true, id, loop, "layerIndex"), 2)
            compare(scene.layerIndex, edited, "moving a loop keeps the edited layer")
            UndoRedo.clear()
        }

        // The scene and tileset pages start their panes at their own widths where the page is
        // wide enough, and give the settings beside them their room where it is not.
        function test_thePanesStartAtTheirWidths() {
            var cases = [
                { "file": "Scene/Scene", "width": 1500, "settings": ["Scene.listSplitView", "Scene.settingItem"],
                  "widths": { "sceneListColumn": 340, "sceneSettingColumn": 506 } },
                { "file": "Scene/Scene", "width": 1100, "settings": ["Scene.listSplitView", "Scene.settingItem"],
                  "widths": { "sceneListColumn": 340, "sceneSettingColumn": 320 } },
                { "file": "Tileset/Tileset", "width": 1800, "settings": ["Tileset.tilesetList", "Tileset.tilesetImage"],
                  "widths": { "tilesetList": 206, "tilesetImagePane": 1092 } },
                { "file": "Tileset/Tileset", "width": 1280, "settings": ["Tileset.tilesetList", "Tileset.tilesetImage"],
                  "widths": { "tilesetList": 206, "tilesetImagePane": 654 } }
            ]
            cases.forEach(function(c) {
                c.settings.forEach(function(category) { testFiles.forgetSettings(category) })
                var component = Qt.createComponent("../../qml/MainWindow/" + c.file + ".qml")
                compare(component.status, Component.Ready, component.errorString())
                var made = createTemporaryObject(component, area, { "width": c.width, "height": area.height })
                Object.keys(c.widths).forEach(function(name) {
                    compare(findChild(made, name).width, c.widths[name], c.file + " " + c.width + " wide: " + name)
                })
                if (c.file === "Scene/Scene")
                    verify(findChild(made, "sceneCanvasPane").width >= Math.min(500, c.width - 340 - 320 - 10),
                           "the canvas keeps the rest")
                made.destroy()
            })
        }

        // New items are named with their kind's prefix and three digits at least.
        function test_newItemsGetZeroFilledNames() {
            var transition = page("Transition/Transition")
            transition.currentIndex = 1
            var portals = null
            tryVerify(function() { portals = findChild(transition, "transitionPortalList"); return portals !== null })
            var id = portals.addItem(null)
            verify(id >= 0)
            verify(/^portal_\d{3,}$/.test(ProjectData.getTransitionPortalValue(id, "name")),
                   ProjectData.getTransitionPortalValue(id, "name"))
        }
    }
}
