import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0

// The command picker: every command kind that has a settings page, on the tabs "1", "2", "3"
// and "Plugin1". Checked kinds are handed back on OK as one object from kind to the payload's
// JSON text.
KindPickerDialog {
    id: picker
    objectName: "ObjectActionOtherExecutionCommandDialog"
    title: qsTr("Other execution command settings")
    settingsCategory: "ObjectActionOtherExecutionCommandDialog.root"
    listWidthCategory: "ObjectActionOtherExecutionCommandDialog.tabView"
    // Small at first; the size the user gives it is kept.
    width: 320
    height: 240
    emptyMessage: qsTr("No checked commands")
    pageFolder: "Command/"
    pageName: function(type) { return kinds.getQmlName(type) }
    labelOf: function(type) { return ProjectData.getObjectActionCommandLabel(type) }
    tabTitles: ["1", "2", "3", "Plugin1"]
    pluginCategory: "actionCommand"
    pluginKindHead: ProjectData.ActionCommandCustomHead
    pluginKindMax: ProjectData.ActionCommandPluginCustomMax
    tabTypes: [
        [ProjectData.ActionCommandDirectionMove, ProjectData.ActionCommandDisplayDirectionMove,
         ProjectData.ActionCommandForthBackMoveTurn, ProjectData.ActionCommandTemplateMove,
         ProjectData.ActionCommandObjectLock, ProjectData.ActionCommandObjectCreate,
         ProjectData.ActionCommandObjectChange, ProjectData.ActionCommandObjectMove,
         ProjectData.ActionCommandObjectPushPull, ProjectData.ActionCommandActionExec,
         ProjectData.ActionCommandLayerMove, ProjectData.ActionCommandAttackSetting,
         ProjectData.ActionCommandBulletFire, ProjectData.ActionCommandDisappear,
         ProjectData.ActionCommandDisappearObjectRecover, ProjectData.ActionCommandDisable,
         ProjectData.ActionCommandDisableObjectEnable],
        [ProjectData.ActionCommandSwitchVariableChange, ProjectData.ActionCommandSwitchVariableReset,
         ProjectData.ActionCommandObjectFilterEffect, ProjectData.ActionCommandObjectFilterEffectRemove,
         ProjectData.ActionCommandSceneEffect, ProjectData.ActionCommandSceneEffectRemove,
         ProjectData.ActionCommandSceneGravityChange, ProjectData.ActionCommandSceneRotateFlip,
         ProjectData.ActionCommandSceneShake, ProjectData.ActionCommandEffectShow,
         ProjectData.ActionCommandEffectRemove, ProjectData.ActionCommandParticleShow,
         ProjectData.ActionCommandParticleRemove, ProjectData.ActionCommandLayerHide,
         ProjectData.ActionCommandLayerShow, ProjectData.ActionCommandLayerDisable,
         ProjectData.ActionCommandLayerEnable],
        [ProjectData.ActionCommandCameraAreaChange, ProjectData.ActionCommandSoundPlay,
         ProjectData.ActionCommandSoundStop, ProjectData.ActionCommandMovieShow,
         ProjectData.ActionCommandImageShow, ProjectData.ActionCommandMessageShow,
         ProjectData.ActionCommandScrollMessageShow, ProjectData.ActionCommandGameSpeedChange,
         ProjectData.ActionCommandWait, ProjectData.ActionCommandTimer,
         ProjectData.ActionCommandSceneTerminate, ProjectData.ActionCommandScriptEvaluate,
         ProjectData.ActionCommandMenuShow, ProjectData.ActionCommandMenuHide],
        pluginTypes
    ]
    // The kinds that place or show something take the action's motion and container (the moves
    // take the motion only); the kinds that refer to this object take it as their own, and the
    // bullet's page also as the firing object.
    readonly property var placingKinds: [ProjectData.ActionCommandObjectCreate, ProjectData.ActionCommandObjectChange,
        ProjectData.ActionCommandObjectPushPull, ProjectData.ActionCommandBulletFire,
        ProjectData.ActionCommandMessageShow, ProjectData.ActionCommandScrollMessageShow,
        ProjectData.ActionCommandEffectShow, ProjectData.ActionCommandMovieShow,
        ProjectData.ActionCommandImageShow, ProjectData.ActionCommandParticleShow]
    readonly property var motionKinds: placingKinds.concat([ProjectData.ActionCommandDirectionMove,
                                                            ProjectData.ActionCommandForthBackMoveTurn])
    readonly property var selfObjectKinds: [ProjectData.ActionCommandObjectLock, ProjectData.ActionCommandMessageShow,
        ProjectData.ActionCommandSwitchVariableChange, ProjectData.ActionCommandSwitchVariableReset,
        ProjectData.ActionCommandActionExec, ProjectData.ActionCommandTimer, ProjectData.ActionCommandScriptEvaluate]
    pageValueKinds: ({
        "animationId": motionKinds,
        "motionId": motionKinds,
        "containerType": placingKinds,
        "selfObjectId": function(type) {
            return picker.selfObjectKinds.indexOf(type) >= 0 || type >= ProjectData.ActionCommandCustomHead
        },
        "objectId": [ProjectData.ActionCommandBulletFire],
        "actionId": []
    })
    // Answers which page belongs to a kind.
    ObjectActionCommandListModel { id: kinds }

    // Plays the shown command in the runtime: the object gets an action no other uses, which
    // carries the command while the preview runs. F6 in the picker presses it: the main window
    // gets no keys while the picker is open.
    ObjectPreviewButton {
        objectName: "commandPickerPreview"
        objectId: picker.objectId
        owner: picker
        shortcutWindow: picker
        enabled: objectId >= 0 && available && picker.shownPage !== null && picker.shownPage.previewable === true
        beforePreview: function() {
            picker.shownPage.updateJson()
            actionId = ProjectData.getObjectDataValue(picker.objectId, "setPreviewCommand")
        }
        settingCallback: function() {
            ProjectData.setObjectDataValue(picker.objectId, "setPreviewCommand", JSON.stringify({
                "commonAction": picker.containerType === Gui.CommandContainerCommonAction,
                "actionId": picker.actionId, "type": picker.commandType, "json": picker.shownPage.json }))
        }
    }
}
