import QtQuick 2.15

// The settings of a pin that bonds its lower part to its upper part.
ScenePartSetting {
    id: view
    prefix: "setPhysicsPin"

    ScenePartName { view: view }
    ScenePhysicsJointDisplay { view: view; sized: true }
    Text { text: qsTr("Connection information"); color: "#ffffff" }
    ScenePartConnection { view: view; label: qsTr("Upper:"); idKey: "upperId"; subIdKey: "upperSubId" }
    ScenePartConnection { view: view; label: qsTr("Lower:"); idKey: "lowerId"; subIdKey: "lowerSubId" }
    ScenePhysicsJointTail { view: view }
}
