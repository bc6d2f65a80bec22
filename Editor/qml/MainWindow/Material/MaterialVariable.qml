import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import "../../QtControls" as C
import QtQuick.Layouts 1.15
import Brask.qel 1.0
import "../../Controls"

// The variables of the project or of an object: the owner, the list, and the chosen
// variable's name, its range and decimals, initial value, "not saved in play data" flag and memo.
// Built-in variables keep their name, flag and memo (a load gives them their listed names again);
// read-only ones their initial value too. A renamed variable may change its id, which the page follows.
Item {
    id: page
    property alias ownerId: ownerSelector.ownerId
    property alias variableList: variableList
    readonly property int variableId: variableList.selectedIdList.length === 1 && !variableList.treeListView.selectedIsFolder
                                      ? variableList.selectedIdList[0] : -1
    readonly property var names: ["name", "minimumValue", "maximumValue", "decimals", "initialValue", "toBeSaved",
                                  "memo", "readOnly", "preset"]
    property bool valid: false
    property var values: ({})

    function refresh() {
        var ok = variableId >= 0 && ProjectData.getVariableDataValue(ownerId, variableId, "folder") !== true
                && ProjectData.getVariableDataValue(ownerId, variableId, "id") === variableId
        var read = {}
        names.forEach(function(name) {
            read[name] = ok ? ProjectData.getVariableDataValue(page.ownerId, page.variableId, name) : undefined
        })
        // Bindings read the values only while the flag is set: the flag goes first when it
        // clears and last when it sets.
        if (!ok)
            valid = false
        values = read
        valid = ok
    }

    readonly property bool userVariable: valid && values.preset === 0
    readonly property bool initialValueEditable: valid && values.readOnly !== true

    // The initial value and the flag are single transactions, so quick edits of one variable
    // merge into one step; a memo is a step of its own.
    function setValue(name, value, transaction) {
        var editable = name === "initialValue" ? initialValueEditable : userVariable
        if (!editable || values[name] === value)
            return
        if (name === "memo")
            UndoRedo.beginSequence(transaction)
        else
            UndoRedo.beginSingle(transaction)
        ProjectData.setVariableDataValue(ownerId, variableId, name, value)
        if (name === "memo")
            UndoRedo.endSequence()
        else
            UndoRedo.endSingle()
        refresh()
    }

    // The variable's id after the rename, or -1 when the name is refused: one that another
    // variable of the owner holds, or an empty one; the field then shows the kept name again.
    function setName(name) {
        if (!userVariable || name === values.name)
            return -1
        if (name === "") {
            refresh()
            return -1
        }
        if (ProjectData.isVariableNameBatting(ownerId, variableId, name)) {
            if (typeof applicationWindow !== "undefined" && applicationWindow !== null)
                applicationWindow.alert(qsTr("There is the same variable name."), null, page)
            refresh()
            return -1
        }
        UndoRedo.beginSequence("variableName")
        var id = ProjectData.setVariableName(ownerId, variableId, name)
        UndoRedo.endSequence()
        variableList.treeListView.refreshPartial()
        if (id !== variableId)
            variableList.setSelectedIdList([id])
        refresh()
        return id
    }

    function addVariable() {
        return variableList.addItem()
    }

    onVariableIdChanged: refresh()
    onOwnerIdChanged: refresh()
    Connections {
        target: UndoRedo
        function onCanUndoChanged() { page.refresh() }
        function onCanRedoChanged() { page.refresh() }
    }
    Connections {
        target: ProjectData
        function onProjectLoadedChanged() { page.refresh() }
    }

    ColumnLayout {
        id: listColumn
        width: 240
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        SwitchVariableOwnerSelector {
            id: ownerSelector
            objectName: "variableOwnerSelector"
            kind: "variable"
            Layout.fillWidth: true
        }
        TreeListPane {
            id: variableList
            objectName: "variableList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            treeListModel.objectId: page.ownerId
            treeListModel.selfObjectId: page.ownerId
            dataType: ProjectData.DataTypeVariable
            title: qsTr("Variable list")
            newItemName: function() { return ProjectData.getVacantVariableName(page.ownerId, qsTr("variable"), 3) }
        }
    }

    GridLayout {
        anchors.left: listColumn.right
        anchors.leftMargin: 8
        anchors.top: parent.top
        anchors.right: parent.right
        columns: 2
        enabled: page.valid

        Q.Label { text: qsTr("Name:") }
        Q.TextField {
            objectName: "variableNameInput"
            Layout.fillWidth: true
            enabled: page.userVariable
            text: page.valid ? page.values.name : ""
            onEditingFinished: page.setName(text)
        }
        // The range and the decimals follow from the variable itself; they bound the initial value.
        Q.Label { text: qsTr("Range:") }
        Q.Label {
            objectName: "variableRange"
            text: page.valid ? "%1 – %2".arg(page.values.minimumValue).arg(page.values.maximumValue) : ""
        }
        Q.Label { text: qsTr("Decimal places:") }
        Q.Label {
            objectName: "variableDecimals"
            text: page.valid ? page.values.decimals : ""
        }
        Q.Label { text: qsTr("Initial value:") }
        C.SpinBox {
            objectName: "initialValueInput"
            width: 150
            enabled: page.initialValueEditable
            minimumValue: page.valid ? page.values.minimumValue : 0
            maximumValue: page.valid ? page.values.maximumValue : 0
            decimals: page.valid ? page.values.decimals : 0
            value: page.valid ? page.values.initialValue : 0
            onEditingFinished: page.setValue("initialValue", value, "variableInitialValue")
        }
        Item { width: 1; height: 1 }
        C.CheckBox {
            objectName: "variableNotSavedInput"
            text: qsTr("not saved in play data")
            enabled: page.userVariable
            checked: page.valid && page.values.toBeSaved !== true
            onClicked: {
                page.setValue("toBeSaved", !checked, "variableToBeSaved")
                checked = Qt.binding(function() { return page.valid && page.values.toBeSaved !== true })
            }
        }
        Q.Label { text: qsTr("Memo:"); Layout.alignment: Qt.AlignTop }
        Q.TextArea {
            objectName: "memoInput"
            Layout.fillWidth: true
            Layout.preferredHeight: 100
            enabled: page.userVariable
            text: page.valid ? page.values.memo : ""
            onActiveFocusChanged: if (!activeFocus) page.setValue("memo", text, "variableMemo")
        }
    }

    // Where the variable is used.
    ReferrerPane {
        objectName: "referrers"
        anchors.left: listColumn.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 160
        objectId: page.ownerId
        dataType: ProjectData.DataTypeVariable
        itemId: page.valid ? page.variableId : -1
        onVisibleChanged: if (visible) refresh()
    }
}
