import QtQuick 2.15
import QtTest 1.2
import QtQuick.Window 2.15
import Brask.qel 1.0
import "../../qml/Controls"
import "../../qml/MainWindow/Scene"
import "../../qml/MainWindow/Transition"

// Scenes show their pictures: the scene list's rows in the picture display, the screens of
// the flow; a new scene is set up in the settings dialog before it is made.
Item {
    id: area
    width: 600
    height: 500

    SceneCaptureItem { id: captureService }

    QtObject {
        id: applicationWindow
        property var activeMenu: null
        property var exchangeMenu: null
        function disableInput() {}
        function enableInput() {}
        function captureSceneImage(sceneId, layerIndex, callback, argument, options) {
            captureService.captureImage(sceneId, layerIndex, callback, argument, options)
        }
        function refreshSceneIcon(sceneId, onlyMissing) { captureService.refreshIcon(sceneId, onlyMissing) }
        // The answer the questions get, and how many were asked.
        property int answer: 1
        property int questions: 0
        function confirm(title, text, callback) { questions++; callback(answer) }
        function alert(message) {}
        function setTrackingControl() {}
        function unsetTrackingControl() {}
        function raiseHand(control) {}
        function addDelayCallback(callback) { Qt.callLater(callback) }
        function requestActivate() {}
    }

    TestCase {
        id: testCase
        name: "SceneThumbnails"
        when: windowShown

        Component { id: listComponent; SceneList { width: 400; height: 400; simpleDisplay: true } }
        Component { id: spyComponent; SignalSpy {} }
        Component { id: canvasComponent; TransitionFlowCanvas { width: 400; height: 400 } }
        Component { id: sceneItemComponent; SceneItem { scaling: 0.25 } }
        Component { id: captureWindowComponent; SceneCapture {} }
        Component {
            id: portalsComponent
            TreeListPane {
                width: 200
                height: 200
                dataType: ProjectData.DataTypeTransitionPortal
                newItemName: function() { return ProjectData.getVacantTransitionPortalName("portal_", 3) }
            }
        }

        property var pane
        property var model

        function inSequence(edit) {
            UndoRedo.beginSequence("test")
            var result = edit()
            UndoRedo.endSequence()
            return result
        }

        // Captured pictures are written to the project's cache folder, so the scenes need one.
        function initTestCase() {
            ProjectData.setProjectFilename(testFiles.makeProject("Thumbnails"))
        }

        function cleanupTestCase() {
            ProjectData.setProjectFilename("")
        }

        function init() {
            applicationWindow.answer = 1
            applicationWindow.questions = 0
            UndoRedo.clear()
            pane = createTemporaryObject(listComponent, area)
            model = pane.treeListModel
        }

        function cleanup() {
            while (UndoRedo.canUndo)
                UndoRedo.undo()
            UndoRedo.clear()
        }

        function redScene(name) {
            return inSequence(function() {
                var id = model.addItem(model.getRootIndex(), name)
                ProjectData.setSceneDataValue(id, "bgColorR", 255)
                return id
            })
        }

        // Every row icon showing the address, found among the view's delegates.
        function rowIcons(item, text, found) {
            found = found || []
            for (var i = 0; i < item.children.length; i++) {
                var child = item.children[i]
                if (child.objectName === "treeRowIcon" && String(child.source).indexOf(text) >= 0)
                    found.push(child)
                rowIcons(child, text, found)
            }
            return found
        }

        function test_thePictureDisplayShowsEachScenesPicture() {
            var id = redScene("red")
            // The choice is kept between sessions: start from the name display.
            pane.simpleDisplay = true
            pane.treeListView.refresh()
            compare(pane.iconOf(id, false), "../../icon/scene.png")
            compare(pane.iconOf(id, true), "../../icon/mini_folder.png")
            pane.switchIcons()
            verify(!pane.simpleDisplay)
            compare(pane.treeListView.rowHeight, 64)
            var address = "image://sceneimage/" + id + "?"
            tryVerify(function() { return rowIcons(pane.treeListView, address).some(function(icon) {
                return icon.status === Image.Ready && icon.sourceSize.width === 160 }) }, 5000,
                      "the missing picture is captured and shown")
            var icon = rowIcons(pane.treeListView, address).filter(function(i) { return i.status === Image.Ready })[0]
            compare(icon.width, 80, "a picture row's image is 80 wide")
            pane.switchIcons()
            compare(pane.treeListView.rowHeight, 24)
        }

        // The scene menu ends with the picture, the settings, the icons and the start, in this order.
        function test_theSceneMenuEndsInItsOrder() {
            var texts = []
            for (var i = 0; i < pane.contextMenu.items.length; i++)
                texts.push(pane.contextMenu.items[i].text)
            var tail = texts.slice(texts.indexOf("Save scene as image file"))
            compare(tail, ["Save scene as image file", "Scene settings", "Switch icons", "Set to a start scene"])
        }

        function test_aNewSceneIsSetUpInTheDialogAndMadeInOneStep() {
            pane.createHandler()
            var dialog = pane.settingsDialog
            tryVerify(function() { return dialog.visible })
            verify(dialog.isNew)
            var name = dialog.sceneName
            verify(name.indexOf("scene") === 0, name)
            compare(findChild(dialog.contentItem, "limitArea") !== null, true)
            findChild(dialog.contentItem, "memo").text = "new one"
            dialog.accept()
            verify(!dialog.visible)
            tryVerify(function() { return pane.selectedIdList.length === 1 })
            var id = pane.selectedIdList[0]
            compare(ProjectData.getSceneDataValue(id, "name"), name)
            compare(ProjectData.getSceneDataValue(id, "memo"), "new one")
            compare(ProjectData.getSceneDataValue(id, "screenAutoScrollDirection"), 270)
            compare(ProjectData.getSceneDataValue(id, "limitAreaWidth"), ProjectData.screenWidth)
            compare(ProjectData.getSceneDataValue(id, "limitCameraHeight"), ProjectData.screenHeight)
            UndoRedo.undo()
            verify(!model.exists(id), "one undo takes the whole new scene back")
        }

        // The pane's scene follows the chosen row, telling of every change; closing the project
        // lets go of it.
        function test_theScenePaneFollowsTheChosenSceneUntilUnloaded() {
            var first = redScene("first")
            var second = redScene("second")
            pane.refreshPartial()
            var updates = createTemporaryObject(spyComponent, testCase, { "target": pane, "signalName": "settingUpdated" })
            pane.setSelectedIdList([first])
            tryCompare(pane, "sceneId", first)
            var counted = updates.count
            verify(counted > 0)
            pane.setSelectedIdList([second])
            tryCompare(pane, "sceneId", second)
            verify(updates.count > counted)
            pane.settingsDialog.sceneId = second
            pane.unload()
            compare(pane.sceneId, -1)
            compare(pane.selectedIdList, [])
            compare(pane.focusId, -1)
            compare(pane.settingsDialog.sceneId, -1)
        }

        // The settings of a scene rename it: its own name asks nothing, another scene's name
        // asks for the numbered one (No keeps the dialog open), all in the settings' one step.
        function test_aScenesSettingsRenameItAskingAboutATakenName() {
            redScene("first")
            var id = redScene("second")
            pane.refreshPartial()
            var dialog = pane.settingsDialog
            pane.addUpdateScene(null, id)
            tryVerify(function() { return dialog.visible })
            compare(dialog.sceneName, "second")
            verify(findChild(dialog.contentItem, "sceneName").visible)
            findChild(dialog.contentItem, "memo").text = "kept"
            dialog.accept()
            compare(applicationWindow.questions, 0)
            verify(!dialog.visible)
            compare(ProjectData.getSceneDataValue(id, "memo"), "kept")

            var valid = ProjectData.getValidSceneName("first")
            pane.addUpdateScene(null, id)
            dialog.sceneName = "first"
            applicationWindow.answer = 0
            dialog.accept()
            compare(applicationWindow.questions, 1)
            verify(dialog.visible, "No keeps the dialog open")
            compare(ProjectData.getSceneDataValue(id, "name"), "second")
            applicationWindow.answer = 1
            dialog.accept()
            verify(!dialog.visible)
            compare(ProjectData.getSceneDataValue(id, "name"), valid)
            compare(model.data(model.getModelIndexById(id), model.RoleName), valid, "the list shows the new name")
            compare(UndoRedo.lastTransactionName(), "updateScene")
            UndoRedo.undo()
            compare(ProjectData.getSceneDataValue(id, "name"), "second")
            compare(ProjectData.getSceneDataValue(id, "memo"), "kept", "the name went in the settings' own step")
        }

        // Requests waiting for the same picture share one capture; a failing callback does not
        // stop the queue.
        function test_theCaptureQueueMergesAndSurvivesFailingCallbacks() {
            var id = redScene("queued")
            var calls = []
            var captured = 0
            // The captures stored when each merged callback ran: one capture serves both. The
            // list's own icon request for the new scene may come in between.
            var seen = {}
            var updated = function(sceneId) { if (sceneId === id) captured++ }
            ProjectData.sceneImageCacheUpdated.connect(updated)
            captureService.captureImage(id, -1, function(arg) { throw new Error("callback fails") }, "first", {})
            captureService.captureImage(id, -1, function(arg) { seen.a = captured; calls.push("a:" + arg) }, "same", {})
            captureService.captureImage(id, -1, function(arg) { seen.b = captured; calls.push("b:" + arg) }, "same", {})
            captureService.captureImage(-1, -1, function(arg) { calls.push("none") }, "x", {})
            tryVerify(function() { return calls.length === 2 && !captureService.capturing }, 5000)
            compare(calls, ["a:same", "b:same"])
            compare(seen.a, seen.b, "the two merged requests were captured apart")
            verify(seen.a >= 2, "the first request and the merged ones were not captured apart")
            ProjectData.sceneImageCacheUpdated.disconnect(updated)
        }

        // A navigator capture of a scene of 2560 x 720 dots asks for 160 x 45 pixels at scale
        // 0.0625; without a target size the whole scene is captured at scale 1.
        function test_aTargetSizeScalesTheCaptureAndNoneCapturesAtFullSize() {
            var id = redScene("wide")
            inSequence(function() {
                ProjectData.setScreenWidthHeight(1280, 720)
                ProjectData.setSceneDataValue(id, "horzScreenCount", 2)
                ProjectData.setSceneDataValue(id, "vertScreenCount", 1)
            })
            var cases = [[{ "targetSize": { "width": 160, "height": 45 } }, 0.0625, Qt.size(160, 45)],
                         [{}, 1, Qt.size(2560, 720)]]
            for (var i = 0; i < cases.length; i++) {
                var done = false
                captureService.captureImage(id, -1, function() { done = true }, "size" + i, cases[i][0])
                tryVerify(function() { return done }, 5000)
                verify(captureService.lastCaptured)
                compare(captureService.scaling, cases[i][1])
                var picture = createTemporaryQmlObject("import QtQuick 2.15; Image { cache: false }", area)
                picture.source = "image://sceneimage/" + id + "?imageCache=1&" + i
                tryCompare(picture, "status", Image.Ready)
                compare(picture.sourceSize, cases[i][2])
            }
        }

        // Where scenes are captured in a window of their own, it stands beyond the desktop's
        // bottom-right corner at the drawing's size, and the scene's picture is what it renders.
        function test_theCaptureWindowRendersTheSceneBeyondTheDesktop() {
            var id = redScene("in its window")
            var window = createTemporaryObject(captureWindowComponent, area)
            window.show()
            compare(window.x, Screen.desktopAvailableWidth + 16)
            compare(window.y, Screen.desktopAvailableHeight + 16)
            var target = Qt.size(160, Math.round(160 * ProjectData.flipScreenHeight / ProjectData.flipScreenWidth))
            var result = null
            window.captureImage(id, -1, function(arg, captured) { result = [arg, captured] }, "window",
                                { "targetSize": { "width": target.width, "height": target.height } })
            tryVerify(function() { return result !== null }, 5000)
            compare(result, ["window", true])
            compare(Qt.size(window.width, window.height), target)
            var picture = createTemporaryQmlObject("import QtQuick 2.15; Image { cache: false }", area)
            picture.source = "image://sceneimage/" + id + "?imageCache=1&window"
            tryCompare(picture, "status", Image.Ready)
            compare(picture.sourceSize, target)
            waitForRendering(picture)
            var color = testFiles.shownColor(picture, target.width / 2, target.height / 2)
            verify(color.valid && color.r > 0.8 && color.g < 0.3 && color.b < 0.3, "the picture is not the red scene")
        }

        function test_flowScreensShowTheirScenesPictures() {
            var id = redScene("flow")
            var screenId = inSequence(function() { return ProjectData.appendNewTransitionFlowScreen(true, id, 40, 40) })
            verify(screenId >= 0)
            var canvas = createTemporaryObject(canvasComponent, area)
            canvas.refresh()
            var mouseArea = findChild(canvas, "transitionFlowMouseArea")
            var screen = canvas.screens.filter(function(s) { return s.id === screenId })[0]
            verify(screen !== undefined)
            // Where the picture goes: at the screen's left, after an 8-unit margin.
            var x = screen.x + 14 - canvas.originX, y = screen.y + screen.height / 2 - canvas.originY
            var isRed = function() {
                var color = testFiles.shownColor(mouseArea, x, y)
                return color.valid && color.r > 0.8 && color.g < 0.3 && color.b < 0.3
            }
            waitForRendering(canvas)
            tryVerify(function() { return testFiles.shownColor(mouseArea, x, y).valid }, 5000, "the canvas shows nothing")
            tryVerify(isRed, 5000, "the screen shows the captured picture")
        }

        // A preview shows the scene as the game does: its portal areas are the editor's marks.
        function test_aScenePreviewDrawsNoPortalAreas() {
            var id = redScene("with a portal")
            var portals = createTemporaryObject(portalsComponent, area)
            var portalId = portals.addPortal(0, id, 0, 0, 0)
            verify(portalId >= 0)
            inSequence(function() {
                var values = { "width": 400, "height": 300 }
                for (var name in values)
                    ProjectData.setTransitionPortalAreaValue(portalId, 0, name, values[name])
            })
            var preview = createTemporaryObject(sceneItemComponent, area, { "sceneId": id })
            waitForRendering(preview)
            var isPlainRed = function() {
                var color = testFiles.shownColor(preview, 20, 20)
                return color.valid && color.r > 0.9 && color.g < 0.1 && color.b < 0.1
            }
            tryVerify(function() { return testFiles.shownColor(preview, 20, 20).valid }, 5000, "the preview shows nothing")
            tryVerify(isPlainRed, 2000, "the portal area darkens the preview: " + testFiles.shownColor(preview, 20, 20))
        }
    }
}
