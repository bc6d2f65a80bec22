import QtQuick 2.15
import QtQuick.Layouts 1.15
import Brask.qel 1.0

// The switches (variable false) or variables of one owner at a time, chosen in the owner box,
// as a tree with tick boxes. The ticks of every owner stay in the tree model as
// [objectId, itemId] pairs, owner -2 standing for the object that runs the command.
ColumnLayout {
    id: selectList
    property bool variable: false
    property int selfObjectId: -1
    property bool fullSearchOnFiltering: false
    property bool objectIdComboBoxVisible: true
    readonly property int objectId: ownerSelector.ownerId
    readonly property int itemId: pane.selectedIdList.length === 1 ? pane.selectedIdList[0] : -1
    readonly property alias treeListPane: pane
    spacing: 2

    function setCheckList(pairs) {
        pane.treeListModel.setCheckList(pairs)
    }

    function getCheckList() {
        return pane.treeListModel.getCheckList()
    }

    SwitchVariableOwnerSelector {
        id: ownerSelector
        objectName: "ownerSelector"
        Layout.fillWidth: true
        visible: selectList.objectIdComboBoxVisible
        kind: selectList.variable ? "variable" : "switch"
        selfOwner: true
    }
    TreeListPane {
        id: pane
        objectName: "selectTree"
        Layout.fillWidth: true
        Layout.fillHeight: true
        editable: false
        renamable: false
        dataType: selectList.variable ? ProjectData.DataTypeVariable : ProjectData.DataTypeSwitch
        title: selectList.variable ? qsTr("Variable list") : qsTr("Switch list")
        treeListModel.objectId: ownerSelector.ownerId
        treeListModel.selfObjectId: selectList.selfObjectId
        treeListModel.selection: true
        treeListModel.fullSearchOnFiltering: selectList.fullSearchOnFiltering
    }
}
