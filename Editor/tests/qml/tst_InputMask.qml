import QtQuick 2.15
import QtTest 1.2
import "../../qml/Controls"

TestCase {
    name: "InputMask"

    Component { id: maskComponent; InputMaskCounter {} }

    function test_masking_data() {
        return [
            { tag: "one disable, one enable", disables: 1, enables: 1, masked: false },
            { tag: "two disables, one enable", disables: 2, enables: 1, masked: true },
            { tag: "two disables, two enables", disables: 2, enables: 2, masked: false },
            { tag: "three disables, two enables", disables: 3, enables: 2, masked: true }
        ]
    }

    function test_masking(data) {
        var mask = createTemporaryObject(maskComponent, this)
        for (var i = 0; i < data.disables; i++)
            mask.disable()
        for (var j = 0; j < data.enables; j++)
            mask.enable()
        compare(mask.masked, data.masked)
    }

    function test_unpairedEnableDoesNotWeakenTheNextDisable() {
        var mask = createTemporaryObject(maskComponent, this)
        mask.enable()
        mask.disable()
        verify(mask.masked)
        compare(mask.count, 1)
    }

    function test_callbacksRunOnceAfterTheLastEnableInOrder() {
        var mask = createTemporaryObject(maskComponent, this)
        var calls = []
        mask.disable()
        mask.disable()
        mask.addCallback(function() { calls.push("first") })
        mask.addCallback(function() { calls.push("second") })
        mask.enable()
        compare(calls, [], "a callback ran while input was still masked")
        mask.enable()
        compare(calls, ["first", "second"])
        mask.disable()
        mask.enable()
        compare(calls, ["first", "second"], "a callback ran twice")
    }

    function test_callbackRunsAtOnceWhenNotMasked() {
        var mask = createTemporaryObject(maskComponent, this)
        var called = false
        mask.addCallback(function() { called = true })
        verify(called)
    }

    function test_callbackThatMasksAgainKeepsTheMask() {
        var mask = createTemporaryObject(maskComponent, this)
        mask.disable()
        mask.addCallback(function() { mask.disable() })
        mask.enable()
        verify(mask.masked, "the mask lifted although a callback masked input again")
        compare(mask.count, 1)
    }
}
