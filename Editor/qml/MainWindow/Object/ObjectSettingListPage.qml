import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Layouts 1.15
import Qt.labs.settings 1.0 as L
import Brask.qel 1.0
import "../../QtControls"
import "../../Singletons"
import "../../Js/Tutorial.js" as Tutorial
import "../../Js/JsTool.js" as JsTool

// A list of an object's named settings records beside a form for the focused one. "+" and "-"
// are one step each ("<modelName>.appendNew", "<modelName>.deleteById"), with what a deleted
// record takes along; each field edit is one step "setObject <key>".
Item {
    id: page
    property int objectId: -1
    property int focusId: -1
    property var linkInfo: null
    // The key by which links name an entry of the list ("effectSettingId" and the like).
    property string jumpKey: ""
    // The object's list model (ObjectBulletListModel, ...) and its name in the step names.
    property QtObject listModel: null
    property string modelName: ""
    property string listTitle: ""
    property string settingsCategory: ""
    property alias fields: form.fields
    // getter(objectId, id, key) and setter(objectId, id, key, value) of ProjectData.
    property var getter: null
    property var setter: null
    property alias form: form
    // With a "Preview" button at the bottom right.
    property bool previewable: false
    // The width of the form's pickers and combo boxes.
    property int choiceWidth: 200
    enabled: objectId >= 0

    L.Settings {
        category: page.settingsCategory
        property alias leftWidth: listPane.width
    }

    function inSequence(name, edit) {
        UndoRedo.beginSequence(name)
        var result = edit()
        UndoRedo.endSequence()
        return result
    }

    // With idleWhileDisabled the list holds no object while the page is disabled, and the page
    // reads nothing then: it follows objectId only while it is shown and enabled.
    property bool idleWhileDisabled: false
    readonly property bool reading: !idleWhileDisabled || (visible && enabled)

    // The list keeps its place through the refresh; with showsFocusedRow the focused row then
    // comes into sight.
    property bool showsFocusedRow: false
    function updateSettings() {
        if (!listModel)
            return
        // Without an object the list shows no records, not those of the object before.
        if (objectId < 0) {
            listModel.itemId = -1
            return
        }
        if (idleWhileDisabled && !enabled)
            return
        var kept = listView.contentY
        listModel.itemId = objectId
        listModel.refresh()
        focusId = listModel.getValidId(focusId)
        form.reload()
        Qt.callLater(function() {
            listView.contentY = Math.min(kept, listView.originY + Math.max(0, listView.contentHeight - listView.height))
            if (page.showsFocusedRow && page.focusId >= 0)
                listView.positionViewAtIndex(page.listModel.getIndex(page.focusId), ListView.Contain)
        })
    }

    function appendNew() {
        Tutorial.report("onButtonClicked", "+")
        focusId = inSequence(modelName + ".appendNew", function() { return page.listModel.appendNew() })
        form.reload()
        // After the new row is laid out; a list that fits in its view stays where it is.
        Qt.callLater(function() {
            if (listView.contentHeight > listView.height)
                listView.positionViewAtEnd()
        })
    }

    function deleteById(id) {
        Tutorial.report("onButtonClicked", "-")
        focusId = inSequence(modelName + ".deleteById", function() { return page.listModel.deleteById(id) })
        form.reload()
    }


    onObjectIdChanged: if (reading) updateSettings()
    onFocusIdChanged: updateSettings()
    onVisibleChanged: if (visible && enabled) updateSettings()
    onEnabledChanged: {
        if (idleWhileDisabled && !enabled && listModel)
            listModel.itemId = -1
        if (visible && enabled)
            updateSettings()
    }
    Component.onCompleted: updateSettings()
    function isId(value) { return typeof value === "number" && value >= 0 }
    // A used-by row names the entry by the list's own key, which the page takes out of the link,
    // and a switch of it by "thisObjectSwitch" or "systemSwitch", whose pick-list it shows; an
    // undo names the entry by focusId.
    onLinkInfoChanged: {
        var link = linkInfo
        if (!link)
            return
        if (jumpKey !== "" && isId(link[jumpKey])) {
            focusId = link[jumpKey]
            delete link[jumpKey]
            if (link.thisObjectSwitch === true)
                showField("objectSwitchId")
            else if (link.systemSwitch === true)
                showField("systemSwitchId")
        }
        if (isId(link.focusId))
            focusId = link.focusId
        else if (link.refresh)
            updateSettings()
    }

    function showField(key) {
        var control = findControl(form, key)
        if (!control)
            return
        var at = control.mapToItem(formView.flickableItem.contentItem, 0, 0)
        JsTool.scrollVisible(formView, at.x, at.y, control.width, control.height)
    }

    function findControl(item, key) {
        for (var i = 0; i < item.children.length; i++) {
            var child = item.children[i]
            if (child.objectName === key)
                return child
            var found = findControl(child, key)
            if (found)
                return found
        }
        return null
    }
    Connections {
        target: UndoRedo
        function onCanUndoChanged() { if (page.visible) page.updateSettings() }
        function onCanRedoChanged() { if (page.visible) page.updateSettings() }
    }

    // The list pane, at least 141 wide, beside the form; the user drags the line between them.
    Q.SplitView {
        objectName: "listSplitView"
        anchors.fill: parent
        orientation: Qt.Horizontal

        Item {
            id: listPane
            objectName: "listPane"
            width: 180
            Layout.minimumWidth: 141
            Label { id: title; text: page.listTitle; anchors { left: parent.left; top: parent.top; margins: 4 } }
            Q.ScrollView {
                anchors { left: parent.left; right: parent.right; top: title.bottom; bottom: parent.bottom; margins: 4 }
                ListView {
                    id: listView
                    objectName: "settingList"
                    model: page.listModel
                    // "+" and an empty box below the last row.
                    footer: Row {
                        spacing: 4
                        height: 32
                        Button {
                            objectName: "plusButton"
                            reportsClicks: false
                            width: 28
                            height: 28
                            iconSource: "../../../icon/plus.png"
                            onClicked: page.appendNew()
                        }
                        Rectangle {
                            objectName: "plusRowBox"
                            width: listView.width - 40
                            height: 28
                            color: Theme.controlBack
                            border.color: Theme.controlFrame
                        }
                    }
                    delegate: Row {
                        id: row
                        readonly property int rowId: model.id
                        spacing: 4
                        height: 32
                        Button {
                            objectName: "minusButton"
                            reportsClicks: false
                            width: 28
                            height: 28
                            iconSource: "../../../icon/minus.png"
                            onClicked: page.deleteById(row.rowId)
                        }
                        Rectangle {
                            width: listView.width - 40
                            height: 28
                            color: row.rowId === page.focusId ? "lime" : Theme.controlBack
                            border.color: Theme.controlFrame
                            Text {
                                anchors.fill: parent
                                anchors.leftMargin: 4
                                verticalAlignment: Text.AlignVCenter
                                elide: Text.ElideRight
                                text: model.name
                                color: row.rowId === page.focusId ? "black" : Theme.normalText
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: {
                                    Tutorial.report("onListSelected", index)
                                    page.focusId = row.rowId
                                }
                            }
                        }
                        Component.onCompleted: if (page.focusId < 0) page.focusId = row.rowId
                    }
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Q.ScrollView {
                id: formView
                objectName: "settingFormView"
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 4
                          bottom: page.previewable ? previewButton.top : parent.bottom }
                ObjectSettingForm {
                    id: form
                    objectName: "settingForm"
                    enabled: page.focusId >= 0
                    choiceWidth: page.choiceWidth
                    read: function(key, record) {
                        var of = record === undefined ? { "objectId": page.objectId, "focusId": page.focusId } : record
                        return of.focusId >= 0 ? page.getter(of.objectId, of.focusId, key) : undefined
                    }
                    record: ({ "objectId": page.objectId, "focusId": page.focusId })
                    setter: function(key, value, record) {
                        if (record.focusId >= 0)
                            page.setter(record.objectId, record.focusId, key, value)
                    }
                    onWritten: if (key === "name") page.listModel.refreshItem(page.focusId)
                }
            }

            ObjectPreviewButton {
                id: previewButton
                anchors { right: parent.right; bottom: parent.bottom; margins: 4 }
                visible: page.previewable
                objectId: page.objectId
            }
        }
    }
}
