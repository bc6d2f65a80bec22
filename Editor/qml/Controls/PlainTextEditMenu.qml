import QtQuick 2.15
import QtQuick.Controls 1.4 as Q

// The right-click menu of a PlainTextField: what Quick Controls' text field offers.
Q.Menu {
    property TextInput input

    Q.MenuItem {
        text: qsTr("Cut")
        enabled: input.selectedText !== ""
        onTriggered: input.cut()
    }
    Q.MenuItem {
        text: qsTr("Copy")
        enabled: input.selectedText !== ""
        onTriggered: input.copy()
    }
    Q.MenuItem {
        text: qsTr("Paste")
        enabled: input.canPaste
        onTriggered: input.paste()
    }
    Q.MenuSeparator {}
    Q.MenuItem {
        text: qsTr("Select all")
        enabled: input.text !== ""
        onTriggered: input.selectAll()
    }
}
