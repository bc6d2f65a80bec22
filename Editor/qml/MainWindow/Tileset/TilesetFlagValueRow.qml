import QtQuick 2.15
import QtQuick.Controls 1.4 as Q

// A flag of the selected tiles with its amount: the check box shows the mixed state when the
// tiles differ; the amount shows the common value, or stays empty when they differ.
Row {
    id: root
    property string text
    property string flagName
    property string valueName
    property var flagAnswer: 0
    property var valueAnswer: [0, 0]
    signal flagEdited(bool on)
    signal valueEdited(real value)
    spacing: 6

    Q.CheckBox {
        id: check
        text: root.text
        partiallyCheckedEnabled: false
        checkedState: root.flagAnswer === 2 ? Qt.PartiallyChecked : (root.flagAnswer === 1 ? Qt.Checked : Qt.Unchecked)
        onClicked: root.flagEdited(checkedState === Qt.Checked)
    }
    Q.TextField {
        visible: root.valueName !== ""
        width: 80
        text: root.valueAnswer && root.valueAnswer[0] === 0 ? String(root.valueAnswer[1]) : ""
        validator: DoubleValidator {}
        onEditingFinished: {
            if (acceptableInput)
                root.valueEdited(Number(text))
        }
    }
}
