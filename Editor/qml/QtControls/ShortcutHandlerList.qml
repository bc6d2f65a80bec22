import QtQuick 2.15

// Keyboard shortcut handlers of a window: a key press is offered to them from the last added
// to the first, until one accepts it.
QtObject {
    property var mHandlers: []

    function append(handler) {
        mHandlers.push(handler)
    }

    function remove(handler) {
        var index = mHandlers.indexOf(handler)
        if (index < 0)
            console.warn("handler not found")
        else
            mHandlers.splice(index, 1)
    }

    function dispatch(event) {
        for (var i = mHandlers.length - 1; i >= 0 && !event.accepted; i--)
            mHandlers[i](event)
    }
}
