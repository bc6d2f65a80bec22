import QtQuick 2.15
import Brask.qel 1.0
import "../../QtControls"
import "../../Js/Tutorial.js" as Tutorial

// The parameter rows of a custom setting panel (commands, conditions, auto tiles): each row a
// name, its value control and, where the parameter asks for one, a "New" button that makes a
// text or a variable and chooses it.
Column {
    id: panel
    spacing: 2
    property var listModel: null
    // The object a new variable belongs to (0: the project's).
    property int variableContainerId: 0

    Repeater {
        model: panel.listModel
        delegate: Row {
            id: row
            spacing: 4
            Text {
                width: 160
                height: 24
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                color: "#e0e0e0"
                text: model.name
            }
            PluginParamItem {
                id: paramItem
                objectName: "customParam_" + model.id
                width: embedWidth(paramEmbedInfo, 160)
                height: embedHeight(paramEmbedInfo, 24)
                listModel: panel.listModel
                paramId: model.id
                paramType: model.type
                paramDecimals: model.decimals
                paramCustom: model.custom
                paramEmbedInfo: model.embedInfo
                paramMinimumValue: model.minimumValue
                paramMaximumValue: model.maximumValue
                valueJson: model.value
                onValueChanged: panel.listModel.updateValue(paramId, value)
                // Values the model derives again (embedded views) show at once.
                property string shownValue: model.value
                onShownValueChanged: setValue(shownValue)

                // Embedded views take the size they ask for, with room for their border: an
                // image's one-pixel frame, a text box's frame and margin; a font menu none.
                // The red square of any other source keeps the plain cell (-1: no size).
                function embedBorder(info) {
                    if (paramType === listModel.TypeEmbedded)
                        return info.sourceType === listModel.TypeImageId ? 2 : -1
                    if (paramType !== listModel.TypeEmbeddedEditable || info.sourceType !== listModel.TypeTextId)
                        return -1
                    if (info.reference === "text")
                        return 4
                    return info.reference === "fontId" ? 0 : -1
                }
                function embedSize(text, key, fallback) {
                    try {
                        var info = text === "" ? {} : JSON.parse(text)
                        var border = embedBorder(info)
                        return border >= 0 && info[key] > 0 ? info[key] + border : fallback
                    } catch (e) {
                        return fallback
                    }
                }
                function embedWidth(text, fallback) { return embedSize(text, "width", fallback) }
                function embedHeight(text, fallback) { return embedSize(text, "height", fallback) }
            }
            Button {
                objectName: "customParamNewButton_" + model.id
                width: 48
                height: 24
                text: qsTr("New")
                visible: model.withNewButton === true
                onClicked: {
                    Tutorial.report("onButtonClicked", "New")
                    var made = -1
                    if (model.type === panel.listModel.TypeTextId)
                        made = applicationWindow.addText(panel)
                    else if (model.type === panel.listModel.TypeVariableId)
                        made = applicationWindow.addVariable(panel.variableContainerId, panel)
                    if (typeof made === "number" && made >= 0) {
                        panel.listModel.updateValue(model.id, made)
                        paramItem.updateSettings()
                    }
                }
            }
        }
    }
}
