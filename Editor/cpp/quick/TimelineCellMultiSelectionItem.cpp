/*
 * Keeps the selected cells in a hash from track id to cell list and reads them against the
 * animation, motion and direction ids set on the item. The simple edits change the hash in place
 * and sort the list they append to, while the rubber band path works on a copy and commits it
 * whole or not at all. Questions about keyframes ask the animation afresh in each call, so they
 * follow edits made between calls. The three ids have to be set first: without an animation such
 * calls return an empty, zero or false result, or add and delete nothing.
 */
#include "TimelineCellMultiSelectionItem.h"

#include "ProjectData.h"
#include "ProjectData/AnimDirection.h"
#include "ProjectData/AnimMotion.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/TreeItem.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

const char *const kSource = "cpp/quick/TimelineCellMultiSelectionItem";

} // namespace

TimelineCellMultiSelectionItem::TimelineCellMultiSelectionItem(QQuickItem *parent)
    : QQuickItem(parent)
{
}

// Leaves the selected cells alone, as the other two id setters do: cells still held are read
// against the new animation from then on.
void TimelineCellMultiSelectionItem::setAnimationId(int id)
{
    if (id == mAnimationId)
        return;
    mAnimationId = id;
    emit animationIdChanged();
}

void TimelineCellMultiSelectionItem::setMotionId(int id)
{
    if (id == mMotionId)
        return;
    mMotionId = id;
    emit motionIdChanged();
}

void TimelineCellMultiSelectionItem::setDirectionId(int id)
{
    if (id == mDirectionId)
        return;
    mDirectionId = id;
    emit directionIdChanged();
}

// Null without a project, and callers test the result before they use it.
AnimationData *TimelineCellMultiSelectionItem::animation() const
{
    ProjectData *project = ProjectData::instance();
    return project ? project->collection<AnimationData>().getData(mAnimationId) : nullptr;
}

void TimelineCellMultiSelectionItem::clear()
{
    mSelection.clear();
    emit selectionChanged();
}

void TimelineCellMultiSelectionItem::add(int timelineId, int cellIndex)
{
    QList<int> &cells = mSelection[timelineId];
    cells.append(cellIndex);
    std::sort(cells.begin(), cells.end());
    emit selectionChanged();
}

void TimelineCellMultiSelectionItem::addId(int timelineId, int id)
{
    QList<int> &cells = mSelection[timelineId];
    AnimationData *data = animation();
    if (!data)
        return;
    // The inverse of getSelectionIdList for one entry: the id becomes the cell it starts at. A
    // negative cell means the id was not found, and then no cell is added.
    const int cell = data->getTimelineCellIndex(mMotionId, mDirectionId, timelineId, id);
    if (cell >= 0) {
        cells.append(cell);
        std::sort(cells.begin(), cells.end());
    }
    emit selectionChanged();
}

void TimelineCellMultiSelectionItem::toggle(int timelineId, int cellIndex)
{
    QList<int> &cells = mSelection[timelineId];
    // removeOne fails when the cell is absent, and that failure is what turns the toggle into an
    // add. Removing keeps the order, so a sort is needed just after an append.
    if (!cells.removeOne(cellIndex)) {
        cells.append(cellIndex);
        std::sort(cells.begin(), cells.end());
    }
    emit selectionChanged();
}

bool TimelineCellMultiSelectionItem::has(int timelineId, int cellIndex) const
{
    // value gives an empty list for an unknown track, where operator[] would insert one.
    return mSelection.value(timelineId).contains(cellIndex);
}

QList<int> TimelineCellMultiSelectionItem::getSelection(int timelineId) const
{
    return mSelection.value(timelineId);
}

QList<int> TimelineCellMultiSelectionItem::getSelectionIdList(int timelineId) const
{
    AnimationData *data = animation();
    QList<int> ids;
    if (!data)
        return ids;
    // Adds one id per cell in the order of getSelection, -1 included, so both lists can be walked
    // with the same index.
    for (int cell : mSelection.value(timelineId))
        ids.append(data->getTimelineCellId(mMotionId, mDirectionId, timelineId, cell));
    return ids;
}

QList<int> TimelineCellMultiSelectionItem::getTimelineIdList() const
{
    return mSelection.keys();
}

// Builds the text that parse reads back: cells 4 and 9 of track 3 give { "3": [ 4, 9 ] }. The
// order of the tracks is that of the hash and is not fixed.
QString TimelineCellMultiSelectionItem::getMultiSelection() const
{
    QStringList entries;
    for (auto it = mSelection.cbegin(); it != mSelection.cend(); ++it) {
        QStringList cells;
        for (int cell : it.value())
            cells << QString::number(cell);
        entries << QString("\"%1\": [ %2 ]").arg(it.key()).arg(cells.join(", "));
    }
    return QString("{ %1 }").arg(entries.join(", "));
}

// Text that is not a JSON object gives an empty hash, and a key or cell that is not a number
// becomes 0. Cells keep the order of the text; nothing is sorted here.
QHash<int, QList<int>> TimelineCellMultiSelectionItem::parse(const QString &text)
{
    QHash<int, QList<int>> selection;
    const QJsonObject object = QJsonDocument::fromJson(text.toUtf8()).object();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        QList<int> &cells = selection[it.key().toInt()];
        for (const QJsonValue &cell : it.value().toArray())
            cells.append(cell.toInt());
    }
    return selection;
}

// Replaces the whole selection without checking for keyframes or chains, unlike addMultiIfAble.
// Malformed text therefore empties it.
void TimelineCellMultiSelectionItem::setMultiSelection(const QString &text)
{
    mSelection = parse(text);
    emit selectionChanged();
}

// An effect needs some resource in its list. Another animation needs its direction to name a
// resource that can still be found; a missing motion or direction counts as id -1 and so as no
// resource.
bool TimelineCellMultiSelectionItem::frameRowHasResource(AnimationData *data) const
{
    if (data->type == AnimationData::Effect)
        return !data->resourceInfoList.isEmpty();
    AnimMotion *motion = data->getMotion(mMotionId);
    AnimDirection *direction = motion ? motion->getDirection(mDirectionId) : nullptr;
    const int infoId = direction ? direction->intField("resourceInfoId") : -1;
    return infoId >= 0 && data->resourceInfoById(infoId);
}

QHash<int, QList<int>> TimelineCellMultiSelectionItem::keyframeTable(AnimationData *data) const
{
    QHash<int, QList<int>> table;
    // The frame row is entered whether or not it has a resource; addMultiIfAble tests that
    // separately. Effects get this row alone, since they have no direction to take tracks from.
    table.insert(AnimationData::kFrameTimelineId,
                 data->getTimelineKeyframeList(mMotionId, mDirectionId, AnimationData::kFrameTimelineId));
    AnimMotion *motion = data->type == AnimationData::Effect ? nullptr : data->getMotion(mMotionId);
    if (AnimDirection *direction = motion ? motion->getDirection(mDirectionId) : nullptr) {
        for (const AnimDirection::TimelineInfo &timeline : direction->timelineInfoList)
            table.insert(timeline.id(), data->getTimelineKeyframeList(mMotionId, mDirectionId, timeline.id()));
    }
    return table;
}

// Adds cells until each is linked to its track's chain through a neighbouring keyframe. Neighbours
// are neighbours in the keyframe list, not adjacent cells: with keyframes 0, 5, 10 and 15, cell 10
// chains to 5 or 15.
void TimelineCellMultiSelectionItem::addMultiIfAble(const QString &text)
{
    AnimationData *data = animation();
    if (!data)
        return;
    // Everything is added to this copy, so each early return below leaves the selection as it was,
    // even when earlier tracks had fitted.
    QHash<int, QList<int>> copy = mSelection;
    const QHash<int, QList<int>> table = keyframeTable(data);
    const QJsonObject object = QJsonDocument::fromJson(text.toUtf8()).object();
    for (const QString &member : object.keys()) {
        const int timelineId = member.toInt();
        if (!table.contains(timelineId))
            return;
        if (timelineId == AnimationData::kFrameTimelineId && !frameRowHasResource(data))
            return;
        QList<int> &chain = copy[timelineId];
        const QList<int> keys = table.value(timelineId);
        QList<int> pending;
        for (const QJsonValue &cell : object.value(member).toArray())
            pending.append(cell.toInt());
        // A cell may chain only after another one has been added, so passes repeat. With keyframes
        // 0, 5, 10, 15, cell 5 held and 10, 15 asked for, the first pass skips 15 and adds 10, and
        // the second adds 15.
        while (!pending.isEmpty()) {
            bool progress = false;
            // Walks backwards because removeAt shifts just the entries behind i, which have been
            // visited already.
            for (int i = pending.size() - 1; i >= 0; i--) {
                const int cell = pending[i];
                const int k = keys.indexOf(cell);
                if (k < 0) {
                    qWarning() << kSource << "TimelineCellMultiSelectionItem::addMultiIfAble" << "not keyframe" << timelineId
                               << cell;
                    return;
                }
                // An empty chain accepts whichever cell comes first, here the last one of the
                // text; the others then have to link up with it.
                const bool chained = chain.isEmpty() || (k > 0 && chain.contains(keys[k - 1]))
                                     || (k + 1 < keys.size() && chain.contains(keys[k + 1]));
                if (!chain.contains(cell) && !chained)
                    continue;
                if (!chain.contains(cell))
                    chain.append(cell);
                pending.removeAt(i);
                progress = true;
            }
            // A full pass that placed nothing means a gap: keyframes 0, 5, 10 with nothing held
            // and 0, 10 asked for take 10 and then stop at 0, so the text is refused.
            if (!progress)
                return;
        }
    }
    // Cells were appended in the order they chained, so the lists are sorted before they become
    // the selection.
    for (QList<int> &cells : copy)
        std::sort(cells.begin(), cells.end());
    mSelection = copy;
    emit selectionChanged();
}

// Tries each distance from one cell up to the asked offset and stops at the first obstacle of any
// track, so the whole selection shares one offset. The sign of the result follows the asked one.
int TimelineCellMultiSelectionItem::getMovableCellIndexOffset(int offset) const
{
    AnimationData *data = animation();
    if (offset == 0 || !data)
        return 0;
    const int total = data->getTimelineCellCount(mMotionId, mDirectionId);
    const QHash<int, QList<int>> table = keyframeTable(data);
    const int step = offset > 0 ? 1 : -1;
    for (int d = step; offset > 0 ? d <= offset : d >= offset; d += step) {
        for (auto it = mSelection.cbegin(); it != mSelection.cend(); ++it) {
            // Selected keyframes move along and cannot block each other, so just those that stay
            // are left as obstacles.
            QList<int> others = table.value(it.key());
            for (int cell : it.value())
                others.removeOne(cell);
            for (int cell : it.value()) {
                const int t = cell + d;
                // The target lies outside the strip, so the previous distance is the last that
                // fits: cell 3 asked to move by -5 reaches -1 at d = -4 and gives -3. The frame
                // row has no upper limit.
                if (t < 0 || (it.key() != AnimationData::kFrameTimelineId && t >= total))
                    return d - step;
                // Landing on a staying keyframe is allowed, going past it is not: with keyframes
                // 10 and 20, 10 selected and 15 asked for, the result is 10.
                if (others.contains(t))
                    return d;
            }
        }
    }
    return offset;
}

void TimelineCellMultiSelectionItem::deleteKeyframes()
{
    AnimationData *data = animation();
    if (!data)
        return;
    for (auto it = mSelection.cbegin(); it != mSelection.cend(); ++it) {
        for (int cell : it.value())
            data->deleteKeyframe(mMotionId, mDirectionId, it.key(), cell);
    }
    // Cleared after the loop, which reads the cells from it, and whatever the single deletions
    // did.
    mSelection.clear();
    emit selectionChanged();
}

bool TimelineCellMultiSelectionItem::hasNonKeyframes() const
{
    AnimationData *data = animation();
    if (!data)
        return false;
    for (auto it = mSelection.cbegin(); it != mSelection.cend(); ++it) {
        for (int cell : it.value()) {
            // A negative id marks a cell where no frame or area starts; one such cell is enough.
            if (data->getTimelineCellId(mMotionId, mDirectionId, it.key(), cell) < 0)
                return true;
        }
    }
    return false;
}
