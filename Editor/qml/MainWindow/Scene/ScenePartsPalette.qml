import QtQuick 2.15
import Brask.qel 1.0
import "../../Controls"

// What can be placed in the chosen scene: the player start point and the project's objects.
// It only offers them; it never changes the objects.
TreeListPane {
    objectName: "partsPalette"
    dataType: ProjectData.DataTypeObject
    title: qsTr("Parts")
    editable: false
    renamable: false
    Component.onCompleted: treeListModel.startPoint = true
}
