import QtQuick 2.15
import Brask.qel 1.0
import "CommandRows.js" as Rows

// The settings of the command kind "messageShow": the text or variable shown in a window.
CommandSettingPage {
    type: ProjectData.ActionCommandMessageShow
    options: ({
        "textId": { "when": Rows.whenOn("textFlag") },
        "variableObjectId": { "when": Rows.whenOff("textFlag") },
        "variableQualifierId": { "when": Rows.whenOff("textFlag") },
        "variableId": { "when": Rows.whenOff("textFlag") },
        "digitFlag": { "when": Rows.whenOff("textFlag") },
        "digits": { "when": Rows.whenOff("textFlag") },
        "zeroPadding": { "when": Rows.whenOff("textFlag") },
        "comma": { "when": Rows.whenOff("textFlag") },
        "withoutDecimalPlaces": { "when": Rows.whenOff("textFlag") },
        "windowType": { "choices": [[-1, qsTr("None")], [0, qsTr("Template")], [1, qsTr("Image")]] },
        "templateId": { "choices": [[0, qsTr("White frame")], [1, qsTr("Black")], [2, qsTr("White")]],
                        "when": Rows.whenEquals("windowType", 0) },
        "imageId": { "when": Rows.whenEquals("windowType", 1) },
        "positionType": { "choices": Rows.placements(true) },
        "horzAlign": { "choices": Rows.textAlignments(true) }, "vertAlign": { "choices": Rows.textAlignments(false) },
        "duration300": { "when": Rows.whenOff("durationUnlimited") },
        "keyId": { "when": Rows.whenOn("closeByKey") }
    })
}
