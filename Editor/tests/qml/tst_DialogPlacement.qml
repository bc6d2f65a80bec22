import QtQuick 2.15
import QtQuick.Window 2.15 as W
import QtTest 1.2
import "../../qml/QtControls" as C
import "../../qml/Js/ScreenFit.js" as ScreenFit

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
            id: wanderer
            x: 10
            y: 10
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

    // Two screens side by side, the right one lower: a window may straddle them.
    function test_windowsFitIntoTheWholeDesktop_data() {
        return [
            { tag: "straddling", place: [1800, 100], fitted: [1800, 100] },
            { tag: "beyond the right end", place: [3100, 100], fitted: [2900, 100] },
            { tag: "beyond the bottom", place: [100, 1100], fitted: [100, 1024] },
            { tag: "left of the left end", place: [-50, -20], fitted: [0, 0] },
        ]
    }

    function test_windowsFitIntoTheWholeDesktop(data) {
        var desktop = ScreenFit.desktopOf([{ "virtualX": 0, "virtualY": 0, "width": 1920, "height": 1080 },
                                           { "virtualX": 1920, "virtualY": 100, "width": 1280, "height": 1124 }])
        var window = { "x": data.place[0], "y": data.place[1], "width": 300, "height": 200 }
        ScreenFit.fitInto(window, desktop)
        compare([window.x, window.y], data.fitted)
    }

    function test_aWindowPartlyOffTheDesktopIsMovedOntoIt() {
        var screen = wanderer.screen
        wanderer.x = screen.virtualX + screen.width - 50
        wanderer.y = screen.virtualY + screen.height - 30
        wanderer.show()
        tryCompare(wanderer, "x", screen.virtualX + screen.width - wanderer.width)
        tryCompare(wanderer, "y", screen.virtualY + screen.height - wanderer.height)
        wanderer.hide()
    }

    function test_aStoredPlacementIsKept() {
        placed.show()
        tryVerify(function() { return placed.visible })
        compare(placed.x, 20)
        compare(placed.y, 30)
        placed.hide()
    }
}
