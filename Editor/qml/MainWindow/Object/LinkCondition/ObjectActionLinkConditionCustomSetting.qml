import QtQuick 2.15
import Brask.qel 1.0
import "../../../Singletons"
import "../../Plugin"

// The settings of one plug-in link condition: its description and its parameters.
PluginDeclarationSetting {
    id: setting
    width: Theme.linkConditionSettingWidth
    panelName: "ObjectActionLinkConditionCustomSetting"
    category: "linkCondition"
    kindHead: ProjectData.LinkConditionCustomHead
    kindMax: ProjectData.LinkConditionPluginCustomMax
    descriptionVisible: true
    // New variables of a parameter row go to the acting object, else to the project.
    variableContainerId: Math.max(0, selfObjectId)
    // Another entry of the plug-in is another condition.
    onInfoChanged: if (!updating) changed()
}
