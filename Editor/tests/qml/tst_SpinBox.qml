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
    }
}
