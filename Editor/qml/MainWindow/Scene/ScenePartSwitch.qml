import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0

// A switch (owner, qualifier, switch id) of a part, shown by name; a double click opens the
// switch picker, whose answer writes the three ids in one step named by the switch.
Row {
    id: switchRow
    property var view
    property alias label: caption.text
    // The keys are prefix + "ObjectId", "QualifierId" and "Id"; the step is named by name.
    property string prefix
    property string name
    property string switchName: ""
    spacing: 4

    function keys() { return [prefix + "ObjectId", prefix + "QualifierId", prefix + "Id"] }

    function refresh() {
        var ids = keys().map(function(key) { return view.value(key) })
        switchName = ProjectData.getSwitchName(view.isScene ? view.sceneId : -1, ids[0], ids[1], ids[2])
    }

    function choose() {
        if (view.locked || typeof applicationWindow === "undefined" || !applicationWindow)
            return
        var ids = keys().map(function(key) { return view.value(key) })
        applicationWindow.selectSwitch(view.isScene ? view.sceneId : -1, ids[0], ids[1], ids[2],
                                       function(objectId, qualifierId, switchId) {
            var values = [objectId, qualifierId, switchId]
            view.transaction(switchRow.name, false, function() {
                switchRow.keys().forEach(function(key, i) {
                    ProjectData.setScenePartDataValue(view.isScene, view.itemId, view.scenePartId, key, values[i])
                })
            })
            switchRow.refresh()
        }, view.isScene ? -1 : view.objectId)
    }

    Text { id: caption; color: "#e0e0e0" }
    Rectangle {
        width: 200
        height: 24
        color: "#303030"
        border.color: "#808080"
        Text { anchors.fill: parent; anchors.margins: 4; text: switchRow.switchName; color: "#ffffff"; elide: Text.ElideRight }
        MouseArea { anchors.fill: parent; onDoubleClicked: switchRow.choose() }
    }

    Connections {
        target: switchRow.view
        function onLoaded() { switchRow.refresh() }
    }
}
