import QtQuick 2.15
import Brask.qel 1.0

// CoffeeScript compilation by the tutorial companion: every request gets its own key, and an
// answer completes only the request of its key. A request unanswered for 10 s fails. Every
// callback is called exactly once.
Timer {
    id: queue
    property var compiler: TutorialManager
    property int key: 0
    property var entries: []

    interval: 100
    repeat: true

    function getJavaScriptFromCoffeeScript(source, callback) {
        // The key is taken and the timer runs before the request: the request waits for the
        // companion in an event loop, where another request may come and must get its own key,
        // and the ticks count during that wait.
        var entryKey = key++
        entries.push({ "callback": callback, "key": entryKey, "ticks": 0 })
        if (entries.length === 1)
            start()
        try {
            compiler.requestCoffeeJs(entryKey, JSON.stringify(source))
        } catch (e) {
            console.warn("CoffeeScriptQueue: request failed: " + e)
            answer(entryKey, failure(qsTranslate("ApplicationMain", "Failed to get JavaScript.")))
        }
    }

    function failure(text) {
        return { "error": text, "line": 0 }
    }

    function answer(entryKey, result) {
        for (var i = entries.length - 1; i >= 0; i--) {
            if (entries[i].key !== entryKey)
                continue
            var entry = entries.splice(i, 1)[0]
            try {
                entry.callback(result)
            } catch (e) {
                console.warn("CoffeeScriptQueue: callback failed: " + e)
            }
        }
        if (entries.length === 0)
            stop()
    }

    function parseResult(text) {
        try {
            var result = JSON.parse(text)
            if (result !== null && typeof result === "object")
                return result
        } catch (e) {
            console.warn("CoffeeScriptQueue: not JSON: " + text)
        }
        return failure(qsTranslate("ApplicationMain", "Failed to get JavaScript."))
    }

    // From the last entry to the first, as answers are matched.
    onTriggered: {
        for (var i = entries.length - 1; i >= 0; i--) {
            if (++entries[i].ticks >= 100)
                answer(entries[i].key, failure(qsTranslate("ApplicationMain", "Failed to get JavaScript by timeout.")))
        }
    }

    property Connections compilerConnections: Connections {
        target: queue.compiler
        ignoreUnknownSignals: true
        function onCoffeeJsReceived(entryKey, result) {
            console.log("CoffeeScriptQueue: answer " + entryKey + " " + result)
            queue.answer(entryKey, queue.parseResult(result))
        }
    }
}
