import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0
import "../../Js/Tutorial.js" as Tutorial

// The settings of a rope: its length, how many segments it has and its width, what its ends
// hang on, its non-collision groups and how it is drawn.
ScenePartSetting {
    id: view
    prefix: "setPhysicsRope"
    property real length: 0
    property bool secondConnected: false
    // Ten segments per metre at most, and at least one.
    readonly property int maxDivisionCount: Math.max(1, Math.ceil(length * Gui.DotsPerMeter / Gui.DotsPerRopeSegment - 1e-9))

    onLoaded: {
        length = value("length") || 0
        secondConnected = value("connectId2") >= 0
    }

    ScenePartName { view: view }
    ScenePhysicsJointDisplay { view: view }
    Text { text: qsTr("Physics parameters"); color: "#ffffff" }
    ScenePartNumber {
        view: view
        key: "length"
        label: qsTr("Length:")
        minimumValue: 0
        writer: function(value) {
            view.write("length", value, true)
            view.reload()
        }
    }
    ScenePartNumber {
        objectName: "divisionCount"
        view: view
        key: "divisionCount"
        label: qsTr("Division count:")
        decimals: 0
        minimumValue: 1
        maximumValue: view.maxDivisionCount
    }
    ScenePartNumber { view: view; key: "width"; label: qsTr("Width(for display):"); minimumValue: 0; writer: function(value) { view.write("width", value, true, "width", "pwidth") } }
    Text { text: qsTr("Connection information"); color: "#ffffff" }
    ScenePartConnection { view: view; label: qsTr("Connection point 1:"); idKey: "connectId1"; subIdKey: "connectSubId1" }
    ScenePartConnection { view: view; label: qsTr("Connection point 2:"); idKey: "connectId2"; subIdKey: "connectSubId2"; visible: view.secondConnected }
    Text { text: qsTr("Connection point: None"); color: "#e0e0e0"; visible: !view.secondConnected }
    Row {
        spacing: 8
        Text { text: qsTr("Non-collision group"); color: "#ffffff" }
        Q.Button {
            text: qsTr("All")
            enabled: !view.locked
            onClicked: { Tutorial.report("onButtonClicked", text); groups.checkAll() }
        }
        Q.Button {
            text: qsTr("Clear")
            enabled: !view.locked
            onClicked: { Tutorial.report("onButtonClicked", text); groups.clear() }
        }
    }
    PhysicsNonCollisionGroupSetting { id: groups; view: view; columns: 7 }
    ScenePhysicsJointTail { view: view }
}
