import QtQuick 2.15
import Brask.qel 1.0
import "CommandRows.js" as Rows

// The settings of the command kind "scrollMessageShow": the scrolling text.
CommandSettingPage {
    type: ProjectData.ActionCommandScrollMessageShow
    options: ({
        "backgroundType": { "choices": [[-1, qsTr("None")], [0, qsTr("Template")], [1, qsTr("Image")]] },
        "templateId": { "choices": [[1, qsTr("Black")], [2, qsTr("White")]], "when": Rows.whenEquals("backgroundType", 0) },
        "imageId": { "when": Rows.whenEquals("backgroundType", 1) },
        "positionType": { "choices": Rows.placements(true) },
        "horzAlign": { "choices": Rows.textAlignments(true) },
        "keyId": { "when": Rows.whenOn("speedUpByKey") }
    })
}
