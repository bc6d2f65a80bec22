import QtQuick 2.15

// The settings of a spring between two connection points.
ScenePartSetting {
    id: view
    prefix: "setPhysicsSpring"
    property real lengthOnLayout: 0

    onLoaded: lengthOnLayout = value("lengthOnLayout") || 0

    ScenePartName { view: view }
    ScenePhysicsJointDisplay { view: view }
    Text { text: qsTr("Physics parameters"); color: "#ffffff" }
    ScenePartCheck { view: view; key: "fixConnectAngle1"; text: qsTr("Fix the angle between this spring and the connection point 1") }
    ScenePartCheck { view: view; key: "fixConnectAngle2"; text: qsTr("Fix the angle between this spring and the connection point 2") }
    ScenePartNumber { view: view; key: "springConstant"; label: qsTr("Spring constant(N/m):"); minimumValue: 0 }
    ScenePartNumber { view: view; key: "dampingCoefficient"; label: qsTr("Damping coefficient:"); minimumValue: 0 }
    Row {
        spacing: 8
        ScenePartNumber { view: view; key: "naturalLength"; label: qsTr("Natural length:"); minimumValue: 0 }
        Text {
            objectName: "lengthOnLayout"
            text: qsTr("length on the layout: ") + view.lengthOnLayout.toFixed(2)
            font.underline: true
            color: "#e0e0e0"
        }
    }
    ScenePartNumber { view: view; key: "width"; label: qsTr("Width(for display):"); minimumValue: 0; writer: function(value) { view.write("width", value, true, "width", "pwidth") } }
    Text { text: qsTr("Connection information"); color: "#ffffff" }
    ScenePartConnection { view: view; label: qsTr("Connection point 1:"); idKey: "connectId1"; subIdKey: "connectSubId1" }
    ScenePartConnection { view: view; label: qsTr("Connection point 2:"); idKey: "connectId2"; subIdKey: "connectSubId2" }
    ScenePhysicsJointTail { view: view }
}
