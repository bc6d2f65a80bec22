import QtQuick 2.15
import QtTest 1.2
import "../../qml/Controls"

// The counted input mask, and the mask over a window that gives the keys back when it lifts.
Item {
    id: area
    width: 200
    height: 200

    TestCase {
        id: testCase
        name: "InputMask"
        when: windowShown

        Component { id: maskComponent; InputMaskCounter {} }
        Component {
            id: screenComponent
            Item {
                property alias field: field
                property alias fallback: fallback
                property alias mask: mask
                anchors.fill: parent
                TextInput { id: field; width: 100; height: 20 }
                Item { id: fallback; anchors.fill: parent }
                DisableInput { id: mask; fallbackFocus: fallback }
            }
        }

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

        // The window's mask still holds while its callbacks run; a control's own mask has lifted.
        function test_theMaskACallbackFinds_data() {
            return [
                { tag: "the window's counter", liftsFirst: false, maskedInCallback: true },
                { tag: "a mask that lifts first", liftsFirst: true, maskedInCallback: false }
            ]
        }

        function test_theMaskACallbackFinds(data) {
            var mask = createTemporaryObject(maskComponent, this, { "liftsFirst": data.liftsFirst })
            var seen = []
            mask.disable()
            mask.addCallback(function() { seen.push(mask.masked) })
            mask.enable()
            compare(seen, [data.maskedInCallback])
            verify(!mask.masked)
        }

        function test_aControlsOwnMaskIsOpenForItsCallbacks() {
            var screen = createTemporaryObject(screenComponent, area)
            var seen = []
            screen.mask.disableInput()
            screen.mask.addInputEnabledCallback(function() { seen.push(screen.mask.enabled) })
            screen.mask.enableInput()
            compare(seen, [false])
        }

        function test_callbackThatMasksAgainKeepsTheMask() {
            var mask = createTemporaryObject(maskComponent, this)
            mask.disable()
            mask.addCallback(function() { mask.disable() })
            mask.enable()
            verify(mask.masked, "the mask lifted although a callback masked input again")
            compare(mask.count, 1)
        }

        // The keys go back where they were when the mask lifts, or to the fallback when that item
        // is out of sight, so a window's shortcuts work again after a job.
        function test_theKeysComeBackWhenTheMaskLifts_data() {
            return [
                { tag: "to the item that had them", hideField: false, focused: "field" },
                { tag: "to the fallback when that item is hidden", hideField: true, focused: "fallback" }
            ]
        }

        function test_theKeysComeBackWhenTheMaskLifts(data) {
            var screen = createTemporaryObject(screenComponent, area)
            screen.field.forceActiveFocus()
            screen.mask.disableInput()
            verify(screen.mask.activeFocus, "the mask let the keys through")
            if (data.hideField)
                screen.field.visible = false
            screen.mask.enableInput()
            verify(screen[data.focused].activeFocus, "the keys stayed with the lifted mask")
            screen.field.visible = true

            // Masked again while the mask still held the keys, they do not stay with it.
            screen.mask.forceActiveFocus()
            screen.mask.disableInput()
            screen.mask.enableInput()
            verify(!screen.mask.activeFocus)
            verify(screen.fallback.activeFocus)
        }
    }
}
