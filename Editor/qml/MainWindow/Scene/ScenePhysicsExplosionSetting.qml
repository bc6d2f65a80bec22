import QtQuick 2.15
import QtQuick.Controls 1.4 as Q

// The settings of an explosion: its strength, reach and range, the switch and key that set it
// off, and the part it is attached to.
ScenePartSetting {
    id: view
    prefix: "setPhysicsExplosion"

    ScenePartName { view: view }
    Text { text: qsTr("Display settings"); color: "#ffffff"; visible: view.isScene }
    ScenePartLayer { view: view }
    ScenePartNumber { view: view; key: "dispPriority"; label: qsTr("Display priority:"); decimals: 0; single: false; visible: view.isScene }
    Text { text: qsTr("Physics parameters"); color: "#ffffff" }
    ScenePartCheck { view: view; key: "rotateAccordingToConnectedObject"; text: qsTr("Rotate according to a connected object") }
    ScenePartCheck { view: view; key: "limitDirectionRange"; text: qsTr("Limit a direction range") }
    ScenePartCheck { id: bySwitch; view: view; key: "enableBySwitch"; text: qsTr("Enable a function by a switch") }
    ScenePartNumber { view: view; key: "strength"; label: qsTr("Strength of explosion(Maximum):"); minimumValue: 0 }
    ScenePartNumber { view: view; key: "duration300"; factor: 300; label: qsTr("Time to become maximum:"); minimumValue: 0 }
    Row {
        spacing: 8
        ScenePartNumber { view: view; key: "effectiveDistance"; label: qsTr("Effective distance:"); minimumValue: 0; enabled: !infinite.checked && !view.locked }
        ScenePartCheck { id: infinite; view: view; key: "effectiveInfinite"; text: qsTr("Infinite") }
    }
    ScenePartDial { view: view; key: "direction"; label: qsTr("Direction:") }
    Text { text: qsTr("Range of a explosion"); color: "#e0e0e0" }
    ScenePartRangeType { view: view }
    Row {
        spacing: 8
        ScenePartNumber { view: view; key: "fanAngle"; label: qsTr("Fan(angle)") }
        ScenePartNumber { view: view; key: "bandWidth"; label: qsTr("Rectangle(width)"); minimumValue: 0 }
    }
    Text { text: qsTr("Switch to enable"); color: "#ffffff" }
    ScenePartSwitch { view: view; label: qsTr("Explosion:"); prefix: "switch"; name: "switch"; enabled: bySwitch.checked }
    Text { text: qsTr("Connection information"); color: "#ffffff" }
    ScenePartConnection { view: view; label: qsTr("Target:"); idKey: "connectId"; subIdKey: "connectSubId" }
    Text { text: qsTr("Option"); color: "#ffffff" }
    ScenePartCheck { id: useKey; view: view; key: "useVerificationKey"; text: qsTr("Use verification keys") }
    ScenePartKey { view: view; label: qsTr("Explosion:"); key: "keyId"; enabled: useKey.checked && !view.locked }
}
