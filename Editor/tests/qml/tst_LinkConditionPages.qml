import QtQuick 2.15
import QtTest 1.2
import Brask.qel 1.0
import "../../qml/MainWindow/Object"
import "../../qml/MainWindow/Object/Command/CommandRows.js" as CommandRows
import "../../qml/MainWindow/Object/LinkCondition/LinkConditionRows.js" as ConditionRows

// The settings pages of the link condition kinds: every kind the picker offers has a page that
// starts from the kind's default, keeps every member of a loaded payload without reporting a
// change, and hands back what the condition's own reader and writer keep.
Item {
    id: area
    width: 800
    height: 1200

    TestCase {
        id: testCase
        name: "LinkConditionPages"
        when: windowShown

        Component { id: pickerComponent; ObjectActionLinkOtherConditionDialog {} }
        Component { id: spyComponent; SignalSpy { signalName: "changed" } }

        property ObjectActionLinkConditionListModel kinds: ObjectActionLinkConditionListModel {}

        // The pages written by hand, with the default each starts from.
        readonly property var ownDefaults: {
            var defaults = {}
            defaults[ProjectData.LinkConditionProbability] = { "probability": 50 }
            defaults[ProjectData.LinkConditionAnimationFinished] = {}
            defaults[ProjectData.LinkConditionJumpTop] = {}
            return defaults
        }

        function makePage(picker, type) {
            var component = Qt.createComponent(picker.pageUrl(type))
            compare(component.status, Component.Ready, component.errorString())
            var page = createTemporaryObject(component, area)
            verify(page !== null, "no page for kind " + type)
            compare(page.type, type)
            return page
        }

        // The kind's default payload with every member moved off its value.
        function offDefaults(type) {
            var values = JSON.parse(kinds.getNewJson(type))
            kinds.getFieldList(type).forEach(function(field, index) {
                var value = values[field.key]
                values[field.key] = field.type === "bool" ? !value : field.type === "text" ? "a \"b\" \\ " + index
                                  : field.type === "double" ? value + 1.5 : value + 7
            })
            return values
        }

        function test_thePickerOffersEveryKindOfBothTabs() {
            var picker = createTemporaryObject(pickerComponent, area)
            compare(picker.typesOfTab(0).length, 11)
            compare(picker.typesOfTab(1).length, 12)
            ;[ProjectData.LinkConditionNoWall, ProjectData.LinkConditionNoWallAhead,
              ProjectData.LinkConditionNoObjectWallTouched].forEach(function(type) {
                verify(picker.typesOfTab(0).concat(picker.typesOfTab(1)).indexOf(type) < 0, "kind " + type + " is offered")
            })
        }

        function test_everyPageStartsFromItsDefaultAndKeepsALoadedPayload() {
            var picker = createTemporaryObject(pickerComponent, area)
            picker.typesOfTab(0).concat(picker.typesOfTab(1)).forEach(function(type) {
                var page = makePage(picker, type)
                page.reset()
                page.updateJson()
                var expected = ownDefaults[type] !== undefined ? ownDefaults[type] : JSON.parse(kinds.getNewJson(type))
                compare(JSON.parse(page.json), expected, "kind " + type + " does not start from its default")

                var fixture = JSON.stringify(ownDefaults[type] !== undefined ? expected : offDefaults(type), null, "\t")
                var spy = createTemporaryObject(spyComponent, testCase, { "target": page })
                page.json = fixture
                page.updateSettings()
                page.updateJson()
                compare(JSON.parse(page.json), JSON.parse(fixture), "kind " + type + " changed a loaded payload")
                compare(spy.count, 0, "kind " + type + " reported a change while loading")
            })
        }

        // Every row of a kind's page names its member in words of its own, which go through the
        // translation (the pages written by hand label their own rows).
        function test_everyRowOfEveryKindHasALabelOfItsOwn() {
            var picker = createTemporaryObject(pickerComponent, area)
            var unlabelled = []
            picker.typesOfTab(0).concat(picker.typesOfTab(1)).forEach(function(type) {
                var page = makePage(picker, type)
                if (page.options === undefined)
                    return
                kinds.getFieldList(type).forEach(function(field) {
                    var option = page.options[field.key]
                    var shown = ["hidden", "resetList"].indexOf(CommandRows.rowKind(field, option)) < 0
                    if (shown && CommandRows.ownLabel(field.key, option) === "")
                        unlabelled.push(type + ": " + field.key)
                })
            })
            compare(unlabelled, [])
        }

        // Touching another object and finding one near say on their pages what they need to hold;
        // the other kinds' pages say nothing more.
        function test_theTouchingAndNearPagesSayWhatTheirKindsNeed() {
            var picker = createTemporaryObject(pickerComponent, area)
            var notes = {}
            notes[ProjectData.LinkConditionObjectWallTouched] = ConditionRows.touchNote()
            notes[ProjectData.LinkConditionObjectNear] = ConditionRows.nearNote()
            picker.typesOfTab(0).concat(picker.typesOfTab(1)).forEach(function(type) {
                var note = findChild(makePage(picker, type), "settingNote")
                if (notes[type] !== undefined) {
                    verify(note !== null && note.visible, "kind " + type + " does not say what it needs")
                    compare(note.text, notes[type])
                } else {
                    verify(note === null || !note.visible, "kind " + type + " shows a note")
                }
            })
        }

        // Sides and directions are ticked one by one, each tick one bit of the stored set; the
        // distance is picked by what it checks.
        function test_sidesAndDirectionsAreTickedAndTheDistanceIsPicked() {
            var picker = createTemporaryObject(pickerComponent, area)
            var walls = makePage(picker, ProjectData.LinkConditionWallTouched)
            walls.json = JSON.stringify({ "wallBit": 8 })
            walls.updateSettings()
            var sides = findChild(walls, "commandField_wallBit")
            var words = ["up", "left", "right", "down"]
            for (var wall = 0; wall < 4; wall++) {
                var button = findChild(sides, "wallButton" + wall)
                verify(button !== null, "no button for wall " + wall)
                compare(button.on, wall === 3, words[wall])
                verify(String(button.children[0].source).endsWith("wall_" + words[wall] + (wall === 3 ? "_on.png" : "_off.png")))
            }
            mouseClick(findChild(sides, "wallButton1"))
            walls.updateJson()
            compare(JSON.parse(walls.json).wallBit, 10)
            mouseClick(findChild(sides, "wallButton3"))
            walls.updateJson()
            compare(JSON.parse(walls.json).wallBit, 2)

            var near = makePage(picker, ProjectData.LinkConditionObjectNear)
            near.json = JSON.stringify(JSON.parse(kinds.getNewJson(ProjectData.LinkConditionObjectNear)))
            near.updateSettings()
            var directions = { 7: "Up left", 8: "Up", 9: "Up right", 4: "Left", 6: "Right",
                               1: "Down left", 2: "Down", 3: "Down right" }
            for (var bit in directions)
                compare(findChild(near, "commandField_directionBit_" + bit).text, directions[bit])
            mouseClick(findChild(near, "commandField_directionBit_8"))
            mouseClick(findChild(near, "commandField_directionBit_3"))
            near.updateJson()
            compare(JSON.parse(near.json).directionBit, (1 << 8) | (1 << 3))

            var distance = findChild(near, "commandField_distanceType")
            compare(distance.list.names, ["Not checked", "At least the distance", "At most the distance"])
            compare(distance.currentIndex, 2, "the fresh distance check is not shown by name")
        }

        // A switch condition picks its state by name and a variable condition its operator and
        // what it compares with, each stored under the code the game reads.
        function test_theSwitchAndVariableConditionPicksItsCodesByName() {
            var picker = createTemporaryObject(pickerComponent, area)
            var page = makePage(picker, ProjectData.LinkConditionSwitchVariableChanged)
            var values = JSON.parse(kinds.getNewJson(ProjectData.LinkConditionSwitchVariableChanged))
            values.switchCondition = 3
            page.json = JSON.stringify(values)
            page.updateSettings()
            var state = findChild(page, "commandField_switchCondition")
            verify(state !== null && state.visible, "no switch state choice")
            compare(state.list.names, ProjectData.getObjectSwitchConditionNameList())
            compare(state.list.names[state.currentIndex], "OFF from ON")

            values.swtch = false
            values.compareVariableOperator = 5
            values.compareValueType = 2
            page.json = JSON.stringify(values)
            page.updateSettings()
            var operator = findChild(page, "commandField_compareVariableOperator")
            compare(operator.list.names, ProjectData.getObjectCompareOperatorNameList())
            compare(operator.list.names[operator.currentIndex], "!=")
            var compared = findChild(page, "commandField_compareValueType")
            compare(compared.list.names, ["Constant", "Variable", "Not a number(NaN)"])
            compare(compared.currentIndex, 2)
            verify(!findChild(page, "commandField_compareValue").visible, "a NaN test shows a constant")
        }

        // The script condition hands its CoffeeScript to the compiler as a value and keeps the
        // JavaScript it answers; a compile error stops the settings.
        function test_theScriptConditionCompilesItsCoffeeScript() {
            var picker = createTemporaryObject(pickerComponent, area)
            var page = makePage(picker, ProjectData.LinkConditionScript)
            var sources = []
            var answer = { "javascript": "return true;\n" }
            page.compiler = { "getJavaScriptFromCoffeeScript": function(source, callback) {
                sources.push(source)
                callback(answer)
            } }
            page.json = JSON.stringify({ "script": "true", "useCoffeeScript": true, "javaScript": "" })
            page.updateSettings()
            var outcome = "none"
            page.validate(function(error) { outcome = error })
            compare(sources, ["true"])
            compare(outcome, null)
            page.updateJson()
            compare(JSON.parse(page.json).javaScript, "return true")

            answer = { "error": "unexpected end", "line": 2 }
            page.validate(function(error) { outcome = error })
            compare(outcome.error, "unexpected end")
            compare(outcome.line, 2)
        }

        function test_theConditionModelAnswersPerKind() {
            compare(kinds.getFieldList(ProjectData.LinkConditionWaitTime), [{ "key": "time", "type": "double" }])
            compare(JSON.parse(kinds.getNewJson(ProjectData.LinkConditionHpZero)), { "objectId": -2 })
            compare(kinds.getNewJson(-5), "")
            compare(kinds.getFieldList(-5), [])
        }
    }
}
