import QtQuick 2.15
import Brask.qel 1.0
import "../QtControls"
import "../Controls"
import "../Singletons"
import "../Js/Tutorial.js" as Tutorial

// The objects each player may choose as a character, one column per player; written by the
// dialog's OK.
Item {
    id: page
    objectName: "playerCharactersPage"

    readonly property int maxPlayers: 4
    property int playerCount: 1
    readonly property var models: [player1Model, player2Model, player3Model, player4Model]

    PlayerCharacterListModel { id: player1Model }
    PlayerCharacterListModel { id: player2Model }
    PlayerCharacterListModel { id: player3Model }
    PlayerCharacterListModel { id: player4Model }

    // An object deleted since it was registered keeps its entry, shown by its id.
    function nameOf(objectId) { return player1Model.characterName(objectId) }

    function idsOf(player) {
        return models[player].getObjectIdList()
    }

    // Each opening shows the stored lists again: what was not applied is dropped.
    function load() {
        playerCount = ProjectData.getPlayerCount()
        for (var player = 0; player < maxPlayers; player++) {
            models[player].index = player
            models[player].refresh()
        }
        measureLists()
        addPanel.visible = false
    }

    function isRegistered(objectId, players) {
        return players.some(function(player) { return idsOf(player).indexOf(objectId) >= 0 })
    }

    // Players the game does not have are passed over; the add panel offers no object that a
    // chosen player has already.
    function addObject(objectId, players) {
        players.forEach(function(player) {
            if (player >= 0 && player < playerCount)
                models[player].appendNew(objectId)
        })
        measureLists()
    }

    function removeAt(player, row) {
        models[player].removeAt(row)
        measureLists()
    }

    // Called inside the dialog's transaction; a column that did not change writes nothing.
    function apply() {
        models.forEach(function(model) { model.apply() })
    }

    Label {
        id: heading
        x: Theme.margin
        y: Theme.margin
        text: qsTr("Register objects as player characters")
    }

    // Every column as tall as the longest list, with room for its plus button.
    // Every column is as tall as the longest list, with room for its plus button.
    property int tallestList: 0
    function measureLists() {
        tallestList = 32 * Math.max.apply(null, models.map(function(model) { return model.getObjectIdList().length }))
    }

    Flickable {
        anchors.top: heading.bottom
        anchors.topMargin: 8
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        contentWidth: playerColumns.width
        contentHeight: playerColumns.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Row {
            id: playerColumns
            spacing: 8

            Repeater {
                id: columns
                model: page.maxPlayers
                delegate: Column {
                    id: column
                    objectName: "playerColumn" + index
                    readonly property int player: index
                    spacing: 4
                    enabled: player < page.playerCount
                    opacity: enabled ? 1 : 0.5

                    Label {
                        width: 160
                        height: 24
                        verticalAlignment: Text.AlignVCenter
                        text: qsTr("Player %1").arg(column.player + 1)
                    }
                    Rectangle {
                        objectName: "playerBox" + column.player
                        width: 160
                        height: page.tallestList + 32
                        color: "transparent"
                        border.color: Theme.controlFrame

                        ListView {
                            id: playerList
                            objectName: "playerList" + column.player
                            width: parent.width
                            height: page.tallestList
                            interactive: false
                            model: page.models[column.player]
                            delegate: Item {
                                width: parent ? parent.width : 0
                                height: 32
                                Label {
                                    id: nameLabel
                                    x: 4
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: parent.width - removeButton.width - 12
                                    elide: Text.ElideRight
                                    text: model.name
                                    // The companion shows the whole name, which the list may cut short.
                                    MouseArea {
                                        objectName: "playerName" + column.player + "_" + index
                                        anchors.fill: parent
                                        hoverEnabled: true
                                        acceptedButtons: Qt.NoButton
                                        onEntered: {
                                            var middle = nameLabel.mapToGlobal(Math.min(nameLabel.contentWidth, nameLabel.width) / 2,
                                                                               nameLabel.height / 2)
                                            Tutorial.report("showTooltip", nameLabel.text, Math.round(middle.x), Math.round(middle.y))
                                        }
                                        onExited: Tutorial.report("hideTooltip")
                                    }
                                }
                                Button {
                                    id: removeButton
                                    objectName: "remove" + column.player + "_" + index
                                    anchors.right: parent.right
                                    anchors.rightMargin: 4
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 28
                                    height: 28
                                    text: "-"
                                    onClicked: {
                                        Tutorial.report("onButtonClicked", "-")
                                        page.removeAt(column.player, index)
                                    }
                                }
                            }
                        }
                        Button {
                            objectName: "add" + column.player
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 2
                            anchors.right: parent.right
                            anchors.rightMargin: 4
                            width: 28
                            height: 28
                            text: "+"
                            onClicked: {
                                Tutorial.report("onButtonClicked", "+")
                                addPanel.open(column.player)
                            }
                        }
                    }
                }
            }
        }
    }

    PlayerCharacterAddPanel {
        id: addPanel
        anchors.centerIn: parent
        z: 1
        charactersPage: page
    }
}
