import QtQuick 2.15
import QtTest 1.2
import "../../qml/Controls"

TestCase {
    id: testCase
    name: "CoffeeScriptQueue"

    Component {
        id: compilerComponent
        QtObject {
            property var requests: []
            signal coffeeJsReceived(int key, string result)
            function requestCoffeeJs(key, source) { requests.push({ "key": key, "source": source }) }
        }
    }
    Component { id: queueComponent; CoffeeScriptQueue {} }

    property var compiler
    property var queue

    function init() {
        compiler = createTemporaryObject(compilerComponent, testCase)
        queue = createTemporaryObject(queueComponent, testCase, { "compiler": compiler })
    }

    function test_answerCompletesOnlyTheRequestOfItsKey() {
        var first = []
        var second = []
        queue.getJavaScriptFromCoffeeScript("a = 1", function(result) { first.push(result) })
        queue.getJavaScriptFromCoffeeScript("b = \"2\"", function(result) { second.push(result) })
        compare(compiler.requests.map(function(r) { return r.key }), [0, 1])
        compare(compiler.requests[1].source, "\"b = \\\"2\\\"\"", "the source was not sent as a JSON string")
        compiler.coffeeJsReceived(1, '{"javascript": "var b = \\"2\\";", "error": "", "line": 0}')
        compare(first, [])
        compare(second.length, 1)
        compare(second[0].javascript, "var b = \"2\";")
        verify(queue.running, "the timer stopped while a request waits")
        compiler.coffeeJsReceived(0, "not json")
        compare(first.length, 1)
        compare(first[0].error, "Failed to get JavaScript.")
        verify(!queue.running)
    }

    // Two requests that time out on one tick are answered from the last to the first.
    function test_requestsExpiringTogetherAreAnsweredFromTheLast() {
        var order = []
        queue.getJavaScriptFromCoffeeScript("a = 1", function(result) { order.push("first " + result.error) })
        queue.getJavaScriptFromCoffeeScript("b = 2", function(result) { order.push("second " + result.error) })
        for (var tick = 0; tick < 100; tick++)
            queue.triggered()
        compare(order, ["second Failed to get JavaScript by timeout.", "first Failed to get JavaScript by timeout."])
        verify(!queue.running)
    }

    Component {
        id: waitingCompilerComponent
        QtObject {
            property var queue
            property var requests: []
            signal coffeeJsReceived(int key, string result)
            // Waiting for the companion runs the event loop, where another request may be made.
            function requestCoffeeJs(key, source) {
                requests.push(key)
                if (requests.length === 1)
                    queue.getJavaScriptFromCoffeeScript("b = 2", function(result) {})
            }
        }
    }

    function test_aRequestMadeWhileTheCompanionIsAwaitedGetsItsOwnKey() {
        var waiting = createTemporaryObject(waitingCompilerComponent, testCase)
        var waitingQueue = createTemporaryObject(queueComponent, testCase, { "compiler": waiting })
        waiting.queue = waitingQueue
        var results = []
        waitingQueue.getJavaScriptFromCoffeeScript("a = 1", function(result) { results.push(result.javascript) })
        compare(waiting.requests, [0, 1])
        verify(waitingQueue.running, "the requests would never time out")
        waiting.coffeeJsReceived(1, '{"javascript": "b", "error": "", "line": 0}')
        compare(results, [], "the answer of the other request was taken")
        waiting.coffeeJsReceived(0, '{"javascript": "a", "error": "", "line": 0}')
        compare(results, ["a"])
    }

    function test_unansweredRequestTimesOut() {
        var results = []
        queue.getJavaScriptFromCoffeeScript("a = 1", function(result) { results.push(result) })
        for (var tick = 0; tick < 99; tick++)
            queue.triggered()
        compare(results, [], "timed out before 10 s")
        queue.triggered()
        compare(results.length, 1)
        compare(results[0].error, "Failed to get JavaScript by timeout.")
    }
}
