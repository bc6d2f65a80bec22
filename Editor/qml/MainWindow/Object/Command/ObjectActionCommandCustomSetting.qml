import QtQuick 2.15
import Brask.qel 1.0
import "../../../Singletons"
import "../../Plugin"

// The settings of one plug-in action command: its description and its parameters.
PluginDeclarationSetting {
    id: setting
    width: Theme.executionCommandSettingWidth
    panelName: "ObjectActionCommandCustomSetting"
    category: "actionCommand"
    kindHead: ProjectData.ActionCommandCustomHead
    kindMax: ProjectData.ActionCommandPluginCustomMax
    // A placed instance's copy shows no description; locked rows take nothing.
    property bool instanceMode: false
    property bool locked: false
    property int sceneId: -1
    property bool previewable: false
    property bool configurableHeight: false

    descriptionHeight: 78
    descriptionVisible: !instanceMode
    listEnabled: !locked
    // New variables of a parameter row go to the project.
    variableContainerId: 0
}
