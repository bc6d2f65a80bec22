import QtQuick 2.15
import Brask.qel 1.0
import "../QtControls"
import "../Controls"
import "../Singletons"

// Adds one object to several players at once; an object a checked player has already
// cannot be chosen.
Rectangle {
    id: panel
    objectName: "playerCharacterAddPanel"
    visible: false
    color: Theme.controlBack
    border.color: Theme.controlFrame
    width: 360
    height: 360

    property var charactersPage: null
    property var objectIds: []
    property var players: []
    property int chosenId: -1

    function open(player) {
        objectIds = ProjectData.getObjectIdList().filter(function(id) {
            return !ProjectData.getObjectDataValue(id, "folder")
        })
        players = [player]
        chosenId = -1
        visible = true
    }

    function isDisabled(objectId) {
        return charactersPage.isRegistered(objectId, players)
    }

    function setPlayerChecked(player, checked) {
        var list = players.filter(function(p) { return p !== player })
        if (checked)
            list.push(player)
        players = list.sort()
        if (chosenId >= 0 && isDisabled(chosenId))
            chosenId = -1
    }

    function choose(objectId) {
        if (!isDisabled(objectId))
            chosenId = objectId
    }

    function finish(ok) {
        if (ok && chosenId >= 0 && !isDisabled(chosenId))
            charactersPage.addObject(chosenId, players)
        visible = false
    }

    Column {
        x: 8
        y: 8
        width: panel.width - 16
        spacing: 6

        Label { text: qsTr("Add an object") }
        Rectangle {
            width: parent.width
            height: 200
            color: "transparent"
            border.color: Theme.controlFrame
            Flickable {
                objectName: "objectMenu"
                anchors.fill: parent
                anchors.margins: 1
                clip: true
                contentHeight: menuColumn.height
                Column {
                    id: menuColumn
                    width: parent.width
                    Repeater {
                        model: panel.objectIds
                        delegate: Rectangle {
                            objectName: "object_" + modelData
                            readonly property bool disabled: panel.isDisabled(modelData)
                            width: menuColumn.width
                            height: 24
                            enabled: !disabled
                            color: panel.chosenId === modelData ? Theme.controlFrame : "transparent"
                            Label {
                                x: 4
                                anchors.verticalCenter: parent.verticalCenter
                                text: panel.charactersPage ? panel.charactersPage.nameOf(modelData) : ""
                                opacity: parent.disabled ? 0.4 : 1
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: panel.choose(modelData)
                            }
                        }
                    }
                }
            }
        }
        Label { text: qsTr("Add to players:") }
        Row {
            spacing: 8
            Repeater {
                model: panel.charactersPage ? panel.charactersPage.maxPlayers : 0
                delegate: CheckBox {
                    objectName: "addToPlayer" + index
                    text: qsTr("Player %1").arg(index + 1)
                    enabled: panel.charactersPage !== null && index < panel.charactersPage.playerCount
                    checked: panel.players.indexOf(index) >= 0
                    onClicked: {
                        panel.setPlayerChecked(index, checked)
                        checked = Qt.binding(function() { return panel.players.indexOf(index) >= 0 })
                    }
                }
            }
        }
        Row {
            spacing: 8
            Button {
                objectName: "addObjectOk"
                text: qsTr("OK")
                enabled: panel.chosenId >= 0 && panel.players.length > 0
                onClicked: panel.finish(true)
            }
            Button { text: qsTr("Cancel"); onClicked: panel.finish(false) }
        }
    }
}
