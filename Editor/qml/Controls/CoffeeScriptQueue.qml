import QtQuick 2.15
import Brask.qel 1.0

// CoffeeScript compilation by the tutorial companion: every request gets its own key, and an
// answer completes only the requests of its key. A request unanswered for 10 s fails.
Timer {
    id: queue
    property var compiler: TutorialManager
    property int key: 0
    property var entries: []

    interval: 100
    repeat: true

    function getJavaScriptFromCoffeeScript(source, callback) {
        entries.push({ "callback": callback, "key": key, "ticks": 0 })
        compiler.requestCoffeeJs(key, JSON.stringify(source))
        key++
        if (entries.length === 1)
            start()
    }

    function answer(entryKey, result) {
        for (var i = entries.length - 1; i >= 0; i--) {
            if (entries[i].key !== entryKey)
                continue
            var entry = entries.splice(i, 1)[0]
            entry.callback(result)
        }
        if (entries.length === 0)
            stop()
    }

    function parseResult(text) {
        try {
            var result = JSON.parse(text)
            if (result !== null)
                return result
        } catch (e) {
        }
        return { "error": qsTr("Failed to get JavaScript."), "line": 0 }
    }

    onTriggered: {
        var expired = entries.filter(function(entry) { return ++entry.ticks >= 100 })
        expired.forEach(function(entry) {
            answer(entry.key, { "error": qsTr("Failed to get JavaScript by timeout."), "line": 0 })
        })
    }

    property Connections compilerConnections: Connections {
        target: queue.compiler
        ignoreUnknownSignals: true
        function onCoffeeJsReceived(entryKey, result) {
            queue.answer(entryKey, queue.parseResult(result))
        }
    }
}
