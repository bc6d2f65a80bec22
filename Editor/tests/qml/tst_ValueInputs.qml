import QtQuick 2.15
import QtTest 1.2
import "../../qml/Controls"

// Mouse events reach items only below a plain root item.
Item {
    id: area
    width: 600
    height: 400

    TestCase {
        id: testCase
        name: "ValueInputs"
        when: windowShown

        Component { id: valueInputComponent; ValueInput {} }
        Component { id: spinBoxComponent; ValueInputSpinBox {} }
        Component { id: checkBox0Component; CheckBoxValueInput0 {} }
        Component { id: checkBoxValueComponent; CheckBoxValueInput {} }
        Component { id: checkBoxRowComponent; CheckBoxValueInputRow {} }
        Component { id: colorComponent; ColorSliderValueInputSpinBox {} }

        function test_valueInputKeepsAnEqualNumber_data() {
            return [
                { tag: "same number, other text", text: "1.50", state: 0, value: 1.5, shown: "1.50" },
                { tag: "other number", text: "1.50", state: 1, value: 2, shown: "2" },
                { tag: "items differ", text: "1.50", state: 2, value: 1.5, shown: "" }
            ]
        }

        function test_valueInputKeepsAnEqualNumber(data) {
            var input = createTemporaryObject(valueInputComponent, area, { "text": data.text })
            input.updateText(data.state, data.value)
            compare(input.text, data.shown)
        }

        function test_mixedSpinBoxAppliesTheShownValueOnClick() {
            var box = createTemporaryObject(spinBoxComponent, area)
            box.updateValue(0, 3)
            box.updateValue(2, 7)
            verify(box.noinput)
            compare(box.value, 3)
            var changes = []
            box.valueChanged.connect(function() { changes.push(box.value) })
            mouseClick(box)
            verify(!box.noinput)
            compare(changes, [3], "the page was not asked to apply the shown value")
        }

        function test_checkBox0ReportsOnlyUserChanges() {
            var calls = []
            var box = createTemporaryObject(checkBox0Component, area,
                                            { "updateFunc": function(state) { calls.push(state) } })
            box.checkBoxChecked = 1
            box.checkBoxChecked = 1
            box.checkBoxChecked = 0
            compare(calls, [], "a value set by the page was reported as an edit")
            mouseClick(box)
            compare(calls, [1])
            compare(box.checkBoxChecked, -1)
        }

        function test_anyTrueCheckStateShowsCheckedWithItsNumber_data() {
            return [
                { tag: "column, -1", component: checkBoxValueComponent, state: -1, shown: Qt.Checked },
                { tag: "column, 3", component: checkBoxValueComponent, state: 3, shown: Qt.Checked },
                { tag: "column, 0", component: checkBoxValueComponent, state: 0, shown: Qt.Unchecked },
                { tag: "row, -1", component: checkBoxRowComponent, state: -1, shown: Qt.Checked },
                { tag: "row, 2", component: checkBoxRowComponent, state: 2, shown: Qt.PartiallyChecked }
            ]
        }

        function test_anyTrueCheckStateShowsCheckedWithItsNumber(data) {
            var calls = []
            var input = createTemporaryObject(data.component, area,
                { "updateFunc": function(state, value) { calls.push([state, value]) } })
            input.checkBoxChecked = 0
            input.checkBoxChecked = data.state
            compare(input.children[0].checkedState, data.shown)
            compare(input.children[1].enabled, data.shown !== Qt.Unchecked)
            compare(calls, [], "a state set by the page was reported as an edit")
        }

        function test_numberEditWhileItemsDifferInTheirCheckState() {
            var calls = []
            var input = createTemporaryObject(checkBoxValueComponent, area,
                { "updateFunc": function(state, value) { calls.push([state, value]) } })
            input.checkBoxChecked = 2
            input.valueState = 0
            input.value = 4
            compare(calls, [], "values set by the page were reported")
            var spinBox = input.children[1]
            spinBox.value = 9
            spinBox.editingFinished()
            compare(calls, [[2, 9]])
        }

        function test_colorSliderMixedStateReportsTheValueOnceOnClick() {
            var calls = []
            var input = createTemporaryObject(colorComponent, area,
                                              { "value": 40, "updateFunc": function(v) { calls.push(v) } })
            input.valueState = 2
            verify(input.noinput)
            calls = []
            mouseClick(input, 150, 10)
            verify(!input.noinput)
            compare(calls, [40])
        }
    }
}
