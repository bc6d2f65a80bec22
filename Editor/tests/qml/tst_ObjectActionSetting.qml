import QtQuick 2.15
import QtTest 1.2
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0
import "../../qml/MainWindow/Object"
import "../../qml/MainWindow/Object/Command"
import "../../qml/Js/ResourceTree.js" as ResourceTree
import "../../qml/Js/Tutorial.js" as Tutorial

// The chosen action's settings and its commands: loading writes nothing, every edit is one
// named step, new commands come from the picker's result (switching on the settings they use)
// and an edit goes back to its own command.
Item {
    id: area
    width: 300
    height: 800

    TestCase {
        id: testCase
        name: "ObjectActionSetting"
        when: windowShown

        Component { id: settingComponent; ObjectActionSetting { width: 300 } }
        Component { id: linkComponent; ObjectActionLinkSetting { width: 300 } }
        Component {
            id: scrollComponent
            Q.ScrollView {
                width: 300
                height: 120
                property alias page: held
                ObjectActionLinkSetting { id: held; width: 280 }
            }
        }
        Component { id: groupComponent; ObjectActionGroupSetting { width: 300 } }
        Component { id: spyComponent; SignalSpy {} }
        Component { id: disappearComponent; ObjectDisappearSetting { width: 300; height: 600 } }
        Component { id: waitComponent; ObjectActionCommandWaitSetting {} }
        Component { id: objectModelComponent; TreeListModel { dataType: ProjectData.DataTypeObject } }
        Component { id: animationModelComponent; TreeListModel { dataType: ProjectData.DataTypeAnimation } }
        Component { id: pluginModelComponent; TreeListModel { dataType: ProjectData.DataTypePlugin } }

        property int objectId: -1
        property int actionId: -1
        // Plug-ins a test loaded, unloaded after it.
        property var loadedPluginIds: []

        function init() {
            UndoRedo.clear()
            var model = createTemporaryObject(objectModelComponent, area)
            UndoRedo.beginSequence("addObject")
            objectId = model.addItem(model.getRootIndex(), ProjectData.getVacantObjectName("setting", 3))
            UndoRedo.endSequence()
            actionId = ProjectData.appendNewObjAction(objectId, 0, 0, -1)
            verify(objectId >= 0 && actionId >= 0)
            UndoRedo.clear()
        }

        function cleanup() {
            loadedPluginIds.forEach(function(id) { ProjectData.unloadPlugin(id) })
            loadedPluginIds = []
            UndoRedo.clear()
        }

        function test_loadingWritesNothingAndEachEditIsOneNamedStep() {
            var page = createTemporaryObject(settingComponent, area, { "objectId": objectId, "actionId": actionId })
            compare(page.values.name, ProjectData.getObjectActionValue(objectId, actionId, "name"))
            verify(!UndoRedo.canUndo, "loading pushed an edit")

            page.edit("name", "Run", false)
            compare(UndoRedo.lastTransactionName(), "setObjectActionName")
            page.edit("jumpable", !page.values.jumpable, false)
            compare(UndoRedo.lastTransactionName(), "setObjectAction jumpable")
            page.edit("moveSpeed", 150, true)
            compare(UndoRedo.lastTransactionName(), "setObjectAction moveSpeed")
            page.editColor(255, 10, 20, 30)
            compare(UndoRedo.lastTransactionName(), "setObjectAction color")
            compare(ProjectData.getObjectActionValue(objectId, actionId, "g"), 20)
            compare(ProjectData.getObjectActionValue(objectId, actionId, "name"), "Run")

            UndoRedo.undo()
            compare(ProjectData.getObjectActionValue(objectId, actionId, "g") !== 20, true, "the colour is one step")
            compare(ProjectData.getObjectActionValue(objectId, actionId, "moveSpeed"), 150)
            UndoRedo.undo()
            UndoRedo.undo()
            UndoRedo.undo()
            verify(ProjectData.getObjectActionValue(objectId, actionId, "name") !== "Run")
            verify(!UndoRedo.canUndo, "four edits, four steps")
        }

        // The jump speed's step keeps its name; the gravity box follows its check box with a unit
        // after it; the memo is 200 high.
        function test_jumpSpeedStepGravityUnitAndMemoHeight() {
            var page = createTemporaryObject(settingComponent, area, { "objectId": objectId, "actionId": actionId })
            page.edit("jumpSpeed", 120, true)
            compare(UndoRedo.lastTransactionName(), "setObjectAction upDownJumpSpeed")
            compare(ProjectData.getObjectActionValue(objectId, actionId, "jumpSpeed"), 120)
            var row = findChild(page, "gravity").parent
            var texts = []
            for (var i = 0; i < row.children.length; i++) {
                if (row.children[i].visible && row.children[i].text !== undefined)
                    texts.push(row.children[i].text)
            }
            compare(texts, ["%"])
            verify(row.children[row.children.length - 1].x > findChild(page, "gravity").x, "the unit comes first")
            // The gravity box stands after its check box, on its row.
            var gravityAt = findChild(page, "gravity").mapToItem(page, 0, 0)
            var ignoreBox = findChild(page, "ignoreGravity")
            var ignoreAt = ignoreBox.mapToItem(page, 0, 0)
            verify(gravityAt.x >= ignoreAt.x + ignoreBox.width, "the gravity box is not after its check box")
            verify(gravityAt.y < ignoreAt.y + ignoreBox.height && ignoreAt.y < gravityAt.y + findChild(page, "gravity").height,
                   "the gravity box is not on its check box's row")
            compare(findChild(page, "actionMemo").height, 200)
            // The speeds have no bounds.
            var speed = findChild(page, "moveSpeed")
            ;[250000, -250000].forEach(function(value) {
                speed.value = value
                speed.editingFinished()
                compare(ProjectData.getObjectActionValue(objectId, actionId, "moveSpeed"), value)
            })
            var mark = findChild(page, "enableCustomizedJumpMark")
            verify(mark.visible, "customized jumping hangs under jumping without its mark")
            compare(mark.text, qsTr("L"))
            var jump = findChild(page, "enableCustomizedJump")
            verify(jump.mapToItem(page, 0, 0).x > mark.mapToItem(page, 0, 0).x, "the mark comes first")
        }

        // The name and the memo sit in frames; a long memo scrolls inside its box and a finished
        // name is written.
        function test_nameAndMemoAreFramedAndALongMemoStaysInItsBox() {
            var page = createTemporaryObject(settingComponent, area, { "objectId": objectId, "actionId": actionId })
            var name = findChild(page, "actionName")
            verify(name.input !== undefined && name.color !== undefined, "the name field has no frame")
            name.text = "Dash"
            name.editingFinished()
            compare(ProjectData.getObjectActionValue(objectId, actionId, "name"), "Dash")

            var memo = findChild(page, "actionMemo")
            verify(memo.edit !== undefined && memo.border !== undefined, "the memo has no frame")
            var lines = []
            for (var i = 0; i < 60; i++)
                lines.push("line " + i)
            memo.edit.insert(0, lines.join("\n"))
            compare(memo.height, 200)
            verify(memo.edit.contentHeight > memo.height, "the memo is not long enough to show it")
            var flick = null
            var clipped = false
            for (var item = memo.edit.parent; item && item !== memo; item = item.parent) {
                clipped = clipped || item.clip
                if (!flick && item.contentY !== undefined)
                    flick = item
            }
            verify(clipped, "a long memo runs past its box")
            verify(flick !== null, "the memo's text is not inside a scrolling view")
            memo.edit.cursorPosition = memo.edit.length
            tryVerify(function() { return flick.contentY > 0 }, 1000, "the end of a long memo does not scroll into view")
        }

        // A memo is written as it is typed, one step a change, on the action and the link pages;
        // the next action's page shows its own.
        function test_memosAreWrittenAsTheyAreTyped() {
            var page = createTemporaryObject(settingComponent, area, { "objectId": objectId, "actionId": actionId })
            var memo = findChild(page, "actionMemo")
            memo.edit.insert(0, "runs")
            compare(ProjectData.getObjectActionValue(objectId, actionId, "memo"), "runs")
            compare(UndoRedo.lastTransactionName(), "setObjectAction memo")
            var other = ProjectData.appendNewObjAction(objectId, 300, 0, -1)
            page.actionId = other
            compare(memo.text, "", "the next action shows the last one's memo")
            compare(ProjectData.getObjectActionValue(objectId, actionId, "memo"), "runs")

            var linkId = ProjectData.appendNewObjLink(objectId, actionId, other)
            var link = createTemporaryObject(linkComponent, area, { "objectId": objectId, "linkId": linkId })
            findChild(link, "linkMemo").insert(0, "when hit")
            compare(ProjectData.getObjectActionLinkValue(objectId, linkId, "memo"), "when hit")
            compare(UndoRedo.lastTransactionName(), "setObjectLink memo")
        }

        // A new command that switches a setting on has the host read the object's tabs again.
        function test_theCommandsSectionAsksTheHostToReflectSwitchedSettings() {
            var reflected = 0
            var page = createTemporaryObject(settingComponent, area, { "objectId": objectId, "actionId": actionId,
                                                                      "reflectTab": function() { reflected++ } })
            var picked = {}
            picked[ProjectData.ActionCommandWait] = "{}"
            page.commandList.appendCommands(picked)
            compare(reflected, 0, "a command that switches nothing on refreshed the tabs")
            picked = {}
            picked[ProjectData.ActionCommandBulletFire] = "{}"
            page.commandList.appendCommands(picked)
            verify(ProjectData.getObjectDataValue(objectId, "fireBulletSettingFlag"))
            compare(reflected, 1, "the tabs were not read again")
        }

        // Each section closes and opens again by its header.
        function test_theSectionsCloseByTheirHeaders() {
            var page = createTemporaryObject(settingComponent, area, { "objectId": objectId, "actionId": actionId })
            ;[["motionHeader", "animMotionId"], ["executionHeader", "jumpable"], ["memoHeader", "actionMemo"]].forEach(function(pair) {
                var header = findChild(page, pair[0]), content = findChild(page, pair[1])
                verify(content.visible, pair[1] + " starts hidden")
                mouseClick(header)
                verify(!content.visible, pair[0] + " did not close its section")
                mouseClick(header)
                verify(content.visible, pair[0] + " did not open its section again")
            })
        }

        // The motion box shows the action's motion once its animation's motions are loaded.
        function test_theMotionBoxShowsTheActionsMotion() {
            var animations = createTemporaryObject(animationModelComponent, area)
            UndoRedo.beginSequence("motion")
            var animationId = animations.addItem(animations.getRootIndex(), "walker")
            ProjectData.setAnimationDataValue(animationId, "firstMotionId", 0)
            var motionIds = ProjectData.getAnimationMotionIdList(animationId)
            verify(motionIds.length > 0, "the animation has no motion")
            var motionId = motionIds[motionIds.length - 1]
            ProjectData.setObjectDataValue(objectId, "animationId", animationId)
            ProjectData.setObjectActionValue(objectId, actionId, "animMotionId", motionId)
            UndoRedo.endSequence()
            UndoRedo.clear()
            var page = createTemporaryObject(settingComponent, area, { "objectId": objectId, "actionId": actionId })
            var box = findChild(page, "animMotionId")
            compare(box.currentIndex, motionIds.length)
            compare(box.currentText, ProjectData.getAnimationMotionNameList(animationId)[motionIds.length - 1])
            page.visible = false
            page.visible = true
            compare(box.currentIndex, motionIds.length, "loading again keeps the choice")
            verify(!UndoRedo.canUndo, "loading pushed an edit")
            // A right click on the preview offers the motion, in the menu the tutorials know by name.
            var menu = findChild(page, "actionMotionPopup")
            verify(menu !== null, "the motion menu is not named")
            mouseClick(findChild(page, "objectMotionPreviewArea"), 20, 20, Qt.RightButton)
            tryVerify(function() { return menu.__popupVisible }, 1000, "no motion menu")
            menu.__dismissMenu()
            tryVerify(function() { return !menu.__popupVisible })
        }

        function test_pickedCommandsAreAppendedWithTheSettingsTheyUseInOneStep() {
            var setting = createTemporaryObject(settingComponent, area, { "objectId": objectId, "actionId": actionId })
            ProjectData.setObjectDataValue(objectId, "fireBulletSettingFlag", false)
            UndoRedo.clear()
            var wait = createTemporaryObject(waitComponent, area)
            wait.reset()
            wait.updateJson()
            var picked = {}
            picked[ProjectData.ActionCommandBulletFire] = "{}"
            picked[ProjectData.ActionCommandWait] = wait.json
            setting.commandList.appendCommands(picked)
            compare(setting.commandList.model.rowCount(), 2)
            compare(ProjectData.getObjectDataValue(objectId, "fireBulletSettingFlag"), true)
            compare(UndoRedo.lastTransactionName(), "objectActionCommandListModel.appendNew")
            UndoRedo.undo()
            compare(ProjectData.getObjectDataValue(objectId, "fireBulletSettingFlag"), false,
                    "the flag goes with the commands")
            setting.commandList.model.refresh()
            compare(setting.commandList.model.rowCount(), 0)
            verify(!UndoRedo.canUndo)
        }

        // A lock edited to lock the viewport-light object switches that setting on with it.
        function test_aLockEditedToLockTheViewportLightSwitchesItOnInTheSameStep() {
            var setting = createTemporaryObject(settingComponent, area, { "objectId": objectId, "actionId": actionId })
            ProjectData.setObjectDataValue(objectId, "viewportLightSettingFlag", false)
            var picked = {}
            picked[ProjectData.ActionCommandObjectLock] = JSON.stringify({ "lockViewportLightObject": false })
            setting.commandList.appendCommands(picked)
            compare(ProjectData.getObjectDataValue(objectId, "viewportLightSettingFlag"), false)
            var id = setting.commandList.model.getIdByIndex(0)
            setting.commandList.editCommand(id)
            var picker = findChild(setting, "ObjectActionOtherExecutionCommandDialog")
            tryVerify(function() { return picker.visible })
            picker.pages[ProjectData.ActionCommandObjectLock].setValue("lockViewportLightObject", true)
            picker.accept()
            tryVerify(function() { return !picker.visible })
            compare(ProjectData.getObjectDataValue(objectId, "viewportLightSettingFlag"), true,
                    "the lock locks a setting that is off")
            compare(UndoRedo.lastTransactionName(), "objectActionCommandListModel.applyTo")
            UndoRedo.undo()
            compare(ProjectData.getObjectDataValue(objectId, "viewportLightSettingFlag"), false,
                    "the flag goes with the edit")
        }

        // The command picker opens small, and the pages that follow a motion start from the
        // action's own.
        function test_theCommandPickerOpensSmallOnTheActionsMotion() {
            ProjectData.setObjectActionValue(objectId, actionId, "animMotionId", 7)
            var setting = createTemporaryObject(settingComponent, area, { "objectId": objectId, "actionId": actionId })
            setting.commandList.addCommands()
            var picker = findChild(setting, "ObjectActionOtherExecutionCommandDialog")
            tryVerify(function() { return picker.visible })
            compare([picker.width, picker.height], [320, 240])
            compare(picker.motionId, 7)
            // Each kind's page gets only the owner's values that kind takes: [kind, motion,
            // container, own object, object].
            var action = Gui.CommandContainerAction
            ;[[ProjectData.ActionCommandObjectCreate, 7, action, -1, -1],
              [ProjectData.ActionCommandDirectionMove, 7, -1, -1, -1],
              [ProjectData.ActionCommandBulletFire, 7, action, -1, objectId],
              [ProjectData.ActionCommandMessageShow, 7, action, objectId, -1],
              [ProjectData.ActionCommandTimer, -1, -1, objectId, -1],
              [ProjectData.ActionCommandWait, -1, -1, -1, -1]].forEach(function(kind) {
                var page = picker.page(kind[0])
                compare([page.motionId, page.containerType, page.selfObjectId, page.objectId], kind.slice(1),
                        "the values given to the page of kind " + kind[0])
            })
            picker.close()
        }

        // The plug-in tab lists the plug-ins in the order they were loaded, whatever the order
        // of the plug-in tree.
        function test_thePluginTabFollowsTheLoadedOrderNotTheTree() {
            var plugins = createTemporaryObject(pluginModelComponent, area)
            var script = "({ getInfo: function (name) { return name === 'actionCommand' ? [{ id: 1, name: 'Hop' }] : name; },"
                       + " initialize: function () {}, finalize: function () {}, setLocale: function () {},"
                       + " call: function () {} })"
            var ids = [0, 1].map(function() {
                return plugins.addItem(plugins.getRootIndex(), ProjectData.getVacantPluginName("order", 3))
            })
            loadedPluginIds = ids
            ids.forEach(function(id) { verify(ProjectData.loadPlugin(script, id).success, "plug-in " + id + " loaded") })
            plugins.refresh()
            plugins.moveIdListBeforeIndex(plugins.getModelIndexById(ids[0]), [ids[1]])
            var tree = []
            ResourceTree.forEachItem(JSON.parse(ProjectData.getPluginTreeJson(0)), function(item) { tree.push(item.id) })
            verify(tree.indexOf(ids[1]) < tree.indexOf(ids[0]), "the tree was rearranged: " + JSON.stringify(tree))

            var setting = createTemporaryObject(settingComponent, area, { "objectId": objectId, "actionId": actionId })
            setting.commandList.addCommands()
            var picker = findChild(setting, "ObjectActionOtherExecutionCommandDialog")
            tryVerify(function() { return picker.visible })
            var kind = function(id) { return ProjectData.ActionCommandCustomHead + id * ProjectData.ActionCommandPluginCustomMax }
            compare(picker.typesOfTab(3), ids.map(kind))
            picker.close()
        }

        function test_anEmptyPickIsRefusedAndAnEditAppliesToTheSameCommand() {
            var setting = createTemporaryObject(settingComponent, area, { "objectId": objectId, "actionId": actionId })
            var wait = createTemporaryObject(waitComponent, area)
            wait.reset()
            wait.updateJson()
            var picked = {}
            picked[ProjectData.ActionCommandWait] = wait.json
            setting.commandList.appendCommands(picked)
            var id = setting.commandList.model.getIdByIndex(0)

            setting.commandList.editCommand(id)
            var picker = findChild(setting, "ObjectActionOtherExecutionCommandDialog")
            tryVerify(function() { return picker.visible })
            verify(!picker.checkChangable, "an edit keeps to the command's kind")
            compare(picker.checkedTypeList, [ProjectData.ActionCommandWait])
            picker.pages[ProjectData.ActionCommandWait].setValue("duration300", 600)
            picker.accept()
            tryVerify(function() { return !picker.visible })
            compare(setting.commandList.model.rowCount(), 1)
            verify(setting.commandList.model.getJson(id).indexOf("600") >= 0)
            compare(UndoRedo.lastTransactionName(), "objectActionCommandListModel.applyTo")

            setting.commandList.addCommands()
            tryVerify(function() { return picker.visible })
            picker.accept()
            verify(picker.visible, "nothing checked keeps the picker open")
            picker.close()
            compare(setting.commandList.model.rowCount(), 1)
        }
    
        // The link page shows its id's last four digits, and its input conditions are added and
        // edited through the input editor, each one step.
        // The host hears of the edits that change the link's look, and of no other.
        function test_theLinkPageCallsBackOnlyForEditsOfItsLook() {
            var other = ProjectData.appendNewObjAction(objectId, 300, 0, -1)
            UndoRedo.beginSequence("appendNewObjLink")
            var linkId = ProjectData.appendNewObjLink(objectId, actionId, other)
            UndoRedo.endSequence()
            var calls = []
            var page = createTemporaryObject(linkComponent, area, { "objectId": objectId, "linkId": linkId })
            page.updateCallback = function() { calls.push(1) }
            page.edit("priority", 7, true)
            page.edit("memo", "quiet", false)
            compare(calls.length, 0, "a priority or memo edit called back")
            page.edit("changeConditionType", 3, false)
            page.edit("noInput", !page.values.noInput, false)
            page.edit("useInput", !page.values.useInput, false)
            compare(calls.length, 3)
        }

        // The condition picker opens at 320 x 240, and a viewport light added from the
        // object-found page is told by the picker and by the link page as their own.
        function test_theConditionPickerIsSmallAndPassesOnAnAddedViewportLight() {
            var other = ProjectData.appendNewObjAction(objectId, 300, 0, -1)
            UndoRedo.beginSequence("appendNewObjLink")
            var linkId = ProjectData.appendNewObjLink(objectId, actionId, other)
            UndoRedo.endSequence()
            var page = createTemporaryObject(linkComponent, area, { "objectId": objectId, "linkId": linkId })
            var picker = findChild(page, "ObjectActionLinkOtherConditionDialog")
            compare([picker.width, picker.height], [320, 240])
            var pickerSpy = createTemporaryObject(spyComponent, testCase,
                                                  { "target": picker, "signalName": "viewportLightSettingAdded" })
            var pageSpy = createTemporaryObject(spyComponent, testCase,
                                                { "target": page, "signalName": "viewportLightSettingAdded" })
            page.addConditions()
            tryVerify(function() { return picker.visible })
            var found = picker.page(ProjectData.LinkConditionObjectFound)
            verify(found !== null)
            found.viewportLightSettingAdded()
            compare(pickerSpy.count, 1, "the picker did not pass it on")
            compare(pageSpy.count, 1, "the link page did not tell it")
            picker.close()
        }

        function test_theLinkPageEditsItsInputConditions() {
            var other = ProjectData.appendNewObjAction(objectId, 300, 0, -1)
            UndoRedo.beginSequence("appendNewObjLink")
            var linkId = ProjectData.appendNewObjLink(objectId, actionId, other)
            UndoRedo.endSequence()
            UndoRedo.clear()
            var page = createTemporaryObject(linkComponent, area, { "objectId": objectId, "linkId": linkId })
            compare(page.linkIdText(12345), "2345")
            compare(page.linkIdText(7), "0007")
            compare(page.ends, [ProjectData.getObjectActionValue(objectId, actionId, "name"),
                                ProjectData.getObjectActionValue(objectId, other, "name")], "the link's ends")
            verify(!UndoRedo.canUndo, "loading pushed an edit")
            page.edit("changeConditionType", 3, false)
            compare(UndoRedo.lastTransactionName(), "setObjectLink changeConditionType")

            var editor = findChild(page, "LinkInputConditionDialog")
            page.openInputEditor(-1, true, 1, 0, 0, 0)
            tryVerify(function() { return editor.visible })
            editor.triggerType = 3
            verify(editor.acceptable)
            editor.accept()
            tryVerify(function() { return !editor.visible })
            compare(UndoRedo.lastTransactionName(), "objectActionLinkInputConditionListModel.appendNew")
            var label = findChild(page, "inputCondition1")
            verify(label !== null, "no row for the new input condition")
            page.openInputEditor(1, true, 1, 3, 0, 0)
            editor.triggerType = 1
            editor.accept()
            compare(UndoRedo.lastTransactionName(), "setObjectLink objectActionLinkInputConditionListModel.applyTo")
            UndoRedo.undo()
            UndoRedo.undo()
            page.load()
            compare(findChild(page, "inputCondition1"), null, "both steps are undone")

            // Other conditions count while the link asks for its conditions: the picker adds the
            // checked kinds in one step, then "not" is one step.
            page.edit("changeConditionType", 0, false)
            var conditions = findChild(page, "linkConditionModel")
            var conditionPicker = findChild(page, "ObjectActionLinkOtherConditionDialog")
            compare(conditionPicker.typesOfTab(0).length + conditionPicker.typesOfTab(1).length, 23,
                    "the kinds with pages are offered")
            page.addConditions()
            tryVerify(function() { return conditionPicker.visible })
            compare(conditionPicker.actionId, actionId, "the picker knows the action the link leaves from")
            conditionPicker.accept()
            verify(conditionPicker.visible, "nothing checked keeps the picker open")
            var message = findChild(conditionPicker, "MessageDialog")
            tryVerify(function() { return message.visible })
            message.answerOk()
            conditionPicker.setChecked(ProjectData.LinkConditionAnimationFinished, true)
            conditionPicker.setChecked(ProjectData.LinkConditionProbability, true)
            conditionPicker.accept()
            tryVerify(function() { return !conditionPicker.visible })
            compare(UndoRedo.lastTransactionName(), "objectActionLinkConditionListModel.appendNew")
            compare(conditions.rowCount(), 2)
            compare(conditions.data(conditions.index(0, 0), ObjectActionLinkConditionListModel.RoleType),
                    ProjectData.LinkConditionProbability, "the picker's order: tab 2 lists Probability first")
            // A condition's row spans the page: its text is cut only where the page ends.
            var firstId = conditions.data(conditions.index(0, 0), ObjectActionLinkConditionListModel.RoleId)
            var off = null
            tryVerify(function() { off = findChild(page, "conditionIgnored" + firstId); return off !== null })
            compare(off.mapToItem(page, off.width, 0).x, page.width)
            // A used-by row that names a condition scrolls the view that holds the page to its row.
            var holder = createTemporaryObject(scrollComponent, area)
            holder.page.objectId = objectId
            holder.page.linkId = linkId
            holder.page.showCondition(conditions.data(conditions.index(1, 0), ObjectActionLinkConditionListModel.RoleId))
            verify(holder.flickableItem.contentY > 0, "the condition's row was not scrolled into view")
            verify(!findChild(holder.page, "ObjectActionLinkOtherConditionDialog").visible,
                   "a jump opens the condition's settings")
            var not = null
            tryVerify(function() { not = findChild(page, "conditionNot1"); return not !== null })
            UndoRedo.clear()
            not.clicked()
            compare(UndoRedo.lastTransactionName(), "objectActionLinkConditionListModel.setNotFlag")
            compare(conditions.data(conditions.index(0, 0), ObjectActionLinkConditionListModel.RoleNotFlag), true)
            UndoRedo.undo()
            page.load()
            compare(conditions.data(conditions.index(0, 0), ObjectActionLinkConditionListModel.RoleNotFlag), false)

            // Each section closes under its header.
            var memo = findChild(page, "linkMemo")
            verify(memo.visible)
            mouseClick(findChild(page, "memoHeader"))
            verify(!memo.visible, "the memo stays open")
        }

        // A click on a radio button or a check box leaves it following the link: the next link
        // loaded shows its own type and flags.
        function test_theLinkPageControlsFollowTheNextLinkAfterAClick() {
            var other = ProjectData.appendNewObjAction(objectId, 300, 0, -1)
            UndoRedo.beginSequence("appendNewObjLink")
            var first = ProjectData.appendNewObjLink(objectId, actionId, other)
            var second = ProjectData.appendNewObjLink(objectId, other, actionId)
            UndoRedo.endSequence()
            ProjectData.setObjectActionLinkValue(objectId, second, "changeConditionType", 0)
            ProjectData.setObjectActionLinkValue(objectId, second, "noInput", true)
            ProjectData.setObjectActionLinkValue(objectId, second, "useInput", false)
            ProjectData.setObjectActionLinkValue(objectId, first, "changeConditionType", 0)
            ProjectData.setObjectActionLinkValue(objectId, first, "noInput", true)
            ProjectData.setObjectActionLinkValue(objectId, first, "useInput", false)
            var page = createTemporaryObject(linkComponent, area, { "objectId": objectId, "linkId": first })
            var noInput = findChild(page, "noInput")
            var useInput = findChild(page, "useInput")
            mouseClick(findChild(page, "changeConditionType1"))
            mouseClick(noInput)
            mouseClick(useInput)
            compare(ProjectData.getObjectActionLinkValue(objectId, first, "changeConditionType"), 1)
            compare(ProjectData.getObjectActionLinkValue(objectId, first, "noInput"), false)
            compare(ProjectData.getObjectActionLinkValue(objectId, first, "useInput"), true)
            mouseClick(findChild(page, "changeConditionType1"))
            verify(findChild(page, "changeConditionType1").checked, "a click on the chosen type keeps it")

            page.linkId = second
            compare([0, 1, 2, 3].map(function(i) { return findChild(page, "changeConditionType" + i).checked }),
                    [true, false, false, false], "the second link's type")
            compare(noInput.checked, true)
            compare(useInput.checked, false)

            // A link that stands for others shows only its colour; a closed bunch is not edited.
            var memo = findChild(page, "linkMemo")
            compare(memo.height, 200)
            verify(memo.visible)
            ProjectData.setObjectActionLinkValue(objectId, second, "num", 2)
            page.load()
            verify(page.groupLink && !memo.visible, "a group link")
            verify(page.enabled, "its colour is edited")
            // Collapsing a group draws its members' links as one closed bunch.
            UndoRedo.beginSequence("collapse")
            var group = ProjectData.appendNewObjGroup(objectId, 300, 0)
            ProjectData.moveObjActionToGroup(objectId, other, group)
            ProjectData.setObjectActionGroupCollapsed(objectId, group, true)
            UndoRedo.endSequence()
            var bunch = -1
            for (var id = 1; id < 20 && bunch < 0; id++) {
                if (ProjectData.getObjectActionLinkValue(objectId, id, "linkType") === Gui.LinkTypeCloseBunch)
                    bunch = id
            }
            verify(bunch >= 0, "the collapsed group's bunch")
            page.linkId = bunch
            page.load()
            verify(!page.enabled, "a closed bunch")
        }

        // "No input conditions" beside input conditions that all must hold is flagged in red.
        function test_theLinkPageFlagsConditionsThatNeverHold() {
            var other = ProjectData.appendNewObjAction(objectId, 300, 0, -1)
            UndoRedo.beginSequence("appendNewObjLink")
            var linkId = ProjectData.appendNewObjLink(objectId, actionId, other)
            UndoRedo.endSequence()
            var page = createTemporaryObject(linkComponent, area, { "objectId": objectId, "linkId": linkId })
            var note = findChild(page, "neverSatisfied")
            page.edit("changeConditionType", 0, false)
            page.edit("noInput", true, false)
            page.edit("useInput", true, false)
            verify(!note.visible, "no input condition yet")
            var editor = findChild(page, "LinkInputConditionDialog")
            page.openInputEditor(-1, true, 1, 0, 0, 0)
            tryVerify(function() { return editor.visible })
            editor.accept()
            tryVerify(function() { return !editor.visible })
            tryVerify(function() { return note.visible })
            compare(note.text, "* The conditions never be satisfied.")
            compare(note.color, Qt.rgba(1, 0, 0, 1))
            page.edit("changeConditionType", 1, false)
            verify(!note.visible, "any one condition may hold")
            page.edit("changeConditionType", 0, false)
            page.edit("noInput", false, false)
            verify(!note.visible, "the input conditions can hold")
        }

        // The group page takes a member out with "-", and its dialog chooses the members on OK;
        // a cancelled choice is forgotten when the dialog opens again.
        function test_theGroupPageChoosesItsMembers() {
            var other = ProjectData.appendNewObjAction(objectId, 300, 0, -1)
            UndoRedo.beginSequence("appendNewObjGroup")
            var group = ProjectData.appendNewObjGroup(objectId, 0, 200)
            ProjectData.moveObjActionToGroup(objectId, actionId, group)
            UndoRedo.endSequence()
            UndoRedo.clear()
            var page = createTemporaryObject(groupComponent, area, { "objectId": objectId, "groupId": group })
            var members = findChild(page, "ObjectGroupActionSettingDialog")
            var model = findChild(members, "groupActionList").model
            members.open()
            tryVerify(function() { return members.visible })
            compare(model.rowCount(), 2)
            model.setNewState(other, Qt.Checked)
            members.close()
            members.open()
            compare(model.getCheckedActionIdList(), [actionId], "the cancelled check is gone")
            model.setNewState(other, Qt.Checked)
            members.accept()
            compare(UndoRedo.lastTransactionName(), "objectActionGroupActionListModel.setActionIdList")
            compare(ProjectData.getObjectActionGroupValue(objectId, group, "name") !== undefined, true)
            page.removeMember(actionId, 0)
            compare(UndoRedo.lastTransactionName(), "objectActionGroupActionListModel.deleteById")
            members.open()
            compare(model.getCheckedActionIdList(), [other], "only the action chosen in the dialog stays")
            members.close()
            UndoRedo.undo()
            UndoRedo.undo()
            members.open()
            compare(model.getCheckedActionIdList(), [actionId], "both steps are undone")
            members.close()
        }

        // The group page: its name edit tells the action program page, its members are listed
        // under a header that folds them, and the common actions' group lists them untouchable.
        function test_theGroupPageLayoutAndTheCommonActionGroup() {
            UndoRedo.beginSequence("appendNewObjGroup")
            var group = ProjectData.appendNewObjGroup(objectId, 0, 200)
            ProjectData.moveObjActionToGroup(objectId, actionId, group)
            UndoRedo.endSequence()
            var page = createTemporaryObject(groupComponent, area, { "objectId": objectId, "groupId": group })
            var renamed = createTemporaryObject(spyComponent, area, { "target": page, "signalName": "groupNameChanged" })
            page.editName("Enemies")
            compare(renamed.count, 1)
            compare(UndoRedo.lastTransactionName(), "setObjectGroup name")
            page.editName("Enemies")
            compare(renamed.count, 2, "an edit finished unchanged was not told")

            var remove = findChild(page, "groupMemberRemove" + actionId)
            var add = findChild(page, "groupMembersButton")
            verify(remove !== null && add !== null)
            compare([remove.width, remove.height, add.width, add.height], [28, 28, 28, 28])
            compare(String(remove.iconSource).indexOf("minus.png") >= 0, true)
            // The page reports the "-" itself, by the row: the button adds nothing of its own.
            var seen = []
            var report = Tutorial.report
            Tutorial.report = function() { seen.push(Array.prototype.slice.call(arguments)) }
            try {
                remove.clicked()
            } finally {
                Tutorial.report = report
            }
            compare(seen, [["onListSelected", 0]])
            UndoRedo.undo()
            var list = findChild(page, "groupMemberList")
            verify(list.visible && list.enabled)
            findChild(page, "groupMembersHeader").contentVisible = false
            verify(!list.visible, "the header folds the list")
            findChild(page, "groupMembersHeader").contentVisible = true
            page.commonAction = true
            verify(!list.enabled, "the common actions' members are set on their own tab")
            verify(findChild(page, "groupName").enabled, "the name stays editable")
        }

        // The disappear page edits its values as one named step each and runs its own commands.
        function test_theDisappearPageEditsItsValuesAndCommands() {
            var page = createTemporaryObject(disappearComponent, area, { "objectId": objectId })
            verify(!UndoRedo.canUndo, "loading pushed an edit")
            page.edit("targetObjectId", objectId)
            page.edit("damageRange", page.values.damageRange === 0 ? 1 : 0)
            compare(UndoRedo.lastTransactionName(), "setObject damageRange")
            var target = findChild(page, "targetObjectId")
            compare(target.itemId, objectId, "a later edit keeps the target shown")
            var entries = target.popup.items
            compare([entries[0].objectName, entries[1].objectName], [String(Gui.SelfObject), String(Gui.OtherThanSelfObject)])
            compare(entries[0].text, ProjectData.getObjectDataValue(Gui.SelfObject, "name"))
            compare(entries[2].type, Q.MenuItemType.Separator, "the object tree follows a separator")
            var commands = findChild(page, "objectActionCommandList")
            verify(commands.enabled, "the disappear list needs no action")
            var wait = createTemporaryObject(waitComponent, area)
            wait.reset()
            wait.updateJson()
            var picked = {}
            picked[ProjectData.ActionCommandWait] = wait.json
            var list = commands.parent
            list.appendCommands(picked)
            compare(list.model.containerType, Gui.CommandContainerDisappearAction)
            compare(list.model.rowCount(), 1)
            // The page's list has no menu: a row's minus button takes its command away, in one step.
            list.appendCommands(picked)
            compare(list.model.rowCount(), 2)
            var kept = list.model.getIdByIndex(1)
            var row = null
            tryVerify(function() { row = commands.itemAtIndex(0); return row !== null })
            var minus = findChild(row, "commandDeleteButton")
            verify(minus !== null && minus.visible && minus.enabled, "the disappear page cannot delete a command")
            mouseClick(minus)
            compare(list.model.rowCount(), 1)
            compare(list.model.getIdByIndex(0), kept, "another row than the clicked one went")
            compare(UndoRedo.lastTransactionName(), "objectActionCommandListModel.deleteById")
            UndoRedo.undo()
            list.model.refresh()
            compare(list.model.rowCount(), 2)
            UndoRedo.undo()
            UndoRedo.undo()
            list.model.refresh()
            compare(list.model.rowCount(), 0)
        }
    }
}
