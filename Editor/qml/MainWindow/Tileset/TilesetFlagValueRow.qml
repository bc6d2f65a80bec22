import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import "../../QtControls" as C

// A flag of the selected tiles with its amount: the check box shows the mixed state when the
// tiles differ; the amount shows the common value, or stays empty when they differ.
Row {
    id: root
    property string text
    property string flagName
    property string valueName
    property var flagAnswer: 0
    property var valueAnswer: [0, 0]
    // The range of the amount; whole numbers only when set.
    property real minimum: -1e9
    property real maximum: 1e9
    property bool wholeNumbers: false
    signal flagEdited(bool on)
    signal valueEdited(real value)
    spacing: 6

    function stateOf(answer) {
        return answer === 2 ? Qt.PartiallyChecked : (answer === 1 ? Qt.Checked : Qt.Unchecked)
    }

    function valueText(answer) {
        return answer && answer[0] === 0 ? String(answer[1]) : ""
    }

    IntValidator { id: wholeValidator; bottom: Math.ceil(root.minimum); top: Math.floor(root.maximum) }
    DoubleValidator { id: realValidator; bottom: root.minimum; top: root.maximum }

    C.CheckBox {
        id: check
        text: root.text
        partiallyCheckedEnabled: false
        checkedState: root.stateOf(root.flagAnswer)
        onClicked: {
            root.flagEdited(checkedState === Qt.Checked)
            // The tiles' answer decides what shows, not the click.
            checkedState = Qt.binding(function() { return root.stateOf(root.flagAnswer) })
        }
    }
    Q.TextField {
        visible: root.valueName !== ""
        width: 80
        text: root.valueText(root.valueAnswer)
        validator: root.wholeNumbers ? wholeValidator : realValidator
        onEditingFinished: {
            if (acceptableInput)
                root.valueEdited(Number(text))
            text = Qt.binding(function() { return root.valueText(root.valueAnswer) })
        }
    }
}
