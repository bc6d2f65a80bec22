/*
 * Adds records to the project and brings animations back in line with a resource they draw from.
 * The two adding methods answer the new record's id, or -1 with a warning when the owner cannot be
 * found. Rebuilding walks each animation twice over: first its own resource entries and frame
 * list, then the directions of its motions, replacing frame lists through
 * AnimationData::makeFrameList. Motion and direction ids of -1 stand for the animation's own frame
 * list there.
 */
#include "ProjectData.h"

#include "ProjectData/AnimDirection.h"
#include "ProjectData/AnimFrame.h"
#include "ProjectData/AnimMotion.h"
#include "ProjectData/AnimOnlyData.h"
#include "ProjectData/AnimResourceInfo.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/TreeItem.h"
#include "quick/ObjectViewportLightListModel.h"
#include "tool/DataSupport.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/ProjectDataAddOperations";

} // namespace

// An absent animation leaves the frame list null, so the loop does not run and the single warning
// below covers each way the lookup can fail. The loop goes on after the match because
// allocateNewId needs the ids of the whole list.
int ProjectData::appendAnimationFrameWithCopy(int animationId, int motionId, int directionId, int frameId)
{
    AnimationData *animation = collection<AnimationData>().getData(animationId);
    QList<AnimFrame> *frames = animation ? animation->frameListOf(motionId, directionId) : nullptr;
    int index = -1;
    QList<int> ids;
    for (int i = 0; frames && i < frames->size(); i++) {
        ids.append(frames->at(i).id());
        if (index < 0 && frames->at(i).id() == frameId)
            index = i;
    }
    if (index < 0) {
        qWarning() << kSource << "ProjectData::appendAnimationFrameWithCopy" << "frameData or frameList not found"
                   << animationId << motionId << directionId << frameId;
        return -1;
    }
    // Taken by value before the append, which may move the list's storage. The copy still carries
    // the source's id until the next lines replace it.
    AnimFrame copy = frames->at(index);
    const int id = DataSupport::allocateNewId(ids, 1);
    copy.setField("id", id);
    frames->append(copy);
    return id;
}

int ProjectData::addObjectViewportLight(int objectId)
{
    if (!collection<ObjectData>().getData(objectId)) {
        qWarning() << kSource << "ProjectData::addObjectViewportLight" << __LINE__ << "objectData not found" << objectId;
        return -1;
    }
    // The list's own rule names and numbers the light.
    ObjectViewportLightListModel lights;
    lights.setItemId(objectId);
    return lights.appendNew();
}

// Does nothing when the resource is absent. An entry refers to it only if its image flag is off
// and its imageId equals the given id.
void ProjectData::adjustAnimOnlyReference(int animOnlyId)
{
    const AnimOnlyData *resource = collection<AnimOnlyData>().getData(animOnlyId);
    if (!resource)
        return;
    // The source animation of a name, when it has frames to rebuild from.
    const auto sourceOf = [resource](const QString &name) -> const AnimOnlyData::AnimationInfoData * {
        const AnimOnlyData::AnimationInfoData *info = resource->getAnimationInfoData(name);
        return info && info->totalFrameCount > 0 ? info : nullptr;
    };
    const auto drawsFromResource = [animOnlyId](const AnimResourceInfo *info) {
        return info && !info->boolField("image") && info->intField("imageId") == animOnlyId;
    };
    for (AnimationData *animation : qAsConst(collection<AnimationData>().items)) {
        for (const AnimResourceInfo &info : qAsConst(animation->resourceInfoList)) {
            if (!drawsFromResource(&info))
                continue;
            // A name the resource cannot supply frames for clears the list, while an empty name
            // leaves the frames alone.
            if (const AnimOnlyData::AnimationInfoData *source = sourceOf(animation->animationName))
                AnimationData::makeFrameList(*source, animation->getId(), -1, -1);
            else if (!animation->animationName.isEmpty())
                animation->frameList.clear();
        }
        for (AnimMotion &motion : animation->motionList) {
            for (AnimDirection &direction : motion.directionList) {
                if (!drawsFromResource(animation->resourceInfoById(direction.intField("resourceInfoId"))))
                    continue;
                const QString name = direction.field("animationName").toString();
                // A direction that names no animation of the resource has nothing to rebuild
                // from: its frames and the areas drawn on them stay as they were read.
                if (name.isEmpty())
                    continue;
                const AnimOnlyData::AnimationInfoData *source = sourceOf(name);
                for (AnimDirection::TimelineInfo &timeline : direction.timelineInfoList) {
                    // Frames count sixtieths, the source's total three-hundredths.
                    for (int i = timeline.areaList.size() - 1; i >= 0; i--) {
                        // With a total of 60, an area at frame 11 stays (55) and one at frame 12
                        // goes (60). Without a source all areas go. Walking backwards keeps
                        // removeAt from shifting entries not yet visited.
                        if (!source || timeline.areaList[i].frame() * 5 >= source->totalFrameCount)
                            timeline.areaList.removeAt(i);
                    }
                }
                if (source)
                    AnimationData::makeFrameList(*source, animation->getId(), motion.id(), direction.id());
                else
                    direction.frameList.clear();
            }
        }
    }
}
