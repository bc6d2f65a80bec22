import QtQuick 2.15

// The settings of a 360 degree loop: its circle, start and end points and when it runs.
ScenePartSetting {
    id: view
    prefix: "setOthersLoop"

    // Showing a loop draws it again in its drawing order; its layer stays as it is.
    onLoaded: {
        layerChoice.reload()
        edited("dispPriority")
    }

    ScenePartName { view: view }
    ScenePartSection {
        title: qsTr("Display settings")
        // An object's layout has no layers: the row is hidden.
        SceneLayerChoice { id: layerChoice; view: view }
        ScenePartNumber { view: view; key: "dispPriority"; label: qsTr("Display priority:"); decimals: 0; single: false }
        Row {
            spacing: 8
            ScenePartNumber { view: view; key: "x"; label: qsTr("Position:") + " X"; decimals: 0 }
            ScenePartNumber { view: view; key: "y"; label: "Y"; decimals: 0 }
        }
        ScenePartDial { view: view; key: "rotation"; label: qsTr("Rotation:"); decimals: 0 }
        ScenePartNumber { view: view; key: "radius"; label: qsTr("Size of the circle:") + " " + qsTr("Radius"); decimals: 0; minimumValue: 1 }
        Row {
            spacing: 8
            ScenePartNumber { view: view; key: "startX"; label: qsTr("Start point:") + " X"; decimals: 0 }
            ScenePartNumber { view: view; key: "startY"; label: "Y"; decimals: 0 }
        }
        Row {
            spacing: 8
            ScenePartNumber { view: view; key: "endX"; label: qsTr("End point:") + " X"; decimals: 0 }
            ScenePartNumber { view: view; key: "endY"; label: "Y"; decimals: 0 }
        }
    }
    ScenePartSection {
        title: qsTr("Parameters for 360 degree loop")
        Row {
            spacing: 8
            ScenePartCheck { view: view; key: "needMoveFlag"; text: qsTr("Move degree needed to start a loop") }
            ScenePartNumber { view: view; key: "needMove"; decimals: 0; minimumValue: 1 }
        }
        ScenePartCheck { view: view; key: "moveToEnd"; text: qsTr("Auto move to the end point") }
        ScenePartCheck { view: view; key: "disabledFromRight"; text: qsTr("Disabled to loop from the right") }
        ScenePartCheck { view: view; key: "disabledFromLeft"; text: qsTr("Disabled to loop from the left") }
    }
}
