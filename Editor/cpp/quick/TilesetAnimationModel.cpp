/*
 * Merges the keys of the selected tiles into rows ordered by time, and translates an edit of a row
 * into edits of the tiles' own keys. refresh builds the rows from the tileset record; the editing
 * methods find their row by its exact start time and then walk the selected tiles. deleteByTime
 * rebuilds the rows afterwards, while the other edits change them in place and so must keep rows
 * and record in step. A key starts where the durations before it add up to, so changing one
 * duration moves that tile's later keys.
 */
#include "TilesetAnimationModel.h"

#include "TileSelection.h"
#include "ProjectData.h"
#include "ProjectData/TileData.h"
#include "ProjectData/TilesetData.h"

#include <QDebug>
#include <QMap>

#include <vector>

namespace {

const char *const kSource = "cpp/quick/TilesetAnimationModel";
// The length of a key made for a tile without animation.
const int kNewKeyDuration = 3;

QVariantList tileRect(int x, int y, int width = 1, int height = 1)
{
    return { x, y, width, height };
}

QRect rectOf(const QVariant &value)
{
    const QVariantList r = value.toList();
    return r.size() < 4 ? QRect() : QRect(r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt());
}

// The row's "selection" is [B] when its tiles form the block of the first row moved as one.
bool movesAsOne(const QVariantList &tiles, const QVariantList &first, const QRect &firstBlock, QVariantList &block)
{
    QVariantList merged;
    if (tiles.size() != first.size() || !TilesetAnimationModel::mergeSelectionList(tiles, merged))
        return false;
    const QRect b = rectOf(merged.first());
    if (b.size() != firstBlock.size())
        return false;
    // Filling a block of the same size is not enough; each tile must also keep its place in it. If
    // the first row shows (0, 0) and (1, 0), a row showing (4, 2) and (5, 2) becomes the block [4,
    // 2, 2, 1], but one showing (5, 2) and (4, 2) stays a list of single tiles.
    for (int j = 0; j < tiles.size(); j++) {
        const QRect e = rectOf(tiles[j]), r = rectOf(first[j]);
        if (e.x() - b.x() != r.x() - firstBlock.x() || e.y() - b.y() != r.y() - firstBlock.y())
            return false;
    }
    block = merged;
    return true;
}

} // namespace

TilesetAnimationModel::TilesetAnimationModel(QObject *parent)
    : TileSelectionModel(parent)
{
    refresh();
}

QHash<int, QByteArray> TilesetAnimationModel::roleNames() const
{
    return { { Qt::DisplayRole, "name" }, { RoleIndexValue, "index" }, { RoleSelectionValue, "selection" },
             { RoleKeyValue, "key" }, { RoleTimeValue, "time" }, { RoleDurationValue, "duration" } };
}

QList<QPoint> TilesetAnimationModel::selectedTiles() const
{
    return TileSelection::tilesOf(mSelection);
}

const TileData *TilesetAnimationModel::keyedTile(const TilesetData *tileset, const QPoint &tile)
{
    const TileData *data = tileset->findTileData(tile.x(), tile.y());
    return data && data->animationKeyCount() > 0 ? data : nullptr;
}

int TilesetAnimationModel::rowOfTime(int time300) const
{
    for (int row = 0; row < rowCount(); row++) {
        if (item(row)->data(RoleTimeValue).toInt() == time300)
            return row;
    }
    return -1;
}

// The result follows the order of tiles, so entry j belongs to the same tile in every row, which
// movesAsOne relies on. A tile without keys stands for itself.
QVariantList TilesetAnimationModel::rowTiles(const TilesetData *tileset, const QList<QPoint> &tiles, int time300) const
{
    QVariantList list;
    for (const QPoint &tile : tiles) {
        if (const TileData *data = keyedTile(tileset, tile)) {
            const TileAnimationKey &key = data->tileAnimationList[data->animationKeyIndexByTime300(time300, true)];
            // The QVariant wrapper keeps the rectangle as one nested entry; appending the bare
            // list would add its four numbers one by one.
            list.append(QVariant(tileRect(key.keyTileX, key.keyTileY)));
        } else {
            list.append(QVariant(tileRect(tile.x(), tile.y())));
        }
    }
    return list;
}

void TilesetAnimationModel::refresh()
{
    removeRows(0, rowCount());
    const TilesetData *record = tileset();
    if (!record)
        return;
    struct Start {
        int count;
        int longest;
    };
    // For each start time: how many tiles start a key there, and the longest of those keys. Two
    // tiles with durations 3, 6 and 6, 3 give starts 0, 3 and 6. Only the row at 0 has its key
    // flag set, since both tiles start a key there. Each row lasts until the next start, and the
    // last one takes its longest key, here 3.
    QMap<int, Start> starts;
    const QList<QPoint> tiles = selectedTiles();
    for (const QPoint &tile : tiles) {
        const TileData *data = keyedTile(record, tile);
        if (!data) {
            // A tile without keys counts as starting one key of kNewKeyDuration at 0, so a
            // selection without animation still gets a row.
            auto it = starts.find(0);
            if (it != starts.end())
                it->count++;
            else
                starts.insert(0, { 1, kNewKeyDuration });
            continue;
        }
        int t = 0;
        for (const TileAnimationKey &key : data->tileAnimationList) {
            auto it = starts.find(t);
            if (it != starts.end())
                *it = { it->count + 1, qMax(it->longest, key.duration300) };
            else
                starts.insert(t, { 1, key.duration300 });
            t += key.duration300;
        }
    }
    const QList<int> times = starts.keys();
    QList<QVariantList> rowTileLists;
    for (int time : times)
        rowTileLists.append(rowTiles(record, tiles, time));
    QVariantList firstMerged;
    const bool firstMerges = !rowTileLists.isEmpty() && mergeSelectionList(rowTileLists.first(), firstMerged);
    const QRect firstBlock = firstMerges ? rectOf(firstMerged.first()) : QRect();
    for (int row = 0; row < times.size(); row++) {
        const int time = times[row];
        QVariantList selection = rowTileLists[row];
        QVariantList block;
        if (firstMerges && movesAsOne(selection, rowTileLists.first(), firstBlock, block))
            selection = block;
        auto *rowItem = new QStandardItem(QString::number(time));
        rowItem->setData(row, RoleIndexValue);
        rowItem->setData(selection, RoleSelectionValue);
        rowItem->setData(starts[time].count == tiles.size(), RoleKeyValue);
        rowItem->setData(time, RoleTimeValue);
        rowItem->setData(row + 1 < times.size() ? times[row + 1] - time : starts[time].longest, RoleDurationValue);
        appendRow(rowItem);
    }
}

// A row's name is its start time as decimal text, so "9" finds the row at time 9.
int TilesetAnimationModel::getIndexByName(const QString &name) const
{
    for (int row = 0; row < rowCount(); row++) {
        if (item(row)->text() == name)
            return row;
    }
    return -1;
}

// The new row starts where the last one ends and repeats its tiles and duration. If the last row
// starts at 3 and lasts 6, the new time is 9. A tile whose last key runs from 0 to 6 first has
// that key stretched to 9, so that its new key starts in line with the row.
void TilesetAnimationModel::appendNew()
{
    TilesetData *record = tileset();
    if (!record || rowCount() == 0)
        return;
    const QStandardItem *last = item(rowCount() - 1);
    const int d = last->data(RoleDurationValue).toInt();
    const int t = last->data(RoleTimeValue).toInt() + d;
    auto *rowItem = new QStandardItem(QString::number(t));
    rowItem->setData(rowCount(), RoleIndexValue);
    rowItem->setData(last->data(RoleSelectionValue), RoleSelectionValue);
    rowItem->setData(true, RoleKeyValue);
    rowItem->setData(t, RoleTimeValue);
    rowItem->setData(d, RoleDurationValue);
    qDebug() << kSource << "TilesetAnimationModel::appendNew" << __LINE__ << rowCount() << last->data(RoleSelectionValue) << t << d;
    appendRow(rowItem);
    for (const QPoint &tile : selectedTiles()) {
        if (const TileData *data = keyedTile(record, tile)) {
            // Copied, because the edits below may change the list it comes from.
            const TileAnimationKey key = data->tileAnimationList.last();
            const int start = data->animationKeyTime300(data->animationKeyCount() - 1);
            if (start + key.duration300 != t)
                record->setTileAnimationDuration300(tile.x(), tile.y(), start, t - start);
            record->setTileAnimationKey(tile.x(), tile.y(), t, key.keyTileX, key.keyTileY, d);
        } else {
            record->setTileAnimationKey(tile.x(), tile.y(), 0, tile.x(), tile.y(), d);
            record->setTileAnimationKey(tile.x(), tile.y(), t, tile.x(), tile.y(), d);
        }
    }
}

void TilesetAnimationModel::deleteByTime(int time300)
{
    TilesetData *record = tileset();
    const int row = rowOfTime(time300);
    if (!record || row < 0)
        return;
    const int rowDuration = item(row)->data(RoleDurationValue).toInt();
    // The row's length is cut out of each tile's covering key. With durations 3, 6 and 6, 3,
    // deleting the row at 0, which lasts 3, removes the first tile's first key and shortens the
    // second tile's first key from 6 to 3. Tiles without keys are left alone.
    for (const QPoint &tile : selectedTiles()) {
        const TileData *data = keyedTile(record, tile);
        if (!data)
            continue;
        const int index = data->animationKeyIndexByTime300(time300, true);
        const int start = data->animationKeyTime300(index);
        const int keyDuration = data->tileAnimationList[index].duration300;
        if (rowDuration < keyDuration)
            record->setTileAnimationDuration300(tile.x(), tile.y(), start, keyDuration - rowDuration);
        else if (rowDuration == keyDuration)
            record->removeTileAnimationKeyByTime300(tile.x(), tile.y(), time300);
        else
            qWarning() << kSource << "TilesetAnimationModel::deleteByTime" << __LINE__ << "algorithm error" << time300
                       << keyDuration << rowDuration;
    }
    refresh();
}

// Rows and keys shift by the same difference. With tiles of durations 3, 6 and 6, 3, setting the
// row at 0 from 3 to 5 moves the rows at 3 and 6 to 5 and 8, and the first keys become 5 and 8
// long, which gives the same starts.
void TilesetAnimationModel::setDuration(int time300, int duration300)
{
    TilesetData *record = tileset();
    const int row = rowOfTime(time300);
    if (!record || row < 0)
        return;
    QStandardItem *changed = item(row);
    const int delta = duration300 - changed->data(RoleDurationValue).toInt();
    changed->setData(duration300, RoleDurationValue);
    for (int later = row + 1; later < rowCount(); later++) {
        const int time = item(later)->data(RoleTimeValue).toInt() + delta;
        item(later)->setData(time, RoleTimeValue);
        // The text is the row's name, so it must follow the time for getIndexByName to find the
        // row.
        item(later)->setText(QString::number(time));
    }
    for (const QPoint &tile : selectedTiles()) {
        if (const TileData *data = keyedTile(record, tile)) {
            const int index = data->animationKeyIndexByTime300(time300, true);
            record->setTileAnimationDuration300(tile.x(), tile.y(), data->animationKeyTime300(index),
                                                data->tileAnimationList[index].duration300 + delta);
        } else if (time300 == 0) {
            record->setTileAnimationKey(tile.x(), tile.y(), 0, tile.x(), tile.y(), duration300);
        }
    }
}

void TilesetAnimationModel::updateSelection(int time300, const QVariant &selection)
{
    TilesetData *record = tileset();
    const QVariantList chosen = selection.toList();
    const int row = rowOfTime(time300);
    if (!record || chosen.isEmpty() || row < 0)
        return;
    const QRect origin = rectOf(chosen.first());
    item(row)->setData(chosen, RoleSelectionValue);
    // Only the position of the first chosen rectangle counts; each selected rectangle is laid from
    // that corner. With a selection starting at (2, 1) and an origin of (6, 4), tile (3, 2) gets
    // the key tile (7, 5).
    for (const QRect &rect : mSelection) {
        for (int x = rect.left(); x <= rect.right(); x++) {
            for (int y = rect.top(); y <= rect.bottom(); y++) {
                const int keyX = origin.x() + x - rect.x(), keyY = origin.y() + y - rect.y();
                const TileData *data = keyedTile(record, QPoint(x, y));
                if (!data) {
                    record->setTileAnimationKey(x, y, time300, keyX, keyY, kNewKeyDuration);
                    continue;
                }
                const int index = data->animationKeyIndexByTime300(time300, true);
                const int start = data->animationKeyTime300(index);
                if (start == time300) {
                    record->setTileAnimationKeyTile(x, y, time300, keyX, keyY);
                    continue;
                }
                // Split the covering key at the row's time.
                const int end = start + data->tileAnimationList[index].duration300;
                // The end was read before this call changes the duration. A key from 0 to 9 split
                // at 3 leaves 3 units before the row and 6 in the new key. If the key ends before
                // the row, it is stretched up to it and the new key gets kNewKeyDuration.
                record->setTileAnimationDuration300(x, y, start, time300 - start);
                record->setTileAnimationKey(x, y, time300, keyX, keyY, time300 < end ? end - time300 : kNewKeyDuration);
            }
        }
    }
    // The rows are not rebuilt here, so the key flags keep their values until refresh runs.
    emit selectionChanged();
}

bool TilesetAnimationModel::mergeSelectionList(const QVariantList &list, QVariantList &out)
{
    // A single entry is its own result and is passed on without a look at its numbers.
    if (list.size() == 1) {
        out = list;
        return true;
    }
    if (list.isEmpty())
        return false;
    QRect box;
    for (const QVariant &item : list)
        box = box.united(rectOf(item));
    // The grid is sized from the rectangles: refuse what no tileset can hold.
    const qint64 area = qint64(box.width()) * box.height();
    if (box.isEmpty() || area > TilesetData::kMaxTileCells)
        return false;
    // Each cell is counted once, so overlapping rectangles still merge if they leave no gap.
    // Single tiles at (0, 0), (1, 0) and (0, 1) span a box of 4 cells but mark 3, so they are
    // refused, and out stays as it was.
    std::vector<char> marks(size_t(area), 0);
    qint64 count = 0;
    for (const QVariant &item : list) {
        const QRect r = rectOf(item).intersected(box);
        for (int y = r.top(); y <= r.bottom(); y++) {
            for (int x = r.left(); x <= r.right(); x++) {
                char &mark = marks[size_t(qint64(y - box.top()) * box.width() + (x - box.left()))];
                if (!mark) {
                    mark = 1;
                    count++;
                }
            }
        }
    }
    if (count != area)
        return false;
    out = { QVariant(tileRect(box.x(), box.y(), box.width(), box.height())) };
    return true;
}
