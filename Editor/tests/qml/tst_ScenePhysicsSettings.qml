import QtQuick 2.15
import QtTest 1.2
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0
import "../../qml/Controls"
import "../../qml/MainWindow/Scene"
import "../../qml/Js/PhysicsMaterial.js" as PhysicsMaterial

// The settings pages of physics parts: each edit is one undo step through the part's record,
// the numbers shown in other units are stored in the record's, and sections follow their switches.
Item {
    id: area
    width: 600
    height: 800

    TestCase {
        id: testCase
        name: "ScenePhysicsSettings"
        when: windowShown

        Component { id: scenesComponent; TreeListModel { dataType: ProjectData.DataTypeScene } }
        Component { id: partsComponent; ScenePartList { width: 300; height: 360; partType: Gui.PartTypePhysics } }
        Component { id: diskComponent; ScenePhysicsDiskSetting {} }
        Component { id: explosionComponent; ScenePhysicsExplosionSetting {} }
        Component { id: forceComponent; ScenePhysicsForceSetting {} }
        Component { id: ropeComponent; ScenePhysicsRopeSetting {} }
        Component { id: springComponent; ScenePhysicsSpringSetting {} }
        Component {
            id: scrolledAxisComponent
            Flickable {
                width: 300
                height: 80
                contentHeight: axis.height
                property alias axis: axis
                ScenePhysicsAxisSetting { id: axis }
            }
        }

        property int sceneId: -1
        property var model

        function inSequence(edit) {
            UndoRedo.beginSequence("test")
            var result = edit()
            UndoRedo.endSequence()
            return result
        }

        // The project singleton is made on first use, before the models look for it.
        function initTestCase() {
            verify(ProjectData.getImageIdList() !== undefined)
        }

        function init() {
            UndoRedo.clear()
            var scenes = createTemporaryObject(scenesComponent, testCase)
            sceneId = inSequence(function() { return scenes.addItem(scenes.getRootIndex(), "stage") })
            var parts = createTemporaryObject(partsComponent, area, { "sceneId": sceneId })
            model = parts.treeListModel
            model.refresh()
        }

        function cleanup() {
            while (UndoRedo.canUndo)
                UndoRedo.undo()
            UndoRedo.clear()
        }

        // A physics part of the kind, with its page.
        function page(component, type) {
            var id = inSequence(function() { return model.addItem(model.getRootIndex(), "part") })
            ProjectData.setScenePartDataValue(true, sceneId, id, "type", type)
            return createTemporaryObject(component, area, { "sceneId": sceneId, "scenePartId": id })
        }

        function value(view, key) {
            return ProjectData.getScenePartDataValue(true, sceneId, view.scenePartId, key)
        }

        function enter(view, key, number) {
            var spin = findChild(findChild(view, key), "spin")
            spin.value = number
            spin.editingFinished()
        }

        function test_aNewWidthAndItsMassAreOneStep() {
            var view = page(diskComponent, Gui.PhysicsTypeDisk)
            enter(view, "width", 48)
            enter(view, "height", 48)
            compare(value(view, "width"), 48)
            fuzzyCompare(value(view, "mass"), Math.PI / 4, 1e-9)
            compare(findChild(findChild(view, "mass"), "spin").value.toFixed(2), (Math.PI / 4).toFixed(2), "the page shows the new mass")
            UndoRedo.undo()
            compare(value(view, "height"), 16)
            UndoRedo.undo()
            compare(value(view, "width"), 16)
            compare(value(view, "mass"), 1, "undo restores the mass with the size")
        }

        // A colour slider dragged through many values is one undo step.
        function test_aColourSliderWritesAsItMovesInOneStep() {
            var view = page(diskComponent, Gui.PhysicsTypeDisk)
            var red = findChild(view, "r")
            var before = value(view, "r")
            red.edit(10)
            red.edit(20)
            red.edit(128.4)
            compare(value(view, "r"), 128)
            UndoRedo.undo()
            compare(value(view, "r"), before)
        }

        // The texture menu offers "None" and a separator before the project's images; "None" is
        // the part's own choice until another is made.
        function test_theImageMenuStartsWithNoneAndASeparator() {
            var view = page(diskComponent, Gui.PhysicsTypeDisk)
            var images = findChild(view, "imageId")
            verify(images.popup)
            compare(images.popup.items[0].text, "None")
            compare(images.popup.items[1].type, Q.MenuItemType.Separator)
            compare(images.text, "None")
            compare(value(view, "imageId"), -1)
        }

        // A link to one of the axis's switches scrolls its row into view and is used up.
        function test_aLinkToAnAxisSwitchScrollsToIt() {
            var id = inSequence(function() { return model.addItem(model.getRootIndex(), "axis") })
            ProjectData.setScenePartDataValue(true, sceneId, id, "type", Gui.PhysicsTypeAxis)
            var flickable = createTemporaryObject(scrolledAxisComponent, area)
            flickable.axis.sceneId = sceneId
            flickable.axis.scenePartId = id
            compare(flickable.contentY, 0)
            var link = { "scenePartId": id, "brakeSwitch": true }
            flickable.axis.linkInfo = link
            verify(flickable.contentY > 0, "the brake switch row is shown")
            verify(link.brakeSwitch === undefined)
        }

        function test_allAndClearStoreEveryGroupOrNone() {
            var view = page(diskComponent, Gui.PhysicsTypeRectangle)
            var groups = findChild(view, "group0").parent
            groups.checkAll()
            compare(value(view, "nonCollisionGroup").length, 26)
            compare(value(view, "nonCollisionGroup")[25], 25)
            groups.clear()
            compare(value(view, "nonCollisionGroup").length, 0)
        }

        function test_theExplosionStoresSecondsInThreeHundredths() {
            var view = page(explosionComponent, Gui.PhysicsTypeExplosion)
            enter(view, "duration300", 1.5)
            compare(value(view, "duration300"), 450)
            view.reload()
            compare(findChild(findChild(view, "duration300"), "spin").value, 1.5)
        }

        function test_theForceRangeWaitsForItsLimit() {
            var view = page(forceComponent, Gui.PhysicsTypeForce)
            verify(!findChild(view, "forceRange").enabled)
            view.write("limitDirectionRange", true, false)
            view.reload()
            verify(findChild(view, "forceRange").enabled)
        }

        // The width of a rope or spring is one step named "pwidth"; an unchanged width opens none.
        function test_aWidthIsWrittenOnlyWhenItChanges_data() {
            return [
                { tag: "rope", component: ropeComponent, type: Gui.PhysicsTypeRope, prefix: "setPhysicsRope" },
                { tag: "spring", component: springComponent, type: Gui.PhysicsTypeSpring, prefix: "setPhysicsSpring" }
            ]
        }

        function test_aWidthIsWrittenOnlyWhenItChanges(data) {
            var view = page(data.component, data.type)
            enter(view, "width", 12)
            compare(value(view, "width"), 12)
            compare(UndoRedo.lastTransactionName(), data.prefix + " pwidth")
            UndoRedo.beginSingle("test")
            UndoRedo.endSingle()
            enter(view, "width", 12)
            compare(UndoRedo.lastTransactionName(), "test", "the unchanged width opened a transaction")
            UndoRedo.undo()
            verify(value(view, "width") !== 12)
        }

        function test_ropeDivisionsFollowItsLength() {
            var view = page(ropeComponent, Gui.PhysicsTypeRope)
            compare(view.maxDivisionCount, 1, "a rope of no length offers one division")
            view.write("length-", 0.45, true, "length")
            view.reload()
            compare(view.maxDivisionCount, 5)
        }

        function test_theSpringShowsItsLengthOnTheLayout() {
            var view = page(springComponent, Gui.PhysicsTypeSpring)
            ProjectData.setScenePartDataValue(true, sceneId, view.scenePartId, "connectX2", 96)
            view.reload()
            compare(findChild(view, "lengthOnLayout").text, "length on the layout: 2.00")
            var layer = findChild(view, "layerName")
            var names = ProjectData.getSceneLayerNameList(sceneId)
            var index = value(view, "layerIndex")
            compare(layer.text, index >= 0 ? names[index] : "")
            verify(layer.parent.visible, "a scene's layer is shown")
            view.sceneId = 987654
            verify(!layer.parent.visible, "no layers, no layer row")
        }

        function test_aTemplateSetsTheMaterialAndLeavesWhenAValueChanges() {
            var view = page(diskComponent, Gui.PhysicsTypeDisk)
            var parameters = findChild(view, "templateBox").parent.parent
            parameters.chooseTemplate(1)
            compare(value(view, "templateId"), 1)
            compare(value(view, "density"), 7870)
            compare(value(view, "friction"), 0.52)
            fuzzyCompare(value(view, "mass"), 7870 * Math.PI / 36, 1e-6, "the mass follows the density")
            enter(view, "friction", 0.3)
            compare(value(view, "templateId"), -1, "a changed friction makes the body custom")
            enter(view, "friction", 0.5)
            compare(value(view, "templateId"), -1, "values that match no template keep the body custom")
            enter(view, "density", 1000)
            compare(value(view, "templateId"), 2, "a custom body takes the first template whose three values it has")
        }

        // Friction and repulsion have sliders beside their numbers: each move of a slider is an
        // edit that leaves the template as typing does, and merges with the next move.
        function test_frictionAndRepulsionSlidersWriteAsTheyMove() {
            var view = page(diskComponent, Gui.PhysicsTypeDisk)
            var parameters = findChild(view, "templateBox").parent.parent
            parameters.chooseTemplate(1)
            var friction = findChild(view, "friction")
            var slider = findChild(friction, "slider")
            verify(slider.visible)
            verify(!findChild(findChild(view, "density"), "slider").visible, "density has a number only")
            fuzzyCompare(slider.value, 0.5, 1e-9, "a loaded 0.52 shows in the slider's steps")
            compare(value(view, "friction"), 0.52, "showing it writes nothing")
            slider.forceActiveFocus()
            slider.value = 0.3
            compare(value(view, "friction"), 0.3)
            compare(findChild(friction, "spin").value, 0.3)
            compare(value(view, "templateId"), -1, "a moved friction makes the body custom")
            compare(UndoRedo.lastTransactionName(), "setPhysicsDisk friction")
            slider.value = 0.7
            compare(value(view, "friction"), 0.7)
            var repulsion = findChild(findChild(view, "repulsion"), "slider")
            repulsion.forceActiveFocus()
            repulsion.value = 0.2
            compare(value(view, "repulsion"), 0.2)
            UndoRedo.undo()
            UndoRedo.undo()
            compare([value(view, "friction"), value(view, "repulsion"), value(view, "templateId")], [0.52, 0.5, 1],
                    "the two moves of the friction were one step")
        }

        function test_templatesFollowTheMaterialValues() {
            var materials = [{ "density": 7870, "friction": 0.52, "repulsion": 0.5 },
                             { "density": 1000, "friction": 0.5, "repulsion": 0.5 }]
            compare(PhysicsMaterial.matching(materials, -1, 1000, 0.5, 0.5), 1, "a custom body takes the template it matches")
            compare(PhysicsMaterial.matching(materials.concat([materials[1]]), -1, 1000, 0.5, 0.5), 1, "the first of two")
            compare(PhysicsMaterial.matching(materials, -1, 1000, 0.6, 0.5), -1, "custom while nothing matches")
            compare(PhysicsMaterial.matching(materials, 1, 7870, 0.52, 0.5), -1, "a chosen template is only kept, not changed")
            compare(PhysicsMaterial.matching(materials, 0, 7870, 0.52, 0.5), 0)
            compare(PhysicsMaterial.matching(materials, 0, 7870, 0.6, 0.5), -1, "a changed friction makes it custom")
            compare(PhysicsMaterial.matching([], -1, 1, 1, 1), -1)
        }
    }
}
