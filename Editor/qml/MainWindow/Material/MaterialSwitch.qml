import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import "../../QtControls" as C
import QtQuick.Layouts 1.15
import Brask.qel 1.0
import "../../Controls"

// The switches of the project or of an object: the owner, the list, and the chosen switch's
// name, initial value, "not saved in play data" flag and memo, each edit one step. Built-in
// switches keep their name, flag and memo; read-only ones their initial value too. A rename may
// change the switch's id (a name the project uses elsewhere keeps its id), which the page follows.
Item {
    id: page
    property alias ownerId: ownerSelector.ownerId
    property alias switchList: switchList
    readonly property int switchId: switchList.selectedIdList.length === 1 && !switchList.treeListView.selectedIsFolder
                                    ? switchList.selectedIdList[0] : -1
    readonly property var names: ["name", "initialValue", "toBeSaved", "memo", "readOnly", "preset"]
    property bool valid: false
    property var values: ({})

    function refresh() {
        var ok = switchId >= 0 && ProjectData.getSwitchDataValue(ownerId, switchId, "folder") !== true
                && ProjectData.getSwitchDataValue(ownerId, switchId, "id") === switchId
        var read = {}
        names.forEach(function(name) {
            read[name] = ok ? ProjectData.getSwitchDataValue(page.ownerId, page.switchId, name) : undefined
        })
        // Bindings read the values only while the flag is set: the flag goes first when it
        // clears and last when it sets.
        if (!ok)
            valid = false
        values = read
        valid = ok
    }

    readonly property bool userSwitch: valid && values.preset === 0
    readonly property bool initialValueEditable: valid && values.readOnly !== true

    function setValue(name, value, sequence) {
        if (!valid || values[name] === value)
            return
        // Single transactions: quick toggles of one switch merge into one step.
        UndoRedo.beginSingle(sequence)
        ProjectData.setSwitchDataValue(ownerId, switchId, name, value)
        UndoRedo.endSingle()
        refresh()
    }

    // The switch's id after the rename, or -1 when the name is refused: one that another
    // switch of the owner holds, or an empty one; the field then shows the kept name again.
    function setName(name, sequence) {
        if (!userSwitch || name === values.name)
            return -1
        if (name === "") {
            refresh()
            return -1
        }
        if (ProjectData.isSwitchNameBatting(ownerId, switchId, name)) {
            if (typeof applicationWindow !== "undefined" && applicationWindow !== null)
                applicationWindow.alert(qsTr("There is the same switch name."), null, page)
            refresh()
            return -1
        }
        UndoRedo.beginSequence(sequence || "switchName")
        var id = ProjectData.setSwitchName(ownerId, switchId, name)
        UndoRedo.endSequence()
        switchList.treeListView.refreshPartial()
        if (id !== switchId)
            switchList.setSelectedIdList([id])
        refresh()
        return id
    }

    onSwitchIdChanged: refresh()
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
            objectName: "switchOwnerSelector"
            kind: "switch"
            Layout.fillWidth: true
        }
        TreeListPane {
            id: switchList
            objectName: "switchList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            treeListModel.objectId: page.ownerId
            treeListModel.selfObjectId: page.ownerId
            dataType: ProjectData.DataTypeSwitch
            kindOverrides: ({ "item": "Switch", "addText": qsTr("Add switch") })
            title: qsTr("Switch list")
            newItemName: function() { return ProjectData.getVacantSwitchName(page.ownerId, qsTr("switch"), 3) }
        }
        // Where the chosen switch is used; read again whenever a switch is chosen or the page is shown.
        ReferrerPane {
            id: switchReferrers
            objectName: "switchReferrers"
            Layout.fillWidth: true
            Layout.preferredHeight: 160
            objectId: page.ownerId
            dataType: ProjectData.DataTypeSwitch
            itemId: switchList.selectedIdList.length === 1 ? switchList.selectedIdList[0] : -1
            onVisibleChanged: if (visible) refresh()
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
            objectName: "switchNameInput"
            Layout.fillWidth: true
            enabled: page.userSwitch
            text: page.valid ? page.values.name : ""
            onEditingFinished: page.setName(text)
        }
        Item { width: 1; height: 1 }
        C.CheckBox {
            objectName: "switchInitialValueInput"
            text: qsTr("Initial value")
            enabled: page.initialValueEditable
            checked: page.valid && page.values.initialValue === true
            onClicked: {
                page.setValue("initialValue", checked, "switchInitialValue")
                checked = Qt.binding(function() { return page.valid && page.values.initialValue === true })
            }
        }
        Item { width: 1; height: 1 }
        C.CheckBox {
            objectName: "switchNotSavedInput"
            text: qsTr("not saved in play data")
            enabled: page.userSwitch
            checked: page.valid && page.values.toBeSaved !== true
            onClicked: {
                page.setValue("toBeSaved", !checked, "switchToBeSaved")
                checked = Qt.binding(function() { return page.valid && page.values.toBeSaved !== true })
            }
        }
        Q.Label { text: qsTr("Memo:"); Layout.alignment: Qt.AlignTop }
        Q.TextArea {
            objectName: "switchMemoInput"
            Layout.fillWidth: true
            Layout.preferredHeight: 100
            enabled: page.userSwitch
            text: page.valid ? page.values.memo : ""
            onActiveFocusChanged: if (!activeFocus) page.setValue("memo", text, "switchMemo")
        }
    }
}
