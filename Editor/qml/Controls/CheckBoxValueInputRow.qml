import QtQuick 2.15
import "../QtControls"

// A check box beside a number, both for one or many items.
Row {
    id: checkBoxValueInputRow
    property int checkBoxChecked: -1
    property var updateFunc: null
    property int valueState: -1
    property real value: 0
    property alias text: checkBox.text
    property alias suffix: spinBox.suffix
    property alias decimals: spinBox.decimals

    spacing: 4

    CheckBox {
        id: checkBox
        height: 32
        onCheckedStateChanged: logic.checkToggled()
    }
    ValueInputSpinBox {
        id: spinBox
        enabled: checkBox.checkedState !== Qt.Unchecked
        onEditingFinished: logic.valueEdited()
    }

    CheckBoxValueNumber {
        id: logic
        checkBox: checkBox
        spinBox: spinBox
        checkBoxChecked: checkBoxValueInputRow.checkBoxChecked
        updateFunc: checkBoxValueInputRow.updateFunc
        valueState: checkBoxValueInputRow.valueState
        value: checkBoxValueInputRow.value
    }
}
