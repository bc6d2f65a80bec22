import QtQuick 2.15
import Brask.qel 1.0
import "CommandRows.js" as Rows

// The settings of the command kind "sceneEffectRemove": which screen effects go.
CommandSettingPage {
    type: ProjectData.ActionCommandSceneEffectRemove
    // The effects of a layer of the scene or of one of the system layers.
    options: ({ "layerIndex": { "choices": Rows.effectLayers } })
}
