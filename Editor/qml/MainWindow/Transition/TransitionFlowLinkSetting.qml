import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import "../../QtControls" as QC
import Brask.qel 1.0
import "../../Controls"
import "../../QtControls" as C
import "TransitionFlowLinkLogic.js" as Logic

// The settings of one link of the screen flow in three tabs: the conditions for leaving the
// screen, and what plays before and after the change. Every edit is an undo step; loading a
// link writes nothing.
QC.TabView {
    id: root
    objectName: "TransitionFlowLinkConditionPrePost"
    property int linkId: -1
    property int index: -1
    property var linkInfo: ({})
    property bool updating: false
    property int revision: 0
    readonly property bool isStartLink: revision >= 0 && linkId >= 0 && Logic.isStartLink(ProjectData, linkId)
    readonly property var effectNameList: ProjectData.getTransitionMoveEffectNameList(index === 0)
    property string bgmTreeJson: ""
    property string seTreeJson: ""
    // Called, when set, after "noInput" or "useInput" changed and after an input condition was
    // added or removed.
    property var updateCallback: null
    // "noInput" and "useInput" as the host last heard of them.
    property var shownInputs: [false, false]
    signal linkUpdated()

    enabled: linkId >= 0 && !isStartLink

    function value(name) {
        return revision >= 0 && linkId >= 0 ? ProjectData.getTransitionFlowLinkValue(linkId, name) : undefined
    }

    function write(name, newValue) {
        if (updating || linkId < 0 || value(name) === newValue)
            return
        Logic.write(UndoRedo, name, function() { ProjectData.setTransitionFlowLinkValue(root.linkId, name, newValue) })
        revision++
        followInputs()
        if (name !== "priority" && name !== "memo")
            linkUpdated()
    }

    function inputsChanged() {
        if (updateCallback)
            updateCallback()
    }

    // The host hears when an input flag now reads otherwise, also on loading a link.
    function followInputs() {
        var now = [value("noInput") === true, value("useInput") === true]
        var before = shownInputs
        shownInputs = now
        if (now[0] !== before[0] || now[1] !== before[1])
            inputsChanged()
    }

    function updateSettings() {
        if (linkId < 0)
            return
        updating = true
        bgmTreeJson = Logic.treeWithFirst(ProjectData.getBgmTreeJson(), -1, qsTr("Scene BGM"))
        seTreeJson = Logic.treeWithFirst(ProjectData.getSeTreeJson(), -1, qsTr("None"))
        revision++
        followInputs()
        inputModel.refresh()
        conditionModel.refresh()
        assignModel.refresh()
        actionModel.refresh()
        updating = false
    }

    function editObjectAction(rowId) {
        Logic.editEntry(UndoRedo, objectActionDialog,
                        Logic.objectActionList(actionModel, Logic.linkObjectActionKeys,
                                               "transitionFlowPostMoveObjectActionListModel.appendNew"),
                        Logic.endSceneId(ProjectData, linkId, 1), rowId)
    }

    // A new input condition (rowId -1) or the one of the row.
    function editInput(rowId, row) {
        var at = inputModel.index(Math.max(row, 0), 0)
        var read = function(role, fresh) { return rowId >= 0 ? inputModel.data(at, role) : fresh }
        inputDialog.useKey = read(inputModel.RoleUseKey, true)
        inputDialog.operationKeyId = read(inputModel.RoleOperationKeyId, -1)
        inputDialog.triggerType = read(inputModel.RoleTriggerType, -1)
        inputDialog.directionInputType = read(inputModel.RoleDirectionInputType, -1)
        inputDialog.directionBit = read(inputModel.RoleDirectionBit, 0)
        inputDialog.callback = function() {
            var d = inputDialog
            if (rowId >= 0) {
                UndoRedo.beginSequence("setTransitionFlowLink ")
                inputModel.applyTo(rowId, d.useKey, d.operationKeyId, d.triggerType, d.directionInputType, d.directionBit)
            } else {
                UndoRedo.beginSequence("transitionFlowLinkInputConditionListModel.appendNew")
                inputModel.appendNew(d.useKey, d.operationKeyId, d.triggerType, d.directionInputType, d.directionBit, true)
            }
            UndoRedo.endSequence()
            inputDialog.close()
            if (rowId < 0)
                root.inputsChanged()
        }
        inputDialog.show()
    }

    function editCondition(rowId) {
        Logic.editEntry(UndoRedo, conditionDialog,
                        Logic.conditionList(conditionModel, Logic.linkConditionKeys, "transitionConditionListModel.appendNew",
                                            "setTransitionFlowLinkSwitchVariable"),
                        Logic.endSceneId(ProjectData, linkId, 0), rowId)
    }

    function editAssign(rowId) {
        Logic.editEntry(UndoRedo, assignDialog,
                        Logic.assignList(assignModel, Logic.linkAssignKeys, "transitionMoveChangeSwitchVariableListModel.appendNew",
                                         "setTransitionFlowLink SwitchVariableAssign"),
                        Logic.endSceneId(ProjectData, linkId, 1), rowId)
    }

    onLinkIdChanged: updateSettings()
    onIndexChanged: updateSettings()
    onVisibleChanged: {
        if (visible)
            updateSettings()
    }
    // The row a jump asked for: { "list": its key, "index": its position }.
    property var rowRequest: null

    onLinkInfoChanged: {
        if (!linkInfo)
            return
        var rowList = linkInfo.postMoveSwitchVariableAssign ? "postMoveSwitchVariableAssign"
                    : linkInfo.switchVariableCondition ? "switchVariableCondition" : ""
        if (rowList !== "") {
            currentIndex = rowList === "switchVariableCondition" ? 0 : 2
            rowRequest = { "list": rowList, "index": linkInfo.index }
            // The jump is served: it does not scroll again when handed on once more.
            delete linkInfo[rowList]
            delete linkInfo.index
        } else if (linkInfo.postMoveBgmId) {
            currentIndex = 2
        } else if (linkInfo.preMoveBgmId) {
            currentIndex = 1
        }
    }

    TransitionFlowLinkInputConditionListModel { id: inputModel; linkId: root.linkId; itemIndex: root.index }
    TransitionConditionListModel { id: conditionModel; linkId: root.linkId }
    TransitionMoveChangeSwitchVariableListModel { id: assignModel; linkId: root.linkId }
    TransitionPostMoveObjectActionListModel { id: actionModel; linkId: root.linkId }
    ObjectActionDialog { id: objectActionDialog }
    SwitchVariableConditionDialog { id: conditionDialog }
    LinkInputConditionDialog { id: inputDialog }
    SwitchVariableAssignDialog { id: assignDialog }

    Q.Tab {
        title: qsTr("Conditions")
        Q.ScrollView {
            id: conditionsView
            Column {
                spacing: 6
                padding: 8
                C.Label { text: qsTr("Link ID:") + Logic.linkIdText(root.linkId) }
                Row {
                    spacing: 4
                    C.Label { text: qsTr("* Processing order:"); anchors.verticalCenter: parent.verticalCenter }
                    C.SpinBox {
                        objectName: "priority"
                        minimumValue: 0
                        maximumValue: 2147483647
                        value: root.value("priority") || 0
                        onEditingFinished: root.write("priority", value)
                    }
                }
                Row {
                    spacing: 6
                    FlowLinkIcon { objectName: "linkIcon"; anchors.verticalCenter: parent.verticalCenter }
                    Column {
                        spacing: 4
                        anchors.verticalCenter: parent.verticalCenter
                        C.Label { objectName: "screenNameLabel1"; text: Logic.endName(ProjectData, root.linkId, 0, root.revision) }
                        C.Label { objectName: "screenNameLabel2"; text: Logic.endName(ProjectData, root.linkId, 1, root.revision) }
                    }
                }
                Column {
                    visible: !root.isStartLink
                    spacing: 6
                    BorderLine { objectName: "sectionLine"; width: 320; color: "#808080" }
                    OpenCloseHeader { id: startHeader; headerName: qsTr("Initial position after screen change") }
                    Row {
                        visible: startHeader.contentVisible
                        spacing: 4
                        C.Label { text: qsTr("Group of a start point:"); anchors.verticalCenter: parent.verticalCenter }
                        C.ComboBox {
                            objectName: "startPointGroup"
                            model: Logic.groupNames()
                            currentIndex: root.value("startPointGroup") || 0
                            onActivated: root.write("startPointGroup", index)
                        }
                    }
                    C.Label {
                        objectName: "startPointNote"
                        visible: startHeader.contentVisible
                        text: qsTr("If the scene does not have a start point, it will automatically be the camera position.")
                    }
                    BorderLine { objectName: "sectionLine"; width: 320; color: "#808080" }
                    OpenCloseHeader { id: typeHeader; headerName: qsTr("Condition type to change screens") }
                    // One above the other: side by side the two labels run past the panel.
                    Column {
                        visible: typeHeader.contentVisible
                        spacing: 4
                        Q.ExclusiveGroup { id: conditionType }
                        SettingChoice {
                            view: root
                            name: "changeConditionType"
                            choice: 0
                            objectName: "AllConditionsSatisfied"
                            text: qsTr("All conditions satisfied")
                            exclusiveGroup: conditionType
                        }
                        SettingChoice {
                            view: root
                            name: "changeConditionType"
                            choice: 1
                            objectName: "AnyConditionSatisfied"
                            text: qsTr("Any condition satisfied")
                            exclusiveGroup: conditionType
                        }
                    }
                    BorderLine { objectName: "sectionLine"; width: 320; color: "#808080" }
                    OpenCloseHeader { id: inputHeader; headerName: qsTr("Input conditions") }
                    Column {
                        visible: inputHeader.contentVisible
                        spacing: 4
                        SettingFlag { view: root; name: "noInput"; text: qsTr("No input conditions") }
                        SettingFlag { view: root; id: useInput; name: "useInput"; text: qsTr("Use the following input conditions") }
                        TransitionEntryList {
                            width: 320
                            enabled: useInput.checked
                            model: inputModel
                            deleteName: "transitionFlowLinkInputConditionListModel.deleteById"
                            addable: true
                            andOr: true
                            onAddRequested: root.editInput(-1, -1)
                            onRowDoubleClicked: root.editInput(rowId, index)
                            onRemoved: root.inputsChanged()
                            onCondAndChosen: {
                                UndoRedo.beginSequence("transitionFlowLinkInputConditionListModel.applyCondAndTo")
                                inputModel.applyCondAndTo(rowId, condAnd)
                                UndoRedo.endSequence()
                            }
                        }
                    }
                    BorderLine { objectName: "sectionLine"; width: 320; color: "#808080" }
                    OpenCloseHeader { id: otherHeader; headerName: qsTr("Other conditions") }
                    Column {
                        visible: otherHeader.contentVisible
                        spacing: 4
                        SettingFlag { view: root; name: "sceneTerminated"; text: qsTr("The previous scene is terminated") }
                        Row {
                            spacing: 4
                            SettingFlag { view: root; name: "timeElapsed"; text: qsTr("Fixed time elapsed") }
                            SecondsSpinBox { view: root; name: "timeElapsed300" }
                        }
                        SettingFlag { view: root; id: switchChanged; name: "switchVariableChanged"; text: qsTr("Switch/variable changed") }
                        TransitionEntryList {
                            width: 320
                            enabled: switchChanged.checked
                            model: conditionModel
                            listName: "switchVariableCondition"
                            rowRequest: root.rowRequest
                            scrollView: conditionsView
                            deleteName: "transitionConditionListModel.deleteById"
                            addable: true
                            removeTutorialName: "Condition-"
                            addTutorialName: "Condition+"
                            onAddRequested: root.editCondition(-1)
                            onRowClicked: root.editCondition(rowId)
                        }
                    }
                    BorderLine { objectName: "sectionLine"; width: 320; color: "#808080" }
                    OpenCloseHeader { id: memoHeader; headerName: qsTr("Memo") }
                    Q.TextArea {
                        objectName: "memo"
                        visible: memoHeader.contentVisible
                        width: 320
                        height: 200
                        text: root.value("memo") || ""
                        onTextChanged: root.write("memo", text)
                    }
                }
            }
        }
    }
    Q.Tab {
        title: qsTr("Pre-effect")
        Q.ScrollView {
            Column {
                padding: 8
                spacing: 6
                OpenCloseHeader { id: preEffectHeader; objectName: "preEffectHeader"; headerName: qsTr("Effect settings") }
                MoveEffectSettings {
                    visible: preEffectHeader.contentVisible
                    view: root
                    prefix: "preMove"
                    effectNameList: root.effectNameList
                }
            }
        }
    }
    Q.Tab {
        title: qsTr("Post-effect")
        Q.ScrollView {
            id: postEffectView
            Column {
                padding: 8
                spacing: 6
                OpenCloseHeader { id: postEffectHeader; objectName: "postEffectHeader"; headerName: qsTr("Effect settings") }
                MoveEffectSettings {
                    visible: postEffectHeader.contentVisible
                    view: root
                    prefix: "postMove"
                    effectNameList: root.effectNameList
                }
                OpenCloseHeader { id: otherSettingsHeader; objectName: "otherSettingsHeader"; headerName: qsTr("Other settings") }
                Column {
                    objectName: "otherSettings"
                    visible: otherSettingsHeader.contentVisible
                    spacing: 6
                    SettingFlag { view: root; id: changeSwitch; name: "postMoveChangeSwitchVariable"; text: qsTr("Change switches/variables") }
                    TransitionEntryList {
                        width: 320
                        enabled: changeSwitch.checked
                        model: assignModel
                        listName: "postMoveSwitchVariableAssign"
                        rowRequest: root.rowRequest
                        scrollView: postEffectView
                        deleteName: "transitionMoveChangeSwitchVariableListModel.deleteById"
                        addable: true
                        onAddRequested: root.editAssign(-1)
                        onRowClicked: root.editAssign(rowId)
                    }
                    SettingFlag { view: root; id: runActions; name: "postMoveExecuteObjectAction"; text: qsTr("Execute object actions") }
                    TransitionEntryList {
                        width: 320
                        enabled: runActions.checked
                        model: actionModel
                        deleteName: "transitionFlowPostMoveObjectActionListModel.deleteById"
                        addable: true
                        removeTutorialName: "Action-"
                        addTutorialName: "Action+"
                        onAddRequested: root.editObjectAction(-1)
                        onRowClicked: root.editObjectAction(rowId)
                    }
                }
            }
        }
    }
}
