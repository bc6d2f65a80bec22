import QtQuick 2.15
import Brask.qel 1.0
import "CommandRows.js" as Rows

// The settings of the command kind "sceneEffect": the filter effect put on the screen.
CommandSettingPage {
    id: page
    type: ProjectData.ActionCommandSceneEffect
    // The effect goes on a layer of the scene or on one of the system layers.
    options: Rows.merged(Rows.filterEffectOptions("filterEffect."), { "layerIndex": { "choices": Rows.effectLayers } })

    // The filter effects the scene already carries, beside the command's own: they are only
    // shown here, the scene's settings edit them. A page that knows no scene shows none.
    Loader {
        objectName: "sceneFilterEffects"
        active: page.sceneId >= 0
        sourceComponent: Column {
            spacing: 2
            Text {
                color: "#e0e0e0"
                text: qsTr("Filter effects of the scene:")
            }
            Text {
                visible: effects.count === 0
                color: "#e0e0e0"
                text: qsTr("(None)")
            }
            Repeater {
                id: effects
                model: SceneFilterEffectListModel { itemId: page.sceneId }
                Text {
                    objectName: "sceneFilterEffect" + index
                    color: model.ignored ? "#808080" : "#e0e0e0"
                    text: model.name
                }
            }
        }
    }
}
