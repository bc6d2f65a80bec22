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
    // A jump link naming one of the copies, until the page shows its instance.
    property var pendingLink: null
    spacing: 4

    function reload() {
        lists.refresh()
        if (pendingLink)
            Qt.callLater(section.showLinkedCopy)
    }

    function followLink(link) {
        if (!link || link.commandId === undefined || link.containerType === undefined)
            return
        pendingLink = link
        Qt.callLater(section.showLinkedCopy)
    }

    // The linked copy's list unfolded and its page scrolled into view.
    function showLinkedCopy() {
        var link = pendingLink
        if (!link || link.sceneId !== view.sceneId || link.scenePartId !== view.scenePartId)
            return
        for (var i = 0; i < listRepeater.count; i++) {
            var list = listRepeater.itemAt(i)
            // A link without an action finds the command in any list of its kind.
            if (!list || list.containerType !== link.containerType
                    || (link.actionId !== undefined && list.actionId !== link.actionId))
                continue
            var copy = list.copyOf(link.commandId)
            if (!copy)
                continue
            pendingLink = null
            header.contentVisible = true
            list.open = true
            list.forceLayout()
            section.forceLayout()
            view.scrollTo(copy)
            return
        }
    }

    // A page in instance mode on copy id of the list: it shows the copy and writes it back
    // through the model's applyTo, one "setSceneObjectCommand update" step per change.
    // A plug-in copy's page shows the declaration its row carries, under the row's kind, or the
    // lost command.
    function showCopy(page, copies, id, containerType, actionId, info, type) {
        var objectId = section.view.objectId
        var inputs = { "instanceMode": true, "locked": section.view.locked, "sceneId": section.view.sceneId,
                       "selfObjectId": objectId, "objectId": objectId, "containerType": containerType,
                       "animationId": ProjectData.getObjectDataValue(objectId, "animationId"),
                       "motionId": containerType === Gui.CommandContainerAction
                                   ? ProjectData.getObjectActionValue(objectId, actionId, "animMotionId") : -1 }
        for (var key in inputs) {
            if (page.hasOwnProperty(key))
                page[key] = inputs[key]
        }
        if (info && page.hasOwnProperty("info")) {
            if (page.hasOwnProperty("type"))
                page.type = type
            page.info = JSON.parse(info)
        }
        page.json = copies.getJson(id)
        page.updateSettings()
        // A plug-in command's page asks nothing of the window.
        if (page.requested)
            page.requested.connect(section.view.requested)
        page.changed.connect(function() {
            page.updateJson()
            UndoRedo.beginSequence("setSceneObjectCommand update")
            copies.applyTo(id, page.json)
            UndoRedo.endSequence()
        })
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
        id: listRepeater
        model: lists
        Column {
            id: list
            property bool open: true
            readonly property int containerType: model.containerType
            readonly property int actionId: model.id
            function copyOf(commandId) {
                for (var i = 0; i < copyRepeater.count; i++) {
                    var copy = copyRepeater.itemAt(i)
                    if (copy && copy.commandId === commandId)
                        return copy
                }
                return null
            }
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
                id: copyRepeater
                model: SceneObjectActionCommandListModel {
                    id: copies
                    itemId: section.view.sceneId
                    scenePartId: section.view.scenePartId
                    containerType: model.containerType
                    actionId: model.id
                    filterText: model.showAllCommands ? "" : filter.text
                }
                Column {
                    id: copy
                    readonly property int commandId: model.id
                    x: 8
                    visible: list.open
                    spacing: 2
                    Text { text: model.name; color: "#e0e0e0" }
                    // The command's own page, on the instance's copy: each change is one step.
                    Loader {
                        objectName: "configurableCommand" + model.id
                        source: "../Object/Command/" + model.qmlName
                        onLoaded: section.showCopy(item, copies, model.id, list.containerType, list.actionId, model.info,
                                                         model.type)
                    }
                }
            }
        }
    }
}
