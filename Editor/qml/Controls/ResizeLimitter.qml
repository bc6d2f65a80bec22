import QtQuick 2.15

// Keeps an item of a split view at most the view's size less 16 along its orientation.
QtObject {
    id: limitter
    property Item container
    property Item resizedItem

    function limit() {
        if (!container || !resizedItem)
            return
        if (container.orientation === Qt.Horizontal)
            resizedItem.width = Math.min(resizedItem.width, container.width - 16)
        else
            resizedItem.height = Math.min(resizedItem.height, container.height - 16)
    }

    property Connections containerConnections: Connections {
        target: limitter.container
        function onWidthChanged() { limitter.limit() }
        function onHeightChanged() { limitter.limit() }
    }

    property Connections itemConnections: Connections {
        target: limitter.resizedItem
        function onWidthChanged() { limitter.limit() }
        function onHeightChanged() { limitter.limit() }
    }
}
