import QtQuick 2.15
import QtTest 1.2
import Brask.qel 1.0
import "../../qml/MainWindow/Object"
import "../../qml/MainWindow/Material"

// The object's setting pages: the gear tab's collected flags and its question, the settings
// dialog's presets and questions, the list and form pages' steps, and the object switches.
Item {
    id: area
    width: 1000
    height: 800

    QtObject {
        id: applicationWindow
        // The last question asked; the test answers it.
        property var question: null
        function ask(name, callback) { question = { "name": name, "answer": callback } }
        function confirmObjectSettingChange(callback, container) { ask("objectSetting", callback) }
        function confirmObjectAnimationChange(callback, container) { ask("objectAnimation", callback) }
        function confirmMoveOutOfGroup(callback, container) { ask("moveOutOfGroup", callback) }
        function alert(message, callback, container) {}
        function createResource(transactionName, operation, container) {
            UndoRedo.beginSequence(transactionName)
            var result = operation()
            UndoRedo.endSequence()
            return result
        }
        function raiseHand(control) {}
        // The compiler's answer waits until the test gives it.
        property var compileAnswer: null
        function getJavaScriptFromCoffeeScript(source, done) { compileAnswer = done }
        property var shortcutHandlers: []
        property var previews: []
        function appendShortcutHandler(handler) { shortcutHandlers = shortcutHandlers.concat([handler]) }
        function removeShortcutHandler(handler) { shortcutHandlers = shortcutHandlers.filter(function(h) { return h !== handler }) }
        function startObjectPreview(objectId, actionId, container, callback, settingCallback) {
            previews = previews.concat([[objectId, actionId]])
        }
        property var activeMenu: null
        property var exchangeMenu: null
        property string trackingName: ""
        function disableInput() {}
        function enableInput() {}
        function setTrackingControl(control) {}
        function unsetTrackingControl(control) {}
    }

    TestCase {
        id: testCase
        name: "ObjectSettingPages"
        when: windowShown

        Component { id: objectModelComponent; TreeListModel { dataType: ProjectData.DataTypeObject } }
        Component { id: animationModelComponent; TreeListModel { dataType: ProjectData.DataTypeAnimation } }
        Component { id: gearComponent; ObjectAdditionalSettingSetting { width: 800; height: 600 } }
        Component { id: dialogComponent; ObjectSettingDialog {} }
        Component { id: bulletComponent; ObjectFireBulletSetting { width: 900; height: 700 } }
        Component { id: moveJumpComponent; ObjectMoveJumpSetting { width: 900; height: 700 } }
        Component { id: aroundComponent; ObjectAroundCharacterViewSetting { width: 900; height: 700 } }
        Component { id: basicComponent; ObjectBasicSetting { width: 900; height: 700 } }
        Component { id: switchComponent; MaterialSwitch { width: 900; height: 700 } }
        Component { id: variableComponent; MaterialVariable { width: 900; height: 700 } }
        Component { id: displayComponent; ObjectDisplayParentChildSetting { width: 900; height: 700 } }
        Component { id: directionComponent; ObjectMoveDispDirectionSetting { width: 900; height: 700 } }
        Component { id: commonActionComponent; ObjectCommonActionSetting { width: 900; height: 700 } }
        Component { id: effectComponent; ObjectEffectSetting { width: 900; height: 700 } }
        Component { id: connectComponent; ObjectConnectSetting { width: 900; height: 700 } }
        Component { id: invincibleComponent; ObjectInvincibleSetting { width: 900; height: 700 } }
        Component { id: groupActionComponent; ObjectGroupActionSettingDialog {} }
        Component { id: damagedComponent; ObjectDamagedSetting { width: 900; height: 700 } }
        Component { id: lightComponent; ObjectViewportLightSetting { width: 900; height: 700 } }
        Component { id: formComponent; ObjectSettingForm {} }
        Component { id: commandListComponent; ObjectCommandList { width: 300; height: 300 } }

        property int objectId: -1

        function steps(edit) {
            UndoRedo.beginSequence("test")
            var result = edit()
            UndoRedo.endSequence()
            return result
        }

        function init() {
            UndoRedo.clear()
            var model = createTemporaryObject(objectModelComponent, testCase)
            objectId = steps(function() { return model.addItem(model.getRootIndex(), ProjectData.getVacantObjectName("settings", 3)) })
            UndoRedo.clear()
            applicationWindow.question = null
        }

        function cleanup() {
            while (UndoRedo.canUndo)
                UndoRedo.undo()
            UndoRedo.clear()
        }

        function flag(key) {
            return ProjectData.getObjectDataValue(objectId, key)
        }

        // ---- The gear tab

        // Another object's flags load into the boxes, and the last row whose box changed is
        // highlighted; so does a Cancel that puts a box back.
        function test_theGearTabHighlightsTheLastBoxLoadingChanged() {
            var model = createTemporaryObject(objectModelComponent, testCase)
            var other = steps(function() { return model.addItem(model.getRootIndex(), ProjectData.getVacantObjectName("other", 3)) })
            ProjectData.setObjectDataValue(objectId, "effectSettingFlag", true)
            ProjectData.setObjectDataValue(other, "physicsSettingFlag", true)
            var gear = createTemporaryObject(gearComponent, area, { "objectId": objectId })
            compare(gear.focusIndex, -1, "the first load highlights a row")
            gear.objectId = other
            compare([gear.flags.effectSettingFlag, gear.flags.physicsSettingFlag], [false, true])
            compare(gear.focusIndex, 5)
            gear.changeFlag(1, true)
            gear.focusIndex = 7
            gear.cancel()
            compare(gear.flags.fireBulletSettingFlag, false)
            compare(gear.focusIndex, 1, "Cancel does not highlight the box it put back")
        }

        function test_theGearTabAsksOnceAndWritesOnOkOnly() {
            ProjectData.setObjectDataValue(objectId, "physicsSettingFlag", true)
            ProjectData.setObjectDataValue(objectId, "effectSettingFlag", true)
            UndoRedo.clear()
            var gear = createTemporaryObject(gearComponent, area, { "objectId": objectId })
            compare(gear.flags.physicsSettingFlag, true)
            compare(UndoRedo.canUndo, false, "loading writes nothing")

            gear.changeFlag(5, false)
            compare(applicationWindow.question.name, "objectSetting")
            applicationWindow.question.answer(0)
            compare(gear.flags.physicsSettingFlag, true, "No keeps the group")
            applicationWindow.question = null
            gear.changeFlag(5, false)
            applicationWindow.question.answer(1)
            compare(gear.flags.physicsSettingFlag, false)
            applicationWindow.question = null
            gear.changeFlag(2, false)
            compare(applicationWindow.question, null, "a second group goes off without a question")
            compare(gear.flags.effectSettingFlag, false)
            compare(flag("physicsSettingFlag"), true, "nothing is written before OK")

            gear.cancel()
            compare([gear.flags.physicsSettingFlag, gear.flags.effectSettingFlag], [true, true], "Cancel restores both")
            compare(UndoRedo.canUndo, false, "Cancel writes nothing")
            gear.changeFlag(5, false)
            verify(applicationWindow.question !== null, "after Cancel the question comes again")
            applicationWindow.question.answer(1)

            var called = 0
            gear.callback = function() { called++ }
            gear.changeFlag(1, true)
            gear.changeFlag(1, false)
            gear.accept()
            compare(called, 1)
            compare(UndoRedo.lastTransactionName(), "setObject additionalSetting update")
            compare([flag("physicsSettingFlag"), flag("fireBulletSettingFlag"), flag("effectSettingFlag")], [false, false, true])
            UndoRedo.undo()
            compare(flag("physicsSettingFlag"), true, "one undo brings the group back")
            compare(UndoRedo.canUndo, false, "the eleven flags are one step")
        }

        // ---- The settings dialog

        function test_theDialogPresetsAndQuestions() {
            var animations = createTemporaryObject(animationModelComponent, testCase)
            var first = steps(function() { return animations.addItem(animations.getRootIndex(), "walker") })
            var second = steps(function() { return animations.addItem(animations.getRootIndex(), "runner") })
            UndoRedo.clear()
            var dialog = createTemporaryObject(dialogComponent, area)

            // A new object: its name follows the animation, and the group presets apply at once.
            dialog.isNew = true
            dialog.objectId = -1
            dialog.visible = true
            compare([dialog.type, dialog.hitEnemyGroup, dialog.collideWithEnemyGroup, dialog.collideWithTile], [0, true, true, true])
            dialog.chooseAnimation(first)
            compare(applicationWindow.question, null)
            compare(dialog.objName, "walker")
            dialog.chooseType(ProjectData.ObjectEnemy)
            compare([dialog.type, dialog.hitPlayerGroup, dialog.hitEnemyGroup, dialog.collideWithPlayerGroup,
                     dialog.collideWithEnemyGroup], [1, true, false, true, false])
            dialog.chooseType(ProjectData.ObjectPlayer)
            compare([dialog.type, dialog.hitPlayerGroup, dialog.hitEnemyGroup, dialog.collideWithPlayerGroup,
                     dialog.collideWithEnemyGroup, dialog.collideWithTile], [0, false, true, false, true, true])
            dialog.operatable = true
            verify(!findChild(dialog.contentItem, "inEnemyGroup").enabled, "operable objects stay in the player group")
            dialog.operatable = false
            dialog.chooseType(ProjectData.ObjectEnemy)
            verify(!findChild(dialog.contentItem, "operatableInput").enabled, "enemies are not operable")
            dialog.visible = false

            // An existing object with an animation: both changes ask, No keeps the old choice.
            ProjectData.setObjectDataValue(objectId, "animationId", first)
            ProjectData.setObjectDataValue(objectId, "name", "hero")
            UndoRedo.clear()
            dialog.isNew = false
            dialog.objectId = objectId
            dialog.visible = true
            compare(dialog.objName, "hero")
            dialog.chooseAnimation(second)
            compare(applicationWindow.question.name, "objectAnimation")
            applicationWindow.question.answer(0)
            compare(dialog.animationId, first, "No keeps the animation")
            compare(findChild(dialog.contentItem, "animationBox").itemId, first, "No shows the old animation again")
            dialog.chooseAnimation(second)
            applicationWindow.question.answer(1)
            compare(dialog.animationId, second)
            compare(dialog.objName, "hero", "an existing object's name does not follow")
            applicationWindow.question = null
            dialog.chooseType(ProjectData.ObjectEnemy)
            applicationWindow.question.answer(0)
            compare([dialog.type, dialog.hitEnemyGroup], [0, true], "No keeps the group and its flags")
            dialog.chooseType(ProjectData.ObjectEnemy)
            applicationWindow.question.answer(1)
            compare([dialog.type, dialog.hitEnemyGroup], [1, false])

            var answers = []
            dialog.callback = function(ok) { answers.push(ok) }
            dialog.accept()
            verify(dialog.visible, "with a callback the caller closes")
            dialog.cancel()
            verify(!dialog.visible)
            compare(answers, [true, false])
            dialog.callback = null
            dialog.visible = true
            dialog.accept()
            verify(!dialog.visible, "without a callback OK closes")
            compare(UndoRedo.canUndo, false, "the dialog writes nothing")
        }

        // ---- List and form pages

        function test_theBulletPageAddsNamesAndTakesSeconds() {
            ProjectData.setObjectDataValue(objectId, "fireBulletSettingFlag", true)
            UndoRedo.clear()
            var page = createTemporaryObject(bulletComponent, area, { "objectId": objectId })
            compare(UndoRedo.canUndo, false, "loading writes nothing")
            verify(!page.form.enabled, "no bullet, no form")
            page.appendNew()
            page.appendNew()
            compare(UndoRedo.lastTransactionName(), "objectBulletListModel.appendNew")
            compare(page.listModel.rowCount(), 2)
            compare(page.listModel.data(page.listModel.index(1, 0), 0), "Bullet002")
            compare(page.focusId, 2)
            verify(page.form.enabled)
            var interval = findChild(page.form, "bulletInterval300")
            compare(interval.value, 1, "a new bullet fires every second")
            interval.value = 0.29
            interval.editingFinished()
            compare(UndoRedo.lastTransactionName(), "setObject bulletInterval300")
            compare(ProjectData.getObjectFireBulletValue(objectId, 2, "bulletInterval300"), 87)
            var name = findChild(page.form, "name")
            name.text = "Shot"
            name.editingFinished()
            compare(UndoRedo.lastTransactionName(), "setObject name")
            compare(page.listModel.data(page.listModel.index(1, 0), 0), "Shot", "the row follows the name")
            page.deleteById(1)
            compare(page.focusId, 2)
            UndoRedo.undo()
            tryVerify(function() { return page.listModel.rowCount() === 2 }, 5000, "undo brings the bullet back")
        }

        // The object pick-lists are menus of the object tree with "None" and a separator first;
        // the connection page's own object is shown but cannot be chosen.
        function test_theObjectMenusOfferNoneFirstAndNoConnectionToItself_data() {
            return [{ tag: "bullet", component: bulletComponent, key: "bulletObjectId", own: true },
                    { tag: "connection", component: connectComponent, key: "objectId", own: false }]
        }
        function test_theObjectMenusOfferNoneFirstAndNoConnectionToItself(data) {
            var page = createTemporaryObject(data.component, area, { "objectId": objectId })
            page.appendNew()
            var menu = null
            tryVerify(function() { menu = findChild(page.form, data.key); return menu !== null && menu.popup !== null })
            var items = menu.popup.items
            compare(items[0].text, qsTr("None"))
            compare(items[1].type, 0 /* separator */)
            compare(menu.idEnabledHash[objectId] === true, data.own, "the own object's item")
            verify(menu.getName(objectId) !== "", "the own object is listed")
            compare(menu.text, qsTr("None"), "a new record picks no object")
            if (!data.own)
                return
            menu.itemId = objectId
            compare(UndoRedo.lastTransactionName(), "setObject bulletObjectId")
            compare(ProjectData.getObjectFireBulletValue(objectId, page.focusId, "bulletObjectId"), objectId)
        }

        // The record lists: "+" and "-" show their pictures, the list pane beside the form keeps
        // at least 141 wide, and the name field comes first, 200 by 32, without a label.
        function test_theRecordListsLookAlike_data() {
            return [bulletComponent, effectComponent, connectComponent, lightComponent, invincibleComponent,
                    damagedComponent].map(function(component, i) { return { tag: "page" + i, component: component } })
        }
        function test_theRecordListsLookAlike(data) {
            var page = createTemporaryObject(data.component, area, { "objectId": objectId })
            page.appendNew()
            tryVerify(function() { return findChild(page, "minusButton") !== null })
            var buttons = { "plusButton": "plus.png", "minusButton": "minus.png" }
            for (var name in buttons) {
                var button = findChild(page, name)
                compare(button.text, "")
                verify(String(button.iconSource).endsWith("/icon/" + buttons[name]), String(button.iconSource))
                var picture = createTemporaryQmlObject("import QtQuick 2.15; Image {}", testCase)
                picture.source = button.iconSource
                tryCompare(picture, "status", Image.Ready)
            }
            var pane = findChild(page, "listPane")
            pane.width = 60
            tryCompare(pane, "width", 141)
            var formView = findChild(page, "settingFormView")
            verify(formView.mapToItem(page, 0, 0).x >= pane.width, "the form lies under the list")
            var field = findChild(page.form, "name")
            compare([field.width, field.height, field.mapToItem(page.form, 0, 0).x], [200, 32, 0])
            // "+" has an empty box beside it, as a row has its name.
            var plus = findChild(page, "plusButton"), box = findChild(page, "plusRowBox")
            compare(box.mapToItem(page, 0, 0).y, plus.mapToItem(page, 0, 0).y)
            verify(box.mapToItem(page, 0, 0).x > plus.mapToItem(page, 0, 0).x, "the box is not right of +")
            compare(box.width, findChild(page, "settingList").width - 40)
        }

        // With no object chosen a list shows no records, not those of the object before.
        function test_aListWithoutAnObjectIsEmpty_data() {
            return [lightComponent, invincibleComponent, damagedComponent, effectComponent, connectComponent,
                    bulletComponent].map(function(component, i) { return { tag: "page" + i, component: component } })
        }
        function test_aListWithoutAnObjectIsEmpty(data) {
            var page = createTemporaryObject(data.component, area, { "objectId": objectId })
            page.appendNew()
            verify(page.listModel.rowCount() > 0)
            page.objectId = -1
            compare(page.listModel.rowCount(), 0, "the former object's records are listed")
            page.objectId = objectId
            verify(page.listModel.rowCount() > 0, "the object's records did not come back")
        }

        // "+" on a list longer than its view scrolls to the new record once it is laid out.
        function test_theNewRecordComesIntoSight() {
            var page = createTemporaryObject(bulletComponent, area, { "objectId": objectId, "height": 200 })
            var list = findChild(page, "settingList")
            for (var i = 0; i < 12; i++) {
                list.contentY = list.originY
                mouseClick(findChild(page, "plusButton"))
            }
            var last = page.focusId
            tryVerify(function() {
                var row = list.itemAt(0, list.contentY + list.height - 40)
                return list.contentY > list.originY && row !== null && row.rowId === last
            }, 3000, "the new record is out of sight")
        }

        function test_recordPagesWriteOneNamedStepPerChange() {
            var page = createTemporaryObject(moveJumpComponent, area, { "objectId": objectId })
            compare(UndoRedo.canUndo, false, "loading writes nothing")
            var duration = findChild(page.form, "affectInputDuration300")
            duration.value = 1.5
            duration.editingFinished()
            compare(UndoRedo.lastTransactionName(), "setObject affectInputDuration300")
            compare(ProjectData.getObjectDataValue(objectId, "affectInputDuration300"), 450)
            duration.editingFinished()
            compare(UndoRedo.lastTransactionName(), "setObject affectInputDuration300")
            UndoRedo.undo()
            compare(UndoRedo.canUndo, false, "an unchanged value opens no step")

            var basic = createTemporaryObject(basicComponent, area, { "objectId": objectId })
            var pushed = findChild(basic.form, "pushedbackByObject")
            var before = ProjectData.getObjectDataValue(objectId, "pushedbackByObject")
            compare(pushed.checked, !before, "the box shows the negation")
            pushed.checked = !pushed.checked
            pushed.clicked()
            compare(ProjectData.getObjectDataValue(objectId, "pushedbackByObject"), !before)
            compare(UndoRedo.lastTransactionName(), "setObject pushedbackByObject")
            var actionNames = ProjectData.getObjectActionIdList(objectId).map(function(id) {
                return String(ProjectData.getObjectActionValue(objectId, id, "name"))
            })
            compare(findChild(basic.form, "initialActionId").model, actionNames, "the initial action is always an action")
        }

        // The basic page's memo is a text area that takes several lines and writes them as they
        // are typed, one named step.
        function test_theBasicMemoIsATextAreaWrittenAsTyped() {
            var basic = createTemporaryObject(basicComponent, area, { "objectId": objectId })
            var memo = null
            tryVerify(function() { memo = findChild(basic.form, "memo"); return memo !== null })
            compare(memo.height, 100)
            memo.text = "first line\nsecond line"
            compare(ProjectData.getObjectDataValue(objectId, "memo"), "first line\nsecond line")
            compare(UndoRedo.lastTransactionName(), "setObject memo")
        }

        // A click on the surroundings swatch opens the colour dialog, which sets the colour; the
        // opacity keeps its own row.
        function test_theSurroundingsColourLeavesTheOpacity() {
            ProjectData.setObjectAroundCharacterViewValue(objectId, "viewType", 0)
            ProjectData.setObjectAroundCharacterViewValue(objectId, "fillA", 100)
            var page = createTemporaryObject(aroundComponent, area, { "objectId": objectId })
            var swatch = findChild(page.form, "fillColorSwatch")
            compare([swatch.width, swatch.height, swatch.radius], [64, 64, 16])
            mouseClick(swatch)
            var colors = findChild(page.form, "ColorDialog")
            tryVerify(function() { return colors.visible })
            colors.r = 10
            colors.g = 20
            colors.b = 30
            colors.a = 255
            colors.callback(true)
            compare(ProjectData.getObjectAroundCharacterViewValue(objectId, "fillB"), 30)
            compare(ProjectData.getObjectAroundCharacterViewValue(objectId, "fillA"), 100, "the colour dialog wrote the opacity")
        }

        // A light's page with one record, painted or not.
        function lightPage(coloring) {
            var page = createTemporaryObject(lightComponent, area, { "objectId": objectId })
            page.appendNew()
            ProjectData.setObjectViewportLightValue(objectId, page.focusId, "coloring", coloring)
            page.form.reload()
            return page
        }

        // The values the pages show as one row share it, the later ones to the right: the scale's
        // X and Y, the colour's red, green and blue, the position's adjustment, the size.
        function test_pairedValuesShareTheirRow() {
            var light = lightPage(true)
            ProjectData.setObjectAroundCharacterViewValue(objectId, "viewType", 1)
            var around = createTemporaryObject(aroundComponent, area, { "objectId": objectId })
            var rows = [[light, ["scaleX", "scaleY"]], [light, ["r", "g", "b"]], [light, ["adjustX", "adjustY"]],
                        [around, ["width", "height"]]]
            rows.forEach(function(row) {
                var places = row[1].map(function(key) {
                    var spin = findChild(row[0].form, key)
                    verify(spin !== null && spin.visible, "no field " + key)
                    return spin.mapToItem(row[0].form, 0, 0)
                })
                for (var i = 1; i < places.length; i++) {
                    compare(places[i].y, places[0].y, row[1][i] + " is not in the row of " + row[1][0])
                    verify(places[i].x > places[i - 1].x, row[1][i] + " is not right of " + row[1][i - 1])
                }
            })
        }

        // A check box or radio button and the field it goes with stand on one line, the field in
        // use while the button is on ("on" and "off" set it, "off" left out where it starts off).
        function test_aButtonAndItsFieldShareTheirRow_data() {
            var storing = function(key, value) { return function(page) { page.form.store(key, value) } }
            return [
                { tag: "boomerang", page: "bullet", button: "boomerangTurnDuration300", field: "boomerangDecelBeforeTurn" },
                { tag: "toward", page: "bullet", button: "towardPlayer", field: "towardEnemy" },
                { tag: "gravity", page: "bullet", button: "freeBulletGravityFlag", field: "freeBulletGravity" },
                { tag: "move speed", page: "bullet", button: "freeBulletMoveSpeedFlag", field: "freeBulletMoveSpeed" },
                { tag: "effect", page: "effect", button: "animationType0", field: "effectId",
                  on: storing("animationType", 0), off: storing("animationType", 1) },
                { tag: "particle", page: "effect", button: "animationType1", field: "particleId",
                  on: storing("animationType", 1) },
                { tag: "effect own switch", page: "effect", button: "objectSwitchtrue", field: "objectSwitchId",
                  on: storing("objectSwitch", true), off: storing("objectSwitch", false) },
                { tag: "effect common switch", page: "effect", button: "objectSwitchfalse", field: "systemSwitchId",
                  on: storing("objectSwitch", false) },
                { tag: "effect connection point", page: "effect", button: "positionType2", field: "connectionId",
                  on: storing("positionType", 2) },
                { tag: "effect duration", page: "effect", button: "dispDuration300", field: "dispDurationUnlimited" },
                { tag: "connected own switch", page: "connect", button: "objectSwitchtrue", field: "objectSwitchIdNew",
                  on: storing("objectSwitch", true), off: storing("objectSwitch", false) },
                { tag: "connected connection point", page: "connect", button: "positionType2", field: "connectionId",
                  on: storing("positionType", 2) },
                { tag: "afterimage colour", page: "display", button: "fillAfterimage", field: "fillAfterimageColorSwatch" },
                { tag: "afterimage animation", page: "display", button: "useAnimationAfterimage", field: "afterimageAnimationId" },
                { tag: "interval by time", page: "display", button: "followType2", field: "followIntervalByTime300",
                  on: storing("followType", 2) },
                { tag: "interval by length", page: "display", button: "followType3", field: "followIntervalByLocusLength",
                  on: storing("followType", 3) },
                { tag: "damage ratio", page: "damaged", button: "damagedRateFlagtrue", field: "damagedRate" },
                { tag: "critical", page: "damaged", button: "critical", field: "criticalRate" },
                { tag: "preset", page: "damaged", button: "attributeType1", field: "attributePresetId" },
                { tag: "attribute value", page: "damaged", button: "attributeType2", field: "attributeEqual" },
                { tag: "attribute constant", page: "damaged", button: "attributeEqual", field: "attributeValue" },
                { tag: "play SE", page: "damaged", button: "playSe", field: "seId" }]
        }
        function test_aButtonAndItsFieldShareTheirRow(data) {
            var page = settingPage(data.page)
            var button = findChild(page.form, data.button), field = findChild(page.form, data.field)
            verify(button !== null && field !== null, "no " + data.button + " or " + data.field)
            var buttonAt = button.mapToItem(page.form, 0, button.height / 2)
            var fieldAt = field.mapToItem(page.form, 0, field.height / 2)
            verify(Math.abs(buttonAt.y - fieldAt.y) <= 1, data.field + " is not on the line of " + data.button)
            verify(fieldAt.x > buttonAt.x, data.field + " is not right of " + data.button)
            if (!data.on)
                return
            if (data.off)
                data.off(page)
            verify(!field.enabled, data.field + " is in use while its button is off")
            data.on(page)
            verify(field.enabled, data.field + " is not in use while its button is on")
        }

        // Fields that can be set before their box is checked or their radio button chosen: the
        // afterimage's colour, fade-out start and animation; the damage page's critical rate,
        // wink interval, attribute fields, filter effect and sound effect.
        function test_fieldsAreInUseWithTheirButtonsOff_data() {
            return [["display", "fillAfterimage", false, "fillAfterimageColorSwatch"],
                    ["display", "fadeoutAfterimage", false, "fadeoutAfterimageStart300"],
                    ["display", "useAnimationAfterimage", false, "afterimageAnimationId"],
                    ["damaged", "critical", false, "criticalRate"], ["damaged", "wink", false, "winkInterval300"],
                    ["damaged", "attributeType", 0, "attributePresetId"], ["damaged", "attributeType", 0, "attributeEqual"],
                    ["damaged", "attributeType", 0, "attributeValue"], ["damaged", "attributeType", 1, "attributeValue"],
                    ["damaged", "filterEffectFlag", false, "filterEffectLabel"], ["damaged", "playSe", false, "seId"]
            ].map(function(c) { return { tag: c[0] + " " + c[3] + " " + c[2], page: c[0], box: c[1], value: c[2], field: c[3] } })
        }
        function test_fieldsAreInUseWithTheirButtonsOff(data) {
            var page = settingPage(data.page)
            page.form.store(data.box, data.value)
            var field = findChild(page.form, data.field)
            verify(field !== null, "no " + data.field)
            verify(field.enabled, data.field + " is out of use while " + data.box + " is " + data.value)
        }

        // The visible texts under root that read the text.
        function textsShown(root, text) {
            var found = root.visible && root.lineCount !== undefined && root.text === text ? 1 : 0
            for (var i = 0; i < root.children.length; i++)
                found += textsShown(root.children[i], text)
            return found
        }

        // The pages title each field once, by its button or box, and add no titles of their own.
        function test_eachTitleIsShownOnce_data() {
            var light = "ObjectViewportLightSetting", damaged = "ObjectDamagedSetting"
            return [["light", light, "Kind:", 0], ["light", light, "Viewport", 1],
                    ["invincible", "ObjectInvincibleSetting", "BGM", 0],
                    ["damaged", damaged, "Damage:", 0], ["damaged", damaged, "Attribute:", 0],
                    ["damaged", damaged, "Sound effect", 0], ["damaged", damaged, "Damage ratio(%)", 1],
                    ["damaged", damaged, "Calculate damage by script", 1], ["damaged", damaged, "Preset", 1],
                    ["damaged", damaged, "Attribute value", 1], ["damaged", damaged, "Critical(%)", 1]
            ].map(function(c) { return { tag: c[0] + " " + c[2], page: c[0], text: qsTranslate(c[1], c[2]), count: c[3] } })
        }
        function test_eachTitleIsShownOnce(data) {
            compare(textsShown(settingPage(data.page).form, data.text), data.count)
        }

        // In English the pages read as shipped, and a new switch takes the English base name.
        function test_theLightInvincibleAndDamagePagesReadInEnglish() {
            var locale = SystemService.displayLocale
            SystemService.displayLocale = "en_US"
            testFiles.installEditorTranslation()
            try {
                var pages = [["light", "Field of Vision/Lighting List", "Field of Vision/Lighting"],
                             ["invincible", "Invincibility List", "Invincibility Related"],
                             ["damaged", "Received Damage List", "Received Damage"]]
                pages.forEach(function(shown) {
                    var page = settingPage(shown[0])
                    waitForRendering(page)
                    compare(testFiles.shownTextFaults(page, "en"), [], shown[0] + " texts fit")
                    compare(page.listTitle, shown[1])
                    compare(findChild(page.form, "objectSwitchtrue").text, "This Object's Switch")
                    var button = findChild(page.form, "objectSwitchIdNew")
                    compare(button.text, "Create New")
                    // The damage page's switch rows lie below the page's height.
                    button.clicked()
                    var id = page.form.values["objectSwitchId"]
                    compare(ProjectData.getSwitchDataValue(objectId, id, "name"), shown[2] + "001", shown[0] + " names its switch")
                    page.destroy()
                })
                compare(findChild(settingPage("damaged").form, "attributeType0").text, "No Attribute Settings")
            } finally {
                SystemService.displayLocale = "Raw"
                testFiles.installEditorTranslation()
                SystemService.displayLocale = locale
            }
        }

        // Each check box carries its own text rather than standing untitled after a label.
        function test_checkBoxesCarryTheirText_data() {
            var bullet = "ObjectFireBulletSetting", connect = "ObjectConnectSetting", display = "ObjectDisplayParentChildSetting"
            var light = "ObjectViewportLightSetting", invincible = "ObjectInvincibleSetting", damaged = "ObjectDamagedSetting"
            return [
                ["bullet", "bulletChild", bullet, "Make bullet be a child"],
                ["bullet", "dispBulletUnlimited", bullet, "Unlimited"],
                ["bullet", "setActionDirectionToFireObjectDirection", bullet, "Take over the direction of this object"],
                ["bullet", "towardPlayer", bullet, "Player"], ["bullet", "towardEnemy", bullet, "Enemy"],
                ["bullet", "followObjectInsideCameraTargetPlayer", bullet, "Player"],
                ["bullet", "followObjectInsideCameraTargetEnemy", bullet, "Enemy"],
                ["bullet", "boomerangDecelBeforeTurn", bullet, "Decel before turning"],
                ["bullet", "boomerangTurnWhenTouchingWall", bullet, "Turn when touching a wall or hit area"],
                ["bullet", "freeBulletGravityFlag", bullet, "Ignore gravity(%)"],
                ["bullet", "freeBulletMoveSpeedFlag", bullet, "Change moving speed"],
                ["effect", "dispDurationUnlimited", "ObjectEffectSetting", "Unlimited"],
                ["connect", "childObject", connect, "Make a connected object be an child object"],
                ["connect", "setDirectionToConnectObjectDirection", connect,
                 "Set the direction of a connected object to the direction of this object when the connected object is created"],
                ["connect", "lowerPriority", connect, "Make display prority of a connected object be lower than this object"],
                ["display", "afterimage", display, "Show afterimage"], ["display", "fillAfterimage", display, "Fill with color"],
                ["display", "fadeoutAfterimage", display, "Fade out afterimage"],
                ["display", "useAnimationAfterimage", display, "Use an animation as afteriamge"],
                ["display", "unattackableToParent", display, "None"],
                ["display", "takeoverDispDirection", display, "Display direction"], ["display", "takeoverAngle", display, "Angle"],
                ["display", "takeoverScaling", display, "Scaling"], ["display", "takeoverIntensity", display, "Filter effects"],
                ["variable", "useParentVariable", "ObjectAdditionalDisplayVariableDialog", "Use a parent variable of the same name"],
                ["light", "coloring", light, "Paint by a color"], ["light", "defocusCircumferenceFlag", light, "Defocus circumference"],
                ["invincible", "infinite", invincible, "Inifite"], ["invincible", "filterEffectFlag", invincible, "Filter effect"],
                ["invincible", "wink", invincible, "Winks while invincible"],
                ["invincible", "finishWink", invincible, "Winks before losing invincible"],
                ["invincible", "wallAreaAttack", invincible, "Treat wall area as attack area"],
                ["invincible", "playBgm", invincible, "Change BGM while invincible"],
                ["damaged", "useCoffeeScript", damaged, "Use CoffeeScript"], ["damaged", "critical", damaged, "Critical(%)"],
                ["damaged", "filterEffectFlag", damaged, "Filter effect"], ["damaged", "wink", damaged, "Winks while getting damage"],
                ["damaged", "playSe", damaged, "Play SE when getting damage"]
            ].map(function(c) { return { tag: c[0] + " " + c[1], page: c[0], key: c[1], text: qsTranslate(c[2], c[3]) } })
        }
        function test_checkBoxesCarryTheirText(data) {
            var form
            if (data.page === "variable") {
                var dialog = findChild(settingPage("display"), "ObjectAdditionalDisplaySettingDialog")
                form = findChild(dialog, "ObjectAdditionalDisplayVariableDialog").form
            } else {
                form = settingPage(data.page).form
            }
            var box = findChild(form, data.key)
            verify(box !== null, "no " + data.key)
            compare(box.text, data.text)
        }

        // A page of the list pages with one new record, or the display page.
        function settingPage(name) {
            var flags = { "bullet": "fireBulletSettingFlag", "effect": "effectSettingFlag", "connect": "connectSettingFlag" }
            if (flags[name])
                ProjectData.setObjectDataValue(objectId, flags[name], true)
            var component = { "bullet": bulletComponent, "effect": effectComponent, "connect": connectComponent,
                              "display": displayComponent, "light": lightComponent, "invincible": invincibleComponent,
                              "damaged": damagedComponent }[name]
            var page = createTemporaryObject(component, area, { "objectId": objectId })
            if (page.appendNew)
                page.appendNew()
            return page
        }

        // The item under root whose text is the text.
        function findText(root, text) {
            if (root.text === text)
                return root
            for (var i = 0; i < root.children.length; i++) {
                var found = findText(root.children[i], text)
                if (found)
                    return found
            }
            return null
        }

        // The rows a radio button enables come under it, before the next button; the names are
        // from the top down (a text is a note's).
        function test_theRowsOfARadioButtonComeUnderIt_data() {
            var note = function(text) { return { "text": text } }
            return [
                { tag: "initial move", page: "bullet", order: [
                    "initialBulletLocus0", note(qsTranslate("ObjectFireBulletSetting", "* The bullet starts with the initial action")),
                    "setActionDirectionToFireObjectDirection", "initialBulletLocus1Any", "initialBulletLocus1",
                    "initialBulletLocus2", "towardPlayer", "initialBulletLocus3", "oneDirectionAngle",
                    "oneDirectionSpreadRange", "oneDirectionSpreadType"] },
                { tag: "next move", page: "bullet", order: [
                    "nextBulletLocus0", note(qsTranslate("ObjectFireBulletSetting", "* Initial move only")),
                    "nextBulletLocus1", "followLockedObjectPerformance", "followLockedObjectStartDelayStart300",
                    "nextBulletLocus2", "followObjectInsideCameraPerformance", "followObjectInsideCameraTargetPlayer",
                    "nextBulletLocus3", "boomerangTurnDuration300", "boomerangTurnWhenTouchingWall"] },
                { tag: "display", page: "dialog", order: [
                    "showTexttrue", "textId", "textColorSwatch", "showTextfalse", "variable", "paramDisplayType0",
                    "paramTextColorSwatch", "paramTextFontId", "paramDisplayType1", "paramGaugeColorSwatch",
                    "paramGaugeBgColorSwatch"] }]
        }
        function test_theRowsOfARadioButtonComeUnderIt(data) {
            var root
            if (data.page === "dialog") {
                var display = settingPage("display")
                var dialog = findChild(display, "ObjectAdditionalDisplaySettingDialog")
                display.editDisplay(-1)
                tryCompare(dialog, "visible", true)
                root = dialog.contentItem
            } else {
                root = settingPage(data.page).form
            }
            var last = -1
            data.order.forEach(function(name, i) {
                var item = typeof name === "string" ? findChild(root, name) : findText(root, name.text)
                verify(item !== null && item.visible, "no " + JSON.stringify(name))
                var y = item.mapToItem(root, 0, 0).y
                verify(y > last, JSON.stringify(name) + " is not under " + JSON.stringify(data.order[i - 1]))
                last = y
            })
            if (dialog)
                dialog.cancel()
        }

        // The object and connection point pick-lists of the three pages, and their switch
        // pick-lists, are 160 wide.
        function test_thePickListsAre160Wide_data() {
            return [["bullet", "bulletObjectId"], ["connect", "objectId"], ["effect", "effectId"], ["effect", "particleId"],
                    ["effect", "objectSwitchId"], ["effect", "systemSwitchId"], ["effect", "connectionId"],
                    ["connect", "connectionId"], ["connect", "systemSwitchId"]].map(function(c) {
                return { tag: c[0] + " " + c[1], page: c[0], key: c[1] }
            })
        }
        function test_thePickListsAre160Wide(data) {
            var page = settingPage(data.page)
            compare(findChild(page.form, data.key).width, 160)
        }

        // Only the direction dial waits for "Fixed direction"; the range, the spread and the
        // numbers beside the other bullet settings' boxes are always in use. The direction takes
        // whole degrees from 0 up, a display's rotation any angle.
        function test_theBulletDirectionRowsAndTheAngleBoxes() {
            var page = settingPage("bullet")
            verify(!findChild(page.form, "oneDirectionAngle").enabled, "the direction is in use without a fixed direction")
            ;["oneDirectionSpreadRange", "oneDirectionSpreadType", "freeBulletGravity", "freeBulletMoveSpeed"].forEach(function(key) {
                verify(findChild(page.form, key).enabled, key + " is not in use")
            })
            page.form.store("initialBulletLocus", 3)
            var angle = findChild(page.form, "oneDirectionAngle")
            compare([angle.minimumValue, angle.decimals], [0, 0])
            angle.value = 400
            angle.editingFinished()
            compare(ProjectData.getObjectFireBulletValue(objectId, page.focusId, "oneDirectionAngle"), 400)
            var display = settingPage("display")
            var dialog = findChild(display, "ObjectAdditionalDisplaySettingDialog")
            display.editDisplay(-1)
            tryCompare(dialog, "visible", true)
            var rotation = findChild(dialog.contentItem, "rotation")
            rotation.value = -30.5
            rotation.editingFinished()
            compare(dialog.values.rotation, -30.5)
            rotation.value = 720
            rotation.editingFinished()
            compare(dialog.values.rotation, 720)
            dialog.cancel()
        }

        // The starting time of the fade-out is followed by its label.
        function test_theFadeOutStartingTimeComesBeforeItsLabel() {
            var page = settingPage("display")
            var field = findChild(page.form, "fadeoutAfterimageStart300")
            var label = findText(page.form, qsTranslate("ObjectDisplayParentChildSetting", "* Starting time"))
            verify(label !== null && label.visible, "no label")
            compare(label.mapToItem(page.form, 0, label.height / 2).y, field.mapToItem(page.form, 0, field.height / 2).y)
            verify(label.mapToItem(page.form, 0, 0).x > field.mapToItem(page.form, 0, 0).x, "the label is before the field")
        }

        // The fixed direction's dial writes every angle it passes, each its own step.
        function test_theBulletDirectionDialWritesEveryAngle() {
            ProjectData.setObjectDataValue(objectId, "fireBulletSettingFlag", true)
            var page = createTemporaryObject(bulletComponent, area, { "objectId": objectId })
            page.appendNew()
            page.form.store("initialBulletLocus", 3)
            var dial = findChild(page.form, "oneDirectionAngleDial")
            var read = function() { return ProjectData.getObjectFireBulletValue(objectId, page.focusId, "oneDirectionAngle") }
            dial.angle = 45
            compare(read(), 45)
            compare(UndoRedo.lastTransactionName(), "setObject oneDirectionAngle")
            compare(findChild(page.form, "oneDirectionAngle").value, 45)
            dial.angle = 46
            compare(read(), 46)
            UndoRedo.undo()
            compare(read(), 45, "two angles were one step")
        }

        // The colour and opacity sliders write every value they pass, each its own step, and the
        // number beside shows it; a number typed in moves the slider.
        function test_theSlidersWriteEveryValueTheyPass_data() {
            var around = ["fillA", "fillR", "fillG", "fillB"].map(function(key) { return { tag: key, key: key, viewType: 0 } })
            var light = ["a", "r", "g", "b", "defocusCircumference"].map(function(key) { return { tag: "light " + key, key: key } })
            return around.concat([{ tag: "transparency", key: "transparency", viewType: 1 }], light)
        }
        function test_theSlidersWriteEveryValueTheyPass(data) {
            var page, read
            if (data.viewType !== undefined) {
                ProjectData.setObjectAroundCharacterViewValue(objectId, "viewType", data.viewType)
                page = createTemporaryObject(aroundComponent, area, { "objectId": objectId })
                read = function() { return ProjectData.getObjectAroundCharacterViewValue(objectId, data.key) }
            } else {
                page = lightPage(true)
                var id = page.focusId
                read = function() { return ProjectData.getObjectViewportLightValue(objectId, id, data.key) }
            }
            var slider = findChild(page.form, data.key + "Slider")
            verify(slider !== null && slider.visible && slider.enabled, "no slider to move")
            var spin = findChild(page.form, data.key)
            slider.value = 40
            compare(read(), 40)
            compare(spin.value, 40, "the number does not show the slider's value")
            compare(UndoRedo.lastTransactionName(), "setObject " + data.key)
            slider.value = 41
            compare(read(), 41)
            UndoRedo.undo()
            compare(read(), 40, "two values were one step")
            spin.value = 12
            spin.editingFinished()
            compare(read(), 12)
            compare(slider.value, 12, "the slider does not show the number")
        }

        // Unpainted, a light's opacity waits for "Paint by a color" while its colour stays open;
        // the boxes of the three pages are 160 wide, and the preset box shows its first entry while
        // the record names none of them.
        function test_theLightsColourAndThePresetBox() {
            var page = lightPage(false)
            verify(!findChild(page.form, "aSlider").enabled)
            verify(findChild(page.form, "rSlider").enabled)
            verify(findChild(page.form, "bSlider").enabled)
            compare(findChild(page.form, "connectionId").width, 160)
            var damaged = createTemporaryObject(damagedComponent, area, { "objectId": objectId })
            damaged.appendNew()
            ProjectData.setObjectDamagedValue(objectId, damaged.focusId, "attributePresetId", 99)
            damaged.form.reload()
            var preset = findChild(damaged.form, "attributePresetId")
            compare(preset.width, 160)
            compare(preset.currentIndex, 0)
        }

        // A row under the one before it shows its branch mark before its label.
        function test_indentedRowsShowTheirBranchMarks_data() {
            return [["light", "a", "+"], ["light", "r", "L"], ["invincible", "winkInterval300", "L"],
                    ["invincible", "finishWinkDuration300", "+"], ["invincible", "finishWinkInterval300", "L"],
                    ["damaged", "winkInterval300", "L"], ["basic", "invincibleDuration300", "L"],
                    ["basic", "winkInterval300", "L"], ["bullet", "towardPlayer", "|"],
                    ["bullet", "followLockedObjectStartDelayStart300", "L"],
                    ["bullet", "followObjectInsideCameraStartDelayStart300", "+"]].map(function(c) {
                return { tag: c[0] + " " + c[1], page: c[0], key: c[1], mark: c[2] }
            })
        }
        function test_indentedRowsShowTheirBranchMarks(data) {
            var component = { "light": lightComponent, "invincible": invincibleComponent, "damaged": damagedComponent,
                              "basic": basicComponent, "bullet": bulletComponent }[data.page]
            var page = createTemporaryObject(component, area, { "objectId": objectId })
            if (page.appendNew)
                page.appendNew()
            var row = findChild(page.form, data.key)
            while (row && !(row.heading !== undefined && row.field && row.field.key === data.key))
                row = row.parent
            verify(row, "no row of " + data.key)
            var label = null
            for (var i = 0; i < row.children.length && !label; i++) {
                if (row.children[i].text !== undefined && row.children[i].text.indexOf(row.field.label) >= 0)
                    label = row.children[i]
            }
            verify(label, "the row has no label")
            compare(label.text, qsTranslate("ObjectSettingForm", data.mark) + " " + row.field.label)
        }

        // The buttons under another one show their branch marks before their texts.
        function test_radioButtonsUnderAnotherShowTheirBranchMarks_data() {
            return [["around", "viewType1", "+"], ["around", "viewType2", "L"], ["bullet", "initialBulletLocus1", "+"],
                    ["bullet", "initialBulletLocus2", "+"], ["bullet", "initialBulletLocus3", "L"]].map(function(c) {
                return { tag: c[0] + " " + c[1], page: c[0], name: c[1], mark: c[2] }
            })
        }
        function test_radioButtonsUnderAnotherShowTheirBranchMarks(data) {
            var component = { "around": aroundComponent, "bullet": bulletComponent }[data.page]
            var page = createTemporaryObject(component, area, { "objectId": objectId })
            if (page.appendNew)
                page.appendNew()
            var button = findChild(page.form, data.name)
            verify(button, "no button " + data.name)
            compare(button.text.indexOf(qsTranslate("ObjectSettingForm", data.mark) + " "), 0)
        }

        // Shown again, a list page brings its focused row into sight.
        function test_theFocusedRowComesIntoSightOnLoading_data() {
            return [{ tag: "invincible", component: invincibleComponent }, { tag: "bullet", component: bulletComponent },
                    { tag: "effect", component: effectComponent }, { tag: "connect", component: connectComponent }]
        }
        function test_theFocusedRowComesIntoSightOnLoading(data) {
            var page = createTemporaryObject(data.component, area, { "objectId": objectId, "height": 200 })
            for (var i = 0; i < 12; i++)
                page.appendNew()
            var last = page.focusId
            var list = findChild(page, "settingList")
            list.contentY = list.originY
            page.visible = false
            page.visible = true
            tryVerify(function() {
                var row = list.itemAt(0, list.contentY + list.height - 1)
                return list.contentY > list.originY && row !== null && row.rowId === last
            }, 3000, "the focused row is out of sight")
        }

        // A jump to a record out of sight brings its row into sight, whichever key names it.
        function test_aFocusChangeBringsTheRowIntoSight_data() {
            return [{ tag: "bullet", component: bulletComponent, key: "focusId" },
                    { tag: "effect", component: effectComponent, key: "effectSettingId" },
                    { tag: "connect", component: connectComponent, key: "connectSettingId" }]
        }
        function test_aFocusChangeBringsTheRowIntoSight(data) {
            var page = createTemporaryObject(data.component, area, { "objectId": objectId, "height": 200 })
            page.appendNew()
            var first = page.focusId
            for (var i = 0; i < 11; i++)
                page.appendNew()
            var last = page.focusId
            var list = findChild(page, "settingList")
            page.focusId = first
            tryVerify(function() { return list.itemAt(0, list.contentY + 1) !== null
                                          && list.itemAt(0, list.contentY + 1).rowId === first }, 3000, "the first row is out of sight")
            var link = {}
            link[data.key] = last
            page.linkInfo = link
            compare(page.focusId, last)
            tryVerify(function() {
                var row = list.itemAt(0, list.contentY + list.height - 1)
                return row !== null && row.rowId === last
            }, 3000, "the focused row is out of sight")
        }

        // While its page is disabled, the bullet list holds no object and reads nothing; the
        // effect list keeps its object's rows. Enabled again, the bullet list shows them.
        function test_theBulletListIsIdleWhileItsPageIsDisabled_data() {
            return [{ tag: "bullet", component: bulletComponent, rowsWhileDisabled: 0 },
                    { tag: "effect", component: effectComponent, rowsWhileDisabled: 1 }]
        }
        function test_theBulletListIsIdleWhileItsPageIsDisabled(data) {
            var page = createTemporaryObject(data.component, area, { "objectId": objectId })
            page.appendNew()
            var id = page.focusId
            // As its tab disables it.
            page.enabled = false
            compare(page.listModel.rowCount(), data.rowsWhileDisabled)
            page.enabled = true
            compare(page.listModel.rowCount(), 1)
            compare(page.focusId, id)
            compare(page.form.values.name, page.getter(objectId, id, "name"))
        }

        // A section's header folds its rows away, up to the next section.
        function test_aSectionHeaderFoldsItsRows() {
            var page = createTemporaryObject(invincibleComponent, area, { "objectId": objectId })
            page.appendNew()
            var headers = []
            var walk = function(item) {
                if (item.objectName === "sectionHeader")
                    headers.push(item)
                for (var i = 0; i < item.children.length; i++)
                    walk(item.children[i])
            }
            walk(page.form)
            var display = headers.filter(function(h) { return h.headerName === "Display settings" })[0]
            verify(display !== undefined, "no header of the display settings")
            var wink = findChild(page.form, "wink"), wall = findChild(page.form, "wallAreaAttack")
            verify(wink.visible && wall.visible)
            mouseClick(display)
            verify(!wink.visible, "the section's row did not fold")
            verify(wall.visible, "the next section folded too")
            mouseClick(display)
            verify(wink.visible, "the section did not open again")
        }

        // A used-by row of a record's switch scrolls the record's form to that switch's list.
        function test_aSwitchLinkScrollsToTheSwitchList() {
            var page = createTemporaryObject(effectComponent, area, { "objectId": objectId, "height": 160 })
            page.appendNew()
            var first = page.focusId
            page.appendNew()
            var id = page.focusId
            verify(first >= 0 && id >= 0 && id !== first)
            page.focusId = first
            var view = findChild(page, "settingFormView")
            view.flickableItem.contentY = 0
            var link = { "effectSettingId": id, "systemSwitch": true }
            page.linkInfo = link
            compare(page.focusId, id)
            compare(link.effectSettingId, undefined, "the page left its key in the link")
            verify(view.flickableItem.contentY > 0, "the form did not scroll to the common switch list")
            var list = findChild(page.form, "systemSwitchId")
            var at = list.mapToItem(view.flickableItem.contentItem, 0, 0)
            verify(at.y >= view.flickableItem.contentY && at.y + list.height <= view.flickableItem.contentY + view.viewport.height,
                   "the common switch list is out of sight")
            // An undo's focusId comes after the page's own key.
            page.linkInfo = { "effectSettingId": id, "focusId": first }
            compare(page.focusId, first)
        }

        // An object is never offered as its own connected object: it is listed, greyed out.
        function test_theConnectedObjectListGreysOutTheObjectItself() {
            var model = createTemporaryObject(objectModelComponent, testCase)
            var other = steps(function() { return model.addItem(model.getRootIndex(), ProjectData.getVacantObjectName("partner", 3)) })
            var page = createTemporaryObject(connectComponent, area, { "objectId": objectId })
            var pick = findChild(page.form, "objectId")
            verify(pick !== null)
            verify(pick.idEnabledHash[other] === true, "the other object cannot be chosen")
            verify(pick.exists(objectId), "the object itself is not listed")
            verify(pick.idEnabledHash[objectId] !== true, "the object is offered to itself")
        }

        // The key rows of every move type but the normal one, and the size of either kind of
        // transparency, can be edited.
        // "Make transparent around this object" stands for both kinds of transparency: a click
        // on it keeps the kind chosen, and chooses the circle after painting.
        function test_theTransparentButtonKeepsTheKindChosen() {
            ProjectData.setObjectAroundCharacterViewValue(objectId, "viewType", 2)
            var page = createTemporaryObject(aroundComponent, area, { "objectId": objectId })
            var any = findChild(page.form, "viewType1Any")
            verify(any.checked && findChild(page.form, "viewType2").checked)
            any.clicked()
            compare(ProjectData.getObjectAroundCharacterViewValue(objectId, "viewType"), 2)
            verify(any.checked, "the click switched it off")
            findChild(page.form, "viewType0").clicked()
            verify(!any.checked)
            any.clicked()
            compare(ProjectData.getObjectAroundCharacterViewValue(objectId, "viewType"), 1)
            verify(findChild(page.form, "viewType1").checked)
        }

        // The page has two sections: the additional displays with the afterimage, and the
        // parent-child parameters; "Attackable to parent" is answered by a box named "None".
        function test_theDisplayPageFoldsItsTwoSections() {
            var page = createTemporaryObject(displayComponent, area, { "objectId": objectId })
            var header = findChild(page, "additionalDisplayHeader")
            compare(header.headerName, qsTr("Additional display"))
            var folded = [findChild(page, "plusButton"), findChild(page, "additionalDisplayNote"), findChild(page.form, "afterimage")]
            var kept = findChild(page.form, "followType0")
            folded.forEach(function(item) { verify(item.visible) })
            mouseClick(header)
            folded.forEach(function(item, i) { tryVerify(function() { return !item.visible }, 1000, "item " + i + " stays shown") })
            verify(kept.visible, "the parent-child parameters went with the displays")
            mouseClick(header)
            folded.forEach(function(item) { tryVerify(function() { return item.visible }) })
            var attackable = findChild(page.form, "unattackableToParent")
            compare(attackable.text, qsTr("None"))
        }

        // The afterimage's animation is a menu of the animation tree with "None" and a separator first.
        function test_theAfterimageAnimationIsAMenuWithNoneFirst() {
            var page = createTemporaryObject(displayComponent, area, { "objectId": objectId })
            var menu = null
            tryVerify(function() { menu = findChild(page.form, "afterimageAnimationId"); return menu !== null && menu.popup !== null })
            compare(menu.popup.items[0].text, qsTr("None"))
            compare(menu.popup.items[1].type, 0 /* separator */)
        }

        // "Keep track with the parent object at regular intervals" chooses the interval by time
        // and stands for both kinds of interval, which a click on it keeps.
        function test_theFollowingTypeIsChosenWithItsButtons() {
            var page = createTemporaryObject(displayComponent, area, { "objectId": objectId })
            var form = page.form
            mouseClick(findChild(form, "followType0"))
            compare(ProjectData.getObjectDataValue(objectId, "followType"), 0)
            var intervals = findChild(form, "followType2Any")
            mouseClick(intervals)
            compare(ProjectData.getObjectDataValue(objectId, "followType"), 2)
            mouseClick(findChild(form, "followType3"))
            compare(ProjectData.getObjectDataValue(objectId, "followType"), 3)
            verify(!intervals.enabled, "the kind of interval can be clicked away")
            mouseClick(intervals)
            compare(ProjectData.getObjectDataValue(objectId, "followType"), 3, "the click changed the kind of interval")
            verify(intervals.checked)
            mouseClick(findChild(form, "followType0"))
            verify(intervals.enabled, "following at intervals cannot be chosen after no follow")
            mouseClick(findChild(form, "childDamageType1"))
            compare(ProjectData.getObjectDataValue(objectId, "childDamageType"), 1)
        }

        // Hit points, attack and the damage ratio lie in three frames side by side; each value
        // is still one step of its own.
        function test_theBasicParametersLieInThreeFramesSideBySide() {
            var page = createTemporaryObject(basicComponent, area, { "objectId": objectId })
            var hp = findChild(page.form, "hp"), attack = findChild(page.form, "minAttack")
            var ratio = findChild(page.form, "initialDamageRate")
            verify(hp && attack && ratio)
            var at = function(item) { return item.mapToItem(page, 0, 0) }
            compare(at(attack).y, at(hp).y)
            compare(at(ratio).y, at(hp).y)
            verify(at(hp).x < at(attack).x && at(attack).x < at(ratio).x, "the frames are not side by side")
            hp.value = 42
            hp.editingFinished()
            compare(ProjectData.getObjectDataValue(objectId, "hp"), 42)
            compare(UndoRedo.lastTransactionName(), "setObject hp")
            ProjectData.setObjectDataValue(objectId, "maxHp", 77)
            page.form.reload()
            compare(findChild(page.form, "maxHp").value, 77, "a frame does not read the record again")
        }

        // The amounts stand under their subheadings; the numbers of the wall and falldown boxes
        // lie beside them and take a value whether or not the box is checked; the key
        // drop-downs follow the move type inside their frame.
        function test_theMovePageGroupsItsRowsAndKeepsItsNumbersOpen() {
            ProjectData.setObjectDataValue(objectId, "moveType", 0)
            var page = createTemporaryObject(moveJumpComponent, area, { "objectId": objectId })
            var texts = []
            var walk = function(item) {
                for (var i = 0; i < item.children.length; i++) {
                    var child = item.children[i]
                    if (child.font !== undefined && child.font.bold && child.text)
                        texts.push(String(child.text))
                    walk(child)
                }
            }
            walk(page.form)
            ;["Operation key settings", "Basic move parameters:", "Acceleration move parameters:", "Turning parameters:",
              "Jump length settings:"].forEach(function(heading) {
                verify(texts.indexOf(qsTr(heading)) >= 0, heading + " is not shown among " + texts)
            })
            ;[["moveAroundWithinDots", "dotsToMoveAround"], ["limitFalldownAmount", "maxFalldownAmount"]].forEach(function(c) {
                ProjectData.setObjectDataValue(objectId, c[0], false)
                page.form.reload()
                var box = findChild(page.form, c[0]), number = findChild(page.form, c[1])
                compare(number.mapToItem(page, 0, number.height / 2).y, box.mapToItem(page, 0, box.height / 2).y, c[1])
                verify(number.mapToItem(page, 0, 0).x > box.mapToItem(page, 0, 0).x, c[1] + " comes after its box")
                verify(number.enabled, c[1] + " is closed while its box is off")
                number.value = 3
                number.editingFinished()
                compare(ProjectData.getObjectDataValue(objectId, c[1]), 3)
            })
            verify(findChild(page.form, "upwardMove").visible)
            findChild(page.form, "moveType1").clicked()
            tryVerify(function() { return findChild(page.form, "forwardMove").visible }, 1000, "the frame did not follow the move type")
            verify(!findChild(page.form, "upwardMove").visible)
        }

        // Each move type has its acceleration box beside its button, written as its own key.
        function test_eachMoveTypeHasItsAccelerationBoxBesideIt() {
            var page = createTemporaryObject(moveJumpComponent, area, { "objectId": objectId })
            ;[["moveType0", "normalAccelMove"], ["moveType1", "tankAccelMove"], ["moveType2", "carAccelMove"]].forEach(function(c) {
                var button = findChild(page.form, c[0]), box = findChild(page.form, c[1])
                verify(button && box, c[1])
                compare(box.mapToItem(page, 0, 0).y, button.mapToItem(page, 0, 0).y, c[1] + " lies beside its button")
                var before = ProjectData.getObjectDataValue(objectId, c[1]) === true
                compare(box.checked, before, c[1] + " does not show its value")
                mouseClick(box)
                compare(ProjectData.getObjectDataValue(objectId, c[1]), !before)
                compare(UndoRedo.lastTransactionName(), "setObject " + c[1])
                compare(box.checked, !before, c[1] + " does not show what it wrote")
                mouseClick(box)
                compare(ProjectData.getObjectDataValue(objectId, c[1]), before, c[1] + " cannot be set back")
                UndoRedo.undo()
                UndoRedo.undo()
            })
        }

        function test_rowsFollowTheMoveTypeAndTheViewType() {
            var cases = [
                { component: moveJumpComponent, key: "moveType", value: 0, on: ["upwardMove"], off: ["forwardMove", "rightTurn"] },
                { component: moveJumpComponent, key: "moveType", value: 1, on: ["forwardMove", "rightTurn"], off: ["upwardMove"] },
                { component: moveJumpComponent, key: "moveType", value: 2, on: ["forwardMove", "backwardMove", "leftTurn", "rightTurn"], off: ["leftwardMove"] },
                { component: aroundComponent, key: "viewType", value: 0, on: ["fillA"], off: ["transparency", "width", "height"] },
                { component: aroundComponent, key: "viewType", value: 1, on: ["transparency", "width", "height"], off: ["fillA"] },
                { component: aroundComponent, key: "viewType", value: 2, on: ["transparency", "width", "height"], off: ["fillA"] },
            ]
            cases.forEach(function(c) {
                if (c.key === "moveType")
                    ProjectData.setObjectDataValue(objectId, c.key, c.value)
                else
                    ProjectData.setObjectAroundCharacterViewValue(objectId, c.key, c.value)
                var page = createTemporaryObject(c.component, area, { "objectId": objectId })
                // The key rows of the other move types are hidden; the surroundings rows are disabled.
                var state = c.key === "moveType" ? "visible" : "enabled"
                c.on.forEach(function(name) { verify(findChild(page.form, name)[state], c.key + " " + c.value + ": " + name + " is off") })
                c.off.forEach(function(name) { verify(!findChild(page.form, name)[state], c.key + " " + c.value + ": " + name + " is on") })
            })
        }

        function test_additionalDisplaysAreAddedAndEditedWholeInTheDialog() {
            var page = createTemporaryObject(displayComponent, area, { "objectId": objectId })
            compare(UndoRedo.canUndo, false, "loading writes nothing")
            var dialog = findChild(page, "ObjectAdditionalDisplaySettingDialog")
            mouseClick(findChild(page, "plusButton"))
            tryCompare(dialog, "visible", true)
            compare(dialog.values.paramDisplayType, 1, "a new display starts as a gauge")
            dialog.values.adjustX = 8
            // A new record's text has neither id nor hide flag; an edited one has the id first and
            // the flag last, the fields between in the order the record writes them.
            var fields = ["showText", "textId", "textColorR", "textColorG", "textColorB", "textColorA",
                          "paramDisplayType", "variableObjectId", "variableId", "useParentVariable",
                          "paramTextColorR", "paramTextColorG", "paramTextColorB", "paramTextColorA", "paramTextFontId",
                          "paramGaugeColorR", "paramGaugeColorG", "paramGaugeColorB", "paramGaugeColorA",
                          "paramGaugeBgColorR", "paramGaugeBgColorG", "paramGaugeBgColorB", "paramGaugeBgColorA",
                          "adjustX", "adjustY", "scaleX", "scaleY", "rotation"]
            var keysOf = function(json) {
                var keys = []
                for (var key in JSON.parse(json))
                    keys.push(key)
                return keys
            }
            compare(keysOf(dialog.jsonText()), fields)
            dialog.accept()
            compare(UndoRedo.lastTransactionName(), "objectAdditionalDisplayListModel.appendNew")
            compare(page.displayModel.rowCount(), 1)
            var id = page.displayModel.data(page.displayModel.index(0, 0), ObjectAdditionalDisplayListModel.RoleId)
            compare(JSON.parse(page.displayModel.getJson(id)).adjustX, 8)
            // Each row, and the adding row, is 32 high.
            ;["minusButton", "displayRow", "plusButton"].forEach(function(name) {
                compare(findChild(page, name).height, 32, name)
            })
            var written = null
            dialog.open(page.displayModel.getJson(id), function(json) { written = json })
            dialog.accept()
            compare(keysOf(written), ["id"].concat(fields, ["hide"]))
            compare(JSON.parse(written).id, id)

            page.editDisplay(id)
            dialog.values.adjustX = 20
            dialog.accept()
            compare(UndoRedo.lastTransactionName(), "objectAdditionalDisplayListModel.applyTo")
            compare(JSON.parse(page.displayModel.getJson(id)).adjustX, 20)
            UndoRedo.undo()
            compare(JSON.parse(page.displayModel.getJson(id)).adjustX, 8, "one undo brings the old display back")

            var seconds = findChild(page.form, "afterimageDuration300")
            seconds.value = 0.5
            seconds.editingFinished()
            compare(ProjectData.getObjectDataValue(objectId, "afterimageDuration300"), 150)
            compare(UndoRedo.lastTransactionName(), "setObject afterimageDuration300")
        }

        // The variable is chosen in a dialog of its own, opened from the box that names it. The
        // object itself is the second variable owner; choosing an owner chooses its first
        // variable, and the scales stay at 0 or more.
        function test_theDisplayDialogOffersTheObjectsOwnVariables() {
            steps(function() { return ProjectData.addVariable(objectId) })
            var first = ProjectData.getFirstVariableId(objectId)
            verify(first >= 0)
            var page = createTemporaryObject(displayComponent, area, { "objectId": objectId })
            var dialog = findChild(page, "ObjectAdditionalDisplaySettingDialog")
            mouseClick(findChild(page, "plusButton"))
            tryCompare(dialog, "visible", true)
            var none = qsTranslate("ObjectAdditionalDisplaySettingDialog", "None")
            var box = findChild(dialog.contentItem, "variable")
            compare(box.shown, none + "/" + none)
            dialog.store("showText", false)
            dialog.chooseVariable()
            var chooser = findChild(dialog, "ObjectAdditionalDisplayVariableDialog")
            tryCompare(chooser, "visible", true)
            // The owners are a menu over the owners' tree, the object itself second.
            var owners = findChild(chooser.contentItem, "variableObjectId")
            compare(owners.popup.items[1].objectName, String(Gui.SelfObject), "the object itself is not offered")
            owners.popup.items[1].trigger()
            compare(chooser.values.variableObjectId, Gui.SelfObject)
            compare(chooser.values.variableId, first, "the owner's first variable was not chosen")
            // The variables are a menu with "None" and a separator first.
            var variables = findChild(chooser.contentItem, "variableId")
            verify(variables.exists(first), "the object's variables are not listed")
            compare(variables.popup.items[0].text, qsTranslate("ObjectSettingForm", "None"))
            compare(variables.popup.items[1].type, 0 /* separator */)
            chooser.accept()
            verify(!chooser.visible)
            compare([dialog.values.variableObjectId, dialog.values.variableId], [Gui.SelfObject, first])
            compare(box.shown, ProjectData.getObjectDataValue(objectId, "name") + "/"
                    + ProjectData.getVariableDataValue(objectId, first, "name"))
            compare(findChild(dialog.contentItem, "scaleX").minimumValue, 0)
            // Offset and scale each take one row, X then Y.
            ;[["adjustX", "adjustY"], ["scaleX", "scaleY"]].forEach(function(pair) {
                var x = findChild(dialog.contentItem, pair[0]), y = findChild(dialog.contentItem, pair[1])
                compare(y.mapToItem(dialog.contentItem, 0, 0).y, x.mapToItem(dialog.contentItem, 0, 0).y, pair[1])
                verify(y.mapToItem(dialog.contentItem, 0, 0).x > x.mapToItem(dialog.contentItem, 0, 0).x, pair[1])
            })
            var size = findChild(dialog.contentItem, "sizeInDots")
            compare(size.text, "X: 26  Y: 14")
            // The size in dots comes between the scale and the rotation.
            var top = function(name) { return findChild(dialog.contentItem, name).mapToItem(dialog.contentItem, 0, 0).y }
            verify(top("scaleX") < top("sizeInDots") && top("sizeInDots") < top("rotation"),
                   "scale " + top("scaleX") + ", size " + top("sizeInDots") + ", rotation " + top("rotation"))
            dialog.store("scaleX", 50)
            dialog.store("scaleY", 1)
            compare(size.text, "X: 13  Y: 1", "the size in dots follows the scales, rounded up")
            dialog.cancel()
        }

        // A text that does not parse opens the dialog with the fields as they were.
        function test_theDisplayDialogKeepsItsFieldsOnAnUnreadableText() {
            var page = createTemporaryObject(displayComponent, area, { "objectId": objectId })
            var dialog = findChild(page, "ObjectAdditionalDisplaySettingDialog")
            dialog.open(JSON.stringify({ "scaleX": 40 }), null)
            tryCompare(dialog, "visible", true)
            dialog.open("{ not json", null)
            compare(dialog.values.scaleX, 40)
            verify(dialog.visible)
            dialog.cancel()
        }

        // "New" beside the text menu ("None" and a separator first) makes a text from the text
        // dialog in one step and chooses it.
        function test_theDisplayDialogMakesANewTextAndChoosesIt() {
            var languages = ProjectData.getGameInformationDataValue("language")
            ProjectData.setGameInformationDataValue("language", ["en_US"])
            UndoRedo.clear()
            var page = createTemporaryObject(displayComponent, area, { "objectId": objectId })
            var dialog = findChild(page, "ObjectAdditionalDisplaySettingDialog")
            dialog.open("", null)
            tryCompare(dialog, "visible", true)
            var create = null
            tryVerify(function() { create = findChild(dialog.contentItem, "textIdNew"); return create !== null })
            verify(create.visible)
            compare(create.text, "New")
            var texts = ProjectData.getTextIdList().length
            create.clicked()
            var textDialog = findChild(dialog.contentItem, "TextDialog")
            tryVerify(function() { return textDialog.visible })
            textDialog.text = "Hello"
            textDialog.accept()
            tryVerify(function() { return !textDialog.visible })
            compare(ProjectData.getTextIdList().length, texts + 1)
            var id = dialog.values.textId
            verify(id >= 0, "the new text is chosen")
            var menu = findChild(dialog.contentItem, "textId")
            tryCompare(menu, "itemId", id, 1000, "the text menu shows the new text")
            compare(menu.popup.items[0].text, qsTr("None"))
            compare(menu.popup.items[1].type, 0 /* separator */)
            compare(String(ProjectData.getTextDataValue2(id, "text", "en_US")), "Hello")
            compare(UndoRedo.lastTransactionName(), "addText()")
            UndoRedo.undo()
            compare(ProjectData.getTextIdList().length, texts, "one undo takes the text away")
            dialog.cancel()
            ProjectData.setGameInformationDataValue("language", languages)
        }

        // The damage script is written as it is typed, so a check of "Use CoffeeScript" made
        // while the script still has the keyboard compiles what was typed; typing takes it off.
        function test_theDamageScriptIsWrittenAsItIsTyped() {
            var damaged = createTemporaryObject(damagedComponent, area, { "objectId": objectId })
            damaged.appendNew()
            var id = damaged.focusId
            ProjectData.setObjectDamagedValue(objectId, id, "useCoffeeScript", true)
            damaged.form.reload()
            var script = findChild(damaged.form, "damagedScript")
            script.text = "damage = 3"
            compare(ProjectData.getObjectDamagedValue(objectId, id, "damagedScript"), "damage = 3")
            compare(ProjectData.getObjectDamagedValue(objectId, id, "useCoffeeScript"), false)
            compare(UndoRedo.lastTransactionName(), "setObject damagedScript")
            damaged.form.reload()
            compare(script.text, "damage = 3")
        }

        // The compiled script lands in the setting it was compiled for, also when another setting
        // is shown by the time the compiler answers.
        function test_aCompiledScriptLandsInTheSettingItWasAskedFor() {
            var damaged = createTemporaryObject(damagedComponent, area, { "objectId": objectId })
            damaged.appendNew()
            var asked = damaged.focusId
            damaged.appendNew()
            var other = damaged.focusId
            damaged.linkInfo = { "region": 3, "objectId": objectId, "subRegion": 26, "damageId": asked }
            compare(damaged.focusId, asked)
            ProjectData.setObjectDamagedValue(objectId, asked, "damagedScript", "damage = 3")
            damaged.form.reload()
            var field = damaged.form.fields.filter(function(f) { return f.kind === "coffee" })[0]
            applicationWindow.compileAnswer = null
            damaged.form.compileScript(field, true)
            verify(applicationWindow.compileAnswer !== null, "the script went to the compiler")
            damaged.linkInfo = { "region": 3, "objectId": objectId, "subRegion": 26, "damageId": other }
            compare(damaged.focusId, other)
            applicationWindow.compileAnswer({ "javascript": "var damage = 3;\n", "error": "" })
            compare(ProjectData.getObjectDamagedValue(objectId, asked, "javaScript"), "var damage = 3")
            compare(ProjectData.getObjectDamagedValue(objectId, asked, "useCoffeeScript"), true)
            compare(ProjectData.getObjectDamagedValue(objectId, other, "javaScript"), "")
            compare(ProjectData.getObjectDamagedValue(objectId, other, "useCoffeeScript"), false)
        }

        // The rate/script radio chooses what is used; it disables neither the rate, the script
        // nor its CoffeeScript box.
        function test_theDamageRadioDisablesNoRow() {
            var damaged = createTemporaryObject(damagedComponent, area, { "objectId": objectId })
            damaged.appendNew()
            var id = damaged.focusId
            var rows = ["damagedRate", "damagedScript", "useCoffeeScript"]
            ;[true, false].forEach(function(byRate) {
                ProjectData.setObjectDamagedValue(objectId, id, "damagedRateFlag", byRate)
                damaged.form.reload()
                rows.forEach(function(row) {
                    verify(findChild(damaged.form, row).enabled, row + " with the rate radio " + byRate)
                })
            })
        }

        // An answer for a script that was edited while it was compiled is dropped: the record
        // keeps the new script, uncompiled.
        function test_aCompiledScriptIsDroppedWhenTheScriptChangedMeanwhile() {
            var damaged = createTemporaryObject(damagedComponent, area, { "objectId": objectId })
            damaged.appendNew()
            var id = damaged.focusId
            ProjectData.setObjectDamagedValue(objectId, id, "damagedScript", "damage = 3")
            damaged.form.reload()
            var field = damaged.form.fields.filter(function(f) { return f.kind === "coffee" })[0]
            applicationWindow.compileAnswer = null
            damaged.form.compileScript(field, true)
            verify(applicationWindow.compileAnswer !== null, "the script went to the compiler")
            findChild(damaged.form, "damagedScript").text = "damage = 4"
            applicationWindow.compileAnswer({ "javascript": "var damage = 3;\n", "error": "" })
            compare(ProjectData.getObjectDamagedValue(objectId, id, "damagedScript"), "damage = 4")
            compare(ProjectData.getObjectDamagedValue(objectId, id, "javaScript"), "")
            compare(ProjectData.getObjectDamagedValue(objectId, id, "useCoffeeScript"), false)
            compare(findChild(damaged.form, "useCoffeeScript").checked, false)
        }

        // A used-by row's jump target names the setting by the key its row carries.
        function test_usedByRowsChooseTheDamageSettingAndShowTheDisplayTheyName() {
            ProjectData.setObjectDataValue(objectId, "damagedSettingFlag", true)
            var damaged = createTemporaryObject(damagedComponent, area, { "objectId": objectId })
            damaged.appendNew()
            damaged.appendNew()
            var first = damaged.listModel.data(damaged.listModel.index(0, 0), 257) // the row's id
            verify(damaged.focusId !== first)
            damaged.linkInfo = { "region": 3, "objectId": objectId, "subRegion": 26, "damageId": first }
            compare(damaged.focusId, first)

            var page = createTemporaryObject(displayComponent, area, { "objectId": objectId, "height": 120 })
            var dialog = findChild(page, "ObjectAdditionalDisplaySettingDialog")
            for (var made = 0; made < 6; made++) {
                mouseClick(findChild(page, "plusButton"))
                tryCompare(dialog, "visible", true)
                dialog.accept()
                tryCompare(dialog, "visible", false)
            }
            var model = page.displayModel
            var id = model.data(model.index(model.rowCount() - 1, 0), ObjectAdditionalDisplayListModel.RoleId)
            var view = findChild(page, "pageView")
            view.flickableItem.contentY = 0
            var link = { "region": 3, "objectId": objectId, "subRegion": 15, "additionalDisplayId": id }
            page.linkInfo = link
            verify(view.flickableItem.contentY > 0, "the page did not scroll to the display's row")
            verify(!dialog.visible, "a jump shows the row, it does not edit the display")
            compare(link.additionalDisplayId, undefined, "the jump keeps the display's id")
        }

        function test_directionActionsTakeTheInitialActionAndEachChangeIsOneStep() {
            var page = createTemporaryObject(directionComponent, area, { "objectId": objectId })
            var initial = ProjectData.getObjectDataValue(objectId, "initialActionId")
            mouseClick(findChild(page, "plusButton"))
            compare(UndoRedo.lastTransactionName(), "objectMoveDispDirectionActionListModel.appendNew")
            var model = page.actionModel
            compare(model.rowCount(), 1)
            compare(model.data(model.index(0, 0), ObjectMoveDispDirectionActionListModel.RoleActionId), initial)
            var combo = findChild(page, "actionInput")
            compare(combo.count, ProjectData.getObjectActionIdList(objectId).length, "the object's actions and no None")
            compare(combo.currentText, ProjectData.getObjectActionValue(objectId, initial, "name"))
            var id = model.data(model.index(0, 0), ObjectMoveDispDirectionActionListModel.RoleId)
            steps(function() { model.applyTo(id, initial, true) })
            compare(model.data(model.index(0, 0), ObjectMoveDispDirectionActionListModel.RoleDisabled), true)
            UndoRedo.undo()
            model.refresh()
            compare(model.data(model.index(0, 0), ObjectMoveDispDirectionActionListModel.RoleDisabled), false)
            steps(function() { model.deleteById(id) })
            compare(model.rowCount(), 0)
        }

        // The target rows scroll under the keys, a new one at the end comes into sight, and
        // their header folds them away.
        function test_theDirectionTargetsScrollAndFold() {
            var page = createTemporaryObject(directionComponent, area, { "objectId": objectId, "height": 320 })
            var plus = findChild(page, "plusButton")
            for (var i = 0; i < 8; i++)
                mouseClick(plus)
            var flick = findChild(page, "targetView").flickableItem
            tryVerify(function() { return flick.contentHeight > flick.height && flick.contentY > 0 }, 3000,
                      "the new row is out of sight")
            flick.contentY = 0
            mouseClick(findChild(page, "targetHeader"))
            verify(!plus.visible, "the header did not fold the rows")
            verify(!findChild(page, "actionInput").visible)
        }

        // ---- Common actions

        function commonRows(page) {
            var ids = []
            for (var row = 0; row < page.listModel.rowCount(); row++)
                ids.push(page.listModel.data(page.listModel.index(row, 0), ObjectCommonActionListModel.RoleId))
            return ids
        }

        function test_commonActionsFocusTheNewAndTheFirstLeft() {
            var page = createTemporaryObject(commonActionComponent, area, { "objectId": objectId })
            var made = [1, 2, 3].map(function() {
                mouseClick(findChild(page, "plusButton"))
                return page.focusId
            })
            compare(UndoRedo.lastTransactionName(), "objectCommonActionListModel.appendNew")
            compare(commonRows(page), made)
            compare([page.focusId, page.index], [made[2], 1], "the new common action shows its action")
            verify(page.actionSetting.visible && !page.linkSetting.visible)
            page.show(made[0], 2)
            verify(page.linkSetting.visible && page.linkSetting.index === 2 && page.linkSetting.commonAction)
            page.deleteById(made[0])
            compare(page.focusId, made[1], "the focus did not move to the first left")
            compare(page.index, 2)
        }

        // The action part lists the common action's own commands; a link part hides them.
        function test_theCommonActionsCommandsAreListedBesideItsAction() {
            var page = createTemporaryObject(commonActionComponent, area, { "objectId": objectId })
            var id = steps(function() { return page.listModel.appendNew() })
            page.updateSettings()
            var commands = page.commandList
            verify(commands.visible && commands.list.enabled)
            // The commands are a section of the action's settings, after the execution options
            // and before the memo.
            var at = function(name) { return findChild(page.actionSetting, name).mapToItem(page.actionSetting, 0, 0).y }
            var commandsAt = function() { return commands.mapToItem(page.actionSetting, 0, 0).y }
            tryVerify(function() {
                return at("executionHeader") < at("commandsHeader") && at("commandsHeader") < commandsAt()
                        && commandsAt() + commands.height <= at("memoHeader")
            }, 1000, "the commands are not between the execution options and the memo, under their header")
            mouseClick(findChild(page.actionSetting, "commandsHeader"))
            verify(!commands.visible, "the commands' header does not fold them")
            mouseClick(findChild(page.actionSetting, "commandsHeader"))
            compare(commands.model.containerType, Gui.CommandContainerCommonAction)
            compare(commands.model.actionId, id)
            var wait = {}
            wait[ProjectData.ActionCommandWait] = "{}"
            commands.appendCommands(wait)
            compare(UndoRedo.lastTransactionName(), "objectActionCommandListModel.appendNew")
            compare(commands.model.rowCount(), 1)
            page.show(id, 0)
            verify(!commands.visible, "a link shows the action's commands")
            UndoRedo.undo()
            page.show(id, 1)
            compare(commands.model.rowCount(), 0, "the list kept an undone command")
        }

        // Dragging the first of three below the third is one step of two moves.
        function test_aDraggedCommonActionMovesInOneStep() {
            var page = createTemporaryObject(commonActionComponent, area, { "objectId": objectId })
            var made = [1, 2, 3].map(function() { return steps(function() { return page.listModel.appendNew() }) })
            page.updateSettings()
            var list = findChild(page, "commonActionList")
            var row = null
            tryVerify(function() { row = list.itemAtIndex(0); return row !== null && row.width > 0 })
            var x = row.width / 2
            mousePress(row, x, 16)
            mouseMove(row, x, 20)
            mouseMove(row, x, 48)
            mouseMove(row, x, 80)
            mouseRelease(row, x, 80)
            compare(UndoRedo.lastTransactionName(), "setObjectCommonAction move")
            compare(commonRows(page), [made[1], made[2], made[0]])
            UndoRedo.undo()
            page.updateSettings()
            compare(commonRows(page), made, "the drag was more than one step")
        }

        // A click on an arrow shows that link, a click on the name the action.
        function test_theArrowsAndTheNameChooseWhatIsShown() {
            var page = createTemporaryObject(commonActionComponent, area, { "objectId": objectId })
            var id = steps(function() { return page.listModel.appendNew() })
            page.updateSettings()
            var wayBack = null
            tryVerify(function() { wayBack = findChild(page, "commonActionPart2"); return wayBack !== null && wayBack.width > 0 })
            mouseClick(wayBack)
            compare([page.focusId, page.index], [id, 2])
            verify(page.linkSetting.visible && page.linkSetting.index === 2)
            mouseClick(findChild(page, "commonActionPart1"))
            compare(page.index, 1)
            verify(page.actionSetting.visible)
        }

        function test_cutTakesTheSelectedInOneStepAndPasteSelectsThePasted() {
            var page = createTemporaryObject(commonActionComponent, area, { "objectId": objectId })
            var made = [1, 2, 3].map(function() { return steps(function() { return page.listModel.appendNew() }) })
            page.updateSettings()
            made.forEach(function(id) { page.listModel.setSelected(id, true, false) })
            page.contextMenu.cutMi.trigger()
            compare(UndoRedo.lastTransactionName(), "objectCommonActionList.cutIdList")
            compare(page.listModel.rowCount(), 0)
            compare(page.focusId, -1)
            verify(page.contextMenu.pasteMi.enabled, "the cut rows cannot be pasted")
            page.contextMenu.pasteMi.trigger()
            compare(page.listModel.rowCount(), 3)
            compare(page.listModel.getSelectedIdList(), commonRows(page))
            UndoRedo.undo()
            page.updateSettings()
            compare(page.listModel.rowCount(), 0, "paste was not one step")
            UndoRedo.undo()
            page.updateSettings()
            compare(commonRows(page), made, "cut was not one step")
        }

        // A link edit of a common action writes its own link only; its ends name where it leads.
        function test_theWayInOfACommonActionIsEditedOnTheLinkPage() {
            var page = createTemporaryObject(commonActionComponent, area, { "objectId": objectId })
            var id = steps(function() { return page.listModel.appendNew() })
            page.show(id, 0)
            var link = page.linkSetting
            compare(link.linkIdText(id), "---")
            var action = ProjectData.getObjectCommonActionValue2(objectId, id, 1, "name")
            verify(action !== "")
            compare(link.ends, ["Any action box", action], "the way in comes from any action box")
            page.show(id, 2)
            compare(link.ends, [action, "Previous action box"], "the way back goes to the action it left")
            page.show(id, 0)
            var wayBack = ProjectData.getObjectCommonActionValue2(objectId, id, 2, "memo")
            link.edit("memo", "way in", false)
            compare(UndoRedo.lastTransactionName(), "setObjectLink memo")
            compare(ProjectData.getObjectCommonActionValue2(objectId, id, 0, "memo"), "way in")
            compare(ProjectData.getObjectCommonActionValue2(objectId, id, 2, "memo"), wayBack)
        }

        // ---- Shared form rows

        // A resource tree whose text does not parse is used as it came: its pick-list or menu
        // offers nothing, not even "None".
        function test_aTreeThatDoesNotParseOffersNothing_data() {
            return [{ tag: "pick", kind: "pick", count: function(control) { return control.model.length } },
                    { tag: "menu", kind: "menu", count: function(control) {
                        var names = 0
                        for (var id in control.idNameHash)
                            names++
                        return names
                    } }]
        }
        function test_aTreeThatDoesNotParseOffersNothing(data) {
            var form = createTemporaryObject(formComponent, area, {
                "fields": [{ "key": "good", "kind": data.kind, "tree": function() { return ProjectData.getEffectTreeJson() } },
                           { "key": "bad", "kind": data.kind, "tree": function() { return "{\"children\": [" } }] })
            form.reload()
            verify(data.count(findChild(form, "good")) > 0, "a tree that parses offers nothing either")
            compare(data.count(findChild(form, "bad")), 0)
        }

        // F6 presses "Preview" only while the button is shown and enabled.
        function test_f6PreviewsWhileThePreviewButtonIsShown() {
            applicationWindow.previews = []
            var page = createTemporaryObject(basicComponent, area, { "objectId": objectId })
            compare(applicationWindow.shortcutHandlers.length, 1)
            var event = { "key": Qt.Key_F6, "modifiers": Qt.NoModifier, "accepted": false }
            applicationWindow.shortcutHandlers[0](event)
            verify(event.accepted)
            compare(applicationWindow.previews, [[objectId, -1]])
            var other = { "key": Qt.Key_F5, "modifiers": Qt.NoModifier, "accepted": false }
            applicationWindow.shortcutHandlers[0](other)
            verify(!other.accepted, "another key was taken")
            page.visible = false
            compare(applicationWindow.shortcutHandlers.length, 0, "a hidden page kept its F6")
            page.visible = true
            page.objectId = -1
            compare(applicationWindow.shortcutHandlers.length, 0, "a page without an object kept its F6")
            page.destroy()
        }

        // The additional display dialog is window-modal, so the main window hears no key while it
        // is open: F6 in the dialog presses the dialog's own "Preview".
        function test_f6InTheDisplayDialogPreviewsTheObject() {
            applicationWindow.previews = []
            var page = settingPage("display")
            var dialog = findChild(page, "ObjectAdditionalDisplaySettingDialog")
            var mainHandlers = applicationWindow.shortcutHandlers.length
            page.editDisplay(-1)
            tryCompare(dialog, "visible", true)
            compare(applicationWindow.shortcutHandlers.length, mainHandlers, "the dialog's F6 went to the main window")
            // A press on an empty part of the dialog, which the user's press makes the active
            // window, hands its keys to the dialog's shortcuts.
            dialog.requestActivate()
            tryCompare(dialog, "active", true)
            tryVerify(function() { return dialog.contentItem.height > 0 }, 3000, "dialog not laid out")
            mouseClick(dialog.contentItem, 2, dialog.height - 2)
            verify(testFiles.keyClick(dialog, Qt.Key_F6))
            tryVerify(function() { return applicationWindow.previews.length === 1 }, 3000, "F6 did not start the preview")
            compare(applicationWindow.previews[0], [objectId, -1])
            // So does F6 while a field holds the keys.
            findChild(dialog.contentItem, "adjustX").forceActiveFocus()
            verify(testFiles.keyClick(dialog, Qt.Key_F6))
            tryVerify(function() { return applicationWindow.previews.length === 2 }, 3000, "F6 in a field started no preview")
            dialog.cancel()
        }

        // The command picker is window-modal too: F6 in it presses its own "Preview", which plays
        // the shown command on an action the object does not use.
        function test_f6InTheCommandPickerPreviewsTheShownCommand() {
            applicationWindow.previews = []
            var actionId = steps(function() { return ProjectData.appendNewObjAction(objectId, 0, 0, -1) })
            var commands = createTemporaryObject(commandListComponent, area, { "objectId": objectId, "actionId": actionId })
            var picker = findChild(commands, "ObjectActionOtherExecutionCommandDialog")
            var mainHandlers = applicationWindow.shortcutHandlers.length
            commands.addCommands()
            tryCompare(picker, "visible", true)
            picker.show(ProjectData.ActionCommandWait)
            compare(applicationWindow.shortcutHandlers.length, mainHandlers, "the picker's F6 went to the main window")
            picker.requestActivate()
            tryCompare(picker, "active", true)
            tryVerify(function() { return picker.contentItem.height > 0 }, 3000, "picker not laid out")
            mouseClick(picker.contentItem, 2, picker.height - 2)
            verify(testFiles.keyClick(picker, Qt.Key_F6))
            tryVerify(function() { return applicationWindow.previews.length === 1 }, 3000, "F6 did not start the preview")
            compare(applicationWindow.previews[0], [objectId, ProjectData.getObjectDataValue(objectId, "setPreviewCommand")])
            picker.close()
        }

        function test_newSwitchesAreMadeAndChosenInOneStep_data() {
            return [
                { "tag": "own", "key": "objectSwitchId", "owner": function() { return objectId }, "step": "addObjectSwitch",
                  "name": function() { return "EffectDisplay001" } },
                { "tag": "common", "key": "systemSwitchId", "owner": function() { return 0 }, "step": "addCommonSwitch",
                  "name": function() { return ProjectData.getObjectDataValue(objectId, "name") + "_EffectDisplay001" } }]
        }

        function test_newSwitchesAreMadeAndChosenInOneStep(data) {
            var page = createTemporaryObject(effectComponent, area, { "objectId": objectId })
            page.appendNew()
            if (data.tag === "common")
                page.form.store("objectSwitch", false)
            var button = findChild(page.form, data.key + "New")
            verify(button.enabled, "New is off while its radio is chosen")
            mouseClick(button)
            compare(UndoRedo.lastTransactionName(), data.step)
            var id = ProjectData.getObjectEffectValue(objectId, page.focusId, data.key)
            compare(ProjectData.getSwitchDataValue(data.owner(), id, "name"), data.name())
            compare(page.form.values[data.key], id)
            UndoRedo.undo()
            page.updateSettings()
            compare(page.form.values[data.key], -1)
            verify(ProjectData.getSwitchTreeJson(data.owner(), true).indexOf(data.name()) < 0, "undo left the switch")
        }

        function test_theFilterEffectIsChosenInItsDialog() {
            var page = createTemporaryObject(invincibleComponent, area, { "objectId": objectId })
            page.appendNew()
            page.form.store("filterEffectFlag", true)
            var label = findChild(page.form, "filterEffectLabel")
            mouseClick(label)
            var dialog = findChild(page.form, "FilterEffectDialog")
            tryCompare(dialog, "visible", true)
            dialog.settingPage.setValue("effectType", 4)
            dialog.accept()
            compare(UndoRedo.lastTransactionName(), "setObject filterEffect")
            compare(JSON.parse(ProjectData.getObjectInvincibleValue(objectId, page.focusId, "filterEffect")).effectType, 4)
            compare(label.text, ProjectData.getFilterEffectLabel(page.form.values.filterEffect))
            verify(label.text !== "")
            mouseClick(label)
            tryCompare(dialog, "visible", true)
            compare(dialog.settingPage.values.effectType, 4, "the dialog does not open on the stored effect")
            dialog.cancel()
            compare(UndoRedo.lastTransactionName(), "setObject filterEffect")
        }

        // ---- Object switches on the material tab

        function test_anObjectSwitchIsEditedWithUndo() {
            var page = createTemporaryObject(switchComponent, area)
            page.ownerId = objectId
            var id = steps(function() { return ProjectData.addSwitch(objectId, "door") })
            verify(id >= 0)
            var name = ProjectData.getSwitchDataValue(objectId, id, "name")
            UndoRedo.clear()
            page.switchList.refreshPartial()
            page.switchList.setSelectedIdList([id])
            tryCompare(page, "valid", true)
            verify(page.userSwitch)
            compare(findChild(page, "switchInitialValueInput").text, "Initial value")
            compare(findChild(page, "switchNotSavedInput").text, "not saved in play data")
            mouseClick(findChild(page, "switchNotSavedInput"))
            compare(UndoRedo.lastTransactionName(), "switchToBeSaved")
            compare(ProjectData.getSwitchDataValue(objectId, id, "toBeSaved"), false, "not saved is the negation")
            page.setValue("initialValue", true, "switchInitialValue")
            compare(ProjectData.getSwitchDataValue(objectId, id, "initialValue"), true)
            var renamed = page.setName("lamp")
            verify(renamed >= 0)
            compare(UndoRedo.lastTransactionName(), "switchName")
            compare(page.switchId, renamed, "the page follows the id the rename ends with")
            compare(ProjectData.getSwitchDataValue(objectId, renamed, "name"), "lamp")
            compare(page.setName("lamp"), -1, "the same name changes nothing")
            UndoRedo.undo()
            UndoRedo.undo()
            UndoRedo.undo()
            compare(ProjectData.getSwitchDataValue(objectId, id, "name"), name)
            compare(ProjectData.getSwitchDataValue(objectId, id, "toBeSaved"), true)

            // A built-in switch keeps its name, flag and memo.
            page.switchList.setSelectedIdList([1])
            tryCompare(page, "switchId", 1)
            verify(page.valid)
            verify(!page.userSwitch)
            verify(!findChild(page, "switchNameInput").enabled)
            verify(!page.switchList.treeListView.canRename(1), "the list renames a built-in switch")
            verify(page.switchList.treeListView.canRename(id))
        }

        // The switch list adds and renames switches under their own names.
        function test_theSwitchListsStepsAreNamedAfterSwitches() {
            var page = createTemporaryObject(switchComponent, area)
            page.ownerId = objectId
            compare(page.switchList.kind.addText, "Add switch")
            var id = page.switchList.addItem()
            verify(id >= 0)
            compare(UndoRedo.lastTransactionName(), "addSwitch")
        }

        // Quick toggles of one switch's initial value are one step.
        function test_toggledInitialValuesMergeIntoOneStep() {
            var page = createTemporaryObject(switchComponent, area)
            page.ownerId = objectId
            var id = steps(function() { return ProjectData.addSwitch(objectId, "door") })
            UndoRedo.clear()
            page.switchList.refreshPartial()
            page.switchList.setSelectedIdList([id])
            tryCompare(page, "valid", true)
            page.setValue("initialValue", true, "switchInitialValue")
            page.setValue("initialValue", false, "switchInitialValue")
            UndoRedo.undo()
            compare(ProjectData.getSwitchDataValue(objectId, id, "initialValue"), false, "one undo takes both back")
            verify(!UndoRedo.canUndo)
        }

        // An emptied name field shows the switch's kept name again.
        function test_anEmptySwitchNameBringsTheKeptNameBack() {
            var page = createTemporaryObject(switchComponent, area)
            page.ownerId = objectId
            var id = steps(function() { return ProjectData.addSwitch(objectId, "door") })
            UndoRedo.clear()
            page.switchList.refreshPartial()
            page.switchList.setSelectedIdList([id])
            tryCompare(page, "valid", true)
            var name = page.values.name
            var field = findChild(page, "switchNameInput")
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Delete)
            compare(field.text, "")
            keyClick(Qt.Key_Return)
            compare(ProjectData.getSwitchDataValue(objectId, id, "name"), name)
            tryCompare(field, "text", name)
            verify(!UndoRedo.canUndo)
        }

        // ---- Object variables on the material tab

        function variablePage() {
            var page = createTemporaryObject(variableComponent, area)
            page.ownerId = objectId
            return page
        }

        function chooseVariable(page, id) {
            page.variableList.refreshPartial()
            page.variableList.setSelectedIdList([id])
            tryCompare(page, "variableId", id)
            tryCompare(page, "valid", true)
        }

        // Built-in variables keep their name, flag and memo, on the page and in the list, since
        // a load gives them their listed names again; a read-only one keeps its initial value too.
        function test_builtInVariablesKeepTheirNamesFlagsAndMemos_data() {
            return [
                { tag: "HP", id: 2, initialValue: true },
                { tag: "Object ID, read-only", id: 1, initialValue: false }
            ]
        }
        function test_builtInVariablesKeepTheirNamesFlagsAndMemos(data) {
            var page = variablePage()
            chooseVariable(page, data.id)
            var name = page.values.name
            verify(!page.userVariable)
            verify(!findChild(page, "variableNameInput").enabled, "the name field is editable")
            verify(!findChild(page, "variableNotSavedInput").enabled, "the flag is editable")
            verify(!findChild(page, "memoInput").enabled, "the memo is editable")
            compare(findChild(page, "initialValueInput").enabled, data.initialValue)
            verify(!page.variableList.treeListView.canRename(data.id), "the list renames a built-in variable")
            compare(page.setName("renamed"), -1)
            page.setValue("toBeSaved", false, "variableToBeSaved")
            compare(ProjectData.getVariableDataValue(objectId, data.id, "name"), name)
            compare(ProjectData.getVariableDataValue(objectId, data.id, "toBeSaved"), true)
            verify(!UndoRedo.canUndo)
        }

        // A user variable: its name, flag and memo are open, in the list too; the box shows the
        // flag's inverse.
        function test_aUserVariablesNameFlagAndMemoAreEdited() {
            var page = variablePage()
            var id = page.addVariable()
            verify(id >= 0)
            UndoRedo.clear()
            chooseVariable(page, id)
            verify(page.userVariable)
            verify(findChild(page, "variableNameInput").enabled)
            verify(findChild(page, "memoInput").enabled)
            verify(page.variableList.treeListView.canRename(id))
            var box = findChild(page, "variableNotSavedInput")
            verify(box.enabled)
            compare(box.text, "not saved in play data")
            verify(!box.checked, "a new variable is saved")
            mouseClick(box)
            compare(UndoRedo.lastTransactionName(), "variableToBeSaved")
            compare(ProjectData.getVariableDataValue(objectId, id, "toBeSaved"), false, "not saved is the inverse")
            tryCompare(box, "checked", true)
            var renamed = page.setName("lives")
            verify(renamed >= 0)
            compare(UndoRedo.lastTransactionName(), "variableName")
            compare(ProjectData.getVariableDataValue(objectId, renamed, "name"), "lives")
        }

        // A built-in variable shows what the object holds: HP is a whole number of at least 0,
        // and the page shows the object's hp, also after a fraction was typed.
        function test_aBuiltInVariableShowsTheObjectsValue() {
            steps(function() { ProjectData.setObjectDataValue(objectId, "hp", 7) })
            UndoRedo.clear()
            var page = variablePage()
            chooseVariable(page, 2)
            compare(page.values.decimals, 0)
            compare(page.values.minimumValue, 0)
            compare(page.values.initialValue, 7)
            var input = findChild(page, "initialValueInput")
            compare(input.decimals, 0)
            compare(input.value, 7)
            page.setValue("initialValue", 2.7, "variableInitialValue")
            compare(ProjectData.getObjectDataValue(objectId, "hp"), 3)
            compare(page.values.initialValue, 3, "the page and the object show one value")
        }

        // An empty name is refused and the field shows the kept name again.
        function test_anEmptyNameBringsTheKeptNameBack() {
            var page = variablePage()
            var id = page.addVariable()
            UndoRedo.clear()
            chooseVariable(page, id)
            var name = page.values.name
            var field = findChild(page, "variableNameInput")
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Delete)
            compare(field.text, "")
            keyClick(Qt.Key_Return)
            compare(ProjectData.getVariableDataValue(objectId, id, "name"), name)
            tryCompare(field, "text", name)
            verify(!UndoRedo.canUndo)
        }

        // Quick edits of one variable's initial value are one step.
        function test_quickInitialValueEditsMergeIntoOneStep() {
            var page = variablePage()
            var id = page.addVariable()
            UndoRedo.clear()
            chooseVariable(page, id)
            page.setValue("initialValue", 3, "variableInitialValue")
            page.setValue("initialValue", 4, "variableInitialValue")
            compare(ProjectData.getVariableDataValue(objectId, id, "initialValue"), 4)
            UndoRedo.undo()
            compare(ProjectData.getVariableDataValue(objectId, id, "initialValue"), 0, "one undo takes both back")
            verify(!UndoRedo.canUndo)
        }

        // ---- The group action dialog

        // Unchecking an action of another group asks once per opening; "no" leaves its row as it was.
        function test_leavingAnotherGroupIsAskedOncePerOpening() {
            var action = ProjectData.appendNewObjAction(objectId, 0, 0, -1)
            var group = steps(function() { return ProjectData.appendNewObjGroup(objectId, 0, 200) })
            var other = steps(function() { return ProjectData.appendNewObjGroup(objectId, 300, 200) })
            steps(function() { ProjectData.moveObjActionToGroup(objectId, action, other) })
            var dialog = createTemporaryObject(groupActionComponent, area, { "objectId": objectId, "groupId": group })
            // The rows are made again as the list lays out: each step looks its row up afresh.
            function box() { return findChild(dialog.contentItem, "groupAction" + action) }
            function shown() {
                dialog.open()
                tryVerify(function() { return box() !== null })
                waitForRendering(dialog.contentItem)
            }
            shown()
            compare(box().checkedState, Qt.PartiallyChecked, "the action belongs to another group")

            mouseClick(box())
            compare(applicationWindow.question.name, "moveOutOfGroup")
            applicationWindow.question.answer(0)
            compare(box().checkedState, Qt.PartiallyChecked, "a no gives the row its state back")

            applicationWindow.question = null
            mouseClick(box())
            verify(applicationWindow.question !== null, "a no does not count as leave to move out")
            applicationWindow.question.answer(1)
            compare(box().checkedState, Qt.Unchecked)

            // Another action of another group leaves within the same opening without a question.
            applicationWindow.question = null
            findChild(dialog.contentItem, "groupActionList").model.setNewState(action, Qt.PartiallyChecked)
            box().checkedState = Qt.PartiallyChecked
            mouseClick(box())
            compare(applicationWindow.question, null)
            compare(box().checkedState, Qt.Unchecked)
            dialog.close()

            shown()
            mouseClick(box())
            verify(applicationWindow.question !== null, "each opening asks again")
            applicationWindow.question.answer(0)
            dialog.close()
        }
    }
}
