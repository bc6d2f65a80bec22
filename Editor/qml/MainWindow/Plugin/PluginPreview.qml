import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0
import "../../QtControls"
import "../../Controls"
import "../Object/LinkCondition"
import "../Object/Command"
import "../Tileset"

// What the chosen plug-in adds to the editor: its action commands and link conditions with
// their kind codes, and its auto-tile settings, shown with their default values.
Item {
    id: preview
    property int pluginId: -1
    property var actionCommandList: []
    property var linkConditionList: []
    property var autoTile: ({ "parameter": [], "valid": false })

    function entries(category, head, max) {
        return ProjectData.getPluginDeclarations(pluginId, category).map(function(info, j) {
            return { "type": head + pluginId * max + j, "info": info, "width": 0 }
        }).filter(function(entry) { return entry.info })
    }

    function updateSettings() {
        actionCommandList = []
        linkConditionList = []
        autoTile = { "parameter": [], "valid": false }
        if (pluginId < 0 || !ProjectData.isPluginLoaded(pluginId))
            return
        try {
            actionCommandList = entries("actionCommand", ProjectData.ActionCommandCustomHead,
                                        ProjectData.ActionCommandPluginCustomMax)
            linkConditionList = entries("linkCondition", ProjectData.LinkConditionCustomHead,
                                        ProjectData.LinkConditionPluginCustomMax)
            var parameter = ProjectData.getPluginParameters(pluginId, "autoTile")
            if (parameter.length > 0)
                autoTile = { "parameter": parameter, "width": 0, "valid": true }
        } catch (e) {
            console.log("PluginPreview.updateSettings: error: " + e)
        }
    }

    onPluginIdChanged: updateSettings()
    onVisibleChanged: if (visible) updateSettings()

    Q.ScrollView {
        anchors.fill: parent
        Column {
            spacing: 4
            // A list's header is as wide as the widest of its entries.
            OpenCloseHeader {
                id: commandHeader
                objectName: "pluginCommandListHeader"
                width: Math.max(implicitWidth, commandEntries.width)
                headerName: qsTr("ActionCommand List")
                visible: preview.actionCommandList.length > 0
            }
            Column {
                id: commandEntries
                visible: commandHeader.contentVisible
                Repeater {
                    objectName: "pluginCommandPreview"
                    model: preview.actionCommandList
                    // Each entry under a header with its name, which folds it away.
                    Column {
                        readonly property alias title: commandPanel.title
                        OpenCloseHeader {
                            id: commandName
                            objectName: "pluginEntryHeader"
                            headerName: commandPanel.title
                        }
                        ObjectActionCommandCustomSetting {
                            id: commandPanel
                            objectName: "pluginEntryPanel"
                            visible: commandName.contentVisible
                            width: Math.max(implicitWidth, preview.width - 16)
                            type: modelData.type
                            info: modelData.info
                            // Not tied to any object: the parameters show their defaults.
                            Component.onCompleted: reset()
                        }
                    }
                }
            }
            OpenCloseHeader {
                id: conditionHeader
                width: Math.max(implicitWidth, conditionEntries.width)
                headerName: qsTr("LinkCondition List")
                visible: preview.linkConditionList.length > 0
            }
            Column {
                id: conditionEntries
                visible: conditionHeader.contentVisible
                Repeater {
                    objectName: "pluginConditionPreview"
                    model: preview.linkConditionList
                    Column {
                        readonly property alias title: conditionPanel.title
                        OpenCloseHeader {
                            id: conditionName
                            objectName: "pluginEntryHeader"
                            headerName: conditionPanel.title
                        }
                        ObjectActionLinkConditionCustomSetting {
                            id: conditionPanel
                            objectName: "pluginEntryPanel"
                            visible: conditionName.contentVisible
                            width: Math.max(implicitWidth, preview.width - 16)
                            type: modelData.type
                            info: modelData.info
                            Component.onCompleted: reset()
                        }
                    }
                }
            }
            OpenCloseHeader {
                id: autoTileHeader
                width: Math.max(implicitWidth, autoTilePanel.width)
                headerName: qsTr("AutoTile")
                visible: preview.autoTile.valid
            }
            TilesetAutoTileCustomSetting {
                id: autoTilePanel
                objectName: "pluginAutoTilePreview"
                visible: preview.autoTile.valid && autoTileHeader.contentVisible
                parameter: preview.autoTile.valid ? preview.autoTile.parameter : []
                onParameterChanged: reset()
            }
        }
    }
}
