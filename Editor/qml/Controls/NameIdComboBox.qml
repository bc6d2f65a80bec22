import QtQuick 2.15
import "../QtControls"

// A combo box over names with a parallel list of ids; itemId is the chosen id.
ComboBox {
    id: nameIdComboBox
    property var nameList: []
    property var idList: []
    property int itemId: -9999
    property bool updating: false

    model: nameList
    enabled: idList.length > 0

    function refresh() {
        currentIndex = idList.indexOf(itemId)
    }

    onIdListChanged: refresh()
    onItemIdChanged: refresh()

    onActivated: {
        if (updating) {
            refresh()
            return
        }
        itemId = index >= 0 && index < idList.length ? idList[index] : -9999
    }
}
