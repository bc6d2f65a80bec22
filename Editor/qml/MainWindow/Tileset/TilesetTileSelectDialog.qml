import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Window 2.15
import Qt.labs.settings 1.0 as L
import "../../QtControls" as C
import "TilesetPageLogic.js" as Logic

// Picks the tiles a gimmick changes into: the tileset's image with one block, the size of the
// caller's, placed by pressing and dragging and kept inside the image; handed on only when the
// user confirms, with "OK" or a double-click.
C.DialogWindow {
    id: dialog
    objectName: "tilesetTileSelectDialog"
    title: qsTr("Tile select")
    width: 320
    height: 240
    modality: Qt.WindowModal
    property int blockWidth: 1
    property int blockHeight: 1
    // The block as [x0, y0, x1, y1]; empty before one is placed.
    property var chosenTile: []
    signal chosen(int tileX, int tileY)

    // Opens over the tileset with the block chosen before, given as [x, y, width, height].
    function open(tilesetId, current) {
        view.tilesetId = tilesetId
        var given = current && current.length >= 2
        blockWidth = given && current.length >= 4 ? Math.max(1, current[2]) : 1
        blockHeight = given && current.length >= 4 ? Math.max(1, current[3]) : 1
        chosenTile = given ? blockAt(current[0], current[1]) : []
        show()
    }

    function blockAt(tileX, tileY) {
        return Logic.blockAt(tileX, tileY, blockWidth, blockHeight, view.horzTileCount, view.vertTileCount)
    }

    function accept() {
        close()
        if (chosenTile.length === 1)
            chosen(chosenTile[0][0], chosenTile[0][1])
    }

    L.Settings {
        category: "TileSelectDialog.root"
        property alias x: dialog.x
        property alias y: dialog.y
        property alias width: dialog.width
        property alias height: dialog.height
    }

    TilesetImageView {
        id: view
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: buttons.top; margins: 4 }
        selection: dialog.chosenTile
        editable: false
        // The tile under the pointer places the block's corner; a zoom drops the block.
        onSelectionEdited: {
            var last = tiles[tiles.length - 1]
            dialog.chosenTile = last ? dialog.blockAt(last[2], last[3]) : []
        }
        onTileDoubleClicked: dialog.accept()
    }
    Row {
        id: buttons
        anchors { right: parent.right; bottom: parent.bottom; margins: 6 }
        spacing: 6
        C.Button { objectName: "OK"; text: qsTr("OK"); enabled: dialog.chosenTile.length === 1; onClicked: dialog.accept() }
        C.Button { objectName: "Cancel"; text: qsTr("Cancel"); onClicked: dialog.close() }
    }
}
