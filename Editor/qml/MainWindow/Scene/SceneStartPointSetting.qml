import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import "../../QtControls" as C
import Brask.qel 1.0

// The settings of a start point: where the player characters appear, which players use it
// and its group. The last player of a start point cannot be taken away.
ScenePartSetting {
    id: view
    objectName: "sceneStartPointSetting"
    prefix: "setStartPoint"
    property int playerBit: 0
    readonly property int playerCount: ProjectData.getPlayerCount()
    property bool connectedToPhysics: false
    property ScenePartPhysics physics: ScenePartPhysics {}

    onLoaded: {
        nameField.text = value("name") || ""
        playerBit = value("startPointPlayerBit") || 0
        groupChoice.currentIndex = value("startPointGroupIndex") || 0
        connectedToPhysics = physics.isSceneObjectConnectedToPhysics(sceneId, scenePartId)
        layerChoice.reload()
    }

    function hasPlayer(index) {
        return ((playerBit >> index) & 1) === 1
    }

    // Set bits among the players of the project; with one left, it is held.
    function usedPlayers() {
        var used = 0
        for (var i = 0; i < playerCount; i++)
            used += (playerBit >> i) & 1
        return used
    }

    Q.TextField {
        id: nameField
        objectName: "nameField"
        width: 300
        height: 32
        enabled: !view.locked
        onEditingFinished: view.write("name", text, false)
    }
    Text {
        color: "#c0c0c0"
        text: qsTr("* A start point is an initial player character position when starting a scene")
    }
    ScenePartSection {
        title: qsTr("Display settings")
        Row {
            spacing: 8
            ScenePartNumber { view: view; key: "x"; writeKey: "*x"; transactionName: "initialX"; label: qsTr("Initial position:") + " X"; decimals: 0 }
            ScenePartNumber { view: view; key: "y"; writeKey: "*y"; transactionName: "initialY"; label: "Y"; decimals: 0 }
        }
        SceneLayerChoice { id: layerChoice; view: view; held: view.connectedToPhysics }
        Text {
            visible: view.connectedToPhysics
            color: "#ff4040"
            text: qsTr("* Cannot be changed because of connecting to a physics object")
        }
    }
    ScenePartSection {
        title: qsTr("Players who use the start point")
        Row {
            spacing: 8
            Repeater {
                model: Gui.MaxPlayers
                C.CheckBox {
                    objectName: "player" + (index + 1)
                    text: "%1%2".arg(qsTr("Player")).arg(index + 1)
                    checked: view.hasPlayer(index)
                    enabled: !view.locked && index < view.playerCount && !(checked && view.usedPlayers() <= 1)
                    onClicked: {
                        var bits = checked ? view.playerBit | (1 << index) : view.playerBit & ~(1 << index)
                        view.write("startPointPlayerBit", bits, false, undefined, "playerBit")
                        // The click set the box itself: it follows the stored bits again, as
                        // they are after this edit and after an undo.
                        checked = Qt.binding(function() { return view.hasPlayer(index) })
                        view.reload()
                    }
                }
            }
        }
    }
    ScenePartSection {
        title: qsTr("Grouping")
        Row {
            spacing: 8
            Text { text: qsTr("Group:"); color: "#e0e0e0"; anchors.verticalCenter: parent.verticalCenter }
            C.ComboBox {
                id: groupChoice
                objectName: "groupChoice"
                width: 60
                enabled: !view.locked
                model: "ABCDEFGHIJKLMNOPQRSTUVWXYZ".split("")
                onActivated: view.write("startPointGroupIndex", index, false, undefined, "groupIndex")
            }
        }
        Text {
            color: "#c0c0c0"
            text: qsTr("Start points can be grouped.") + "\n"
                  + qsTr("By creating start point groups and specifying a group by \"%1\", player characters are going to appear at start points of the group.").arg(qsTr("Transition"))
        }
    }
}
