import QtQuick 2.15
import "../QtControls"

// The check box and number parts shared by CheckBoxValueInput and CheckBoxValueInputRow.
// updateFunc(check state, value); check state 2 while the box shows that the items differ.
QtObject {
    id: logic
    property Item checkBox
    property Item spinBox
    property int checkBoxChecked: -1
    property int valueState: -1
    property real value: 0
    property var updateFunc: null
    property bool mAssigning: false

    function checkState() {
        return checkBox.checkedState === Qt.PartiallyChecked ? 2 : checkBox.checked ? 1 : 0
    }

    function showCheck() {
        mAssigning = true
        checkBox.partiallyCheckedEnabled = checkBoxChecked === 2
        checkBox.checkedState = checkBoxChecked === 2 ? Qt.PartiallyChecked
                              : checkBoxChecked !== 0 ? Qt.Checked : Qt.Unchecked
        mAssigning = false
    }

    function showValue() {
        mAssigning = true
        spinBox.updateValue(valueState, value)
        mAssigning = false
    }

    function checkToggled() {
        if (mAssigning || checkBox.checkedState === Qt.PartiallyChecked)
            return
        var state = checkBox.checked ? 1 : 0
        if (state !== checkBoxChecked && updateFunc)
            updateFunc(state, spinBox.value)
    }

    function valueEdited() {
        if (!mAssigning && spinBox.value !== value && updateFunc)
            updateFunc(checkState(), spinBox.value)
    }

    onCheckBoxCheckedChanged: showCheck()
    onValueStateChanged: showValue()
    onValueChanged: showValue()
}
