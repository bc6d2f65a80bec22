import QtQuick 2.15
import "../../QtControls" as C

// A radio button for one value of a field of the record a settings view edits through its
// value and write.
C.RadioButton {
    property var view
    property string name
    property int choice
    checked: view.value(name) === choice
    // A click sets the button itself; it follows the record again, so that the next record
    // loaded shows its own value.
    onClicked: {
        view.write(name, choice)
        checked = Qt.binding(function() { return view.value(name) === choice })
    }
}
