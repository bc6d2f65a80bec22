/*
 * Feeds the collection base with id and name pairs read from the scene at each call, and turns an
 * id into a wrapper.
 */
#include "ScriptLayers.h"

#include "ProjectData.h"
#include "ProjectData/LayerData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/TreeItem.h"
#include "ScriptLayer.h"

ScriptLayers::ScriptLayers(int sceneId, QObject *parent)
    : ScriptCollection(parent)
    , mSceneId(sceneId)
{
    setObjectName("Vexa.layers");
}

QList<QPair<int, QString>> ScriptLayers::items() const
{
    QList<QPair<int, QString>> list;
    const SceneData *scene = ProjectData::instance()->collection<SceneData>().getData(mSceneId);
    if (!scene)
        return list;
    for (const LayerData *layer : scene->layerList)
        list.append({ layer->id, layer->name() });
    return list;
}

QObject *ScriptLayers::makeWrapper(int id)
{
    // A layer is looked up inside its scene, so the wrapper needs the scene id as well.
    return new ScriptLayer(mSceneId, id);
}
