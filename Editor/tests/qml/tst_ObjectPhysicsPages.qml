import QtQuick 2.15
import QtTest 1.2
import Brask.qel 1.0
import "../../qml/MainWindow/Object"

// The object's physics pages: its own physics settings, parts placed on its layout, and the
// simulation, each change one undo step, run against a stand-in of the test-play link.
Item {
    id: area
    width: 1200
    height: 800

    QtObject {
        id: applicationWindow
        property var activeMenu: null
        property var alerts: []
        function disableInput() {}
        function enableInput() {}
        // The window runs these after the current event, as the editor's own window does.
        function addDelayCallback(callback) { Qt.callLater(callback) }
        function alert(message, callback, container) { alerts.push(message) }
        function setLastSubRegion(index) {}
        function setTrackingControl(control) {}
        function unsetTrackingControl(control) {}
        function raiseHand(control) {}
    }

    // The test-play link as the simulation sees it: starts at once and keeps what it was sent.
    QtObject {
        id: fakeLink
        signal physicsFeedback(string physicsInfo)
        property var sent: []
        property bool starts: true
        function start(objectId, done) { done(starts) }
        function startScene(sceneId, done) { done(starts) }
        function send(message) { sent.push(message) }
    }

    TestCase {
        id: testCase
        name: "ObjectPhysicsPages"
        when: windowShown

        Component { id: objectModelComponent; TreeListModel { dataType: ProjectData.DataTypeObject } }
        Component { id: sceneModelComponent; TreeListModel { dataType: ProjectData.DataTypeScene } }
        Component { id: scenePartsComponent; ScenePartItem { layerIndex: 0 } }
        Component { id: sceneSimulationComponent; ObjectPhysicsSimulation { link: fakeLink } }
        Component { id: pageComponent; ObjectPhysicsSetting { width: 1100; height: 700 } }

        property int objectId: -1
        property var page

        function init() {
            UndoRedo.clear()
            var model = createTemporaryObject(objectModelComponent, testCase)
            UndoRedo.beginSequence("test")
            objectId = model.addItem(model.getRootIndex(), ProjectData.getVacantObjectName("physics", 3))
            UndoRedo.endSequence()
            UndoRedo.clear()
            fakeLink.sent = []
            fakeLink.starts = true
            page = createTemporaryObject(pageComponent, area, { "objectId": objectId })
            page.config.simulationLink = fakeLink
        }

        function cleanup() {
            while (UndoRedo.canUndo)
                UndoRedo.undo()
            UndoRedo.clear()
        }

        function physicsValue(name) {
            return page.basic.physics.getObjectPhysicsValue(objectId, name)
        }

        function partIds() {
            return page.basic.physics.getScenePartIdList(false, objectId).filter(function(id) { return id !== 99999998 })
        }

        function partValue(id, name) {
            return ProjectData.getScenePartDataValue(false, objectId, id, name)
        }

        function test_basicSettingsAreOneStepEach() {
            var basic = page.basic
            var box = findChild(basic, "affectPhysics")
            mouseClick(box)
            compare(physicsValue("affectPhysics"), true)
            mouseClick(findChild(basic, "allGroups"))
            compare(physicsValue("nonCollisionGroup").length, 26)
            UndoRedo.undo()
            compare(physicsValue("nonCollisionGroup").length, 0)
            UndoRedo.undo()
            compare(physicsValue("affectPhysics"), false)
        }

        function test_aTemplateCopiesItsValuesAndAChangeLeavesIt() {
            var basic = page.basic
            basic.chooseTemplate(0)
            var material = basic.materials[0]
            compare(physicsValue("templateId"), 0)
            compare(physicsValue("density"), material.density)
            compare(physicsValue("friction"), material.friction)
            var friction = material.friction === 0.1 ? 0.2 : 0.1
            basic.writeMaterial("friction", friction)
            compare(physicsValue("templateId"), -1, "values off the template make it custom")
            compare(UndoRedo.lastTransactionName(), "setObject templateId")
            UndoRedo.undo()
            compare([physicsValue("templateId"), physicsValue("friction")], [0, friction],
                    "the fall-back to custom is a step of its own")
            UndoRedo.undo()
            compare(physicsValue("friction"), material.friction)
        }

        // Iron copies its values; a friction of its own makes the body custom, and it stays custom
        // when the values come back to the template's; groups are kept sorted.
        function test_theMaterialTemplateAndTheGroups() {
            var basic = page.basic
            var iron = basic.materials.findIndex(function(m) { return m.density === 7870 })
            verify(iron >= 0, "no iron template")
            findChild(basic, "templateId").activated(iron + 1)
            compare([physicsValue("templateId"), physicsValue("density"), physicsValue("friction"), physicsValue("repulsion")],
                    [iron, 7870, 0.52, 0.5])
            compare(UndoRedo.lastTransactionName(), "setObject templateId")
            basic.writeMaterial("friction", 0.6)
            compare(physicsValue("templateId"), -1)
            compare(findChild(basic, "templateId").currentText, "Custom")
            basic.writeMaterial("friction", 0.52)
            compare(physicsValue("templateId"), -1, "values back on the template's leave it custom")
            mouseClick(findChild(basic, "group2"))
            mouseClick(findChild(basic, "group0"))
            compare(physicsValue("nonCollisionGroup"), [0, 2])
            compare(UndoRedo.lastTransactionName(), "setObject nonCollisionGroup")
        }

        // Stepping the friction or repulsion field writes every value it passes, each its own
        // step; the density field is the wider one.
        function test_frictionAndRepulsionFieldsWriteEachValue_data() {
            return [{ tag: "friction", key: "friction" }, { tag: "repulsion", key: "repulsion" }]
        }
        function test_frictionAndRepulsionFieldsWriteEachValue(data) {
            var basic = page.basic
            compare(findChild(findChild(basic, "density"), "spin").width, 120)
            compare(findChild(findChild(basic, "mass"), "spin").width, 100)
            basic.writeMaterial(data.key, 0.5)
            var start = physicsValue(data.key)
            var spin = findChild(findChild(basic, data.key), "spin")
            spin.forceActiveFocus()
            keyClick(Qt.Key_Up)
            fuzzyCompare(physicsValue(data.key), start + 0.1, 1e-6)
            keyClick(Qt.Key_Up)
            fuzzyCompare(physicsValue(data.key), start + 0.2, 1e-6)
            compare(UndoRedo.lastTransactionName(), "setObject " + data.key)
            UndoRedo.undo()
            fuzzyCompare(physicsValue(data.key), start + 0.1, 1e-6)
        }

        // "Physics settings" and "Non-collision group" fold away under their headers; the
        // groups' header keeps its buttons.
        function test_theSectionsFoldUnderTheirHeaders() {
            var basic = page.basic
            var groups = findChild(basic, "groups")
            verify(groups.visible)
            mouseClick(findChild(basic, "groupsHeader"))
            verify(!groups.visible, "the groups did not fold")
            verify(findChild(basic, "allGroups").visible, "the buttons folded with the groups")
            var template = findChild(basic, "templateId")
            verify(template.visible)
            mouseClick(findChild(findChild(basic, "physicsSettingsSection"), "sectionHeader"))
            verify(!template.visible, "the physics settings did not fold")
        }

        // The layout shown, at a quarter of the size, with the object's origin in the middle.
        function shownLayout() {
            page.currentIndex = 1
            var layout = page.config.layout
            tryVerify(function() { return layout.width > 0 && layout.visible })
            layout.setZoom(0.25)
            layout.centreOnOrigin()
            return layout
        }
        // Where a dot of the layout lies on its canvas.
        function at(layout, x, y) {
            return Qt.point((layout.originX + x) * layout.zoom, (layout.originY + y) * layout.zoom)
        }
        // A part placed as a press with its kind chosen places it, as one step.
        function place(kind, x, y) {
            var parts = findChild(page.config.layout, "physicsLayoutParts")
            UndoRedo.beginSequence("test")
            var id = parts.createScenePart(x * parts.scaling, y * parts.scaling, Gui.ItemTypeScenePhysics, kind)
            UndoRedo.endSequence()
            page.config.partList.refresh()
            return id
        }
        function drag(layout, points) {
            var canvas = findChild(layout, "layoutCanvas")
            mousePress(canvas, points[0].x, points[0].y)
            for (var i = 1; i < points.length; i++)
                mouseMove(canvas, points[i].x, points[i].y)
            mouseRelease(canvas, points[points.length - 1].x, points[points.length - 1].y)
        }

        // A disk is placed at the press and sized by the drag; the kind stays chosen.
        function test_aPressWithAKindPlacesAPartOfIt() {
            var layout = shownLayout()
            layout.chosenKind = Gui.PhysicsTypeDisk
            var parts = findChild(layout, "physicsLayoutParts")
            compare(parts.objectId, layout.objectId, "the layout's parts are not drawn")
            drag(layout, [at(layout, 40, -24), at(layout, 60, -12)])
            var ids = partIds()
            compare(ids.length, 1)
            compare(partValue(ids[0], "type"), Gui.PhysicsTypeDisk)
            compare([partValue(ids[0], "x") - partValue(ids[0], "width") / 2,
                     partValue(ids[0], "y") - partValue(ids[0], "height") / 2], [40, -24], "the disk's corner is not at the press")
            compare([partValue(ids[0], "width"), partValue(ids[0], "height")], [20, 12], "the drag did not size the disk")
            compare(layout.chosenKind, Gui.PhysicsTypeDisk, "the kind stays chosen for bodies")
            compare(layout.selectedIds, [ids[0]], "the new disk is not focused")
            compare(page.config.partList.selectedIdList, [ids[0]], "the new disk is not chosen in the list")
            compare(UndoRedo.lastTransactionName(), "setObjectPhysicsLayout")
            mouseMove(findChild(layout, "layoutCanvas"), at(layout, 100, 100).x, at(layout, 100, 100).y)
            compare(parts.hoverFocusId, Gui.PhysicsTypeDisk, "no ghost of the chosen kind under the pointer")
            UndoRedo.undo()
            compare(partIds().length, 0, "the press, drag and release were one step")
        }

        // A rope placed by a press extends with the drag, a spring is laid out by it; both end
        // the placing. A right press takes a chosen kind back.
        function test_aRopeExtendsAndASpringIsLaidOutByTheDragThatPlacedIt() {
            var layout = shownLayout()
            layout.chosenKind = Gui.PhysicsTypeRope
            drag(layout, [at(layout, 40, 40), at(layout, 80, 40), at(layout, 120, 40)])
            var rope = partIds()[0]
            compare(partValue(rope, "type"), Gui.PhysicsTypeRope)
            verify(partValue(rope, "length") >= 1.6, "the rope did not extend to the release: " + partValue(rope, "length"))
            compare(partValue(rope, "connectX2"), 120)
            compare(layout.chosenKind, -1, "a rope ends the placing")
            compare(layout.focusHandle.mode, -1)

            var disk = place(Gui.PhysicsTypeDisk, 200, 200)
            layout.chosenKind = Gui.PhysicsTypeSpring
            drag(layout, [at(layout, 208, 208), at(layout, 260, 208), at(layout, 300, 208)])
            var spring = partIds().filter(function(id) { return partValue(id, "type") === Gui.PhysicsTypeSpring })[0]
            compare(partValue(spring, "connectId1"), disk)
            compare([partValue(spring, "connectX2"), partValue(spring, "connectY2")], [300, 208])
            verify(Math.abs(partValue(spring, "naturalLength") - 92 / 48) < 0.01, "the spring rests at " + partValue(spring, "naturalLength"))
            compare(layout.chosenKind, -1, "a spring ends the placing")
            UndoRedo.undo()
            verify(partIds().indexOf(spring) < 0, "placing and laying out the spring were more than one step")

            layout.chosenKind = Gui.PhysicsTypePin
            var canvas = findChild(layout, "layoutCanvas")
            mouseClick(canvas, at(layout, 0, 0).x, at(layout, 0, 0).y, Qt.RightButton)
            compare(layout.chosenKind, -1, "a right press leaves the kind chosen")
        }

        // A pin placed over a body hangs on it and leaves the pin chosen; a drag takes it to
        // another body, in one step.
        function test_aPinHangsOnThePartItIsPlacedOrDroppedOn() {
            var layout = shownLayout()
            var first = place(Gui.PhysicsTypeDisk, 100, 100)
            var second = place(Gui.PhysicsTypeDisk, 300, 300)
            layout.chosenKind = Gui.PhysicsTypePin
            drag(layout, [at(layout, 112, 108)])
            var pin = partIds().filter(function(id) { return partValue(id, "type") === Gui.PhysicsTypePin })[0]
            compare(partValue(pin, "upperId"), first)
            compare(layout.chosenKind, Gui.PhysicsTypePin, "the pin stays chosen")
            layout.chosenKind = -1
            drag(layout, [at(layout, 112, 108), at(layout, 200, 200), at(layout, 308, 308)])
            compare(partValue(pin, "upperId"), second, "the dropped pin does not hang on the disk under it")
            compare(partValue(second, "x"), 308, "the body under the pin moved")
            UndoRedo.undo()
            compare(partValue(pin, "upperId"), first, "the drag was more than one step")
        }

        // The row of a list drawn for an id, found by its name among the visible ones.
        function rowItem(list, name, id) {
            var rowOf = function(item) {
                for (var up = item.parent; up; up = up.parent) {
                    if (up.rowId !== undefined)
                        return up.rowId
                }
                return -1
            }
            var walk = function(item) {
                if (item.objectName === name && item.visible && rowOf(item) === id)
                    return item
                for (var i = 0; i < item.children.length; i++) {
                    var found = walk(item.children[i])
                    if (found)
                        return found
                }
                return null
            }
            var row = null
            tryVerify(function() { row = walk(list); return row !== null }, 3000, "no row " + name + " of " + id)
            return row
        }

        // A kind clicked in the scene's palette of physics kinds is placed by the next press; a
        // rope placed ends the placing and the palette chooses nothing any more.
        function test_aKindClickedInThePaletteIsPlacedByThePress() {
            var layout = shownLayout()
            var palette = page.config.partsPhysicsList
            compare(palette.objectName, "partsPhysicsList")
            compare(layout.partsPhysicsList, palette)
            var row = rowItem(palette, "treeRowIcon", Gui.PhysicsTypeRope)
            mouseClick(row, row.width / 2, row.height / 2)
            compare(palette.physicsTypeId, Gui.PhysicsTypeRope)
            compare(layout.chosenKind, Gui.PhysicsTypeRope, "the palette's click chose no kind to place")
            compare(layout.focusHandle.hoverFocusId, -1)
            drag(layout, [at(layout, 40, 40), at(layout, 80, 40)])
            var ids = partIds()
            compare(ids.length, 1)
            compare(partValue(ids[0], "type"), Gui.PhysicsTypeRope)
            compare(layout.chosenKind, -1)
            compare(palette.physicsTypeId, -1, "the palette still shows the rope chosen")
            // A folder row chooses no kind.
            row = rowItem(palette, "treeRowIcon", Gui.PhysicsTypePin)
            mouseClick(row, row.width / 2, row.height / 2)
            compare(layout.chosenKind, Gui.PhysicsTypePin)
            palette.clickRow(palette.treeListModel.index(0, 0), 0)
            compare(layout.chosenKind, -1, "a folder was taken for a kind")
        }

        // A part hidden or shown by its row's flag is drawn so on the layout at once.
        function test_aPartHiddenInItsRowIsDrawnSo() {
            var layout = shownLayout()
            var disk = place(Gui.PhysicsTypeDisk, 100, 100)
            var spy = createTemporaryQmlObject("import QtTest 1.2; SignalSpy { signalName: \"paintNodeUpdated\" }", testCase)
            spy.target = findChild(layout, "physicsLayoutParts")
            waitForRendering(layout)
            spy.clear()
            mouseClick(rowItem(page.config.partList, "partFlag_visible", disk))
            compare(partValue(disk, "visible"), false)
            tryVerify(function() { return spy.count > 0 }, 3000, "the layout still draws the hidden part")
        }

        // An edit in the part's settings shows at once in the part's row.
        function test_aPartSettingEditShowsInTheRow() {
            var config = page.config
            shownLayout()
            var disk = place(Gui.PhysicsTypeDisk, 100, 100)
            config.partList.setSelectedIdList([disk])
            tryCompare(config, "partId", disk)
            var loader = findChild(config, "partPage")
            tryVerify(function() { return loader.status === Loader.Ready && loader.item.scenePartId === disk })
            loader.item.write("name", "wheel", false)
            var model = config.partList.treeListModel
            compare(model.data(model.getModelIndexById(disk), model.RoleName), "wheel", "the row shows the new name")
        }

        // A focused disk's corner handle sizes it, its opposite corner kept, in one step.
        function test_aDiskIsSizedByItsCornerHandle() {
            var layout = shownLayout()
            layout.setZoom(1)
            waitForRendering(layout)
            layout.centreOnOrigin()
            var disk = place(Gui.PhysicsTypeDisk, 100, 100)
            layout.select([disk])
            var handles = layout.focusHandle.focusFrames[0].handles
            var corner = 0
            for (var i = 2; i < handles.length; i += 2) {
                if (handles[i] + handles[i + 1] > handles[corner] + handles[corner + 1])
                    corner = i
            }
            var parts = findChild(layout, "physicsLayoutParts")
            var from = Qt.point(parts.x + handles[corner], parts.y + handles[corner + 1])
            var to = Qt.point(from.x + 10, from.y + 6)
            drag(layout, [from, Qt.point(from.x + 5, from.y + 3), to])
            // The corner follows the pointer, at zoom 1 a dot to a pixel.
            compare([partValue(disk, "width"), partValue(disk, "height")],
                    [Math.floor(to.x - parts.x) - 100, Math.floor(to.y - parts.y) - 100])
            compare([partValue(disk, "x") - partValue(disk, "width") / 2, partValue(disk, "y") - partValue(disk, "height") / 2],
                    [100, 100], "the opposite corner moved")
            UndoRedo.undo()
            compare([partValue(disk, "width"), partValue(disk, "height")], [16, 16], "the resize was more than one step")
        }

        // A press on a rope away from its ends chooses the rope.
        function test_aPressOnARopeChoosesIt() {
            var layout = shownLayout()
            var rope = place(Gui.PhysicsTypeRope, 200, 300)
            ProjectData.setScenePartDataValue(false, objectId, rope, "connectX2", 400)
            layout.updateSettings()
            drag(layout, [at(layout, 300, 300)])
            compare(layout.selectedIds, [rope])
            drag(layout, [at(layout, 300, 360)])
            compare(layout.selectedIds, [], "a press beside the rope chooses nothing")
        }

        // A band dragged over empty ground takes the parts inside it.
        function test_aBandTakesThePartsInIt() {
            var layout = shownLayout()
            var inside = place(Gui.PhysicsTypeDisk, 100, 100)
            var outside = place(Gui.PhysicsTypeDisk, 300, 100)
            drag(layout, [at(layout, 80, 80), at(layout, 150, 150), at(layout, 160, 160)])
            compare(layout.selectedIds, [inside])
            compare(page.config.partList.selectedIdList, [inside], "the list does not show the band's parts")
        }

        // The arrows move the focused parts a dot; quick presses are one step.
        function test_theArrowsMoveTheFocusedPartsByADot() {
            var layout = shownLayout()
            var disk = place(Gui.PhysicsTypeDisk, 100, 100)
            var x = partValue(disk, "x"), y = partValue(disk, "y")
            layout.select([disk])
            findChild(layout, "layoutCanvas").forceActiveFocus()
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Up)
            compare([partValue(disk, "x"), partValue(disk, "y")], [x + 2, y - 1])
            compare(UndoRedo.lastTransactionName(), "ObjectPhysicsLayout.moveByDot")
            UndoRedo.undo()
            compare([partValue(disk, "x"), partValue(disk, "y")], [x, y], "the presses were more than one step")
        }

        // The layout menu's clipboard is the part list's: each paste lands 16 dots further
        // than the last, and each paste and the cut are one step.
        function test_theLayoutMenuCopiesCutsAndPastes() {
            var layout = page.config.layout
            var disk = place(Gui.PhysicsTypeDisk, 100, 60)
            var x = partValue(disk, "x"), y = partValue(disk, "y")
            layout.select([disk, 99999998])
            compare(layout.copyableIds, [disk], "the object itself is not copied")
            verify(layout.copySelection())
            compare(ProjectData.mimeType, "ScenePartPhysics/ItemList")
            var first = layout.pasteClipboard()
            compare(first.length, 1)
            compare([partValue(first[0], "type"), partValue(first[0], "x"), partValue(first[0], "y")],
                    [Gui.PhysicsTypeDisk, x + 16, y + 16])
            compare(layout.selectedIds, first, "the pasted parts are chosen")
            var second = layout.pasteClipboard()
            compare([partValue(second[0], "x"), partValue(second[0], "y")], [x + 32, y + 32])
            UndoRedo.undo()
            compare(partIds().length, 2, "a paste is one step")

            layout.select([disk])
            layout.cutSelection()
            verify(partIds().indexOf(disk) < 0)
            compare(layout.selectedIds, [])
            var back = layout.pasteClipboard()
            compare([partValue(back[0], "x"), partValue(back[0], "y")], [x + 16, y + 16])
            UndoRedo.undo()
            UndoRedo.undo()
            verify(partIds().indexOf(disk) >= 0, "the cut was one step")
        }

        // Parts deleted leave the layout's focus, whoever deleted them; what is still on the
        // layout stays focused. The layout's Delete leaves the object itself, which is no part.
        function test_thePartsDeletedLeaveTheFocus() {
            var layout = shownLayout()
            var gone = place(Gui.PhysicsTypeDisk, 100, 100)
            var kept = place(Gui.PhysicsTypeDisk, 300, 100)
            layout.select([gone, kept])
            UndoRedo.beginSequence("test")
            page.config.partList.treeListModel.deleteIdList([gone])
            UndoRedo.endSequence()
            layout.itemDeleted()
            compare(layout.selectedIds, [kept])

            layout.select([kept, 99999998])
            layout.deleteSelection()
            verify(partIds().indexOf(kept) < 0, "the layout's Delete left the part")
            verify(page.basic.physics.getScenePartIdList(false, objectId).indexOf(99999998) >= 0,
                   "the layout's Delete took the object itself")
        }

        // The end of a rope or spring dragged onto the part its other end holds stays free,
        // as on a scene.
        function test_anEndDroppedWhereTheOtherEndHangsStaysFree_data() {
            return [{ tag: "rope", kind: Gui.PhysicsTypeRope }, { tag: "spring", kind: Gui.PhysicsTypeSpring }]
        }
        function test_anEndDroppedWhereTheOtherEndHangsStaysFree(data) {
            var layout = shownLayout()
            var disk = place(Gui.PhysicsTypeDisk, 200, 200)
            layout.chosenKind = data.kind
            drag(layout, [at(layout, 208, 208), at(layout, 260, 208), at(layout, 300, 208)])
            var joint = partIds().filter(function(id) { return partValue(id, "type") === data.kind })[0]
            compare([partValue(joint, "connectId1"), partValue(joint, "connectId2")], [disk, -1])
            layout.select([joint])
            drag(layout, [at(layout, 300, 208), at(layout, 260, 212), at(layout, 212, 212)])
            compare(partValue(joint, "connectId2"), -1, "the end hangs on the part its other end holds")
            compare([partValue(joint, "connectX2"), partValue(joint, "connectY2")], [212, 212], "the end is not where it was dropped")
        }

        // Parts copied from a scene's other layer come onto the layout's one layer, where it
        // draws them; a paste whose stored place is out of sight lands in the middle of the view.
        function test_aPasteComesOntoTheLayoutsLayerInSight() {
            var layout = shownLayout()
            var scenes = createTemporaryObject(sceneModelComponent, testCase)
            UndoRedo.beginSequence("addScene")
            var sceneId = scenes.addItem(scenes.getRootIndex(), "layered")
            ProjectData.addSceneLayer(sceneId)
            UndoRedo.endSequence()
            var parts = createTemporaryObject(scenePartsComponent, area, { "sceneId": sceneId, "layerIndex": 1 })
            UndoRedo.beginSequence("place")
            var disk = parts.createScenePart(40, 40, Gui.ItemTypeScenePhysics, Gui.PhysicsTypeDisk)
            UndoRedo.endSequence()
            compare(ProjectData.getScenePartDataValue(true, sceneId, disk, "layerIndex"), 1)
            ProjectData.copyScenePartList(true, sceneId, [disk])
            ProjectData.setScenePartPasteInfo(100000, 100000, 16)
            var pasted = layout.pasteClipboard()
            compare(pasted.length, 1, "the paste brought no part")
            compare(partValue(pasted[0], "layerIndex"), 0, "the pasted part lies on a layer the layout does not draw")
            verify(layout.isPointInViewport(partValue(pasted[0], "x"), partValue(pasted[0], "y")),
                   "the pasted part lies out of sight")
        }

        // A copy made far along a wide scene lies beyond the layout's plane, which spans one
        // screen and its margins: pasted at its own place, the part could be neither seen nor
        // reached there. It lands in the middle of the view instead.
        function test_aCopyFromFarAlongASceneIsPastedOntoThePlane() {
            var layout = shownLayout()
            var scenes = createTemporaryObject(sceneModelComponent, testCase)
            UndoRedo.beginSequence("addScene")
            var sceneId = scenes.addItem(scenes.getRootIndex(), "wide")
            ProjectData.setSceneDataValue(sceneId, "horzScreenCount", 4)
            UndoRedo.endSequence()
            var parts = createTemporaryObject(scenePartsComponent, area, { "sceneId": sceneId })
            UndoRedo.beginSequence("place")
            var disk = parts.createScenePart(3 * ProjectData.flipScreenWidth, 40, Gui.ItemTypeScenePhysics,
                                             Gui.PhysicsTypeDisk)
            UndoRedo.endSequence()
            var corner = ProjectData.copyScenePartList(true, sceneId, [disk])
            ProjectData.setScenePartPasteInfo(corner[0], corner[1], 16)
            var planeEnd = layout.planeWidth - layout.marginX
            verify(corner[0] > planeEnd, "the copy lies on the layout's plane")
            var pasted = layout.pasteClipboard()
            compare(pasted.length, 1, "the paste brought no part")
            var x = partValue(pasted[0], "x")
            verify(x >= -layout.marginX && x < planeEnd, "the pasted part lies off the plane, at " + x)
        }

        // The parts chosen in the list are the layout's choice, and the view brings them into
        // sight.
        function test_theListsChoiceIsTheLayoutsAndComesIntoSight() {
            var layout = shownLayout()
            var config = page.config
            var near = place(Gui.PhysicsTypeDisk, 100, 60)
            var far = place(Gui.PhysicsTypeDisk, ProjectData.screenWidth + layout.marginX - 40,
                            ProjectData.screenHeight + layout.marginY - 40)
            config.partList.setSelectedIdList([near, far])
            tryVerify(function() { return JSON.stringify(layout.selectedIds.slice().sort()) === JSON.stringify([near, far].sort()) },
                      1000, "the layout does not take the list's choice of two parts")
            layout.setZoom(1)
            // The scroll bars the larger canvas needs take their room.
            waitForRendering(layout)
            layout.centreOnOrigin()
            verify(!layout.isPointInViewport(value(far, "x"), value(far, "y")), "the far disk is in sight already")
            config.partList.setSelectedIdList([far])
            tryVerify(function() { return layout.isPointInViewport(value(far, "x"), value(far, "y")) }, 3000,
                      "the chosen part does not come into sight")
            function value(id, key) { return partValue(id, key) }
        }

        // Ctrl+Up and Ctrl+Down zoom in and out about the view's centre; the slider shows it.
        function test_theKeysZoomAboutTheViewsCentre() {
            var layout = shownLayout()
            var slider = findChild(layout, "objectPhysicsZoomSlider")
            verify(slider !== null && slider.visible, "the layout has no zoom slider")
            slider.apply(100)
            tryCompare(layout, "zoom", 1)
            layout.centreOnOrigin()
            var view = findChild(layout, "objectPhysicsView").flickableItem
            view.contentX += 37
            view.contentY += 21
            // The page may still be laying itself out; the centre is taken from a settled view.
            waitForRendering(layout)
            var centre = layout.getViewportCenter()
            findChild(layout, "layoutCanvas").forceActiveFocus()
            keyClick(Qt.Key_Up, Qt.ControlModifier)
            tryVerify(function() { return layout.zoom > 1 }, 5000, "Ctrl+Up does not zoom in")
            tryVerify(function() {
                var now = layout.getViewportCenter()
                return Math.abs(now.x - centre.x) <= 1 && Math.abs(now.y - centre.y) <= 1
            }, 5000, "the view's centre moved while zooming in")
            keyClick(Qt.Key_Down, Qt.ControlModifier)
            tryCompare(layout, "zoom", 1)
            tryCompare(slider, "value", 100)
            var back = layout.getViewportCenter()
            verify(Math.abs(back.x - centre.x) <= 1 && Math.abs(back.y - centre.y) <= 1, "the view's centre moved zooming out")
        }

        // While the layout has the keyboard, the Edit menu's Copy, Cut, Paste and Delete are the
        // layout menu's.
        function test_theLayoutMenuIsTheEditMenusWhileTheLayoutHasTheKeyboard() {
            page.currentIndex = 1
            var layout = page.config.layout
            tryVerify(function() { return layout.width > 0 && layout.visible })
            findChild(layout, "layoutCanvas").forceActiveFocus()
            var menu = applicationWindow.activeMenu
            compare(menu ? menu.objectName : "", "objectPhysicsLayoutPopup", "the layout menu is not the active menu")
            compare(["copyMi", "cutMi", "pasteMi", "deleteMi"].map(function(name) { return menu[name].text }),
                    ["Copy", "Cut", "Paste", "Delete"])
            compare(menu.addFolderMi, null)
            page.config.partList.forceActiveFocus()
            verify(applicationWindow.activeMenu !== menu, "the layout menu stays active without the keyboard")
        }

        function test_theSimulationWritesReportsBackAsOneStep() {
            page.currentIndex = 1
            var config = page.config
            var layout = config.layout
            var id = place(Gui.PhysicsTypeDisk, 2, -8)
            var steps = UndoRedo.canUndo
            config.simulation.start()
            verify(config.simulation.running)
            compare(fakeLink.sent[0].scene[0].watchPhysics.scenePartIdList, [1])
            compare(fakeLink.sent[0].system[0].setPreviewMode, "physics")
            var report = function(x) {
                return JSON.stringify([{ "scenePartId": 1, "x": 0, "y": 0, "rotation": 0,
                                         "physicsPartList": [{ "scenePartId": id, "x": x, "y": 5, "rotation": 0 }] }])
            }
            fakeLink.physicsFeedback(report(30))
            fakeLink.physicsFeedback(report(40))
            compare(partValue(id, "x"), 40)
            compare(partValue(id, "y"), 5)
            compare(fakeLink.sent.length, 3, "each report asks for the next")
            config.simulation.stop()
            compare(fakeLink.sent[3].system[0].setPreviewMode, "scene")
            fakeLink.physicsFeedback(report(90))
            compare(partValue(id, "x"), 40, "no report is taken once stopped")
            UndoRedo.undo()
            compare(partValue(id, "x"), 10, "the whole run is one step")
            compare(partValue(id, "y"), 0)
        }

        // The switch reads "ON" on green while the simulation runs and "OFF" on grey otherwise.
        function test_theSimulationSwitchShowsItsState() {
            page.currentIndex = 1
            var button = findChild(page.config, "simulationButton")
            tryVerify(function() { return button.visible && button.width > 0 })
            compare([button.text, String(button.shade)], ["OFF", "#9e9e9e"])
            mouseClick(button)
            verify(page.config.simulation.running)
            compare([button.text, String(button.shade)], ["ON", "#3fa34d"])
            mouseClick(button)
            verify(!page.config.simulation.running)
            compare([button.text, String(button.shade)], ["OFF", "#9e9e9e"])
        }

        // The object tab reaches the physics page by its button and by a link into the layout.
        function test_theObjectTabShowsThePhysicsPage() {
            var component = Qt.createComponent("../../qml/MainWindow/Object/Object.qml")
            compare(component.status, Component.Ready, component.errorString())
            var objectPage = createTemporaryObject(component, area, { "width": area.width, "height": area.height })
            UndoRedo.beginSequence("test")
            var initial = ProjectData.appendNewObjAction(objectId, 0, 0, -1)
            ProjectData.setObjectDataValue(objectId, "initialActionId", initial)
            UndoRedo.endSequence()
            var list = findChild(objectPage, "objectList")
            list.refreshPartial()
            list.setSelectedIdList([objectId])
            tryCompare(findChild(objectPage, "objectActionGraph"), "actionId", initial,
                       5000, "the chosen object's action program opens on its initial action")
            var physicsPage = findChild(objectPage, "ObjectPhysicsBasicPhysicsParts")
            var physicsButton = findChild(objectPage, "objectPhysicsButton")
            verify(!physicsPage.visible)
            verify(!physicsButton.visible, "no physics tab while the object's physics is off")
            ProjectData.setObjectDataValue(objectId, "physicsSettingFlag", true)
            objectPage.readFlags()
            tryVerify(function() { return physicsButton.visible })
            mouseClick(physicsButton)
            verify(physicsPage.visible)
            tryCompare(physicsPage, "objectId", objectId)
            physicsPage.currentIndex = 0
            var partId = place(Gui.PhysicsTypeDisk, 0, 0)
            objectPage.linkInfo = { "region": Gui.RegionObject, "subRegion": Gui.SubRegionPhysics,
                                    "objectId": objectId, "scenePartId": partId, "refresh": true }
            compare(physicsPage.currentIndex, 1, "a link to a part shows the parts")
            tryCompare(physicsPage.config, "partId", partId)
            tryVerify(function() { return findChild(physicsPage.config, "partPage").status === Loader.Ready })

            // A part's reorder names the part alone, without the layout's sub-region.
            objectPage.currentTab = "actionProgram"
            physicsPage.currentIndex = 0
            objectPage.linkInfo = { "region": Gui.RegionObject, "objectId": objectId, "scenePartId": partId,
                                    "refresh": true }
            compare(objectPage.currentTab, "physics", "a link naming a part of the layout shows no physics tab")
            compare(physicsPage.currentIndex, 1)
        }

        // Undo and redo of an edit of a property or a settings record bring the tab that shows it
        // forward, by the link the edit made; a link that reaches the page while it is hidden
        // leaves its tabs alone.
        function test_undoAndRedoOfASettingsEditShowTheTabOfTheirRecord() {
            var component = Qt.createComponent("../../qml/MainWindow/Object/Object.qml")
            var objectPage = createTemporaryObject(component, area, { "width": area.width, "height": area.height })
            var list = findChild(objectPage, "objectList")
            list.refreshPartial()
            list.setSelectedIdList([objectId])
            tryCompare(objectPage, "objectId", objectId)
            ;["disappearSettingFlag", "physicsSettingFlag", "moveDispDirectionSettingFlag",
              "aroundCharacterViewSettingFlag"].forEach(function(flag) {
                ProjectData.setObjectDataValue(objectId, flag, true) })
            objectPage.readFlags()
            var cases = [
                ["basic", function(value) { ProjectData.setObjectDataValue(objectId, "criticalRatio", value) }],
                ["moveJump", function(value) { ProjectData.setObjectDataValue(objectId, "gravity", value) }],
                ["displayParentChild", function(value) { ProjectData.setObjectDataValue(objectId, "afterimageCount", value) }],
                ["disappear", function(value) { ProjectData.setObjectDisappearValue(objectId, "decrement", value) }],
                ["physics", function(value) { ProjectData.setObjectPhysicsValue(objectId, "density", value) }],
                ["moveDispDirection", function(value) {
                    ProjectData.setObjectMoveDispDirectionValue(objectId, "upOperationKeyId", value) }],
                ["aroundCharacterView", function(value) {
                    ProjectData.setObjectAroundCharacterViewValue(objectId, "width", value) }]]
            var link = ""
            cases.forEach(function(c, i) {
                UndoRedo.beginSequence("edit")
                c[1](40 + i)
                UndoRedo.endSequence()
                ;[function() { UndoRedo.undo() }, function() { UndoRedo.redo() }].forEach(function(step, redo) {
                    objectPage.currentTab = "actionProgram"
                    step()
                    link = ProjectData.getPendingJumpLink()
                    objectPage.linkInfo = JSON.parse(link)
                    compare(objectPage.currentTab, c[0], link)
                    compare(UndoRedo.canRedo, !redo, "showing the tab " + c[0] + " took the redo away")
                })
            })
            objectPage.currentTab = "actionProgram"
            objectPage.visible = false
            objectPage.linkInfo = JSON.parse(link)
            compare(objectPage.currentTab, "actionProgram", "a hidden page's tab moved")
        }

        // The window's input mask while a job runs: focus requests wait until it is released.
        QtObject {
            id: heldInput
            property var callbacks: []
            function disableInput() {}
            function enableInput() {}
            function addInputEnabledCallback(callback) { callbacks.push(callback) }
            function release() {
                var waiting = callbacks
                callbacks = []
                waiting.forEach(function(callback) { callback() })
            }
        }

        // A link to another object waits for the list to choose it; the user's own choice of a tab
        // or of another object meanwhile drops it, so it never moves the tabs later.
        function test_aWaitingLinkGivesWayToTheUsersChoice() {
            var component = Qt.createComponent("../../qml/MainWindow/Object/Object.qml")
            var objectPage = createTemporaryObject(component, area, { "width": area.width, "height": area.height })
            var list = findChild(objectPage, "objectList")
            var model = createTemporaryObject(objectModelComponent, testCase)
            UndoRedo.beginSequence("test")
            var other = model.addItem(model.getRootIndex(), ProjectData.getVacantObjectName("other", 3))
            UndoRedo.endSequence()
            list.refreshPartial()
            list.treeListView.inputMask = heldInput
            var link = { "region": Gui.RegionObject, "objectId": objectId, "refresh": true, "objectBasicSetting": true }
            var choices = [
                function() { mouseClick(findChild(objectPage, "MoveAndJumpTab")) },
                function() {
                    list.setSelectedIdList([other])
                    heldInput.release()
                    tryCompare(objectPage, "objectId", other)
                }]
            choices.forEach(function(choose, i) {
                list.setSelectedIdList([])
                tryCompare(objectPage, "objectId", -1)
                objectPage.currentTab = "actionProgram"
                objectPage.linkInfo = JSON.parse(JSON.stringify(link))
                choose()
                compare(objectPage.pendingLink, null, "choice " + i + ": the link still waits")
                var shown = objectPage.currentTab
                heldInput.release()
                list.setSelectedIdList([objectId])
                heldInput.release()
                tryCompare(objectPage, "objectId", objectId)
                compare(objectPage.currentTab, shown, "choice " + i + ": the waiting link moved the tab")
            })
            // Undisturbed, the link shows its tab once the list has chosen the object.
            list.setSelectedIdList([])
            objectPage.linkInfo = JSON.parse(JSON.stringify(link))
            heldInput.release()
            tryCompare(objectPage, "currentTab", "basic")
        }

        function test_aSimulationThatCannotStartIsOff() {
            fakeLink.starts = false
            page.config.simulation.start()
            verify(!page.config.simulation.running)
            compare(fakeLink.sent.length, 0)
        }

        // The scene parts panel's switch: the scene's moving parts are watched, each report is
        // written into the scene's parts, and the whole run is one step.
        function test_aSceneSimulationWatchesItsBodiesAndWritesReportsBack() {
            var scenes = createTemporaryObject(sceneModelComponent, testCase)
            UndoRedo.beginSequence("addScene")
            var sceneId = scenes.addItem(scenes.getRootIndex(), "falling")
            UndoRedo.endSequence()
            var parts = createTemporaryObject(scenePartsComponent, area, { "sceneId": sceneId })
            UndoRedo.beginSequence("place")
            var disk = parts.createScenePart(40, 40, Gui.ItemTypeScenePhysics, Gui.PhysicsTypeDisk)
            UndoRedo.endSequence()
            verify(disk >= 0)
            var simulation = createTemporaryObject(sceneSimulationComponent, testCase, { "sceneId": sceneId })
            fakeLink.sent = []
            simulation.start()
            verify(simulation.running)
            compare(fakeLink.sent[0].scene[0].watchPhysics.scenePartIdList, PlayerIf.getPhysicsScenePartIdList(sceneId))
            verify(fakeLink.sent[0].scene[0].watchPhysics.scenePartIdList.indexOf(disk) >= 0, "the disk is not watched")
            var x = ProjectData.getScenePartDataValue(true, sceneId, disk, "x")
            fakeLink.physicsFeedback(JSON.stringify([{ "scenePartId": disk, "x": x + 30, "y": 90, "rotation": 0 }]))
            fakeLink.physicsFeedback(JSON.stringify([{ "scenePartId": disk, "x": x + 40, "y": 95, "rotation": 0 }]))
            compare(ProjectData.getScenePartDataValue(true, sceneId, disk, "x"), x + 40)
            simulation.stop()
            compare(fakeLink.sent[fakeLink.sent.length - 1].system[0].setPreviewMode, "scene")
            UndoRedo.undo()
            compare(ProjectData.getScenePartDataValue(true, sceneId, disk, "x"), x, "the run is more than one step")
        }
    }
}
