import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Qt.labs.settings 1.0 as L
import Brask.qel 1.0
import "../../QtControls"
import "../../Singletons"
import "../../Dialog"
import "../../Js/Tutorial.js" as Tutorial

// One additional display edited whole: open(json, callback) shows its values, OK hands the
// edited JSON text to callback, Cancel drops the edits.
Window {
    id: dialog
    objectName: "ObjectAdditionalDisplaySettingDialog"
    title: qsTr("Display a text or a variable value")
    width: 320
    height: 240
    modality: Qt.WindowModal
    color: Theme.window1
    property var values: ({})
    property var callback: null
    // The object and display being edited (-1: a new one), for the preview.
    property int objectId: -1
    property int additionalDisplayId: -1

    // The record's id and hide flag as the dialog was opened with them (a new record has neither).
    property var opened: ({})

    // A new display's values, in the order a record's keys are written.
    readonly property var defaults: ({
        "showText": false, "textId": -1, "textColorR": 0, "textColorG": 0, "textColorB": 0, "textColorA": 255,
        "paramDisplayType": 1, "variableObjectId": -1, "variableId": -1, "useParentVariable": false,
        "paramTextColorR": 0, "paramTextColorG": 0, "paramTextColorB": 0, "paramTextColorA": 255,
        "paramTextFontId": -1, "paramGaugeColorR": 0, "paramGaugeColorG": 255, "paramGaugeColorB": 0,
        "paramGaugeColorA": 255, "paramGaugeBgColorR": 0, "paramGaugeBgColorG": 0, "paramGaugeBgColorB": 0,
        "paramGaugeBgColorA": 255, "adjustX": 0, "adjustY": 0, "scaleX": 100, "scaleY": 100, "rotation": 0.0 })

    function open(json, callback) {
        var read = {}
        var given = {}
        try {
            given = json === "" ? {} : JSON.parse(json)
            opened = { "id": given.id, "hide": given.hide }
        } catch (error) {
            // The fields keep what they show.
            console.log("ObjectAdditionalDisplaySettingDialog.updateSettings(): ", json, error)
            given = values
        }
        for (var key in defaults)
            read[key] = given[key] !== undefined ? given[key] : defaults[key]
        values = read
        updateDotSize()
        dialog.callback = callback
        reloadForms()
        visible = true
    }

    // The record as JSON text: the id first and the hide flag last, as opened, the fields between.
    function jsonText() {
        var written = {}
        if (opened.id !== undefined)
            written.id = opened.id
        for (var key in defaults)
            written[key] = values[key]
        if (opened.hide !== undefined)
            written.hide = opened.hide
        return JSON.stringify(written)
    }

    function accept() {
        Tutorial.report("onOkDialog", dialog)
        visible = false
        if (callback)
            callback(jsonText())
    }

    function cancel() {
        Tutorial.report("onCancelDialog", dialog)
        visible = false
    }

    // "New" beside the text menu: a text resource made from the text dialog in one step, then
    // chosen. A game without a language has nowhere to write the text.
    function createText() {
        Tutorial.report("onButtonClicked", "New")
        var codes = ProjectData.getGameInformationDataValue("language") || []
        if (codes.length === 0)
            return
        textDialog.text = ""
        textDialog.callback = function() {
            var id = applicationWindow.createResource("addText()", function() {
                var made = ProjectData.addText()
                if (typeof made === "string" || made < 0)
                    return made
                ProjectData.setTextDataValue(made, "fontId", textDialog.fontId)
                ProjectData.setTextDataValue(made, "letterSpacing", textDialog.letterSpacing)
                ProjectData.setTextDataValue(made, "lineSpacing", textDialog.lineSpacing)
                ProjectData.setTextDataValue2(made, "text", String(codes[0]), textDialog.text)
                return made
            }, dialog)
            if (id < 0)
                return
            values.textId = id
            reloadForms()
            textDialog.close()
        }
        textDialog.show()
    }

    TextDialog { id: textDialog }

    // "owner/variable", the owner -2 being the edited object; "None" for either that is not set.
    function variableText() {
        var owner = values.variableObjectId, variable = values.variableId
        var ownerId = owner === Gui.SelfObject ? objectId : owner
        var none = qsTr("None")
        return (ownerId >= 0 ? String(ProjectData.getObjectDataValue(ownerId, "name")) : none) + "/"
                + (variable >= 0 && ownerId >= 0 ? String(ProjectData.getVariableDataValue(ownerId, variable, "name")) : none)
    }

    // The variable dialog takes the owner, the variable and the parent option over.
    function chooseVariable() {
        variableDialog.objectId = objectId
        variableDialog.open(values, function(chosen) {
            for (var key in chosen)
                values[key] = chosen[key]
            reloadForms()
            variableDialog.close()
        })
    }

    ObjectAdditionalDisplayVariableDialog { id: variableDialog }

    // The size of the display at its scales, from the 26 x 14 of a display at 100 %.
    property string dotSize: ""
    // The size in dots lies between the scale and the rotation, each form around it read anew.
    function reloadForms() {
        form.reload()
        rotationForm.reload()
    }
    function updateDotSize() {
        dotSize = qsTr("X: %1  Y: %2").arg(Math.ceil(26 * values.scaleX / 100)).arg(Math.ceil(14 * values.scaleY / 100))
    }

    function store(key, value) {
        values[key] = value
        if (key === "scaleX" || key === "scaleY")
            updateDotSize()
    }

    // Where the user last left it, and how large.
    L.Settings {
        category: "ObjectAdditionalDisplaySettingDialog.root"
        property alias x: dialog.x
        property alias y: dialog.y
        property alias width: dialog.width
        property alias height: dialog.height
    }

    Q.ScrollView {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: buttons.top; margins: 8 }
        // F6 while a field holds the keys.
        Keys.onPressed: dialog.dispatchShortcut(event)
        Column {
            ObjectSettingForm {
                id: form
                read: function(key) { return dialog.values[key] }
                undoable: false
                setter: function(key, value) { dialog.store(key, value) }
                fields: [
                    // Each radio button has the rows it enables under it.
                    { "key": "showText", "kind": "radio", "choices": [[true, qsTr("Show text"), "ShowText"]] },
                    { "key": "textId", "label": qsTr("Text:"), "kind": "menu", "tree": function() { return ProjectData.getTextTreeJson() },
                      "create": function() { dialog.createText() }, "createHint": qsTr("* creates a new text"),
                      "enabledBy": { "key": "showText" } },
                    { "key": "textColor", "label": qsTr("Color of text:"), "kind": "color", "step": "",
                      "keys": ["textColorR", "textColorG", "textColorB", "textColorA"], "enabledBy": { "key": "showText" } },
                    { "key": "showText", "kind": "radio", "choices": [[false, qsTr("Variable value"), "ShowVariable"]] },
                    { "key": "variable", "label": qsTr("Variable:"), "kind": "box",
                      "text": function() { return dialog.variableText() }, "open": function() { dialog.chooseVariable() },
                      "enabledBy": { "key": "showText", "value": false } },
                    { "key": "paramDisplayType", "kind": "radio", "choices": [[0, qsTr("Show by text"), "ShowText", { "branch": "+" }]],
                      "enabledBy": { "key": "showText", "value": false } },
                    { "key": "paramTextColor", "label": qsTr("Color of text:"), "kind": "color", "step": "",
                      "keys": ["paramTextColorR", "paramTextColorG", "paramTextColorB", "paramTextColorA"],
                      "enabledBy": { "key": "paramDisplayType", "value": 0 } },
                    { "key": "paramTextFontId", "label": qsTr("Font"), "kind": "menu", "tree": function() { return ProjectData.getFontTreeJson() },
                      "enabledBy": { "key": "paramDisplayType", "value": 0 } },
                    { "key": "paramDisplayType", "kind": "radio", "choices": [[1, qsTr("Show gauge"), "ShowGauge", { "branch": "+" }]],
                      "enabledBy": { "key": "showText", "value": false } },
                    { "key": "paramGaugeColor", "label": qsTr("Color of gauge:"), "kind": "color", "step": "",
                      "keys": ["paramGaugeColorR", "paramGaugeColorG", "paramGaugeColorB", "paramGaugeColorA"],
                      "enabledBy": { "key": "paramDisplayType", "value": 1 } },
                    { "key": "paramGaugeBgColor", "label": qsTr("Background color of gauge:"), "kind": "color", "step": "",
                      "keys": ["paramGaugeBgColorR", "paramGaugeBgColorG", "paramGaugeBgColorB", "paramGaugeBgColorA"],
                      "enabledBy": { "key": "paramDisplayType", "value": 1 } },
                    { "subheading": qsTr("Adjust layout") },
                    { "key": "adjustX", "label": qsTr("Offset:"), "sideLabel": qsTr("X:"), "kind": "number",
                      "more": [{ "key": "adjustY", "sideLabel": qsTr("Y:"), "kind": "number" }] },
                    { "key": "scaleX", "label": qsTr("Scale(%):"), "sideLabel": qsTr("X:"), "kind": "number", "min": 0, "decimals": 0,
                      "more": [{ "key": "scaleY", "sideLabel": qsTr("Y:"), "kind": "number", "min": 0, "decimals": 0 }] }]
            }
            Row {
                spacing: 8
                Label { width: 200; text: qsTr("Size in dots:") }
                Label { objectName: "sizeInDots"; text: dialog.dotSize }
            }
            ObjectSettingForm {
                id: rotationForm
                read: form.read
                undoable: false
                setter: form.setter
                fields: [{ "key": "rotation", "label": qsTr("Rotation:"), "kind": "dial", "min": -99999999, "max": 99999999 }]
            }
        }
    }

    Row {
        id: buttons
        spacing: 8
        anchors { right: parent.right; bottom: parent.bottom; margins: 8 }
        // The runtime shows the display as edited, before OK. F6 in the dialog presses it: the
        // main window gets no keys while the dialog is open.
        ObjectPreviewButton {
            objectId: dialog.objectId
            shortcutWindow: dialog
            settingCallback: function() {
                ProjectData.setObjectDataValue(dialog.objectId, "setPreviewAdditionalDisplay",
                                               JSON.stringify({ "id": dialog.additionalDisplayId, "json": dialog.jsonText() }))
            }
        }
        Button { objectName: "okButton"; text: qsTr("OK"); onClicked: dialog.accept() }
        Button { objectName: "cancelButton"; text: qsTr("Cancel"); onClicked: dialog.cancel() }
    }
}
