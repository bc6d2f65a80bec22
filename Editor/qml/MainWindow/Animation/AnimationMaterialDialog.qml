import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Window 2.15
import "../../QtControls" as C
import Brask.qel 1.0
import "../../Controls"

// One material of an animation: an image cut into divisions, or an animation-only resource.
// open(...) shows it with a material's values; OK hands the chosen ones to the callback.
C.DialogWindow {
    id: dialog
    objectName: "AnimationMaterialDialog"
    title: qsTr("Material registration")
    width: 360
    height: 150
    modality: Qt.ApplicationModal
    property bool image: true
    property int itemId: -1
    property var callback: null

    function open(isImage, id, hdivCount, vdivCount, done) {
        callback = done
        image = isImage
        itemId = id
        hdiv.value = Math.max(1, hdivCount)
        vdiv.value = Math.max(1, vdivCount)
        itemBox.reloadChoices()
        show()
    }

    function accept() {
        visible = false
        if (callback && itemId >= 0)
            callback(image, itemId, image ? hdiv.value : 1, image ? vdiv.value : 1)
    }

    Grid {
        columns: 2
        spacing: 6
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8 }
        C.DialogCaption { text: qsTr("Kind") }
        Row {
            spacing: 8
            Q.ExclusiveGroup { id: kindGroup }
            C.RadioButton {
                objectName: "animationMaterialImageKind"
                text: qsTr("Image")
                exclusiveGroup: kindGroup
                checked: dialog.image
                onClicked: { dialog.image = true; dialog.itemId = -1; itemBox.reloadChoices() }
            }
            C.RadioButton {
                objectName: "animationMaterialAnimOnlyKind"
                text: qsTr("Animation only")
                exclusiveGroup: kindGroup
                checked: !dialog.image
                onClicked: { dialog.image = false; dialog.itemId = -1; itemBox.reloadChoices() }
            }
        }
        C.DialogCaption { text: qsTr("Material") }
        Row {
            spacing: 6
            NameIdComboBox {
                id: itemBox
                objectName: "animationMaterialItemBox"
                width: 160
                onItemIdChanged: dialog.itemId = itemId >= 0 ? itemId : -1
                function reloadChoices() {
                    var ids = dialog.image ? ProjectData.getImageIdList() : ProjectData.getAnimOnlyIdList()
                    var value = function(id, name) {
                        return dialog.image ? ProjectData.getImageDataValue(id, name) : ProjectData.getAnimOnlyDataValue(id, name)
                    }
                    ids = ids.filter(function(id) { return !value(id, "folder") })
                    nameList = ids.map(function(id) { return String(value(id, "name")) })
                    idList = ids
                    itemId = dialog.itemId
                }
            }
            C.SpinBox { id: hdiv; objectName: "animationMaterialHdiv"; width: 90; visible: dialog.image; minimumValue: 1; maximumValue: 256 }
            C.SpinBox { id: vdiv; objectName: "animationMaterialVdiv"; width: 90; visible: dialog.image; minimumValue: 1; maximumValue: 256 }
        }
    }
    Row {
        anchors { right: parent.right; bottom: parent.bottom; margins: 8 }
        spacing: 6
        C.Button { objectName: "animationMaterialOk"; text: qsTr("OK"); enabled: dialog.itemId >= 0; onClicked: dialog.accept() }
        Q.Button { text: qsTr("Cancel"); onClicked: dialog.visible = false }
    }
}
