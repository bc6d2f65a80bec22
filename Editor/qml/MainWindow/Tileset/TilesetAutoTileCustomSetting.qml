import QtQuick 2.15
import "../../Singletons"
import "../Plugin"

// The auto-tile parameters of a tileset, as its plug-in describes them; json is the tileset's
// plug-in parameter text.
PluginCustomSetting {
    id: setting
    width: Theme.autoTileSettingWidth
    panelName: "TilesetAutoTileCustomSetting"
    title: qsTr("AutoTile settings")
    withCustomId: false
    emptyJsonIsDefault: true
    property var parameter: []
    descriptors: parameter

    onParameterChanged: if (!updating) changed()
}
