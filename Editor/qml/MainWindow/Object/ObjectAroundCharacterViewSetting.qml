import QtQuick 2.15
import Brask.qel 1.0
import "ObjectSettingChoices.js" as Choices

// How an object shows while a tile or another object overlaps it.
ObjectSettingRecordPage {
    id: page
    objectName: "objectAroundCharacterViewSetting"
    previewable: true
    getter: function(objectId, key) { return ProjectData.getObjectAroundCharacterViewValue(objectId, key) }
    setter: function(objectId, key, value) { ProjectData.setObjectAroundCharacterViewValue(objectId, key, value) }
    fields: [
        { "key": "tileOn", "label": qsTr("When a tile overlaps on this object"), "kind": "bool" },
        { "key": "objectOn", "label": qsTr("When another object overlaps on this object"), "kind": "bool" },
        { "key": "viewType", "label": qsTr("View:"), "kind": "radio",
          "choices": [[0, qsTr("Paint this object with a color"), "PaintWithAColor"],
                      [1, qsTr("Make transparent around this object"), "MakeTransparentAround", { "covers": [1, 2] }],
                      [1, qsTr("Circlar"), "Circular", { "branch": "+" }],
                      [2, qsTr("Rectangular"), "Rectangular", { "branch": "L" }]] },
        { "key": "multiplyFill", "label": qsTr("Multiply by color"), "kind": "bool", "enabledBy": { "key": "viewType", "value": 0 } },
        { "key": "fillA", "label": qsTr("Opacity:"), "kind": "number", "min": 0, "max": 255, "slider": "black", "enabledBy": { "key": "viewType", "value": 0 } },
        { "key": "fillR", "label": qsTr("Color:"), "kind": "number", "min": 0, "max": 255, "slider": "red", "enabledBy": { "key": "viewType", "value": 0 } },
        { "key": "fillG", "label": "", "kind": "number", "min": 0, "max": 255, "slider": "green", "enabledBy": { "key": "viewType", "value": 0 } },
        { "key": "fillB", "label": "", "kind": "number", "min": 0, "max": 255, "slider": "blue", "enabledBy": { "key": "viewType", "value": 0 } },
        { "key": "fillColor", "label": "", "kind": "color", "keys": ["fillR", "fillG", "fillB", "fillA"], "keepsOpacity": true,
          "swatch": { "width": 64, "height": 64, "radius": 16 }, "clickOpens": true,
          "step": "setObjectAroundCharacterView fillColor", "enabledBy": { "key": "viewType", "value": 0 } },
        { "key": "transparency", "label": qsTr("Transparency:"), "kind": "number", "min": 0, "max": 100, "slider": "black",
          "enabledBy": { "key": "viewType", "values": [1, 2] } },
        { "key": "width", "label": qsTr("Size:"), "sideLabel": "X", "kind": "number", "enabledBy": { "key": "viewType", "values": [1, 2] },
          "more": [{ "key": "height", "sideLabel": "Y", "kind": "number" }] }]
}
