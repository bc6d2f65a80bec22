import QtQuick 2.15

// The settings of an axis between an upper and a lower part: its motor and brake, the
// switches or keys that work them, and what it joins.
ScenePartSetting {
    id: view
    prefix: "setPhysicsAxis"
    property var linkInfo: null

    // A link to one of the switches scrolls its row into view, once.
    onLinkInfoChanged: {
        var link = linkInfo
        if (!link)
            return
        var rows = { "rightRotationSwitch": rightSwitch, "leftRotationSwitch": leftSwitch, "brakeSwitch": brakeSwitch }
        for (var name in rows) {
            if (link[name] === true) {
                delete link[name]
                scrollTo(rows[name])
            }
        }
    }

    ScenePartName { view: view }
    ScenePhysicsJointDisplay { view: view; sized: true }
    Text { text: qsTr("Physics parameters"); color: "#ffffff" }
    ScenePartCheck { view: view; key: "addRightRotation"; text: qsTr("Rotator(Right)") }
    Row {
        spacing: 4
        Text { text: qsTr("L"); color: "#e0e0e0" }
        ScenePartCheck { view: view; key: "reverseDirection"; text: qsTr("Reverse a direction") }
    }
    ScenePartCheck { view: view; key: "addBrakeFunction"; text: qsTr("Brake") }
    ScenePartCheck { id: bySwitch; view: view; key: "enableBySwitch"; text: qsTr("Enable functions by switches") }
    ScenePartNumber { view: view; key: "rpm"; label: qsTr("Rotation speed(rpm):"); minimumValue: 0 }
    ScenePartNumber { view: view; key: "torque"; label: qsTr("Rotation torque(N⋅m):"); minimumValue: 0 }
    ScenePartNumber { view: view; key: "dampingRatio"; label: qsTr("Damping ratio(on brake):"); minimumValue: 0 }
    Text { text: qsTr("Switches to enable"); color: "#ffffff" }
    Column {
        spacing: 4
        enabled: bySwitch.checked
        ScenePartSwitch { id: rightSwitch; view: view; label: qsTr("Rotation(right):"); prefix: "rightRotationSwitch"; name: "rightRotationSwitch" }
        ScenePartSwitch { id: leftSwitch; view: view; label: qsTr("Rotation(left):"); prefix: "leftRotationSwitch"; name: "leftRotationSwitch" }
        ScenePartSwitch { id: brakeSwitch; view: view; label: qsTr("Brake:"); prefix: "brakeSwitch"; name: "brakeSwitch" }
    }
    Text { text: qsTr("Connection information"); color: "#ffffff" }
    ScenePartConnection { view: view; label: qsTr("Upper:"); idKey: "upperId"; subIdKey: "upperSubId" }
    ScenePartConnection { view: view; label: qsTr("Lower:"); idKey: "lowerId"; subIdKey: "lowerSubId" }
    ScenePhysicsJointTail { view: view }
    ScenePartCheck { id: useKey; view: view; key: "useVerificationKey"; text: qsTr("Use verification keys") }
    Column {
        spacing: 4
        enabled: useKey.checked && !view.locked
        ScenePartKey { view: view; label: qsTr("Rotation(right)"); key: "rightRotationKeyId" }
        ScenePartKey { view: view; label: qsTr("Rotation(left)"); key: "leftRotationKeyId" }
        ScenePartKey { view: view; label: qsTr("Brake"); key: "brakeKeyId" }
    }
}
