import QtQuick 2.15
import QtTest 1.2
import Brask.qel 1.0
import QtQuick.Dialogs 1.3 as D
import QtQuick.Controls 1.4 as Q
import "../../qml/QtControls" as C
import "../../qml/Js/Tutorial.js" as Tutorial

// Tutorials advance on what the pages report: each case runs a scenario, as the companion sends
// it, whose steps wait for the reports of the controls it then uses.
Item {
    id: area
    width: 1000
    height: 700

    QtObject {
        id: applicationWindow
        property var activeMenu: null
        function disableInput() {}
        function enableInput() {}
        function alert(message, callback, container) {}
        function setLastSubRegion(index) {}
        // The step that was current at each raised hand.
        property var handSteps: []
        property var handControls: []
        function raiseHand(control) {
            handSteps.push(tutorialSteps.currentStepId)
            handControls.push(control)
        }
        function addDelayCallback(callback) { Qt.callLater(callback) }
        function jumpLink(info) {}
        property string trackingName: ""
        property var trackedControls: []
        function setTrackingControl(control) { trackedControls.push(control) }
        function unsetTrackingControl(control) {}
        function runJob(text, model, cancellable, start, done, container) {}
        property var actionProgramPreviews: []
        function startActionProgramPreview(objectId, owner, done) { actionProgramPreviews.push(objectId) }
        property var objectPreviews: []
        function startObjectPreview(objectId, actionId, owner, done, settingCallback) { objectPreviews.push(objectId) }
        function appendShortcutHandler(handler) {}
        function removeShortcutHandler(handler) {}
    }

    TestCase {
        id: testCase
        name: "TutorialReports"
        when: windowShown

        Component { id: objectsComponent; TreeListModel { dataType: ProjectData.DataTypeObject } }
        Component { id: scenesComponent; TreeListModel { dataType: ProjectData.DataTypeScene } }
        Component {
            id: themedButtonsComponent
            Row {
                property alias button: button
                property alias radio: radio
                C.Button { id: button; text: "Next" }
                C.RadioButton { id: radio; text: "Radio" }
            }
        }
        Component {
            id: radiosComponent
            Column {
                property alias plain: plain
                property alias named: named
                Q.ExclusiveGroup { id: group }
                C.RadioButton { id: plain; text: "Plain"; exclusiveGroup: group; checked: true }
                C.RadioButton { id: named; objectName: "namedRadio"; text: "Named"; exclusiveGroup: group }
            }
        }
        Component { id: windowComponent; C.Window { width: 120; height: 80 } }
        Component { id: fileDialogComponent; C.FileDialog {} }
        Component {
            id: tabsComponent
            C.TabView {
                property alias second: second
                width: 200
                height: 100
                C.Tab { title: "A" }
                C.Tab { id: second; objectName: "probeTab"; title: "B" }
            }
        }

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

        // The scenario's steps, one per condition, numbered from 1.
        function startScenario(conditions) {
            var steps = conditions.map(function(condition, i) { return { "id": i + 1, "condition": condition, "icon": "click" } })
            TutorialManager.onReceived("start\x01var scenario = " + JSON.stringify(steps) + ";\x01-1")
            compare(tutorialSteps.currentStepId, 1, "the scenario did not start")
        }

        // Each use must move the scenario one step on; the last one ends it.
        function walk(conditions, uses) {
            startScenario(conditions)
            uses.forEach(function(use, i) {
                use()
                if (i < uses.length - 1)
                    compare(tutorialSteps.currentStepId, i + 2, "no report for \"" + conditions[i] + "\"")
            })
            verify(!TutorialManager.isTutorialRunning(), "no report for \"" + conditions[conditions.length - 1] + "\"")
        }

        function menuItem(menu, text) {
            for (var i = 0; i < menu.items.length; i++) {
                if (menu.items[i].text === text)
                    return menu.items[i]
            }
            return null
        }

        // The project is made on first use.
        function init() {
            verify(ProjectData !== null)
            UndoRedo.clear()
        }

        function cleanup() {
            if (TutorialManager.isTutorialRunning())
                TutorialManager.stopTutorial()
            while (UndoRedo.canUndo)
                UndoRedo.undo()
            UndoRedo.clear()
        }

        function objectPage() {
            var objects = createTemporaryObject(objectsComponent, testCase)
            var objectId = inSequence(function() { return objects.addItem(objects.getRootIndex(), "guide") })
            var object = page("Object/Object")
            var list = findChild(object, "objectList")
            list.refreshPartial()
            list.setSelectedIdList([objectId])
            tryCompare(findChild(object, "objectActionGraph"), "objectId", objectId)
            return object
        }

        // The reports the controls make while use() runs, each as [report, arguments...].
        function reportsDuring(use) {
            var seen = []
            var report = Tutorial.report
            Tutorial.report = function() { seen.push(Array.prototype.slice.call(arguments)) }
            try {
                use()
            } finally {
                Tutorial.report = report
            }
            return seen
        }

        function buttonReports(use) {
            return reportsDuring(use).filter(function(report) { return report[0] === "onButtonClicked" })
        }

        function reportNames(reports) { return reports.map(function(report) { return report[0] }) }

        // A themed button or radio button reports only under its object name; a button raises
        // its hand before its click can move the tutorial on.
        function test_themedButtonsReportUnderTheirNames() {
            var controls = createTemporaryObject(themedButtonsComponent, area)
            startScenario(["mouseEvent,Next,click", "mouseEvent,Other,click"])
            applicationWindow.handSteps = []
            controls.button.clicked()
            compare(applicationWindow.handSteps, [], "an unnamed button raised its hand")
            controls.button.objectName = "Next"
            controls.button.clicked()
            compare(applicationWindow.handSteps, [1])
            compare(tutorialSteps.currentStepId, 2)
        }

        // A radio raises its hand at every change of its state, named or not; only a named one
        // reports it.
        function test_radiosRaiseTheirHandsAtEveryChange() {
            var radios = createTemporaryObject(radiosComponent, area)
            applicationWindow.handControls = []
            var reports = reportsDuring(function() { mouseClick(radios.named) })
            verify(radios.named.checked && !radios.plain.checked)
            compare(applicationWindow.handControls.length, 2, "a change raised no hand")
            verify(applicationWindow.handControls.indexOf(radios.plain) >= 0, "the unnamed radio raised no hand")
            verify(applicationWindow.handControls.indexOf(radios.named) >= 0, "the named radio raised no hand")
            compare(reports, [["onButtonClicked", "namedRadio"]])
        }

        // Tab views, windows and file dialogs report only under a name.
        function test_tabViewsReportOnlyWhenNamed() {
            var tabs = createTemporaryObject(tabsComponent, area)
            applicationWindow.handControls = []
            compare(reportsDuring(function() { tabs.currentIndex = 1 }), [], "an unnamed tab view reported")
            verify(applicationWindow.handControls[0] === tabs.second, "the named tab raised no hand")
            tabs.objectName = "probeTabs"
            var reports = reportsDuring(function() { tabs.currentIndex = 0 })
            compare(reports.length, 1)
            compare(reports[0][0], "onTabViewCurrentIndexChanged")
            verify(reports[0][1] === tabs)
            compare(reports[0][2], 0)
        }

        function test_windowsReportOnlyWhenNamed() {
            var window = createTemporaryObject(windowComponent, testCase)
            var moves = 0
            window.xChanged.connect(function() { moves++ })
            // A shown window takes its new place when the platform has moved it.
            var use = function() {
                window.show()
                var before = moves
                window.x = window.x + 10
                tryVerify(function() { return moves > before }, 5000, "the window did not move")
                window.hide()
            }
            compare(reportsDuring(use), [], "an unnamed window reported")
            window.objectName = "probeWindow"
            var reports = reportsDuring(use)
            var names = reportNames(reports)
            compare([names[0], names[names.length - 1]], ["onOpenDialog", "onCloseDialog"])
            compare(reports[0][1], "probeWindow")
            var move = reports[names.lastIndexOf("onXyChanged")]
            verify(move && move[1] === window, "the move went unreported")
            compare(move.slice(2), [window.x, window.y])
        }

        function test_fileDialogsReportTheirMovesWhenNamed() {
            var picker = createTemporaryObject(fileDialogComponent, testCase)
            var use = function() {
                picker.open()
                picker.dialog.x = 40
                picker.dialog.y = 30
                picker.close()
            }
            compare(reportsDuring(use), [], "an unnamed file dialog reported")
            picker.objectName = "probeFiles"
            var reports = reportsDuring(use)
            var moves = reports.filter(function(report) { return report[0] === "onXyChanged" })
            verify(moves.length > 0, "the moves went unreported")
            verify(moves[moves.length - 1][1] === picker)
            compare(moves[moves.length - 1].slice(2), [40, 30])
            compare(reports[0].slice(0, 2), ["onOpenDialog", "probeFiles"])
            compare(reports[reports.length - 1].slice(0, 2), ["onCloseDialog", "probeFiles"])
        }

        // The tutorial points at a tab by its name, as at the other named controls.
        function test_aNamedTabIsTracked() {
            var tabs = createTemporaryObject(tabsComponent, area)
            applicationWindow.trackedControls = []
            applicationWindow.trackingName = "probeTab"
            compare(applicationWindow.trackedControls.length, 1)
            verify(applicationWindow.trackedControls[0] === tabs.second)
            applicationWindow.trackingName = ""
        }

        // The named buttons, radios, boxes and spin boxes of the pages report their use under their
        // names, and the tutorial can point at them.
        function test_namedPageControlsReportAndAreTracked() {
            var items = page("Animation/AnimationItemList")
            var general = page("../Settings/GeneralSettingsPage")
            general.load()
            var layers = page("Scene/SceneLayerList")
            var control = function(page, name) {
                var found = findChild(page, name)
                verify(found !== null, name + " is missing")
                return found
            }
            // The screen mode that the project does not have yet.
            var mode = control(general, "windowModeInput").checked ? "fullScreenModeInput" : "windowModeInput"
            walk(["mouseEvent,addButton,click", "mouseEvent," + mode + ",click", "comboBox,gameTypeInput,1"],
                 [function() { control(items, "addButton").clicked() },
                  function() { control(general, mode).checked = true },
                  function() { control(general, "gameTypeInput").currentIndex = 1 }])
            var tracked = [[items, "deleteButton"], [general, "tileWidthInput"], [general, "playerCountInput"],
                           [general, "displayMenuBarInput"], [general, "gameIconButton"], [layers, "sceneSettingsButton"]]
            tracked.forEach(function(entry) {
                applicationWindow.trackedControls = []
                applicationWindow.trackingName = entry[1]
                compare(applicationWindow.trackedControls.length, 1, entry[1] + " is not tracked")
                verify(applicationWindow.trackedControls[0] === control(entry[0], entry[1]))
            })
            applicationWindow.trackingName = ""
        }

        // The action program's toolbar, its menu and the group page with its dialog.
        function test_theActionProgramReportsItsButtonsMenusAndPages() {
            var object = objectPage()
            var graph = findChild(object, "objectActionGraph")
            var menu = findChild(object, "objectActionGraphMenu")
            var groupSetting = findChild(object, "objectActionGroupSetting")
            var click = function(name) { return function() { findChild(object, name).clicked() } }
            walk(["mouseEvent,Magnet,click", "mouseEvent,Grid,click", "mouseEvent,List,click", "mouseEvent,AddGroup,click",
                  "mouseEvent,AddAction,click", "mouseEvent,Delete,click", "action,AddAction", "action,AddGroup",
                  "mouseEvent,+,click", "windowState,\"ObjectGroupActionSettingDialog\",ok"],
                 [click("magnetButton"), click("gridButton"), click("graphItemListButton"), click("addGroupButton"), click("addActionButton"),
                  click("deleteGraphItemButton"),
                  function() {
                      graph.openMenu(10, 10, -1, -1, -1, -1)
                      menu.__dismissMenu()
                      menuItem(menu, qsTr("Add action")).trigger()
                  },
                  function() {
                      // The new action is chosen now: the group box is added on nothing.
                      graph.openMenu(10, 10, -1, -1, -1, -1)
                      menu.__dismissMenu()
                      menuItem(menu, qsTr("Add group box")).trigger()
                  },
                  function() {
                      tryVerify(function() { return graph.groups.length > 0 })
                      graph.graph.setFocusGraphItem(Gui.TypeActionGroup, graph.groups[0].id, -1)
                      tryVerify(function() { return groupSetting.visible })
                      mouseClick(findChild(groupSetting, "groupMembersButton"))
                  },
                  function() {
                      var ok = findChild(groupSetting, "groupActionOk")
                      tryVerify(function() { return ok.visible })
                      // The dialog reports its OK itself: the button adds no report of its own.
                      var report = Tutorial.report
                      var names = []
                      Tutorial.report = function(name) { names.push(name); report.apply(null, arguments) }
                      try {
                          ok.clicked()
                      } finally {
                          Tutorial.report = report
                      }
                      compare(names[0], "onOkDialog")
                      compare(names.indexOf("onButtonClicked"), -1, "the OK button reported itself")
                  }])
        }

        // The toolbar's preview and stop report under the names the tutorials wait for.
        function test_theActionProgramsPreviewAndStopReport() {
            var object = objectPage()
            applicationWindow.actionProgramPreviews = []
            walk(["mouseEvent,ObjectPreview,click", "mouseEvent,ObjectStop,click"],
                 [function() { findChild(object, "objectToolbarPreviewButton").clicked() },
                  function() { findChild(object, "objectToolbarStopButton").clicked() }])
            compare(applicationWindow.actionProgramPreviews.length, 1, "the preview started")
        }

        // The command list's buttons, the disappear page's radios, the link page's condition
        // radios and buttons, and the tileset palette's menu.
        function test_theCommandLinkAndPalettePagesReportTheirControls() {
            var objects = createTemporaryObject(objectsComponent, testCase)
            var objectId = inSequence(function() {
                var id = objects.addItem(objects.getRootIndex(), "linked")
                ProjectData.setObjectDataValue(id, "disappearSettingFlag", true)
                return id
            })
            var actions = inSequence(function() {
                return [ProjectData.appendNewObjAction(objectId, 0, 0, -1), ProjectData.appendNewObjAction(objectId, 300, 0, -1)]
            })
            var linkId = inSequence(function() { return ProjectData.appendNewObjLink(objectId, actions[0], actions[1]) })
            var make = function(file, properties) {
                var component = Qt.createComponent("../../qml/MainWindow/" + file + ".qml")
                compare(component.status, Component.Ready, component.errorString())
                return createTemporaryObject(component, area, properties)
            }
            var commands = make("Object/ObjectCommandList", { "objectId": objectId, "actionId": actions[0], "width": 400, "height": 300 })
            var disappear = make("Object/ObjectDisappearSetting", { "objectId": objectId, "width": 600, "height": 600 })
            var link = make("Object/ObjectActionLinkSetting", { "objectId": objectId, "linkId": linkId, "width": 600 })
            var palette = make("Scene/SceneTilesetList", { "width": 400, "height": 300 })
            var paletteMenu = findChild(palette, "sceneTilesetListPopup")
            var click = function(page, name) { return function() { findChild(page, name).clicked() } }
            // The row buttons of a command in the list.
            var wait = {}
            wait[ProjectData.ActionCommandWait] = "{}"
            commands.appendCommands(wait)
            var rowClick = function(name) {
                return function() {
                    var row = null
                    tryVerify(function() { row = commands.list.itemAtIndex(0); return row !== null })
                    findChild(row, name).clicked()
                }
            }
            // An action's list adds "other execution actions"; the disappear page's list is added to by "+".
            walk(["mouseEvent,OtherAction+,click", "mouseEvent,Prohibited,click", "mouseEvent,Configurable,click",
                  "mouseEvent,-,click", "mouseEvent,+,click", "mouseEvent,Object,click", "mouseEvent,WholeScene,click",
                  "mouseEvent,AnyConditionSatisfied,click", "mouseEvent,OtherCondition+,click",
                  "action,Edit", "action,CancelEmphasis"],
                 [click(commands, "appendCommandButton"), rowClick("commandIgnoredButton"),
                  rowClick("commandConfigurableButton"), rowClick("commandDeleteButton"),
                  click(disappear, "appendCommandButton"), click(disappear, "targetObjectType1"), click(disappear, "damageRange1"),
                  click(link, "changeConditionType1"), click(link, "addLinkConditionButton"),
                  function() { menuItem(paletteMenu, qsTr("Edit")).trigger() },
                  function() {
                      var selection = [Qt.rect(1, 1, 2, 2)]
                      palette.toggleEmphasis(3, selection)
                      paletteMenu.tilesetId = 3
                      paletteMenu.selection = selection
                      findChild(palette, "emphasisMenuItem").trigger()
                  }])
        }

        // The command and condition pickers answer as windows: OK and Cancel report the window's
        // answer, also an OK that is refused for want of a checked kind.
        function test_theKindPickersReportTheirAnswers() {
            var objects = createTemporaryObject(objectsComponent, testCase)
            var objectId = inSequence(function() { return objects.addItem(objects.getRootIndex(), "picking") })
            var actions = inSequence(function() {
                return [ProjectData.appendNewObjAction(objectId, 0, 0, -1), ProjectData.appendNewObjAction(objectId, 300, 0, -1)]
            })
            var linkId = inSequence(function() { return ProjectData.appendNewObjLink(objectId, actions[0], actions[1]) })
            var make = function(file, properties) {
                var component = Qt.createComponent("../../qml/MainWindow/" + file + ".qml")
                compare(component.status, Component.Ready, component.errorString())
                return createTemporaryObject(component, area, properties)
            }
            var commands = make("Object/ObjectCommandList", { "objectId": objectId, "actionId": actions[0], "width": 400, "height": 300 })
            var link = make("Object/ObjectActionLinkSetting", { "objectId": objectId, "linkId": linkId, "width": 600 })
            var answer = function(page, opener, pickerName, button) {
                return function() {
                    findChild(page, opener).clicked()
                    var picker = findChild(page, pickerName)
                    tryVerify(function() { return picker.visible })
                    findChild(picker.contentItem, button).clicked()
                    picker.close()
                }
            }
            walk(["windowState,\"ObjectActionOtherExecutionCommandDialog\",cancel",
                  "windowState,\"ObjectActionOtherExecutionCommandDialog\",ok",
                  "windowState,\"ObjectActionLinkOtherConditionDialog\",cancel",
                  "windowState,\"ObjectActionLinkOtherConditionDialog\",ok"],
                 [answer(commands, "appendCommandButton", "ObjectActionOtherExecutionCommandDialog", "commandPickerCancel"),
                  answer(commands, "appendCommandButton", "ObjectActionOtherExecutionCommandDialog", "commandPickerOk"),
                  answer(link, "addLinkConditionButton", "ObjectActionLinkOtherConditionDialog", "commandPickerCancel"),
                  answer(link, "addLinkConditionButton", "ObjectActionLinkOtherConditionDialog", "commandPickerOk")])
        }

        // The player characters page's "+" and a row's "-".
        function test_thePlayerCharactersPageReportsItsButtons() {
            var objects = createTemporaryObject(objectsComponent, testCase)
            var objectId = inSequence(function() { return objects.addItem(objects.getRootIndex(), "hero") })
            var characters = page("../Settings/PlayerCharactersPage")
            characters.load()
            characters.addObject(objectId, [0])
            var minus = null
            tryVerify(function() { minus = findChild(characters, "remove0_0"); return minus !== null })
            walk(["mouseEvent,+,click", "mouseEvent,-,click"],
                 [function() { findChild(characters, "add0").clicked() }, function() { minus.clicked() }])
            compare(characters.idsOf(0), [], "the row was not removed")
        }

        // A tree's "+" and "-" are told at every press, also when the folder is open or closed
        // already and the key changes nothing.
        function test_aTreesPlusAndMinusAreToldAtEveryPress() {
            var objects = createTemporaryObject(objectsComponent, testCase)
            var folderId = inSequence(function() { return objects.addFolder(objects.getRootIndex()) })
            objects.refreshPartial()
            var tree = page("../Controls/TreeListView")
            tree.treeListModel = objects
            tree.focusOn(folderId)
            tryVerify(function() { return tree.selectionModel.getTreeSelectedIdList().indexOf(folderId) >= 0 })
            tree.forceActiveFocus()
            walk(["shortcut,+", "shortcut,+", "shortcut,-", "shortcut,-"],
                 [function() { keyClick("+") }, function() { keyClick("+") },
                  function() { keyClick("-") }, function() { keyClick("-") }])
            verify(!tree.isExpanded(objects.getModelIndexById(folderId)), "\"-\" left the folder open")
        }

        // The layer tabs report a click, the eye, their keys and the rename entry of their menu.
        function test_theLayerTabsReportTheirUse() {
            var scenes = createTemporaryObject(scenesComponent, testCase)
            var sceneId = inSequence(function() { return scenes.addItem(scenes.getRootIndex(), "stage") })
            var bar = page("Scene/SceneLayerBar")
            bar.sceneId = sceneId
            var view = bar.view
            tryVerify(function() { return view.count > 1 && view.itemAtIndex(1) !== null })
            var tab = view.itemAtIndex(1)
            var row = findChild(tab, "layerRowMouseArea")
            walk(["list,1", "mouseEvent,Visible,click", "shortcut,F2", "shortcut,Left", "shortcut,Right", "action,ChangeName"],
                 [function() { mouseClick(row, row.width - 6, 12) },
                  function() { mouseClick(findChild(tab, "layerEyeButton")) },
                  function() { keyClick(Qt.Key_F2); keyClick(Qt.Key_Return) },
                  function() { keyClick(Qt.Key_Left) },
                  function() { keyClick(Qt.Key_Right) },
                  function() { menuItem(view.contextMenu, "Change name").trigger() }])
            verify(findChild(tab, "layerRenameField").visible, "Change name opens no field")
        }

        // The asset exchange dialogs' OK and Cancel report the dialog's answer.
        function test_theExportAndImportDialogsReportTheirAnswers() {
            var make = function(file) {
                var component = Qt.createComponent("../../qml/Dialog/" + file + ".qml")
                compare(component.status, Component.Ready, component.errorString())
                var dialog = createTemporaryObject(component, testCase, { "type": ProjectData.DataTypeObject })
                dialog.show()
                return dialog
            }
            var exporting = make("ExportDialog"), importing = make("ImportDialog")
            var click = function(dialog, name) { return function() { findChild(dialog.contentItem, name).clicked() } }
            walk(["windowState,\"ExportDialog\",cancel", "windowState,\"ImportDialog\",cancel",
                  "windowState,\"ExportDialog\",ok", "windowState,\"ImportDialog\",ok"],
                 [click(exporting, "exportCancelButton"), click(importing, "importCancelButton"),
                  function() {
                      exporting.show()
                      click(exporting, "exportOkButton")()
                      exporting.fileDialog.close()
                  },
                  function() {
                      importing.show()
                      click(importing, "importOkButton")()
                  }])
        }

        // Escape answers a question that offers No with "Cancel"; an alert with OK only stays.
        function test_aMessageBoxReportsEscapeAsCancel_data() {
            return [{ tag: "question", buttons: D.StandardButton.Yes | D.StandardButton.No, answered: true },
                    { tag: "alert", buttons: D.StandardButton.Ok, answered: false }]
        }

        function test_aMessageBoxReportsEscapeAsCancel(data) {
            var component = Qt.createComponent("../../qml/QtControls/MessageDialog.qml")
            compare(component.status, Component.Ready, component.errorString())
            var box = createTemporaryObject(component, testCase, { "text": "Saved.", "standardButtons": data.buttons })
            var rejected = 0
            box.rejected.connect(function() { rejected++ })
            startScenario(["mouseEvent,Cancel,click", "mouseEvent,Other,click"])
            box.show()
            box.requestActivate()
            tryVerify(function() { return box.active })
            tryVerify(function() { return box.activeFocusItem !== null }, 5000, "the box has no keyboard")
            verify(testFiles.keyClick(box, Qt.Key_Escape))
            compare(rejected, data.answered ? 1 : 0)
            compare(box.visible, !data.answered)
            compare(tutorialSteps.currentStepId, data.answered ? 2 : 1, "the Cancel report")
            box.close()
        }

        // The radios of the move, surroundings, effect, bullet, damage and viewport light pages report their names.
        function test_theSettingPagesReportTheirRadios() {
            var objects = createTemporaryObject(objectsComponent, testCase)
            var objectId = inSequence(function() { return objects.addItem(objects.getRootIndex(), "radios") })
            var make = function(file) {
                var component = Qt.createComponent("../../qml/MainWindow/Object/" + file + ".qml")
                compare(component.status, Component.Ready, component.errorString())
                return createTemporaryObject(component, area, { "objectId": objectId, "width": 900, "height": 700 })
            }
            var move = make("ObjectMoveJumpSetting"), around = make("ObjectAroundCharacterViewSetting")
            var effect = make("ObjectEffectSetting"), bullet = make("ObjectFireBulletSetting"), damaged = make("ObjectDamagedSetting")
            var light = make("ObjectViewportLightSetting")
            light.appendNew()
            effect.appendNew()
            bullet.appendNew()
            damaged.appendNew()
            var radios = [[move, "moveType2", "CarTypeMove"], [move, "moveType1", "TankTypeMove"], [move, "moveType0", "NormalMove"],
                          [around, "viewType2", "Rectangular"], [around, "viewType1", "Circular"], [around, "viewType0", "PaintWithAColor"],
                          [around, "viewType1Any", "MakeTransparentAround"],
                          [effect, "animationType1", "Particle"], [effect, "objectSwitchfalse", "GlobalObjectName"],
                          [effect, "objectSwitchtrue", "SwitchOfThisObject"], [effect, "positionType2", "ConnectionPoint"],
                          [effect, "positionType1", "FootOfThisObject"], [bullet, "initialBulletLocus2", "MoveToObjectOfTheScene"],
                          [bullet, "nextBulletLocus3", "BoomerangLike"],
                          [bullet, "initialBulletLocus1Any", "Direction"], [damaged, "objectSwitchfalse", "GlobalObjectname"],
                          [damaged, "damagedRateFlagfalse", "CalculateDamageByScript"], [damaged, "damagedRateFlagtrue", "DamageRatio"],
                          [damaged, "attributeType1", "Preset"], [damaged, "attributeType2", "AttributeValue"],
                          [damaged, "attributeType0", "NoneAttribute"], [light, "viewportfalse", "Light"],
                          [light, "viewporttrue", "Viewport"]]
            walk(radios.map(function(radio) { return "mouseEvent," + radio[2] + ",click" }),
                 radios.map(function(radio) {
                     return function() {
                         var button = findChild(radio[0].form, radio[1])
                         verify(button !== null, radio[1] + " is no radio")
                         button.clicked()
                     }
                 }))
            compare(ProjectData.getObjectDataValue(objectId, "moveType"), 0)
            compare(ProjectData.getObjectFireBulletValue(objectId, bullet.focusId, "initialBulletLocus"), 2,
                    "the Direction radio changed the direction it covers")
        }

        // The viewport light page's list, switch, radio and preview buttons report only the names
        // the page gives them, once per use, and loading a record reports no button.
        function test_aRecordPageReportsOnlyItsOwnNames() {
            var objects = createTemporaryObject(objectsComponent, testCase)
            var objectId = inSequence(function() { return objects.addItem(objects.getRootIndex(), "lights") })
            var component = Qt.createComponent("../../qml/MainWindow/Object/ObjectViewportLightSetting.qml")
            compare(component.status, Component.Ready, component.errorString())
            var light = createTemporaryObject(component, area, { "objectId": objectId, "width": 900, "height": 700 })
            var click = function(item, name) {
                var control = findChild(item, name)
                verify(control !== null, "no " + name)
                return buttonReports(function() { control.clicked() })
            }
            compare(click(light, "plusButton"), [["onButtonClicked", "+"]])
            var first = light.focusId
            light.appendNew()
            var second = light.focusId
            inSequence(function() { ProjectData.setObjectViewportLightValue(objectId, second, "viewport", false) })
            light.focusId = first
            light.focusId = second
            verify(!findChild(light.form, "viewporttrue").checked, "the second record was not loaded")
            compare(buttonReports(function() { light.focusId = first }), [], "loading a record reported")
            compare(buttonReports(function() { mouseClick(findChild(light.form, "viewportfalse")) }),
                    [["onButtonClicked", "Light"]])
            compare(click(light.form, "objectSwitchIdNew"), [["onButtonClicked", "New"]])
            compare(click(light, "previewButton"), [["onButtonClicked", "Preview"]])
            compare(applicationWindow.objectPreviews, [objectId])
            tryVerify(function() { return findChild(light, "minusButton") !== null }, 1000, "no row is laid out")
            compare(click(light, "minusButton"), [["onButtonClicked", "-"]])
        }

        // The move type is reported whenever another one becomes checked, also by loading an object.
        function test_loadingAnotherMoveTypeReportsIt() {
            var objects = createTemporaryObject(objectsComponent, testCase)
            var normal = inSequence(function() { return objects.addItem(objects.getRootIndex(), "normal") })
            var tank = inSequence(function() { return objects.addItem(objects.getRootIndex(), "tank") })
            inSequence(function() { ProjectData.setObjectDataValue(tank, "moveType", 1) })
            var component = Qt.createComponent("../../qml/MainWindow/Object/ObjectMoveJumpSetting.qml")
            var move = createTemporaryObject(component, area, { "objectId": normal, "width": 900, "height": 700 })
            walk(["mouseEvent,TankTypeMove,click", "mouseEvent,NormalMove,click"],
                 [function() { move.objectId = tank }, function() { move.objectId = normal }])
            startScenario(["mouseEvent,NormalMove,click"])
            findChild(move.form, "moveType0").clicked()
            compare(tutorialSteps.currentStepId, 1, "a click on the move type already checked reported it")
        }

        // The conditions of appearance and of coming back are chosen with radio buttons.
        function test_theBasicPageReportsItsConditionRadios() {
            var objects = createTemporaryObject(objectsComponent, testCase)
            var objectId = inSequence(function() { return objects.addItem(objects.getRootIndex(), "radios") })
            var component = Qt.createComponent("../../qml/MainWindow/Object/ObjectBasicSetting.qml")
            var basic = createTemporaryObject(component, area, { "objectId": objectId, "width": 900, "height": 700 })
            var uses = ["appearCondition1", "appearCondition0", "reappearCondition1", "reappearCondition0"].map(function(name) {
                return function() { mouseClick(findChild(basic.form, name)) }
            })
            walk(["mouseEvent,Always,click", "mouseEvent,CameraComesNear,click", "mouseEvent,SceneChangeTime,click",
                  "mouseEvent,OutOfCamera,click"], uses)
            compare(ProjectData.getObjectDataValue(objectId, "reappearCondition"), 0)
        }
    }
}
