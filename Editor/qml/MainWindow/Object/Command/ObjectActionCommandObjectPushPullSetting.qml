import QtQuick 2.15
import Brask.qel 1.0
import "CommandRows.js" as Rows

// The settings of the command kind "objectPushPull": the range that pushes or pulls objects.
CommandSettingPage {
    type: ProjectData.ActionCommandObjectPushPull
    options: Rows.merged(Rows.targetOptions(false), {
        "effectRangeBaseConnectId": { "when": Rows.whenOn("effectRangeBaseConnect") },
        "directionType": { "choices": [qsTr("An angle"), qsTr("The display direction")] },
        "angle": { "when": Rows.whenEquals("directionType", 0) },
        "rectangleDistance": { "when": Rows.whenOn("rectangle") },
        "rectangleHeight": { "when": Rows.whenOn("rectangle") },
        "circleDistance": { "when": Rows.whenOff("rectangle") },
        "arcAngle": { "when": Rows.whenOff("rectangle") },
        "effectDirection": { "row": "angle" },
        "nearValue": { "when": Rows.whenOn("distanceEffect") },
        "farValue": { "when": Rows.whenOn("distanceEffect") }
    })
}
