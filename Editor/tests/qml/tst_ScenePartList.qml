import QtQuick 2.15
import QtTest 1.2
import Brask.qel 1.0
import "../../qml/Controls"
import "../../qml/MainWindow/Scene"

// Deleting scene parts from their list: the last camera of a scene stays with a notice, the
// other parts go in one undo step, and the question depends on whether a folder is among them.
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
        property var questions: []
        property var alerts: []
        function disableInput() {}
        function enableInput() {}
        function confirm(title, text, callback, container) { questions.push({ "title": title, "text": text, "callback": callback }) }
        function confirmDataDelete(name, callback, container) { confirm("Delete data", name, callback, container) }
        function confirmFolderDelete(name, callback, container) { confirm("Delete folder", name, callback, container) }
        function alert(message, callback, container) { alerts.push(message) }
        function answer(value) { questions.shift().callback(value) }
        property int masks: 0
        function disableDelayEnable() { masks++ }
        property var links: []
        function jumpLink(link) { links.push(link) }
    }

    TestCase {
        id: testCase
        name: "ScenePartList"
        when: windowShown

        Component { id: scenesComponent; TreeListModel { dataType: ProjectData.DataTypeScene } }
        Component { id: partsComponent; ScenePartList { width: 300; height: 360; partType: Gui.PartTypeOthers } }

        property var parts
        property var model
        property var cameras: []
        property int folder: -1

        function inSequence(edit) {
            UndoRedo.beginSequence("test")
            var result = edit()
            UndoRedo.endSequence()
            return result
        }

        // A scene with its first camera, a second camera and a third one in a folder.
        function init() {
            UndoRedo.clear()
            var scenes = createTemporaryObject(scenesComponent, testCase)
            var sceneId = inSequence(function() { return scenes.addItem(scenes.getRootIndex(), "stage") })
            parts = createTemporaryObject(partsComponent, area, { "sceneId": sceneId })
            model = parts.treeListModel
            model.refresh()
            var first = model.data(model.index(0, 0, model.getRootIndex()), model.RoleId)
            var second = inSequence(function() { return model.addItem(model.getRootIndex(), "camera 2") })
            model.refreshPartial()
            folder = inSequence(function() { return model.addFolder(model.getRootIndex()) })
            model.refreshPartial()
            var third = inSequence(function() { return model.addItem(model.getModelIndexById(folder), "camera 3") })
            model.refreshPartial()
            cameras = [first, second, third]
            applicationWindow.questions = []
            applicationWindow.alerts = []
        }

        function cleanup() {
            while (UndoRedo.canUndo)
                UndoRedo.undo()
            UndoRedo.clear()
        }

        function test_theCanvasDeletesAllButTheLastCamera() {
            verify(parts.deleteItemMulti(cameras, true))
            compare(applicationWindow.questions.length, 0, "the canvas asks nothing")
            compare(applicationWindow.alerts, ["An initial camera cannot be removed."])
            verify(!model.exists(cameras[0]) && !model.exists(cameras[1]))
            verify(model.exists(cameras[2]), "the last camera stays")
            compare(UndoRedo.lastTransactionName(), "setObjectPartMulti")
            UndoRedo.undo()
            model.refreshPartial()
            verify(model.exists(cameras[0]) && model.exists(cameras[1]), "one undo brings both back")
        }

        // The canvas beside the list hears of the parts that went, not of the camera that
        // stayed: it keeps that camera focused.
        function test_theCanvasHearsOnlyOfThePartsDeleted() {
            var canvas = createTemporaryQmlObject("import QtQuick 2.15; QtObject { property var deleted: null; "
                                                  + "function itemDeleted(ids) { deleted = ids } }", testCase)
            parts.layoutScreen = canvas
            verify(parts.deleteItemMulti(cameras, true))
            compare(canvas.deleted, [cameras[0], cameras[1]], "the kept camera is reported deleted")
            canvas.deleted = null
            verify(parts.deleteItemMulti([cameras[2]], true))
            compare(canvas.deleted, [], "the refused last camera is reported deleted")
        }

        function test_theQuestionDependsOnAFolder_data() {
            return [
                { tag: "parts", ids: function() { return [cameras[0]] }, title: "Delete data", sequence: "setObjectPartMulti(3)" },
                { tag: "a folder", ids: function() { return [folder] }, title: "Delete folder", sequence: "setObjectPartMulti(2)" },
            ]
        }

        function test_theQuestionDependsOnAFolder(data) {
            var ids = data.ids()
            parts.deleteItemMulti(ids, false)
            compare(applicationWindow.questions.length, 1)
            compare(applicationWindow.questions[0].title, data.title)
            applicationWindow.answer(0)
            verify(model.exists(ids[0]), "No deletes nothing")
            parts.deleteItemMulti(ids, false)
            applicationWindow.answer(1)
            verify(!model.exists(ids[0]))
            compare(UndoRedo.lastTransactionName(), data.sequence)
        }

        // The drawn rows' names, found among the view's delegates.
        function rowNames(item, found) {
            found = found || []
            for (var i = 0; i < item.children.length; i++) {
                var child = item.children[i]
                if (child.objectName === "treeRowName" && child.visible && child.text !== "")
                    found.push(child)
                rowNames(child, found)
            }
            return found
        }

        function nameRow(text) {
            var rows = rowNames(parts).filter(function(row) { return row.text === text })
            return rows.length === 1 ? rows[0] : null
        }

        function test_aLockedPartIsDrawnFaintAndAnEmptyNameAsAQuestionMark() {
            tryVerify(function() { return nameRow("camera 2") !== null })
            compare(nameRow("camera 2").opacity, 1)
            model.setProperty(cameras[1], "locked", true)
            // The rows may be made anew meanwhile: each look finds the row that shows now.
            tryVerify(function() { var row = nameRow("camera 2"); return row !== null && row.opacity === 0.5 })
            compare(findChild(nameRow("camera 2").parent, "partFlag_locked").opacity, 0.5, "the lock is drawn faint too")
            compare(findChild(nameRow("camera 2").parent, "partFlag_visible").opacity, 1)
            var first = model.data(model.getModelIndexById(cameras[0]), model.RoleName)
            compare(nameRow(first).opacity, 1)
            ProjectData.setScenePartDataValue(true, parts.sceneId, cameras[0], "name", "")
            model.updateName(cameras[0], "")
            tryVerify(function() { return nameRow("?") !== null }, 5000, "an empty name shows as ?")
        }

        // A folder holding locked and unlocked parts draws its lock fainter than a locked part.
        function test_aPartlyLockedFolderDrawsItsLockFainter() {
            inSequence(function() { return model.addItem(model.getModelIndexById(folder), "camera 4") })
            model.refreshPartial()
            model.setProperty(cameras[2], "locked", true)
            var folderName = model.data(model.getModelIndexById(folder), model.RoleName)
            tryVerify(function() { return nameRow(folderName) !== null })
            tryCompare(findChild(nameRow(folderName).parent, "partFlag_locked"), "opacity", 0.25)
            compare(findChild(nameRow(folderName).parent, "partFlag_visible").opacity, 1)
        }

        // The pane tells its host what its view reports: a part's flag clicked in the tree, a
        // folder's flag for all its parts, and every change of the selection.
        function test_thePaneReportsFlagClicksAndSelections() {
            var reports = []
            var report = function(name) { return function(id) { reports.push(id === undefined ? name : name + " " + id) } }
            parts.itemUpdated.connect(report("item"))
            parts.itemsUpdated.connect(report("items"))
            parts.selectedIdListChanged2.connect(function(ids) { reports.push("selected " + ids.join(",")) })
            tryVerify(function() { return nameRow("camera 2") !== null })
            mouseClick(findChild(nameRow("camera 2").parent, "partFlag_visible"))
            compare(model.data(model.getModelIndexById(cameras[1]), model.RoleInfoBit) & 2, 0, "the click left the part shown")
            var folderName = model.data(model.getModelIndexById(folder), model.RoleName)
            mouseClick(findChild(nameRow(folderName).parent, "partFlag_locked"))
            parts.setSelectedIdList([cameras[1]])
            tryVerify(function() { return reports.indexOf("selected " + cameras[1]) >= 0 })
            compare(reports.slice(0, 2), ["item " + cameras[1], "items"])
        }

        function test_aTakenPartNameAsksForTheValidOne() {
            var masks = applicationWindow.masks
            parts.rename(model.getModelIndexById(cameras[1]), "camera 3")
            compare(applicationWindow.questions.length, 1)
            compare(applicationWindow.questions[0].title, "Scene object name change")
            var valid = ProjectData.getValidScenePartName(true, parts.sceneId, "camera 3")
            verify(valid !== "camera 3")
            applicationWindow.answer(1)
            compare(ProjectData.getScenePartDataValue(true, parts.sceneId, cameras[1], "name"), valid)
            compare(UndoRedo.lastTransactionName(), "changeScenePartName")
            parts.rename(model.getModelIndexById(cameras[1]), "free name")
            compare(applicationWindow.questions.length, 0, "a free name is taken as it is")
            compare(ProjectData.getScenePartDataValue(true, parts.sceneId, cameras[1], "name"), "free name")
            compare(ProjectData.getValidScenePartName(true, 987654, "x"), "", "no owner, no name")
            compare(applicationWindow.masks, masks, "a part's rename leaves the window's input alone")
        }

        function test_theLayerChoiceNarrowsTheList() {
            var layers = ProjectData.getSceneDataValue(parts.sceneId, "layerCount")
            verify(layers > 0)
            compare(parts.layerNameList.length, layers + 1)
            compare(parts.layerNameList[0], "All layers")
            compare(parts.layerNameList[1], ProjectData.getSceneLayerName(parts.sceneId, 0))
            parts.chooseLayer(0)
            compare(model.layerIndex, 0)
            verify(model.exists(cameras[0]), "cameras show on every layer")
            parts.chooseLayer(layers)
            compare(parts.layerIndex, 0, "a layer the scene lacks is not chosen")
            parts.chooseLayer(-1)
            compare(model.layerIndex, -1)
        }

        function test_aJumpLinkSelectsItsPartThenReachesItsPanel() {
            var panel = { "linkInfo": null }
            parts.sceneCameraSetting = panel
            var link = { "scenePartId": cameras[1], "flag": "camera" }
            parts.linkInfo = link
            compare(parts.focusId, cameras[1])
            compare(panel.linkInfo, link, "once the part is selected, its panel gets the link")
            parts.linkInfo = { "scenePartId": cameras[1], "flag": "unknown" }
            compare(panel.linkInfo, link, "a flag without a panel goes nowhere")
        }

        // Each paste of one copy lands 16 further from the copied corner, in its own step, and
        // only the list of the copied part type offers Paste.
        function test_repeatedPastesCascadeFromTheCopiedCorner() {
            var owner = parts.sceneId
            inSequence(function() {
                ProjectData.setScenePartDataValue(true, owner, cameras[1], "initialPlayerPosition", false)
                ProjectData.setScenePartDataValue(true, owner, cameras[1], "x", 100)
                ProjectData.setScenePartDataValue(true, owner, cameras[1], "y", 40)
            })
            parts.setSelectedIdList([cameras[1]])
            tryVerify(function() { return parts.selectedIdList.length === 1 })
            parts.contextMenu.copyMi.trigger()
            compare(ProjectData.mimeType, "ScenePartOthers/ItemList")
            compare(ProjectData.getScenePartPasteInfo(), [100, 40, 16])
            verify(parts.contextMenu.pasteMi.enabled)
            var placed = []
            for (var i = 0; i < 3; i++) {
                parts.setSelectedIdList([])
                tryVerify(function() { return parts.selectedIdList.length === 0 })
                var ids = parts.paste()
                compare(ids.length, 1)
                compare(UndoRedo.lastTransactionName(), "pasteScenePartList")
                placed.push(ProjectData.getScenePartDataValue(true, owner, ids[0], "x"))
                tryVerify(function() { return parts.selectedIdList.length === 1 && parts.selectedIdList[0] === ids[0] })
            }
            compare(placed, [116, 132, 148])
            UndoRedo.undo()
            parts.refreshPartial()
            verify(!parts.treeListModel.exists(ids[0]), "one undo takes one paste back")
            var objects = createTemporaryObject(partsComponent, area, { "sceneId": owner, "partType": Gui.PartTypeObject })
            verify(!objects.contextMenu.pasteMi.enabled, "the object list does not take cameras")
        }

        // The filter's clear button empties it and lists every part again; "Add folder" takes
        // at most one selected part.
        function test_theFilterClearsAndAFolderComesBesideOnePartAtMost() {
            var field = findChild(parts, "treeFilterInput")
            compare(field.placeholderText, "Filter by text")
            field.text = "2"
            verify(!model.exists(cameras[0]))
            var clear = findChild(parts, "treeFilterClearButton")
            verify(clear.visible)
            clear.clicked()
            compare(field.text, "")
            verify(model.exists(cameras[0]) && model.exists(cameras[2]))
            parts.setSelectedIdList([cameras[0]])
            tryCompare(parts.selectedIdList, "length", 1)
            verify(parts.contextMenu.addFolderMi.enabled)
            parts.setSelectedIdList([cameras[0], cameras[1]])
            tryCompare(parts.selectedIdList, "length", 2)
            verify(!parts.contextMenu.addFolderMi.enabled)
        }

        function test_aCameraShowsTheCameraMark() {
            compare(parts.iconOf(cameras[1], false), "../../icon/camera.png")
            compare(parts.iconOf(folder, true), "../../icon/mini_folder.png")
        }

        function test_selectingEveryCameraDisablesDeletion() {
            parts.setSelectedIdList(cameras)
            tryVerify(function() { return parts.selectedIdList.length === 3 })
            verify(!parts.deleteable)
            verify(!parts.deleteSelected(true))
            parts.setSelectedIdList([cameras[0], cameras[1]])
            tryVerify(function() { return parts.selectedIdList.length === 2 })
            verify(parts.deleteable)
            compare(parts.nonFolderIdList.length, 2)
        }
    }

    TestCase {
        name: "PortalList"
        when: windowShown

        Component {
            id: portalsComponent
            TreeListPane {
                width: 300
                height: 360
                dataType: ProjectData.DataTypeTransitionPortal
                newItemName: function() { return ProjectData.getVacantTransitionPortalName("portal_", 3) }
            }
        }

        Component {
            id: scenePortalsComponent
            ScenePortalList { width: 300; height: 360 }
        }

        function cleanup() {
            applicationWindow.links = []
            while (UndoRedo.canUndo)
                UndoRedo.undo()
            UndoRedo.clear()
        }

        // A scene's portal list shows the portals with an area in that scene, offers no
        // editing roles, renames in its own step, and "Edit" opens the transition page.
        function test_aScenesPortalListRenamesAndOpensTheTransitionPage() {
            UndoRedo.clear()
            var pane = createTemporaryObject(portalsComponent, area)
            var here = pane.addPortal(0, 5, 0, 10, 10)
            var elsewhere = pane.addPortal(0, 6, 0, 10, 10)
            var list = createTemporaryObject(scenePortalsComponent, area, { "sceneId": 5 })
            var model = list.treeListModel
            verify(model.exists(here))
            verify(!model.exists(elsewhere))
            compare(list.contextMenu.deleteMi, null)
            compare(list.contextMenu.addFolderMi, null)
            compare(list.contextMenu.items[0].text, "Edit")
            verify(findChild(list, "layerIndex").visible, "the layer choice shows even without layers")
            list.rename(model.getModelIndexById(here), "gate")
            compare(UndoRedo.lastTransactionName(), "changeScenePortalName")
            compare(ProjectData.getTransitionPortalValue(here, "name"), "gate")
            list.setSelectedIdList([here])
            tryVerify(function() { return list.portalIdList.length === 1 })
            verify(list.editPortal())
            compare(applicationWindow.links.length, 1)
            compare(applicationWindow.links[0].region, Gui.RegionTransition)
            compare(applicationWindow.links[0].subRegion, Gui.SubRegionPortal)
        }

        function test_aPortalPlacedFromTheAreaViewIsOneUndoStep() {
            UndoRedo.clear()
            var pane = createTemporaryObject(portalsComponent, area)
            var id = pane.addPortal(1, 5, 2, 30, 40)
            verify(id >= 0)
            compare(UndoRedo.lastTransactionName(), "addPortal")
            var values = { "sceneId": 5, "layerIndex": 2, "x": 30, "y": 40 }
            for (var name in values)
                compare(ProjectData.getTransitionPortalAreaValue(id, 1, name), values[name], name)
            compare(pane.treeListView.focusId, id)
            UndoRedo.undo()
            pane.refreshPartial()
            verify(!pane.treeListModel.exists(id), "one undo takes the portal and its area back")
        }
    }
}
