import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Qt.labs.settings 1.0 as L
import Brask.qel 1.0
import "../QtControls"
import "../Controls"
import "../Singletons"
import "../MainWindow/Object/Command"
import "../Js/Tutorial.js" as Tutorial

// One filter effect of a scene and the layer it is put on. OK calls callback(true), which reads
// layerIndex and getJsonStr() and closes the window; without a callback OK just closes.
Window {
    id: dialog
    objectName: "SceneFilterEffectDialog"
    title: qsTr("Scene filter effect settings")
    width: 320
    height: 240
    modality: Qt.WindowModal
    property int sceneId: -1
    property int layerIndex: -1
    // The layer names of a scene the project does not hold yet; null reads those of sceneId.
    property var layerNames: null
    property var callback: null
    // The effect's settings; "{}" or an unreadable text starts from a new effect.
    property string jsonStr: "{}"
    readonly property alias settingPage: settingPage

    L.Settings {
        category: "FilterEffectDialog.root"
        property alias x: dialog.x
        property alias y: dialog.y
        property alias width: dialog.width
        property alias height: dialog.height
    }

    function getJsonStr() {
        settingPage.updateJson()
        return settingPage.json
    }

    function rebuildLayers() {
        var names = layerNames || (sceneId >= 0 ? ProjectData.getSceneLayerNameList(sceneId) : [])
        layerBox.nameList = [ProjectData.getSystemLayerName(Gui.SystemLayerTopMostId)].concat(names,
                             [ProjectData.getSystemLayerName(Gui.SystemLayerBackgroundId)])
        var ids = [Gui.SystemLayerTopMostId]
        for (var i = 0; i < names.length; i++)
            ids.push(i)
        layerBox.idList = ids.concat([Gui.SystemLayerBackgroundId])
        layerBox.itemId = layerIndex
    }

    // The effect as edited, on the layer chosen.
    function refreshPreview() {
        preview.refresh(JSON.stringify([{ "layerIndex": layerIndex, "filterEffect": settingPage.values }]))
    }

    onLayerIndexChanged: refreshPreview()

    function reread() {
        settingPage.json = jsonStr
        settingPage.updateSettings()
        if (settingPage.values.effectType === undefined)
            settingPage.reset()
    }

    function accept() {
        Tutorial.report("onOkDialog", dialog)
        if (callback)
            callback(true)
        else
            close()
    }

    function cancel() {
        Tutorial.report("onCancelDialog", dialog)
        close()
    }

    onVisibleChanged: {
        if (!visible)
            return
        rebuildLayers()
        reread()
    }

    GradationRectangle { anchors.fill: parent }

    GroupBox {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: buttons.top; margins: Theme.margin }
        Q.ScrollView {
            anchors.fill: parent
            Column {
                spacing: 4
                Row {
                    height: 25
                    spacing: 6
                    Label { text: qsTr("Target layer:"); anchors.verticalCenter: parent.verticalCenter }
                    NameIdComboBox {
                        id: layerBox
                        objectName: "layerIndex"
                        width: 160
                        anchors.verticalCenter: parent.verticalCenter
                        onItemIdChanged: {
                            if (itemId !== -9999)
                                dialog.layerIndex = itemId
                        }
                    }
                }
                ObjectActionCommandObjectFilterEffectSetting {
                    id: settingPage
                    objectName: "filterEffectSetting"
                    // A scene's effect has no object to centre its image on.
                    onObject: false
                    width: Math.max(320, implicitWidth)
                    sceneId: dialog.sceneId
                    onRevisionChanged: dialog.refreshPreview()
                }
                SceneEffectPreview {
                    id: preview
                    shown: dialog.visible
                    sceneId: dialog.sceneId
                }
            }
        }
    }

    Row {
        id: buttons
        spacing: 8
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        Button { objectName: "okButton"; text: qsTr("OK"); onClicked: dialog.accept() }
        Button { objectName: "cancelButton"; text: qsTr("Cancel"); onClicked: dialog.cancel() }
    }
}
