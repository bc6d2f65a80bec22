/*
 * Reads and writes the values of several chosen motions at once. Only the item id and the motion
 * ids are kept; animation() and motions() resolve them again for each call, so no record pointer
 * is held between calls. The getters condense the chosen motions into one state, and the setters
 * all end in setAll().
 */
#include "AnimationMotionDataService.h"

#include "AnimationData.h"
#include "ProjectData.h"
#include "tool/DataSupport.h"
#include "RecordEdit.h"
#include "TreeItem.h"

#include <memory>

AnimationMotionDataService::AnimationMotionDataService(QObject *parent)
    : QObject(parent)
{
}

void AnimationMotionDataService::setItemId(int id)
{
    if (id == mItemId)
        return;
    mItemId = id;
    emit itemIdChanged();
}

QVariant AnimationMotionDataService::motionIdList() const
{
    return DataSupport::getVariantList(mMotionIds);
}

void AnimationMotionDataService::setMotionIdList(const QVariant &list)
{
    const QList<int> ids = DataSupport::getIntListFromQml(list);
    if (ids == mMotionIds)
        return;
    mMotionIds = ids;
    emit motionIdListChanged();
}

AnimationData *AnimationMotionDataService::animation() const
{
    ProjectData *project = ProjectData::instance();
    return project ? project->collection<AnimationData>().getData(mItemId) : nullptr;
}

// Ids that name no motion of the animation are dropped, so the result can be shorter than
// mMotionIds, or empty.
QList<const AnimMotion *> AnimationMotionDataService::motions() const
{
    QList<const AnimMotion *> found;
    AnimationData *data = animation();
    for (int id : mMotionIds) {
        if (const AnimMotion *motion = data ? data->getMotion(id) : nullptr)
            found.append(motion);
    }
    return found;
}

QVariant AnimationMotionDataService::agreed(const QString &key, const QVariant &mixedValue) const
{
    if (!animation())
        return QVariant();
    const QList<const AnimMotion *> chosen = motions();
    if (chosen.isEmpty())
        return QVariantList { 0, key == "name" ? QVariant(QString()) : QVariant(0) };
    const QVariant first = chosen.first()->field(key);
    for (const AnimMotion *motion : chosen) {
        if (motion->field(key) != first)
            return QVariantList { 2, mixedValue };
    }
    return QVariantList { 0, first };
}

QVariant AnimationMotionDataService::flagState(const QString &key) const
{
    if (!animation())
        return QVariant();
    int set = 0;
    const QList<const AnimMotion *> chosen = motions();
    for (const AnimMotion *motion : chosen)
        set += motion->boolField(key) ? 1 : 0;
    // Flags true, true, false give set = 2 of 3, hence 2 (mixed). Zero is tested first so that an
    // empty choice, 0 of 0, reads as 0 and not as all true.
    return set == 0 ? 0 : set == chosen.size() ? 1 : 2;
}

void AnimationMotionDataService::setAll(const QString &key, const QVariant &value)
{
    AnimationData *data = animation();
    if (!data)
        return;
    // Ids are gathered before the first edit, so the writing loop does not rely on motion pointers
    // staying valid while the data changes.
    QList<int> changing;
    for (const AnimMotion *motion : motions()) {
        if (motion->field(key) != value)
            changing.append(motion->id());
    }
    // Leaving here, before the step is created, means that setting a value every motion already
    // has opens no undo step.
    if (changing.isEmpty())
        return;
    // Every chosen motion changes in one undo step.
    std::unique_ptr<RecordEdit> step(RecordEdit::isRecorded(data) ? new RecordEdit("setMotionValues") : nullptr);
    for (int id : changing)
        data->setMotionValue(id, key, value);
}

QVariant AnimationMotionDataService::getResourceInfo() const
{
    AnimationData *data = animation();
    const AnimMotion *motion = data && !mMotionIds.isEmpty() ? data->getMotion(mMotionIds.first()) : nullptr;
    if (!motion)
        return QVariant();
    AnimationData::ResourceTuple tuple;
    AnimationData::getMotionResourceInfo(mItemId, *motion, &tuple);
    return tuple.toList();
}
