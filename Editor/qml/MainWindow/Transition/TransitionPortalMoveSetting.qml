import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0
import "../../Controls"
import "../../QtControls" as C
import "../../Js/Tutorial.js" as Tutorial
import "TransitionFlowLinkLogic.js" as Logic

// The settings of one direction of a portal: before the move on the left, after it on the
// right. Every edit is an undo step; loading writes nothing.
Item {
    id: root
    property int portalId: -1
    property int index: -1
    property var scrollView: null
    property var linkInfo: ({})
    property bool updating: false
    property int revision: 0
    property string bgmTreeJson: ""
    property string seTreeJson: ""
    property var preEffectNameList: []
    property var postEffectNameList: []
    property var operationKeyNameList: []
    property var operationKeyIdList: []
    readonly property bool sameForBothWays: revision >= 0 && portalId >= 0
                                            && ProjectData.getTransitionPortalValue(portalId, "reverseMoveSettingSame") === true

    implicitWidth: columns.implicitWidth + 16
    implicitHeight: columns.implicitHeight + 16

    function value(name) {
        return revision >= 0 && portalId >= 0 && index >= 0
                ? ProjectData.getTransitionPortalMoveValue(portalId, index, name) : undefined
    }

    function write(name, newValue) {
        if (updating || portalId < 0 || index < 0 || value(name) === newValue)
            return
        portalEdit(name, function() { ProjectData.setTransitionPortalMoveValue(root.portalId, root.index, name, newValue) })
    }

    function portalEdit(name, edit) {
        var single = /Duration300$/.test(name)
        if (single)
            UndoRedo.beginSingle("setTransitionPortalMove " + name)
        else
            UndoRedo.beginSequence("setTransitionPortalMove " + name)
        edit()
        if (single)
            UndoRedo.endSingle()
        else
            UndoRedo.endSequence()
        revision++
    }

    function setSameForBothWays(same) {
        if (updating || portalId < 0 || same === sameForBothWays)
            return
        portalEdit("reverseMoveSettingSame", function() {
            ProjectData.setTransitionPortalValue(root.portalId, "reverseMoveSettingSame", same)
        })
    }

    function updateSettings() {
        if (portalId < 0 || index < 0)
            return
        updating = true
        preEffectNameList = ProjectData.getTransitionMoveEffectNameList(true)
        postEffectNameList = ProjectData.getTransitionMoveEffectNameList(false)
        bgmTreeJson = Logic.treeWithFirst(ProjectData.getBgmTreeJson(), -1, qsTr("Scene BGM"))
        seTreeJson = Logic.treeWithFirst(ProjectData.getSeTreeJson(), -1, qsTranslate("SE", "None"))
        var keys = ProjectData.getOperationKeyIdList()
        operationKeyIdList = keys
        operationKeyNameList = keys.map(function(id) { return ProjectData.getOperationKeyValue(id, "name") })
        revision++
        preConditionModel.refresh()
        preAssignModel.refresh()
        touchedConditionModel.refresh()
        postAssignModel.refresh()
        postActionModel.refresh()
        updating = false
    }

    // The scene of an area of the portal, for the dialogs of the lists.
    function areaSceneId(area) {
        return portalId >= 0 ? ProjectData.getTransitionPortalAreaValue(portalId, area, "sceneId") : -1
    }

    function editObjectAction(rowId) {
        Logic.editEntry(UndoRedo, objectActionDialog,
                        Logic.objectActionList(postActionModel, Logic.portalObjectActionKeys,
                                               "transitionPostMoveObjectActionListModel.appendNew"),
                        areaSceneId(1 - index), rowId)
    }

    // The lists of conditions and assignments, by their name in the view.
    function editCondition(model, name, editName, rowId) {
        Logic.editEntry(UndoRedo, conditionDialog,
                        Logic.conditionList(model, Logic.portalConditionKeys, name + ".appendNew", editName),
                        areaSceneId(index), rowId)
    }

    function editAssign(model, name, area, rowId) {
        Logic.editEntry(UndoRedo, assignDialog,
                        Logic.assignList(model, Logic.portalAssignKeys, name + ".appendNew", "feedbackSwitchVariableAssignSetting"),
                        areaSceneId(area), rowId)
    }

    // A jump to a row of one of the lists brings it into sight, the first key named winning.
    property var rowRequest: null
    onLinkInfoChanged: {
        var keys = ["preMoveSwitchVariableAssign", "postMoveSwitchVariableAssign", "preMoveSwitchVariableCondition",
                    "preMoveTouchedSwitchVariableCondition"]
        var key = linkInfo ? keys.filter(function(k) { return linkInfo[k] === true })[0] : undefined
        if (key)
            rowRequest = { "list": key, "index": linkInfo.index }
    }

    onPortalIdChanged: updateSettings()
    onIndexChanged: updateSettings()
    onVisibleChanged: {
        if (visible)
            updateSettings()
    }

    TransitionConditionListModel {
        id: preConditionModel
        objectName: "transitionPreMoveConditionListModel"
        type: TypePreMove
        portalId: root.portalId
        idx: root.index
    }
    TransitionMoveChangeSwitchVariableListModel {
        id: preAssignModel
        objectName: "transitionPreMoveChangeSwitchVariableListModel"
        type: TypePreMove
        portalId: root.portalId
        idx: root.index
    }
    TransitionConditionListModel {
        id: touchedConditionModel
        objectName: "transitionPreMoveTouchedConditionListModel"
        type: TypePreMoveTouched
        portalId: root.portalId
        idx: root.index
    }
    TransitionMoveChangeSwitchVariableListModel {
        id: postAssignModel
        objectName: "transitionPostMoveChangeSwitchVariableListModel"
        type: TypePostMove
        portalId: root.portalId
        idx: root.index
    }
    TransitionPostMoveObjectActionListModel {
        id: postActionModel
        objectName: "transitionPostMoveObjectActionListModel"
        type: TypePortal
        portalId: root.portalId
        idx: root.index
    }
    ObjectActionDialog { id: objectActionDialog }
    SwitchVariableConditionDialog { id: conditionDialog }
    SwitchVariableAssignDialog { id: assignDialog }

    Column {
        id: columns
        x: 8
        y: 8
        spacing: 8
        C.CheckBox {
            objectName: "reverseMoveSettingSame"
            visible: root.index === 0
            text: qsTr("Same settings for B => A")
            checked: root.sameForBothWays
            onClicked: {
                root.setSameForBothWays(checked)
                checked = Qt.binding(function() { return root.sameForBothWays })
            }
        }
        Row {
            spacing: 16
            Column {
                spacing: 6
                PortalIcon { side: root.index }
                OpenCloseHeader { id: preEffectHeader; headerName: qsTr("Effect settings") }
                MoveEffectSettings {
                    visible: preEffectHeader.contentVisible
                    view: root
                    prefix: "preMove"
                    effectNameList: root.preEffectNameList
                }
                OpenCloseHeader { id: conditionHeader; headerName: qsTr("Condition") }
                Column {
                    visible: conditionHeader.contentVisible
                    spacing: 4
                    Q.ExclusiveGroup { id: conditionType }
                    Repeater {
                        model: [qsTr("Any player touched"), qsTr("All players touched"),
                                qsTr("Any player touched and duration passed"), qsTr("All players touched and duration passed")]
                        SettingChoice {
                            readonly property var tutorialNames: ["AnyPlayerTouched", "AllPlayersTouched",
                                "AnyPlayerTouchedAndDurationPassed", "AllPlayersTouchedAndDurationPassed"]
                            view: root
                            name: "preMoveConditionType"
                            choice: index
                            text: modelData
                            exclusiveGroup: conditionType
                            onClicked: Tutorial.report("onButtonClicked", tutorialNames[index])
                        }
                    }
                    Row {
                        spacing: 4
                        C.Label { text: qsTr("* Duration"); anchors.verticalCenter: parent.verticalCenter }
                        SecondsSpinBox { view: root; name: "preMoveConditionDuration300" }
                    }
                    SettingFlag { view: root; id: preCondition; name: "preMoveSwitchVariableCondition"; text: qsTr("Switch/variable changed") }
                    TransitionEntryList {
                        width: 320
                        enabled: preCondition.checked
                        model: preConditionModel
                        listName: "preMoveSwitchVariableCondition"
                        rowRequest: root.rowRequest
                        scrollView: root.scrollView
                        deleteName: "transitionPreMoveConditionListModel.deleteById"
                        removeTutorialName: "preMoveCondition-"
                        addable: true
                        addTutorialName: "preMoveCondition+"
                        onAddRequested: root.editCondition(preConditionModel, "transitionPreMoveConditionListModel", "feedbackSwitchVariableSetting", -1)
                        onRowClicked: root.editCondition(preConditionModel, "transitionPreMoveConditionListModel", "feedbackSwitchVariableSetting", rowId)
                    }
                }
                OpenCloseHeader { id: touchHeader; headerName: qsTr("Settings when a player touches the portal") }
                Column {
                    visible: touchHeader.contentVisible
                    spacing: 4
                    SettingFlag { view: root; name: "preMoveInvalidateTouchedPlayer"; text: qsTr("Invalidate a touching player") }
                    SettingFlag { view: root; x: 16; name: "preMoveKeepDisplay"; text: qsTr("Keep displaying") }
                    SettingFlag { view: root; id: preChange; name: "preMoveChangeSwitchVariable"; text: qsTr("Change switch/variable") }
                    TransitionEntryList {
                        width: 320
                        enabled: preChange.checked
                        model: preAssignModel
                        listName: "preMoveSwitchVariableAssign"
                        rowRequest: root.rowRequest
                        scrollView: root.scrollView
                        deleteName: "transitionPreMoveChangeSwitchVariableListModel.deleteById"
                        removeTutorialName: "preMoveChange-"
                        addable: true
                        addTutorialName: "preMoveChange+"
                        onAddRequested: root.editAssign(preAssignModel, "transitionPreMoveChangeSwitchVariableListModel", root.index, -1)
                        onRowClicked: root.editAssign(preAssignModel, "transitionPreMoveChangeSwitchVariableListModel", root.index, rowId)
                    }
                }
                OpenCloseHeader { id: additionalHeader; headerName: qsTr("Additional conditions") }
                Column {
                    visible: additionalHeader.contentVisible
                    spacing: 4
                    Row {
                        spacing: 4
                        SettingFlag { view: root; id: keyInput; name: "preMoveKeyInput"; text: qsTr("Key input") }
                        NameIdComboBox {
                            objectName: "preMoveOperationKey"
                            width: 160
                            enabled: keyInput.checked && idList.length > 0
                            nameList: root.operationKeyNameList
                            idList: root.operationKeyIdList
                            itemId: root.value("preMoveOperationKeyId") === undefined ? -1 : root.value("preMoveOperationKeyId")
                            onActivated: root.write("preMoveOperationKeyId", itemId)
                        }
                    }
                    SettingFlag { view: root; id: touchedCondition; name: "preMoveTouchedSwitchVariableCondition"; text: qsTr("Switch/variable changed") }
                    TransitionEntryList {
                        width: 320
                        enabled: touchedCondition.checked
                        model: touchedConditionModel
                        listName: "preMoveTouchedSwitchVariableCondition"
                        rowRequest: root.rowRequest
                        scrollView: root.scrollView
                        deleteName: "transitionPreMoveTouchedConditionListModel.deleteById"
                        removeTutorialName: "preMoveTouchedCondition-"
                        addable: true
                        addTutorialName: "preMoveTouchedCondition+"
                        onAddRequested: root.editCondition(touchedConditionModel, "transitionPreMoveTouchedConditionListModel", "feedbackSwitchVariableSetting(2)", -1)
                        onRowClicked: root.editCondition(touchedConditionModel, "transitionPreMoveTouchedConditionListModel", "feedbackSwitchVariableSetting(2)", rowId)
                    }
                }
            }
            Column {
                spacing: 6
                PortalIcon { side: 1 - root.index }
                OpenCloseHeader { id: postEffectHeader; headerName: qsTr("Effect settings") }
                MoveEffectSettings {
                    visible: postEffectHeader.contentVisible
                    view: root
                    prefix: "postMove"
                    effectNameList: root.postEffectNameList
                    // A connected slide is one effect over both scenes.
                    effectEnabled: (root.value("preMoveEffect") || 0) < 7
                    tutorialNames: ["postMoveBgmContinue", "postMoveBgmStop", "postMoveBgmPlay", "beforeMoveEffect", "afterMoveEffect"]
                }
                OpenCloseHeader { id: afterHeader; headerName: qsTr("Settings after move") }
                Column {
                    visible: afterHeader.contentVisible
                    spacing: 4
                    SettingFlag {
                        view: root
                        name: "postMoveShowPlayersInTouchedOrder"
                        text: qsTr("Show players in order touching to portal %1").arg(root.index === 1 ? "B" : "A")
                    }
                    Row {
                        spacing: 4
                        C.Label { text: qsTr("* Display interval(in sec.)"); anchors.verticalCenter: parent.verticalCenter }
                        SecondsSpinBox { view: root; name: "postMoveShowDuration300"; minimumValue: -9999 }
                    }
                    SettingFlag { view: root; id: postChange; name: "postMoveChangeSwitchVariable"; text: qsTr("Change switch/variable") }
                    TransitionEntryList {
                        width: 320
                        enabled: postChange.checked
                        model: postAssignModel
                        listName: "postMoveSwitchVariableAssign"
                        rowRequest: root.rowRequest
                        scrollView: root.scrollView
                        deleteName: "transitionPostMoveChangeSwitchVariableListModel.deleteById"
                        removeTutorialName: "postMoveAssign-"
                        addable: true
                        addTutorialName: "postMoveAssign+"
                        onAddRequested: root.editAssign(postAssignModel, "transitionPostMoveChangeSwitchVariableListModel", 1 - root.index, -1)
                        onRowClicked: root.editAssign(postAssignModel, "transitionPostMoveChangeSwitchVariableListModel", 1 - root.index, rowId)
                    }
                    SettingFlag { view: root; id: postActions; name: "postMoveExecuteObjectAction"; text: qsTr("Execute object actions") }
                    TransitionEntryList {
                        width: 320
                        enabled: postActions.checked
                        model: postActionModel
                        deleteName: "transitionPostMoveObjectActionListModel.deleteById"
                        addable: true
                        removeTutorialName: "postMoveAction-"
                        addTutorialName: "postMoveAction+"
                        onAddRequested: root.editObjectAction(-1)
                        onRowClicked: root.editObjectAction(rowId)
                    }
                }
            }
        }
    }
}
