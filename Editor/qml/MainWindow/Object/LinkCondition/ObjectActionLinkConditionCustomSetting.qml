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
}
