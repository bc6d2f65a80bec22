import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0
import "../../Controls"
import "../../Js/Tutorial.js" as Tutorial
import "../../Js/ListIcons.js" as ListIcons

// The animations of the project. Animations are made and set up through the settings dialog;
// a new one is one undo step together with its settings.
TreeListPane {
    id: animationList
    objectName: "animationList"
    dataType: ProjectData.DataTypeAnimation
    title: qsTr("Animation list")
    newItemName: function() { return ProjectData.getVacantAnimationName("animation", 3) }
    createHandler: function() { createItem(currentRowIndex()) }

    readonly property int itemId: selectedIdList.length > 0 ? selectedIdList[0] : -1
    // Run by the host's wish after an animation's settings were applied.
    property var refreshCallback: null
    property alias settingDialog: settingDialog
    readonly property bool animationSettingDialogVisible: settingDialog.visible
    // Motions, effects and particles each have their mark.
    treeListView.getIconFilename: function(id, folder) {
        return folder ? ListIcons.folder : ListIcons.animationIcon(ProjectData.getAnimationDataValue(id, "type"))
    }

    function isAnimation(id) {
        return id >= 0 && treeListModel.exists(id) && ProjectData.getAnimationDataValue(id, "folder") !== true
    }

    function openDialog(newAnim, animationId, callback) {
        settingDialog.newAnim = newAnim
        settingDialog.animationId = animationId
        settingDialog.callback = callback
        settingDialog.visible = true
    }

    function createItem(index) {
        var place = index && index.valid ? index : treeListView.indexAt(-1, -1)
        var placeId = place.valid ? treeListModel.data(place, treeListModel.RoleId) : -1
        openDialog(true, -1, function(accepted) {
            if (!accepted) {
                treeListView.focusOn(placeId)
                return
            }
            checkNameBatting(null, function(name) {
                UndoRedo.beginSequence("addAnimation")
                var id = settingDialog.type === ProjectData.AnimationParticle && settingDialog.dataName !== ""
                        ? ProjectData.addAnimationParticleSample(placeId, name, settingDialog.dataName)
                        : treeListModel.addItem(place, name)
                if (id >= 0)
                    feedbackSetting(id)
                UndoRedo.endSequence()
                if (id < 0) {
                    // Only what this add recorded goes, never the edit before it.
                    UndoRedo.rollBackLastSequence()
                    settingDialog.visible = false
                    if (hasWindow())
                        applicationWindow.alert(qsTr("Failed to add an animation."), null, animationList)
                    return
                }
                treeListView.refreshPartial()
                treeListView.autoActiveFocusOneShot = true
                treeListView.focusOn(id)
            })
        })
    }

    function configItem(id) {
        if (!isAnimation(id))
            return
        openDialog(false, id, function(accepted) {
            if (!accepted)
                return
            checkNameBatting(ProjectData.getAnimationDataValue(id, "name"), function(name) {
                UndoRedo.beginSequence("configAnimation")
                if (name !== null)
                    treeListModel.changeItemName(treeListModel.getModelIndexById(id), name)
                feedbackSetting(id)
                UndoRedo.endSequence()
                treeListView.refreshPartial()
                if (hasWindow())
                    applicationWindow.disableDelayEnable()
            })
        })
    }

    // callback(null) keeps the name; a name another animation holds asks for the valid one,
    // and No leaves the dialog open.
    function checkNameBatting(oldName, callback) {
        var name = settingDialog.animationName
        if (name === oldName) {
            callback(null)
            return
        }
        var valid = ProjectData.getValidAnimationName(name)
        if (valid === name || !hasWindow()) {
            callback(valid)
            return
        }
        applicationWindow.confirm(kind.renameTitle, kind.renameText.arg(valid).arg(name), function(answer) {
            if (answer !== 1)
                return
            settingDialog.animationName = valid
            callback(valid)
        }, animationList)
    }

    // A motion animation gets a first motion when it has none; a particle animation takes
    // only its type and memo.
    function feedbackSetting(id) {
        settingDialog.visible = false
        target.animationId = id
        target.setValue("type", settingDialog.type)
        target.setValue("memo", settingDialog.memo)
        if (settingDialog.type === ProjectData.AnimationMotion) {
            target.setResourceInfoList(settingDialog.resourceInfoList)
            target.setValue("firstMotionId", 0)
        } else if (settingDialog.type === ProjectData.AnimationEffect) {
            target.setResourceInfoList(settingDialog.resourceInfoList)
            target.setValue("animationName", settingDialog.effectAnimationName)
        }
        target.animationId = -1
        if (refreshCallback)
            refreshCallback()
    }

    AnimationEditor { id: target }
    AnimationSettingDialog { id: settingDialog }

    settingsMenuText: qsTr("Animation settings")
    settingsEnabled: isAnimation(focusId)
    settingsHandler: function() {
        Tutorial.report("onActionTriggered", "AnimationSettings")
        configItem(focusId)
    }

    leadingTools: Component {
        Q.Button {
            objectName: "animationSettingsButton"
            text: qsTr("Settings")
            tooltip: qsTr("Animation settings")
            onClicked: {
                Tutorial.report("onButtonClicked", "AnimationSettings")
                animationList.configItem(animationList.focusId)
            }
        }
    }
}
