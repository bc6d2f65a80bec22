import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Layouts 1.15
import Qt.labs.settings 1.0 as L
import Brask.qel 1.0
import "../../QtControls"
import "../../Controls"
import "../../Js/JsTool.js" as JsTool
import "../../Js/ListIcons.js" as ListIcons

// The plug-in page: the project's plug-ins as a tree, and for the chosen plug-in its settings
// beside a preview of what it adds to the editor and its help.
Item {
    id: page
    readonly property int region: Gui.RegionPlugin
    property var focusOption: ({ "id": -1 })
    property var linkInfo: JsTool.gLinkInfo
    readonly property int pluginId: pluginList.focusId >= 0
                                    && ProjectData.getPluginDataValue(pluginList.focusId, "folder") !== true
                                    ? pluginList.focusId : -1
    property alias pluginSetting: pluginSetting
    property alias logDialog: logDialog
    function refresh() {
        pluginList.refreshPartial()
        pluginSetting.updateSettings()
        var tab = previewHelp.count > 0 ? previewHelp.getTab(0) : null
        if (tab && tab.item)
            tab.item.updateSettings()
    }

    function updateSettings() {
        if (focusOption && focusOption.id !== undefined && focusOption.id >= 0) {
            pluginList.treeListView.focusOn(focusOption.id)
            delete focusOption.id
        }
        refresh()
    }

    function followLink(link) {
        if (!link)
            return
        if (link.pluginId !== undefined && link.pluginId >= 0 && link.pluginId !== pluginList.focusId)
            pluginList.treeListView.focusOn(link.pluginId)
        else if (link.pluginIdList !== undefined && link.pluginIdList.length > 0)
            pluginList.treeListView.setSelectedIdList(link.pluginIdList)
        if (link.refresh)
            refresh()
    }

    onVisibleChanged: if (visible) updateSettings()
    onLinkInfoChanged: followLink(linkInfo)
    Component.onCompleted: if (visible) updateSettings()

    PluginLogDialog { id: logDialog }

    SplitView {
        anchors.fill: parent
        orientation: Qt.Horizontal

        TreeListPane {
            id: pluginList
            objectName: "pluginList"
            // Wide enough at first for the tool bar's texts in every language.
            width: Math.max(240, toolBarImplicitWidth)
            Layout.minimumWidth: 200
            dataType: ProjectData.DataTypePlugin
            title: qsTr("Plugin list")
            newItemName: function() { return ProjectData.getVacantPluginName("plugin_", 3) }
            treeListView.getIconFilename: function(id, folder) { return folder ? ListIcons.folder : "../../icon/plugin.png" }
        }

        SplitView {
            orientation: Qt.Horizontal
            visible: page.pluginId >= 0
            Layout.fillWidth: true

            PluginSetting {
                id: pluginSetting
                objectName: "pluginSetting"
                // What the list takes beyond its usual width for its tool bar comes off the
                // settings, so that the preview keeps its room.
                width: Math.max(200, 440 - (pluginList.width - 240))
                Layout.minimumWidth: 200
                pluginId: page.pluginId
                onPluginUpdated: page.refresh()
                onShowLogRequested: {
                    logDialog.show()
                    logDialog.update()
                }
            }
            TabView {
                id: previewHelp
                objectName: "PluginPreviewHelp"
                Layout.fillWidth: true
                Q.Tab {
                    title: qsTr("Preview")
                    PluginPreview {
                        id: pluginPreview
                        objectName: "pluginPreview"
                        pluginId: page.pluginId
                    }
                }
                Q.Tab {
                    title: qsTr("Help")
                    Q.ScrollView {
                        TextEdit {
                            objectName: "pluginHelpText"
                            readOnly: true
                            width: previewHelp.width - 24
                            text: pluginSetting.help
                        }
                    }
                }
            }
        }
    }

    L.Settings {
        category: "Plugin.pluginList"
        property alias width: pluginList.width
    }
    L.Settings {
        category: "Plugin.pluginSetting"
        property alias width: pluginSetting.width
    }
}
