/*
 * Lists the tracks of the direction chosen by three ids and turns track and keyframe edits into
 * calls on AnimationData. Each operation looks the direction up afresh, and when any link of that
 * chain is missing the project is left as it is. Track edits change rows and project together;
 * keyframe edits touch the project alone, as the rows hold no keyframes. Row numbers must match
 * positions in timelineInfoList, because applyMove uses one index for both.
 */
#include "AnimationAreaListModel.h"

#include "ProjectData.h"
#include "ProjectData/AnimArea.h"
#include "ProjectData/AnimDirection.h"
#include "ProjectData/AnimMotion.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/TreeItem.h"
#include "tool/DataSupport.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/quick/AnimationAreaListModel";

} // namespace

AnimationAreaListModel::AnimationAreaListModel(QObject *parent)
    : QStandardItemModel(parent)
{
    setColumnCount(1);
}

QHash<int, QByteArray> AnimationAreaListModel::roleNames() const
{
    return { { RoleNameValue, "name" },
             { RoleIdValue, "id" },
             { RoleTypeValue, "type" },
             { RolePreviewVisibleValue, "previewVisible" },
             { RoleLockedValue, "locked" } };
}

// Each of the three id setters refreshes at once. A caller that sets them one after another passes
// through mixes of new and old ids, and the rows are those of the wanted direction only after the
// last one.
void AnimationAreaListModel::setAnimationId(int id)
{
    if (id == mAnimationId)
        return;
    mAnimationId = id;
    emit animationIdChanged();
    refresh();
}

void AnimationAreaListModel::setMotionId(int id)
{
    if (id == mMotionId)
        return;
    mMotionId = id;
    emit motionIdChanged();
    refresh();
}

void AnimationAreaListModel::setDirectionId(int id)
{
    if (id == mDirectionId)
        return;
    mDirectionId = id;
    emit directionIdChanged();
    refresh();
}

AnimationData *AnimationAreaListModel::animation() const
{
    ProjectData *project = ProjectData::instance();
    AnimationData *data = project ? project->collection<AnimationData>().getData(mAnimationId) : nullptr;
    return data && data->type != AnimationData::Effect ? data : nullptr;
}

// Null when the animation, the motion or the direction is missing; Effect animations end here too,
// through animation().
AnimDirection *AnimationAreaListModel::direction() const
{
    AnimationData *data = animation();
    AnimMotion *motion = data ? data->getMotion(mMotionId) : nullptr;
    return motion ? motion->getDirection(mDirectionId) : nullptr;
}

// Needs an existing direction and an index within its timelineInfoList, as neither is tested here.
QStandardItem *AnimationAreaListModel::newRow(int index) const
{
    const AnimDirection::TimelineInfo &timeline = direction()->timelineInfoList.at(index);
    auto *row = new QStandardItem(timeline.textField("name"));
    row->setData(timeline.id(), RoleIdValue);
    row->setData(timeline.intField("timelineType"), RoleTypeValue);
    row->setData(timeline.previewVisible, RolePreviewVisibleValue);
    row->setData(timeline.locked, RoleLockedValue);
    return row;
}

void AnimationAreaListModel::refresh()
{
    removeRows(0, rowCount());
    if (const AnimDirection *owner = direction()) {
        for (int i = 0; i < owner->timelineInfoList.size(); i++)
            appendRow(newRow(i));
    }
}

int AnimationAreaListModel::appendNew(const QString &name, int type)
{
    AnimDirection *owner = direction();
    if (!owner)
        return -1;
    AnimationData *data = animation();
    QList<int> ids;
    QStringList names;
    // A connection track needs an id and a name that are free in every direction, so all of them
    // are gathered. For the other types only this direction counts, so two directions may use the
    // same id for unrelated tracks.
    for (const AnimMotion &motion : data->motionList) {
        for (const AnimDirection &other : motion.directionList) {
            // The direction is recognised by its address, so both loops have to go by reference; a
            // copied element would never equal owner.
            if (type != TimelineConnect && &other != owner)
                continue;
            for (const AnimDirection::TimelineInfo &timeline : other.timelineInfoList) {
                ids.append(timeline.id());
                names.append(timeline.textField("name"));
            }
        }
    }
    const int id = DataSupport::allocateNewId(ids, 1);
    const QString validName = DataSupport::getVacantName(names, name, -1);
    if (type == TimelineConnect) {
        data->addTimelineInfo(id, validName);
    } else {
        AnimDirection::TimelineInfo timeline;
        timeline.setField("id", id);
        timeline.setField("timelineType", type);
        timeline.setField("name", validName);
        data->appendTimelineInfo(mMotionId, mDirectionId, timeline);
    }
    // The row is built from the stored track, which has to be the last of this direction by now.
    // The direction is looked up again because owner was taken before the edit.
    appendRow(newRow(direction()->timelineInfoList.size() - 1));
    return id;
}

void AnimationAreaListModel::deleteById(int timelineId)
{
    // The row goes first and without regard to the project, so a row whose track no longer exists
    // there is removed as well.
    for (int row = 0; row < rowCount(); row++) {
        if (item(row)->data(RoleIdValue).toInt() == timelineId) {
            removeRow(row);
            break;
        }
    }
    AnimDirection *owner = direction();
    const AnimDirection::TimelineInfo *timeline = owner ? owner->getTimelineInfo(timelineId) : nullptr;
    if (!timeline)
        return;
    // A connection track is shared by the directions and is deleted by its id alone. The other
    // types are deleted by position within this direction, which the loop below finds.
    if (timeline->intField("timelineType") == TimelineConnect) {
        animation()->deleteConnectionTimeline(timelineId);
        return;
    }
    for (int i = 0; i < owner->timelineInfoList.size(); i++) {
        if (owner->timelineInfoList[i].id() == timelineId) {
            animation()->deleteTimelineInfo(mMotionId, mDirectionId, i);
            // The list has just changed, so the loop must not go on with it.
            return;
        }
    }
}

void AnimationAreaListModel::addKeyframe(int timelineId, int frame)
{
    addKeyframe(timelineId, frame, true);
}

void AnimationAreaListModel::addEmptyKeyframe(int timelineId, int frame)
{
    addKeyframe(timelineId, frame, false);
}

void AnimationAreaListModel::addKeyframe(int timelineId, int frame, bool valid)
{
    AnimDirection *owner = direction();
    if (!owner)
        return;
    const AnimDirection::TimelineInfo *timeline = owner->getTimelineInfo(timelineId);
    if (!timeline) {
        qWarning() << kSource << "AnimationAreaListModel::addKeyframe" << "bad timelineId" << timelineId;
        return;
    }
    int keyframeFrame = -1;
    // k is the keyframe at or before the frame, and keyframeFrame receives the frame it sits on.
    // With keyframes at 0 and 10, frame 5 gives k = 0, so the new one is inserted at 1 and the
    // list stays sorted by frame.
    const int k = owner->getAreaKeyframeIndex(timelineId, frame, &keyframeFrame);
    if (k >= 0 && keyframeFrame == frame) {
        // Written only when the kind really changes, so that a repeated call makes no edit.
        if (timeline->areaList.at(k).boolField("valid") != valid)
            animation()->setKeyframeValue(mMotionId, mDirectionId, timelineId, k, "valid", valid);
        return;
    }
    AnimArea area;
    // The values are read before the insertion, while the track still interpolates between its old
    // keyframes; the new keyframe therefore leaves the shown area at this frame as it was.
    for (const char *key : { "x", "y", "width", "height", "backside", "interpType" })
        area.setField(key, owner->getAreaInterpolatedValue(timelineId, frame, key));
    area.setField("frame", frame);
    area.setField("valid", valid);
    qDebug() << kSource << "insert keyframe to areaList" << frame;
    animation()->insertArea(mMotionId, mDirectionId, timelineId, k + 1, area);
}

void AnimationAreaListModel::deleteKeyframe(int timelineId, int frame)
{
    AnimDirection *owner = direction();
    if (!owner || !owner->getAreaList(timelineId)) {
        qWarning() << kSource << "ProjectData::deleteTimelineAreaKeyframes" << "not found" << mAnimationId << mMotionId
                   << mDirectionId << timelineId;
        return;
    }
    // An edit of the animation, so that the caller's undo brings the keyframe back.
    const int k = owner->getAreaKeyframeIndex(timelineId, frame);
    // A negative k means that no keyframe lies at or before the frame, and nothing is deleted.
    // With keyframes at 0 and 10, frame 7 deletes the one at 0.
    if (k >= 0)
        animation()->deleteArea(mMotionId, mDirectionId, timelineId, k);
}

// Copies the name from the project into the row. It makes no edit, so the rename has to be stored
// before this is called.
void AnimationAreaListModel::refreshName(int timelineId)
{
    AnimDirection *owner = direction();
    const AnimDirection::TimelineInfo *timeline = owner ? owner->getTimelineInfo(timelineId) : nullptr;
    if (!timeline)
        return;
    for (int row = 0; row < rowCount(); row++) {
        if (item(row)->data(RoleIdValue).toInt() == timelineId)
            item(row)->setData(timeline->textField("name"), RoleNameValue);
    }
}

void AnimationAreaListModel::applyMove(const QVariant &moveList)
{
    qDebug() << kSource << "AnimationAreaListModel::applyMove" << moveList;
    const QVariantList moves = moveList.toList();
    if (moves.isEmpty() || !direction())
        return;
    // Only the two ends of the drag matter: [[4,3],[3,2]] gives src 4 and dst 2.
    int src = moves.first().toList().value(0).toInt();
    const int dst = moves.last().toList().value(1).toInt();
    qDebug() << kSource << "AnimationAreaListModel::applyMove" << src << dst;
    if (src < 0 || src >= rowCount() || dst < 0 || dst >= rowCount()) {
        qDebug() << kSource << "AnimationAreaListModel::applyMove" << "out of range";
        return;
    }
    const int step = src < dst ? 1 : -1;
    // Row and track move together one place at a time, here by (4,3) and then (3,2), so the tracks
    // passed over keep their order among themselves. With src equal to dst no edit is made.
    for (; src != dst; src += step) {
        insertRow(src + step, takeRow(src));
        animation()->exchangeTimelines(mMotionId, mDirectionId, src, src + step);
    }
}

int AnimationAreaListModel::getTimelineIdByIndex(int index) const
{
    return index >= 0 && index < rowCount() ? item(index)->data(RoleIdValue).toInt() : -1;
}
