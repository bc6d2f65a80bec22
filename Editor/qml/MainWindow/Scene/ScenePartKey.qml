import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0

// A choice of "None" or one of the project's operation keys by name.
Row {
    id: keyRow
    property var view
    property alias label: caption.text
    property string key
    property var keyIds: []
    spacing: 4
    enabled: !view.locked

    Text { id: caption; color: "#e0e0e0"; anchors.verticalCenter: parent.verticalCenter }
    Q.ComboBox {
        id: box
        width: 150
        model: [qsTr("None")].concat(keyRow.keyIds.map(function(id) { return ProjectData.getOperationKeyValue(id, "name") }))
        onActivated: keyRow.view.write(keyRow.key, index === 0 ? -1 : keyRow.keyIds[index - 1], false)
    }

    Connections {
        target: keyRow.view
        function onLoaded() {
            keyRow.keyIds = ProjectData.getOperationKeyIdList()
            box.currentIndex = keyRow.keyIds.indexOf(keyRow.view.value(keyRow.key)) + 1
        }
    }
}
