import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0
import "../../QtControls"
import "../../Controls"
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
            if (ProjectData.pluginAnswersList(pluginId, "autoTile"))
                autoTile = { "parameter": ProjectData.getPluginParameters(pluginId, "autoTile"), "width": 0, "valid": true }
        } catch (e) {
            console.log("PluginPreview.updateSettings: error: " + e)
        }
    }

    onPluginIdChanged: updateSettings()
    onVisibleChanged: if (visible) updateSettings()

    // A folding list of entries ({type, info} each), each entry's panel under a header with its
    // name, which folds it away. The list's header is as wide as the widest of its entries.
    component EntryList: Column {
        id: list
        property alias headerName: listHeader.headerName
        property alias headerObjectName: listHeader.objectName
        property alias entriesObjectName: repeater.objectName
        property var entries: []
        // The settings panel of one entry, a plug-in declaration setting.
        property url panelSource
        spacing: 4
        OpenCloseHeader {
            id: listHeader
            width: Math.max(implicitWidth, entryColumn.width)
            visible: list.entries.length > 0
        }
        Column {
            id: entryColumn
            visible: listHeader.contentVisible
            Repeater {
                id: repeater
                model: list.entries
                Column {
                    readonly property string title: entryPanel.item ? entryPanel.item.title : ""
                    OpenCloseHeader {
                        id: entryName
                        objectName: "pluginEntryHeader"
                        headerName: parent.title
                    }
                    Loader {
                        id: entryPanel
                        visible: entryName.contentVisible
                        // Sized from the start: a panel once wider keeps its rows at that width.
                        Component.onCompleted: entryPanel.setSource(list.panelSource, {
                            "objectName": "pluginEntryPanel", "type": modelData.type, "info": modelData.info,
                            "width": Qt.binding(function() { return Math.max(this.implicitWidth, preview.width - 16) })
                        })
                        // Not tied to any object: the parameters show their defaults.
                        onLoaded: item.reset()
                    }
                }
            }
        }
    }

    Q.ScrollView {
        anchors.fill: parent
        Column {
            spacing: 4
            EntryList {
                headerName: qsTr("ActionCommand List")
                headerObjectName: "pluginCommandListHeader"
                entriesObjectName: "pluginCommandPreview"
                entries: preview.actionCommandList
                panelSource: "../Object/Command/ObjectActionCommandCustomSetting.qml"
            }
            EntryList {
                headerName: qsTr("LinkCondition List")
                headerObjectName: "pluginConditionListHeader"
                entriesObjectName: "pluginConditionPreview"
                entries: preview.linkConditionList
                panelSource: "../Object/LinkCondition/ObjectActionLinkConditionCustomSetting.qml"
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
