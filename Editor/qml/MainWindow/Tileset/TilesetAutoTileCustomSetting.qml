import QtQuick 2.15
import Brask.qel 1.0
import "../../QtControls"
import "../../Controls"
import "../../Singletons"
import "../Plugin"

// The auto-tile parameters of a tileset, as its plug-in describes them. json is the tileset's
// plug-in parameter text: {"valueJson": the value list as text, "embeddedSetting": [...]}.
Column {
    id: setting
    width: Theme.autoTileSettingWidth
    spacing: 2
    readonly property string defaultJson: "{\"customId\": -1, \"valueJson\": \"[]\"}"
    property string json: defaultJson
    property string resetJson: "[]"
    property var parameter: []
    property string valueString: "[]"
    property bool updating: false
    property alias model: paramModel

    signal changed()

    function updateResetJson() {
        if (!parameter || parameter.length === 0) {
            resetJson = JSON.stringify({ "customId": -1, "valueJson": "[]" })
            return
        }
        var values = parameter.map(function(p) { return { "id": p.id, "value": p.defaultValue } })
        resetJson = JSON.stringify({ "valueJson": JSON.stringify(values) })
    }

    function updateSettings() {
        updating = true
        if (json === "" || json === "null")
            json = defaultJson
        var paramText = JSON.stringify(parameter || [])
        if (paramModel.paramString !== paramText)
            paramModel.paramString = paramText
        try {
            var read = JSON.parse(json)
            if (read && read.valueJson !== undefined)
                valueString = read.valueJson
        } catch (e) {
            console.log("TilesetAutoTileCustomSetting.updateSettings: json error: " + json + " " + e)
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
            embedded = []
        }
        json = JSON.stringify({ "valueJson": valueString, "embeddedSetting": embedded })
    }

    function reset() {
        json = resetJson
        updateSettings()
    }

    onParameterChanged: {
        updateResetJson()
        if (!updating)
            changed()
    }
    onValueStringChanged: if (!updating) changed()

    PluginParameterListModel {
        id: paramModel
        onValueStringChanged: if (!setting.updating) setting.valueString = valueString
    }

    OpenCloseHeader {
        id: header
        width: parent.width
        headerName: qsTr("AutoTile settings")
    }
    Repeater {
        model: header.contentVisible ? paramModel : null
        delegate: Row {
            spacing: 2
            Text {
                width: 160
                height: 24
                verticalAlignment: Text.AlignVCenter
                color: "#e0e0e0"
                elide: Text.ElideRight
                text: model.name
            }
            PluginParamItem {
                objectName: "autoTileParam_" + model.id
                width: 160
                height: 24
                listModel: paramModel
                paramId: model.id
                paramType: model.type
                paramDecimals: model.decimals
                paramCustom: model.custom
                paramEmbedInfo: model.embedInfo
                paramMinimumValue: model.minimumValue
                paramMaximumValue: model.maximumValue
                valueJson: model.value
                onValueChanged: paramModel.updateValue(paramId, value)
            }
        }
    }
}
