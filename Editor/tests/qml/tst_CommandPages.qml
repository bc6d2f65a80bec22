import QtQuick 2.15
import QtTest 1.2
import Brask.qel 1.0
import "../../qml/Controls"
import "../../qml/MainWindow/Object"
import "../../qml/MainWindow/Object/Command"
import "../../qml/MainWindow/Scene"
import "../../qml/MainWindow/Transition"
import "../../qml/MainWindow/Object/Command/CommandRows.js" as CommandRows

// The settings pages of the command kinds: every kind's page starts a new command from the
// kind's fresh payload, keeps every member of a loaded payload, and hands one change per edit;
// CoffeeScript goes through the compiler as a value and its errors stop the OK; a placed
// object's copy is edited through its page with undo.
Item {
    id: area
    width: 800
    height: 1200

    TestCase {
        id: testCase
        name: "CommandPages"
        when: windowShown

        Component { id: settingComponent; ObjectActionSetting { width: 300 } }
        Component { id: objectModelComponent; TreeListModel { dataType: ProjectData.DataTypeObject } }
        Component { id: scenesComponent; TreeListModel { dataType: ProjectData.DataTypeScene } }
        Component { id: partsComponent; ScenePartList { width: 300; height: 300 } }
        Component { id: sceneObjectComponent; SceneObjectSetting {} }
        Component { id: assignComponent; SwitchVariableAssignDialog {} }
        Component { id: copiesComponent; SceneObjectActionCommandListModel {} }
        Component { id: queueComponent; CoffeeScriptQueue {} }
        Component { id: pluginPageComponent; ObjectActionCommandCustomSetting {} }
        Component { id: bulletsComponent; ObjectBulletListModel {} }
        Component { id: sceneEffectsComponent; SceneFilterEffectListModel {} }
        Component {
            id: spyComponent
            SignalSpy { signalName: "changed" }
        }
        // A compiler answering through the queue: answers are given by the test, or at once.
        Component {
            id: compilerComponent
            QtObject {
                property var requests: []
                property var answerNow: null
                signal coffeeJsReceived(int key, string result)
                function requestCoffeeJs(key, source) {
                    requests.push({ "key": key, "source": JSON.parse(source) })
                    if (answerNow)
                        coffeeJsReceived(key, JSON.stringify(answerNow(JSON.parse(source))))
                }
            }
        }

        property ObjectActionCommandListModel kinds: ObjectActionCommandListModel {}
        property bool scriptRan: false

        function cleanup() {
            while (UndoRedo.canUndo)
                UndoRedo.undo()
            UndoRedo.clear()
        }

        // Every kind with a page: the 48 built-in kinds.
        function pageTypes() {
            var types = []
            for (var type = 0; type <= 54; type++) {
                if (kinds.getQmlName(type) !== "")
                    types.push(type)
            }
            return types
        }

        function makePage(type, properties) {
            var component = Qt.createComponent("../../qml/MainWindow/Object/Command/" + kinds.getQmlName(type))
            compare(component.status, Component.Ready, component.errorString())
            var page = createTemporaryObject(component, area, properties || {})
            verify(page !== null, "no page for kind " + type)
            return page
        }

        // The payload with every member off its fresh value.
        function offDefaults(type) {
            var values = JSON.parse(kinds.getNewJson(type))
            if (Array.isArray(values))
                return [{ "swtch": false, "objectId": 0, "itemId": 3 }, { "swtch": true, "objectId": -2, "itemId": 1 }]
            kinds.getFieldList(type).forEach(function(field, index) {
                var keys = field.key.split(".")
                var holder = values
                for (var i = 0; i < keys.length - 1; i++)
                    holder = holder[keys[i]]
                var key = keys[keys.length - 1]
                var value = holder[key]
                holder[key] = field.type === "bool" ? !value : field.type === "text" ? "a \"b\" \\ " + index
                            : field.type === "double" ? value + 1.5 : value + 7
            })
            return values
        }

        // A row without a label of its own reads as plain words, never as its raw key.
        function test_rowsAreLabelledInPlainWords_data() {
            return [
                { tag: "object", key: "objectId", label: "Object" },
                { tag: "sound", key: "seId", label: "Sound effect" },
                { tag: "text", key: "textId", label: "Text" },
                { tag: "alpha", key: "colorA", label: "Opacity" },
                { tag: "template", key: "effect.templateId", label: "Template" },
                { tag: "alignment", key: "horzAlign", label: "Horizontal alignment" },
                { tag: "an id", key: "fontFileId", label: "Font file" },
                { tag: "seconds", key: "duration300", label: "Duration" },
            ]
        }

        function test_rowsAreLabelledInPlainWords(data) {
            compare(CommandRows.label(data.key), data.label)
        }

        // Every row of a built-in kind names its member in words of its own, which go through
        // the translation: a label made from the member's key would stay English in Japanese.
        function test_everyRowOfEveryKindHasALabelOfItsOwn() {
            var unlabelled = []
            pageTypes().forEach(function(type) {
                var page = makePage(type)
                kinds.getFieldList(type).forEach(function(field) {
                    var option = page.options[field.key]
                    var shown = ["hidden", "resetList"].indexOf(CommandRows.rowKind(field, option)) < 0
                    if (shown && CommandRows.ownLabel(field.key, option) === "")
                        unlabelled.push(kinds.getQmlName(type) + ": " + field.key)
                })
            })
            compare(unlabelled, [])
        }

        function test_everyKindStartsFreshAndKeepsALoadedPayload() {
            var types = pageTypes()
            compare(types.length, 48)
            types.forEach(function(type) {
                var page = makePage(type)
                page.reset()
                page.updateJson()
                compare(JSON.parse(page.json), JSON.parse(kinds.getNewJson(type)), "kind " + type + " does not start fresh")

                var fixture = JSON.stringify(offDefaults(type), null, "\t")
                var spy = createTemporaryObject(spyComponent, testCase, { "target": page })
                page.json = fixture
                page.updateSettings()
                page.updateJson()
                compare(page.json, fixture, "kind " + type + " changed a loaded payload")
                compare(spy.count, 0, "kind " + type + " reported a change while loading")
            })
        }

        function test_theFreshPayloadsHoldTheValuesOfANewCommand() {
            var cases = [
                [ProjectData.ActionCommandSwitchVariableChange, "randomMax", 100],
                [ProjectData.ActionCommandWait, "duration300", 300],
                [ProjectData.ActionCommandWait, "stopGame", false],
                [ProjectData.ActionCommandEffectRemove, "effectId", -2],
                [ProjectData.ActionCommandEffectRemove, "targetObjectType", 0],
                [ProjectData.ActionCommandMessageShow, "topBottomMargin", 10],
                [ProjectData.ActionCommandMessageShow, "leftRightMargin", 10],
                [ProjectData.ActionCommandTemplateMove, "horizontalMoveDuration300", 300],
                [ProjectData.ActionCommandObjectMove, "moveDistance", 128],
                [ProjectData.ActionCommandCameraAreaChange, "xRate", 1],
            ]
            cases.forEach(function(entry) {
                compare(JSON.parse(kinds.getNewJson(entry[0]))[entry[1]], entry[2], entry[0] + " " + entry[1])
            })
            var filter = JSON.parse(kinds.getNewJson(ProjectData.ActionCommandObjectFilterEffect))
            var count = 0
            for (var key in filter)
                count++
            compare(count, 17)
            compare(filter.effectType, 1)
            compare(filter.fillA, 255)
            compare(JSON.parse(kinds.getNewJson(ProjectData.ActionCommandSceneEffect)).filterEffect.noise, 0,
                    "a new scene effect starts from an empty filter")
            compare(JSON.parse(kinds.getNewJson(ProjectData.ActionCommandSwitchVariableReset)), [])
            compare(kinds.getNewJson(6), "", "a retired kind has a payload")
        }

        // Only an object's own filter-effect command can centre its image on the object; the
        // damage and invincibility effects, edited in the filter effect dialog, and a scene's
        // filter effects cannot.
        function test_onlyTheObjectsFilterEffectCommandCentresOnTheObject() {
            var command = makePage(ProjectData.ActionCommandObjectFilterEffect)
            var choices = command.options["imagePlacement"].choices
            compare(choices.length, 5)
            compare(choices[4], "Center of this object")
            compare(choices[0], "Center")
            ;["FilterEffectDialog.qml", "SceneFilterEffectDialog.qml"].forEach(function(file) {
                var component = Qt.createComponent("../../qml/Dialog/" + file)
                compare(component.status, Component.Ready, component.errorString())
                var dialog = createTemporaryObject(component, area)
                compare(dialog.settingPage.options["imagePlacement"].choices.length, 4, file)
            })
        }

        // The kinds are named as the filter effect's label names them.
        function test_theFilterEffectKindsAreNamedAsTheirLabels() {
            var kinds = makePage(ProjectData.ActionCommandObjectFilterEffect).options["effectType"].choices
            compare(kinds, ["Noise", "Mosaic", "Monochrome", "Sepia", "Negative reverse", "Defocus", "Chromatic aberration",
                            "Darkness", "Display image", "Fill color"])
        }

        // Anything in item's tree that takes a click or typing.
        function editors(item) {
            var found = []
            for (var i = 0; i < item.children.length; i++) {
                var child = item.children[i]
                if (child.pressed !== undefined || child.readOnly !== undefined)
                    found.push(child)
                found = found.concat(editors(child))
            }
            return found
        }

        // The scene-effect command of a placed object lists the effects its scene carries, only to
        // be seen; a page that knows no scene lists none.
        function test_theSceneEffectPageShowsTheScenesEffects() {
            var scenes = createTemporaryObject(scenesComponent, testCase)
            UndoRedo.beginSequence("scene")
            var sceneId = scenes.addItem(scenes.getRootIndex(), "stage")
            var stored = createTemporaryObject(sceneEffectsComponent, testCase, { "itemId": sceneId })
            var effect = JSON.parse(kinds.getNewJson(ProjectData.ActionCommandSceneEffect)).filterEffect
            effect.effectType = 4
            var sepia = stored.appendNew(1, JSON.stringify(effect))
            effect.effectType = 5
            var negative = stored.appendNew(-1, JSON.stringify(effect))
            stored.updateItem(negative, -1, JSON.stringify(effect), true)
            stored.applyToScene(sceneId)
            UndoRedo.endSequence()
            var expected = []
            for (var row = 0; row < stored.rowCount(); row++)
                expected.push(stored.data(stored.index(row, 0), stored.RoleName))
            compare(expected.length, 2)
            verify(expected[0].indexOf(ProjectData.getSceneLayerNameList(sceneId)[1] + ":") === 0, expected[0])
            verify(expected[1].indexOf(ProjectData.getSystemLayerName(-1) + ":") === 0, expected[1])

            var page = makePage(ProjectData.ActionCommandSceneEffect, { "sceneId": sceneId })
            page.reset()
            var list = findChild(page, "sceneFilterEffects")
            tryVerify(function() { return list.item !== null })
            compare([0, 1].map(function(row) { return findChild(list.item, "sceneFilterEffect" + row).text }), expected)
            verify(findChild(list.item, "sceneFilterEffect1").color !== findChild(list.item, "sceneFilterEffect0").color,
                   "a switched-off effect looks as a switched-on one")
            compare(editors(list.item), [], "the scene's effects can be edited on the command's page")

            var unplaced = makePage(ProjectData.ActionCommandSceneEffect)
            unplaced.reset()
            compare(findChild(unplaced, "sceneFilterEffects").item, null, "a page without a scene lists effects")
            UndoRedo.undo()
        }

        // An editor's change is one change of the page, and rows show what the page holds:
        // seconds as value/300, angles in degrees.
        function test_aRowEditIsOneChangeInItsUnit() {
            var page = makePage(ProjectData.ActionCommandWait)
            page.reset()
            var spy = createTemporaryObject(spyComponent, testCase, { "target": page })
            var seconds = findChild(page, "commandField_duration300")
            compare(seconds.value, 1)
            seconds.value = 1.5
            seconds.editingFinished()
            compare(spy.count, 1)
            page.updateJson()
            compare(JSON.parse(page.json).duration300, 450)
            var stop = findChild(page, "commandField_stopGame")
            mouseClick(stop)
            compare(spy.count, 2)
            page.updateJson()
            compare(JSON.parse(page.json).stopGame, true)

            var move = makePage(ProjectData.ActionCommandObjectMove)
            move.json = JSON.stringify({ "moveType": 0, "angle": 90.5, "targettingType": 1 })
            move.updateSettings()
            compare(findChild(move, "commandField_angle").value, 90.5)
            verify(findChild(move, "commandRow_targetObjectId").visible, "one target object hides its row")
            verify(!findChild(move, "commandRow_targetObjectType").visible, "a group row shows for one object")

            var note = makePage(ProjectData.ActionCommandDisappear)
            verify(findChild(note, "commandNote").visible, "a kind without fields shows no note")
        }

        // The shake's interval is edited in frames of 5 units; its duration stays in seconds.
        function test_theShakeIntervalIsEditedInFrames() {
            var page = makePage(ProjectData.ActionCommandSceneShake)
            page.reset()
            var interval = findChild(page, "commandField_interval300")
            compare(interval.value, 6)
            compare(interval.decimals, 0)
            compare(findChild(page, "commandField_duration300").value, 1)
            var spy = createTemporaryObject(spyComponent, testCase, { "target": page })
            interval.value = 8
            interval.editingFinished()
            compare(spy.count, 1)
            page.updateJson()
            compare(JSON.parse(page.json).interval300, 40)
        }

        // A menu's slide and its fade both last the duration: its row shows for either.
        function test_theMenuDurationShowsForASlideOrAFade_data() {
            return [
                { tag: "show", type: ProjectData.ActionCommandMenuShow, fade: "fadein" },
                { tag: "hide", type: ProjectData.ActionCommandMenuHide, fade: "fadeout" },
            ]
        }

        function test_theMenuDurationShowsForASlideOrAFade(data) {
            var page = makePage(data.type)
            var cases = [[false, false, false], [true, false, true], [false, true, true], [true, true, true]]
            cases.forEach(function(c) {
                var values = JSON.parse(kinds.getNewJson(data.type))
                values.useEffect = c[0]
                values[data.fade] = c[1]
                page.json = JSON.stringify(values)
                page.updateSettings()
                compare(findChild(page, "commandRow_duration300").visible, c[2], JSON.stringify(values))
            })
        }

        // Picking a sound brings its own playing settings with it, as one change.
        function test_aPickedSoundBringsItsPlayingSettings() {
            var page = makePage(ProjectData.ActionCommandSoundPlay)
            page.reset()
            var spy = createTemporaryObject(spyComponent, testCase, { "target": page })
            var row = findChild(page, "commandRow_seId")
            var expected = { "loop": true, "volume": 40, "pan": -10, "pitch": 5 }
            // The project's sound 3 with those settings, as the sound's own values would give them.
            page.options.seId.picked = function(id) { return id === 3 ? expected : {} }
            row.commit(3)
            compare(spy.count, 1, "the pick and its settings are more than one change")
            page.updateJson()
            var json = JSON.parse(page.json)
            compare([json.seId, json.loop, json.volume, json.pan, json.pitch], [3, true, 40, -10, 5])
        }

        function compileThroughPage(source, answer) {
            var compiler = createTemporaryObject(compilerComponent, testCase, { "answerNow": answer })
            var queue = createTemporaryObject(queueComponent, testCase, { "compiler": compiler })
            var page = makePage(ProjectData.ActionCommandScriptEvaluate, { "compiler": queue })
            page.reset()
            page.values.script = source
            page.values.useCoffeeScript = true
            var results = []
            page.validate(function(error) { results.push(error) })
            return { "page": page, "compiler": compiler, "queue": queue, "results": results }
        }

        // The script box's Test runs the script as it stands on the edited object, compiled first
        // when it is CoffeeScript.
        function test_theScriptBoxsTestRunsTheScriptOnTheObject() {
            var runs = []
            var tester = function(objectId, script, container, callback) { runs.push([objectId, script]) }
            var page = makePage(ProjectData.ActionCommandScriptEvaluate, { "selfObjectId": 5, "scriptTester": tester })
            page.reset()
            var button = findChild(page, "scriptTestButton")
            verify(button !== null && button.visible, "the script box offers no test")
            page.values.script = "Vexa.log('hello');"
            page.values.useCoffeeScript = false
            mouseClick(button)
            tryCompare(runs, "length", 1)
            compare(runs[0], [5, "Vexa.log('hello');"])

            var compiled = compileThroughPage("a = 1", function(source) { return { "javascript": "var a = 1;", "error": "", "line": 0 } })
            tryCompare(compiled.results, "length", 1)
            compiled.page.selfObjectId = 5
            compiled.page.scriptTester = tester
            compiled.page.testScript()
            tryCompare(runs, "length", 2)
            compare(runs[1], [5, "var a = 1"])
            verify(!findChild(makePage(ProjectData.ActionCommandScriptEvaluate, {}), "scriptTestButton").visible,
                   "a test is offered without an object")
        }

        function test_coffeeScriptIsCompiledAsAValue_data() {
            return [
                { "tag": "valid source", "source": "a = 1", "answer": { "javascript": "var a;\na = 1;\n", "error": "", "line": 0 },
                  "javaScript": "var a;\na = 1", "line": -1 },
                { "tag": "syntax error on line 3", "source": "a = 1\nb = 2\nc = (", "answer": { "javascript": "", "error": "unexpected end", "line": 3 },
                  "javaScript": "", "line": 3 },
                { "tag": "quotes and backslashes", "source": "s = \"\\\\\"); testCase.scriptRan = true; (\"",
                  "answer": { "javascript": "var s", "error": "", "line": 0 }, "javaScript": "var s", "line": -1 },
            ]
        }

        function test_coffeeScriptIsCompiledAsAValue(data) {
            scriptRan = false
            var run = compileThroughPage(data.source, function(source) { return data.answer })
            tryCompare(run.results, "length", 1)
            compare(run.compiler.requests.length, 1)
            compare(run.compiler.requests[0].source, data.source, "the source did not reach the compiler unchanged")
            verify(!scriptRan, "the script was run")
            if (data.line < 0) {
                compare(run.results[0], null)
                compare(run.page.values.javaScript, data.javaScript)
            } else {
                compare(run.results[0].line, data.line)
                compare(run.results[0].error, data.answer.error)
                compare(run.page.values.javaScript, "", "a failed compile stored JavaScript")
            }
        }

        function test_aStalledCompilerAnswersOnceAndOutOfOrderAnswersFindTheirRequests() {
            var stalled = compileThroughPage("a = 1", null)
            for (var tick = 0; tick < 120; tick++)
                stalled.queue.triggered()
            compare(stalled.results.length, 1, "the time-out did not answer exactly once")
            verify(stalled.results[0].error !== "")

            var compiler = createTemporaryObject(compilerComponent, testCase)
            var queue = createTemporaryObject(queueComponent, testCase, { "compiler": compiler })
            var pages = [0, 1].map(function(index) {
                var page = makePage(ProjectData.ActionCommandScriptEvaluate, { "compiler": queue })
                page.reset()
                page.values.script = "x = " + index
                page.values.useCoffeeScript = true
                return page
            })
            var answers = [[], []]
            pages.forEach(function(page, index) { page.validate(function(error) { answers[index].push(error) }) })
            compiler.coffeeJsReceived(compiler.requests[1].key, JSON.stringify({ "javascript": "x = 1;", "error": "", "line": 0 }))
            compiler.coffeeJsReceived(compiler.requests[0].key, JSON.stringify({ "javascript": "x = 0;", "error": "", "line": 0 }))
            compare(answers, [[null], [null]])
            compare(pages[0].values.javaScript, "x = 0")
            compare(pages[1].values.javaScript, "x = 1")
        }

        // A variable change compiles its assignment script whenever it is marked CoffeeScript,
        // whatever the change assigns; an error there stops the page as anywhere.
        function test_aSwitchVariableChangeCompilesItsMarkedScript_data() {
            return [
                { "tag": "a variable assigned by script", "values": { "swtch": false, "variableAssignValueType": 3 }, "compiled": true },
                { "tag": "a variable assigned a constant", "values": { "swtch": false, "variableAssignValueType": 0 }, "compiled": true },
                { "tag": "a switch", "values": { "swtch": true }, "compiled": true },
                { "tag": "a script not marked CoffeeScript", "values": { "swtch": false, "variableAssignValueType": 3,
                                                                       "useCoffeeScript": false }, "compiled": false }
            ]
        }
        function test_aSwitchVariableChangeCompilesItsMarkedScript(data) {
            var compiler = createTemporaryObject(compilerComponent, testCase, {
                "answerNow": function(source) { return { "javascript": "", "error": "unexpected (", "line": 1 } } })
            var queue = createTemporaryObject(queueComponent, testCase, { "compiler": compiler })
            var page = makePage(ProjectData.ActionCommandSwitchVariableChange, { "compiler": queue })
            page.reset()
            var values = { "assignScript": "a = (", "useCoffeeScript": true }
            for (var key in data.values)
                values[key] = data.values[key]
            page.setValues(values)
            var results = []
            page.validate(function(error) { results.push(error) })
            tryCompare(results, "length", 1)
            compare(compiler.requests.length, data.compiled ? 1 : 0)
            compare(results[0] !== null, data.compiled, "the error " + (data.compiled ? "did not stop" : "stopped") + " the page")
        }

        function addObjectWithAction() {
            var model = createTemporaryObject(objectModelComponent, area)
            UndoRedo.beginSequence("addObject")
            var objectId = model.addItem(model.getRootIndex(), ProjectData.getVacantObjectName("commands", 3))
            UndoRedo.endSequence()
            var actionId = ProjectData.appendNewObjAction(objectId, 0, 0, -1)
            UndoRedo.clear()
            return { "objectId": objectId, "actionId": actionId }
        }

        // The picker compiles a checked CoffeeScript page before it takes anything: an error
        // leaves the list as it was, a valid script adds every checked command in one step.
        function test_aCoffeeScriptErrorStopsThePicker() {
            var made = addObjectWithAction()
            var setting = createTemporaryObject(settingComponent, area, made)
            var compiler = createTemporaryObject(compilerComponent, testCase)
            var queue = createTemporaryObject(queueComponent, testCase, { "compiler": compiler })
            compiler.answerNow = function(source) {
                return source.indexOf("(") >= 0 ? { "javascript": "", "error": "unexpected (", "line": 1 }
                                                : { "javascript": "1;\n", "error": "", "line": 0 }
            }
            setting.commandList.addCommands()
            var picker = findChild(setting, "ObjectActionOtherExecutionCommandDialog")
            tryVerify(function() { return picker.visible })
            var change = ProjectData.ActionCommandSwitchVariableChange
            picker.setChecked(ProjectData.ActionCommandWait, true)
            picker.setChecked(change, true)
            var page = picker.page(change)
            page.compiler = queue
            page.setValues({ "swtch": false, "variableAssignValueType": 3, "assignScript": "a = (", "useCoffeeScript": true })
            picker.accept()
            var message = findChild(picker, "MessageDialog")
            tryVerify(function() { return message.visible }, 5000, "no error was shown")
            verify(message.text.indexOf("unexpected (") >= 0)
            verify(picker.visible, "the picker closed on an error")
            compare(setting.commandList.model.rowCount(), 0)
            message.close()

            page.setValue("assignScript", "a = 1")
            picker.accept()
            tryVerify(function() { return !picker.visible })
            compare(setting.commandList.model.rowCount(), 2)
            var row = [0, 1].filter(function(r) {
                return setting.commandList.model.data(setting.commandList.model.index(r, 0), ObjectActionCommandListModel.RoleType) === change
            })[0]
            var stored = JSON.parse(setting.commandList.model.getJson(setting.commandList.model.getIdByIndex(row)))
            compare(stored.javaScript, "1")
            UndoRedo.undo()
            setting.commandList.model.refresh()
            compare(setting.commandList.model.rowCount(), 0, "one undo does not remove both")
        }

        // A box the user clicked kept its own state: reopened, the picker showed it checked
        // while nothing was, and the next click unchecked it.
        function test_aReopenedPickerShowsNoStaleCheck() {
            var made = addObjectWithAction()
            var setting = createTemporaryObject(settingComponent, area, made)
            setting.commandList.addCommands()
            var picker = findChild(setting, "ObjectActionOtherExecutionCommandDialog")
            tryVerify(function() { return picker.visible })
            picker.tabIndex = 0
            var type = picker.typesOfTab(0)[0]
            var box = null
            tryVerify(function() { box = findChild(picker.contentItem, "kind" + type); return box !== null })
            waitForRendering(picker.contentItem)
            mouseClick(box)
            verify(picker.checked[type], "the click did not check the kind")
            picker.close()
            setting.commandList.addCommands()
            tryVerify(function() { return picker.visible })
            verify(!box.checked, "the reopened picker shows the kind checked")
            picker.close()
        }

        // The picker's tab buttons, in their order.
        function tabButtons(picker) {
            var found = []
            var walk = function(item) {
                for (var i = 0; i < item.children.length; i++) {
                    var child = item.children[i]
                    if (child.objectName === "ObjectActionOtherExecutionCommand123")
                        found.push(child)
                    walk(child)
                }
            }
            walk(picker.contentItem)
            return found
        }

        function pressedTabs(picker) {
            return tabButtons(picker).filter(function(button) { return button.checked })
                                     .map(function(button) { return button.text })
        }

        // The picker opens small: its list is scrolled to the kind's row first.
        function showKind(picker, type) {
            var kinds = findChild(picker.contentItem, "actionCommandKindList")
            kinds.positionViewAtIndex(picker.typesOfTab(picker.tabIndex).indexOf(type), ListView.Contain)
        }

        function clickKind(picker, type) {
            showKind(picker, type)
            var box = null
            tryVerify(function() { box = findChild(picker.contentItem, "kind" + type); return box !== null && box.visible })
            waitForRendering(picker.contentItem)
            mouseClick(box)
        }

        // One tab alone is drawn pressed; the settings on the right are those of the kind last
        // clicked, by its box or its name, on the tab shown (one of another tab leaves the side
        // empty); and
        // the picker opens to add on the first tab, so that a click lands on the kind it did at
        // the first opening.
        function test_thePickerShowsTheTickedKindOfItsTabAndOpensOnTheFirst() {
            var made = addObjectWithAction()
            var setting = createTemporaryObject(settingComponent, area, made)
            setting.commandList.addCommands()
            var picker = findChild(setting, "ObjectActionOtherExecutionCommandDialog")
            tryVerify(function() { return picker.visible })
            var buttons = tabButtons(picker)
            compare(buttons.map(function(button) { return button.text }), ["1", "2", "3", "Plugin1"])
            waitForRendering(picker.contentItem)
            ;[1, 0, 2, 0].forEach(function(index) {
                mouseClick(buttons[index])
                compare(picker.tabIndex, index)
                compare(pressedTabs(picker), [buttons[index].text], "the tabs drawn pressed after a click on " + buttons[index].text)
            })

            var fire = ProjectData.ActionCommandBulletFire
            clickKind(picker, fire)
            verify(picker.checked[fire])
            compare(picker.commandType, fire)
            verify(picker.shownPage !== null && picker.shownPage.visible, "a ticked kind shows no settings")
            var firePage = picker.shownPage
            clickKind(picker, fire)
            verify(!picker.checked[fire])
            compare(picker.shownPage, firePage, "unticking a kind did not show its settings")
            compare(picker.commandType, fire)

            // A click on another kind's name shows that kind's settings and ticks nothing.
            var other = picker.typesOfTab(picker.tabOf(fire)).filter(function(type) { return type !== fire })[0]
            showKind(picker, other)
            var name = findChild(picker.contentItem, "kindName" + other)
            verify(name !== null && name.visible)
            waitForRendering(picker.contentItem)
            mouseClick(name)
            compare(picker.commandType, other)
            verify(!picker.checked[other], "a click on the name ticked the kind")
            verify(!firePage.visible)

            clickKind(picker, fire)
            verify(firePage.visible)
            mouseClick(buttons[1])
            verify(!firePage.visible, "the fields of a tab 1 kind are shown beside tab 2")
            compare(picker.shownPage, null)
            verify(picker.checked[fire], "the kind was unticked by a change of tab")
            picker.close()

            setting.commandList.addCommands()
            tryVerify(function() { return picker.visible })
            compare(picker.tabIndex, 0, "the picker opened on the tab it was left on")
            compare(pressedTabs(picker), ["1"])
            compare(picker.shownPage, null, "a reopened picker still holds a page")
            picker.close()

            // Editing opens on the edited kind's tab with its settings.
            var wait = ProjectData.ActionCommandWait
            var json = {}
            json[wait] = setting.commandList.model.getNewJson(wait)
            setting.commandList.openPicker([wait], json, function() {})
            tryVerify(function() { return picker.visible })
            compare(picker.tabIndex, picker.tabOf(wait))
            compare(picker.commandType, wait)
            verify(picker.shownPage.visible)
            picker.close()
        }

        // The flow links' assignment dialog compiled nothing: a CoffeeScript assignment kept an
        // empty "javaScript". It now compiles on OK and stays open on an error.
        function test_theAssignmentDialogCompilesCoffeeScriptOnOk() {
            var compiler = createTemporaryObject(compilerComponent, testCase)
            var queue = createTemporaryObject(queueComponent, testCase, { "compiler": compiler })
            var dialog = createTemporaryObject(assignComponent, testCase, { "compiler": queue })
            var taken = 0
            dialog.callback = function() { taken++ }
            dialog.swtch = false
            dialog.variableAssignValueType = 3
            dialog.assignScript = "v = ("
            dialog.useCoffeeScript = true
            dialog.show()
            compiler.answerNow = function(source) { return { "javascript": "", "error": "unexpected (", "line": 2 } }
            dialog.accept()
            var message = findChild(dialog, "MessageDialog")
            tryVerify(function() { return message.visible })
            verify(message.text.indexOf("line 2") >= 0)
            compare(taken, 0)
            verify(dialog.visible)
            message.close()

            compiler.answerNow = function(source) { return { "javascript": "v = 3;\n", "error": "", "line": 0 } }
            findChild(dialog, "assignScript").text = "v = 3"
            dialog.accept()
            tryCompare(dialog, "visible", false)
            compare(taken, 1)
            compare(dialog.javaScript, "v = 3")
            compare(compiler.requests[1].source, "v = 3")
        }

        // A configurable wait's copy on a placed object set to 2 s: 600 in the copy, the
        // object's own wait unchanged, and one undo brings the copy back.
        function test_aPlacedObjectsCopyIsEditedThroughItsPage() {
            var made = addObjectWithAction()
            var setting = createTemporaryObject(settingComponent, area, made)
            var picked = {}
            picked[ProjectData.ActionCommandWait] = kinds.getNewJson(ProjectData.ActionCommandWait)
            setting.commandList.appendCommands(picked)
            var commandId = setting.commandList.model.getIdByIndex(0)
            UndoRedo.beginSequence("configurable")
            setting.commandList.model.setInstanceConfigurable(commandId, true)
            UndoRedo.endSequence()

            var scenes = createTemporaryObject(scenesComponent, testCase)
            UndoRedo.beginSequence("scene")
            var sceneId = scenes.addItem(scenes.getRootIndex(), "stage")
            UndoRedo.endSequence()
            var parts = createTemporaryObject(partsComponent, area, { "sceneId": sceneId, "partType": Gui.PartTypeObject })
            parts.treeListModel.refresh()
            UndoRedo.beginSequence("place")
            var partId = parts.treeListModel.addItem(parts.treeListModel.getRootIndex(), "walker")
            ProjectData.setScenePartDataValue(true, sceneId, partId, "objectId", made.objectId)
            ProjectData.setScenePartDataValue(true, sceneId, partId, "copyFromBaseObject", null)
            UndoRedo.endSequence()
            UndoRedo.clear()

            var view = createTemporaryObject(sceneObjectComponent, area, { "sceneId": sceneId, "scenePartId": partId })
            var loader = null
            tryVerify(function() { loader = findChild(view, "configurableCommand" + commandId); return loader && loader.item },
                      5000, "the configurable wait has no page")
            var seconds = findChild(loader.item, "commandField_duration300")
            compare(seconds.value, 1)
            seconds.value = 2
            seconds.editingFinished()
            compare(UndoRedo.lastTransactionName(), "setSceneObjectCommand update")
            var copies = createTemporaryObject(copiesComponent, testCase, {
                "itemId": sceneId, "scenePartId": partId, "containerType": Gui.CommandContainerAction,
                "actionId": made.actionId })
            copies.refresh()
            compare(JSON.parse(copies.getJson(commandId)).duration300, 600)
            compare(JSON.parse(setting.commandList.model.getJson(commandId)).duration300, 300, "the object's wait changed")
            UndoRedo.undo()
            compare(JSON.parse(copies.getJson(commandId)).duration300, 300)
            verify(!UndoRedo.canUndo, "the change was more than one step")

            // A page that asks for a scene position asks the instance's view, which the scene
            // page serves.
            var asked = createTemporaryObject(spyComponent, testCase, { "target": view, "signalName": "requested" })
            loader.item.requested("selectScenePosition", function(x, y) {})
            compare(asked.count, 1)
            compare(asked.signalArguments[0][0], "selectScenePosition")
        }

        // A plug-in command's page shows a loaded command's values without reporting a change,
        // and hands a parameter edit as one change.
        function test_aPluginCommandPageLoadsAndEditsItsValues() {
            var info = { "id": 4, "name": "Wave", "parameter": [{ "id": 1, "name": "Times", "type": "Number", "defaultValue": 3 }] }
            var page = createTemporaryObject(pluginPageComponent, area, {
                "type": ProjectData.ActionCommandCustomHead + ProjectData.ActionCommandPluginCustomMax, "info": info })
            var spy = createTemporaryObject(spyComponent, testCase, { "target": page })
            page.json = JSON.stringify({ "customId": 4, "valueJson": JSON.stringify([{ "id": 1, "value": 5 }]) })
            page.updateSettings()
            compare(spy.count, 0, "loading reported a change")
            var number = null
            tryVerify(function() { number = findChild(page, "pluginParamNumber"); return number !== null })
            compare(number.value, 5)
            number.value = 6
            number.editingFinished()
            compare(spy.count, 1)
            page.updateJson()
            compare(JSON.parse(JSON.parse(page.json).valueJson)[0].value, 6)
        }

        function pickerIds(page, key) {
            var field = findChild(page, "commandField_" + key)
            verify(field !== null, "no picker for " + key)
            return field.list.ids
        }

        function menuLayerIds() {
            return ProjectData.getSceneIdList().indexOf(Gui.MenuSceneId) >= 0 ? ProjectData.getSceneLayerIdList(Gui.MenuSceneId) : []
        }

        // Rows of ids that the project lists are pickers over those lists, not number boxes.
        function test_idRowsPickFromTheProjectsLists() {
            var made = addObjectWithAction()
            var bullets = createTemporaryObject(bulletsComponent, testCase, { "itemId": made.objectId })
            bullets.refresh()
            UndoRedo.beginSequence("bullet")
            var bulletId = bullets.appendNew()
            UndoRedo.endSequence()
            var scenes = createTemporaryObject(scenesComponent, testCase)
            UndoRedo.beginSequence("scene")
            var sceneId = scenes.addItem(scenes.getRootIndex(), "stage")
            UndoRedo.endSequence()
            var layers = ProjectData.getSceneLayerNameList(sceneId)
            verify(layers.length > 0, "a new scene has no layers")
            var keys = ProjectData.getOperationKeyIdList()

            var cases = [
                [ProjectData.ActionCommandBulletFire, "bulletId", { "objectId": made.objectId }, [-1, bulletId]],
                [ProjectData.ActionCommandActionExec, "actionId", {}, [-1].concat(ProjectData.getObjectActionIdList(made.objectId))],
                [ProjectData.ActionCommandMessageShow, "templateId", {}, [0, 1, 2]],
                [ProjectData.ActionCommandScrollMessageShow, "templateId", {}, [1, 2]],
                [ProjectData.ActionCommandMessageShow, "keyId", {}, [-1].concat(keys)],
                [ProjectData.ActionCommandLayerHide, "layerIndex", { "sceneId": sceneId },
                 [-1].concat(layers.map(function(name, index) { return index }))],
                [ProjectData.ActionCommandSceneEffect, "layerIndex", { "sceneId": sceneId },
                 [-1, -2].concat(layers.map(function(name, index) { return index }))],
                [ProjectData.ActionCommandMenuShow, "layerId", {}, [-1].concat(menuLayerIds())],
                [ProjectData.ActionCommandDirectionMove, "directionId", {}, [-2]],
                [ProjectData.ActionCommandBulletFire, "connectId", {}, [-1]],
            ]
            cases.forEach(function(entry) {
                var page = makePage(entry[0], entry[2])
                page.reset()
                if (entry[1] === "actionId")
                    page.setValue("objectId", made.objectId)
                compare(pickerIds(page, entry[1]), entry[3], "kind " + entry[0] + " " + entry[1])
            })

            // An edit of another row rebuilt the lists and left a picker showing its first entry.
            var exec = makePage(ProjectData.ActionCommandActionExec)
            exec.reset()
            exec.setValue("objectId", made.objectId)
            exec.setValue("actionId", made.actionId)
            var actions = findChild(exec, "commandField_actionId")
            var name = String(ProjectData.getObjectActionValue(made.objectId, made.actionId, "name"))
            compare(actions.currentText, name)
            exec.setValue("qualifierId", -2)
            compare(actions.currentText, name, "an edit elsewhere moved the action shown")
            UndoRedo.undo()
            UndoRedo.undo()
        }

        // Where a display or a new object goes is picked by name, the screen only for the kinds
        // that can show there.
        function test_placementsArePickedByName() {
            var kinds = [ProjectData.ActionCommandEffectShow, ProjectData.ActionCommandParticleShow,
                         ProjectData.ActionCommandObjectCreate, ProjectData.ActionCommandObjectChange,
                         ProjectData.ActionCommandMessageShow, ProjectData.ActionCommandScrollMessageShow,
                         ProjectData.ActionCommandImageShow, ProjectData.ActionCommandMovieShow]
            kinds.forEach(function(type, index) {
                var page = makePage(type)
                page.reset()
                var key = type === ProjectData.ActionCommandObjectCreate || type === ProjectData.ActionCommandObjectChange
                        ? "createPosition" : "positionType"
                var row = findChild(page, "commandRow_" + key)
                verify(row !== null, "kind " + type + " has no row for " + key)
                compare(row.kind, "choice", "kind " + type + " " + key)
                compare(CommandRows.label(key), "Position")
                var list = findChild(page, "commandField_" + key).list
                var onScreen = index >= 4
                compare(list.ids, onScreen ? [0, 1, 2] : [0, 1], "kind " + type)
                compare(list.names, ["Center of this object", "Center of the locked object"]
                        .concat(onScreen ? ["A position on the screen"] : []), "kind " + type)
            })
        }

        // Moving, turning and alignments are picked by the names of their values; a new
        // forth-and-back command starts with no move and no turn.
        function test_movesTurnsAndAlignmentsArePickedByName_data() {
            return [
                { tag: "move", type: ProjectData.ActionCommandForthBackMoveTurn, key: "moveType",
                  names: ["No move", "Forth", "Back"] },
                { tag: "turn", type: ProjectData.ActionCommandForthBackMoveTurn, key: "turnType",
                  names: ["No turn", "Right", "Left"] },
                { tag: "message text across", type: ProjectData.ActionCommandMessageShow, key: "horzAlign",
                  names: ["Left", "Centre", "Right"] },
                { tag: "message text down", type: ProjectData.ActionCommandMessageShow, key: "vertAlign",
                  names: ["Top", "Centre", "Bottom"] },
                { tag: "scrolling text", type: ProjectData.ActionCommandScrollMessageShow, key: "horzAlign",
                  names: ["Left", "Centre", "Right"] },
                { tag: "image across", type: ProjectData.ActionCommandImageShow, key: "horzAlign",
                  names: ["Centre", "Left", "Right"] },
                { tag: "image down", type: ProjectData.ActionCommandImageShow, key: "vertAlign",
                  names: ["Centre", "Top", "Bottom"] },
                { tag: "movie across", type: ProjectData.ActionCommandMovieShow, key: "horzAlign",
                  names: ["Centre", "Left", "Right"] },
                { tag: "movie down", type: ProjectData.ActionCommandMovieShow, key: "vertAlign",
                  names: ["Centre", "Top", "Bottom"] },
            ]
        }

        function test_movesTurnsAndAlignmentsArePickedByName(data) {
            var page = makePage(data.type)
            page.reset()
            var row = findChild(page, "commandRow_" + data.key)
            compare(row.kind, "choice")
            var field = findChild(page, "commandField_" + data.key)
            compare(field.list.names, data.names)
            compare(field.list.ids, [0, 1, 2])
            compare(field.currentIndex, 0, "the fresh value is not shown by name")
        }

        // The object lock's comparison is picked by the operator the game applies to its code.
        function test_theObjectLocksComparisonIsPickedByTheGamesOperator() {
            var page = makePage(ProjectData.ActionCommandObjectLock)
            page.json = JSON.stringify({ "useType": 1, "compareVariableOperator": 2 })
            page.updateSettings()
            var field = findChild(page, "commandField_compareVariableOperator")
            compare(field.list.names, ProjectData.getObjectCompareOperatorNameList())
            compare(field.list.ids, [0, 1, 2, 3, 4, 5])
            compare(field.list.names[field.currentIndex], "=")
        }

        // The object lock's switch state and what its variable is compared with offer every
        // state and test the game reads, stored under their codes.
        function test_theObjectLocksSwitchStateAndComparedValueOfferEveryCode() {
            var page = makePage(ProjectData.ActionCommandObjectLock)
            page.json = JSON.stringify({ "useType": 0, "switchCondition": 3 })
            page.updateSettings()
            var state = findChild(page, "commandField_switchCondition")
            compare(state.list.names, ProjectData.getObjectSwitchConditionNameList())
            compare(state.list.names[state.currentIndex], "OFF from ON")

            page.json = JSON.stringify({ "useType": 1, "compareValueType": 2 })
            page.updateSettings()
            var compared = findChild(page, "commandField_compareValueType")
            compare(compared.list.names, ["Constant", "Variable", "Not a number(NaN)"])
            compare(compared.currentIndex, 2)
            verify(!findChild(page, "commandField_compareValue").visible, "a NaN test shows a constant")
        }

        function test_aNewForthAndBackCommandNeitherMovesNorTurns() {
            var fresh = JSON.parse(kinds.getNewJson(ProjectData.ActionCommandForthBackMoveTurn))
            compare(fresh, { "moveType": 0, "turnType": 0, "directionId": -2 })
        }

        // The reset list shows one labelled line per entry; a minus removes that entry and the
        // dialog hands back its ticks, switches first, each as one change of the page.
        function test_aResetListRemovesEntriesAndTakesTheDialogsTicks() {
            var page = makePage(ProjectData.ActionCommandSwitchVariableReset, { "selfObjectId": 7 })
            page.json = JSON.stringify([{ "swtch": true, "objectId": -2, "itemId": 1 },
                                        { "swtch": false, "objectId": 0, "itemId": 3 }])
            page.updateSettings()
            var spy = createTemporaryObject(spyComponent, testCase, { "target": page })
            var first = findChild(page, "resetEntry0")
            verify(first !== null)
            // Between owner and item as the language in force writes it.
            function separator(source) { return qsTranslate("SwitchVariableSelectListModel", source).split("%2")[0].split("%1")[1] }
            verify(first.children[1].text.indexOf(ProjectData.getObjectDataValue(-2, "name") + separator("%1/Switch:%2")) === 0,
                   first.children[1].text)
            verify(findChild(page, "resetEntry1").children[1].text.indexOf(separator("%1/Variable:%2")) > 0)
            compare(spy.count, 0, "loading the list wrote it")

            findChild(first, "resetEntryRemove").clicked()
            compare(spy.count, 1)
            page.updateJson()
            compare(JSON.parse(page.json), [{ "swtch": false, "objectId": 0, "itemId": 3 }])

            var dialog = findChild(page, "resetListAdd").parent.selectDialog
            findChild(page, "resetListAdd").clicked()
            tryCompare(dialog, "visible", true)
            compare(dialog.variableList.getCheckList(), [[0, 3]], "the list's entries come ticked")
            compare(dialog.variable, true, "the variable tab comes first")
            dialog.switchList.setCheckList([[-2, 4]])
            dialog.accept()
            tryCompare(dialog, "visible", false)
            compare(spy.count, 2)
            page.updateJson()
            compare(JSON.parse(page.json), [{ "swtch": true, "objectId": -2, "itemId": 4 },
                                            { "swtch": false, "objectId": 0, "itemId": 3 }])
        }
    }
}
