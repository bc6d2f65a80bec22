import QtQuick 2.15
import QtQuick.Window 2.15 as W
import QtTest 1.2
import "../../qml/QtControls" as C

// Dialogs open over the window they belong to unless they have a place of their own.
TestCase {
    id: testCase
    name: "DialogPlacement"
    when: windowShown

    W.Window {
        id: owner
        x: 100
        y: 100
        width: 600
        height: 400
        visible: true

        C.Window {
            id: fresh
            width: 200
            height: 100
        }
        C.Window {
            id: placed
            x: 20
            y: 30
            width: 200
            height: 100
        }
    }

    function test_aDialogWithoutAPlaceOpensCentredOverItsWindow() {
        compare(fresh.transientParent, owner)
        fresh.show()
        tryCompare(fresh, "x", 300)
        tryCompare(fresh, "y", 250)
        fresh.hide()
    }

    function test_aStoredPlacementIsKept() {
        placed.show()
        tryVerify(function() { return placed.visible })
        compare(placed.x, 20)
        compare(placed.y, 30)
        placed.hide()
    }
}
