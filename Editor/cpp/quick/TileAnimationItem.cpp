/*
 * Turns elapsed clock time into play time for each selected tile and draws the tile its current
 * key names. rebuild makes a state per tile and a layout from the tileset, image and selection,
 * and raises generation counters. Timer ticks run through onTimerTimeout, advance and advanceTile,
 * which change those states and ask for a repaint. updatePaintNode compares the counters with what
 * it last built and either shifts source rectangles or builds new nodes.
 */
#include "TileAnimationItem.h"

#include "ProjectData/TreeItem.h"
#include "TileSelection.h"
#include "DeleteResourceRunnable.h"
#include "ProjectData.h"
#include "ProjectData/ImageData.h"
#include "ProjectData/TileData.h"
#include "ProjectData/TilesetData.h"

#include <QDebug>
#include <QSGSimpleRectNode>
#include <QSGSimpleTextureNode>

namespace {

const char *const kSource = "cpp/quick/TileAnimationItem";
// Ticks only sample the clock; the play time follows the time that passed.
const int kTickInterval = 10;

// The list is indexed without a check, so callers pass only tiles that have keys: setTime tests
// the key count, advanceTile the total length.
QPoint keyTile(const TileData &tile, int time300)
{
    const TileAnimationKey &key = tile.tileAnimationList[tile.animationKeyIndexByTime300(time300, true)];
    return QPoint(key.keyTileX, key.keyTileY);
}

int totalLength(const TileData &tile)
{
    int total = 0;
    for (const TileAnimationKey &key : tile.tileAnimationList)
        total += qMax(0, key.duration300);
    return total;
}

} // namespace

TileAnimationItem::TileAnimationItem(QQuickItem *parent)
    : QuickItem(parent)
{
    setFlag(ItemHasContents);
    setImplicitSize(16, 16);
    setScale(1.0);
    setTransformOrigin(TopLeft);
    mTimer.setInterval(kTickInterval);
    connect(&mTimer, &QTimer::timeout, this, &TileAnimationItem::onTimerTimeout);
    if (ProjectData *project = ProjectData::instance()) {
        connect(project, &ProjectData::tileWidthChanged, this, &TileAnimationItem::rebuild);
        connect(project, &ProjectData::tileHeightChanged, this, &TileAnimationItem::rebuild);
    }
}

TileAnimationItem::~TileAnimationItem()
{
    qDebug() << kSource << "TileAnimationItem::~TileAnimationItem" << __LINE__;
    // The base destructors can no longer reach this class's override, so the texture has to be
    // handed over here.
    releaseResources();
}

void TileAnimationItem::setScaling(double scaling)
{
    // The negated comparison refuses NaN as well as zero and negative values.
    if (qFuzzyCompare(scaling, mScaling) || !(scaling > 0))
        return;
    mScaling = scaling;
    emit scalingChanged();
    setScale(scaling);
    updateImplicitSize();
}

void TileAnimationItem::setTilesetId(int id)
{
    if (id == mTilesetId)
        return;
    mTilesetId = id;
    rebuild();
    emit tilesetIdChanged();
}

void TileAnimationItem::setSelection(const QVariant &selection)
{
    if (TileSelection::numbersOf(selection) == TileSelection::numbersOf(mSelection))
        return;
    mSelection = selection;
    mSelectionRects = TileSelection::rectsOf(selection);
    rebuild();
    emit selectionChanged();
}

void TileAnimationItem::setRepeat(bool repeat)
{
    if (repeat == mRepeat)
        return;
    mRepeat = repeat;
    emit repeatChanged();
}

TilesetData *TileAnimationItem::tileset() const
{
    ProjectData *project = ProjectData::instance();
    return project && mTilesetId >= 0 ? project->collection<TilesetData>().getData(mTilesetId) : nullptr;
}

QSize TileAnimationItem::tileSize() const
{
    ProjectData *project = ProjectData::instance();
    return project ? QSize(project->getTileWidth(), project->getTileHeight()) : QSize();
}

void TileAnimationItem::rebuild()
{
    const TilesetData *record = tileset();
    ProjectData *project = ProjectData::instance();
    const ImageData *image = record && project ? project->collection<ImageData>().getData(record->imageId()) : nullptr;
    const QImage picture = image ? image->image() : QImage();
    // Copies of an unchanged QImage share a cache key, so a rebuild that gets the same picture
    // keeps its texture instead of uploading it again.
    if (picture.cacheKey() != mImage.cacheKey())
        mImageGeneration++;
    mImage = picture;
    const QSize tile = tileSize();
    // Whole tiles only: an image 70 pixels wide with 16 pixel tiles has 4 columns. A tile size of
    // zero gives an empty grid, and nothing is laid out.
    mHorzTileCount = tile.width() > 0 ? mImage.width() / tile.width() : 0;
    mVertTileCount = tile.height() > 0 ? mImage.height() / tile.height() : 0;

    mTileStates.clear();
    mLayout.clear();
    QRect box;
    // Only tiles of the image are drawn; a damaged selection cannot ask for more.
    const QRect grid(0, 0, mHorzTileCount, mVertTileCount);
    for (const QRect &rect : mSelectionRects)
        box = box.united(rect.intersected(grid));
    for (const QRect &rect : mSelectionRects) {
        const QRect inside = rect.intersected(grid);
        for (int x = inside.left(); x <= inside.right(); x++) {
            for (int y = inside.top(); y <= inside.bottom(); y++) {
                // With 8 columns, tile (3, 2) gets the key 19; setTime and advance turn it back
                // with 19 % 8 = 3 and 19 / 8 = 2. The keys hold only for this column count, so the
                // states are rebuilt together with it.
                const int index = y * mHorzTileCount + x;
                mTileStates.insert(index, { 0, QPoint(x, y) });
                mLayout.append({ index, QPoint(x - box.left(), y - box.top()) });
            }
        }
    }
    mLayoutBox = box;
    mLayoutGeneration++;
    updateImplicitSize();
    update();
}

void TileAnimationItem::updateImplicitSize()
{
    const QSize tile = tileSize();
    if (mLayoutBox.isEmpty() || mImage.isNull())
        setImplicitSize(16, 16);
    else
        setImplicitSize(mLayoutBox.width() * tile.width() * mScaling, mLayoutBox.height() * tile.height() * mScaling);
}

// Play goes on from the times the tiles already hold; only the clock and the count of units handed
// out begin at zero.
void TileAnimationItem::play()
{
    if (mTimer.isActive())
        return;
    mClock.start();
    mPlayedUnits = 0;
    mTimer.start();
}

void TileAnimationItem::stop()
{
    mTimer.stop();
    setTime(0);
}

void TileAnimationItem::setTime(int time300)
{
    // Clock and count are reset as a pair: a restarted clock against the old count would give
    // negative units, and the tiles would stand still until it caught up.
    if (mTimer.isActive()) {
        mClock.restart();
        mPlayedUnits = 0;
    }
    const TilesetData *record = tileset();
    if (!record || mHorzTileCount <= 0)
        return;
    bool changed = false;
    for (auto it = mTileStates.begin(); it != mTileStates.end(); ++it) {
        it->time300 = time300;
        const TileData *tile = record->findTileData(it.key() % mHorzTileCount, it.key() / mHorzTileCount);
        if (tile && tile->animationKeyCount() > 0) {
            it->shown = keyTile(*tile, time300);
            changed = true;
        }
    }
    if (changed)
        update();
}

// While the new time stays inside the current key, only the time moves and the shown tile is left
// alone. With keys of 3 and 6 units (total 9), a tile at time 2 moved by 2 reaches 4 and shows the
// second key. Moved by 10 it reaches 12, which becomes 3 when repeating, or 8 and finished when
// not.
bool TileAnimationItem::advanceTile(const TileData &tile, int units, bool repeat, TileState &state)
{
    const int total = totalLength(tile);
    if (total <= 0)
        return true;
    const int index = tile.animationKeyIndexByTime300(state.time300, true);
    const int start = tile.animationKeyTime300(index);
    // Summed in 64 bits, since units may be as large as INT_MAX.
    const qint64 time = qint64(state.time300) + units;
    if (time - start < tile.tileAnimationList[index].duration300) {
        state.time300 = int(time);
        return false;
    }
    if (repeat) {
        state.time300 = int(time % total);
    } else if (time >= total) {
        // Stays on the last unit of its last key.
        state.time300 = total - 1;
        state.shown = keyTile(tile, state.time300);
        return true;
    } else {
        state.time300 = int(time);
    }
    state.shown = keyTile(tile, state.time300);
    return false;
}

bool TileAnimationItem::advance(int units)
{
    const TilesetData *record = tileset();
    // Without its tileset the preview waits; the tileset may come back (undo).
    if (!record || units <= 0)
        return true;
    if (mHorzTileCount <= 0)
        return mRepeat;
    bool allFinished = true;
    bool changed = false;
    for (auto it = mTileStates.begin(); it != mTileStates.end(); ++it) {
        const TileData *tile = record->findTileData(it.key() % mHorzTileCount, it.key() / mHorzTileCount);
        // Tiles without keys do not count as unfinished, so they cannot keep a play without repeat
        // going.
        if (!tile || tile->animationKeyCount() == 0)
            continue;
        const QPoint before = it->shown;
        if (!advanceTile(*tile, units, mRepeat, *it))
            allFinished = false;
        changed = changed || it->shown != before;
    }
    if (changed)
        update();
    return mRepeat || !allFinished;
}

void TileAnimationItem::onTimerTimeout()
{
    // Units due since the clock started, less those already handed out, so rounding losses do not
    // add up: at 11, 22 and 34 ms the totals are 3, 6 and 10, giving steps of 3, 3 and 4.
    const qint64 units = mClock.elapsed() * 300 / 1000 - mPlayedUnits;
    if (units <= 0)
        return;
    mPlayedUnits += units;
    if (!advance(int(qMin<qint64>(units, INT_MAX))))
        mTimer.stop();
}

QSGNode *TileAnimationItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    const QSize tile = tileSize();
    if (mTexture && mTextureGeneration != mImageGeneration) {
        delete mTexture;
        mTexture = nullptr;
    }
    if (!mTexture && !mImage.isNull() && window()) {
        mTexture = window()->createTextureFromImage(mImage);
        mTextureGeneration = mImageGeneration;
    }
    // With layout and texture unchanged, only nodes whose tile changed get a new source rectangle.
    // rebuild raises the layout generation whenever it raises the image generation, so nodes using
    // a texture deleted above are not kept, even if the new one gets the same address.
    if (oldNode && mBuiltGeneration == mLayoutGeneration && mBuiltTexture == mTexture) {
        for (auto it = mNodes.constBegin(); it != mNodes.constEnd(); ++it) {
            const QPoint shown = mTileStates.value(it.key()).shown;
            if (shown == mNodeShown.value(it.key()))
                continue;
            it.value()->setSourceRect(shown.x() * tile.width(), shown.y() * tile.height(), tile.width(), tile.height());
            mNodeShown[it.key()] = shown;
        }
        return oldNode;
    }
    // Deleting the root deletes its child nodes too, so the pointers in mNodes must go with it.
    // The texture survives, as QSGSimpleTextureNode does not own it by default.
    delete oldNode;
    mNodes.clear();
    mNodeShown.clear();
    mBuiltGeneration = mLayoutGeneration;
    mBuiltTexture = mTexture;
    auto *root = new QSGNode;
    if (!mTexture) {
        root->appendChildNode(new QSGSimpleRectNode(boundingRect(), Qt::transparent));
        return root;
    }
    for (const QPair<int, QPoint> &entry : mLayout) {
        auto *node = new QSGSimpleTextureNode;
        node->setTexture(mTexture);
        node->setFiltering(QSGTexture::Linear);
        node->setRect(entry.second.x() * tile.width(), entry.second.y() * tile.height(), tile.width(), tile.height());
        const QPoint shown = mTileStates.value(entry.first).shown;
        node->setSourceRect(shown.x() * tile.width(), shown.y() * tile.height(), tile.width(), tile.height());
        root->appendChildNode(node);
        mNodes.insert(entry.first, node);
        mNodeShown.insert(entry.first, shown);
    }
    return root;
}

void TileAnimationItem::releaseResources()
{
    if (mTexture)
        disposeResources(std::make_unique<DeleteResourceRunnable>(mTexture));
    // With both pointers null, the next paint that creates a texture finds it different from
    // mBuiltTexture and builds new nodes.
    mTexture = nullptr;
    mBuiltTexture = nullptr;
}
