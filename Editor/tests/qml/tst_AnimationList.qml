import QtQuick 2.15
import QtTest 1.2
import Brask.qel 1.0
import "../../qml/MainWindow/Animation"

// The animation list: animations made and set up through the settings dialog, each add or
// change one undo step.
Item {
    id: area
    width: 400
    height: 400

    QtObject {
        id: applicationWindow
        property var activeMenu: null
        property var exchangeMenu: null
        property string trackingName: ""
        function setTrackingControl(control) {}
        function unsetTrackingControl(control) {}
        function raiseHand(control) {}
        property var question: null
        property var alerts: []
        function confirm(title, text, callback, container) { question = { "title": title, "text": text, "answer": callback } }
        function alert(message, callback, container) { alerts.push(message) }
        function disableInput() {}
        function enableInput() {}
        function disableDelayEnable() {}
    }

    TestCase {
        id: testCase
        name: "AnimationList"
        when: windowShown

        Component { id: paneComponent; AnimationList { width: 300; height: 360 } }

        property var pane
        property var dialog

        function init() {
            UndoRedo.clear()
            applicationWindow.question = null
            pane = createTemporaryObject(paneComponent, area)
            dialog = pane.settingDialog
        }

        function cleanup() {
            dialog.visible = false
            while (UndoRedo.canUndo)
                UndoRedo.undo()
            UndoRedo.clear()
        }

        function added(before) {
            return ProjectData.getAnimationIdList().filter(function(id) { return before.indexOf(id) < 0 })
        }

        function test_aNewMotionAnimationIsOneStepWithItsFirstMotion() {
            var before = ProjectData.getAnimationIdList()
            pane.createItem(null)
            verify(dialog.visible && dialog.newAnim)
            compare(dialog.animationName, ProjectData.getVacantAnimationName("animation", 3))
            dialog.memo = "walker"
            dialog.accept()
            verify(!dialog.visible)
            var ids = added(before)
            compare(ids.length, 1)
            compare(UndoRedo.lastTransactionName(), "addAnimation")
            compare(ProjectData.getAnimationDataValue(ids[0], "memo"), "walker")
            verify(ProjectData.getAnimationDataValue(ids[0], "firstMotionId") >= 0, "a first motion is made")
            tryCompare(pane.treeListView, "focusId", ids[0])
            UndoRedo.undo()
            compare(added(before).length, 0, "one undo takes the animation and its settings back")
        }

        function test_cancelMakesNothing() {
            var before = ProjectData.getAnimationIdList()
            var depth = UndoRedo.canUndo
            pane.createItem(null)
            dialog.cancel()
            compare(added(before).length, 0)
            compare(UndoRedo.canUndo, depth)
        }

        function test_configuringRenamesAndAsksAboutATakenName() {
            var before = ProjectData.getAnimationIdList()
            pane.createItem(null)
            dialog.animationName = "runner"
            dialog.accept()
            pane.createItem(null)
            dialog.animationName = "jumper"
            dialog.accept()
            var ids = added(before)
            compare(ids.length, 2)
            pane.configItem(ids[1])
            compare(dialog.animationName, "jumper", "the dialog shows the animation")
            dialog.animationName = "runner"
            dialog.type = ProjectData.AnimationEffect
            dialog.accept()
            verify(applicationWindow.question !== null, "a taken name asks")
            compare(applicationWindow.question.title, "Animation name change")
            applicationWindow.question.answer(0)
            verify(dialog.visible, "No keeps the dialog open")
            compare(ProjectData.getAnimationDataValue(ids[1], "name"), "jumper")
            dialog.accept()
            applicationWindow.question.answer(1)
            var valid = ProjectData.getAnimationDataValue(ids[1], "name")
            verify(valid !== "runner" && valid !== "jumper", valid)
            compare(ProjectData.getAnimationDataValue(ids[1], "type"), ProjectData.AnimationEffect)
            compare(UndoRedo.lastTransactionName(), "configAnimation")
            UndoRedo.undo()
            compare(ProjectData.getAnimationDataValue(ids[1], "name"), "jumper", "name and type are one step")
            compare(ProjectData.getAnimationDataValue(ids[1], "type"), ProjectData.AnimationMotion)
        }
    }
}
