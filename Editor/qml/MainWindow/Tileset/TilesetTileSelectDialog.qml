import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Window 2.15
import "../../QtControls" as C

// Picks the tile a gimmick changes into: the tileset's image with one tile chosen, handed on
// only when the user confirms.
C.DialogWindow {
    id: dialog
    objectName: "tilesetTileSelectDialog"
    title: qsTr("Select tile")
    width: 480
    height: 400
    modality: Qt.ApplicationModal
    property var chosenTile: []
    signal chosen(int tileX, int tileY)

    // Opens over the tileset with the tile chosen before, given as [x, y, width, height].
    function open(tilesetId, current) {
        view.tilesetId = tilesetId
        chosenTile = current && current.length >= 2 ? [[current[0], current[1], current[0], current[1]]] : []
        show()
    }

    function accept() {
        close()
        if (chosenTile.length === 1)
            chosen(chosenTile[0][0], chosenTile[0][1])
    }
    TilesetImageView {
        id: view
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: buttons.top; margins: 4 }
        selection: dialog.chosenTile
        editable: false
        // One tile only: the press's tile is the choice.
        onSelectionEdited: dialog.chosenTile = tiles.length > 0 ? [[tiles[tiles.length - 1][0], tiles[tiles.length - 1][1],
                                                                   tiles[tiles.length - 1][0], tiles[tiles.length - 1][1]]] : []
    }
    Row {
        id: buttons
        anchors { right: parent.right; bottom: parent.bottom; margins: 6 }
        spacing: 6
        Q.Button { text: qsTr("OK"); enabled: dialog.chosenTile.length === 1; onClicked: dialog.accept() }
        Q.Button { text: qsTr("Cancel"); onClicked: dialog.close() }
    }
}
