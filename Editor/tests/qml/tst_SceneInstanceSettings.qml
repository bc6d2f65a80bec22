import QtQuick 2.15
import QtTest 1.2
import Brask.qel 1.0
import "../../qml/MainWindow/Scene"
import "../../qml/MainWindow/Object/Command"

// The settings page of a placed object: moves that carry the joined parts along, a layer
// held by joints, and the course the instance goes along; and the course's own page.
Item {
    id: area
    width: 600
    height: 900

    TestCase {
        id: testCase
        name: "SceneInstanceSettings"
        when: windowShown

        Component { id: scenesComponent; TreeListModel { dataType: ProjectData.DataTypeScene } }
        Component { id: partsComponent; ScenePartList { width: 300; height: 300 } }
        Component { id: pageComponent; SceneObjectSetting {} }
        Component { id: courseComponent; SceneCourseSetting {} }
        Component { id: cameraComponent; SceneCameraSetting {} }
        Component { id: pointsComponent; SceneCoursePointListModel {} }
        Component { id: slopeComponent; SceneSlopeSetting {} }
        Component { id: loopComponent; SceneLoopSetting {} }
        Component { id: commandSectionComponent; SceneObjectCommandSection {} }
        Component { id: customCommandComponent; ObjectActionCommandCustomSetting {} }
        QtObject {
            id: instanceView
            property int objectId: -1
            property bool locked: false
            property int sceneId: -1
            signal requested()
        }

        // A plug-in command's copy shows under the kind of its row, with the declaration the row
        // carries, and its edits are written to the copy.
        function test_aPluginCopyPageTakesTheRowsKindAndDeclaration() {
            var section = createTemporaryObject(commandSectionComponent, testCase, { "view": instanceView })
            var page = createTemporaryObject(customCommandComponent, testCase)
            var kind = ProjectData.ActionCommandCustomHead + 3 * ProjectData.ActionCommandPluginCustomMax + 1
            var applied = []
            var copies = { "getJson": function() { return "{\"customId\": 7, \"valueJson\": \"[]\"}" },
                           "applyTo": function(id, json) { applied.push(id) } }
            section.showCopy(page, copies, 1, Gui.CommandContainerAction, -1,
                             JSON.stringify({ "id": 7, "name": "Jump", "parameter": [] }), kind)
            compare(page.type, kind, "the page did not get the row's kind")
            compare(page.title, "Jump")
            compare(page.customId, 7)
            // Its edits reach the copy.
            page.changed()
            compare(applied, [1], "an edit of a plug-in command's copy was not written")
        }

        property int sceneId: -1

        function inSequence(edit) {
            UndoRedo.beginSequence("test")
            var result = edit()
            UndoRedo.endSequence()
            return result
        }

        function initTestCase() {
            verify(ProjectData.getImageIdList() !== undefined)
        }

        function init() {
            UndoRedo.clear()
            var scenes = createTemporaryObject(scenesComponent, testCase)
            sceneId = inSequence(function() { return scenes.addItem(scenes.getRootIndex(), "stage") })
        }

        function cleanup() {
            while (UndoRedo.canUndo)
                UndoRedo.undo()
            UndoRedo.clear()
        }

        // A part at the root, or in the folder of that id.
        function addPart(partType, values, folderId) {
            var parts = createTemporaryObject(partsComponent, area, { "sceneId": sceneId, "partType": partType })
            var model = parts.treeListModel
            model.refresh()
            return inSequence(function() {
                var parent = folderId === undefined ? model.getRootIndex() : model.getModelIndexById(folderId)
                var id = model.addItem(parent, "part")
                for (var key in values)
                    ProjectData.setScenePartDataValue(true, sceneId, id, key, values[key])
                return id
            })
        }

        // A point after the course's last one, as "+" of the course page adds it.
        function appendPoint(course) {
            var points = createTemporaryObject(pointsComponent, testCase, { "sceneId": sceneId, "scenePartId": course })
            return inSequence(function() { return points.appendNew() })
        }

        function addFolder(partType) {
            var parts = createTemporaryObject(partsComponent, area, { "sceneId": sceneId, "partType": partType })
            var model = parts.treeListModel
            model.refresh()
            return inSequence(function() { return model.addFolder(model.getRootIndex()) })
        }

        // The names of a menu's entries, folders with their entries in brackets.
        function menuNames(json) {
            return (JSON.parse(json).children || []).map(function(entry) {
                if (entry.separator)
                    return "-"
                return entry.folder ? entry.name + "[" + menuNames(JSON.stringify(entry)) + "]" : entry.name
            }).join(" ")
        }

        function value(id, key) {
            return ProjectData.getScenePartDataValue(true, sceneId, id, key)
        }

        function test_aMoveCarriesThePinnedBodyAndTheLayerIsHeld() {
            var instance = addPart(Gui.PartTypeObject, { "objectId": 5, "x": 100, "y": 50 })
            var disk = addPart(Gui.PartTypePhysics, { "type": Gui.PhysicsTypeDisk, "x": 130, "y": 50 })
            addPart(Gui.PartTypePhysics, { "type": Gui.PhysicsTypePin, "upperId": instance, "lowerId": disk })
            var page = createTemporaryObject(pageComponent, area, { "sceneId": sceneId, "scenePartId": instance })
            verify(findChild(page, "connectedNote").visible, "a joined instance says why its layer is fixed")
            verify(!findChild(page, "layerChoice").enabled)
            var spin = findChild(findChild(page, "x"), "spin")
            spin.value = 140
            spin.editingFinished()
            compare(value(instance, "x"), 140)
            compare(value(disk, "x"), 170, "the pinned body moves along")
            compare(UndoRedo.lastTransactionName(), "setSceneObject initialX")
            UndoRedo.undo()
            compare(value(instance, "x"), 100)
            compare(value(disk, "x"), 130, "one step")
        }

        function test_anInstanceIsMadeTheSingleTargetInOneStep() {
            var first = addPart(Gui.PartTypeObject, { "objectId": 5, "name": "first" })
            var second = addPart(Gui.PartTypeObject, { "objectId": 5, "name": "second" })
            inSequence(function() { ProjectData.setScenePartDataValue(true, sceneId, first, "objectSingleId", first) })
            var page = createTemporaryObject(pageComponent, area, { "sceneId": sceneId, "scenePartId": second })
            var box = findChild(page, "singleTarget")
            var name = findChild(page, "singleTargetName")
            verify(!box.checked)
            verify(box.enabled)
            compare(name.text, "first")
            mouseClick(box)
            compare(value(second, "objectSingleId"), second)
            compare(UndoRedo.lastTransactionName(), "setSceneObject objectSingleId")
            verify(box.checked)
            verify(!box.enabled, "the single target cannot be switched off")
            compare(name.text, "second")
            var field = findChild(page, "nameField")
            page.paneWidth = 450
            compare(field.width, 450, "the name takes the pane's whole width")
            field.text = "renamed"
            field.editingFinished()
            compare(name.text, "renamed", "the target shows its old name")
            UndoRedo.undo()
            compare(name.text, "second", "the undone rename stays")
            UndoRedo.undo()
            compare(value(second, "objectSingleId"), first, "one step")
        }

        function test_theCourseAndItsStartPointAreChosenFromTheScene() {
            var instance = addPart(Gui.PartTypeObject, { "objectId": 5 })
            var course = addPart(Gui.PartTypeOthers, { "othersType": Gui.OthersTypeLineCourse, "name": "road" })
            var points = [appendPoint(course), appendPoint(course)]
            var page = createTemporaryObject(pageComponent, area, { "sceneId": sceneId, "scenePartId": instance })
            var courses = findChild(page, "courseChoice")
            var starts = findChild(page, "coursePointChoice")
            compare(menuNames(courses.itemTreeJson), "(None) - road", "(None), a separator and the one course")
            compare(courses.itemId, -1)
            compare(starts.count, 0, "no points without a course")
            courses.itemId = course
            compare(value(instance, "courseScenePartId"), course)
            compare(UndoRedo.lastTransactionName(), "setSceneObject courseScenePartId")
            compare(starts.count, 2)
            starts.currentIndex = 1
            starts.activated(1)
            compare(value(instance, "courseStartPointId"), points[1])
            courses.itemId = -1
            compare(value(instance, "courseScenePartId"), -1)
            compare(starts.count, 0)
        }

        // A part whose scene is gone offers "(None)" alone.
        function test_aSceneThatIsGoneOffersNoCourse() {
            var page = createTemporaryObject(pageComponent, area, { "sceneId": sceneId + 1000, "scenePartId": 1 })
            var courses = findChild(page, "courseChoice")
            compare(menuNames(courses.itemTreeJson), "(None) -")
            compare(courses.itemId, -1)
            compare(findChild(page, "coursePointChoice").count, 0)
        }

        function test_aCoursesNameColourLoopAndPointNamesAreEdited() {
            var course = addPart(Gui.PartTypeOthers, { "othersType": Gui.OthersTypeLineCourse })
            var point = appendPoint(course)
            var page = createTemporaryObject(courseComponent, area, { "sceneId": sceneId, "scenePartId": course })
            page.writeColor(Qt.rgba(1, 0, 0, 0.5))
            compare([value(course, "r"), value(course, "g"), value(course, "b"), value(course, "a")], [255, 0, 0, 128])
            compare(findChild(page, "courseColor").color, Qt.rgba(1, 0, 0, 128 / 255))

            var count = findChild(page, "loopCount")
            verify(count.enabled)
            ProjectData.setScenePartDataValue(true, sceneId, course, "loopUnlimited", true)
            page.reload()
            verify(!count.enabled, "no count while the loop is endless")

            var name = findChild(page, "pointName0")
            mouseClick(name)
            keyClick(Qt.Key_F2)
            var field = findChild(page, "pointRename0")
            verify(field.visible, "F2 renames the chosen point")
            field.visible = false
            mouseDoubleClickSequence(name)
            verify(field.visible)
            field.text = "gate"
            field.editingFinished()
            compare(ProjectData.getSceneCoursePointDataValue(sceneId, course, point, "name"), "gate")
            compare(UndoRedo.lastTransactionName(), "sceneCoursePointListModel.updateName")
            UndoRedo.undo()
            verify(ProjectData.getSceneCoursePointDataValue(sceneId, course, point, "name") !== "gate")
        }

        // "+" and "-" of the page go through the page's point list, one step each, and its rows
        // show the names and the chosen point.
        function test_plusAndMinusEditThePointsOfThePagesList() {
            var course = addPart(Gui.PartTypeOthers, { "othersType": Gui.OthersTypeLineCourse })
            var page = createTemporaryObject(courseComponent, area, { "sceneId": sceneId, "scenePartId": course })
            var points = findChild(page, "coursePoints")
            var model = findChild(page, "pointModel")
            verify(model, "the page lists its points with the point list model")
            mouseClick(findChild(page, "appendPoint"))
            compare(UndoRedo.lastTransactionName(), "sceneCoursePointListModel.appendNew")
            points.writePoint("move", 2.5)
            mouseClick(findChild(page, "appendPoint"))
            compare(model.rowCount(), 2)
            var second = points.idList[1]
            compare(points.pointId, second, "the new point is chosen")
            compare(ProjectData.getSceneCoursePointDataValue(sceneId, course, second, "offsetX"), 16)
            compare(ProjectData.getSceneCoursePointDataValue(sceneId, course, second, "move"), 2.5)
            compare(findChild(page, "pointName1").text,
                    ProjectData.getSceneCoursePointDataValue(sceneId, course, second, "name"))

            tryVerify(function() { return !isPolishScheduled(findChild(page, "pointList")) }, 5000, "the rows are laid out")
            mouseClick(findChild(page, "deletePoint0"))
            compare(UndoRedo.lastTransactionName(), "setOthersCourse sceneCoursePointListModel.deleteById")
            compare(points.idList, [second])
            compare(model.rowCount(), 1)
            compare(JSON.parse(value(course, "pointIdListJson")), [second])
            UndoRedo.undo()
            page.reload()
            compare(points.idList.length, 2, "the deletion was one step")
            compare(model.rowCount(), 2)
        }

        // The point list and the chosen point's settings share the width across a handle; the
        // settings take what the list leaves, and the pair is as tall as the taller of them.
        function test_thePointListAndThePointsSettingsAreSplit() {
            var course = addPart(Gui.PartTypeOthers, { "othersType": Gui.OthersTypeLineCourse })
            appendPoint(course)
            var page = createTemporaryObject(courseComponent, area, { "sceneId": sceneId, "scenePartId": course })
            var points = findChild(page, "coursePoints")
            var list = findChild(page, "pointList")
            var settings = findChild(page, "pointView")
            tryVerify(function() { return settings.implicitHeight > 200 }, 5000, "the chosen point's settings are laid out")
            verify(settings.x > list.x + list.width, "a handle lies between them")
            compare(settings.x + settings.width, points.width, "the settings fill the rest")
            verify(settings.width >= 200)
            compare(points.height, Math.max(list.implicitHeight, settings.implicitHeight))
        }

        function test_aPointsAssignmentsAreAddedEditedAndRemovedAsOneStepEach() {
            var course = addPart(Gui.PartTypeOthers, { "othersType": Gui.OthersTypeLineCourse })
            appendPoint(course)
            var page = createTemporaryObject(courseComponent, area, { "sceneId": sceneId, "scenePartId": course })
            var points = findChild(page, "coursePoints")
            var model = findChild(page, "assignModel")
            compare(model.rowCount(), 0)
            points.editAssign(-1)
            var dialog = points.assignDialog
            compare(dialog.randomMax, 10, "a new assignment starts from the defaults")
            dialog.swtch = false
            dialog.assignValue = 7
            dialog.callback()
            dialog.visible = false
            compare(model.rowCount(), 1)
            compare(model.getAssignValue("assignValue", 0), 7)
            compare(model.getAssignValue("swtch", 0), false)
            compare(UndoRedo.lastTransactionName(), "sceneCoursePointAssignListModel.appendNew")

            points.editAssign(0)
            compare(dialog.assignValue, 7, "an edit starts from the stored values")
            dialog.assignValue = 9
            dialog.callback()
            dialog.visible = false
            compare(model.getAssignValue("assignValue", 0), 9)
            UndoRedo.undo()
            compare(model.getAssignValue("assignValue", 0), 7, "the edit was one step")
            UndoRedo.undo()
            model.refresh()
            compare(model.rowCount(), 0, "the addition was one step")
        }

        function test_aCameraKeepsItsRatioAndFollowsACoursePoint() {
            var camera = addPart(Gui.PartTypeOthers, { "othersType": Gui.OthersTypeCamera, "width": 320, "height": 240 })
            var folder = addFolder(Gui.PartTypeOthers)
            inSequence(function() { ProjectData.setScenePartDataValue(true, sceneId, folder, "name", "rings") })
            var course = addPart(Gui.PartTypeOthers, { "othersType": Gui.OthersTypeCircleCourse, "name": "ring" }, folder)
            addPart(Gui.PartTypeOthers, { "othersType": Gui.OthersTypeSlope, "name": "hill" })
            var point = appendPoint(course)
            var page = createTemporaryObject(cameraComponent, area, { "sceneId": sceneId, "scenePartId": camera })
            findChild(page, "keepRatio").checked = true
            page.writeSize("width", 640)
            compare(value(camera, "width"), 640)
            compare(value(camera, "height"), 480, "the height keeps the ratio")
            compare(UndoRedo.lastTransactionName(), "setOthersCamera height")
            findChild(page, "keepRatio").checked = false

            verify(findChild(page, "startCoordinates").checked)
            mouseClick(findChild(page, "followCourse"))
            compare(value(camera, "followTargetType"), 2)
            compare(UndoRedo.lastTransactionName(), "setOthersCamera followTargetType")
            mouseClick(findChild(page, "startPlayer"))
            compare(value(camera, "initialPlayerPosition"), true)
            page.scenePartId = -1
            page.scenePartId = camera
            verify(findChild(page, "followCourse").checked && !findChild(page, "followNone").checked,
                   "the stored choices are shown")
            verify(findChild(page, "startPlayer").checked)

            var courses = findChild(page, "courseChoice")
            var starts = findChild(page, "coursePointChoice")
            var radio = findChild(page, "followCourse").mapToItem(page, 0, 0)
            var menu = courses.mapToItem(page, 0, 0)
            verify(menu.x > radio.x && menu.y < radio.y + findChild(page, "followCourse").height,
                   "the course menu stands beside \"Course\"")
            verify(starts.mapToItem(page, 0, 0).y >= menu.y + courses.height, "\"Start point:\" stands below the menu")
            compare(menuNames(courses.itemTreeJson), "rings[ring]",
                    "the courses under their folders, without \"(None)\"; cameras and slopes are no courses")
            compare(starts.count, 0)
            courses.itemId = course
            compare(value(camera, "courseScenePartId"), course)
            compare(UndoRedo.lastTransactionName(), "setOthersCamera courseScenePartId")
            page.scenePartId = -1
            page.scenePartId = camera
            compare(courses.itemId, course, "the menu shows the stored course")
            compare(courses.text, "ring")
            starts.currentIndex = 0
            starts.activated(0)
            compare(value(camera, "startPointId"), point)
        }

        // Sections fold under their headers; the layer row shows the scene's layers and hides
        // where there are none.
        function test_sectionsFoldAndTheLayerRowFollowsTheLayers() {
            var slope = addPart(Gui.PartTypeOthers, { "othersType": Gui.OthersTypeSlope })
            var page = createTemporaryObject(slopeComponent, area, { "sceneId": sceneId, "scenePartId": slope })
            var layer = findChild(page, "layerChoice")
            var names = ProjectData.getSceneLayerNameList(sceneId)
            verify(names.length > 0)
            compare(layer.count, names.length)
            compare(layer.textAt(0), names[0])
            verify(layer.parent.visible)
            var header = findChild(page, "sectionHeader")
            verify(header.contentVisible)
            mouseClick(header)
            verify(!header.contentVisible)
            verify(!layer.parent.parent.visible, "the folded section's controls are hidden")
            mouseClick(header)
            verify(layer.parent.parent.visible)
            page.sceneId = 987654
            verify(!layer.parent.visible, "no layers, no layer row")
        }

        // Each display priority commit is a step of its own: two quick ones do not merge.
        function test_aDisplayPriorityEditIsAStepOfItsOwn_data() {
            return [
                { tag: "slope", type: Gui.OthersTypeSlope, component: slopeComponent, prefix: "setOthersSlope" },
                { tag: "loop", type: Gui.OthersTypeLoop, component: loopComponent, prefix: "setOthersLoop" }
            ]
        }

        function test_aDisplayPriorityEditIsAStepOfItsOwn(data) {
            var part = addPart(Gui.PartTypeOthers, { "othersType": data.type })
            var page = createTemporaryObject(data.component, area, { "sceneId": sceneId, "scenePartId": part })
            var spin = findChild(findChild(page, "dispPriority"), "spin")
            spin.value = 3
            spin.editingFinished()
            spin.value = 4
            spin.editingFinished()
            compare(value(part, "dispPriority"), 4)
            compare(UndoRedo.lastTransactionName(), data.prefix + " dispPriority")
            UndoRedo.undo()
            compare(value(part, "dispPriority"), 3, "the two commits were merged into one step")
        }

        // A slope's friction slider moves in hundredths and writes as it moves.
        function test_aSlopesFrictionSliderWritesAsItMoves() {
            var slope = addPart(Gui.PartTypeOthers, { "othersType": Gui.OthersTypeSlope })
            var page = createTemporaryObject(slopeComponent, area, { "sceneId": sceneId, "scenePartId": slope })
            var slider = findChild(findChild(page, "physicsFriction"), "slider")
            verify(slider.visible)
            slider.forceActiveFocus()
            slider.value = 0.25
            compare(value(slope, "physicsFriction"), 0.25)
            compare(UndoRedo.lastTransactionName(), "setOthersSlope physicsFriction")
            var repulsion = findChild(findChild(page, "physicsRepulsion"), "slider")
            repulsion.forceActiveFocus()
            repulsion.value = 0.23
            fuzzyCompare(value(slope, "physicsRepulsion"), 0.2, 1e-9, "repulsion moves in tenths")
        }

        // The camera's switch is chosen from three menus, each choice one step; no owner
        // leaves no qualifier.
        function test_aCameraSwitchIsChosenFromThreeMenus() {
            var camera = addPart(Gui.PartTypeOthers, { "othersType": Gui.OthersTypeCamera })
            var switchId = inSequence(function() { return ProjectData.addSwitch(0) })
            verify(switchId >= 0)
            var page = createTemporaryObject(cameraComponent, area, { "sceneId": sceneId, "scenePartId": camera })
            var owner = findChild(page, "switchObjectId")
            var qualifier = findChild(page, "switchQualifierId")
            var item = findChild(page, "switchId")
            owner.itemId = 0
            compare(value(camera, "switchObjectId"), 0)
            compare(UndoRedo.lastTransactionName(), "setOthersCamera switchObjectId")
            verify(!qualifier.enabled, "one qualifier is no choice")
            verify(item.exists(switchId), "the owner's switches are offered")
            item.itemId = switchId
            compare(value(camera, "switchId"), switchId)
            compare(UndoRedo.lastTransactionName(), "setOthersCamera switchId")
            UndoRedo.undo()
            compare(value(camera, "switchObjectId"), 0, "the switch was a step of its own")
            owner.itemId = -1
            compare([value(camera, "switchObjectId"), value(camera, "switchQualifierId")], [-1, -1])
            page.scenePartId = -1
            page.scenePartId = camera
            compare(owner.itemId, -1, "the menus show what is stored")
        }

        // A link to an assignment of the chosen point scrolls its row into view, once.
        function test_aLinkToAnAssignmentShowsItsRow() {
            var course = addPart(Gui.PartTypeOthers, { "othersType": Gui.OthersTypeLineCourse })
            appendPoint(course)
            var page = createTemporaryObject(courseComponent, area, { "sceneId": sceneId, "scenePartId": course })
            var model = findChild(page, "assignModel")
            inSequence(function() {
                for (var i = 0; i < 12; i++)
                    model.appendNew()
            })
            model.refresh()
            compare(model.rowCount(), 12)
            var flick = findChild(page, "assignFlick")
            compare(flick.contentY, 0)
            var link = { "scenePartId": course, "switchVariableAssign": true, "index": 10 }
            page.linkInfo = link
            var rowTop = 10 * 36
            verify(flick.contentY <= rowTop && rowTop + 32 <= flick.contentY + flick.height, "row 10 is in view")
            verify(link.switchVariableAssign === undefined && link.index === undefined, "the link is served once")
            page.linkInfo = { "scenePartId": course + 1, "switchVariableAssign": true, "index": 0 }
            verify(flick.contentY > 0, "a link to another course leaves the view")
        }

        function test_turningTheDialTurnsTheInstanceAsTypingWould() {
            var instance = addPart(Gui.PartTypeObject, { "objectId": 5 })
            var page = createTemporaryObject(pageComponent, area, { "sceneId": sceneId, "scenePartId": instance })
            var dial = findChild(findChild(page, "rotation").parent, "dial")
            mousePress(dial, dial.width - 1, dial.height / 2)
            mouseRelease(dial, dial.width - 1, dial.height / 2)
            compare(value(instance, "rotation"), 90, "the right side of the dial is a quarter turn")
            compare(findChild(findChild(page, "rotation"), "spin").value, 90)
            compare(UndoRedo.lastTransactionName(), "setSceneObject rotation")
            mouseDoubleClickSequence(dial, dial.width / 2, dial.height / 2)
            compare(value(instance, "rotation"), 0, "a double click resets it")
        }
    }
}
