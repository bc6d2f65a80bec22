import QtQuick 2.15
import "../QtControls" as C

// An archive's contents as a two-level tree under its column title: each kind, and below it,
// while it is open, its items. A click on a kind opens or closes it; new rows start open.
ListView {
    id: tree
    property string title: ""
    // The rows of the model: each kind followed by its items.
    property var rows: []
    // The indexes of the kinds' rows that are closed.
    property var closedFolders: []

    clip: true
    model: rows
    onRowsChanged: closedFolders = []

    // The index of the kind's row that the row belongs to (a kind's own).
    function folderOf(index) {
        for (var i = index; i >= 0; i--) {
            if (rows[i].folder)
                return i
        }
        return -1
    }
    function isOpen(folder) { return closedFolders.indexOf(folder) < 0 }
    function toggle(folder) {
        closedFolders = isOpen(folder) ? closedFolders.concat([folder])
                                       : closedFolders.filter(function(i) { return i !== folder })
    }

    header: Rectangle {
        objectName: "assetListHeader"
        width: tree.width
        height: heading.implicitHeight + 8
        color: "transparent"
        border.color: "#808080"
        C.DialogCaption {
            id: heading
            objectName: "assetListTitle"
            anchors.verticalCenter: parent.verticalCenter
            x: 4
            text: tree.title
        }
    }

    delegate: Item {
        readonly property int folder: tree.folderOf(index)
        readonly property bool shown: !!modelData.folder || tree.isOpen(folder)
        width: tree.width
        height: shown ? line.implicitHeight : 0
        visible: shown
        AssetRow {
            id: line
            open: tree.isOpen(folder)
        }
        MouseArea {
            anchors.fill: parent
            enabled: !!modelData.folder
            onClicked: tree.toggle(index)
        }
    }
}
