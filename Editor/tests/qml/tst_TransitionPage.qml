import QtQuick 2.15
import QtTest 1.2
import "../../qml/MainWindow/Transition/TransitionFlowLinkLogic.js" as Logic

// The transition page and its flow views build, and link edits run in the undo step their
// kind asks for.
TestCase {
    id: testCase
    name: "TransitionPage"
    when: windowShown

    function test_builds_data() {
        return ["Transition", "TransitionFlowView", "TransitionFlowLinkSetting", "TransitionFlowGroupSetting",
                "FlowGroupScreenSettingDialog", "TransitionEntryList"].map(function(file) {
            return { tag: file, file: file }
        })
    }

    function test_builds(data) {
        var component = Qt.createComponent("../../qml/MainWindow/Transition/" + data.file + ".qml")
        compare(component.status, Component.Ready, component.errorString())
        var object = component.createObject(testCase, { "width": 400, "height": 300 })
        verify(object !== null, data.file)
        object.destroy()
    }

    function test_edits_and_texts() {
        var calls = []
        var undoRedo = {
            beginSingle: function(name) { calls.push("single " + name) },
            endSingle: function() { calls.push("end single") },
            beginSequence: function(name) { calls.push("sequence " + name) },
            endSequence: function() { calls.push("end sequence") }
        }
        Logic.write(undoRedo, "memo", function() { calls.push("edit") })
        Logic.write(undoRedo, "noInput", function() { calls.push("edit") })
        compare(calls, ["single setTransitionFlowLink memo", "edit", "end single",
                        "sequence setTransitionFlowLink noInput", "edit", "end sequence"])
        compare(Logic.linkIdText(7), "0007")
        compare(Logic.linkIdText(12345), "2345")
        compare(Logic.groupNames().length, 26)

        var project = {
            getTransitionFlowLinkValue: function(id, name) { return [2, 4, 0, 1] },
            getTransitionFlowScreenValue: function(id, name) { return name === "name" ? "Stage" : -1 },
            getTransitionFlowGroupValue: function(id, name) { return "Menus" }
        }
        compare(Logic.endName(project, 3, 0, 0), "Menus", "a group end is named after the group")
        compare(Logic.endName(project, 3, 1, 0), "Stage")
        verify(!Logic.isStartLink(project, 3), "a link from a group box does not leave the start node")
    }
}
