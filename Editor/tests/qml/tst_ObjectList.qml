import QtQuick 2.15
import QtTest 1.2
import Brask.qel 1.0
import "../../qml/MainWindow/Object"
import "../../qml/MainWindow/Scene"
import "../../qml/Controls"

// The object list: objects made and set up through its settings dialog, each add or change
// one undo step, and the starting action program of a new object.
Item {
    id: area
    width: 400
    height: 400

    QtObject {
        id: applicationWindow
        property var activeMenu: null
        property var exchangeMenu: null
        property string trackingName: ""
        function setTrackingControl(control) {}
        function raiseHand(control) {}
        function unsetTrackingControl(control) {}
        // The last question asked, answered by the test.
        property var question: null
        property bool iconDisplay: true
        function confirm(title, text, callback, container) { question = { "title": title, "text": text, "answer": callback } }
        function disableInput() {}
        function enableInput() {}
        property var alerts: []
        function alert(message, callback, container) { alerts.push(message) }
        // The last jump asked for.
        property var jumped: null
        function jumpLink(link) { jumped = link }
        // The test play never starts here.
        function startPlayer(container, done) { done(false) }
        function playerRequests() {
            return { "startPhysicsScene": function(sceneId, container, done) { done(false) },
                     "runSteps": function(steps, done) { done(false) } }
        }
    }

    TestCase {
        id: testCase
        name: "ObjectList"
        when: windowShown

        Component { id: paneComponent; ObjectList { width: 300; height: 360 } }
        Component { id: animationModelComponent; TreeListModel { dataType: ProjectData.DataTypeAnimation } }
        Component { id: sceneModelComponent; TreeListModel { dataType: ProjectData.DataTypeScene } }
        Component { id: paletteComponent; PartsList { x: 300; width: 100; height: 360 } }

        property var pane
        property var model
        property var dialog

        function init() {
            UndoRedo.clear()
            pane = createTemporaryObject(paneComponent, area)
            model = pane.treeListModel
            dialog = pane.settingsDialog
        }

        function cleanup() {
            dialog.visible = false
            while (UndoRedo.canUndo)
                UndoRedo.undo()
            UndoRedo.clear()
        }

        function actionValues(objectId, name) {
            return ProjectData.getObjectActionIdList(objectId).map(function(actionId) {
                return ProjectData.getObjectActionValue(objectId, actionId, name)
            })
        }

        // Opens the dialog for a new object, lets edit change it and answers OK.
        function createObject(edit) {
            var created = []
            pane.objectCreated.connect(function(id) { created.push(id) })
            var before = ProjectData.getObjectIdList()
            pane.createItem(null)
            verify(dialog.visible)
            verify(dialog.isNew)
            if (edit)
                edit()
            dialog.accept()
            verify(!dialog.visible, "the pane hides the dialog after OK")
            var added = ProjectData.getObjectIdList().filter(function(id) { return before.indexOf(id) < 0 })
            compare(added.length, 1)
            compare(created, added)
            return added[0]
        }

        function test_aNewObjectStartsWithTheDefaults() {
            dialog.visible = true
            compare(dialog.objName, ProjectData.getVacantObjectName("object", 3))
            verify(/^object\d{3,}$/.test(dialog.objName))
            compare([dialog.type, dialog.animationId, dialog.operatable, dialog.priority, dialog.dispPriority],
                    [ProjectData.ObjectPlayer, -1, false, 0, 0])
            compare([dialog.hitPlayerGroup, dialog.hitEnemyGroup], [false, true])
            compare([dialog.collideWithPlayerGroup, dialog.collideWithEnemyGroup, dialog.collideWithTile], [false, true, true])
        }

        function test_anObjectNotOperableGetsOneActionInOneUndoStep() {
            var name = ProjectData.getVacantObjectName("object", 3)
            var id = createObject(function() { dialog.priority = 3; dialog.hitPlayerGroup = true })
            verify(model.exists(id))
            compare(ProjectData.getObjectDataValue(id, "name"), name)
            compare(ProjectData.getObjectDataValue(id, "priority"), 3)
            compare(ProjectData.getObjectDataValue(id, "hitPlayerGroup"), true)
            var actions = ProjectData.getObjectActionIdList(id)
            compare(actions.length, 1)
            compare(actionValues(id, "name"), ["Action"])
            compare(actionValues(id, "x"), [-72])
            compare(actionValues(id, "y"), [-24])
            compare(actionValues(id, "width"), [168])
            compare(actionValues(id, "height"), [48])
            compare(actionValues(id, "animMotionId"), [-1])
            compare(ProjectData.getObjectDataValue(id, "initialActionId"), actions[0])

            UndoRedo.undo()
            model.refreshPartial()
            verify(!model.exists(id), "one undo takes the object with its program")
            compare(ProjectData.getObjectIdList().indexOf(id), -1)
            UndoRedo.redo()
            model.refreshPartial()
            verify(model.exists(id))
            compare(actionValues(id, "name"), ["Action"])
            compare(ProjectData.getObjectDataValue(id, "priority"), 3)
        }

        function test_anOperableObjectGetsIdleWalkAndJump() {
            var refreshed = 0
            pane.refreshCallback = function() { refreshed++ }
            var id = createObject(function() { dialog.operatable = true })
            compare(actionValues(id, "name"), ["Idle", "Walk", "Jump"])
            compare(actionValues(id, "x"), [-192, -192, 24])
            compare(actionValues(id, "y"), [-72, 24, -24])
            compare(actionValues(id, "jumpable"), [false, false, true])
            compare(actionValues(id, "r"), [166, 166, 166])
            compare(ProjectData.getObjectDataValue(id, "initialActionId"), ProjectData.getObjectActionIdList(id)[0])
            var values = { "leftMoveKeyId": 11, "rightMoveKeyId": 12, "horizontalMove": 4, "jumpInitialSpeed": 7,
                           "gravity": 4, "affectInputDuration300": 90, "criticalRatio": 150, "criticalIncidence": 5,
                           "invincibleDuration300": 300, "winkInterval300": 60,
                           "appearCondition": Gui.AppearConditionAlways, "reappearCondition": Gui.ReappearConditionNone }
            for (var name in values)
                compare(ProjectData.getObjectDataValue(id, name), values[name], name)
            verify(refreshed >= 1, "the host hears of the new program")

            UndoRedo.undo()
            compare(ProjectData.getObjectIdList().indexOf(id), -1)
        }

        function test_theAnimationGivesItsNameAndFirstMotion() {
            var animations = createTemporaryObject(animationModelComponent, area)
            animations.refresh()
            UndoRedo.beginSequence("addAnimation")
            var animationId = animations.addItem(animations.getRootIndex(), "runner")
            UndoRedo.endSequence()
            var refreshed = 0
            pane.refreshCallback = function() { refreshed++ }
            var id = createObject(function() {
                dialog.chooseAnimation(animationId)
                compare(dialog.objName, "runner", "an unedited name follows the animation")
            })
            compare(ProjectData.getObjectDataValue(id, "name"), "runner")
            compare(ProjectData.getObjectDataValue(id, "animationId"), animationId)
            compare(ProjectData.getAnimationDataValue(animationId, "firstMotionId"), -1)
            compare(actionValues(id, "animMotionId"), [-1], "an animation without a first motion gives none")
            verify(refreshed >= 1, "a new animation is news for the host")

            refreshed = 0
            pane.configItem(id)
            dialog.priority = 2
            dialog.accept()
            compare(refreshed, 0, "the same animation")
            pane.configItem(id)
            dialog.chooseAnimation(-1)
            dialog.accept()
            compare(refreshed, 1, "another animation")
            compare(ProjectData.getObjectDataValue(id, "animationId"), -1)
        }

        function test_aTakenNameIsChangedOnlyOnYes() {
            var first = createObject(null)
            var taken = ProjectData.getObjectDataValue(first, "name")
            var before = ProjectData.getObjectIdList()
            applicationWindow.question = null
            pane.createItem(null)
            dialog.objName = taken
            dialog.accept()
            verify(applicationWindow.question !== null)
            compare(applicationWindow.question.title, "Object name change")
            applicationWindow.question.answer(0)
            verify(dialog.visible, "No keeps the dialog open")
            compare(ProjectData.getObjectIdList(), before)

            var valid = ProjectData.getValidObjectName(taken)
            dialog.accept()
            applicationWindow.question.answer(1)
            verify(!dialog.visible)
            var added = ProjectData.getObjectIdList().filter(function(id) { return before.indexOf(id) < 0 })
            compare(added.length, 1)
            verify(valid !== taken)
            compare(ProjectData.getObjectDataValue(added[0], "name"), valid)
        }

        function test_cancelCreatesNothing() {
            var before = ProjectData.getObjectIdList()
            var created = []
            pane.objectCreated.connect(function(id) { created.push(id) })
            pane.createItem(null)
            dialog.cancel()
            verify(!dialog.visible)
            compare(ProjectData.getObjectIdList(), before)
            compare(created.length, 1, "the row the dialog was opened for is reported")
            verify(!UndoRedo.canUndo)
        }

        function test_changingSettingsAddsNoActionsAndKeepsTheMemo() {
            var id = createObject(null)
            UndoRedo.beginSequence("memo")
            ProjectData.setObjectDataValue(id, "memo", "kept")
            UndoRedo.endSequence()
            var changed = 0
            pane.objectSettingChanged.connect(function() { changed++ })
            var refreshed = 0
            pane.refreshCallback = function() { refreshed++ }

            pane.configItem(id)
            verify(dialog.visible)
            verify(!dialog.isNew)
            compare(dialog.objName, ProjectData.getObjectDataValue(id, "name"))
            dialog.operatable = true
            dialog.dispPriority = 5
            dialog.objName = "renamed"
            dialog.accept()
            compare(changed, 1)
            compare(refreshed, 0, "the animation stayed")
            compare(ProjectData.getObjectDataValue(id, "name"), "renamed")
            compare(ProjectData.getObjectDataValue(id, "operatable"), true)
            compare(ProjectData.getObjectDataValue(id, "dispPriority"), 5)
            compare(ProjectData.getObjectDataValue(id, "memo"), "kept")
            compare(ProjectData.getObjectActionIdList(id).length, 1, "no starting program for an existing object")

            UndoRedo.undo()
            compare(ProjectData.getObjectDataValue(id, "name") === "renamed", false, "the change is one undo step")
            compare(ProjectData.getObjectDataValue(id, "operatable"), false)
            compare(ProjectData.getObjectDataValue(id, "dispPriority"), 0)
            compare(ProjectData.getObjectDataValue(id, "memo"), "kept")
        }

        function test_theSettingsButtonWantsOneObject() {
            var id = createObject(null)
            var folder = model.addFolder(model.getRootIndex())
            model.refreshPartial()
            var button = findChild(pane, "objectSettingsButton")
            verify(button)
            pane.selectedIdList = []
            verify(!button.enabled)
            pane.selectedIdList = [folder]
            verify(!button.enabled, "not for a folder")
            pane.selectedIdList = [id, folder]
            verify(!button.enabled, "not for two items")
            pane.selectedIdList = [id]
            verify(button.enabled)
            button.clicked()
            verify(dialog.visible)
            compare(dialog.objectId, id)
            dialog.cancel()
            verify(!dialog.visible)
            var items = pane.contextMenu.items
            compare([items[items.length - 2].text, items[items.length - 1].text], ["Object settings", "Switch icons"])
        }

        // With icons on, an object shows the motion its initial action starts with; a new
        // counter makes each address new, so that a changed picture is fetched again.
        function test_switchingIconsShowsTheStartingMotion() {
            var id = createObject(null)
            var actionId = ProjectData.getObjectDataValue(id, "initialActionId")
            verify(actionId >= 0)
            compare(pane.iconOf(id, false), "../../icon/object.png", "an action without a motion shows the object mark")
            UndoRedo.beginSequence("motion")
            ProjectData.setObjectActionValue(id, actionId, "animMotionId", 3)
            UndoRedo.endSequence()
            var animationId = ProjectData.getObjectDataValue(id, "animationId")
            var first = pane.iconOf(id, false)
            verify(first.indexOf("image://animation/" + animationId + "/3?") === 0, first)
            verify(pane.iconOf(id, false) !== first)
            compare(pane.iconOf(id, true), "../../icon/mini_folder.png", "folders show the folder mark")
            pane.switchIcons()
            compare(applicationWindow.iconDisplay, false)
            compare(pane.iconOf(id, false), "../../icon/object.png")
            pane.switchIcons()
            verify(pane.iconOf(id, false).indexOf("image://animation/") === 0)
        }

        // The address a list row shows for the object, once the row is made.
        function rowIconOf(list, objectId) {
            var icon = null
            tryVerify(function() {
                var icons = findAllChildren(list, "treeRowIcon").filter(function(image) {
                    return String(image.source).indexOf("image://animation/") === 0
                })
                icon = icons.length === 1 ? icons[0] : null
                return icon !== null
            }, 5000, "no row shows the object's motion")
            return String(icon.source)
        }

        function findAllChildren(item, name) {
            var found = []
            for (var i = 0; i < item.children.length; i++) {
                var child = item.children[i]
                if (child.objectName === name)
                    found.push(child)
                found = found.concat(findAllChildren(child, name))
            }
            return found
        }

        // The object list and the scene's parts palette fetch a motion's picture again once its
        // capture has drawn it: until then they showed the empty placeholder.
        function test_theRowsOfAnObjectAskAgainWhenItsMotionsPictureArrives() {
            var animations = createTemporaryObject(animationModelComponent, area)
            animations.refresh()
            UndoRedo.beginSequence("addAnimation")
            var animationId = animations.addItem(animations.getRootIndex(), "runner")
            UndoRedo.endSequence()
            var id = createObject(function() { dialog.chooseAnimation(animationId) })
            var actionId = ProjectData.getObjectDataValue(id, "initialActionId")
            UndoRedo.beginSequence("motion")
            ProjectData.setObjectActionValue(id, actionId, "animMotionId", 3)
            UndoRedo.endSequence()
            pane.treeListView.refreshIcons()
            var palette = createTemporaryObject(paletteComponent, area)
            palette.focusTab(palette.tabObject)
            // The palette opens the object's folder to show it.
            palette.partsObjectList.treeListView.focusOn(id)
            tryCompare(palette, "pickedId", id)
            var lists = [pane, palette]
            var before = lists.map(function(list) { return rowIconOf(list, id) })
            ProjectData.motionIconChanged(animationId, 3)
            lists.forEach(function(list, i) {
                var after = rowIconOf(list, id)
                verify(after !== before[i], list + " kept the address " + after)
                verify(after.indexOf("image://animation/" + animationId + "/3?") === 0, after)
            })
        }

        // The parts panel's object rows: the start point's mark, no icon for a row without an
        // id, the folder mark, the picture of the starting motion while icons are on and the
        // object mark for an action without a motion. "Change display" switches the icons and
        // tells the page; "Jump to edit" is offered for an object and a folder, which it shows on
        // the object page, not for the start point.
        function test_thePanelsObjectRowsShowTheirIconsAndOfferTheirMenu() {
            var plain = createObject(null)
            var moving = createObject(null)
            var actionId = ProjectData.getObjectDataValue(moving, "initialActionId")
            UndoRedo.beginSequence("motion")
            ProjectData.setObjectActionValue(moving, actionId, "animMotionId", 3)
            UndoRedo.endSequence()
            var palette = createTemporaryObject(paletteComponent, area)
            palette.focusTab(palette.tabObject)
            var objects = palette.partsObjectList
            applicationWindow.iconDisplay = true
            var cases = [[Gui.StartPointObjectId, false, "../../icon/start_point.png"],
                         [-1, false, ""],
                         [plain, true, "../../icon/mini_folder.png"],
                         [plain, false, "../../icon/object.png"],
                         [moving, false, "image://animation/" + ProjectData.getObjectDataValue(moving, "animationId") + "/3?"]]
            cases.forEach(function(c) {
                var icon = objects.objectIconOf(c[0], c[1])
                verify(c[2] === "" ? icon === "" : icon.indexOf(c[2]) === 0, c[0] + ": " + icon)
            })
            var spy = createTemporaryObject(spyComponent, testCase, { "target": palette, "signalName": "objectIconTypeChanged" })
            findChild(palette, "changeDisplayMi").trigger()
            compare(applicationWindow.iconDisplay, false)
            compare(spy.count, 1, "the page was not told of the new icons")
            compare(objects.objectIconOf(moving, false), "../../icon/object.png")
            findChild(palette, "changeDisplayMi").trigger()
            compare(applicationWindow.iconDisplay, true)

            var jump = findChild(palette, "jumpToEditMi")
            verify(!jump.enabled, "jump offered with no row chosen")
            objects.treeListView.focusOn(Gui.StartPointObjectId)
            tryCompare(objects, "objectId", Gui.StartPointObjectId)
            verify(!jump.enabled, "jump offered for the start point")
            var folder = model.addFolder(model.getRootIndex())
            objects.treeListView.refresh()
            objects.treeListView.focusOn(folder)
            tryCompare(objects, "focusId", folder)
            compare(objects.objectId, -1, "a folder is offered to place")
            verify(jump.enabled, "jump not offered for a folder")
            jump.trigger()
            compare(applicationWindow.jumped, { "region": Gui.RegionObject, "objectId": folder })
            objects.treeListView.focusOn(plain)
            tryCompare(objects, "objectId", plain)
            verify(jump.enabled, "jump not offered for an object")
            jump.trigger()
            compare(applicationWindow.jumped, { "region": Gui.RegionObject, "objectId": plain })

            // One row at a time, and none is dragged: the list only offers what to place.
            var view = objects.treeListView
            view.clickRow(objects.treeListModel.getModelIndexById(moving), Qt.ControlModifier)
            compare(view.selectionModel.getSelectedIdList(), [moving], "a Ctrl click widened the choice")
            verify(!view.dragAndDropEnabled, "rows of the objects' tree can be dragged from the scene page")
        }
        Component { id: spyComponent; SignalSpy {} }

        // A simulation whose test play does not start turns its switch off again, and says nothing
        // beside what the test play's own start said.
        function test_aSimulationThatCannotStartTurnsItsSwitchOffSilently() {
            var scenes = createTemporaryObject(sceneModelComponent, testCase)
            UndoRedo.beginSequence("addScene")
            var sceneId = scenes.addItem(scenes.getRootIndex(), "simulated")
            UndoRedo.endSequence()
            verify(sceneId >= 0)
            var palette = createTemporaryObject(paletteComponent, area, { "sceneList": { "sceneId": sceneId } })
            palette.focusTab(palette.tabPhysics)
            var button = palette.simulationButton
            tryVerify(function() { return button.visible && button.width > 0 })
            applicationWindow.alerts = []
            mouseClick(button)
            tryCompare(button.children[0], "text", "OFF")
            compare(applicationWindow.alerts, [])
            UndoRedo.undo()
        }

        // The simulation runs only while the physics kinds show: another tab, or the panel
        // hidden, turns its switch off and gives the game its scene view back.
        function test_theSimulationStopsWhenThePhysicsKindsGoOutOfSight() {
            var scenes = createTemporaryObject(sceneModelComponent, testCase)
            UndoRedo.beginSequence("addScene")
            var sceneId = scenes.addItem(scenes.getRootIndex(), "simulated")
            UndoRedo.endSequence()
            var stop = JSON.stringify({ "system": [{ "setPreviewMode": "scene" }] })
            var cases = [["Others", function(palette) { palette.focusTab(palette.tabOthers) }],
                         ["Object", function(palette) { palette.focusTab(palette.tabObject) }],
                         ["Tileset", function(palette) { palette.focusTab(palette.tabTileset) }],
                         ["hidden", function(palette) { palette.visible = false }]]
            cases.forEach(function(c) {
                var palette = createTemporaryObject(paletteComponent, area, { "sceneList": { "sceneId": sceneId } })
                var link = createTemporaryObject(sceneLinkComponent, testCase)
                findChild(palette, "sceneSimulation").link = link
                palette.focusTab(palette.tabPhysics)
                var button = palette.simulationButton
                tryVerify(function() { return button.visible && button.width > 0 })
                mouseClick(button)
                compare(button.children[0].text, "ON", c[0])
                var sent = link.sent.length
                c[1](palette)
                compare(button.children[0].text, "OFF", c[0] + ": the switch stayed on")
                compare(link.sent.slice(sent), [stop], c[0])
            })
            UndoRedo.undo()
        }
        // The test-play link as the simulation sees it: starts at once and keeps what it was sent.
        Component {
            id: sceneLinkComponent
            QtObject {
                signal physicsFeedback(string physicsInfo)
                property var sent: []
                function startScene(sceneId, done) { done(true) }
                function send(message) { sent.push(JSON.stringify(message)) }
            }
        }

        function test_settingsOfAFolderOrNothingOpenNoDialog() {
            var folder = model.addFolder(model.getRootIndex())
            pane.configItem(folder)
            verify(!dialog.visible)
            pane.configItem(-1)
            verify(!dialog.visible)
        }
    }
}
