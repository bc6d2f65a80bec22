import QtQuick 2.15
import Brask.qel 1.0
import "CommandRows.js" as Rows

// The settings of the command kind "scrollMessageShow": the scrolling text.
CommandSettingPage {
    type: ProjectData.ActionCommandScrollMessageShow
    options: ({
        "imageId": { "when": Rows.whenEquals("backgroundType", 1) },
        "keyId": { "when": Rows.whenOn("speedUpByKey") }
    })
}
