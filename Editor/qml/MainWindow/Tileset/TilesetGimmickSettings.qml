import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0
import "TilesetPageLogic.js" as Logic

// The gimmick of the selected tiles: when they change and what then happens. Every change runs
// through the tileset image item in a transaction of its own and is read back afterwards.
Flickable {
    id: root
    property int tilesetId: -1
    property var selection: []
    property var imageItem: null
    property int revision: 0
    contentHeight: column.height
    clip: true

    function reload() {
        revision++
        conditions.refresh()
        assigns.refresh()
    }

    // Reads an answer of the image item, re-read after every change.
    function ask(getter) {
        return revision >= 0 && imageItem && tilesetId >= 0 ? imageItem[getter]() : 0
    }

    function write(transaction, apply) {
        if (!imageItem || tilesetId < 0)
            return
        if (Logic.edit(UndoRedo, selection, transaction, apply))
            reload()
    }

    function listEdit(transaction, apply) {
        if (tilesetId < 0 || selection.length === 0)
            return
        UndoRedo.beginSequence(transaction)
        apply()
        UndoRedo.endSequence()
        reload()
    }

    function stateOf(answer) {
        return answer === 2 ? Qt.PartiallyChecked : (answer === 1 ? Qt.Checked : Qt.Unchecked)
    }

    TilesetGimmickConditionListModel { id: conditions; tilesetId: root.tilesetId; selection: root.selection }
    TilesetGimmickAssignListModel { id: assigns; tilesetId: root.tilesetId; selection: root.selection }

    Column {
        id: column
        width: root.width
        spacing: 6

        Text { text: qsTr("Before change"); color: "#e0e0e0" }
        Q.TextField {
            width: column.width - 8
            text: { var a = root.ask("getGimmickDescription2"); return a && a[0] === 0 ? a[1] : "" }
            onEditingFinished: root.write("setTilesetGimmickMemo", function() { root.imageItem.setGimmickDescription(text) })
        }

        Text { text: qsTr("Conditions to change"); color: "#e0e0e0" }
        Q.ExclusiveGroup { id: moveTypeGroup }
        Repeater {
            model: [qsTr("None"), qsTr("An object touches wall of this tile"),
                    qsTr("An object gets apart from  wall of this tile"), qsTr("An object is on this tile")]
            Q.RadioButton {
                text: modelData
                exclusiveGroup: moveTypeGroup
                checked: root.ask("getPlayerMoveType") === index
                onClicked: root.write("setTilesetGimmickMoveType", function() { root.imageItem.setPlayerMoveType(index) })
            }
        }
        Q.CheckBox {
            text: qsTr("A tile attack area touched")
            checkedState: root.stateOf(root.ask("getTileAttackAreaTouched"))
            onClicked: root.write("setTilesetGimmickAttackAreaTouched", function() { root.imageItem.setTileAttackAreaTouched(checked) })
        }
        Row {
            spacing: 6
            Q.CheckBox {
                text: qsTr("time passed")
                checkedState: { var a = root.ask("getTimePassed3"); return root.stateOf(a ? a[0] : 0) }
                onClicked: root.write("setTilesetGimmickMoveSpeedChange", function() { root.imageItem.setTimePassed(checked) })
            }
            Q.SpinBox {
                decimals: 2; stepSize: 0.01; minimumValue: 0.01; maximumValue: 9999
                value: { var a = root.ask("getTimePassed3"); return a ? a[2] / 300 : 0.01 }
                onEditingFinished: root.write("setTilesetGimmickMoveSpeedChange", function() {
                    root.imageItem.setPassedTime300(Math.round(value * 300)) })
            }
        }
        Q.CheckBox {
            text: qsTr("specify by switch/variable")
            checkedState: root.stateOf(root.ask("getSwitchVariableCondition"))
            onClicked: root.write("setTilesetGimmickSwitchVariableCondition", function() { root.imageItem.setSwitchVariableCondition(checked) })
        }
        GimmickList {
            model: conditions
            onAdded: root.listEdit("addTilesetGimmickSwitchVariableCondition", function() { conditions.appendNew() })
            onRemoved: root.listEdit("deleteTilesetGimmickSwitchVariableCondition", function() { conditions.deleteById(id) })
        }
        Row {
            spacing: 8
            Q.CheckBox {
                text: qsTr("Player group")
                checkedState: root.stateOf(root.ask("getGimmickPlayerFlag"))
                onClicked: root.write("setTilesetGimmickPlayerFlag", function() { root.imageItem.setGimmickPlayerFlag(checked) })
            }
            Q.CheckBox {
                text: qsTr("Enemy group")
                checkedState: root.stateOf(root.ask("getGimmickEnemyFlag"))
                onClicked: root.write("setTilesetGimmickEnemyFlag", function() { root.imageItem.setGimmickEnemyFlag(checked) })
            }
        }

        Text { text: qsTr("After change"); color: "#e0e0e0" }
        Q.ExclusiveGroup { id: changeGroup }
        Row {
            spacing: 8
            Repeater {
                model: [qsTr("Disappear"), qsTr("None"), qsTr("Change tiles")]
                Q.RadioButton {
                    text: modelData
                    exclusiveGroup: changeGroup
                    checked: root.ask("getChangeTileType") === index
                    onClicked: root.write("setTilesetGimmickChangeTile", function() { root.imageItem.setChangeTileType(index) })
                }
            }
        }
        Repeater {
            model: [[qsTr("Play SE"), "getPlaySe3", "setPlaySe", "setTilesetGimmickPlaySe"],
                    [qsTr("Instantiate an object"), "getAppearObject3", "setAppearObject", "setTilesetGimmickAppearObject"],
                    [qsTr("Show an effect"), "getShowEffect3", "setShowEffect", "setTilesetGimmickShowEffect"],
                    [qsTr("Show an particle"), "getShowParticle3", "setShowParticle", "setTilesetGimmickShowParticle"]]
            Q.CheckBox {
                text: modelData[0]
                checkedState: { var a = root.ask(modelData[1]); return root.stateOf(a ? a[0] : 0) }
                onClicked: {
                    var setter = modelData[2]
                    root.write(modelData[3], function() { root.imageItem[setter](checked) })
                }
            }
        }
        Q.CheckBox {
            text: qsTr("Change switch/variable")
            checkedState: root.stateOf(root.ask("getSwitchVariableAssign"))
            onClicked: root.write("setTilesetGimmickSwitchVariableAssign", function() { root.imageItem.setSwitchVariableAssign(checked) })
        }
        GimmickList {
            model: assigns
            onAdded: root.listEdit("addTilesetGimmickSwitchVariableAssign", function() { assigns.appendNew() })
            onRemoved: root.listEdit("deleteTilesetGimmickSwitchVariableAssign", function() { assigns.deleteById(id) })
        }

        Text { text: qsTr("Memo"); color: "#e0e0e0" }
        Q.TextArea {
            width: column.width - 8
            height: 80
            text: { var a = root.ask("getGimmickMemo2"); return a && a[0] === 0 ? a[1] : "" }
            onActiveFocusChanged: {
                var a = root.ask("getGimmickMemo2")
                if (!activeFocus && !(a && a[0] === 0 && a[1] === text))
                    root.write("setTilesetGimmickMemo", function() { root.imageItem.setGimmickMemo(text) })
            }
        }
    }

    component GimmickList: Column {
        property alias model: list.model
        signal added()
        signal removed(int id)
        width: column.width - 8
        ListView {
            id: list
            width: parent.width
            height: Math.min(120, contentHeight)
            clip: true
            delegate: Row {
                spacing: 4
                Text { text: model.name; color: "#e0e0e0"; width: list.width - 40 }
                Q.Button { text: "-"; width: 24; onClicked: removed(model.id) }
            }
        }
        Q.Button { text: "+"; onClicked: added() }
    }
}
