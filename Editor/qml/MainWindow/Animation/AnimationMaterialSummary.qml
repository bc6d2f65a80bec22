import QtQuick 2.15
import Brask.qel 1.0

// The materials registered to an animation, on one line to read: the animation's settings
// dialog changes them.
Text {
    id: summary
    property alias animationId: materials.itemId
    readonly property alias count: materials.count
    // The materials' labels in their order.
    readonly property var labels: revision >= 0 ? rowLabels() : []
    property int revision: 0

    function rowLabels() {
        var list = []
        for (var row = 0; row < materials.rowCount(); row++)
            list.push(materials.data(materials.index(row, 0), materials.RoleName))
        return list
    }

    function refresh() { materials.refresh() }

    visible: count > 0
    color: "#e0e0e0"
    text: qsTr("Materials (%1)").arg(count) + ": " + labels.join(", ")
    AnimationMaterialListModel {
        id: materials
        onRowsInserted: summary.revision++
        onRowsRemoved: summary.revision++
    }
}
