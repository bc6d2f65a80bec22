/*
 * Reads and edits the one frame picked by an item, motion, direction and frame id. Nothing is
 * cached: each call resolves the ids again through the project, so the ids must be set first and a
 * change in the project shows at once. When no stored frame has the frame id, the id is tried as
 * an index into the keyframes of an animation-only animation; reading then interpolates, and
 * writing first creates the frames up to that keyframe. Edits go through the setters of
 * AnimationData, which take care of undo.
 */
#include "AnimationFrameDataService.h"

#include "AnimOnlyData.h"
#include "AnimationData.h"
#include "ProjectData.h"
#include "RecordEdit.h"
#include "TreeItem.h"

#include <QDebug>

#include <memory>

namespace {

const char *const kSource = "cpp/ProjectData/AnimationDataService";

// The frame values the views read and set, with the keys interpolation does not apply to.
bool isFrameKey(const QString &key)
{
    // The id is refused because frames are found by it; changing it here would break the
    // selection.
    return key != "id" && AnimFrame::fields().contains(key);
}

} // namespace

AnimationFrameDataService::AnimationFrameDataService(QObject *parent)
    : QObject(parent)
{
}

// An unchanged id emits nothing, and the member is assigned before the signal so that slots
// already read the new selection. Each id changes alone, so slots can run while the four ids do
// not yet belong together.
#define SETTER(Name, member, signal) \
    void AnimationFrameDataService::Name(int id) \
    { \
        if (id == member) \
            return; \
        member = id; \
        emit signal(); \
    }
SETTER(setItemId, mItemId, itemIdChanged)
SETTER(setMotionId, mMotionId, motionIdChanged)
SETTER(setDirectionId, mDirectionId, directionIdChanged)
SETTER(setFrameId, mFrameId, frameIdChanged)
#undef SETTER

AnimationData *AnimationFrameDataService::animation() const
{
    ProjectData *project = ProjectData::instance();
    return project ? project->collection<AnimationData>().getData(mItemId) : nullptr;
}

const QList<AnimFrame> *AnimationFrameDataService::frames() const
{
    AnimationData *data = animation();
    // For an effect animation the motion and direction ids play no part, since its own frames are
    // returned.
    return data ? data->frameListOf(mMotionId, mDirectionId) : nullptr;
}

const AnimFrame *AnimationFrameDataService::frame() const
{
    const QList<AnimFrame> *list = frames();
    for (int i = 0; list && i < list->size(); i++) {
        // Ids are not positions, hence the search. The result points into the animation's list and
        // must not be kept across an edit that adds or removes frames.
        if (list->at(i).id() == mFrameId)
            return &list->at(i);
    }
    return nullptr;
}

const AnimResourceInfo *AnimationFrameDataService::resourceInfo() const
{
    AnimationData *data = animation();
    // A frame list exists only if the motion and direction do, so this check is what allows the
    // unchecked getMotion and getDirection chain below.
    if (!data || !frames())
        return nullptr;
    if (data->type == AnimationData::Effect)
        return data->resourceInfoList.isEmpty() ? nullptr : &data->resourceInfoList.first();
    return data->resourceInfoById(data->getMotion(mMotionId)->getDirection(mDirectionId)->intField("resourceInfoId"));
}

// Succeeds only for an animation-only resource whose named animation has a keyframe at index
// mFrameId. The outputs are written on success alone, and callers may then use times[mFrameId] and
// frames() without checks of their own.
bool AnimationFrameDataService::keyframes(QList<int> *times, int *total, const AnimOnlyData **resourceFound) const
{
    AnimationData *data = animation();
    if (!data || !frames())
        return false;
    const AnimResourceInfo *info = resourceInfo();
    const QString name = data->type == AnimationData::Effect
            ? data->animationName
            : data->getMotion(mMotionId)->getDirection(mDirectionId)->textField("animationName");
    const AnimOnlyData *resource = info && !info->boolField("image") ? AnimOnlyData::find(info->intField("imageId")) : nullptr;
    if (!resource)
        return false;
    const AnimOnlyData::AnimationInfoData *entry = resource->getAnimationInfoData(name);
    if (!entry || mFrameId < 0 || mFrameId >= entry->keyframeList.size())
        return false;
    *times = entry->keyframeList;
    *total = entry->totalFrameCount;
    if (resourceFound)
        *resourceFound = resource;
    return true;
}

QVariant AnimationFrameDataService::getValue(const QString &propertyName) const
{
    AnimationData *data = animation();
    if (!data)
        return QVariant();
    if (!isFrameKey(propertyName)) {
        qWarning() << kSource << "AnimationFrameDataService::getValue" << "Unknown property name" << propertyName;
        return QVariant();
    }
    // A stored frame takes precedence; the keyframe reading of the id applies only when no frame
    // carries it.
    if (const AnimFrame *found = frame())
        return found->field(propertyName);
    QList<int> times;
    int total = 0;
    if (!keyframes(&times, &total)) {
        qWarning() << kSource << "AnimationFrameDataService::getValue" << mItemId << mMotionId << mDirectionId << mFrameId;
        return QVariant();
    }
    return AnimationData::getFrameListInterpolatedValue(*frames(), times[mFrameId], propertyName);
}

void AnimationFrameDataService::setValue(const QString &propertyName, const QVariant &value)
{
    AnimationData *data = animation();
    if (!data || !frames())
        return;
    if (!isFrameKey(propertyName)) {
        qWarning() << kSource << "AnimationFrameDataService::setValue" << "Unknown property name" << propertyName;
        return;
    }
    if (frame()) {
        data->setFrameValue(mMotionId, mDirectionId, mFrameId, propertyName, value);
        return;
    }
    QList<int> times;
    int total = 0;
    // Setting the value already shown creates no frames and no undo step.
    if (!keyframes(&times, &total) || getValue(propertyName) == value)
        return;
    // The keyframe gets frames up to it, each with a free id and the values shown at its
    // keyframe; the value then goes to the frame at the keyframe's place. One undo step.
    std::unique_ptr<RecordEdit> step(RecordEdit::isRecorded(data) ? new RecordEdit("setKeyframeFrameValue") : nullptr);
    // The list is fetched anew on each pass, so a later frame is interpolated over those just
    // appended. The loop does nothing when the list already reaches past mFrameId.
    for (int p = frames()->size(); p <= mFrameId; p++) {
        AnimFrame made;
        for (const auto &field : AnimFrame::fields().fields()) {
            const QString &key = field.key;
            if (key != "id" && key != "imageTileX" && key != "imageTileY")
                made.setField(key, AnimationData::getFrameListInterpolatedValue(*frames(), times[p], key));
        }
        // Each frame lasts until the next keyframe, the last one until the total. With keyframes
        // 0, 20, 50, a total of 90, one stored frame and mFrameId 2, the loop adds frames of 50 -
        // 20 = 30 and 90 - 50 = 40.
        made.setField("frameCount300", (p + 1 < times.size() ? times[p + 1] : total) - times[p]);
        data->appendFrame(mMotionId, mDirectionId, made, nullptr);
    }
    // The appended frame got a free id that may differ from mFrameId, so the target is found by
    // position and addressed by its own id.
    const int index = qMin(mFrameId, frames()->size() - 1);
    data->setFrameValue(mMotionId, mDirectionId, frames()->at(index).id(), propertyName, value);
}

void AnimationFrameDataService::setAnimIndex(int animIndex)
{
    AnimationData *data = animation();
    const AnimFrame *found = frame();
    if (!data || !found) {
        // An effect animation's own frame that is not there is no fault worth a warning.
        if (data && data->type != AnimationData::Effect)
            qWarning() << kSource << "AnimationFrameDataService::setAnimIndex" << "frameData not found" << mItemId << mMotionId
                       << mDirectionId << mFrameId;
        return;
    }
    const AnimResourceInfo *info = resourceInfo();
    // A sheet without columns has no cells to choose.
    if (!info || !info->boolField("image") || info->intField("hdivCount") <= 0)
        return;
    const int columns = info->intField("hdivCount");
    // Column and row are two writes; the step lives until the method returns and joins them into
    // one undo.
    std::unique_ptr<RecordEdit> step(RecordEdit::isRecorded(data) ? new RecordEdit("setAnimIndex") : nullptr);
    // The reverse of cellIndexOf: cell 9 in a sheet of 4 columns becomes column 1, row 2.
    data->setFrameValue(mMotionId, mDirectionId, mFrameId, "imageTileX", animIndex % columns);
    data->setFrameValue(mMotionId, mDirectionId, mFrameId, "imageTileY", animIndex / columns);
}

int AnimationFrameDataService::getCellIndex() const
{
    if (!animation())
        return -1;
    // A selection without its frames or without a resource to show them has no cell.
    const QList<AnimFrame> *list = frames();
    if (!list || !resourceInfo()) {
        qDebug() << kSource << "AnimationFrameDataService::getCellIndex" << mItemId << mMotionId << mDirectionId << mFrameId;
        return -1;
    }
    // The result is the frame's start in 1/300 s, not a cell of the sheet: after frames of 10 and
    // 20 the third starts at 30.
    qint64 start = 0;
    for (const AnimFrame &frame : *list) {
        if (frame.id() == mFrameId)
            return static_cast<int>(start);
        start += frame.frameCount300();
    }
    return -1;
}

bool AnimationFrameDataService::isFirtFrame() const
{
    const QList<AnimFrame> *list = frames();
    if (!list)
        qDebug() << kSource << "AnimationFrameDataService::isFirtFrame" << mItemId << mMotionId << mDirectionId << mFrameId;
    // Compares with the id of the first frame, which need not be 0 once frames were reordered or
    // deleted.
    return list && !list->isEmpty() && list->first().id() == mFrameId;
}

QVariant AnimationFrameDataService::getResourceInfo() const
{
    AnimationData *data = animation();
    const AnimFrame *found = frame();
    AnimationData::ResourceTuple tuple;
    if (data && found && data->type == AnimationData::Effect && !data->resourceInfoList.isEmpty()) {
        // Must come before the cell and name are set, because it resets both.
        AnimationData::getResourceInfoDetail(data->resourceInfoList.first(), &tuple);
        if (tuple.isImage)
            tuple.cellIndex = AnimationData::cellIndexOf(*found, tuple.hdivCount);
        tuple.animationName = data->animationName;
        return tuple.toList();
    }
    // A found frame implies that its motion and direction exist, so the chain below needs no null
    // checks.
    if (data && found && data->type != AnimationData::Effect) {
        const AnimDirection *direction = data->getMotion(mMotionId)->getDirection(mDirectionId);
        AnimationData::getFrameResourceInfo(mItemId, *direction, *found, &tuple);
        return tuple.toList();
    }
    QList<int> times;
    int total = 0;
    const AnimOnlyData *resource = nullptr;
    // For a keyframe without a stored frame the list has six entries: the keyframe's time stands
    // where toList puts the cell, and no animation name follows.
    if (data && !found && keyframes(&times, &total, &resource))
        return QVariantList { false, resource->getId(), resource->getValue("filename"), 1, 1, times[mFrameId] };
    // An effect animation whose frame exists but which has no resource info ends here too.
    qWarning() << kSource << "AnimationFrameDataService::getResourceInfo" << "failed to getResourceInfo()";
    return QVariant();
}
