import QtQuick 2.15

// A scene with filter effects, fitted to its width, made only while it is shown. refresh() takes
// the effect list's JSON text; the last one is drawn again whenever the preview is made anew.
Loader {
    id: preview
    property int sceneId: -1
    property bool shown: true
    property string json: "[  ]"

    function refresh(text) {
        json = text
        if (item)
            item.refresh(json)
    }

    objectName: "filterEffectPreview"
    active: shown && sceneId >= 0
    width: 320
    height: item ? Math.round(item.implicitHeight * item.scale) : 0
    clip: true
    sourceComponent: SceneEffectItem {
        sceneId: preview.sceneId
        width: implicitWidth
        height: implicitHeight
        transformOrigin: Item.TopLeft
        scale: preview.width / Math.max(1, implicitWidth)
    }
    onLoaded: item.refresh(json)
}
