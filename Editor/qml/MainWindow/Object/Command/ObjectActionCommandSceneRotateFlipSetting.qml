import QtQuick 2.15
import Brask.qel 1.0
import "CommandRows.js" as Rows

// The settings of the command kind "sceneRotateFlip": how the screen turns or flips.
CommandSettingPage {
    type: ProjectData.ActionCommandSceneRotateFlip
    options: ({ "rotation": { "when": Rows.whenOn("rotationFlag") } })
}
