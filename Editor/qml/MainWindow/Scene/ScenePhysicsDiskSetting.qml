import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0

// The settings of a disk or rectangle body: place, size and turn, physical values,
// non-collision groups, and how it is drawn.
ScenePartSetting {
    id: view
    prefix: "setPhysicsDisk"
    // Held to the background by joints: it keeps its place and turn.
    property bool pinned: false
    property ScenePartPhysics physics: ScenePartPhysics {}
    onLoaded: pinned = physics.isScenePartPinnedToBg(isScene, itemId, scenePartId)

    ScenePartName { view: view }
    Text { text: qsTr("Display settings"); color: "#ffffff" }
    Row {
        spacing: 8
        ScenePartNumber { view: view; key: "x"; writeKey: "*x"; label: qsTr("Initial position:") + " X"; decimals: 0; enabled: !view.locked && !view.pinned }
        ScenePartNumber { view: view; key: "y"; writeKey: "*y"; label: "Y"; decimals: 0; enabled: !view.locked && !view.pinned }
    }
    ScenePartLayer { view: view }
    ScenePartNumber { view: view; key: "dispPriority"; label: qsTr("Display priority:"); decimals: 0; single: false }
    Row {
        spacing: 8
        ScenePartNumber { view: view; key: "width"; writeKey: "#width"; label: qsTr("Size:") + " X"; decimals: 0; minimumValue: 1 }
        ScenePartNumber { view: view; key: "height"; writeKey: "#height"; label: "Y"; decimals: 0; minimumValue: 1 }
    }
    ScenePartDial { view: view; key: "rotation"; writeKey: "*rotation"; label: qsTr("Rotation:"); enabled: !view.locked && !view.pinned }
    Text { text: qsTr("Physics parameters"); color: "#ffffff" }
    PhysicsParameterSetting { view: view }
    Row {
        spacing: 8
        Text { text: qsTr("Non-collision group"); color: "#ffffff" }
        Q.Button { text: qsTr("All"); enabled: !view.locked; onClicked: groups.checkAll() }
        Q.Button { text: qsTr("Clear"); enabled: !view.locked; onClicked: groups.clear() }
    }
    PhysicsNonCollisionGroupSetting { id: groups; view: view; columns: 7 }
    Text { text: qsTr("Color/Texture"); color: "#ffffff" }
    PhysicsColorTextureSetting { view: view }
    Text { text: qsTr("Option"); color: "#ffffff" }
    ScenePartCheck { view: view; key: "invisible"; text: qsTr("Invisible at playing time") }
}
