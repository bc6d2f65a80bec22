import QtQuick 2.15
import Brask.qel 1.0
import "../../Controls"
import "../../Singletons"

// What the custom setting panels of plug-in commands, link conditions and auto tiles share:
// the parameter rows of the plug-in's descriptors, and json, the setting they hand back:
// {"customId", "valueJson": the value list as text, "embeddedSetting": [...]}, the auto-tile
// setting without "customId".
Column {
    id: panel
    spacing: 2
    readonly property string defaultJson: "{\"customId\": -1, \"valueJson\": \"[]\"}"
    property string json: defaultJson
    property string resetJson: defaultJson
    property string valueString: "[]"
    property bool updating: false
    // The plug-in's parameter descriptors; null: none (no entry chosen).
    property var descriptors: null
    property int customId: -1
    property bool withCustomId: true
    // A setting never stored starts from the default; elsewhere an empty setting is an error
    // and the values shown stay.
    property bool emptyJsonIsDefault: false
    property string title: ""
    property string description: ""
    property real descriptionHeight: descriptionText.implicitHeight + 8
    property bool descriptionVisible: false
    property alias listEnabled: parameterPanel.enabled
    property alias variableContainerId: parameterPanel.variableContainerId
    property alias model: paramModel
    property string panelName: "PluginCustomSetting"

    signal changed()

    function descriptorList() {
        return Array.isArray(descriptors) ? descriptors : []
    }

    function setting(valueJson, extra) {
        var made = withCustomId ? { "customId": customId, "valueJson": valueJson } : { "valueJson": valueJson }
        if (extra !== undefined)
            made.embeddedSetting = extra
        return JSON.stringify(made)
    }

    function updateResetJson() {
        if (descriptors === null || (!withCustomId && descriptorList().length === 0)) {
            resetJson = defaultJson
            return
        }
        resetJson = setting(JSON.stringify(descriptorList().map(function(d) {
            return d.defaultValue === undefined ? { "id": d.id } : { "id": d.id, "value": d.defaultValue }
        })))
    }

    function updateSettings() {
        updating = true
        if (emptyJsonIsDefault && json === "")
            json = defaultJson
        var paramText = JSON.stringify(descriptorList())
        if (paramModel.paramString !== paramText)
            paramModel.paramString = paramText
        try {
            var read = JSON.parse(json)
            if (read && typeof read.valueJson === "string")
                valueString = read.valueJson
        } catch (e) {
            console.log(panelName + ".updateSettings: json error: " + json + " " + e)
        }
        paramModel.valueString = valueString
        paramModel.refresh()
        updating = false
    }

    function updateJson() {
        var embedded = []
        try {
            embedded = JSON.parse(paramModel.getEmbeddedSettinJson())
        } catch (e) {
            console.log(panelName + ".updateJson: embedded settings: " + e)
        }
        json = setting(valueString, embedded)
    }

    function reset() {
        json = resetJson
        updateSettings()
    }

    onDescriptorsChanged: updateResetJson()
    onCustomIdChanged: updateResetJson()
    onValueStringChanged: if (!updating) changed()

    PluginParameterListModel {
        id: paramModel
        onValueStringChanged: if (!panel.updating && panel.descriptors !== null) panel.valueString = valueString
    }

    OpenCloseHeader {
        id: header
        width: panel.width
        headerName: panel.title
    }
    Text {
        id: descriptionText
        width: panel.width
        height: panel.descriptionHeight
        visible: header.contentVisible && panel.descriptionVisible
        wrapMode: Text.WordWrap
        color: "#e0e0e0"
        text: panel.description
    }
    PluginParameterPanel {
        id: parameterPanel
        visible: header.contentVisible
        listModel: paramModel
    }
}
