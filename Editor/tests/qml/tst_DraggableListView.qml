import QtQuick 2.15
import QtTest 1.2
import "../../qml/Controls"

// Mouse events reach items only below a plain root item.
Item {
    id: area
    width: 300
    height: 300

    TestCase {
        id: testCase
        name: "DraggableListView"
        when: windowShown

        Component { id: modelComponent; FakeRowListModel {} }
        Component { id: listComponent; DraggableListView { width: 300; height: 200 } }

        property var model
        property var list
        property var clicks: []

        function init() {
            clicks = []
            model = createTemporaryObject(modelComponent, area)
            var names = ["one", "two", "three", "four"]
            names.forEach(function(name, i) {
                model.append({ "id": i + 1, "name": name, "icon": "", "selected": false,
                               "cellIndex": 0, "autoGen": false })
            })
            list = createTemporaryObject(listComponent, area, { "listViewModel": model, "objectName": "frameListView" })
            list.clickedCallback = function(id, ids) { clicks.push([id, Array.from(ids)]) }
        }

        // Row centres: rows are 32 high.
        function clickRow(row, modifiers) {
            mouseClick(list, 100, row * 32 + 16, Qt.LeftButton, modifiers || Qt.NoModifier)
        }

        function test_selection_data() {
            return [
                { tag: "plain clicks", clicks: [[0], [2]], selected: [3] },
                { tag: "ctrl adds", clicks: [[0], [2, Qt.ControlModifier]], selected: [1, 3] },
                { tag: "ctrl removes", clicks: [[0], [2, Qt.ControlModifier], [0, Qt.ControlModifier]], selected: [3] },
                { tag: "shift spans", clicks: [[1], [3, Qt.ShiftModifier]], selected: [2, 3, 4] }
            ]
        }

        function test_selection(data) {
            data.clicks.forEach(function(click) { clickRow(click[0], click[1]) })
            compare(model.selectedIdList, data.selected)
        }

        function test_singleSelectionReportsTheRow() {
            clickRow(1)
            compare(clicks, [[2, [2]]])
        }

        function test_dragMovesTheSelectedRowsAsOneStep() {
            clickRow(0)
            clickRow(1, Qt.ControlModifier)
            mousePress(list, 100, 16)
            // Drop areas hear of a moved drag in a later event: let each move be delivered.
            for (var y = 20; y <= 112; y += 4)
                mouseMove(list, 100, y, 5, Qt.LeftButton)
            mouseRelease(list, 100, 112)
            compare(model.moves.length, 1, "the drag made no move or several")
            compare(model.moves[0][2], [1, 2])
            compare(model.moves[0][0], 0)
            verify(model.moves[0][1] > 0, "the rows did not move down")
        }

        function test_pressAndReleaseWithoutMovingIsAClick() {
            mousePress(list, 100, 48)
            mouseRelease(list, 100, 48)
            compare(model.moves, [])
            compare(model.selectedIdList, [2])
        }
    }
}
