import QtQuick 2.15

// The last sections of every joint panel: colour or texture, and whether it shows in play.
Column {
    id: tail
    property var view
    spacing: 4

    Text { text: qsTr("Color/Texture"); color: "#ffffff" }
    PhysicsColorTextureSetting { view: tail.view }
    Text { text: qsTr("Option"); color: "#ffffff" }
    ScenePartCheck { view: tail.view; key: "invisible"; text: qsTr("Invisible at playing time") }
}
