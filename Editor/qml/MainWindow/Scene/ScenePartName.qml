import QtQuick 2.15
import QtQuick.Controls 1.4 as Q

// The part's name, written when editing finishes.
Q.TextField {
    id: nameField
    property var view
    width: 250
    height: 32
    enabled: !view.locked
    onEditingFinished: view.write("name", text, true)

    Connections {
        target: nameField.view
        function onLoaded() { nameField.text = nameField.view.value("name") || "" }
    }
}
