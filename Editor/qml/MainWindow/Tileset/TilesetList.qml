import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0

// The project's tilesets, one row each; choosing one shows it on the page.
Item {
    id: root
    property int currentId: -1
    signal chosen(int tilesetId)

    function reload() {
        var rows = []
        var ids = ProjectData.getTilesetIdList()
        for (var i = 0; i < ids.length; i++) {
            if (!ProjectData.getTilesetDataValue(ids[i], "folder"))
                rows.push({ "tilesetId": ids[i], "name": ProjectData.getTilesetDataValue(ids[i], "name") })
        }
        listView.model = rows
    }

    function choose(tilesetId) {
        var rows = listView.model || []
        for (var i = 0; i < rows.length; i++) {
            if (rows[i].tilesetId === tilesetId) {
                listView.currentIndex = i
                root.currentId = tilesetId
                root.chosen(tilesetId)
                return
            }
        }
    }

    ListView {
        id: listView
        objectName: "tilesetListView"
        anchors.fill: parent
        clip: true
        delegate: Rectangle {
            width: listView.width
            height: 24
            color: ListView.isCurrentItem ? "#3d6a99" : "transparent"
            Text {
                anchors.verticalCenter: parent.verticalCenter
                x: 6
                text: modelData.name
                color: "#e0e0e0"
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.choose(modelData.tilesetId)
            }
        }
    }
}
