import QtQuick 2.15
import Brask.qel 1.0

// The picker of a link's other conditions: every condition kind that has a settings page, on
// the tabs "1", "2" and "Plugin1". Checked kinds are handed back on OK as one object from kind
// to the settings' JSON text.
KindPickerDialog {
    // The object-found page added a viewport light setting to the object.
    signal viewportLightSettingAdded()
    onPageMade: {
        if (page.viewportLightSettingAdded)
            page.viewportLightSettingAdded.connect(picker.viewportLightSettingAdded)
    }

    // The page of each offered kind is named after its constant.
    readonly property var kindNames: {
        var names = {}
        names[ProjectData.LinkConditionWallTouched] = "WallTouched"
        names[ProjectData.LinkConditionWallAhead] = "WallAhead"
        names[ProjectData.LinkConditionObjectWallTouched] = "ObjectWallTouched"
        names[ProjectData.LinkConditionObjectHit] = "ObjectHit"
        names[ProjectData.LinkConditionAttackAreaTouched] = "AttackAreaTouched"
        names[ProjectData.LinkConditionAttackAreaNear] = "AttackAreaNear"
        names[ProjectData.LinkConditionObjectNear] = "ObjectNear"
        names[ProjectData.LinkConditionObjectFacingEachOther] = "ObjectFacingEachOther"
        names[ProjectData.LinkConditionObjectFacing] = "ObjectFacing"
        names[ProjectData.LinkConditionObjectFound] = "ObjectFound"
        names[ProjectData.LinkConditionObjectFacingDirection] = "ObjectFacingDirection"
        names[ProjectData.LinkConditionHpZero] = "HpZero"
        names[ProjectData.LinkConditionCameraOutOfRange] = "CameraOutOfRange"
        names[ProjectData.LinkConditionBuriedInWall] = "BuriedInWall"
        names[ProjectData.LinkConditionLocked] = "Locked"
        names[ProjectData.LinkConditionProbability] = "Probability"
        names[ProjectData.LinkConditionAnimationFinished] = "AnimationFinished"
        names[ProjectData.LinkConditionWaitTime] = "WaitTime"
        names[ProjectData.LinkConditionSwitchVariableChanged] = "SwitchVariableChanged"
        names[ProjectData.LinkConditionObjectActionChanged] = "ObjectActionChanged"
        names[ProjectData.LinkConditionJumpTop] = "JumpTop"
        names[ProjectData.LinkConditionSlopeTouched] = "SlopeTouched"
        names[ProjectData.LinkConditionScript] = "Script"
        return names
    }

    id: picker
    objectName: "ObjectActionLinkOtherConditionDialog"
    width: 320
    height: 240
    title: qsTr("Other condition settings")
    settingsCategory: "ObjectActionLinkOtherConditionDialog.root"
    listWidthCategory: "ObjectActionLinkOtherConditionDialog.tabView"
    emptyMessage: qsTr("No checked conditions")
    pageFolder: "LinkCondition/"
    pageName: function(type) {
        if (type >= ProjectData.LinkConditionCustomHead)
            return "ObjectActionLinkConditionCustomSetting.qml"
        return kindNames[type] ? "ObjectActionLinkCondition" + kindNames[type] + "Setting.qml" : ""
    }
    labelOf: function(type) { return ProjectData.getObjectActionLinkConditionLabel(type) }
    tabTitles: ["1", "2", "Plugin1"]
    pluginCategory: "linkCondition"
    pluginKindHead: ProjectData.LinkConditionCustomHead
    pluginKindMax: ProjectData.LinkConditionPluginCustomMax
    tabTypes: [
        [ProjectData.LinkConditionWallTouched, ProjectData.LinkConditionWallAhead,
         ProjectData.LinkConditionObjectWallTouched, ProjectData.LinkConditionObjectHit,
         ProjectData.LinkConditionAttackAreaTouched, ProjectData.LinkConditionAttackAreaNear,
         ProjectData.LinkConditionObjectNear, ProjectData.LinkConditionObjectFacingEachOther,
         ProjectData.LinkConditionObjectFacing, ProjectData.LinkConditionObjectFound,
         ProjectData.LinkConditionObjectFacingDirection],
        [ProjectData.LinkConditionHpZero, ProjectData.LinkConditionCameraOutOfRange,
         ProjectData.LinkConditionBuriedInWall, ProjectData.LinkConditionLocked,
         ProjectData.LinkConditionProbability, ProjectData.LinkConditionAnimationFinished,
         ProjectData.LinkConditionWaitTime, ProjectData.LinkConditionSwitchVariableChanged,
         ProjectData.LinkConditionObjectActionChanged, ProjectData.LinkConditionJumpTop,
         ProjectData.LinkConditionSlopeTouched, ProjectData.LinkConditionScript],
        pluginTypes
    ]
}
