import QtQuick 2.15
import QtTest 1.2
import "../../qml/Controls"

TestCase {
    name: "DelayQueue"

    Component { id: queueComponent; DelayQueue {} }

    function test_callbacksRunInOrderOnTheNextTick() {
        var queue = createTemporaryObject(queueComponent, this)
        var calls = []
        queue.add(function() { calls.push(1) })
        queue.add(function() { calls.push(2) })
        queue.add(function() { calls.push(3) })
        compare(calls, [], "a callback ran before the tick")
        tryCompare(queue, "running", false, 1000)
        compare(calls, [1, 2, 3])
    }

    function test_callbackAddedDuringATickWaitsForTheNextTick() {
        var queue = createTemporaryObject(queueComponent, this)
        var calls = []
        var endOfFirstTick = null
        queue.add(function() {
            calls.push("tick 1")
            queue.add(function() { calls.push("tick 2") })
        })
        queue.add(function() {
            calls.push("tick 1, second")
            endOfFirstTick = { "calls": calls.slice(), "nextTickStarted": queue.running }
        })
        tryVerify(function() { return calls.length === 3 }, 1000)
        compare(endOfFirstTick.calls, ["tick 1", "tick 1, second"], "the later callback ran in the same tick")
        verify(endOfFirstTick.nextTickStarted, "no second tick was started")
        compare(calls, ["tick 1", "tick 1, second", "tick 2"])
    }
}
