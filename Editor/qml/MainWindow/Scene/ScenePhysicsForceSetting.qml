import QtQuick 2.15
import QtQuick.Controls 1.4 as Q

// The settings of a force that attracts or repels: strength, reach and range, the switches and
// keys that turn attraction and repulsion on, and the part it is attached to.
ScenePartSetting {
    id: view
    prefix: "setPhysicsForce"
    property bool attractive: false

    onLoaded: attractive = value("attractiveForce") === true

    ScenePartName { view: view }
    Text { text: qsTr("Display settings"); color: "#ffffff"; visible: view.isScene }
    ScenePartLayer { view: view }
    ScenePartNumber { view: view; key: "dispPriority"; label: qsTr("Display priority:"); decimals: 0; single: false; visible: view.isScene }
    Text { text: qsTr("Physics parameters"); color: "#ffffff" }
    Row {
        spacing: 8
        enabled: !view.locked
        Q.ExclusiveGroup { id: kind }
        Q.RadioButton { text: qsTr("Attractive"); exclusiveGroup: kind; checked: view.attractive; onClicked: view.write("attractiveForce", true, false) }
        Q.RadioButton { text: qsTr("Repulsive"); exclusiveGroup: kind; checked: !view.attractive; onClicked: view.write("attractiveForce", false, false) }
    }
    ScenePartCheck { view: view; key: "rotateAccordingToConnectedObject"; text: qsTr("Rotate according to a connected object") }
    ScenePartCheck { view: view; key: "constantForce"; text: qsTr("Constant force") }
    ScenePartCheck { id: limited; view: view; key: "limitDirectionRange"; text: qsTr("Limit direction and range") }
    ScenePartCheck { id: bySwitch; view: view; key: "enableBySwitch"; text: qsTr("Enable a function by a switch") }
    ScenePartNumber { view: view; key: "strength"; label: qsTr("Strength:"); minimumValue: 0 }
    Row {
        spacing: 8
        ScenePartNumber { view: view; key: "distance"; label: qsTr("Distance:"); minimumValue: 0; enabled: !infinite.checked && !view.locked }
        ScenePartCheck { id: infinite; view: view; key: "infinite"; text: qsTr("Infinite") }
    }
    Column {
        objectName: "forceRange"
        spacing: 4
        enabled: limited.checked
        ScenePartDial { view: view; key: "direction"; label: qsTr("Direction:") }
        Text { text: qsTr("Range:"); color: "#e0e0e0" }
        ScenePartRangeType { view: view }
        Row {
            spacing: 8
            ScenePartNumber { view: view; key: "fanAngle"; label: qsTr("Fan(angle)") }
            ScenePartNumber { view: view; key: "bandWidth"; label: qsTr("Rectangle(width)"); minimumValue: 0 }
        }
    }
    Text { text: qsTr("Switches to enable"); color: "#ffffff" }
    ScenePartSwitch { view: view; label: qsTr("Attractive:"); prefix: "attractiveForceSwitch"; name: "attractiveForceSwitch"; enabled: bySwitch.checked }
    ScenePartSwitch { view: view; label: qsTr("Repulsive:"); prefix: "repulsiveForceSwitch"; name: "repulsiveForceSwitch"; enabled: bySwitch.checked }
    Text { text: qsTr("Connection information"); color: "#ffffff" }
    ScenePartConnection { view: view; label: qsTr("Connection:"); idKey: "connectId"; subIdKey: "connectSubId" }
    Text { text: qsTr("Option"); color: "#ffffff" }
    ScenePartCheck { id: useKey; view: view; key: "useVerificationKey"; text: qsTr("Use verification keys") }
    ScenePartKey { view: view; label: qsTr("Attractive:"); key: "attractiveForceKeyId"; enabled: useKey.checked && !view.locked }
    ScenePartKey { view: view; label: qsTr("Repulsive:"); key: "repulsiveForceKeyId"; enabled: useKey.checked && !view.locked }
}
