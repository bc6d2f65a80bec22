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
