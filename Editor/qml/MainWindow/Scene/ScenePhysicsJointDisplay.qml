import QtQuick 2.15

// The display rows of a joint: layer and priority, and the box size of a pin or axis. A rope
// or spring where there are no layers (an object's layout) has none of them.
Column {
    id: display
    property var view
    property bool sized: false
    spacing: 4
    visible: layer.names.length > 0 || sized

    Text { text: qsTr("Display settings"); color: "#ffffff" }
    ScenePartLayer { id: layer; view: display.view }
    ScenePartNumber { view: display.view; key: "dispPriority"; label: qsTr("Display priority:"); decimals: 0; single: false }
    Row {
        spacing: 8
        visible: display.sized
        ScenePartNumber { view: display.view; key: "width"; label: qsTr("Size:") + " X"; decimals: 0; minimumValue: 1 }
        ScenePartNumber { view: display.view; key: "height"; label: "Y"; decimals: 0; minimumValue: 1 }
    }
}
