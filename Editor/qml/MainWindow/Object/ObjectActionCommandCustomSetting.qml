import QtQuick 2.15
import "../../Singletons"
import "../Plugin"

// The settings of one plug-in action command: its description and its parameters.
PluginCustomSetting {
    id: setting
    width: Theme.executionCommandSettingWidth
    panelName: "ObjectActionCommandCustomSetting"
    // The plug-in's entry for the command: {"id", "name", "description", "parameter"}.
    property var info: null
    property int type: -1
    property int selfObjectId: -1
    // A command of an object instance in a scene shows no description.
    property bool sceneInstance: false
    property bool locked: false
    property int sceneId: -1
    property bool previewable: false
    property bool configurableHeight: false

    descriptors: info ? (Array.isArray(info.parameter) ? info.parameter : []) : null
    customId: info ? info.id : -1
    title: info ? String(info.name) : ""
    description: info && info.description ? String(info.description) : ""
    descriptionHeight: 78
    descriptionVisible: !sceneInstance
    listEnabled: !locked
}
