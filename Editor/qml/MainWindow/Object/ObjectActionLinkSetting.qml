import QtQuick 2.15
import Brask.qel 1.0
import "../../QtControls"
import "../../Controls" as C
import "../../Singletons"
import "../../Js/Tutorial.js" as Tutorial
import "../../Js/JsTool.js" as JsTool

// The settings of one link of the action program, or with commonAction of one of the two links
// of a common action (index 0 or 2): its priority, colour, when it changes the action, whether
// it asks for input, and its memo. Every change is written at once as one undo step; loading
// writes nothing.
Column {
    id: page
    property int objectId: -1
    property int linkId: -1
    property bool commonAction: false
    property int index: -1
    property var objectActionGraphItem: null
    // Called after edits that change how the link looks in its host's list; none: null.
    property var updateCallback: null
    property bool updating: false
    property var values: ({})
    // What the link leaves from and goes to, as the two labels beside its icon.
    property var ends: ["", ""]
    readonly property var keys: ["priority", "a", "r", "g", "b", "changeConditionType", "noInput", "useInput",
        "memo", "linkType", "num"]
    // A link that stands for a group of links shows only its colour.
    readonly property bool groupLink: values.num > 0
    // Only a plain link or an open bunch is edited; a closed bunch is shown as it is.
    readonly property bool editableType: values.linkType === undefined || values.linkType === Gui.LinkTypeNormal
                                         || values.linkType === Gui.LinkTypeOpenBunch

    // The condition picker's object-found page added a viewport light setting to the object.
    signal viewportLightSettingAdded()

    objectName: "objectActionLinkSetting"
    spacing: 4
    enabled: objectId >= 0 && linkId >= 0 && (!commonAction || index >= 0) && editableType

    // The last four digits, zero-padded: 12345 shows 2345, 7 shows 0007.
    function linkIdText(id) {
        return commonAction ? "---" : ("0000" + (id % 10000)).slice(-4)
    }

    function value(key) {
        return commonAction ? ProjectData.getObjectCommonActionValue2(objectId, linkId, index, key)
                            : ProjectData.getObjectActionLinkValue(objectId, linkId, key)
    }

    function write(key, newValue) {
        if (commonAction)
            ProjectData.setObjectCommonActionValue2(objectId, linkId, index, key, newValue)
        else
            ProjectData.setObjectActionLinkValue(objectId, linkId, key, newValue)
    }

    function changedLook() {
        if (objectActionGraphItem)
            objectActionGraphItem.updateFocusItem()
        if (updateCallback)
            updateCallback()
    }

    function load() {
        if (objectId < 0 || linkId < 0 || commonAction && index < 0)
            return
        updating = true
        var loaded = {}
        keys.forEach(function(key) {
            if (page.commonAction && (key === "linkType" || key === "num"))
                loaded[key] = key === "linkType" ? Gui.LinkTypeNormal : 0
            else
                loaded[key] = page.value(key)
        })
        values = loaded
        ends = endNames()
        inputModel.refresh()
        conditionModel.refresh()
        updating = false
    }

    // A common action is entered from any action box and left back to the one it came from.
    function endNames() {
        if (commonAction) {
            var action = ProjectData.getObjectCommonActionValue2(objectId, linkId, 1, "name")
            return index === 0 ? [qsTr("Any action box"), action] : [action, qsTr("Previous action box")]
        }
        var pair = ProjectData.getObjectActionLinkValue(objectId, linkId, "typeIdPair") || []
        return [endName(pair[0], pair[1]), pair[2] === Gui.TypeAction ? endName(pair[2], pair[3]) : ""]
    }

    function endName(type, id) {
        if (type === Gui.TypeAction)
            return ProjectData.getObjectActionValue(objectId, id, "name")
        if (type === Gui.TypeActionGroup)
            return ProjectData.getObjectActionGroupValue(objectId, id, "name")
        return ""
    }

    // The values whose change the graph and the host's list show; priority and memo are not drawn.
    readonly property var lookKeys: ["changeConditionType", "noInput", "useInput"]

    function edit(key, newValue, single) {
        if (updating || values[key] === newValue)
            return
        if (single)
            UndoRedo.beginSingle("setObjectLink " + key)
        else
            UndoRedo.beginSequence("setObjectLink " + key)
        write(key, newValue)
        if (single)
            UndoRedo.endSingle()
        else
            UndoRedo.endSequence()
        load()
        if (lookKeys.indexOf(key) >= 0)
            changedLook()
    }

    // A click sets the box itself; the box writes its state and then follows the link's flag
    // again, so that the next link loaded shows its own.
    function editFlag(box, key) {
        edit(key, box.checked, false)
        box.checked = Qt.binding(function() { return page.values[key] === true })
    }

    function editColor(a, r, g, b) {
        UndoRedo.beginSequence("setObjectLink color")
        write("a", a)
        write("r", r)
        write("g", g)
        write("b", b)
        UndoRedo.endSequence()
        ProjectData.setObjLinkLastColor(a, r, g, b)
        load()
        changedLook()
    }

    // One edit of the input conditions, as one step of that name.
    function inputEdit(stepName, edit) {
        UndoRedo.beginSequence(stepName)
        edit()
        UndoRedo.endSequence()
        inputModel.refresh()
        changedLook()
    }

    // The editor for a new input condition (id -1) or for one of the list.
    function openInputEditor(id, useKey, operationKeyId, triggerType, directionInputType, directionBit) {
        inputEditor.useKey = useKey
        inputEditor.operationKeyId = operationKeyId
        inputEditor.triggerType = triggerType
        inputEditor.directionInputType = directionInputType
        inputEditor.directionBit = directionBit
        inputEditor.callback = function() {
            var e = inputEditor
            if (id < 0)
                inputEdit("objectActionLinkInputConditionListModel.appendNew", function() {
                    inputModel.appendNew(e.useKey, e.operationKeyId, e.triggerType, e.directionInputType, e.directionBit, true)
                })
            else
                inputEdit("setObjectLink objectActionLinkInputConditionListModel.applyTo", function() {
                    inputModel.applyTo(id, e.useKey, e.operationKeyId, e.triggerType, e.directionInputType, e.directionBit)
                })
            inputEditor.close()
        }
        inputEditor.open()
    }

    function conditionEdit(name, edit) {
        UndoRedo.beginSequence("objectActionLinkConditionListModel." + name)
        edit()
        UndoRedo.endSequence()
        conditionModel.refresh()
        changedLook()
    }

    function openConditionPicker(types, json, callback) {
        conditionPicker.checkedTypeList = types
        conditionPicker.checkChangable = json === null
        conditionPicker.jsonObj = json
        conditionPicker.callback = callback
        conditionPicker.animationId = ProjectData.getObjectDataValue(objectId, "animationId")
        // The action the link leaves from; a common action has none.
        var pair = commonAction ? [] : ProjectData.getObjectActionLinkValue(objectId, linkId, "typeIdPair") || []
        if (commonAction)
            conditionPicker.actionId = -1
        else if (pair[0] === Gui.TypeAction)
            conditionPicker.actionId = pair[1]
        conditionPicker.open()
    }

    // New conditions in the order the picker's tabs list them.
    function addConditions() {
        openConditionPicker([], null, function(picked) {
            var order = [].concat.apply([], conditionPicker.tabTypes)
            conditionEdit("appendNew", function() { conditionModel.appendNew(JSON.stringify(picked), order, true) })
            conditionPicker.close()
        })
    }

    // A used-by row names one of the link's conditions: the view that holds the page scrolls to
    // that condition's row.
    function showCondition(conditionId) {
        load()
        for (var i = 0; i < conditionRepeater.count; i++) {
            var row = conditionRepeater.itemAt(i)
            if (row && row.conditionId === conditionId) {
                JsTool.scrollIntoView(row)
                return
            }
        }
    }

    function editCondition(id, type) {
        var json = {}
        json[type] = conditionModel.getJson(id)
        openConditionPicker([type], json, function(picked) {
            conditionEdit("applyTo", function() { conditionModel.applyTo(id, picked[type]) })
            conditionPicker.close()
        })
    }

    ObjectActionLinkOtherConditionDialog {
        id: conditionPicker
        objectId: page.objectId
        onViewportLightSettingAdded: page.viewportLightSettingAdded()
    }

    ObjectActionLinkConditionListModel {
        id: conditionModel
        objectName: "linkConditionModel"
        itemId: page.objectId
        commonAction: page.commonAction
        linkId: page.linkId
        itemIndex: page.index
    }

    ObjectActionLinkInputConditionListModel {
        id: inputModel
        itemId: page.objectId
        commonAction: page.commonAction
        linkId: page.linkId
        itemIndex: page.index
    }

    LinkInputConditionDialog {
        id: inputEditor
    }

    onObjectIdChanged: load()
    onLinkIdChanged: load()
    onCommonActionChanged: load()
    onIndexChanged: load()
    onVisibleChanged: if (visible) load()
    Component.onCompleted: load()

    Row {
        spacing: 4
        visible: !page.groupLink
        Label {
            objectName: "linkIdLabel"
            height: 24
            text: qsTr("Link ID:") + page.linkIdText(page.linkId)
        }
        Label {
            height: 24
            text: qsTr("* Processing priority:")
        }
        SpinBox {
            objectName: "linkPriority"
            minimumValue: 0
            maximumValue: 99999
            value: page.values.priority || 0
            onEditingFinished: page.edit("priority", value, true)
        }
    }
    Row {
        visible: !page.groupLink
        spacing: 4
        Image {
            anchors.verticalCenter: parent.verticalCenter
            source: "../../../icon/down_arrow.png"
        }
        Column {
            Repeater {
                model: page.ends
                Label {
                    objectName: "linkEnd" + index
                    height: 24
                    text: modelData
                }
            }
        }
    }
    ObjectColorRow {
        values: page.values
        onPicked: page.editColor(a, r, g, b)
    }

    C.OpenCloseHeader {
        id: typeHeader
        objectName: "changeConditionTypeHeader"
        visible: !page.groupLink
        headerName: qsTr("Condition type to change actions")
    }
    Repeater {
        model: page.groupLink || !typeHeader.contentVisible ? [] : [qsTr("All conditions satisfied"), qsTr("Any condition satisfied"),
                                      qsTr("Motion finished"), qsTr("Always")]
        RadioButton {
            objectName: "changeConditionType" + index
            visible: typeHeader.contentVisible
            readonly property bool chosen: page.values.changeConditionType === index
            text: modelData
            checked: chosen
            // A click sets the button itself; it follows the link's value again, so that the
            // next link loaded shows its own type.
            onClicked: {
                Tutorial.report("onButtonClicked", ["AllConditionsSatisfied", "AnyConditionSatisfied", "MotionFinished",
                                                    "Always"][index])
                page.edit("changeConditionType", index, false)
                checked = Qt.binding(function() { return chosen })
            }
        }
    }

    C.OpenCloseHeader {
        id: inputHeader
        objectName: "inputConditionsHeader"
        visible: !page.groupLink
        headerName: qsTr("Input conditions")
    }
    Column {
        visible: !page.groupLink && inputHeader.contentVisible
        enabled: page.values.changeConditionType === 0 || page.values.changeConditionType === 1
        CheckBox {
            objectName: "noInput"
            text: qsTr("No input conditions")
            checked: page.values.noInput === true
            onClicked: page.editFlag(this, "noInput")
        }
        Row {
            spacing: 8
            CheckBox {
                objectName: "useInput"
                text: qsTr("Use the following input conditions")
                checked: page.values.useInput === true
                onClicked: page.editFlag(this, "useInput")
            }
            // All conditions must hold, and "no input" contradicts every input condition.
            Label {
                objectName: "neverSatisfied"
                anchors.verticalCenter: parent.verticalCenter
                visible: page.values.changeConditionType === 0 && page.values.noInput === true
                         && page.values.useInput === true && inputRepeater.count > 0
                color: "red"
                text: qsTr("* The conditions never be satisfied.")
            }
        }
        // The input conditions, each with its minus, joined by AND or OR; a double click edits one.
        Column {
            enabled: page.values.useInput === true
            Repeater {
                id: inputRepeater
                model: inputModel
                Column {
                    id: inputRow
                    readonly property int conditionId: model.id
                    readonly property bool joinedByAnd: model.condAnd
                    readonly property int rowIndex: index
                    Row {
                        spacing: 4
                        Button {
                            width: 24
                            text: "-"
                            onClicked: {
                                Tutorial.report("onListSelected", inputRow.rowIndex)
                                page.inputEdit("setObjectLink objectActionLinkInputConditionListModel.deleteById",
                                               function() { inputModel.deleteById(model.id) })
                            }
                        }
                        Label {
                            objectName: "inputCondition" + model.id
                            height: 24
                            text: model.name
                            MouseArea {
                                anchors.fill: parent
                                onClicked: Tutorial.report("onListSelected", inputRow.rowIndex)
                                onDoubleClicked: page.openInputEditor(model.id, model.useKey, model.operationKeyId,
                                                                      model.triggerType, model.directionInputType,
                                                                      model.directionBit)
                            }
                        }
                    }
                    ComboBox {
                        objectName: "inputCondAnd" + inputRow.conditionId
                        width: 80
                        visible: inputRow.rowIndex < inputRepeater.count - 1
                        model: ["AND", "OR"]
                        currentIndex: inputRow.joinedByAnd ? 0 : 1
                        onActivated: {
                            Tutorial.report("onListSelected", inputRow.rowIndex)
                            var and = index === 0
                            page.inputEdit("objectActionLinkInputConditionListModel.applyCondAndTo",
                                           function() { inputModel.applyCondAndTo(inputRow.conditionId, and) })
                        }
                    }
                }
            }
            Button {
                objectName: "addInputConditionButton"
                width: 32
                text: "+"
                onClicked: {
                    Tutorial.report("onButtonClicked", "+")
                    page.openInputEditor(-1, true, 1, 0, 0, 0)
                }
            }
        }
    }

    C.OpenCloseHeader {
        id: otherHeader
        objectName: "otherConditionsHeader"
        visible: !page.groupLink
        headerName: qsTr("Other conditions")
    }
    // The other conditions, each with its minus, "not" and switch-off toggles, joined by AND or OR.
    Column {
        visible: !page.groupLink && otherHeader.contentVisible
        enabled: page.values.changeConditionType === 0 || page.values.changeConditionType === 1
        Repeater {
            id: conditionRepeater
            model: conditionModel
            Column {
                id: conditionRow
                readonly property int conditionId: model.id
                readonly property int conditionType: model.type
                readonly property bool negated: model.notFlag
                readonly property bool switchedOff: model.ignored
                readonly property bool joinedByAnd: model.condAnd
                readonly property int rowIndex: index
                Row {
                    spacing: 4
                    Button {
                        width: 24
                        text: "-"
                        onClicked: {
                            Tutorial.report("onButtonClicked", "-")
                            page.conditionEdit("deleteById", function() { conditionModel.deleteById(conditionRow.conditionId) })
                        }
                    }
                    // The text takes what the buttons leave of the row and is cut only past that.
                    Label {
                        objectName: "linkCondition" + conditionRow.conditionId
                        height: 24
                        width: Math.max(120, page.width - 3 * 24 - 3 * parent.spacing)
                        elide: Text.ElideRight
                        text: model.name
                        MouseArea {
                            anchors.fill: parent
                            onClicked: Tutorial.report("onListSelected", conditionRow.rowIndex)
                            onDoubleClicked: page.editCondition(conditionRow.conditionId, model.type)
                        }
                    }
                    Button {
                        objectName: "conditionNot" + conditionRow.conditionId
                        width: 24
                        iconSource: "../../../icon/not.png"
                        tooltip: qsTr("not")
                        opacity: conditionRow.negated ? 1 : 0.5
                        onClicked: {
                            Tutorial.report("onButtonClicked", "Not")
                            page.conditionEdit("setNotFlag", function() {
                                conditionModel.setNotFlag(conditionRow.conditionId, !conditionRow.negated)
                            })
                        }
                    }
                    Button {
                        objectName: "conditionIgnored" + conditionRow.conditionId
                        width: 24
                        iconSource: "../../../icon/prohibited.png"
                        tooltip: qsTr("off")
                        opacity: conditionRow.switchedOff ? 1 : 0.5
                        onClicked: {
                            Tutorial.report("onButtonClicked", "Prohibited")
                            page.conditionEdit("setIgnored", function() {
                                conditionModel.setIgnored(conditionRow.conditionId, !conditionRow.switchedOff)
                            })
                        }
                    }
                }
                ComboBox {
                    width: 80
                    visible: conditionRow.rowIndex < conditionRepeater.count - 1
                    model: ["AND", "OR"]
                    currentIndex: conditionRow.joinedByAnd ? 0 : 1
                    onActivated: {
                        var and = index === 0
                        page.conditionEdit("applyCondAndTo", function() { conditionModel.applyCondAndTo(conditionRow.conditionId, and) })
                    }
                }
            }
        }
        Button {
            objectName: "addLinkConditionButton"
            width: 32
            text: "+"
            onClicked: {
                Tutorial.report("onButtonClicked", "OtherCondition+")
                page.addConditions()
            }
        }
    }

    C.OpenCloseHeader {
        id: memoHeader
        objectName: "memoHeader"
        visible: !page.groupLink
        headerName: qsTr("Memo")
    }
    TextEdit {
        objectName: "linkMemo"
        visible: !page.groupLink && memoHeader.contentVisible
        width: Math.max(200, page.width)
        height: 200
        text: page.values.memo || ""
        // Written as it is typed: the page may be given another link before the field loses
        // the keyboard.
        onTextChanged: page.edit("memo", text, false)
    }
}
