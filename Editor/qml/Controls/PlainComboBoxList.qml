import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import "../QtControls"

// The list of a PlainComboBox: a menu of its texts below the box, the current one checked.
Q.Menu {
    id: list
    property Item comboBox

    __visualItem: comboBox
    __minimumWidth: comboBox.width
    style: DropDownListStyle {}

    function open() {
        __currentIndex = comboBox.currentIndex
        __popup(Qt.rect(0, comboBox.height, 0, 0), 0)
    }

    Q.ExclusiveGroup { id: group }

    Instantiator {
        model: list.comboBox.model
        Q.MenuItem {
            text: modelData
            checkable: true
            checked: index === list.comboBox.currentIndex
            exclusiveGroup: group
            onTriggered: list.comboBox.choose(index)
        }
        onObjectAdded: list.insertItem(index, object)
        onObjectRemoved: list.removeItem(object)
    }
}
