import QtQuick 2.15
import "../../Singletons"
import "../Plugin"

// The settings of one plug-in link condition: its description and its parameters.
PluginCustomSetting {
    id: setting
    width: Theme.linkConditionSettingWidth
    panelName: "ObjectActionLinkConditionCustomSetting"
    // The plug-in's entry for the condition: {"id", "name", "description", "parameter"}.
    property var info: null
    property int type: -1
    property int selfObjectId: -1

    descriptors: info ? (Array.isArray(info.parameter) ? info.parameter : []) : null
    customId: info ? info.id : -1
    title: info ? String(info.name) : ""
    description: info && info.description ? String(info.description) : ""
    descriptionVisible: true
    variableContainerId: selfObjectId

    onInfoChanged: if (!updating) changed()
}
