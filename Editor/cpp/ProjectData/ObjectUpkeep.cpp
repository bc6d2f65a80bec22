/*
 * Works out the owner id for a switch or variable reference, searches an object's animation for a
 * connection timeline, turns action links around and walks an object's commands. The functions are
 * static and share no state. Link reversal has two paths: reverseLinkEnds either leaves the change
 * to a recorded edit of the object or runs reverseInPlace on the link at once.
 */
#include "ObjectUpkeep.h"

#include "AnimationData.h"
#include "ObjectData.h"
#include "ProjectData.h"
#include "RecordEdit.h"
#include "tool/PropertyHash.h"

#include <QDebug>

#include <utility>

namespace {

const int kSelfObject = -2;
const int kLockedObject = -5;
const int kTouchedObject = -6;
const int kConnectionTimeline = 3;
const char *const kSanitize = "ObjectData::sanitize::hasConnectTimeline";

} // namespace

// With ownId 7, an ownerId of 3 stays 3, -2 gives 7, -5 and -6 give -1, and -1 gives -5. The
// result must not be passed through again: a -1 that came from -5 would turn back into -5.
int ObjectUpkeep::sanitizeOwnerId(int ownerId, int ownId)
{
    if (ownerId >= 0)
        return ownerId;
    if (ownerId == kSelfObject)
        return ownId;
    if (ownerId == kLockedObject || ownerId == kTouchedObject)
        return -1;
    return kLockedObject;
}

// Follows ids from the object to its animation, first motion and first direction. A negative id on
// the way ends the search quietly, while an id whose record is missing also logs a warning.
bool ObjectUpkeep::hasConnectTimeline(int objectId, int ownId, int timelineId)
{
    ProjectData *project = ProjectData::instance();
    const int id = objectId == kSelfObject ? ownId : objectId;
    const ObjectData *object = project ? project->collection<ObjectData>().getData(id) : nullptr;
    if (!object) {
        qWarning() << kSanitize << __LINE__ << "objectData not found" << id;
        return false;
    }
    const int animationId = object->field("animationId").toInt();
    if (animationId < 0)
        return false;
    AnimationData *animation = project->collection<AnimationData>().getData(animationId);
    if (!animation) {
        qWarning() << kSanitize << __LINE__ << "animationData not found" << animationId;
        return false;
    }
    const int motionId = animation->getValue("firstMotionId").toInt();
    if (motionId < 0)
        return false;
    AnimMotion *motion = animation->getMotion(motionId);
    if (!motion) {
        qWarning() << kSanitize << __LINE__ << "motionData not found" << motionId;
        return false;
    }
    const int directionId = motion->getValue("firstDirectionId").toInt();
    if (directionId < 0)
        return false;
    const AnimDirection *direction = motion->getDirection(directionId);
    if (!direction) {
        qWarning() << kSanitize << __LINE__ << "directionData not found" << directionId;
        return false;
    }
    for (const AnimDirection::TimelineInfo &timeline : direction->timelineInfoList) {
        // A matching id on a timeline of another type does not count.
        if (timeline.intField("timelineType") == kConnectionTimeline && timeline.id() == timelineId)
            return true;
    }
    return false;
}

void ObjectUpkeep::reverseInPlace(ObjActionLink &link)
{
    // The points are mirrored around the middle: of five, 0 trades with 4 and 1 with 3, and point
    // 2 stays. Running this twice restores the link.
    std::swap(link.ends[0], link.ends[1]);
    const int size = link.coordList.size();
    for (int i = 0; i < size / 2; i++)
        std::swap(link.coordList[i], link.coordList[size - 1 - i]);
    std::swap(link.endPointFactor[0], link.endPointFactor[1]);
}

void ObjectUpkeep::reverseLinkEnds(ObjectData &object, ObjActionLink &link)
{
    // The edit names the link by id, so it is used only when the object's stored link is this very
    // one; a copy with the same id is reversed directly.
    if (RecordEdit::isRecorded(&object) && object.getActionLink(link.id()) == &link) {
        PropertyHash target("target", "reverseLink");
        target.insert("linkId", link.id());
        object.modify(target, 0, { { "objectActionProgram", true } });
        return;
    }
    reverseInPlace(link);
}

void ObjectUpkeep::forEachCommand(ObjectData &object, const CommandVisit &visit)
{
    // The visitor gets the stored command itself and may change it, but must not add or remove
    // entries in these lists while the loops run.
    for (ObjAction &action : object.actionList) {
        for (ObjCommand &command : action.objCommandList)
            visit(command, ObjCommand::Action, action.id());
    }
    for (ObjCommonActionSetting &common : object.commonActionSettingList) {
        for (ObjCommand &command : common.objAction.objCommandList)
            visit(command, ObjCommand::CommonAction, common.id());
    }
    for (ObjCommand &command : object.disappearSetting.objCommandList)
        visit(command, ObjCommand::Disappear, -1);
}

bool ObjectUpkeep::inputConditionIdLess(const LinkInputCondition &a, const LinkInputCondition &b)
{
    return a.intField("id") < b.intField("id");
}

bool ObjectUpkeep::linkConditionIdLess(const ObjActionLinkCondition &a, const ObjActionLinkCondition &b)
{
    return a.intField("id") < b.intField("id");
}
