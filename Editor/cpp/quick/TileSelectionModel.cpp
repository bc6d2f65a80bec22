/*
 * Holds the tileset id and the selected rectangles for list models over a selection. A real change
 * is stored first, then the subclass rebuilds its rows through refresh, and only then are signals
 * emitted, so listeners find the new rows.
 */
#include "TileSelectionModel.h"

#include "ProjectData.h"
#include "ProjectData/TreeItem.h"
#include "TileSelection.h"

TileSelectionModel::TileSelectionModel(QObject *parent)
    : QStandardItemModel(parent)
{
}

void TileSelectionModel::setTilesetId(int id)
{
    if (id == mTilesetId)
        return;
    mTilesetId = id;
    const bool hadSelection = !mSelection.isEmpty();
    // Cleared before refresh, or the old rectangles would be looked up in the new tileset.
    mSelection.clear();
    refresh();
    if (hadSelection)
        emit selectionChanged();
    emit tilesetIdChanged();
}

QVariant TileSelectionModel::selection() const
{
    return TileSelection::cornersOf(mSelection);
}

void TileSelectionModel::setSelection(const QVariant &selection)
{
    const QList<QRect> rects = TileSelection::rectsOf(selection);
    if (rects == mSelection)
        return;
    mSelection = rects;
    refresh();
    emit selectionChanged();
}

TilesetData *TileSelectionModel::tileset() const
{
    ProjectData *project = ProjectData::instance();
    return project && mTilesetId >= 0 ? project->collection<TilesetData>().getData(mTilesetId) : nullptr;
}
