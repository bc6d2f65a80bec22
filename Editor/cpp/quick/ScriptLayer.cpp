/*
 * Finds the layer by scene id and layer id on each script call, so a deleted scene or layer gives
 * null instead of a stale pointer. Reads build a fresh script object from the tile; writes change
 * the tile first and then announce it with the layer's index, which the same lookup supplies.
 */
#include "ScriptLayer.h"

#include "ProjectData.h"
#include "ProjectData/LayerData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/TreeItem.h"

#include <QDebug>
#include <QJSEngine>

namespace {

// The layer and its index in its scene; null when either is gone.
LayerData *findLayer(int sceneId, int layerId, int *index)
{
    const SceneData *scene = ProjectData::instance()->collection<SceneData>().getData(sceneId);
    if (!scene)
        return nullptr;
    // The index is written only on a match, so callers start it at -1.
    for (int i = 0; i < scene->layerList.size(); i++) {
        if (scene->layerList[i]->id == layerId) {
            *index = i;
            return scene->layerList[i];
        }
    }
    return nullptr;
}

} // namespace

ScriptLayer::ScriptLayer(int sceneId, int layerId, QObject *parent)
    : QObject(parent)
    , mSceneId(sceneId)
    , mLayerId(layerId)
{
    setObjectName("Vexa.layer");
}

QJSValue ScriptLayer::getTileInfo(int x, int y) const
{
    int index = -1;
    const LayerData *layer = findLayer(mSceneId, mLayerId, &index);
    if (!layer || !layer->isInGrid(x, y))
        return QJSValue(QJSValue::NullValue);
    const LayerData::TileData *tile = layer->tileData(x, y);
    ProjectData *project = ProjectData::instance();
    QJSValue info = project->lockAndGetScriptEngine()->newObject();
    project->unlockScriptEngine();
    info.setProperty("tilesetId", tile->tilesetId);
    // With a negative tileset id the stored tile position is not passed on; the script sees 0, 0.
    info.setProperty("tileX", tile->tilesetId < 0 ? 0 : tile->tileX);
    info.setProperty("tileY", tile->tilesetId < 0 ? 0 : tile->tileY);
    return info;
}

QJSValue ScriptLayer::setSubtileInfo(int sx, int sy, int subtileX, int subtileY)
{
    qDebug() << "cpp/quick/ScriptLayer" << "ScriptLayer::setSubtileInfo" << __LINE__ << sx << sy << subtileX << subtileY;
    int index = -1;
    LayerData *layer = findLayer(mSceneId, mLayerId, &index);
    if (!layer)
        return QJSValue(QJSValue::NullValue);
    // The sign tests are needed because -1 / 2 is 0 in C++: subtile -1 would otherwise pass as
    // column 0.
    if (sx < 0 || sy < 0 || !layer->isInGrid(sx / 2, sy / 2))
        return false;
    const int x = sx / 2;
    const int y = sy / 2;
    // For sx 5 and sy 2 this is tile (2, 1), quarter (1, 0).
    layer->tileData(x, y)->setSubtile(mSceneId, mLayerId, x, y, sx % 2, sy % 2, subtileX, subtileY);
    emit ProjectData::instance()->sceneLayerTileChanged(mSceneId, index, x, y);
    return true;
}
