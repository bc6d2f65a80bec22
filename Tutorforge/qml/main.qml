import QtQuick 2.15
import QtQuick.Window 2.15
import Brask.qel 1.0

// The companion's main window: a one-pixel tool window that holds the CoffeeScript compiler.
// The compiler's web view is loaded with the first request, so a companion that only guides
// starts no web renderer.
Window {
    id: mainWindow
    x: 0
    y: -64
    width: 1
    height: 1
    flags: Qt.Tool
    visible: true
    title: qsTr("-")

    property bool ready: false
    // Requests waiting for the compiler, oldest first: [key, source literal].
    property var queue: []

    function requestCoffeeJs(key, source) {
        compilerLoader.active = true
        if (!ready || queue.length > 0) {
            queue.push([key, source])
            return
        }
        compile(key, source, null)
    }

    function compile(key, source, done) {
        compilerLoader.item.compile(source, function(result) {
            TutorialManager.callbackCoffeeJs(parseInt(key, 10), result)
            if (done)
                done()
        })
    }

    function workOffQueue() {
        if (queue.length === 0)
            return
        var entry = queue[0]
        compile(entry[0], entry[1], function() {
            queue.shift()
            workOffQueue()
        })
    }

    onReadyChanged: if (ready) workOffQueue()

    Loader {
        id: compilerLoader
        active: false
        y: 32
        width: 200
        height: 200
        source: "CoffeeCompiler.qml"
        onLoaded: item.readyToCompile.connect(function() { mainWindow.ready = true })
    }

    Component.onCompleted: TutorialManager.connected()
}
