import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0
import "../../Controls"

// "Configurable execution actions" of a placed object: for each command list that holds a
// command the object lets instances set, a foldable header and the instance's copies by label,
// narrowed by a filter on the list's title or the copies' labels.
Column {
    id: section
    property var view
    spacing: 4

    function reload() {
        lists.refresh()
    }

    Connections {
        target: section.view
        function onLoaded() { section.reload() }
    }

    SceneObjectActionIdListModel {
        id: lists
        objectName: "configurableLists"
        itemId: section.view.sceneId
        scenePartId: section.view.scenePartId
        filterText: filter.text
    }

    Row {
        spacing: 8
        OpenCloseHeader {
            id: header
            objectName: "sectionHeader"
            headerName: qsTr("Configurable execution actions")
            anchors.verticalCenter: parent.verticalCenter
        }
        Q.TextField {
            id: filter
            objectName: "commandFilter"
            width: 160
            placeholderText: qsTr("Filter by name")
        }
    }
    Repeater {
        model: lists
        Column {
            id: list
            property bool open: true
            visible: header.contentVisible
            spacing: 2
            Rectangle {
                width: 400
                height: 24
                color: "#505050"
                Text { x: 4; anchors.verticalCenter: parent.verticalCenter; text: (list.open ? "▼ " : "▶ ") + model.name; color: "#ffffff" }
                MouseArea { anchors.fill: parent; onClicked: list.open = !list.open }
            }
            Repeater {
                model: SceneObjectActionCommandListModel {
                    itemId: section.view.sceneId
                    scenePartId: section.view.scenePartId
                    containerType: model.containerType
                    actionId: model.id
                    filterText: model.showAllCommands ? "" : filter.text
                }
                Text { x: 8; visible: list.open; text: model.name; color: "#e0e0e0" }
            }
        }
    }
}
