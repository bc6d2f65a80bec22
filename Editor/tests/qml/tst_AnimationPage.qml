import QtQuick 2.15
import QtTest 1.2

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
