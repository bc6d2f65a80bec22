import QtQuick 2.15
import QtTest 1.2
import Brask.qel 1.0
import "../../qml/Controls"
import "../../qml/Dialog"

// Items of a list exported into an archive and imported back as new items, from the list's
// own menu, in one undo step.
Item {
    id: area
    width: 400
    height: 400

    QtObject {
        id: applicationWindow
        // Themed controls offer themselves to the tutorial and withdraw when destroyed.
        property string trackingName: ""
        function setTrackingControl(control) {}
        function unsetTrackingControl(control) {}
        property var activeMenu: null
        property var exchangeMenu: null
        property url importExportFolder: ""
        property var alerts: []
        property var messages: []
        function alert(message, callback, container) { alerts.push(message) }
        function showMessage(message, callback, container) { messages.push(message) }
        function disableInput() {}
        function enableInput() {}
        // As the progress dialog does: done(result) once the job ends, a failure told first.
        function runJob(title, target, cancellable, start, done, container) {
            var ended = function(mode, result) {
                target.finished.disconnect(ended)
                if (!result)
                    alert(target.error, null, container)
                done(result)
            }
            target.finished.connect(ended)
            start()
            if (target.busy)
                return
            target.finished.disconnect(ended)
            alert(target.error, null, container)
            done(false)
        }
    }

    TestCase {
        id: testCase
        name: "AssetExchange"
        when: windowShown

        Component {
            id: paneComponent
            TreeListPane {
                width: 300
                height: 360
                dataType: ProjectData.DataTypeObject
                newItemName: function() { return ProjectData.getVacantObjectName("object", 3) }
            }
        }

        function cleanup() {
            applicationWindow.alerts = []
            applicationWindow.messages = []
            while (UndoRedo.canUndo)
                UndoRedo.undo()
            UndoRedo.clear()
        }

        function test_exportedObjectsComeBackAsNewObjects() {
            var pane = createTemporaryObject(paneComponent, area)
            var id = pane.addItem(null, "traveller")
            verify(id >= 0)
            verify(pane.contextMenu.importMi !== null && pane.contextMenu.exportMi !== null)
            compare(pane.contextMenu.importMi.text, "Import object")
            pane.setSelectedIdList([id])
            tryVerify(function() { return pane.selectedIdList.length === 1 })
            verify(pane.contextMenu.exportMi.enabled)
            pane.contextMenu.exportMi.trigger()
            var dialog = pane.exportDialog
            tryCompare(dialog, "visible", true)
            compare(dialog.rows.length, 2, "the kind's row and the object's")
            var path = testFiles.makeFolder("exchange") + "/objects"
            verify(dialog.exportTo(path))
            tryCompare(dialog, "visible", false)
            compare(testFiles.zipEntries(path + ".tslexport"), ["meta.json", "data/", "data/asset.json", "data/digest.json"])

            var imported = []
            pane.importDialog.callback = function(ids) { imported = ids; pane.refreshPartial() }
            pane.importDialog.openArchive(path + ".tslexport")
            tryCompare(pane.importDialog, "visible", true)
            var rows = pane.importDialog.rows
            compare(rows.length, 2)
            compare(rows[1].name, "traveller(1)")
            verify(!rows[1].caution, "objects are always added anew")
            pane.importDialog.importPreviewed()
            tryCompare(pane.importDialog, "visible", false)
            compare(applicationWindow.messages, ["Export finished.", "Import finished."])
            var ids = imported
            compare(ids.length, 1)
            verify(ids[0] !== id)
            compare(UndoRedo.lastTransactionName(), "import")
            UndoRedo.undo()
            pane.refreshPartial()
            verify(!pane.treeListModel.exists(ids[0]), "one undo takes the import back")
            verify(pane.treeListModel.exists(id))
        }

        // Only a folder as the current row turns the export off; a folder chosen beside it does not.
        function test_theExportFollowsTheCurrentRow() {
            var pane = createTemporaryObject(paneComponent, area)
            var id = pane.addItem(null, "traveller")
            var folder = pane.addFolder()
            verify(id >= 0 && folder >= 0)
            var cases = [{ ids: [id, folder], current: id, exportable: true },
                         { ids: [folder, id], current: folder, exportable: false }]
            for (var i = 0; i < cases.length; i++) {
                pane.setSelectedIdList(cases[i].ids)
                var tree = pane.treeListView
                tryVerify(function() {
                    return tree.selection.currentIndex.valid && tree.treeListModel.data(tree.selection.currentIndex,
                            tree.treeListModel.RoleId) === cases[i].current
                })
                compare(pane.contextMenu.exportMi.enabled, cases[i].exportable, "current " + cases[i].current)
            }
        }

        // The save dialog offers the archive's own suffix; other names stay possible.
        function test_theExportOffersTheArchiveSuffix() {
            var pane = createTemporaryObject(paneComponent, area)
            var fileDialog = findChild(pane.exportDialog, "ExportFileDialog")
            compare(fileDialog.nameFilters[0], "Exported files (*.tslexport)")
            compare(fileDialog.nameFilters.length, 2)
        }

        // An export named ".zip" gets the archive's own suffix, and Import's file dialog lists it.
        function test_theImportListsTheNamesTheExportWrites() {
            var pane = createTemporaryObject(paneComponent, area)
            var id = pane.addItem(null, "enemy")
            verify(id >= 0)
            pane.setSelectedIdList([id])
            tryVerify(function() { return pane.selectedIdList.length === 1 })
            pane.contextMenu.exportMi.trigger()
            tryCompare(pane.exportDialog, "visible", true)
            var path = testFiles.makeFolder("zipped") + "/enemy-export.zip"
            verify(pane.exportDialog.exportTo(path))
            tryCompare(pane.exportDialog, "visible", false)
            verify(SystemService.fileExists(path + ".tslexport"), "the export is no archive by its name")
            verify(!SystemService.fileExists(path))
            var fileDialog = findChild(pane.importDialog, "ImportFileDialog")
            compare(fileDialog.title, "Select a exported file", "the source text its translations look up")
            var filter = fileDialog.nameFilters[0]
            var patterns = filter.slice(filter.indexOf("(") + 1, filter.lastIndexOf(")")).split(" ")
            verify(patterns.some(function(pattern) {
                return new RegExp("^" + pattern.replace(".", "\\.").replace("*", ".*") + "$").test("enemy-export.zip.tslexport")
            }), filter + " hides enemy-export.zip.tslexport")
        }

        // An import that fails after its preview tells why and closes the dialog, whose
        // preview is gone; nothing was added.
        function test_anImportThatFailsClosesItsDialog() {
            var pane = createTemporaryObject(paneComponent, area)
            var id = pane.addItem(null, "runner")
            pane.setSelectedIdList([id])
            tryVerify(function() { return pane.selectedIdList.length === 1 })
            pane.contextMenu.exportMi.trigger()
            tryCompare(pane.exportDialog, "visible", true)
            var path = testFiles.makeFolder("vanishing") + "/runner"
            verify(pane.exportDialog.exportTo(path))
            tryCompare(pane.exportDialog, "visible", false)
            pane.importDialog.openArchive(path + ".tslexport")
            tryCompare(pane.importDialog, "visible", true)
            var before = ProjectData.getObjectIdList().length
            verify(testFiles.truncateFile(path + ".tslexport", 0))
            pane.importDialog.importPreviewed()
            tryCompare(applicationWindow.alerts, "length", 1)
            tryCompare(pane.importDialog, "visible", false)
            compare(ProjectData.getObjectIdList().length, before)
        }

        function test_aFailedImportIsToldAndChangesNothing() {
            var pane = createTemporaryObject(paneComponent, area)
            var before = ProjectData.getObjectIdList().length
            var depth = UndoRedo.canUndo
            pane.importDialog.openArchive(testFiles.makeFolder("none") + "/missing.tslexport")
            verify(!pane.importDialog.visible)
            compare(applicationWindow.alerts.length, 1)
            compare(ProjectData.getObjectIdList().length, before)
            compare(UndoRedo.canUndo, depth)
        }

        Component {
            id: assetRowsComponent
            ListView { width: 300; height: 100; delegate: AssetRow {} }
        }

        // A row whose item the project already holds carries the caution mark, and only such a row.
        function test_onlyARowThatNeedsCautionCarriesTheMark() {
            var list = createTemporaryObject(assetRowsComponent, area, {
                "model": [{ "name": "Image", "folder": true, "caution": true },
                          { "name": "a.png", "folder": false, "caution": true },
                          { "name": "b.png", "folder": false, "caution": false }] })
            tryVerify(function() { return list.itemAtIndex(2) !== null })
            var marks = [0, 1, 2].map(function(i) {
                var mark = findChild(list.itemAtIndex(i), "caution")
                return mark.visible && mark.width === 16 && mark.status === Image.Ready
            })
            compare(marks, [true, true, false])
        }

        Component {
            id: assetTreeComponent
            AssetTree { width: 300; height: 200; title: "Asset list" }
        }

        // The rows form a two-level tree under its column title: a click on a kind closes it,
        // hiding its items only, and a second click opens it again.
        function test_aKindOfTheAssetTreeOpensAndCloses() {
            var tree = createTemporaryObject(assetTreeComponent, area, {
                "rows": [{ "name": "Image", "type": 2, "folder": true }, { "name": "a.png", "type": 2 },
                         { "name": "b.png", "type": 2 }, { "name": "Operation key", "type": 20, "folder": true },
                         { "name": "key", "type": 20 }, { "name": "Particle image", "type": 20, "folder": true },
                         { "name": "spark.png", "type": 20 }] })
            compare(findChild(tree.headerItem, "assetListTitle").text, "Asset list", "the tree has no column title")
            var shown = function() {
                var out = []
                for (var i = 0; i < tree.count; i++) {
                    tree.positionViewAtIndex(i, ListView.Contain)
                    var line = tree.itemAtIndex(i)
                    out.push(line !== null && line.visible && line.height > 0)
                }
                return out
            }
            tryVerify(function() { return tree.itemAtIndex(0) !== null })
            compare(shown(), [true, true, true, true, true, true, true], "new rows are not open")
            var arrow = function(i) {
                var source = findChild(tree.itemAtIndex(i), "folderArrow").source.toString()
                return source.substring(source.lastIndexOf("/") + 1)
            }
            compare(arrow(3), "header_arrow_down.png")
            tree.positionViewAtBeginning()
            mouseClick(tree.itemAtIndex(3))
            compare(shown(), [true, true, true, true, false, true, true], "the click closed more or less than its kind")
            compare(arrow(3), "header_arrow_right.png")
            mouseClick(tree.itemAtIndex(1))
            compare(shown(), [true, true, true, true, false, true, true], "a click on an item closed its kind")
            mouseClick(tree.itemAtIndex(3))
            compare(shown(), [true, true, true, true, true, true, true], "the second click did not open the kind")
            tree.rows = tree.rows.slice(0, 3)
            compare(tree.closedFolders, [])
        }

        // Each row shows the 24-pixel icon of its kind; an animation's follows its type, and a kind
        // without an icon of its own shows the stop sign.
        function test_eachRowShowsTheIconOfItsKind() {
            var cases = [[{ "type": 0, "folder": true }, "scene.png"], [{ "type": 1 }, "tileset.png"],
                         [{ "type": 2 }, "image.png"], [{ "type": 3 }, "font.png"], [{ "type": 4 }, "text.png"],
                         [{ "type": 5 }, "movie.png"], [{ "type": 6 }, "sound.png"], [{ "type": 7 }, "sound.png"],
                         [{ "type": 8 }, "voice.png"], [{ "type": 9 }, "variable.png"], [{ "type": 10 }, "switch.png"],
                         [{ "type": 11 }, "animOnly.png"], [{ "type": 12 }, "object.png"], [{ "type": 16 }, "plugin.png"],
                         [{ "type": 13, "animationType": 0 }, "motion.png"],
                         [{ "type": 13, "animationType": 1 }, "effect.png"],
                         [{ "type": 13, "animationType": 2 }, "particle.png"],
                         [{ "type": 13, "folder": true }, "motion.png"], [{ "type": 20 }, "stop.png"]]
            var list = createTemporaryObject(assetRowsComponent, area, {
                "height": 24 * cases.length, "model": cases.map(function(c) { return c[0] }) })
            for (var i = 0; i < cases.length; i++) {
                tryVerify(function() { return list.itemAtIndex(i) !== null }, 1000, "row " + i)
                var icon = findChild(list.itemAtIndex(i), "kindIcon")
                var source = icon.source.toString()
                compare(source.substring(source.lastIndexOf("/") + 1), cases[i][1], "type " + cases[i][0].type)
                tryCompare(icon, "status", Image.Ready)
                compare(icon.width, 24)
            }
        }
    }
}
