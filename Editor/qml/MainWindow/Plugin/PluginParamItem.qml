import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0
import "../../QtControls"
import "../../Controls"
import "../../Singletons"
import "../../Js/ResourceTree.js" as ResourceTree

// The value control of one plug-in parameter, made for its type. A value the user chooses
// comes out of valueChanged; the host passes it to its model's updateValue.
Item {
    id: paramItem
    property int paramId: -1
    property int paramType: -1
    property int paramDecimals: 0
    property string paramCustom: ""
    property string paramEmbedInfo: ""
    property string valueJson: ""
    property real paramMinimumValue: -Infinity
    property real paramMaximumValue: Infinity
    // The list model, for its type constants.
    property var listModel: null
    property var control: null
    // The value as parsed when the control was made.
    property var mValue: undefined
    property var mEmbed: ({})

    signal valueChanged(var value)

    // The project's tree of each id type, with "None" first.
    function idTreeJson(type) {
        var trees = {}
        trees[listModel.TypeSceneId] = function() { return ProjectData.getSceneTreeJson() }
        trees[listModel.TypeTilesetId] = function() { return ProjectData.getTilesetTreeJson() }
        trees[listModel.TypeImageId] = function() { return ProjectData.getImageTreeJson(false) }
        trees[listModel.TypeFontId] = function() { return ProjectData.getFontTreeJson() }
        trees[listModel.TypeTextId] = function() { return ProjectData.getTextTreeJson() }
        trees[listModel.TypeMovieId] = function() { return ProjectData.getMovieTreeJson() }
        trees[listModel.TypeBgmId] = function() { return ProjectData.getBgmTreeJson() }
        trees[listModel.TypeSeId] = function() { return ProjectData.getSeTreeJson() }
        trees[listModel.TypeVoiceId] = function() { return ProjectData.getVoiceTreeJson() }
        trees[listModel.TypeVariableId] = function() { return ProjectData.getObjectVariableTreeJson() }
        trees[listModel.TypeSwitchId] = function() { return ProjectData.getObjectSwitchTreeJson() }
        trees[listModel.TypeAnimOnlyId] = function() { return ProjectData.getAnimOnlyTreeJson() }
        trees[listModel.TypeObjectId] = function() { return ProjectData.getObjectTreeJson() }
        trees[listModel.TypeAnimationId] = function() { return ProjectData.getAnimationTreeJson(-1) }
        trees[listModel.TypePortalId] = function() { return ProjectData.getPortalTreeJson() }
        return ResourceTree.withNone(trees[type](), qsTr("None"), "PluginParamItem.idTreeJson")
    }

    function componentFor(type) {
        if (type === listModel.TypeString) return stringComponent
        if (type === listModel.TypeMultiLineString) return multiLineComponent
        if (type === listModel.TypeNumber) return numberComponent
        if (type === listModel.TypeJson) return jsonComponent
        if (type >= listModel.TypeCustomId && type <= listModel.TypePortalId) return menuComponent
        if (type === listModel.TypeEmbedded)
            return mEmbed.sourceType === listModel.TypeImageId ? embeddedImageComponent : embeddedComponent
        if (type === listModel.TypeEmbeddedEditable && mEmbed.sourceType === listModel.TypeTextId) {
            if (mEmbed.reference === "text") return embeddedTextComponent
            if (mEmbed.reference === "fontId") return embeddedFontComponent
        }
        if (type === listModel.TypeEmbedded || type === listModel.TypeEmbeddedEditable) return embeddedComponent
        console.log("Unknown type: " + type)
        return null
    }

    function updateSettings() {
        if (control)
            control.destroy()
        control = null
        if (!listModel)
            return
        try {
            mValue = JSON.parse(valueJson)
            mEmbed = paramEmbedInfo === "" ? {} : JSON.parse(paramEmbedInfo)
        } catch (e) {
            console.log("PluginParamItem.updateSettings: json error: " + valueJson + " " + paramEmbedInfo + " " + e)
            return
        }
        var component = componentFor(paramType)
        if (component)
            control = component.createObject(paramItem)
    }

    function setValue(text) {
        if (!control || !control.setShown)
            return
        try {
            control.setShown(JSON.parse(text))
        } catch (e) {
            console.log("PluginParamItem.setValue: json error: " + text + " " + JSON.stringify(mValue) + " " + e)
        }
    }

    Component.onCompleted: updateSettings()
    onParamTypeChanged: updateSettings()
    onListModelChanged: updateSettings()

    Component {
        id: stringComponent
        Rectangle {
            anchors.fill: parent
            color: "white"
            function setShown(value) { input.text = String(value) }
            TextInput {
                id: input
                objectName: "pluginParamString"
                anchors.fill: parent
                anchors.margins: 2
                clip: true
                selectByMouse: true
                text: String(paramItem.mValue)
                onTextChanged: if (activeFocus) paramItem.valueChanged(text)
            }
        }
    }
    Component {
        id: multiLineComponent
        Q.TextArea {
            anchors.fill: parent
            objectName: "pluginParamText"
            wrapMode: TextEdit.Wrap
            text: String(paramItem.mValue)
            function setShown(value) { text = String(value) }
            onTextChanged: if (activeFocus) paramItem.valueChanged(text)
        }
    }
    Component {
        id: numberComponent
        SpinBox {
            objectName: "pluginParamNumber"
            anchors.fill: parent
            decimals: paramItem.paramDecimals
            minimumValue: paramItem.paramMinimumValue
            maximumValue: paramItem.paramMaximumValue
            value: Number(paramItem.mValue)
            function setShown(shown) { value = Number(shown) }
            onEditingFinished: paramItem.valueChanged(value)
        }
    }
    Component {
        id: jsonComponent
        Q.TextArea {
            objectName: "pluginParamJson"
            anchors.fill: parent
            wrapMode: TextEdit.Wrap
            property bool valid: true
            textColor: valid ? "black" : "red"
            Component.onCompleted: text = String(paramItem.mValue)
            function setShown(value) { text = String(value) }
            onTextChanged: {
                // An empty text is no JSON either.
                try {
                    JSON.parse(text)
                    valid = true
                } catch (e) {
                    valid = false
                }
                if (activeFocus)
                    paramItem.valueChanged(text)
            }
        }
    }
    Component {
        id: menuComponent
        PopupMenuButton {
            objectName: "pluginParamMenu"
            anchors.fill: parent
            buttonEnabled: true
            itemTreeJson: paramItem.paramType === paramItem.listModel.TypeCustomId ? paramItem.paramCustom
                                                                               : paramItem.idTreeJson(paramItem.paramType)
            // Showing the stored value is no choice of the user's.
            property bool shown: false
            Component.onCompleted: {
                itemId = parseInt(paramItem.mValue)
                shown = true
            }
            function setShown(value) {
                shown = false
                itemId = parseInt(value)
                shown = true
            }
            onItemIdChanged: if (shown) paramItem.valueChanged(itemId)
        }
    }
    // The image an ImageId parameter names, fitted into the box over a checkerboard.
    Component {
        id: embeddedImageComponent
        Rectangle {
            objectName: "pluginParamImage"
            anchors.fill: parent
            border.color: "black"
            color: "transparent"
            property int imageId: parseInt(paramItem.mValue)
            function setShown(value) { imageId = parseInt(value) }
            TransparentChecker { anchors.fill: parent; anchors.margins: 1 }
            // The item's own scale fits the picture into the box, keeping its proportions.
            ImageItem {
                id: paramImage
                x: 1
                y: 1
                imageId: parent.imageId
                scale: imageWidth > 0 && imageHeight > 0
                       ? Math.min((parent.width - 2) / imageWidth, (parent.height - 2) / imageHeight) : 1
            }
        }
    }
    // The text of the text resource the source parameter names, reported as JSON text.
    Component {
        id: embeddedTextComponent
        Q.TextArea {
            objectName: "pluginParamEmbeddedText"
            anchors.fill: parent
            text: String(paramItem.mValue)
            function setShown(value) { text = String(value) }
            onEditingFinished: paramItem.valueChanged(JSON.stringify(text))
        }
    }
    Component {
        id: embeddedFontComponent
        PopupMenuButton {
            objectName: "pluginParamEmbeddedFont"
            anchors.fill: parent
            buttonEnabled: true
            itemTreeJson: paramItem.idTreeJson(paramItem.listModel.TypeFontId)
            property bool shown: false
            Component.onCompleted: {
                itemId = parseInt(paramItem.mValue)
                shown = true
            }
            function setShown(value) {
                shown = false
                itemId = parseInt(value)
                shown = true
            }
            onItemIdChanged: if (shown) paramItem.valueChanged(JSON.stringify(itemId))
        }
    }
    // Where no view fits (and on the plug-in page, which shows no embedded views): a red square.
    Component {
        id: embeddedComponent
        Rectangle {
            objectName: "pluginParamEmbedded"
            width: 16
            height: 16
            anchors.verticalCenter: parent.verticalCenter
            color: "red"
        }
    }
}
