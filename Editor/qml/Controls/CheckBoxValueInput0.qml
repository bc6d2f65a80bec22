import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import "../QtControls"

// A check state for one or many items: 2 shows the items differ (partially checked).
Column {
    id: checkBoxValueInput0
    property int checkBoxChecked: -1
    property var updateFunc: null
    property alias text: checkBox.text
    readonly property alias checked: checkBox.checked

    property bool mAssigning: false

    function showState() {
        if (checkBoxChecked === -1)
            return
        mAssigning = true
        checkBox.partiallyCheckedEnabled = checkBoxChecked === 2
        checkBox.checkedState = checkBoxChecked === 2 ? Qt.PartiallyChecked
                              : checkBoxChecked ? Qt.Checked : Qt.Unchecked
        mAssigning = false
    }

    onCheckBoxCheckedChanged: showState()
    Component.onCompleted: showState()

    CheckBox {
        id: checkBox
        height: 32
        onCheckedStateChanged: {
            if (checkBoxValueInput0.mAssigning)
                return
            var state = checkedState === Qt.Checked ? 1 : 0
            if (state === checkBoxValueInput0.checkBoxChecked)
                return
            // The user chose: the box leaves the partial state for good.
            partiallyCheckedEnabled = false
            checkBoxValueInput0.checkBoxChecked = -1
            if (checkBoxValueInput0.updateFunc)
                checkBoxValueInput0.updateFunc(state)
        }
    }
}
