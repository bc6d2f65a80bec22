import QtQuick 2.15
import "../../QtControls" as C

// A check box over a flag of the record a settings view edits through its value and write.
C.CheckBox {
    property var view
    property string name
    objectName: name
    checked: view.value(name) === true
    onClicked: {
        view.write(name, checked)
        checked = Qt.binding(function() { return view.value(name) === true })
    }
}
