import QtQuick 2.15

// The settings of a slope: its place, passability, the simple effects on touching objects
// and its physics friction and repulsion.
ScenePartSetting {
    id: view
    prefix: "setOthersSlope"

    // Showing a slope draws it again and makes its layer the edited one.
    onLoaded: {
        layerChoice.reload()
        edited("layerIndex")
    }

    ScenePartName { view: view }
    ScenePartSection {
        title: qsTr("Display settings")
        // An object's layout has no layers: the row is hidden.
        SceneLayerChoice { id: layerChoice; view: view }
        ScenePartNumber { view: view; key: "dispPriority"; label: qsTr("Display priority:"); decimals: 0; single: false }
        Row {
            spacing: 8
            ScenePartNumber { view: view; key: "startX"; label: qsTr("Start:") + " X"; decimals: 0 }
            ScenePartNumber { view: view; key: "startY"; label: "Y"; decimals: 0 }
        }
        Row {
            spacing: 8
            ScenePartNumber { view: view; key: "endX"; label: qsTr("End:") + " X"; decimals: 0 }
            ScenePartNumber { view: view; key: "endY"; label: "Y"; decimals: 0 }
        }
    }
    ScenePartSection {
        title: qsTr("Slope only parameters")
        ScenePartCheck { view: view; key: "passableFromUpper"; text: qsTr("Passable from upper") }
        ScenePartCheck { view: view; key: "passableFromLower"; text: qsTr("Passable from lower") }
    }
    ScenePartSection {
        title: qsTr("Simple effect settings") + "  " + qsTr("* Affects when touched")
        Row {
            spacing: 8
            Text { text: qsTr("Object type:"); color: "#e0e0e0" }
            ScenePartCheck { view: view; key: "playerFlag"; text: qsTr("Player") }
            ScenePartCheck { view: view; key: "enemyFlag"; text: qsTr("Enemy") }
        }
        Repeater {
            model: [
                { "flag": "moveSpeedChanged", "key": "moveSpeedChange", "text": qsTr("Up/down the move speed of an object") },
                { "flag": "jumpChanged", "key": "jumpChange", "text": qsTr("Up/down the jump power of an object") },
                { "flag": "moveXFlag", "key": "moveX", "text": qsTr("Move an object horizontally") },
                { "flag": "moveYFlag", "key": "moveY", "text": qsTr("Move an object vertically") },
                { "flag": "slipChanged", "key": "slipChange", "text": qsTr("Up/down the slip move of an object") }
            ]
            Row {
                spacing: 8
                ScenePartCheck { view: view; key: modelData.flag; text: modelData.text }
                ScenePartNumber {
                    view: view
                    key: modelData.key
                    minimumValue: modelData.key === "slipChange" ? 0 : -999999
                    maximumValue: modelData.key === "slipChange" ? 100 : 999999
                }
            }
        }
        ScenePartCheck { view: view; key: "getDead"; text: qsTr("An object disappears") }
        Row {
            spacing: 8
            ScenePartCheck { view: view; key: "hpChanged"; text: qsTr("Up/down the HP of an object") }
            ScenePartNumber { view: view; key: "hpChange"; minimumValue: -999999; maximumValue: 999999 }
        }
        Row {
            spacing: 8
            ScenePartCheck { view: view; key: "gravityEffectChanged"; text: qsTr("Up/down gravity effect(%)") }
            ScenePartNumber { view: view; key: "gravityEffectChange"; decimals: 0; suffix: "%" }
        }
    }
    ScenePartSection {
        title: qsTr("Physics settings")
        ScenePartNumber {
            view: view; key: "physicsFriction"; label: qsTr("Friction:")
            slider: true; minimumValue: 0; maximumValue: 1; stepSize: 0.01
        }
        ScenePartNumber {
            view: view; key: "physicsRepulsion"; label: qsTr("Repulsion:")
            slider: true; minimumValue: 0; maximumValue: 1; stepSize: 0.1
        }
    }
}
