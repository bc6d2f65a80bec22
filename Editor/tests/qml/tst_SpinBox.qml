import QtQuick 2.15
import QtTest 1.2
import "../../qml/QtControls" as C

// The number box: a value shown one step away is no edit; a step the user takes in the box
// finishes one.
Item {
    id: root
    width: 300
    height: 100

    C.SpinBox { id: box; width: 160; maximumValue: 100; value: 10 }
    Item { id: other; y: 50; width: 10; height: 10; activeFocusOnTab: true }
    SignalSpy { id: finishedSpy; target: box; signalName: "editingFinished" }

    TestCase {
        name: "SpinBox"
        when: windowShown

        function test_onlyTheUsersStepFinishesAnEdit() {
            finishedSpy.clear()
            box.value = 11
            box.value = 10
            compare(finishedSpy.count, 0, "a value set from outside finished an edit")
            mouseClick(box, box.width - box.height / 2, box.height / 2)
            compare(box.value, 11)
            compare(finishedSpy.count, 1, "the arrow step did not finish an edit")
            keyClick(Qt.Key_Up)
            compare(box.value, 12)
            compare(finishedSpy.count, 2, "the key step did not finish an edit")
        }

        // The arrows take the wheel without the focus; their step is the user's all the same.
        function test_aWheelStepOverTheArrowsFinishesAnEdit() {
            other.forceActiveFocus()
            box.value = 10
            finishedSpy.clear()
            mouseWheel(box, box.width - box.height / 2, box.height / 2, 0, 120)
            compare(box.value, 11)
            verify(!box.activeFocus, "the wheel took the focus")
            compare(finishedSpy.count, 1, "the wheel step over the up arrow did not finish an edit")
            mouseWheel(box, box.width - 3 * box.height / 2, box.height / 2, 0, -120)
            compare(box.value, 10)
            compare(finishedSpy.count, 2, "the wheel step over the down arrow did not finish an edit")
            mouseWheel(box, 10, box.height / 2, 0, 120)
            compare(box.value, 10, "the wheel over the text moved an unfocused box")
            compare(finishedSpy.count, 2)
        }
    }
}
