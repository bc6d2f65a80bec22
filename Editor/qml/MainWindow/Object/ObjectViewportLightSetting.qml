import QtQuick 2.15
import Brask.qel 1.0
import "ObjectSettingChoices.js" as Choices

// An object's fields of vision and lights.
ObjectSettingListPage {
    id: page
    objectName: "objectViewportLightSetting"
    previewable: true
    showsFocusedRow: true
    jumpKey: "viewportLightId"
    listModel: ObjectViewportLightListModel {}
    modelName: "objectViewportLightListModel"
    listTitle: qsTr("Viewport/light list")
    settingsCategory: "ObjectViewportLightSetting.leftViewItem"
    choiceWidth: 160
    getter: function(objectId, id, key) { return ProjectData.getObjectViewportLightValue(objectId, id, key) }
    setter: function(objectId, id, key, value) { ProjectData.setObjectViewportLightValue(objectId, id, key, value) }
    fields: [
        { "section": qsTr("Basic settings") },
        { "key": "name", "kind": "text" },
        { "key": "viewport", "kind": "radio",
          "choices": [[true, qsTr("Viewport"), "Viewport"], [false, qsTr("Light"), "Light"]] }]
        .concat(Choices.switchRows(page, qsTr("ViewLight"), Choices.kSwitchSteps,
            { "label": qsTr("Switch to enable a viewport/light:") }))
        .concat([
        { "section": qsTr("Shape of a viewport/light") },
        { "key": "angleRange", "label": qsTr("Width(angle):"), "kind": "number", "min": 0, "max": 360,
          "hint": qsTr("* 0 - 360 degrees") },
        { "key": "radius", "label": qsTr("Distance(radius):"), "kind": "number", "hint": qsTr("* in dots") },
        { "key": "scaleX", "label": qsTr("Scale(%):"), "sideLabel": "X", "kind": "number",
          "more": [{ "key": "scaleY", "sideLabel": "Y", "kind": "number" }] },
        { "key": "rotation", "label": qsTr("Rotation:"), "kind": "dial" },
        { "key": "coloring", "text": qsTr("Paint by a color"), "kind": "bool" },
        { "key": "a", "label": qsTr("Opacity:"), "kind": "number", "min": 0, "max": 255, "slider": "black",
          "branch": "+", "enabledBy": { "key": "coloring" } },
        { "key": "r", "label": qsTr("Color:"), "kind": "number", "min": 0, "max": 255, "slider": "red",
          "branch": "L",
          "more": [{ "key": "g", "kind": "number", "min": 0, "max": 255, "slider": "green" },
                   { "key": "b", "kind": "number", "min": 0, "max": 255, "slider": "blue" }] },
        { "note": qsTr("Option:") },
        { "key": "defocusCircumferenceFlag", "text": qsTr("Defocus circumference"), "kind": "bool" },
        { "key": "defocusCircumference", "label": "", "kind": "number", "min": 0, "max": 100, "slider": "gray" },
        { "section": qsTr("Connection") }])
        .concat(Choices.positionRows(page))
}
