import QtQuick 2.15
import QtTest 1.2
import Brask.qel 1.0
import "../../qml/Settings"

// The player characters page of the project settings: objects added to several players at once,
// removed with "-", written on OK as one undo step and not at all on Cancel.
Item {
    id: area
    width: 800
    height: 600

    TestCase {
        id: testCase
        name: "PlayerCharactersPage"
        when: windowShown

        Component { id: dialogComponent; ProjectSettingsDialog {} }
        Component { id: objectModelComponent; TreeListModel { dataType: ProjectData.DataTypeObject } }

        readonly property int missingId: 987654
        property var dialog
        property int firstId: -1
        property int secondId: -1
        property int formerPlayerCount: 1

        function initTestCase() {
            var model = createTemporaryObject(objectModelComponent, area)
            UndoRedo.beginSequence("addObject")
            firstId = model.addItem(model.getRootIndex(), ProjectData.getVacantObjectName("hero", 3))
            secondId = model.addItem(model.getRootIndex(), ProjectData.getVacantObjectName("rival", 3))
            UndoRedo.endSequence()
            verify(firstId >= 0 && secondId >= 0)
            formerPlayerCount = ProjectData.getPlayerCount()
            ProjectData.setPlayerCount(3)
            UndoRedo.clear()
        }

        function cleanupTestCase() {
            ProjectData.setPlayerCount(formerPlayerCount)
            UndoRedo.clear()
        }

        function init() {
            dialog = createTemporaryObject(dialogComponent, testCase)
            verify(dialog !== null)
        }

        function cleanup() {
            dialog.close()
            for (var player = 0; player < 4; player++)
                ProjectData.playerCharacterData.clearObjectId(player)
            UndoRedo.clear()
        }

        function open() {
            dialog.focusId = 4
            dialog.show()
            tryCompare(dialog, "visible", true)
            var page = dialog.pages[dialog.currentPage]
            compare(page.objectName, "playerCharactersPage")
            // The columns are shown once the window has laid the page out.
            tryVerify(function() { return page.width > 0 && page.height > 0 })
            return page
        }

        function stored(player) {
            var ids = []
            for (var i = 0; i < ProjectData.getPlayerCharacterDataValue(player, "length"); i++)
                ids.push(ProjectData.getPlayerCharacterDataValue(player, String(i)))
            return ids
        }

        // List rows are made when the view lays itself out.
        function child(parent, name) {
            tryVerify(function() { return findChild(parent, name) !== null }, 5000, name)
            return findChild(parent, name)
        }

        function openAddPanel(page, player) {
            var panel = findChild(page, "playerCharacterAddPanel")
            mouseClick(findChild(page, "add" + player))
            verify(panel.visible)
            compare(panel.players, [player], "the column's own player is checked")
            return panel
        }

        function test_oneObjectIsAddedToSeveralPlayersAndWrittenOnOkAsOneStep() {
            var page = open()
            compare([0, 1, 2, 3].map(function(p) { return findChild(page, "playerColumn" + p).enabled }),
                    [true, true, true, false], "columns beyond the player count are disabled")

            var panel = openAddPanel(page, 0)
            verify(!findChild(panel, "addToPlayer3").enabled)
            mouseClick(findChild(panel, "addToPlayer1"))
            compare(panel.players, [0, 1])
            panel.choose(firstId)
            compare(panel.chosenId, firstId)
            mouseClick(findChild(panel, "addObjectOk"))
            verify(!panel.visible)
            compare(page.idsOf(0), [firstId])
            compare(page.idsOf(1), [firstId])
            compare(page.models[0].get(0).name, ProjectData.getObjectDataValue(firstId, "name"))

            // The object player 2 has already cannot be chosen again while player 2 is checked.
            panel = openAddPanel(page, 1)
            verify(!findChild(panel, "object_" + firstId).enabled)
            verify(findChild(panel, "object_" + secondId).enabled)
            panel.choose(firstId)
            compare(panel.chosenId, -1)
            mouseClick(findChild(panel, "addToPlayer2"))
            panel.choose(secondId)
            mouseClick(findChild(panel, "addToPlayer1"))
            verify(findChild(panel, "object_" + firstId).enabled, "player 3 alone does not have it")
            mouseClick(findChild(panel, "addToPlayer1"))
            mouseClick(findChild(panel, "addObjectOk"))
            compare(page.idsOf(1), [firstId, secondId])
            compare(page.idsOf(2), [secondId])
            // Every column is as tall as the longest list, with room for its plus button.
            for (var p = 0; p < 4; p++) {
                compare(findChild(page, "playerBox" + p).width, 160)
                compare(findChild(page, "playerBox" + p).height, 2 * 32 + 32)
            }

            page.addObject(secondId, [3])
            compare(page.idsOf(3), [], "a player the game does not have gets nothing")

            compare(stored(0), [], "nothing reaches the project before OK")
            dialog.accept()
            compare(stored(0), [firstId])
            compare(stored(1), [firstId, secondId])
            compare(stored(2), [secondId])
            compare(UndoRedo.lastTransactionName(), "changeProjectSetting")
            UndoRedo.undo()
            compare([0, 1, 2].map(stored), [[], [], []])
            verify(!UndoRedo.canUndo, "one step")
        }

        function test_removedEntriesAreWrittenOnOkOnlyAndDeletedObjectsAreDropped() {
            var record = ProjectData.playerCharacterData
            record.addObjectId(0, firstId)
            record.addObjectId(0, missingId)
            record.addObjectId(0, secondId)
            UndoRedo.clear()

            var page = open()
            compare(page.idsOf(0), [firstId, secondId], "a deleted object is listed")
            mouseClick(child(page, "remove0_0"))
            compare(page.idsOf(0), [secondId])
            dialog.close()
            compare(stored(0), [firstId, missingId, secondId], "Cancel writes nothing")
            verify(!UndoRedo.canUndo)

            page = open()
            compare(page.idsOf(0), [firstId, secondId], "the page reads the project again")
            dialog.accept()
            compare(stored(0), [firstId, secondId], "OK keeps the deleted object")
            UndoRedo.undo()
            compare(stored(0), [firstId, missingId, secondId], "undo puts the list back in its order")
            verify(!UndoRedo.canUndo)
        }
    }
}
