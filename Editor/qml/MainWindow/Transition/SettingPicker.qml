import QtQuick 2.15
import "../../Controls"

// A picker over a resource tree whose chosen id is a setting of the record a view edits.
PopupMenuButton {
    id: picker
    property var view
    property string name
    function stored() {
        var id = view.value(name)
        return id === undefined ? -1 : id
    }
    objectName: name
    width: 160
    itemId: stored()
    onItemIdChanged: {
        view.write(name, itemId)
        itemId = Qt.binding(function() { return picker.stored() })
    }
}
