import QtQuick 2.15

// Counted input mask: every disable needs its own enable. Callbacks waiting for input to come
// back run once, in the order added, when the last enable arrives. The window's mask lifts after
// them, and only if none of them masked input again; a mask that lifts first lets them find
// input open.
QtObject {
    property int count: 0
    property bool liftsFirst: false
    readonly property bool masked: mMasked

    property bool mMasked: false
    property var mCallbacks: []

    function disable() {
        count++
        mMasked = true
    }

    // An enable without its disable is ignored: counting below zero would let the next
    // disable pass without masking.
    function enable() {
        if (count <= 0)
            return
        count--
        if (count > 0)
            return
        if (liftsFirst)
            mMasked = false
        var callbacks = mCallbacks
        mCallbacks = []
        callbacks.forEach(function(callback) { callback() })
        if (count === 0)
            mMasked = false
    }

    function addCallback(callback) {
        if (count === 0)
            callback()
        else
            mCallbacks.push(callback)
    }
}
