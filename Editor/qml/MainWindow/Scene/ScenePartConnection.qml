import QtQuick 2.15
import Brask.qel 1.0

// A read-only label of what one end of a physics part hangs on: the connected part's name,
// and the sub-part of a placed object in parentheses.
Row {
    id: connection
    property var view
    property alias label: caption.text
    property string idKey
    property string subIdKey
    property string text: ""
    property ScenePartPhysics parts: ScenePartPhysics {}
    spacing: 4

    function partName(partId, subId) {
        var name = ProjectData.getScenePartDataValue(view.isScene, view.itemId, partId, "name")
        var text = name !== undefined && name !== null ? name : ""
        if (subId < 0)
            return text
        var subName = parts.getScenePartSubDataValue(view.isScene, view.itemId, partId, subId, "name")
        return text + "(" + (subName !== undefined && subName !== null ? subName : subId) + ")"
    }

    Text { id: caption; color: "#e0e0e0" }
    Text { text: connection.text; color: "#ffffff" }

    Connections {
        target: connection.view
        function onLoaded() {
            connection.text = connection.partName(connection.view.value(connection.idKey),
                                                  connection.view.value(connection.subIdKey))
        }
    }
}
