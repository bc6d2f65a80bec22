import QtQuick 2.15
import QtTest 1.2
import Brask.qel 1.0
import "../../qml/MainWindow/Animation"

// The particle pane's sound pickers: menus over the sound trees, and "New" with its one
// failure message, against a window that answers as the test says.
TestCase {
    id: testCase
    name: "ParticleSoundPicker"
    when: windowShown

    QtObject {
        id: applicationWindow
        property bool audioReadable: true
        property var alerts: []
        // What the pane asked the window to add, and the id the window answers.
        property var added: []
        property int addedId: -1
        property string trackingName: ""
        function setTrackingControl(control) {}
        function unsetTrackingControl(control) {}
        function alert(message, callback, container) { alerts = alerts.concat([message]) }
        function requestAudioInfo(filename, callback) { callback(audioReadable) }
        function addSound(soundType, filename, container, failureText) {
            added = added.concat([{ "type": soundType, "file": filename, "failure": failureText }])
            return addedId
        }
    }

    Component { id: seModelComponent; TreeListModel { dataType: ProjectData.DataTypeSe } }
    Component { id: animationModelComponent; TreeListModel { dataType: ProjectData.DataTypeAnimation } }

    function particlePane() {
        var animations = createTemporaryObject(animationModelComponent, testCase)
        UndoRedo.beginSequence("addAnimation")
        var animationId = animations.addItem(animations.getRootIndex(), ProjectData.getVacantAnimationName("rain", 3))
        ProjectData.setAnimationDataValue(animationId, "type", ProjectData.AnimationParticle)
        var layerId = ProjectData.addAnimParticleLayer(animationId)
        UndoRedo.endSequence()
        var pane = createTemporaryObject(Qt.createComponent("../../qml/MainWindow/Animation/AnimationParticleSetting.qml"),
                                         testCase, { "width": 400, "height": 300, "animationId": animationId,
                                                     "layerId": layerId })
        return { "pane": pane, "animationId": animationId, "layerId": layerId }
    }

    function menuItem(menu, id) {
        for (var i = 0; i < menu.items.length; i++) {
            if (menu.items[i].objectName === String(id))
                return menu.items[i]
        }
        return null
    }

    function test_theSoundIsPickedFromTheTreeWithNoneFirst() {
        UndoRedo.clear()
        var seModel = createTemporaryObject(seModelComponent, testCase)
        UndoRedo.beginSequence("addSe")
        var seId = seModel.addItem(seModel.getRootIndex(), "splash")
        UndoRedo.endSequence()
        verify(seId >= 0)
        var made = particlePane()
        var picker = findChild(made.pane, "playSeId")
        var tree = JSON.parse(picker.itemTreeJson)
        compare(tree.children[0].id, -1)
        compare(tree.children[0].name, qsTranslate("Sound", "None"))
        verify(tree.children[1].separator, "a separator follows \"None\"")
        compare(picker.popup.items.length, tree.children.length)
        verify(JSON.stringify(tree).indexOf("\"splash\"") >= 0, "the sound effects are offered")
        compare(picker.itemId, -1)

        menuItem(picker.popup, seId).trigger()
        compare(ProjectData.getAnimParticleLayerValue(made.animationId, made.layerId, "playSeId"), seId)
        compare(UndoRedo.lastTransactionName(), "setAnimationParticlePlaySeId")
        menuItem(picker.popup, -1).trigger()
        compare(ProjectData.getAnimParticleLayerValue(made.animationId, made.layerId, "playSeId"), -1)

        // Showing a stored sound is no edit.
        ProjectData.setAnimParticleLayerValue(made.animationId, made.layerId, "playSeId", seId)
        UndoRedo.clear()
        made.pane.updateSettings()
        compare(picker.itemId, seId)
        compare(picker.text, "splash")
        verify(!UndoRedo.canUndo, "loading the emitter made an edit")
        compare(JSON.parse(findChild(made.pane, "playVoiceId").itemTreeJson).children[0].id, -1)
        UndoRedo.clear()
    }

    function test_aSoundThatCannotBeReadOrAddedIsOneFailure_data() {
        return [{ tag: "unreadable", readable: false, answer: 5, alerts: [qsTr("Failed to add sound")], added: 0, stored: -1 },
                { tag: "refused", readable: true, answer: -1, alerts: [], added: 1, stored: -1 },
                { tag: "added", readable: true, answer: 5, alerts: [], added: 1, stored: 5 }]
    }

    function test_aSoundThatCannotBeReadOrAddedIsOneFailure(data) {
        UndoRedo.clear()
        var made = particlePane()
        applicationWindow.audioReadable = data.readable
        applicationWindow.addedId = data.answer
        applicationWindow.alerts = []
        applicationWindow.added = []
        made.pane.addSound(ProjectData.SoundSe, "playSeId", "/sounds/splash.wav")
        compare(applicationWindow.alerts, data.alerts)
        compare(applicationWindow.added.length, data.added)
        if (data.added > 0) {
            compare(applicationWindow.added[0].failure, qsTr("Failed to add sound"), "a refusal reads as the same failure")
            compare(applicationWindow.added[0].type, ProjectData.SoundSe)
        }
        compare(ProjectData.getAnimParticleLayerValue(made.animationId, made.layerId, "playSeId"), data.stored)
        UndoRedo.clear()
    }
}
