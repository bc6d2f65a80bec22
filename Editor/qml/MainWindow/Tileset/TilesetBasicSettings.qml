import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import "../../QtControls" as C
import "../../Singletons"
import Brask.qel 1.0
import "TilesetPageLogic.js" as Logic

// The basic settings of the selected tiles: walls, effects on objects, colour, physics and memo.
// Every change is one undo step; the values are read back from the tileset afterwards.
Flickable {
    id: root
    property int tilesetId: -1
    property var selection: []
    property int tilesetType: 0
    property var linkInfo: null
    // The tileset view's image item: an auto tileset's tiles are shown through its layout lists.
    property var imageItem: null
    signal wallsChanged()
    signal tintsChanged()
    signal nameEdited()
    property int revision: 0
    onLinkInfoChanged: reload()
    contentHeight: column.height
    clip: true

    // A name another tileset holds asks whether to take a free one instead, as the list does.
    function rename(name) {
        var apply = function(chosen) {
            UndoRedo.beginSequence("changeTilesetName")
            ProjectData.setTilesetDataValue(root.tilesetId, "name", chosen)
            UndoRedo.endSequence()
            root.reload()
            root.nameEdited()
        }
        var valid = ProjectData.getValidTilesetName(name)
        if (valid === name || typeof applicationWindow === "undefined" || !applicationWindow) {
            apply(valid)
            return
        }
        applicationWindow.confirm(qsTr("Tileset name change"),
                                  qsTr("There is the same tileset name.\nChange %2 to %1 ?").arg(valid).arg(name),
                                  function(answer) { if (answer === 1) apply(valid) }, root)
    }

    function reload() { revision++ }

    function answer(name) {
        return revision >= 0 && tilesetId >= 0 ? ProjectData.getTilesetTileValueMulti(tilesetId, selection, name) : 0
    }

    function memoText() {
        var a = answer("tileMemo")
        return Logic.isMixed(a) ? "" : String(Logic.valueOf(a) || "")
    }

    function wallState(name) {
        var a = answer(name)
        return Logic.isMixed(a) ? Qt.PartiallyChecked : (Logic.valueOf(a) ? Qt.Checked : Qt.Unchecked)
    }

    function toggleWall(name) {
        var on = wallState(name) !== Qt.Checked
        if (tilesetType === 2)
            write("setTilesetWallSetting", "wallSetting", on ? 15 : 0)
        else
            write("setTilesetWallSetting", name, on ? 1 : 0)
    }

    function write(transaction, name, value) {
        if (tilesetId < 0)
            return
        var done = Logic.edit(UndoRedo, selection, transaction, function () {
            ProjectData.setTilesetTileValueMulti(tilesetId, selection, name, value)
        })
        if (done)
            reload()
        if (done && name.indexOf("wall") === 0)
            root.wallsChanged()
        if (done && ["a", "r", "g", "b"].indexOf(name) >= 0)
            root.tintsChanged()
    }

    // One wall of the selected tiles: its state over the selection, a click toggles it.
    component WallButton: Image {
        property string wall
        property string facing
        readonly property int state: root.wallState(wall)
        objectName: wall + "Button"
        width: 24
        height: 24
        source: "../../../icon/wall_" + facing + (state === Qt.Checked ? "_on.png" : state === Qt.PartiallyChecked ? "_mixed.png" : "_off.png")
        MouseArea {
            anchors.fill: parent
            onClicked: root.toggleWall(parent.wall)
        }
    }

    Column {
        id: column
        width: root.width
        spacing: 6

        Row {
            spacing: 6
            Text { text: qsTr("Name"); color: Theme.normalText; anchors.verticalCenter: parent.verticalCenter }
            Q.TextField {
                id: nameField
                objectName: "tilesetName"
                width: 200
                text: root.revision >= 0 && root.tilesetId >= 0 ? ProjectData.getTilesetDataValue(root.tilesetId, "name") : ""
                onEditingFinished: {
                    var current = ProjectData.getTilesetDataValue(root.tilesetId, "name")
                    if (root.tilesetId < 0 || text === "" || text === current) {
                        text = Qt.binding(function() { return root.revision >= 0 && root.tilesetId >= 0 ? ProjectData.getTilesetDataValue(root.tilesetId, "name") : "" })
                        return
                    }
                    root.rename(text)
                    text = Qt.binding(function() { return root.revision >= 0 && root.tilesetId >= 0 ? ProjectData.getTilesetDataValue(root.tilesetId, "name") : "" })
                }
            }
        }
        Text {
            color: Theme.normalText
            text: root.tilesetType === 1 ? qsTr("Gimmick tileset") : (root.tilesetType === 2 ? qsTr("Auto tileset") : qsTr("Normal tileset"))
        }

        Text { text: qsTr("Wall setting"); color: Theme.normalText }
        // The four walls around a preview of the selected tiles: a click puts the wall on every
        // selected tile unless all have it, then takes it off; an auto tileset's tiles have all
        // four walls or none.
        Grid {
            objectName: "wallDirections"
            columns: 3
            spacing: 2
            horizontalItemAlignment: Grid.AlignHCenter
            verticalItemAlignment: Grid.AlignVCenter
            Item { width: 24; height: 24 }
            WallButton { wall: "wallTop"; facing: "down" }
            Item { width: 24; height: 24 }
            WallButton { wall: "wallLeft"; facing: "right" }
            TilesetTileBox {
                id: wallTile
                objectName: "wallTile"
                width: 80
                height: 80
                imageId: root.revision >= 0 && root.tilesetId >= 0 ? ProjectData.getTilesetDataValue(root.tilesetId, "imageId") : -1
                // Several rectangles have no one block to preview.
                corners: root.selection.length === 1 ? root.selection[0] : []
                // [columns, rows, front tiles, back tiles] of the auto-tile layout; empty lists show the tiles as they are.
                readonly property var layout: root.revision >= 0 && root.tilesetType === 2 && root.imageItem
                    ? [root.imageItem.horzTileCount, root.imageItem.vertTileCount,
                       root.imageItem.getPluginFrontTileList(), root.imageItem.backTileList]
                    : [0, 0, [], []]
                onLayoutChanged: trimItem.setFrontBackTileList(layout[0], layout[1], layout[2], layout[3])
                Component.onCompleted: layoutChanged()
            }
            WallButton { wall: "wallRight"; facing: "left" }
            Item { width: 24; height: 24 }
            WallButton { wall: "wallBottom"; facing: "up" }
        }
        Row {
            spacing: 4
            C.Button {
                text: qsTr("All wall")
                tooltip: qsTr("make all directions unpassible")
                onClicked: root.write("setTilesetWall", "wallSetting", 15)
            }
            C.Button {
                text: qsTr("No wall")
                tooltip: qsTr("make all directions passible")
                onClicked: root.write("setTilesetWall", "wallSetting", 0)
            }
        }

        Text { text: qsTr("Condition to affect:"); color: Theme.normalText }
        Q.ExclusiveGroup { id: conditionGroup }
        Repeater {
            model: [qsTr("When an object touches a wall area of a tile"), qsTr("When an object overlaps a tile")]
            C.RadioButton {
                text: modelData
                exclusiveGroup: conditionGroup
                checked: {
                    var a = root.answer("conditionType")
                    return !Logic.isMixed(a) && Logic.valueOf(a) === index
                }
                onClicked: root.write("setTilesetConditionType", "conditionType", index)
            }
        }
        Text {
            text: qsTr("* It is effective even if a player is not on the layer which a tile is on.")
            color: Theme.normalText
            width: parent.width
            wrapMode: Text.WordWrap
        }

        Text { text: qsTr("Object type:"); color: Theme.normalText }
        Row {
            spacing: 8
            TilesetFlagValueRow {
                text: qsTr("Player group"); flagName: "playerFlag"; valueName: ""
                flagAnswer: root.answer(flagName)
                onFlagEdited: root.write("setTilesetPlayerFlag", flagName, on)
            }
            TilesetFlagValueRow {
                text: qsTr("Enemy group"); flagName: "enemyFlag"; valueName: ""
                flagAnswer: root.answer(flagName)
                onFlagEdited: root.write("setTilesetEnemyFlag", flagName, on)
            }
        }

        Repeater {
            model: [
                [qsTr("Set a value to the variable \"Area attribute\" of an object"), "areaAttributeFlag", "areaAttribute", "setTilesetAreaAttribute"],
                [qsTr("Up/down the move speed of an object."), "moveSpeedChanged", "moveSpeedChange", "setTilesetMoveSpeedChange"],
                [qsTr("Up/down the jump power of an object."), "jumpChanged", "jumpChange", "setTilesetJumpChange"],
                [qsTr("Move an object horizontally."), "moveXFlag", "moveX", "setTilesetMoveX"],
                [qsTr("Move an object vertically."), "moveYFlag", "moveY", "setTilesetMoveY"],
                [qsTr("Up/down the slip move of an object."), "slipChanged", "slipChange", "setTilesetSlipChange"],
                [qsTr("An object disappears"), "getDead", "", "setTilesetDead"],
                [qsTr("Up/down the HP of an object."), "hpChanged", "hpChange", "setTilesetHpChange"],
                [qsTr("Up/down gravity effect(%)"), "gravityEffectChanged", "gravityEffectChange", "setTilesetGravityEffectChange"],
                [qsTr("Physics"), "physicsOn", "", "setTilesetPhysics"]
            ]
            TilesetFlagValueRow {
                text: modelData[0]; flagName: modelData[1]; valueName: modelData[2]
                wholeNumbers: valueName === "areaAttribute"
                minimum: valueName === "slipChange" ? 0 : -1e9
                maximum: valueName === "slipChange" ? 100 : 1e9
                flagAnswer: root.answer(flagName)
                valueAnswer: valueName !== "" ? root.answer(valueName) : [0, 0]
                onFlagEdited: root.write(modelData[3], flagName, on)
                onValueEdited: root.write(modelData[3], valueName, value)
            }
        }

        Text { text: qsTr("Change colors"); color: Theme.normalText }
        Row {
            spacing: 4
            Repeater {
                model: [["a", qsTr("Opacity:")], ["r", qsTr("Color:") + " R"], ["g", "G"], ["b", "B"]]
                Row {
                    spacing: 2
                    Text { text: modelData[1]; color: Theme.normalText; anchors.verticalCenter: parent.verticalCenter }
                    Q.SpinBox {
                        minimumValue: 0
                        maximumValue: 255
                        value: Logic.valueOf(root.answer(modelData[0]))
                        onEditingFinished: {
                            root.write("setTilesetColor", modelData[0], value)
                            value = Qt.binding(function() { return Logic.valueOf(root.answer(modelData[0])) })
                        }
                    }
                }
            }
        }

        Text { text: qsTr("Physics settings"); color: Theme.normalText }
        Row {
            spacing: 4
            Text { text: qsTr("Repulsion:"); color: Theme.normalText; anchors.verticalCenter: parent.verticalCenter }
            Q.SpinBox {
                minimumValue: 0; maximumValue: 1; stepSize: 0.1; decimals: 1
                value: Logic.valueOf(root.answer("physicsRepulsion"))
                onEditingFinished: {
                    root.write("setTilesetPhysicsRepulsion", "physicsRepulsion", value)
                    value = Qt.binding(function() { return Logic.valueOf(root.answer("physicsRepulsion")) })
                }
            }
            Text { text: qsTr("Friction:"); color: Theme.normalText; anchors.verticalCenter: parent.verticalCenter }
            Q.SpinBox {
                minimumValue: 0; maximumValue: 100; stepSize: 0.1; decimals: 1
                value: Logic.valueOf(root.answer("physicsFriction"))
                onEditingFinished: {
                    root.write("setTilesetPhysicsFriction", "physicsFriction", value)
                    value = Qt.binding(function() { return Logic.valueOf(root.answer("physicsFriction")) })
                }
            }
        }

        Text { text: qsTr("Memo"); color: Theme.normalText }
        Q.TextArea {
            width: column.width - 8
            height: 80
            text: root.memoText()
            onActiveFocusChanged: {
                // Leaving the memo unchanged writes nothing, also over tiles that differ.
                if (activeFocus || text === root.memoText())
                    return
                root.write("setTilesetMemo", "tileMemo", text)
                text = Qt.binding(function() { return root.memoText() })
            }
        }
    }
}
