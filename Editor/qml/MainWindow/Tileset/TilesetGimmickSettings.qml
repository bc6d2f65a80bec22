import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import "../../QtControls" as C
import "../../Singletons"
import Brask.qel 1.0
import "../../Controls"
import "../../Dialog"
import "TilesetPageLogic.js" as Logic
import "../Transition" as Tr
import "../Transition/TransitionFlowLinkLogic.js" as FlowLogic

// The gimmick of the selected tiles: when they change and what then happens. Every change runs
// through the tileset image item in a transaction of its own and is read back afterwards.
Flickable {
    id: root
    property int tilesetId: -1
    property var selection: []
    property var imageItem: null
    property var linkInfo: null
    onLinkInfoChanged: {
        reload()
        scrollToLinkedRow(linkInfo)
    }
    // The undo service the edits run in.
    property var undoRedo: UndoRedo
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
        if (Logic.edit(undoRedo, selection, transaction, apply))
            reload()
    }

    function listEdit(transaction, apply) {
        if (tilesetId < 0 || selection.length === 0)
            return
        undoRedo.beginSequence(transaction)
        apply()
        undoRedo.endSequence()
        reload()
    }

    // The common id of a [flag state, value state, value] answer, -1 while the tiles differ.
    function commonId(getter) {
        var a = ask(getter)
        return a && a[1] === 0 ? a[2] : -1
    }

    // The tile the selected tiles change into, [x, y], empty while they differ.
    function changeTile() {
        var x = ask("getChangeTileX2"), y = ask("getChangeTileY2")
        return x && y && x[0] === 0 && y[0] === 0 && x[1] !== "" && y[1] !== "" ? [Number(x[1]), Number(y[1])] : []
    }

    readonly property int imageId: revision >= 0 && tilesetId >= 0 ? ProjectData.getTilesetDataValue(tilesetId, "imageId") : -1

    function chooseChangeTile(tileX, tileY) {
        write("setTilesetGimmickChangeTile", function() { imageItem.setChangeTileSelection(tileX, tileY) })
    }

    function setSeId(seId) {
        write("setTilesetGimmickPlaySeId", function() {
            ProjectData.setTilesetTileValueMulti(tilesetId, selection, "playSeId", seId) })
    }

    // Adds a sound effect from a file and makes it the selected tiles' sound.
    function addSe(filename) {
        undoRedo.beginSequence("addSound()")
        var seId = ProjectData.updateSound(ProjectData.SoundSe, -1, filename)
        undoRedo.endSequence()
        if (typeof seId === "string" || seId < 0) {
            // Nothing half-made stays behind, and no redo brings it back.
            undoRedo.rollBackLastSequence()
            applicationWindow.alert(qsTr("Failed to add sound"), null, root)
            return
        }
        seNames.reload()
        setSeId(seId)
    }

    // The ids and names of a kind of record, for the pickers.
    function names(ids, nameOf) {
        return { "ids": ids, "names": ids.map(function(id) { return String(nameOf(id)) }) }
    }

    // What the object, effect and particle pickers offer: objects, or the animations of one
    // type (effect or particle), folders left out.
    function pickerChoices(animationType) {
        if (animationType < 0)
            return names(ProjectData.getObjectIdList().filter(function(id) { return !ProjectData.getObjectDataValue(id, "folder") }),
                         function(id) { return ProjectData.getObjectDataValue(id, "name") })
        return names(ProjectData.getAnimationIdList(animationType).filter(function(id) { return !ProjectData.getAnimationDataValue(id, "folder") }),
                     function(id) { return ProjectData.getAnimationDataValue(id, "name") })
    }

    function stateOf(answer) {
        return answer === 2 ? Qt.PartiallyChecked : (answer === 1 ? Qt.Checked : Qt.Unchecked)
    }

    FileSelectDialog { id: seFiles }

    TilesetGimmickConditionListModel { id: conditions; tilesetId: root.tilesetId; selection: root.selection }
    TilesetGimmickAssignListModel { id: assigns; tilesetId: root.tilesetId; selection: root.selection }

    Column {
        id: column
        width: root.width
        spacing: 6

        Row {
            spacing: 6
            Text { text: qsTr("Before change"); color: Theme.normalText; anchors.verticalCenter: parent.verticalCenter }
            TilesetTileBox {
                objectName: "beforeTile"
                imageId: root.imageId
                corners: root.selection.length > 0 ? root.selection[0] : []
            }
        }
        Q.TextField {
            width: column.width - 8
            text: { var a = root.ask("getGimmickDescription2"); return a && a[0] === 0 ? a[1] : "" }
            onEditingFinished: root.write("setTilesetGimmickMemo", function() { root.imageItem.setGimmickDescription(text) })
        }

        Text { text: qsTr("Conditions to change"); color: Theme.normalText }
        Q.ExclusiveGroup { id: moveTypeGroup }
        Repeater {
            model: [qsTr("None"), qsTr("An object touches wall of this tile"),
                    qsTr("An object gets apart from  wall of this tile"), qsTr("An object is on this tile")]
            C.RadioButton {
                text: modelData
                exclusiveGroup: moveTypeGroup
                checked: root.ask("getPlayerMoveType") === index
                onClicked: root.write("setTilesetGimmickMoveType", function() { root.imageItem.setPlayerMoveType(index) })
            }
        }
        C.CheckBox {
            text: qsTr("A tile attack area touched")
            checkedState: root.stateOf(root.ask("getTileAttackAreaTouched"))
            onClicked: root.write("setTilesetGimmickAttackAreaTouched", function() { root.imageItem.setTileAttackAreaTouched(checked) })
        }
        Row {
            spacing: 6
            C.CheckBox {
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
        C.CheckBox {
            text: qsTr("specify by switch/variable")
            checkedState: root.stateOf(root.ask("getSwitchVariableCondition"))
            onClicked: root.write("setTilesetGimmickSwitchVariableCondition", function() { root.imageItem.setSwitchVariableCondition(checked) })
        }
        GimmickList {
            id: conditionRows
            model: conditions
            conditionList: true
            onRemoved: root.listEdit("deleteTilesetGimmickSwitchVariableCondition", function() { conditions.deleteById(id) })
        }
        Row {
            spacing: 8
            C.CheckBox {
                text: qsTr("Player group")
                checkedState: root.stateOf(root.ask("getGimmickPlayerFlag"))
                onClicked: root.write("setTilesetGimmickPlayerFlag", function() { root.imageItem.setGimmickPlayerFlag(checked) })
            }
            C.CheckBox {
                text: qsTr("Enemy group")
                checkedState: root.stateOf(root.ask("getGimmickEnemyFlag"))
                onClicked: root.write("setTilesetGimmickEnemyFlag", function() { root.imageItem.setGimmickEnemyFlag(checked) })
            }
        }

        Text { text: qsTr("After change"); color: Theme.normalText }
        Q.ExclusiveGroup { id: changeGroup }
        Row {
            spacing: 8
            Repeater {
                model: [qsTr("Disappear"), qsTr("None"), qsTr("Change tiles")]
                C.RadioButton {
                    text: modelData
                    exclusiveGroup: changeGroup
                    checked: root.ask("getChangeTileType") === index
                    onClicked: root.write("setTilesetGimmickChangeTile", function() { root.imageItem.setChangeTileType(index) })
                }
            }
            C.Button {
                objectName: "selectChangeTile"
                text: qsTr("Select tile")
                enabled: root.ask("getChangeTileType") === 2
                onClicked: tileDialog.open(root.tilesetId, root.ask("getChangeTileSelection"))
            }
            TilesetTileBox {
                objectName: "changeTile"
                imageId: root.imageId
                readonly property var tile: root.changeTile()
                corners: tile.length === 2 && root.ask("getChangeTileType") === 2 ? [tile[0], tile[1], tile[0], tile[1]] : []
            }
        }
        TilesetTileSelectDialog {
            id: tileDialog
            onChosen: root.chooseChangeTile(tileX, tileY)
        }
        QtObject {
            id: seNames
            property int revision: 0
            function reload() { revision++ }
            readonly property var choices: revision >= 0 && root.revision >= 0
                ? root.names(ProjectData.getSeIdList().filter(function(id) { return !ProjectData.getSeDataValue(id, "folder") }),
                             function(id) { return ProjectData.getSeDataValue(id, "name") })
                : root.names([], String)
        }
        Row {
            spacing: 6
            C.CheckBox {
                text: qsTr("Play SE")
                checkedState: { var a = root.ask("getPlaySe3"); return root.stateOf(a ? a[0] : 0) }
                onClicked: root.write("setTilesetGimmickPlaySe", function() { root.imageItem.setPlaySe(checked) })
            }
            NameIdComboBox {
                objectName: "playSeId"
                width: 160
                nameList: seNames.choices.names
                idList: seNames.choices.ids
                itemId: root.commonId("getPlaySe3")
                onActivated: if (itemId >= 0) root.setSeId(itemId)
            }
            C.Button {
                text: qsTr("New")
                onClicked: seFiles.selectSe("", function(path) { root.addSe(path) })
            }
        }
        Repeater {
            model: [[qsTr("Instantiate an object"), "getAppearObject3", "setAppearObject", "setTilesetGimmickAppearObject",
                     "setAppearObjectId", "setTilesetGimmickAppearObjectId", -1],
                    [qsTr("Show an effect"), "getShowEffect3", "setShowEffect", "setTilesetGimmickShowEffect",
                     "setShowEffectId", "setTilesetGimmickShowEffectId", ProjectData.AnimationEffect],
                    [qsTr("Show an particle"), "getShowParticle3", "setShowParticle", "setTilesetGimmickShowParticle",
                     "setShowParticleId", "setTilesetGimmickShowParticleId", ProjectData.AnimationParticle]]
            Row {
                spacing: 6
                readonly property var choices: root.revision >= 0 ? root.pickerChoices(modelData[6]) : root.names([], String)
                function writeId(chosen) {
                    var setter = modelData[4]
                    if (chosen >= 0)
                        root.write(modelData[5], function() { root.imageItem[setter](chosen) })
                }
                C.CheckBox {
                    text: modelData[0]
                    checkedState: { var a = root.ask(modelData[1]); return root.stateOf(a ? a[0] : 0) }
                    onClicked: {
                        var setter = modelData[2]
                        root.write(modelData[3], function() { root.imageItem[setter](checked) })
                    }
                }
                NameIdComboBox {
                    objectName: modelData[4]
                    width: 160
                    nameList: parent.choices.names
                    idList: parent.choices.ids
                    itemId: root.commonId(modelData[1])
                    onActivated: parent.writeId(itemId)
                }
            }
        }
        C.CheckBox {
            text: qsTr("Change switch/variable")
            checkedState: root.stateOf(root.ask("getSwitchVariableAssign"))
            onClicked: root.write("setTilesetGimmickSwitchVariableAssign", function() { root.imageItem.setSwitchVariableAssign(checked) })
        }
        GimmickList {
            id: assignRows
            model: assigns
            conditionList: false
            onRemoved: root.listEdit("deleteTilesetGimmickSwitchVariableAssign", function() { assigns.deleteById(id) })
        }

        Text { text: qsTr("Memo"); color: Theme.normalText }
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

    // The dialog adapters of the two lists; the models name the record's "swtch" "switch".
    function modelKey(key) { return key === "swtch" ? "switch" : key }
    readonly property var conditionEntries: ({
        "keys": FlowLogic.linkConditionKeys, "newEntry": FlowLogic.newCondition,
        "appendName": "addTilesetGimmickSwitchVariableCondition",
        "editName": "updateTilesetGimmickSwitchVariableCondition",
        "read": function(key, id) { return conditions.getConditionValue(modelKey(key), id) },
        "write": function(key, id, value) { conditions.setConditionValue(modelKey(key), id, value) },
        "append": function() { return conditions.appendNew() } })
    readonly property var assignEntries: ({
        "keys": FlowLogic.linkAssignKeys, "appendName": "addTilesetGimmickSwitchVariableAssign",
        "editName": "updateTilesetGimmickSwitchVariableAssign",
        "read": function(key, id) { return assigns.getAssignValue(modelKey(key), id) },
        "write": function(key, id, value) { assigns.setAssignValue(modelKey(key), id, value) },
        "append": function() { return assigns.appendNew() } })

    // Opens the condition (or assignment) dialog on a row, or with rowId -1 on a new entry
    // for every selected tile; its OK writes every field in one step.
    function editEntry(conditionList, rowId) {
        if (tilesetId < 0 || selection.length === 0)
            return
        var dialog = conditionList ? conditionDialog : assignDialog
        FlowLogic.editEntry(undoRedo, dialog, conditionList ? conditionEntries : assignEntries, -1, rowId)
        var write = dialog.callback
        dialog.callback = function() {
            write()
            reload()
        }
    }

    // A jump link to a condition or assignment brings its row into sight.
    function scrollToLinkedRow(link) {
        if (!link || link.index === undefined)
            return
        if (link.switchVariableCondition)
            conditionRows.showRow(link.index)
        else if (link.switchVariableAssign)
            assignRows.showRow(link.index)
    }

    Tr.SwitchVariableConditionDialog { id: conditionDialog; offerTouchedObject: true }
    Tr.SwitchVariableAssignDialog { id: assignDialog; offerTouchedObject: true }

    // A condition or assignment list: a row's label opens its dialog, "-" removes it, "+" adds one.
    component GimmickList: Column {
        id: gimmickList
        property alias model: list.model
        property bool conditionList: true
        signal removed(int id)
        width: column.width - 8

        function showRow(index) {
            if (index >= 0 && index < list.count)
                list.positionViewAtIndex(index, ListView.Contain)
        }

        ListView {
            id: list
            width: parent.width
            // The assignments show all their rows; the page itself scrolls.
            height: gimmickList.conditionList ? Math.min(240, count * 32) : count * 32
            clip: true
            delegate: Row {
                readonly property int rowId: model.id
                height: 32
                spacing: 4
                C.Button { text: "-"; width: 24; anchors.verticalCenter: parent.verticalCenter; onClicked: gimmickList.removed(rowId) }
                Text {
                    text: model.name
                    color: Theme.normalText
                    width: list.width - 32
                    elide: Text.ElideRight
                    anchors.verticalCenter: parent.verticalCenter
                    // The row of entries that differ between the tiles is only removed, never edited.
                    MouseArea {
                        anchors.fill: parent
                        enabled: rowId >= 0
                        onClicked: root.editEntry(gimmickList.conditionList, rowId)
                    }
                }
            }
        }
        C.Button { text: "+"; onClicked: root.editEntry(gimmickList.conditionList, -1) }
    }
}
