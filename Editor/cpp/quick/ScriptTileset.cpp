/*
 * Serves scripts from the tileset record found by id at each call; without a record the ids read
 * -1 and the animation calls do nothing. The animation calls walk a rectangle of tiles and change
 * the record tile by tile, leaving out those outside the grid.
 */
#include "ScriptTileset.h"

#include "ProjectData.h"
#include "ScriptSupport.h"
#include "tool/JsonWrapper.h"
#include "ProjectData/AutoTileLayout.h"
#include "ProjectData/TilesetData.h"
#include "ProjectData/TreeItem.h"

#include <QJSEngine>
#include <QJsonDocument>

namespace {

bool inGrid(const TilesetData *record, int x, int y)
{
    return x >= 0 && x < record->horzTileCount() && y >= 0 && y < record->vertTileCount();
}

} // namespace

ScriptTileset::ScriptTileset(int tilesetId, QObject *parent)
    : ScriptRecord(tilesetId, "Vexa.tileset", parent)
{
}

TilesetData *ScriptTileset::tileset() const
{
    return ProjectData::instance()->collection<TilesetData>().getData(mRecordId);
}

const NameData *ScriptTileset::nameRecord() const
{
    return tileset();
}

int ScriptTileset::imageId() const
{
    const TilesetData *record = tileset();
    return record ? record->imageId() : -1;
}

int ScriptTileset::getPluginId() const
{
    const TilesetData *record = tileset();
    return record ? record->pluginId() : -1;
}

QJSValue ScriptTileset::getPluginParam() const
{
    const TilesetData *record = tileset();
    if (!record)
        return QJSValue(QJSValue::NullValue);
    // The stored text becomes part of a larger JSON object that is parsed as a whole, so a bad
    // value list makes the whole parse fail.
    QJsonDocument param = QJsonDocument::fromJson(AutoTileLayout::pluginParam(mRecordId, record->pluginParam()).toUtf8());
    // A stored value list that is no JSON array leaves the plug-in an empty one.
    if (!param.isObject())
        param = QJsonDocument::fromJson(AutoTileLayout::pluginParam(mRecordId, QString()).toUtf8());
    return ScriptSupport::jsonToJSValue(JsonWrapper(param.object()));
}

void ScriptTileset::clearAnimation(int x, int y, int width, int height)
{
    TilesetData *record = tileset();
    if (!record)
        return;
    // A width or height of 0 or less runs no pass; a rectangle hanging over the edge is cleared
    // only where it lies inside.
    for (int j = 0; j < height; j++) {
        for (int i = 0; i < width; i++) {
            if (inGrid(record, x + i, y + j))
                record->clearTileAnimation(x + i, y + j);
        }
    }
}

void ScriptTileset::appendAnimation(int x, int y, int width, int height, int ax, int ay, int duration300)
{
    TilesetData *record = tileset();
    if (!record)
        return;
    for (int j = 0; j < height; j++) {
        for (int i = 0; i < width; i++) {
            if (!inGrid(record, x + i, y + j))
                continue;
            // Each axis falls back on its own: in a tileset 8 columns wide, ax 7 and i 1 give
            // column 8, which becomes 0, while a row inside the grid stays as computed.
            const int sourceX = ax + i < record->horzTileCount() && ax + i >= 0 ? ax + i : 0;
            const int sourceY = ay + j < record->vertTileCount() && ay + j >= 0 ? ay + j : 0;
            record->appendTileAnimationKey(x + i, y + j, duration300, sourceX, sourceY);
        }
    }
}
