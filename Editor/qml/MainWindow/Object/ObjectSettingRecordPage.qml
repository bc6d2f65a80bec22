import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0

// A form over one of the object's own settings (its values, its around-character view ...).
// Loading writes nothing; each user change is one step "setObject <key>".
Item {
    id: page
    property int objectId: -1
    property var linkInfo: null
    property alias fields: form.fields
    property alias form: form
    // getter(objectId, key) and setter(objectId, key, value) of ProjectData.
    property var getter: null
    property var setter: null
    // With a "Preview" button at the bottom right.
    property bool previewable: false
    enabled: objectId >= 0

    function updateSettings() {
        if (objectId >= 0)
            form.reload()
    }

    onObjectIdChanged: updateSettings()
    onVisibleChanged: if (visible) updateSettings()
    onLinkInfoChanged: if (linkInfo && linkInfo.refresh) updateSettings()
    Component.onCompleted: updateSettings()
    Connections {
        target: UndoRedo
        function onCanUndoChanged() { if (page.visible) page.updateSettings() }
        function onCanRedoChanged() { if (page.visible) page.updateSettings() }
    }

    Q.ScrollView {
        anchors { left: parent.left; right: parent.right; top: parent.top
                  bottom: page.previewable ? previewButton.top : parent.bottom }
        ObjectSettingForm {
            id: form
            objectName: "settingForm"
            read: function(key, objectId) { return page.getter(objectId === undefined ? page.objectId : objectId, key) }
            record: page.objectId
            setter: function(key, value, objectId) { page.setter(objectId, key, value) }
        }
    }

    ObjectPreviewButton {
        id: previewButton
        anchors { right: parent.right; bottom: parent.bottom; margins: 4 }
        visible: page.previewable
        objectId: page.objectId
    }
}
