import QtQuick 2.15
import QtTest 1.2
import "../../qml/Controls"

// The window shown while the game is waited for: its frame, its Cancel at the bottom right,
// and the input mask it holds for as long as it exists.
Item {
    id: area
    width: 400
    height: 300

    QtObject {
        id: applicationWindow
        property int masks: 0
        function disableInput() { masks++ }
        function enableInput() { masks-- }
        property string trackingName: ""
        function setTrackingControl(control) {}
        function unsetTrackingControl(control) {}
        function raiseHand(control) {}
    }

    TestCase {
        name: "PlayerWaitingDialog"
        when: windowShown

        Component { id: dialogComponent; PlayerWaitingDialog {} }

        // The button of that text below item; it carries no name, so that it reports only the cancel.
        function button(item, text) {
            if (item.text === text && item.clicked !== undefined)
                return item
            var children = item.children || []
            for (var i = 0; i < children.length; i++) {
                var found = button(children[i], text)
                if (found)
                    return found
            }
            return null
        }

        function test_cancelSitsBottomRightAndEndsTheWait() {
            var cancelled = []
            var dialog = dialogComponent.createObject(area, {
                "cancelCallback": function(result) { cancelled.push(result) } })
            compare(applicationWindow.masks, 1)
            dialog.show()
            compare([dialog.width, dialog.height], [160, 80])
            var cancel = button(dialog.contentItem, "Cancel")
            verify(cancel !== null)
            waitForRendering(cancel)
            var corner = cancel.mapToItem(dialog.contentItem, cancel.width, cancel.height)
            verify(corner.x > dialog.width - 20 && corner.y > dialog.height - 20,
                   "Cancel ends at " + corner.x + ", " + corner.y)
            verify(cancel.mapToItem(dialog.contentItem, cancel.width / 2, 0).x > dialog.width / 2, "Cancel is not on the right")
            cancel.clicked()
            compare(cancelled, [false], "the wait is told it failed")
            tryCompare(applicationWindow, "masks", 0)
        }
    }
}
