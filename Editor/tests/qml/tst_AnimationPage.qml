import QtQuick 2.15
import QtTest 1.2
import Brask.qel 1.0

// The animation page and its parts build without a project.
TestCase {
    id: testCase
    name: "AnimationPage"
    when: windowShown

    function test_builds_data() {
        return ["Animation", "AnimationRecordList", "AnimationValueField"].map(function(file) {
            return { tag: file, file: file }
        })
    }

    function test_builds(data) {
        var component = Qt.createComponent("../../qml/MainWindow/Animation/" + data.file + ".qml")
        compare(component.status, Component.Ready, component.errorString())
        var object = component.createObject(testCase, { "width": 400, "height": 300 })
        verify(object !== null, data.file)
        object.destroy()
    }

    Component { id: animationModelComponent; TreeListModel { dataType: ProjectData.DataTypeAnimation } }

    // The value field with that label among the page's items, null for none.
    function field(item, label) {
        if (item.label === label && item.edited !== undefined)
            return item
        for (var i = 0; i < item.children.length; i++) {
            var found = field(item.children[i], label)
            if (found)
                return found
        }
        return null
    }

    function test_motionValuesAreShownAndSetThroughTheProject() {
        UndoRedo.clear()
        var model = createTemporaryObject(animationModelComponent, testCase)
        UndoRedo.beginSequence("addAnimation")
        var animationId = model.addItem(model.getRootIndex(), ProjectData.getVacantAnimationName("anim", 3))
        UndoRedo.endSequence()
        verify(animationId >= 0)
        var page = createTemporaryObject(Qt.createComponent("../../qml/MainWindow/Animation/Animation.qml"), testCase,
                                         { "width": 800, "height": 600 })
        page.animationId = animationId
        page.reload()
        var motions = findChild(page, "motionList")
        verify(motions !== null)
        motions.addRequested()
        tryVerify(function() { return page.motionId >= 0 })
        var loops = field(page, qsTr("Loop count"))
        verify(loops !== null)
        compare(loops.value, ProjectData.getAnimationMotionDataValue(animationId, page.motionId, "loopCount"))
        loops.edited(7)
        compare(ProjectData.getAnimationMotionDataValue(animationId, page.motionId, "loopCount"), 7)
        compare(loops.value, 7, "the field shows the stored value")
        UndoRedo.undo()
        page.reload()
        verify(ProjectData.getAnimationMotionDataValue(animationId, page.motionId, "loopCount") !== 7, "one step")
        UndoRedo.clear()
    }

    function test_recordListReportsTheUsersChoices() {
        var component = Qt.createComponent("../../qml/MainWindow/Animation/AnimationRecordList.qml")
        var list = component.createObject(testCase, { "entries": [{ "id": 4, "name": "run" }], "currentId": 4 })
        var deleted = []
        list.deleteRequested.connect(function(id) { deleted.push(id) })
        var button = findChild(list, "deleteButton")
        verify(button !== null)
        button.clicked()
        compare(deleted, [4])
        list.currentId = -1
        verify(!button.enabled, "nothing selected, nothing to delete")
        list.destroy()
    }

    function test_recordListOffersCopyAndPasteWhereAsked() {
        var component = Qt.createComponent("../../qml/MainWindow/Animation/AnimationRecordList.qml")
        var list = component.createObject(testCase, { "entries": [{ "id": 4, "name": "run" }], "currentId": 4 })
        var copyButton = findChild(list, "copyButton")
        verify(copyButton !== null)
        var clipboardButtons = findChild(list, "clipboardButtons")
        verify(!clipboardButtons.visible, "no clipboard buttons unless asked")
        list.clipboard = true
        compare(clipboardButtons.visible, list.visible)
        var calls = []
        list.copyRequested.connect(function(id) { calls.push("copy " + id) })
        list.pasteRequested.connect(function() { calls.push("paste") })
        copyButton.clicked()
        findChild(list, "pasteButton").clicked()
        compare(calls, ["copy 4", "paste"])
        list.currentId = -1
        verify(!copyButton.enabled, "nothing selected, nothing to copy")
        list.editable = false
        verify(!findChild(list, "editButtons").visible)
        list.destroy()
    }
}
