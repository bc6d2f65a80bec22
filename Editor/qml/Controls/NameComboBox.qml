import QtQuick 2.15
import "../QtControls"

// A combo box over names; itemId is the chosen index. While updating, the user cannot change it.
ComboBox {
    id: nameComboBox
    property var nameList: []
    property int itemId: -1
    property bool updating: false

    model: nameList

    onItemIdChanged: currentIndex = itemId
    onNameListChanged: currentIndex = itemId
    Component.onCompleted: currentIndex = itemId

    onActivated: {
        if (updating)
            currentIndex = itemId
        else
            itemId = index
    }
}
