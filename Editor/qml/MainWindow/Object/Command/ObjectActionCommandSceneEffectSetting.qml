import QtQuick 2.15
import Brask.qel 1.0
import "CommandRows.js" as Rows

// The settings of the command kind "sceneEffect": the filter effect put on the screen.
CommandSettingPage {
    type: ProjectData.ActionCommandSceneEffect
    // The effect goes on a layer of the scene or on one of the system layers.
    options: Rows.merged(Rows.filterEffectOptions("filterEffect."), { "layerIndex": { "choices": Rows.effectLayers } })
}
