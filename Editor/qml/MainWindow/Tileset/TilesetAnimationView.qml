import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import "../../QtControls" as C
import "../../Singletons"
import QtQuick.Layouts 1.15
import Brask.qel 1.0
import "../../Controls"
import "TilesetPageLogic.js" as Logic

// The merged animation timeline of the selected tiles, one row per key time, with the
// preview that plays it. Each edit is one undo step.
Item {
    id: root
    property int tilesetId: -1
    // The jump link last handed to this pane; it re-reads its settings then.
    property var linkInfo: null
    onLinkInfoChanged: reload()
    property var selection: []

    // The tileset's image, read again with the keys.
    property int revision: 0
    readonly property int imageId: revision >= 0 && tilesetId >= 0 ? ProjectData.getTilesetDataValue(tilesetId, "imageId") : -1

    function reload() {
        revision++
        keys.refresh()
        preview.stop()
    }

    function edit(name, apply) {
        if (tilesetId < 0 || selection.length === 0)
            return
        UndoRedo.beginSequence(name)
        apply()
        UndoRedo.endSequence()
        reload()
    }

    // A key shows the tile chosen for its row, laid on the row's rectangle from its top-left.
    function chooseKeyTile(time, rect, tileX, tileY) {
        edit("changeTilesetAnimation", function() { keys.updateSelection(time, [[tileX, tileY, rect[2], rect[3]]]) })
    }

    readonly property alias keyModel: keys

    // A row chosen by a click or by Up and Down (which go round the ends) moves the preview to
    // its start.
    function chooseRow(row) {
        keyList.forceActiveFocus()
        keyList.currentIndex = row
        var time = keys.data(keys.index(row, 0), keys.RoleTime)
        if (time !== undefined)
            preview.setTime(time)
    }

    WindowShortcutKey {
        active: root.visible && root.tilesetId >= 0
        onTriggered: preview.play()
    }

    TilesetTileSelectDialog {
        id: keyTileDialog
        property int time: 0
        property var rect: []
        onChosen: root.chooseKeyTile(time, rect, tileX, tileY)
    }

    TilesetAnimationModel {
        id: keys
        tilesetId: root.tilesetId
        selection: root.selection
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 4

        Text { objectName: "animationPreviewCaption"; text: qsTr("Animation preview"); color: Theme.normalText }
        RowLayout {
            spacing: 4
            C.Button { text: qsTr("Play"); onClicked: preview.play() }
            C.Button { text: qsTr("Stop"); onClicked: preview.stop() }
            C.CheckBox { text: qsTr("Repeat"); checked: preview.repeat; onClicked: preview.repeat = checked }
            ZoomSpinBox { id: zoom; objectName: "tileAnimationZoom"; scrollView: null }
        }
        // The preview on a checkerboard of its zoomed size; the view scrolls when it outgrows it.
        Q.ScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(200, preview.implicitHeight + 8)
            Item {
                width: preview.implicitWidth + 8
                height: preview.implicitHeight + 8
                TransparentChecker {
                    x: 4
                    y: 4
                    width: preview.implicitWidth
                    height: preview.implicitHeight
                }
                TileAnimationItem {
                    id: preview
                    objectName: "tileAnimationItem"
                    x: 4
                    y: 4
                    scaling: zoom.scaling
                    tilesetId: root.tilesetId
                    selection: root.selection
                }
            }
        }

        // Two lists over the rows: the tiles shown, and beside them the durations.
        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 6
            ListView {
                id: keyList
                objectName: "animationKeyList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: keys
                focus: true
                keyNavigationWraps: true
                Keys.onUpPressed: root.chooseRow((currentIndex + count - 1) % Math.max(1, count))
                Keys.onDownPressed: root.chooseRow((currentIndex + 1) % Math.max(1, count))
                delegate: Row {
                    spacing: 6
                    height: 26
                    readonly property bool oneRect: model.selection && model.selection.length === 1
                    // The tiles the row shows; a click chooses the row, and on a row of one rectangle
                    // after the first a double-click changes them while every selected tile has a key there.
                    Rectangle {
                        width: 56
                        height: 24
                        color: parent.oneRect ? "#303030" : "#808080"
                        border.color: model.key ? "black" : "yellow"
                        border.width: 2
                        // The row's rectangle of tiles, given as [x, y, width, height].
                        TilesetTileBox {
                            objectName: "keyTile"
                            anchors.fill: parent
                            anchors.margins: 2
                            visible: parent.parent.oneRect
                            imageId: root.imageId
                            readonly property var rect: parent.parent.oneRect ? model.selection[0] : []
                            corners: rect.length === 4 ? [rect[0], rect[1], rect[0] + rect[2] - 1, rect[1] + rect[3] - 1] : []
                        }
                        Text {
                            anchors.centerIn: parent
                            visible: !parent.parent.oneRect
                            color: Theme.normalText
                            font.pixelSize: 10
                            text: qsTr("Multi")
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: root.chooseRow(index)
                            onDoubleClicked: {
                                if (index === 0 || !parent.parent.oneRect || !model.key)
                                    return
                                keyTileDialog.time = model.time
                                keyTileDialog.rect = model.selection[0]
                                keyTileDialog.open(root.tilesetId, model.selection[0])
                            }
                        }
                    }
                    Text {
                        width: 60
                        anchors.verticalCenter: parent.verticalCenter
                        color: model.key ? "#e0e0e0" : "#e0c040"
                        text: (model.time / 300).toFixed(2)
                        MouseArea {
                            anchors.fill: parent
                            onClicked: root.chooseRow(index)
                        }
                    }
                    C.Button {
                        text: "-"
                        width: 24
                        visible: index > 0
                        onClicked: root.edit("deleteTilesetAnimation", function() { keys.deleteByTime(model.time) })
                    }
                }
            }
            // Each row's duration in seconds; it scrolls with the tiles beside it.
            ListView {
                id: durationList
                objectName: "animationDurationList"
                Layout.preferredWidth: 80
                Layout.fillHeight: true
                clip: true
                interactive: false
                model: keys
                contentY: keyList.contentY
                delegate: Item {
                    width: 80
                    height: 26
                    C.SpinBox {
                        objectName: "durationSpinBox"
                        width: 80
                        decimals: 2
                        stepSize: 0.01
                        minimumValue: 0.01
                        maximumValue: 9999
                        value: Math.max(0.01, model.duration / 300)
                        onEditingFinished: {
                            var duration = Math.round(value * 300)
                            if (duration !== model.duration)
                                root.edit("changeTilesetAnimation", function() { keys.setDuration(model.time, duration) })
                        }
                    }
                }
            }
        }
        C.Button {
            text: "+"
            enabled: keyList.count > 0
            onClicked: root.edit("appendTilesetAnimation", function() { keys.appendNew() })
        }
    }
}
