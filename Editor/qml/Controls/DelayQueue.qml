import QtQuick 2.15

// Callbacks run on the next tick, 10 ms after the first of them was added, in the order
// added. A callback added while a tick runs waits for the following tick, so that what the
// tick showed (a mask, a dialog) is drawn before the work goes on.
Timer {
    id: delayQueue
    interval: 10
    repeat: false

    property var mCallbacks: []

    function add(callback) {
        mCallbacks.push(callback)
        if (mCallbacks.length === 1)
            start()
    }

    onTriggered: {
        var callbacks = mCallbacks
        mCallbacks = []
        callbacks.forEach(function(callback) { callback() })
    }
}
