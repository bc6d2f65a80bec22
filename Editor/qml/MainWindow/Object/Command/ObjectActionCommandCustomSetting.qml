import QtQuick 2.15
import Brask.qel 1.0
import "../../../Singletons"
import "../../Plugin"

// The settings of one plug-in action command: its description and its parameters. The kind
// names the plug-in and the entry of its command list, whose declaration gives the rows.
PluginCustomSetting {
    id: setting
    width: Theme.executionCommandSettingWidth
    panelName: "ObjectActionCommandCustomSetting"
    property int type: -1
    // The plug-in's entry for the command: {"id", "name", "description", "parameter"}; null while
    // the plug-in is not loaded or no longer declares it.
    property var info: declaration(type)
    property int selfObjectId: -1
    // A placed instance's copy shows no description; locked rows take nothing.
    property bool instanceMode: false
    property bool locked: false
    property int sceneId: -1
    property bool previewable: false
    property bool configurableHeight: false

    function declaration(kind) {
        var offset = kind - ProjectData.ActionCommandCustomHead
        if (offset < 0)
            return null
        var list = ProjectData.getPluginInfo(Math.floor(offset / ProjectData.ActionCommandPluginCustomMax), "actionCommand")
        var entry = Array.isArray(list) ? list[offset % ProjectData.ActionCommandPluginCustomMax] : null
        return entry ? entry : null
    }

    descriptors: info ? (Array.isArray(info.parameter) ? info.parameter : []) : null
    customId: info ? info.id : -1
    title: info ? String(info.name) : ""
    description: info && info.description ? String(info.description) : ""
    descriptionHeight: 78
    descriptionVisible: !instanceMode
    listEnabled: !locked
    // New variables of a parameter row go to this object, else to the common object.
    variableContainerId: Math.max(0, selfObjectId)
}
