/*
 * Shows an image cut into tiles as a Qt Quick item, and reads or edits the attributes of the
 * selected tiles in the tileset record. The property setters store a value, raise the generation
 * counters of what it affects and ask for a repaint; updatePaintNode() then compares the rebuild
 * and image counters to choose between a new node tree and an update of the old one.
 * updateLayout() settles the image, tile counts and implicit size beforehand, from the plugin's
 * answer or else from the image size. The attribute getters sum up the values of all selected
 * tiles, with special answers for mixed ones.
 */
#include "TilesetImageItem.h"

#include "ProjectData/TreeItem.h"
#include "TileSelection.h"
#include "ProjectData.h"
#include "ProjectData/ImageData.h"
#include "ProjectData/TilesetData.h"
#include "SetSelectionWallSettingCommand.h"
#include "TilesetAnimationModel.h"
#include "TilesetImageNode.h"
#include "UndoRedo.h"

#include <QDebug>

#include <algorithm>

namespace {

const char *const kSource = "cpp/quick/TilesetImageItem";
// In milliseconds: 100 phases of 10 make one pulse last about a second.
const int kEmphasisInterval = 10;
const int kEmphasisPhases = 100;

using TilesetImageItemNs::SetSelectionWallSettingCommand;

// Without a project this is QSize(), which is -1 by -1, so callers must test for a positive size
// before dividing by it.
QSize projectTileSize()
{
    ProjectData *project = ProjectData::instance();
    return project ? QSize(project->getTileWidth(), project->getTileHeight()) : QSize();
}

// The entry with every field of its kind, typed as the defaults are; a member the entry
// lacks (an older or hand-written file) takes its default.
QJsonObject completeEntry(const QJsonObject &entry, const QJsonObject &defaults)
{
    QJsonObject complete;
    // The defaults drive the loop, so members they do not have are dropped, and entries that
    // differ only in those compare equal.
    for (auto field = defaults.constBegin(); field != defaults.constEnd(); ++field) {
        const QVariant value = entry.contains(field.key()) ? entry.value(field.key()).toVariant() : field.value().toVariant();
        complete.insert(field.key(), QJsonValue::fromVariant(TileData::gimmickFieldValue(defaults, field.key(), value)));
    }
    return complete;
}

} // namespace

TilesetImageItem::TilesetImageItem(QQuickItem *parent)
    : QuickItem(parent)
{
    // Qt calls updatePaintNode() only for items with this flag.
    setFlag(ItemHasContents);
    setImplicitSize(16, 16);
    setScale(1.0);
    // Qt scales about the centre by default; with this origin the top left tile stays in place
    // when the scale changes.
    setTransformOrigin(TopLeft);
    mTimer.setInterval(kEmphasisInterval);
    connect(&mTimer, &QTimer::timeout, this, &TilesetImageItem::onTimerTimeout);
    if (ProjectData *project = ProjectData::instance()) {
        connect(project, &ProjectData::tileWidthChanged, this, &TilesetImageItem::onTileWidthChanged);
        connect(project, &ProjectData::tileHeightChanged, this, &TilesetImageItem::onTileHeightChanged);
    }
}

TilesetImageItem::~TilesetImageItem()
{
    qDebug() << kSource << "TilesetImageItem::~TilesetImageItem" << __LINE__;
    mTimer.stop();
}

// --- properties

void TilesetImageItem::setScaling(double scaling)
{
    // Written as !(scaling > 0) the test turns away NaN along with zero and negative factors.
    if (qFuzzyCompare(scaling, mScaling) || !(scaling > 0))
        return;
    mScaling = scaling;
    emit scalingChanged();
    setScale(scaling);
    mRebuildGeneration++;
    clearSelection();
    updateLayout();
    update();
}

void TilesetImageItem::setGridding(bool gridding)
{
    if (gridding == mGridding)
        return;
    mGridding = gridding;
    emit griddingChanged();
    // Only the grid counter moves, so updatePaintNode() keeps the node tree.
    mGridGeneration++;
    update();
}

void TilesetImageItem::setTilesetId(int id)
{
    if (id == mTilesetId)
        return;
    mTilesetId = id;
    // Comes before tilesetIdChanged, so handlers of that signal meet the counts of the new
    // tileset.
    resetLayout();
    clearSelection();
    update();
    emit tilesetIdChanged();
}

void TilesetImageItem::setWallVisible(bool visible)
{
    if (visible == mWallVisible)
        return;
    mWallVisible = visible;
    emit wallVisibleChanged();
    mWallThicknessGeneration++;
    update();
}

QVariantList TilesetImageItem::selectionList() const
{
    QVariantList list;
    for (const QRect &r : mSelection)
        list.append(QRectF(r));
    return list;
}

void TilesetImageItem::setEmphasisRect(const QRect &rect)
{
    if (rect == mEmphasisRect)
        return;
    mEmphasisRect = rect;
    // An empty rectangle ends the pulse. Another rectangle during a pulse leaves the timer running
    // and only sets the phase back to 0.
    if (rect.isEmpty())
        mTimer.stop();
    else if (!mTimer.isActive())
        mTimer.start();
    emit emphasisRectChanged();
    mEmphasisGeneration++;
    mEmphasisPhase = 0;
    update();
}

void TilesetImageItem::setImageId(int id)
{
    if (id == mImageId)
        return;
    mImageId = id;
    resetLayout();
    clearSelection();
    update();
    emit imageIdChanged();
}

void TilesetImageItem::setPluginId(int id)
{
    if (id == mPluginId)
        return;
    mPluginId = id;
    // Of this answer only the back tiles last: the lines below discard the counts and front tiles,
    // which makes updateLayout() ask the plugin again.
    updateBackTileList();
    mLayout = AutoTileLayout();
    resetLayout();
    clearSelection();
    update();
    emit pluginIdChanged();
}

void TilesetImageItem::setPluginParam(const QString &param)
{
    // A parameter given while no plugin is set is dropped, not kept for later, so the plugin id
    // has to come first.
    if (mPluginId < 0 || param == mPluginParam)
        return;
    mPluginParam = param;
    updateBackTileList();
    mLayout = AutoTileLayout();
    resetLayout();
    clearSelection();
    update();
    emit pluginParamChanged();
}

// --- layout

TilesetData *TilesetImageItem::tileset() const
{
    ProjectData *project = ProjectData::instance();
    return project && mTilesetId >= 0 ? project->collection<TilesetData>().getData(mTilesetId) : nullptr;
}

const ImageData *TilesetImageItem::imageRecord() const
{
    ProjectData *project = ProjectData::instance();
    if (!project)
        return nullptr;
    // An explicit image id wins; if it is unset or finds no record, the tileset's own image is
    // used.
    if (mImageId >= 0) {
        if (const ImageData *image = project->collection<ImageData>().getData(mImageId))
            return image;
    }
    const TilesetData *record = tileset();
    return record ? project->collection<ImageData>().getData(record->imageId()) : nullptr;
}

void TilesetImageItem::clearSelection()
{
    mSelectionGeneration++;
    mSelection.clear();
    emit selectionListChanged();
}

// A count of -1 means not yet known. Callers that pass through -1 cause change signals even if the
// final count equals the old one.
void TilesetImageItem::setCounts(int horz, int vert)
{
    if (horz != mHorzTileCount) {
        mHorzTileCount = horz;
        mRebuildGeneration++;
        emit horzTileCountChanged();
    }
    if (vert != mVertTileCount) {
        mVertTileCount = vert;
        mRebuildGeneration++;
        emit vertTileCountChanged();
    }
}

// Dropping the image makes updateLayout() load it again, and the counts of -1 make it work out the
// grid again.
void TilesetImageItem::resetLayout()
{
    mImage = QImage();
    mImageGeneration++;
    setCounts(-1, -1);
    mRebuildGeneration++;
    updateLayout();
}

// Runs on the user interface thread, where the script engine lives; drawing uses the answer.
void TilesetImageItem::updateLayout()
{
    const ImageData *image = imageRecord();
    if (mImage.isNull() && image) {
        mImage = image->image();
        mImageGeneration++;
    }
    int horz = mHorzTileCount, vert = mVertTileCount;
    // The plugin is asked while a count is unknown or there are no front tiles; otherwise the
    // earlier answer stands. An answer without front tiles therefore leads to a new query on the
    // next call.
    if (mPluginId >= 0 && (horz < 0 || vert < 0 || mLayout.frontTiles.isEmpty())) {
        mLayout = AutoTileLayout::query(mPluginId, mTilesetId, mPluginParam, kSource, "TilesetImageItem::updatePaintNode");
        horz = mLayout.horzCount;
        vert = mLayout.vertCount;
    }
    const QSize tile = projectTileSize();
    // Counts below 1 are replaced by a grid taken from the image, in whole tiles: an image 100
    // wide with tiles 32 wide passes 3 columns to boundedGrid(). Without an image the grid is 0 by
    // 0.
    if (horz < 1 || vert < 1) {
        const QSize grid = image && tile.width() > 0 && tile.height() > 0
                ? TilesetData::boundedGrid(image->width() / tile.width(), image->height() / tile.height())
                : QSize(0, 0);
        horz = grid.width();
        vert = grid.height();
    }
    setCounts(horz, vert);
    if (mImage.isNull())
        setImplicitSize(0, 0);
    else
        setImplicitSize(tile.width() * mHorzTileCount * mScaling, tile.height() * mVertTileCount * mScaling);
}

void TilesetImageItem::updateBackTileList()
{
    const AutoTileLayout answer =
            AutoTileLayout::query(mPluginId, mTilesetId, mPluginParam, kSource, "TilesetImageItem::updateBackTileList");
    // A count that the plugin answers with zero or less leaves the present one in place.
    setCounts(answer.horzCount > 0 ? answer.horzCount : mHorzTileCount,
              answer.vertCount > 0 ? answer.vertCount : mVertTileCount);
    // Compared before mBackTiles is overwritten, or the signal would never fire.
    const bool changed = answer.backTiles != mBackTiles.backTiles;
    mBackTiles = answer;
    mLayout.frontTiles = answer.frontTiles;
    if (changed)
        emit backTileListChanged();
}

void TilesetImageItem::refresh()
{
    resetLayout();
    // The selection itself is kept here; raising its counter only marks it as due for drawing.
    mSelectionGeneration++;
    update();
}

void TilesetImageItem::markWallsDirty()
{
    mWallGeneration++;
    update();
}

void TilesetImageItem::refreshWall()
{
    markWallsDirty();
}

// --- slots

void TilesetImageItem::onTileWidthChanged()
{
    onTileSettingReset();
}

void TilesetImageItem::onTileHeightChanged()
{
    onTileSettingReset();
}

// The counts were cut at the old tile size: they are worked out again at the new one.
void TilesetImageItem::onTileSettingReset()
{
    mRebuildGeneration++;
    clearSelection();
    // updateLayout() keeps counts of 1 or more, so they must be reset to -1 to let go of the old
    // ones. The loaded image does not depend on the tile size and stays.
    setCounts(-1, -1);
    updateLayout();
    update();
}

void TilesetImageItem::onTilesetImageIdChanged()
{
    resetLayout();
    clearSelection();
    update();
}

void TilesetImageItem::onWallSettingChanged(int, int)
{
    markWallsDirty();
}

void TilesetImageItem::onTimerTimeout()
{
    mEmphasisPhase = (mEmphasisPhase + 1) % kEmphasisPhases;
    if (!mEmphasisRect.isEmpty()) {
        mEmphasisGeneration++;
        update();
    }
}

int TilesetImageItem::emphasisAlpha(int phase)
{
    // Rises and falls in a straight line: phase 0 gives 0, 25 gives 127, 50 gives 255, 75 gives
    // 127 and 99 gives 5, so the wrap from 99 to 0 shows no jump.
    return phase <= 50 ? phase * 255 / 50 : (100 - phase) * 255 / 50;
}

// --- selection

void TilesetImageItem::setSelection(const QString &tileAreaList)
{
    // A part that is no number counts as 0, while an empty part is skipped and moves the numbers
    // after it one place forward.
    QList<int> numbers;
    for (const QString &part : tileAreaList.split(',', Qt::SkipEmptyParts))
        numbers.append(part.trimmed().toInt());
    QList<QRect> rects;
    // Four numbers are two opposite corners, in either order and both included: "3,4,1,2" gives x
    // 1, y 2, 3 wide and 3 high. A trailing group of fewer than four is ignored.
    for (int i = 0; i + 3 < numbers.size(); i += 4) {
        const int x0 = numbers[i], y0 = numbers[i + 1], x1 = numbers[i + 2], y1 = numbers[i + 3];
        rects.append(QRect(qMin(x0, x1), qMin(y0, y1), qAbs(x1 - x0) + 1, qAbs(y1 - y0) + 1));
    }
    if (rects == mSelection)
        return;
    mSelectionGeneration++;
    mSelection = rects;
    emit selectionListChanged();
    update();
    emit selectionCountChanged();
}

QList<QPoint> TilesetImageItem::selectedTiles() const
{
    return TileSelection::tilesOf(mSelection);
}

QList<QVariant> TilesetImageItem::values(const QString &attribute) const
{
    // Holds one value per selected tile and stays empty without a tileset or a selection, a case
    // the summaries below answer separately.
    QList<QVariant> list;
    if (const TilesetData *record = tileset()) {
        for (const QPoint &tile : selectedTiles())
            list.append(record->getTileValue(tile.x(), tile.y(), attribute));
    }
    return list;
}

// Answers 0 if the flag is off everywhere or nothing is selected, 1 if it is on everywhere and 2
// if the tiles differ.
int TilesetImageItem::flagState(const QString &attribute) const
{
    const QList<QVariant> list = values(attribute);
    if (list.isEmpty())
        return 0;
    for (const QVariant &value : list) {
        if (value.toBool() != list.first().toBool())
            return 2;
    }
    return list.first().toBool() ? 1 : 0;
}

int TilesetImageItem::number(const QString &attribute, int none) const
{
    const QList<QVariant> list = values(attribute);
    if (list.isEmpty())
        return none;
    // Differing tiles answer -1, so a value of -1 shared by all of them looks the same to the
    // caller.
    for (const QVariant &value : list) {
        if (value.toInt() != list.first().toInt())
            return -1;
    }
    return list.first().toInt();
}

QVariantList TilesetImageItem::pair(const QString &attribute) const
{
    const QList<QVariant> list = values(attribute);
    if (list.isEmpty()) {
        // With no tile to ask, a default-built TilesetData tells whether the attribute is text, so
        // that the blank answer has the fitting type.
        const bool text = TilesetData().getTileValue(0, 0, attribute).type() == QVariant::String;
        return { 0, text ? QVariant(QString()) : QVariant(0) };
    }
    const bool same = std::all_of(list.begin(), list.end(), [&list](const QVariant &v) { return v == list.first(); });
    // The state is 0 for equal and 2 for mixed values. Mixed text comes back empty, while mixed
    // numbers come back as the first one: 3 and 5 give { 2, 3 }.
    if (list.first().type() == QVariant::String)
        return { same ? 0 : 2, same ? list.first() : QVariant(QString()) };
    return { same ? 0 : 2, list.first() };
}

QVariantList TilesetImageItem::triple(const QString &flag, const QString &value) const
{
    const QList<QVariant> numbers = values(value);
    if (numbers.isEmpty())
        return { 0, 0, 0 };
    const bool same = std::all_of(numbers.begin(), numbers.end(),
                                  [&numbers](const QVariant &v) { return v.toInt() == numbers.first().toInt(); });
    // The parts are the state of the flag, then 0 or 2 for equal or mixed numbers, then the first
    // tile's number even if they are mixed.
    return { flagState(flag), same ? 0 : 2, numbers.first().toInt() };
}

void TilesetImageItem::setAll(const QString &attribute, const QVariant &value)
{
    TilesetData *record = tileset();
    if (!record)
        return;
    for (const QPoint &tile : selectedTiles())
        record->setTileValue(tile.x(), tile.y(), attribute, value);
}

void TilesetImageItem::setChangeTileXy(int tileX, int tileY)
{
    TilesetData *record = tileset();
    if (!record)
        return;
    for (const QPoint &tile : selectedTiles()) {
        record->setTileValue(tile.x(), tile.y(), "changeTileX", tileX);
        record->setTileValue(tile.x(), tile.y(), "changeTileY", tileY);
    }
}

void TilesetImageItem::setChangeTileSelection(int tileX, int tileY)
{
    TilesetData *record = tileset();
    if (!record || mSelection.isEmpty())
        return;
    // The anchor is the top left corner of the box around all rectangles, which need not itself be
    // a selected tile.
    int minX = mSelection.first().x(), minY = mSelection.first().y();
    for (const QRect &r : qAsConst(mSelection)) {
        minX = qMin(minX, r.x());
        minY = qMin(minY, r.y());
    }
    for (const QPoint &tile : selectedTiles()) {
        // Keeps the shape of the selection: for the tiles (2,3) and (3,3) and the target (5,1),
        // the first gets (5,1) and the second (6,1).
        record->setTileValue(tile.x(), tile.y(), "changeTileX", tileX + tile.x() - minX);
        record->setTileValue(tile.x(), tile.y(), "changeTileY", tileY + tile.y() - minY);
    }
}

QVariantList TilesetImageItem::getChangeTileSelection() const
{
    const TilesetData *record = tileset();
    if (!record)
        return QVariantList();
    QVariantList targets;
    // Each target is entered as a rectangle of 1 by 1 tile; if mergeSelectionList() reports
    // failure, the answer is an empty list.
    for (const QPoint &tile : selectedTiles())
        targets.append(QVariant(QVariantList { record->getTileValue(tile.x(), tile.y(), "changeTileX"),
                                               record->getTileValue(tile.x(), tile.y(), "changeTileY"), 1, 1 }));
    QVariantList merged;
    if (targets.isEmpty() || !TilesetAnimationModel::mergeSelectionList(targets, merged))
        return QVariantList();
    return merged.first().toList();
}

// Intersects the record lists of the selected tiles. A common record becomes a row that starts
// with true, and a lone false at the end tells that some record was not common: one tile with P, Q
// and another with Q give the row of Q, then false.
QVariantList TilesetImageItem::commonRecords(bool conditions) const
{
    const TilesetData *record = tileset();
    const QList<QPoint> tiles = selectedTiles();
    if (!record || tiles.isEmpty())
        return QVariantList();
    const QJsonObject defaults = conditions ? TileData::defaultCondition() : TileData::defaultAssign();
    // Completing the entries first lets two records match when one merely leaves out a field that
    // the other holds at its default.
    const auto recordsOf = [record, conditions, &defaults](const QPoint &tile) {
        QList<QJsonObject> list;
        const int count = conditions ? record->switchVariableConditionCount(tile.x(), tile.y())
                                     : record->switchVariableAssignCount(tile.x(), tile.y());
        for (int i = 0; i < count; i++)
            list.append(completeEntry(conditions ? record->switchVariableConditionByIndex(tile.x(), tile.y(), i)
                                                 : record->switchVariableAssignByIndex(tile.x(), tile.y(), i),
                                      defaults));
        return list;
    };
    QList<QJsonObject> common = recordsOf(tiles.first());
    bool same = true;
    for (int i = 1; i < tiles.size(); i++) {
        QList<QJsonObject> kept;
        for (const QJsonObject &entry : recordsOf(tiles[i])) {
            const int found = common.indexOf(entry);
            // The partner is taken out, so a record that occurs twice on this tile needs two
            // partners to stay common twice.
            if (found >= 0) {
                common.removeAt(found);
                kept.append(entry);
            } else {
                same = false;
            }
        }
        // What is still in common was not found on this tile; it is dropped when kept takes its
        // place, and the rows follow this tile's order.
        if (!common.isEmpty())
            same = false;
        common = kept;
    }
    // The order of the names fixes the layout of a row: the name at index i fills place i + 1,
    // behind the leading true.
    static const QStringList conditionFields = { "swtch", "switchId", "switchValue", "variableId", "compareOperator",
                                                 "compareValueType", "comparedValue", "comparedVariableId" };
    static const QStringList assignFields = { "swtch", "switchId", "switchValue", "variableId", "variableAssignOperator",
                                              "variableAssignValueType", "assignValue", "assignVariableId",
                                              "randomMin", "randomMax", "assignScript" };
    QVariantList answer;
    for (const QJsonObject &entry : qAsConst(common)) {
        QVariantList row { true };
        for (const QString &field : conditions ? conditionFields : assignFields)
            row.append(TileData::gimmickFieldValue(defaults, field, entry.value(field).toVariant()));
        answer.append(QVariant(row));
    }
    if (!same)
        answer.append(false);
    return answer;
}

QVariantList TilesetImageItem::getSwitchVariableConditionList() const
{
    return commonRecords(true);
}

QVariantList TilesetImageItem::getSwitchVariableAssignList() const
{
    return commonRecords(false);
}

// --- walls

int TilesetImageItem::getWallEx4() const
{
    const TilesetData *record = tileset();
    const QList<QPoint> tiles = selectedTiles();
    if (!record || tiles.isEmpty())
        return 0;
    // Two bits per wall, with wall 0 lowest: 0 is off, 1 is on and 2 is mixed. Wall 0 on
    // everywhere, wall 1 mixed and the others off give 1 + (2 << 2) = 9.
    int packed = 0;
    for (int wall = 0; wall < 4; wall++) {
        int state = -1;
        for (const QPoint &tile : tiles) {
            const int on = (record->getTileValue(tile.x(), tile.y(), "wallSetting").toInt() >> wall) & 1;
            // -1 stands for no tile seen yet. Once the state is 2 it stays 2, because on is only
            // ever 0 or 1.
            state = state < 0 || state == on ? on : 2;
        }
        packed |= state << (2 * wall);
    }
    return packed;
}

void TilesetImageItem::setSelectionWallSetting(int wallIndex, int value)
{
    // A negative index passes with any value and is left to newWalls() to interpret; for walls 0
    // to 3 the value must be 0 or 1.
    if (wallIndex >= 4 || (wallIndex >= 0 && value != 0 && value != 1))
        return;
    TilesetData *record = tileset();
    if (!record)
        return;
    QList<SetSelectionWallSettingCommand::TileWalls> changed;
    for (const QPoint &tile : selectedTiles()) {
        const int old = record->getTileValue(tile.x(), tile.y(), "wallSetting").toInt();
        // Tiles that newWalls() would leave as they are stay out, so a call without effect adds no
        // command.
        if (SetSelectionWallSettingCommand::newWalls(old, wallIndex, value) != old)
            changed.append({ tile.x(), tile.y(), old });
    }
    UndoRedo *undoRedo = UndoRedo::instance();
    // This method writes no wall itself, so without an UndoRedo instance the tiles keep their
    // walls.
    if (changed.isEmpty() || !undoRedo)
        return;
    undoRedo->beginSequence("TilesetImageItem::setSelectionWallSetting");
    // The command receives the former wall value of each changed tile, not just the new setting.
    undoRedo->addCommand(new SetSelectionWallSettingCommand(wallIndex, value, mTilesetId, changed, this));
    undoRedo->endSequence();
}

// --- drawing

QSGNode *TilesetImageItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // oldNode is null at first and later the root returned from here, which is what makes the cast
    // valid. Qt runs this while the user interface thread waits, so the item's fields can be read
    // without a lock.
    auto *root = static_cast<TilesetImageNode *>(oldNode);
    const QSize tile = projectTileSize();
    // A new layout or image starts a new tree; the old one takes its textures with it.
    if (!root || root->builtGeneration() != mRebuildGeneration || root->imageGeneration() != mImageGeneration) {
        delete root;
        root = new TilesetImageNode;
        root->build(*this, nodeFactory(), tile);
    }
    // Runs for a freshly built tree as well as for a kept one, so build() need not be followed by
    // a second repaint.
    root->update(*this, nodeFactory(), tile);
    return root;
}
