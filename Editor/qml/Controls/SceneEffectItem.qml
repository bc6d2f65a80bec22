import QtQuick 2.15
import Brask.qel 1.0
import "../ShaderEffects"

// A scene drawn with a list of filter effects, as the game would show it: the whole-screen effects
// (layer -1) over the background (layer -2) and the layers, each with its own effects applied in
// the order of the list. refresh() takes the filter effect list's JSON text,
// [ { "layerIndex": n, "filterEffect": {...} }, ... ]. The drawing is put together from the fixed
// components below; where the scene graph has no shaders (the software backend) the scene shows
// without its effects.
Item {
    id: sceneEffectItem
    property int sceneId: -1
    // Puts each overlay image into a texture layer of its own before it is drawn over the scene.
    property bool tilingWrapping: false
    // Seconds since the preview was shown; drives the noise.
    property real time: 0
    // The settings of the last refresh, read by the built effects for their parameters.
    property var params: []
    // How often the drawing has been put together anew.
    readonly property alias buildCount: built.buildCount

    readonly property int horzScreenCount: sceneId >= 0 ? ProjectData.getSceneDataValue(sceneId, "horzScreenCount") || 1 : 1
    readonly property int vertScreenCount: sceneId >= 0 ? ProjectData.getSceneDataValue(sceneId, "vertScreenCount") || 1 : 1
    implicitWidth: ProjectData.screenWidth * horzScreenCount
    implicitHeight: ProjectData.screenHeight * vertScreenCount
    // Another scene needs another drawing, whatever the next list holds.
    onSceneIdChanged: built.builtKinds = null

    function refresh(json) {
        var settings = parsedSettings(json)
        var kinds = settings.map(function (setting) { return setting.layerIndex + ":" + setting.filterEffect.effectType })
        if (built.builtKinds === null || built.builtKinds.join() !== kinds.join())
            rebuild(settings, kinds)
        params = settings
    }

    // The list in the text, or an empty list when the text is not one.
    function parsedSettings(json) {
        var list
        try {
            list = JSON.parse(json)
        } catch (error) {
            console.warn("SceneEffectItem: unreadable filter effect list:", error)
            return []
        }
        if (!Array.isArray(list)) {
            console.warn("SceneEffectItem: the filter effect list is not a list")
            return []
        }
        return list.map(function (entry) {
            var setting = entry !== null && typeof entry === "object" ? entry : {}
            var effect = setting.filterEffect
            return { layerIndex: Number(setting.layerIndex),
                     filterEffect: effect !== null && typeof effect === "object" ? effect : {} }
        })
    }

    function rebuild(settings, kinds) {
        if (built.tree) {
            built.tree.visible = false
            built.tree.destroy()
        }
        var tree = treeComponent.createObject(frame)
        var images = settings.map(function (setting, index) {
            if (setting.filterEffect.effectType !== 8)
                return null
            built.imageCount++
            return imageComponent.createObject(tree, { settingIndex: index, objectName: "img" + built.imageCount })
        })
        var screen = wrapped(tree, -1, settings, images)
        bgComponent.createObject(wrapped(screen, -2, settings, images))
        var layerCount = sceneId >= 0 ? ProjectData.getSceneLayerNameList(sceneId).length : 0
        for (var layer = layerCount - 1; layer >= 0; layer--)
            layerComponent.createObject(wrapped(screen, layer, settings, images), { layerIndex: layer })
        built.tree = tree
        built.builtKinds = kinds
        built.buildCount++
    }

    // The innermost of the nested effect stages of one target, or the parent when it has none:
    // the first effect is applied to the element itself, each further one to the result so far.
    function wrapped(parentItem, target, settings, images) {
        var holder = parentItem
        for (var index = settings.length - 1; index >= 0; index--) {
            var type = settings[index].filterEffect.effectType
            if (settings[index].layerIndex !== target || !built.knownType(type))
                continue
            holder = stageComponent.createObject(holder, { settingIndex: index, effectType: type,
                                                           imageSource: images[index] })
        }
        return holder
    }

    QtObject {
        id: built
        property Item tree: null
        property var builtKinds: null
        property int buildCount: 0
        property int imageCount: 0

        function knownType(type) {
            return typeof type === "number" && type >= 0 && type <= 9 && type === Math.floor(type)
        }
    }

    Timer {
        interval: 16
        repeat: true
        running: sceneEffectItem.visible
        onTriggered: sceneEffectItem.time += 0.016
    }

    Item {
        id: frame
        width: sceneEffectItem.implicitWidth
        height: sceneEffectItem.implicitHeight
        clip: true
    }

    Component {
        id: treeComponent
        Item {
            width: frame.width
            height: frame.height
        }
    }

    Component {
        id: bgComponent
        LayoutBgItem {
            sceneId: sceneEffectItem.sceneId
        }
    }

    Component {
        id: layerComponent
        SceneItem {
            sceneId: sceneEffectItem.sceneId
        }
    }

    // The picture of an image effect, the source its stage draws over the scene.
    Component {
        id: imageComponent
        Item {
            id: imageHolder
            property int settingIndex: -1
            readonly property var effect: (sceneEffectItem.params[settingIndex] || {}).filterEffect || {}
            readonly property string fileName: effect.imageId >= 0 ? ProjectData.getImageDataValue(effect.imageId, "filename") || "" : ""
            // What the shader samples: the bare image (which it repeats itself), or the tiled
            // picture rendered into a layer.
            readonly property Item picture: sceneEffectItem.tilingWrapping ? imageHolder : image
            width: effect.imagePlacement === 2 ? frame.width : image.implicitWidth
            height: effect.imagePlacement === 2 ? frame.height : image.implicitHeight
            // Drawn under the scene, which covers it.
            layer.enabled: sceneEffectItem.tilingWrapping
            Image {
                id: image
                anchors.fill: parent
                source: imageHolder.fileName !== "" ? SystemService.getUrlFromLocalFile(imageHolder.fileName) : ""
                fillMode: Image.Tile
                horizontalAlignment: Image.AlignLeft
                verticalAlignment: Image.AlignTop
            }
        }
    }

    // One effect applied to everything inside.
    Component {
        id: stageComponent
        Item {
            id: stage
            property int settingIndex: -1
            property int effectType: -1
            property Item imageSource: null
            readonly property var effect: (sceneEffectItem.params[settingIndex] || {}).filterEffect || {}
            width: frame.width
            height: frame.height
            // An image effect without a picture draws nothing, as in the game.
            layer.enabled: GraphicsInfo.shaderType === GraphicsInfo.GLSL
                           && (effectType !== 8 || (imageSource !== null && imageSource.fileName !== ""))
            layer.effect: [noise, mosaic, monochrome, sepia, negaPosiReverse, defocus, chromaticAberration,
                           darkness, imageOverlay, fill][effectType] || null

            // A setting from 0 to max as a strength from 0 to 1.
            function amount(key, max) {
                return Math.min(1, Math.max(0, (Number(effect[key]) || 0) / max))
            }

            Component {
                id: noise
                NoiseShaderEffect { intensity: stage.amount("noise", 100); time: sceneEffectItem.time }
            }
            Component {
                id: mosaic
                MosaicShaderEffect { intensity: stage.amount("mosaic", 100) }
            }
            Component {
                id: monochrome
                MonochromeShaderEffect { intensity: stage.amount("monochrome", 100) }
            }
            Component {
                id: sepia
                SepiaShaderEffect { intensity: stage.amount("sepia", 100) }
            }
            Component {
                id: negaPosiReverse
                NegaPosiReverseShaderEffect { intensity: stage.amount("negaPosiReverse", 100) }
            }
            Component {
                id: defocus
                DefocusShaderEffect { intensity: stage.amount("defocus", 100) }
            }
            Component {
                id: chromaticAberration
                ChromaticAberrationShaderEffect { intensity: stage.amount("chromaticAberration", 100) }
            }
            Component {
                id: darkness
                DarknessShaderEffect { intensity: stage.amount("darkness", 100) }
            }
            Component {
                id: imageOverlay
                ImageShaderEffect {
                    imgAlpha: 1 - stage.amount("imageTransparency", 100)
                    imgPlacement: Number(stage.effect.imagePlacement) || 0
                    imgSource: stage.imageSource.picture
                }
            }
            Component {
                id: fill
                RgbaShaderEffect {
                    intensity: stage.amount("fillA", 255)
                    rgb: Qt.vector3d(stage.amount("fillR", 255), stage.amount("fillG", 255), stage.amount("fillB", 255))
                }
            }
        }
    }
}
