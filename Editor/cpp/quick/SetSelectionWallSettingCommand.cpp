/*
 * Applies one wall change to a list of tiles and takes it back from saved bytes. redo works out
 * each new byte from the tile's current one, undo writes the stored bytes, and both end by marking
 * the item's walls dirty. The tileset is looked up by id each time, so one that is gone is
 * skipped.
 */
#include "SetSelectionWallSettingCommand.h"

#include "ProjectData.h"
#include "ProjectData/TilesetData.h"
#include "ProjectData/TreeItem.h"
#include "TilesetImageItem.h"

namespace TilesetImageItemNs {

namespace {

TilesetData *findTileset(int tilesetId)
{
    ProjectData *project = ProjectData::instance();
    return project ? project->collection<TilesetData>().getData(tilesetId) : nullptr;
}

} // namespace

SetSelectionWallSettingCommand::SetSelectionWallSettingCommand(int wallIndex, int value, int tilesetId,
                                                               const QList<TileWalls> &tiles, TilesetImageItem *item)
    : mWallIndex(wallIndex)
    , mValue(value)
    , mTilesetId(tilesetId)
    , mTiles(tiles)
    , mItem(item)
{
    setText(QString("SetSelectionWallSetting(<selection>, %1, %2)").arg(wallIndex).arg(value));
}

int SetSelectionWallSettingCommand::newWalls(int oldWalls, int wallIndex, int value)
{
    if (wallIndex < 0)
        return value;
    // The bit is cleared and then filled from value, which must be 0 or 1: old walls 5 with index
    // 1 and value 1 give 7, with index 2 and value 0 give 1.
    return (oldWalls & ~(1 << wallIndex)) | (value << wallIndex);
}

void SetSelectionWallSettingCommand::redo()
{
    if (TilesetData *tileset = findTileset(mTilesetId)) {
        for (const TileWalls &tile : qAsConst(mTiles)) {
            const int current = tileset->getTileValue(tile.tileX, tile.tileY, "wallSetting").toInt();
            tileset->setWallSetting(tile.tileX, tile.tileY, newWalls(current, mWallIndex, mValue), true);
        }
    }
    finish();
}

void SetSelectionWallSettingCommand::undo()
{
    if (TilesetData *tileset = findTileset(mTilesetId)) {
        for (auto it = mTiles.crbegin(); it != mTiles.crend(); ++it)
            tileset->setWallSetting(it->tileX, it->tileY, it->oldWalls, true);
    }
    finish();
}

void SetSelectionWallSettingCommand::finish()
{
    // The QPointer turns null when the item is destroyed, which can happen while the command is
    // still kept for undo.
    if (mItem)
        mItem->markWallsDirty();
}

} // namespace TilesetImageItemNs
