import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Window 2.15
import "../../QtControls" as C
import Brask.qel 1.0
import "../../Controls"

// An animation's name, type, memo and image, or a new animation's, with a built-in particle
// sample to start from. It fills itself when it becomes visible; OK calls callback(true) and
// leaves closing to the caller, Cancel calls callback(false) and closes.
C.DialogWindow {
    id: dialog
    objectName: "AnimationSettingDialog"
    title: qsTr("Animation settings")
    width: 420
    height: 440
    modality: Qt.ApplicationModal
    property bool newAnim: true
    property int animationId: -1
    property var callback: null

    property string animationName: ""
    property int type: ProjectData.AnimationMotion
    property string memo: ""
    // [id, image, image id, horizontal divisions, vertical divisions] per image.
    property var resourceInfoList: []
    property string effectAnimationName: ""
    // The built-in particle sample a new particle animation starts from; empty for none.
    property string dataName: ""
    // The chosen sample plays in the runtime and its frames show here.
    property bool samplePlaying: false
    readonly property var particleSamples: ["Bleeding", "Bonfire", "Candle", "Charge", "Explosion", "Explosion2",
        "Explosion3", "Firepillar", "Firepillar2", "Firepowder", "Fireworks", "Flame", "Flame2", "Fountain",
        "Fountain2", "Galaxy", "Rain", "Recovery", "Smoke", "Snow", "Stars", "Steam", "Warp"]

    AnimationEditor { id: source; animationId: dialog.newAnim ? -1 : dialog.animationId }
    // The edit buffer of the animation's sheets, handed to the project on OK.
    AnimationMaterialListModel { id: materials }
    // Materials the animation had are changed only once the user agreed, once per opening.
    property bool materialChangeAgreed: false
    readonly property alias materials: materials
    AnimationMaterialDialog { id: materialDialog }
    readonly property alias materialDialog: materialDialog

    function changeMaterial(added, change) {
        if (added || materialChangeAgreed || typeof applicationWindow === "undefined" || !applicationWindow) {
            change()
            resourceInfoList = materials.getResourceInfoList()
            return
        }
        applicationWindow.confirmAnimationMaterialChange(function(agreed) {
            if (!agreed)
                return
            materialChangeAgreed = true
            change()
            resourceInfoList = materials.getResourceInfoList()
        }, dialog)
    }

    function addMaterial() {
        materialDialog.open(true, -1, 1, 1, function(image, id, hdivCount, vdivCount) {
            materials.appendNew(image, id, hdivCount, vdivCount)
            resourceInfoList = materials.getResourceInfoList()
        })
    }

    function editMaterial(rowId, added, isImage, itemId, hdivCount, vdivCount) {
        materialDialog.open(isImage, itemId, hdivCount, vdivCount, function(image, id, h, v) {
            changeMaterial(added, function() { materials.applyTo(rowId, image, id, h, v) })
        })
    }

    function fill() {
        var fromAnimation = !newAnim && source.hasAnimation()
        animationName = fromAnimation ? source.value("name") : ProjectData.getVacantAnimationName("animation", 3)
        type = fromAnimation ? source.value("type") : ProjectData.AnimationMotion
        memo = fromAnimation ? source.value("memo") : ""
        materials.itemId = fromAnimation ? dialog.animationId : -1
        materials.refresh()
        resourceInfoList = materials.getResourceInfoList()
        effectAnimationName = fromAnimation && type === ProjectData.AnimationEffect ? String(source.value("animationName") || "") : ""
        dataName = ""
        materialChangeAgreed = false
        nameField.text = animationName
        memoField.text = memo
        imageBox.reloadChoices()
        imageBox.itemId = imageId()
        sampleBox.currentIndex = 0
        samplePlaying = false
        samplePreview.updateSize()
    }

    // The image of the first image entry, -1 for none.
    function imageId() {
        for (var i = 0; i < resourceInfoList.length; i++) {
            if (resourceInfoList[i][1])
                return resourceInfoList[i][2]
        }
        return -1
    }

    // The first image sheet of the buffer takes the chosen image; the animation's other
    // sheets and animation-only resources stay as they are.
    function chooseImage(id, hdiv, vdiv) {
        var first = -1
        for (var i = 0; i < resourceInfoList.length && first < 0; i++) {
            if (resourceInfoList[i][1])
                first = resourceInfoList[i][0]
        }
        if (id < 0)
            materials.deleteById(first)
        else if (first >= 0)
            materials.applyTo(first, true, id, Math.max(1, hdiv), Math.max(1, vdiv))
        else
            materials.appendNew(true, id, Math.max(1, hdiv), Math.max(1, vdiv))
        resourceInfoList = materials.getResourceInfoList()
    }

    function accept() { if (callback) callback(true) }

    function cancel() {
        visible = false
        if (callback)
            callback(false)
    }

    onVisibleChanged: {
        if (visible)
            fill()
        else
            samplePlaying = false
    }
    onClosing: if (callback) callback(false)

    Connections {
        target: ProjectData
        function onParticleFinished() { dialog.samplePlaying = false }
    }

    Grid {
        columns: 2
        spacing: 6
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8 }
        C.DialogCaption { text: qsTr("Name") }
        Q.TextField { id: nameField; objectName: "animationName"; width: 260; onTextChanged: dialog.animationName = text }
        C.DialogCaption { text: qsTr("Type") }
        C.ComboBox {
            objectName: "animationType"
            width: 260
            model: [qsTr("Motion animation"), qsTr("Effect animation"), qsTr("Particle animation")]
            currentIndex: Math.max(0, dialog.type)
            onActivated: dialog.type = index
        }
        C.DialogCaption { text: qsTr("Memo") }
        Q.TextField { id: memoField; width: 260; onTextChanged: dialog.memo = text }
        C.DialogCaption { text: qsTr("Image"); visible: dialog.type !== ProjectData.AnimationParticle }
        Row {
            spacing: 6
            visible: dialog.type !== ProjectData.AnimationParticle
            NameIdComboBox {
                id: imageBox
                objectName: "animationImageBox"
                width: 160
                // A newly chosen image is cut as its image page says.
                onItemIdChanged: {
                    if (!dialog.visible || itemId === dialog.imageId())
                        return
                    var cut = function(name, fallback) {
                        var count = itemId >= 0 ? ProjectData.getImageDataValue(itemId, name) : undefined
                        return typeof count === "number" && count >= 1 ? count : fallback
                    }
                    dialog.chooseImage(itemId, cut("horzDivCount", hdiv.value), cut("vertDivCount", vdiv.value))
                }
                function reloadChoices() {
                    var ids = ProjectData.getImageIdList().filter(function(id) { return !ProjectData.getImageDataValue(id, "folder") })
                    nameList = [qsTr("None")].concat(ids.map(function(id) { return String(ProjectData.getImageDataValue(id, "name")) }))
                    idList = [-1].concat(ids)
                }
            }
            Q.SpinBox {
                id: hdiv
                minimumValue: 1; maximumValue: 256
                value: dialog.resourceInfoList.length > 0 ? dialog.resourceInfoList[0][3] : 1
                onEditingFinished: dialog.chooseImage(dialog.imageId(), value, vdiv.value)
            }
            Q.SpinBox {
                id: vdiv
                minimumValue: 1; maximumValue: 256
                value: dialog.resourceInfoList.length > 0 ? dialog.resourceInfoList[0][4] : 1
                onEditingFinished: dialog.chooseImage(dialog.imageId(), hdiv.value, value)
            }
        }
        C.DialogCaption { text: qsTr("Materials"); visible: dialog.type !== ProjectData.AnimationParticle }
        // Every sheet and animation-only resource of the animation: a double-click changes one.
        Row {
            spacing: 6
            visible: dialog.type !== ProjectData.AnimationParticle
            ListView {
                id: materialList
                objectName: "animationMaterialList"
                width: 226
                height: 96
                clip: true
                model: materials
                delegate: Rectangle {
                    width: materialList.width
                    height: 22
                    color: "transparent"
                    border.color: "#808080"
                    C.DialogCaption {
                        anchors { left: parent.left; leftMargin: 4; verticalCenter: parent.verticalCenter }
                        width: parent.width - removeMaterial.width - 12
                        elide: Text.ElideRight
                        text: (model.image ? "" : "* ") + model.name
                                + (model.image ? " (" + model.hdivCount + " x " + model.vdivCount + ")" : "")
                    }
                    MouseArea {
                        anchors.fill: parent
                        onDoubleClicked: dialog.editMaterial(model.id, model.added, model.image, model.itemId,
                                                             model.hdivCount, model.vdivCount)
                    }
                    C.Button {
                        id: removeMaterial
                        objectName: "removeMaterial_" + index
                        anchors { right: parent.right; rightMargin: 2; verticalCenter: parent.verticalCenter }
                        width: 22
                        height: 18
                        text: "-"
                        onClicked: {
                            var id = model.id
                            dialog.changeMaterial(model.added, function() { materials.deleteById(id) })
                        }
                    }
                }
            }
            C.Button { objectName: "addMaterialButton"; width: 28; text: "+"; onClicked: dialog.addMaterial() }
        }
        C.DialogCaption { text: qsTr("Effect name"); visible: dialog.type === ProjectData.AnimationEffect }
        // The animations of the effect's animation-only resource, one of which it plays.
        Column {
            objectName: "effectAnimationList"
            width: 260
            spacing: 2
            visible: dialog.type === ProjectData.AnimationEffect
            AnimOnlyAnimationListModel {
                id: effectAnimations
                isImage: dialog.resourceInfoList.length === 0 || dialog.resourceInfoList[0][1]
                itemId: dialog.resourceInfoList.length > 0 ? dialog.resourceInfoList[0][2] : -1
            }
            Q.ExclusiveGroup { id: effectAnimationGroup }
            Repeater {
                id: effectAnimationRows
                model: effectAnimations
                C.RadioButton {
                    objectName: "effectAnimation_" + model.name
                    text: model.name
                    exclusiveGroup: effectAnimationGroup
                    checked: dialog.effectAnimationName === model.name
                    onClicked: dialog.effectAnimationName = model.name
                    // A resource's first animation is the effect's until another is picked.
                    Component.onCompleted: {
                        if (index === 0 && dialog.effectAnimationName === "")
                            dialog.effectAnimationName = model.name
                    }
                }
            }
            C.DialogCaption {
                visible: effectAnimationRows.count === 0
                width: parent.width
                wrapMode: Text.WordWrap
                text: qsTr("The effect's picture holds no named animations.")
            }
        }
        C.DialogCaption { text: qsTr("Sample"); visible: dialog.newAnim && dialog.type === ProjectData.AnimationParticle }
        Row {
            spacing: 6
            visible: dialog.newAnim && dialog.type === ProjectData.AnimationParticle
            Q.ComboBox {
                id: sampleBox
                width: 180
                model: [qsTr("None")].concat(dialog.particleSamples)
                onActivated: dialog.dataName = index > 0 ? dialog.particleSamples[index - 1] : ""
            }
            // The sample plays in the test play's preview scene without being imported.
            C.Button {
                objectName: "particleSamplePreviewButton"
                width: 74
                text: qsTr("Preview")
                enabled: dialog.dataName !== ""
                onClicked: {
                    if (typeof applicationWindow !== "undefined" && applicationWindow)
                        applicationWindow.startParticleSamplePreview(dialog.dataName, dialog, function(result) {
                            dialog.samplePlaying = result === true
                        })
                }
            }
        }
        Item { width: 1; height: 1; visible: samplePreview.visible }
        ParticlePreviewFrame {
            id: samplePreview
            objectName: "particleSamplePreview"
            visible: dialog.newAnim && dialog.type === ProjectData.AnimationParticle
            zoom: Math.min(260 / Math.max(1, ProjectData.flipScreenWidth), 200 / Math.max(1, ProjectData.flipScreenHeight))
            playing: dialog.samplePlaying
        }
    }

    Row {
        spacing: 8
        anchors { right: parent.right; bottom: parent.bottom; margins: 8 }
        Q.Button { text: qsTr("OK"); onClicked: dialog.accept() }
        Q.Button { text: qsTr("Cancel"); onClicked: dialog.cancel() }
    }
}
