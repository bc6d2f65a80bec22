import QtQuick 2.15
import QtTest 1.2
import Brask.qel 1.0
import "../../qml/MainWindow/Material"

// Animation-only resources on the material page: added from a picked file, loaded again,
// renamed, each one undo step; a failed load shows its message and leaves nothing to redo.
Item {
    id: area
    width: 900
    height: 500

    QtObject {
        id: applicationWindow
        property var activeMenu: null
        property var exchangeMenu: null
        property string trackingName: ""
        property var alerts: []
        function setTrackingControl(control) {}
        function unsetTrackingControl(control) {}
        function raiseHand(control) {}
        function alert(message, callback, container) { alerts.push(message) }
        function confirm(title, text, callback, container) {}
        function disableInput() {}
        function enableInput() {}
        function disableDelayEnable() {}
    }

    TestCase {
        id: testCase
        name: "AnimOnlyPage"
        when: windowShown

        Component { id: materialComponent; Material { anchors.fill: parent } }

        property var list
        property var page

        function source(name) {
            return SystemService.getLocalFileFromUrl(Qt.resolvedUrl("data/" + name))
        }

        function init() {
            UndoRedo.clear()
            applicationWindow.alerts = []
            var material = createTemporaryObject(materialComponent, area)
            material.subRegion = Gui.SubRegionAnimOnly
            list = findChild(material, "animOnlyList")
            page = findChild(material, "materialAnimOnly")
            verify(list !== null && page !== null)
        }

        function cleanup() {
            while (UndoRedo.canUndo)
                UndoRedo.undo()
            UndoRedo.clear()
        }

        function exists(id) { return ProjectData.getAnimOnlyIdList().indexOf(id) >= 0 }

        function test_addRenameAndUndoEachInOneStep() {
            var id = list.addAnimOnly(source("walk.gif"))
            verify(id >= 0)
            compare(UndoRedo.lastTransactionName(), "addAnimOnly")
            compare(ProjectData.getAnimOnlyDataValue(id, "name"), "walk")
            compare(ProjectData.getAnimOnlyDataValue(id, "srcFilename"), source("walk.gif"))
            tryCompare(page, "animOnlyId", id)
            compare(page.animationNameList, ["default"])
            verify(findChild(page, "animOnlyGif").visible, "a GIF plays in the preview")
            verify(page.filename !== source("walk.gif"), "the page shows the project's own copy")

            list.rename(list.treeListModel.getModelIndexById(id), "hero")
            compare(UndoRedo.lastTransactionName(), "changeAnimOnlyName")
            compare(ProjectData.getAnimOnlyDataValue(id, "name"), "hero")

            UndoRedo.undo()
            compare(ProjectData.getAnimOnlyDataValue(id, "name"), "walk")
            verify(exists(id))
            compare(page.animationNameList, ["default"])
            UndoRedo.undo()
            verify(!exists(id), "adding and loading were one step")
            verify(!UndoRedo.canUndo)
            verify(!page.valid)
            compare(page.animationNameList, [])
        }

        // With an undo step already there, the add changes neither undo nor redo being possible:
        // the page still shows the new resource's file at once.
        function test_aSecondAddShowsItsOwnFile() {
            var first = list.addAnimOnly(source("walk.gif"))
            tryCompare(page, "animOnlyId", first)
            var second = list.addAnimOnly(source("walk.gif"))
            verify(second >= 0 && second !== first)
            compare(page.animOnlyId, second)
            compare(page.filename, ProjectData.getAnimOnlyFilename(second))
            compare(page.animationNameList, ["default"])
            var gif = findChild(page, "animOnlyGif")
            verify(gif.visible, "the preview shows the GIF")
            compare(gif.filename, page.filename)
        }

        function test_updateLoadsTheSourceAgainInOneStep() {
            var id = list.addAnimOnly(source("walk.gif"))
            tryCompare(page, "animOnlyId", id)
            var added = page.filename
            verify(page.load(page.srcFilename))
            compare(UndoRedo.lastTransactionName(), "loadAnimOnly")
            verify(page.filename !== added, "the new load has its own copy")
            UndoRedo.undo()
            verify(page.filename !== "" && SystemService.fileExists(page.filename), "back on a kept copy of the state before")
            compare(page.animationNameList, ["default"])
            UndoRedo.undo()
            verify(!exists(id), "the load was one step of its own")
        }

        function test_aFailedLoadShowsItsMessageAndLeavesNoRedo() {
            var before = ProjectData.getAnimOnlyIdList()
            compare(list.addAnimOnly(source("broken.gif")), -1)
            compare(applicationWindow.alerts.length, 1)
            compare(ProjectData.getAnimOnlyIdList(), before, "the new item went with its failed load")
            verify(!UndoRedo.canRedo)
            verify(!UndoRedo.canUndo)

            // A failed load of an existing resource records nothing: the add before it stays.
            var id = list.addAnimOnly(source("walk.gif"))
            tryCompare(page, "animOnlyId", id)
            verify(!page.load(source("broken.gif")))
            compare(applicationWindow.alerts.length, 2)
            verify(exists(id), "the earlier step is not taken back")
            compare(page.animationNameList, ["default"])
            verify(UndoRedo.canUndo)
            verify(!UndoRedo.canRedo)

            verify(!page.load(source("missing.gif")))
            compare(applicationWindow.alerts.length, 3)
            verify(exists(id))
        }

        // Each animation is listed with its length; a canvas larger than the view opens on the
        // parts the chosen animation draws, here a square about the middle of its bottom edge.
        function test_aWideCanvasOpensOnTheDrawnParts() {
            var id = list.addAnimOnly(source("wide.sspj"))
            verify(id >= 0, "the SpriteStudio project imports")
            tryCompare(page, "animOnlyId", id)
            var names = findChild(page, "animationNameList")
            compare(names.count, 2)
            var label = function(name) {
                var item = findChild(names, "animationName_" + name)
                return item ? item.text : ""
            }
            tryVerify(function() { return label("wide/spin") !== "" }, 5000, "the list shows no rows")
            compare(label("wide/Setup"), "wide/Setup  0s 6f")
            compare(label("wide/spin"), "wide/spin  1s 0f")
            mouseClick(findChild(names, "animationName_wide/spin"))
            var preview = findChild(page, "animOnlyPreview")
            tryCompare(preview, "width", 2000)
            var area = findChild(page, "animOnlyPreviewArea")
            verify(area.viewport.width < 2000 && area.viewport.height < 800)
            compare(area.flickableItem.contentX, 1000 - area.viewport.width / 2)
            compare(area.flickableItem.contentY, 800 - area.viewport.height)
            // A load, undo or redo shows the page afresh, its list made anew.
            area.flickableItem.contentX = 0
            area.flickableItem.contentY = 0
            page.refresh()
            compare(area.flickableItem.contentX, 1000 - area.viewport.width / 2)
            compare(area.flickableItem.contentY, 800 - area.viewport.height)
        }

        function test_openWithoutAFolderSaysSo() {
            var id = list.addAnimOnly(source("walk.gif"))
            tryCompare(page, "animOnlyId", id)
            page.setSrcFilename("/no/such/folder/walk.gif")
            compare(ProjectData.getAnimOnlyDataValue(id, "srcFilename"), "/no/such/folder/walk.gif")
            verify(!page.openFolder())
            compare(applicationWindow.alerts.length, 1)
            UndoRedo.undo()
            compare(ProjectData.getAnimOnlyDataValue(id, "srcFilename"), source("walk.gif"))
        }
    }
}
