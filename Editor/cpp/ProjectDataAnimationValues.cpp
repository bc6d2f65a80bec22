/*
 * Reads and writes the properties of an animation's motions, directions, frames, timelines and
 * particle layers for callers that hold only ids. The ids are resolved against the project's
 * animation collection, for nested parts mostly through pathOf, whose borrowed pointers framesOf,
 * resourceOf and timelineDirection interpret. Those helpers absorb the split between an effect
 * animation, which owns its frames and resource directly, and other types, where they hang off a
 * direction. Getters usually answer for a missing part with the value of a default-constructed
 * record, so a returned value does not prove that the part exists. The Multi getters fold the
 * values of several ids into one answer through combined. Setters change data through methods of
 * AnimationData, not by writing to the resolved records themselves.
 */
#include "ProjectData.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/TreeItem.h"

#include "ProjectData/AnimOnlyData.h"
#include "ProjectData/RecordEdit.h"
#include "ProjectData/RecordLists.h"
#include "tool/DataSupport.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <memory>

// The values of the parts of animations, by ids along animation, motion, direction, frame and
// track, for the animation pages.

namespace {

const char *const kSource = "cpp/ProjectDataAnimationValues";

using RecordLists::findById;

// Whether two values are alike: the same type and, for lists, alike element by element.
bool alike(const QVariant &a, const QVariant &b)
{
    // The type is compared first because QVariant's own equality may convert between types, which
    // could make a number equal to its text form.
    if (a.userType() != b.userType())
        return false;
    // Lists are compared by recursion so that the strict type rule also holds for their elements,
    // at whatever depth they are nested.
    if (a.userType() != QMetaType::QVariantList)
        return a == b;
    const QVariantList left = a.toList();
    const QVariantList right = b.toList();
    if (left.size() != right.size())
        return false;
    for (int i = 0; i < left.size(); i++) {
        if (!alike(left[i], right[i]))
            return false;
    }
    return true;
}

// The answer for a selection: 0 or 1 (2 when they differ) for a flag, else [0 or 2, the first
// value, or the elements of a first value that is a list].
QVariant combined(const QVariantList &values)
{
    // The list must not be empty, since first() is called on it without a check; the callers
    // append a default value when they found nothing. Comparing with the first value alone is
    // enough, because one mismatch already means the selection is mixed.
    bool differ = false;
    for (int i = 1; i < values.size(); i++)
        differ = differ || !alike(values.first(), values[i]);
    const QVariant &first = values.first();
    // A flag comes back as a plain int, not a list: true and true give 1, true and false give 2.
    // The type of the first value alone decides which form the answer takes.
    if (first.userType() == QMetaType::Bool)
        return differ ? 2 : int(first.toBool());
    // For example 3 and 3 give [0, 3], while 3 and 4 give [2, 3]. Two equal lists [7, 8] give the
    // flat [0, 7, 8], so the reader finds the elements from index 1 on rather than in a nested
    // list.
    QVariantList result { differ ? 2 : 0 };
    if (first.userType() == QMetaType::QVariantList)
        result += first.toList();
    else
        result.append(first);
    return result;
}

template<class T>
QVariantList idsOf(const QList<T> &list)
{
    QVariantList ids;
    for (const T &record : list)
        ids.append(record.id());
    return ids;
}

// Keeps the order of the records, as idsOf does, so entry i of the names and entry i of the ids
// belong to the same record as long as the list is unchanged between the two calls.
template<class T>
QVariantList namesOf(const QList<T> &list)
{
    QVariantList names;
    for (const T &record : list)
        names.append(record.textField("name"));
    return names;
}

} // namespace

// ---- Lookups along the path ----

namespace {

// The pointers are borrowed from the collection and own nothing. They fill from the top down: a
// direction implies a motion, and a motion implies an animation, so testing the deepest one needed
// covers those above it.
struct AnimationPath {
    AnimationData *animation = nullptr;
    AnimMotion *motion = nullptr;
    AnimDirection *direction = nullptr;
};

AnimationPath pathOf(TreeDataTemplate<AnimationData> &list, int animationId, int motionId, int directionId)
{
    // Each step runs only when the one before it succeeded, so an unknown id leaves that level and
    // those below it null. Callers that need just the motion pass -1 as the direction and ignore
    // that field.
    AnimationPath path;
    path.animation = list.getData(animationId);
    path.motion = path.animation ? path.animation->getMotion(motionId) : nullptr;
    path.direction = path.motion ? path.motion->getDirection(directionId) : nullptr;
    return path;
}

// A motion animation asked about a direction it lacks; an effect animation needs none.
bool lacksDirection(const AnimationPath &path)
{
    // A missing animation yields false here, not true, so a caller that must tell that case apart
    // has to test path.animation itself, as keyframeIndex and getTimelineTotalFrameCount do.
    return path.animation && path.animation->type != AnimationData::Effect && !path.direction;
}

// The direction whose timeline rows are read: none for an effect animation, whose frames
// belong to the animation itself.
const AnimDirection *timelineDirection(const AnimationPath &path)
{
    // Null can mean a missing animation, an effect animation or a missing direction;
    // getTimelineInfoValue rules out the last with lacksDirection before it calls this.
    return path.animation && path.animation->type != AnimationData::Effect ? path.direction : nullptr;
}

// The frames an animation shows for a direction: its own for an effect animation, else the
// direction's, or (firstDirection) the motion's first direction's when it is absent.
QList<AnimFrame> *framesOf(const AnimationPath &path, bool firstDirection)
{
    if (!path.animation)
        return nullptr;
    // The type is tested before the direction, so the motion and direction ids have no influence
    // on the result for an effect animation.
    if (path.animation->type == AnimationData::Effect)
        return &path.animation->frameList;
    AnimDirection *direction = path.direction;
    // The fallback suits reads that need something to display. Writes and exact lookups pass
    // false, because otherwise a frame id could be matched against the frames of a direction the
    // caller did not name.
    if (!direction && firstDirection && path.motion && !path.motion->directionList.isEmpty())
        direction = &path.motion->directionList.first();
    return direction ? &direction->frameList : nullptr;
}

// The resource info of that frame list; null when it has none.
const AnimResourceInfo *resourceOf(const AnimationPath &path)
{
    if (!path.animation)
        return nullptr;
    // An effect animation uses the first entry of its resource list, whereas a direction names its
    // entry through resourceInfoId.
    if (path.animation->type == AnimationData::Effect)
        return path.animation->resourceInfoList.isEmpty() ? nullptr : &path.animation->resourceInfoList.first();
    return path.direction ? path.animation->resourceInfoById(path.direction->intField("resourceInfoId")) : nullptr;
}

// The frame index starting in the cell, -1 for none; false when the frame list cannot be read.
bool keyframeIndex(const AnimationPath &path, int cell, const char *function, int *index)
{
    *index = -1;
    // The two failures share one message; the logged id is -1 when the animation itself is
    // missing.
    if (!path.animation || lacksDirection(path)) {
        qWarning() << kSource << function << "not found" << (path.animation ? path.animation->getId() : -1);
        return false;
    }
    // An effect animation without a resource fails silently, while a direction without one is
    // logged. Passing this test also guarantees that framesOf returns a list below, since a
    // resource is only found for an effect animation or an existing direction.
    if (!resourceOf(path)) {
        if (path.animation->type != AnimationData::Effect)
            qWarning() << kSource << function << "resourceInfo not found";
        return false;
    }
    const QList<AnimFrame> *frames = framesOf(path, false);
    // Start positions are the running sum of the frame lengths, and a cell spans five of those
    // units. With lengths 20 and 10 the frames start at 0 and 20, so cell 0 gives index 0, cell 4
    // gives index 1, and cell 2 gives -1 because it lies inside the first frame.
    qint64 start = 0;
    for (int i = 0; i < frames->size(); i++) {
        // When short frames make several starts fall into one cell, the earliest of them wins.
        if (start / 5 == cell) {
            *index = i;
            return true;
        }
        start += frames->at(i).frameCount300();
    }
    // The frames were readable but none starts in this cell, so the result is true with the index
    // still at -1. Callers therefore have to check both.
    return true;
}

} // namespace

// ---- Getters ----

QVariant ProjectData::getAnimationMotionDataValue(int animationId, int motionId, const QString &propertyName)
{
    const AnimationPath path = pathOf(collection<AnimationData>(), animationId, motionId, -1);
    return path.motion ? path.motion->getValue(propertyName) : AnimMotion().getValue(propertyName);
}

QVariant ProjectData::getAnimMotionValue(int animId, int motionId, const QString &propertyName)
{
    const AnimationPath path = pathOf(collection<AnimationData>(), animId, motionId, -1);
    if (path.motion)
        return path.motion->getValue(propertyName);
    if (!path.animation)
        qWarning() << kSource << "ProjectData::getAnimMotionValue" << "animationData not found" << animId;
    else
        qWarning() << kSource << "ProjectData::getAnimMotionValue" << "motionData not found" << motionId;
    return AnimationData().getValue(propertyName);
}

QVariant ProjectData::getAnimationDirectionDataValue(int animationId, int motionId, int directionId,
                                                     const QString &propertyName)
{
    const AnimationPath path = pathOf(collection<AnimationData>(), animationId, motionId, directionId);
    // The id -2 stands for a choice that follows the movement and has no record of its own, so its
    // name is supplied here. A stored direction with that id would take precedence.
    if (!path.direction && propertyName == "name" && directionId == -2)
        return QCoreApplication::translate("ProjectData", "According to move direction");
    // This has to be answered before the fallbacks below, which would otherwise describe another
    // direction and hide that the requested one is absent.
    if (propertyName == "exists")
        return path.direction != nullptr;
    if (path.direction)
        return path.direction->getValue(propertyName);
    // A missing direction borrows the values of the motion's first direction; only a missing
    // motion or one without directions leads to the defaults.
    if (path.motion && !path.motion->directionList.isEmpty())
        return path.motion->directionList.first().getValue(propertyName);
    return AnimDirection().getValue(propertyName);
}

QVariant ProjectData::getAnimationFrameDataValue(int animationId, int motionId, int directionId, int frameId,
                                                 const QString &propertyName)
{
    const AnimationPath path = pathOf(collection<AnimationData>(), animationId, motionId, directionId);
    // The comparison uses the named direction strictly, because borrowing another direction's
    // frames could report a match for a frame that is not in this one. An empty or absent list
    // gives false.
    if (propertyName == "isFirstFrame") {
        const QList<AnimFrame> *frames = framesOf(path, false);
        if (!frames && path.animation) {
            qWarning() << kSource << "ProjectData::getAnimationFrameDataValue" << animationId << motionId << directionId
                       << frameId;
        }
        return frames && !frames->isEmpty() && frames->first().id() == frameId;
    }
    // Other properties are lenient in two steps: an absent direction is replaced by the first one,
    // and an unknown frame id by the first frame. Defaults are used only when no frame is left to
    // read.
    QList<AnimFrame> *frames = framesOf(path, true);
    if (frames && !frames->isEmpty()) {
        const AnimFrame *frame = findById(*frames, frameId);
        return (frame ? *frame : frames->first()).getValue(propertyName);
    }
    return AnimFrame().getValue(propertyName);
}

int ProjectData::getAnimationResourceInfoCount(int id)
{
    const AnimationData *animation = collection<AnimationData>().getData(id);
    return animation ? animation->resourceInfoList.size() : 0;
}

QVariant ProjectData::getAnimationResourceInfoDataValue(int id, int index, const QString &propertyName)
{
    AnimationData *animation = collection<AnimationData>().getData(id);
    return animation ? animation->getResourceInfoValue(index, propertyName) : AnimResourceInfo().getValue(propertyName);
}

QVariant ProjectData::getAnimParticleValue(int animationId, const QString &propertyName)
{
    const AnimationData *animation = collection<AnimationData>().getData(animationId);
    // The count and the id list are answered even without an animation, as 0 and an empty list.
    // Other names get a particle default when the animation is missing, but a warning and an
    // invalid value when it exists, since single layers are read through
    // getAnimParticleLayerValue.
    if (propertyName == "layerCount")
        return animation ? animation->particleList.size() : 0;
    if (propertyName == "layerIdList")
        return animation ? idsOf(animation->particleList) : QVariantList();
    if (!animation)
        return AnimParticle().getValue(propertyName);
    qWarning() << kSource << "ProjectData::getAnimParticleValue" << "Unknown propertyName" << propertyName;
    return QVariant();
}

QVariant ProjectData::getAnimParticleLayerValue(int animationId, int layerId, const QString &propertyName)
{
    AnimationData *animation = collection<AnimationData>().getData(animationId);
    const AnimParticle *layer = animation ? animation->getParticle(layerId) : nullptr;
    return (layer ? *layer : AnimParticle()).getValue(propertyName);
}

QVariant ProjectData::getAnimationMotionDataValueMulti(int animationId, const QList<int> &motionIdList,
                                                       const QString &propertyName)
{
    QVariantList values;
    AnimationData *animation = collection<AnimationData>().getData(animationId);
    // Ids that do not resolve are left out instead of counting as a difference, so a selection of
    // one existing and one missing motion reports the existing motion's value as uniform.
    for (int id : motionIdList) {
        if (const AnimMotion *motion = animation ? animation->getMotion(id) : nullptr)
            values.append(motion->getValue(propertyName));
    }
    // The default keeps the list from being empty, which combined relies on, and gives the answer
    // the same form as for a real motion.
    if (values.isEmpty())
        values.append(AnimMotion().getValue(propertyName));
    return combined(values);
}

QVariant ProjectData::getAnimationDirectionDataValueMulti(int animationId, int motionId,
                                                          const QList<int> &directionIdList,
                                                          const QString &propertyName)
{
    QVariantList values;
    const AnimationPath path = pathOf(collection<AnimationData>(), animationId, motionId, -1);
    for (int id : directionIdList) {
        if (const AnimDirection *direction = path.motion ? path.motion->getDirection(id) : nullptr)
            values.append(direction->getValue(propertyName));
    }
    if (values.isEmpty())
        values.append(AnimDirection().getValue(propertyName));
    return combined(values);
}

QVariant ProjectData::getAnimationFrameDataValueMulti(int animationId, int motionId, int directionId,
                                                      const QList<int> &frameIdList, const QString &propertyName)
{
    QVariantList values;
    // The first-direction fallback is off here, so a missing direction gives the default frame
    // value, unlike the single-frame getter, which would borrow frames.
    QList<AnimFrame> *frames = framesOf(pathOf(collection<AnimationData>(), animationId, motionId, directionId), false);
    for (int id : frameIdList) {
        if (const AnimFrame *frame = frames ? findById(*frames, id) : nullptr)
            values.append(frame->getValue(propertyName));
    }
    if (values.isEmpty())
        values.append(AnimFrame().getValue(propertyName));
    return combined(values);
}

QVariant ProjectData::getTimelineAreaValueMulti(int animationId, int motionId, int directionId, int timelineId,
                                                const QList<int> &frameList, const QString &propertyName)
{
    // This one property asks whether an area starts exactly on a frame; other properties are
    // interpolated at that frame and so have a value between keyframes too.
    const bool isKey = propertyName == QLatin1String("isKey");
    const AnimationPath path = pathOf(collection<AnimationData>(), animationId, motionId, directionId);
    const AnimDirection::TimelineInfo *timeline = path.direction ? path.direction->getTimelineInfo(timelineId) : nullptr;
    QVariantList values;
    for (int frame : frameList) {
        if (!timeline)
            break;
        if (!isKey) {
            values.append(timeline->getInterpolatedValue(frame, propertyName));
            continue;
        }
        // With areas starting at 0 and 10, the frames 0 and 10 combine to 1, frame 5 alone to 0,
        // and the frames 0 and 5 to 2.
        const auto startsThere = [frame](const AnimArea &area) { return area.frame() == frame; };
        values.append(std::any_of(timeline->areaList.cbegin(), timeline->areaList.cend(), startsThere));
    }
    // Reached with nothing collected when the timeline is missing or no frame was given; the isKey
    // default must be a bool so that combined returns a plain 0 and not a list.
    if (values.isEmpty())
        values.append(isKey ? QVariant(false) : AnimArea().getValue(propertyName));
    return combined(values);
}

QString ProjectData::getTimelineTypeName(int timelineId, int timelineType)
{
    const int kFrameRow = 99999998;
    // The frame row is recognised by its id before the type is looked at, so whatever type is
    // passed along with it is ignored.
    if (timelineId == kFrameRow)
        return tr("Frame");
    switch (timelineType) {
    case 0: return tr("Wall");
    case 1: return tr("Hit");
    case 2: return tr("Attack");
    case 3: return tr("Connection");
    default: return QString();
    }
}

namespace {

// The candidate while it is free, else its stem (a bracketed number taken off) numbered after
// the highest bracketed number the names give it.
QString validBracketedName(const QVariantList &names, const QString &candidate)
{
    QStringList texts;
    for (const QVariant &name : names)
        texts.append(name.toString());
    // A free candidate is kept as it is, even if it ends in a bracketed number. The comparison is
    // exact and case-sensitive.
    if (!texts.contains(candidate))
        return candidate;
    // Only digits in brackets at the very end count. When "Walk(2)" is taken the stem becomes
    // "Walk", so the new number replaces the old one and the name does not grow into "Walk(2)(3)".
    // A taken "Walk(a)" keeps its ending as part of the stem.
    static const QRegularExpression bracketNumber("\\(\\d+\\)$");
    QString stem = candidate;
    const QRegularExpressionMatch match = bracketNumber.match(stem);
    if (match.hasMatch())
        stem.truncate(match.capturedStart());
    return DataSupport::getVacantName(texts, stem, -2);
}

} // namespace

QString ProjectData::getValidMotionName(int animationId, const QString &candidate)
{
    const AnimationData *animation = collection<AnimationData>().getData(animationId);
    // Without an animation there are no names to compare with, so the candidate comes back
    // unchanged and uniqueness has not been checked.
    if (!animation) {
        qWarning() << kSource << "ProjectData::getValidMotionName" << "animationData not found" << animationId;
        return candidate;
    }
    return validBracketedName(namesOf(animation->motionList), candidate);
}

QString ProjectData::getValidDirectionName(int animationId, int motionId, const QString &candidate)
{
    const AnimationPath path = pathOf(collection<AnimationData>(), animationId, motionId, -1);
    if (!path.motion) {
        qWarning() << kSource << "ProjectData::getValidDirectionName"
                   << (path.animation ? "motionData not found" : "animationData not found") << animationId << motionId;
        return candidate;
    }
    return validBracketedName(namesOf(path.motion->directionList), candidate);
}

// ---- Lists and lookups ----

QList<int> ProjectData::getAnimationIdList(int type) const
{
    QList<int> ids;
    for (int id : collection<AnimationData>().getIdList()) {
        const AnimationData *animation = collection<AnimationData>().getData(id);
        // A negative type means no filter.
        if (animation && (type < 0 || animation->type == type))
            ids.append(id);
    }
    return ids;
}

QVariant ProjectData::getAnimationMotionIdList(int animationId)
{
    const AnimationData *animation = collection<AnimationData>().getData(animationId);
    return animation ? idsOf(animation->motionList) : QVariantList();
}

QVariant ProjectData::getAnimationMotionNameList(int animationId)
{
    const AnimationData *animation = collection<AnimationData>().getData(animationId);
    return animation ? namesOf(animation->motionList) : QVariantList();
}

QVariant ProjectData::getAnimationDirectionIdList(int animationId, int motionId)
{
    const AnimationPath path = pathOf(collection<AnimationData>(), animationId, motionId, -1);
    return path.motion ? idsOf(path.motion->directionList) : QVariantList();
}

QVariant ProjectData::getAnimationDirectionNameList(int animationId, int motionId)
{
    const AnimationPath path = pathOf(collection<AnimationData>(), animationId, motionId, -1);
    return path.motion ? namesOf(path.motion->directionList) : QVariantList();
}

QVariant ProjectData::getAnimationDirectionConnectionIdList(int animationId, int motionId, int directionId)
{
    const AnimationPath path = pathOf(collection<AnimationData>(), animationId, motionId, directionId);
    if (!path.direction) {
        qWarning() << kSource << "ProjectData::getAnimationDirectionConnectionIdList" << "direction not found"
                   << animationId << motionId << directionId;
        return QVariantList();
    }
    QVariantList ids;
    // The ids follow the order of the direction's timelines, with the other timeline types left
    // out.
    for (const AnimDirection::TimelineInfo &timeline : path.direction->timelineInfoList) {
        if (timeline.intField("timelineType") == TimelineConnect)
            ids.append(timeline.id());
    }
    return ids;
}

QVariant ProjectData::getAnimationDirectionResourceInfo(int animationId, int motionId, int directionId)
{
    const AnimationPath path = pathOf(collection<AnimationData>(), animationId, motionId, directionId);
    if (!path.direction)
        return QVariantList();
    AnimationData::ResourceTuple tuple;
    // Both division counts are set to 1 before the tuple is handed over, so they hold unless the
    // lookup writes its own. A missing direction gives an empty list rather than this tuple, which
    // lets the caller tell the cases apart.
    tuple.hdivCount = 1;
    tuple.vdivCount = 1;
    AnimationData::getDirectionResourceInfo(animationId, *path.direction, &tuple);
    return tuple.toList();
}

bool ProjectData::isAnimationDirectionAnimOnly(int animationId, int motionId, int directionId)
{
    const AnimationPath path = pathOf(collection<AnimationData>(), animationId, motionId, directionId);
    const AnimResourceInfo *info = path.direction ? resourceOf(path) : nullptr;
    // A resource without the image flag refers to an AnimOnlyData record. If no resource is found
    // the answer is false, so false does not prove that an image is in use.
    return info && !info->boolField("image");
}

QString ProjectData::getAnimationFirstAnimationNameByResourceInfoId(int animationId, int resourceInfoId)
{
    const AnimationData *animation = collection<AnimationData>().getData(animationId);
    const AnimResourceInfo *info = animation ? animation->resourceInfoById(resourceInfoId) : nullptr;
    // imageId can be looked up among the AnimOnlyData records only when the image flag is off, so
    // an image resource must stop here or its id would be searched in the wrong collection.
    if (!info || info->boolField("image"))
        return QString();
    const AnimOnlyData *resource = collection<AnimOnlyData>().getData(info->intField("imageId"));
    return resource && !resource->animationInfoList.isEmpty() ? resource->animationInfoList.first().name : QString();
}

int ProjectData::getAnimationFrameId(int animationId, int motionId, int directionId, int frame)
{
    const AnimationPath path = pathOf(collection<AnimationData>(), animationId, motionId, directionId);
    int index = -1;
    // The frame argument is a timeline cell, not a frame id or a list index. A cell in the middle
    // of a frame gives -1, the same as a failed lookup.
    if (!keyframeIndex(path, frame, "ProjectData::getAnimationFrameId", &index) || index < 0)
        return -1;
    return framesOf(path, false)->at(index).id();
}

bool ProjectData::isAnimationFrameKeyframe(int animationId, int motionId, int directionId, int frame)
{
    int index = -1;
    return keyframeIndex(pathOf(collection<AnimationData>(), animationId, motionId, directionId), frame,
                         "ProjectData::isAnimationFrameKeyframe", &index)
            && index >= 0;
}

QVariant ProjectData::getAnimationFrameInterpolatedValue(int animationId, int motionId, int directionId, int cellIndex,
                                                         const QString &propertyName)
{
    const QList<AnimFrame> *frames = framesOf(pathOf(collection<AnimationData>(), animationId, motionId, directionId), true);
    if (!frames)
        return AnimFrame().getValue(propertyName);
    // The cell is turned back into frame units, the reverse of the division in keyframeIndex: cell
    // 4 is read at position 20.
    return AnimationData::getFrameListInterpolatedValue(*frames, cellIndex * 5, propertyName);
}

// ---- Setters ----

void ProjectData::setAnimationMotionDataValue(int animationId, int motionId, const QString &propertyName,
                                              const QVariant &value)
{
    setAnimationMotionDataValueMulti(animationId, { motionId }, propertyName, value);
}

void ProjectData::setAnimationMotionDataValueMulti(int animationId, const QList<int> &motionIdList,
                                                   const QString &propertyName, const QVariant &value)
{
    AnimationData *animation = collection<AnimationData>().getData(animationId);
    for (int id : motionIdList) {
        // Each id is checked on its own, so unknown motions are skipped silently and the rest of
        // the selection is still written.
        if (animation && animation->getMotion(id))
            animation->setMotionValue(id, propertyName, value);
    }
}

void ProjectData::setAnimationDirectionDataValue(int animationId, int motionId, int directionId,
                                                 const QString &propertyName, const QVariant &value)
{
    setAnimationDirectionDataValueMulti(animationId, motionId, { directionId }, propertyName, value);
}

void ProjectData::setAnimationDirectionDataValueMulti(int animationId, int motionId, const QList<int> &directionIdList,
                                                      const QString &propertyName, const QVariant &value)
{
    const AnimationPath path = pathOf(collection<AnimationData>(), animationId, motionId, -1);
    for (int id : directionIdList) {
        // The lookup only confirms that the direction exists; the write itself goes to the
        // animation, which takes the ids again.
        if (path.motion && path.motion->getDirection(id))
            path.animation->setDirectionValue(motionId, id, propertyName, value);
    }
}

void ProjectData::setAnimationFrameDataValue(int animationId, int motionId, int directionId, int frameId,
                                             const QString &propertyName, const QVariant &value)
{
    AnimationData *animation = collection<AnimationData>().getData(animationId);
    if (animation)
        animation->setFrameValue(motionId, directionId, frameId, propertyName, value);
}

void ProjectData::setAnimationFrameDataValueMulti(int animationId, int motionId, int directionId,
                                                  const QList<int> &frameIdList, const QString &propertyName,
                                                  const QVariant &value)
{
    const AnimationPath path = pathOf(collection<AnimationData>(), animationId, motionId, directionId);
    if (!path.animation) {
        qWarning() << kSource << "ProjectData::setAnimationFrameDataValueMulti" << "animation not found" << animationId;
        return;
    }
    QList<AnimFrame> *frames = framesOf(path, false);
    const AnimResourceInfo *info = resourceOf(path);
    const bool effect = path.animation->type == AnimationData::Effect;
    for (int id : frameIdList) {
        // An unknown id is skipped for an effect animation but ends the whole call for other
        // types. Frames written earlier in the loop keep their new value in that case, so the call
        // is not all or nothing.
        if (!frames || !findById(*frames, id)) {
            if (effect)
                continue;
            qWarning() << kSource << "ProjectData::setAnimationFrameDataValueMulti" << "frameData not found"
                       << animationId << motionId << directionId << id;
            return;
        }
        if (propertyName != "animIndex") {
            path.animation->setFrameValue(motionId, directionId, id, propertyName, value);
            continue;
        }
        // A cell of the sheet, counted row by row.
        const int columns = info ? info->intField("hdivCount") : 0;
        // Only an image resource has a sheet to index into, and the column count must be positive
        // because it is the divisor below. Otherwise the frame is left as it is.
        if (!info || !info->boolField("image") || columns <= 0)
            continue;
        path.animation->setFrameValue(motionId, directionId, id, "imageTileX", value.toInt() % columns);
        path.animation->setFrameValue(motionId, directionId, id, "imageTileY", value.toInt() / columns);
    }
}

void ProjectData::setTimelineInfoValue(int animationId, int motionId, int directionId, int id,
                                       const QString &propertyName, const QVariant &value)
{
    const AnimationPath path = pathOf(collection<AnimationData>(), animationId, motionId, directionId);
    if (!path.direction) {
        qWarning() << kSource << "ProjectData::setTimelineInfoValue" << "direction not found" << animationId << motionId
                   << directionId;
        return;
    }
    // The frame row has no TimelineInfo of its own; its properties live on the direction, so this
    // test must come before the timeline lookup, which would reject the id.
    if (id == AnimationData::kFrameTimelineId) {
        path.animation->setDirectionValue(motionId, directionId, propertyName, value);
        return;
    }
    const AnimDirection::TimelineInfo *timeline = path.direction->getTimelineInfo(id);
    if (!timeline) {
        qWarning() << kSource << "ProjectData::setTimelineInfoValue" << "timelineInfo found" << animationId << motionId
                   << directionId << id;
        return;
    }
    // A connection's name is set by timeline id alone, without motion or direction, while other
    // properties are written to the timeline of this one direction.
    if (propertyName == "name" && timeline->intField("timelineType") == TimelineConnect)
        path.animation->setTimelineName(id, value.toString());
    else
        path.animation->setTimelineValue(motionId, directionId, id, propertyName, value);
}

void ProjectData::setTimelineAreaValue(int animationId, int motionId, int directionId, int timelineId, int frame,
                                       const QString &propertyName, const QVariant &value)
{
    setTimelineAreaValueMulti(animationId, motionId, directionId, timelineId, { frame }, propertyName, value);
}

void ProjectData::setTimelineAreaValueMulti(int animationId, int motionId, int directionId, int timelineId,
                                            const QList<int> &frameList, const QString &propertyName,
                                            const QVariant &value)
{
    qDebug() << kSource << "ProjectData::setTimelineAreaValueMulti" << __LINE__ << propertyName << value.toString();
    const AnimationPath path = pathOf(collection<AnimationData>(), animationId, motionId, directionId);
    AnimDirection::TimelineInfo *timeline = path.direction ? path.direction->getTimelineInfo(timelineId) : nullptr;
    if (!timeline) {
        qWarning() << kSource << "ProjectData::setTimelineAreaValue" << "not found" << animationId << motionId
                   << directionId << timelineId;
        return;
    }
    // The name belongs to the timeline and not to its areas, so it is written once, the frame list
    // is ignored and no keyframe is made.
    if (propertyName == "name") {
        path.animation->setTimelineValue(motionId, directionId, timelineId, propertyName, value);
        return;
    }
    // The object lives until the function returns, so one RecordEdit spans the keyframe creation
    // and the value changes of the whole frame list. It is created only when the animation is
    // recorded.
    const auto recorded = RecordEdit::isRecorded(path.animation)
            ? std::make_unique<RecordEdit>(QStringLiteral("setTimelineAreaValue")) : nullptr;
    for (int frame : frameList) {
        // A value can be stored only on a keyframe, so one is requested at the frame first.
        // Editing a frame that merely showed an interpolated value thus turns it into a keyframe.
        path.animation->makeKeyframe(motionId, directionId, timelineId, frame);
        // The timeline is fetched again after makeKeyframe, so that the index is taken from its
        // present state and not through the pointer obtained before the edit. A negative index
        // means there is no keyframe at that frame, and it is passed over.
        const AnimDirection::TimelineInfo *current = path.animation->getMotion(motionId)->getDirection(directionId)
                ->getTimelineInfo(timelineId);
        const int index = current->getKeyframeIndex(frame);
        if (index >= 0)
            path.animation->setKeyframeValue(motionId, directionId, timelineId, index, propertyName, value);
    }
}

void ProjectData::setAnimParticleLayerValue(int animationId, int layerId, const QString &propertyName,
                                            const QVariant &value)
{
    if (AnimationData *animation = collection<AnimationData>().getData(animationId))
        animation->setParticleValue(layerId, propertyName, value);
}

// ---- Operations ----

QString ProjectData::moveKeyframes(int animationId, int motionId, int directionId, const QString &multiSelection,
                                   int frameOffset)
{
    AnimationData *animation = collection<AnimationData>().getData(animationId);
    if (!animation)
        return multiSelection;
    // The selection is a JSON object that maps timeline ids to arrays of cells, such as { "3": [2,
    // 5] }. Text that does not parse becomes an empty object, so nothing moves and the result is
    // an object without entries.
    const QJsonObject selection = QJsonDocument::fromJson(multiSelection.toUtf8()).object();
    const QString frameKey = QString::number(AnimationData::kFrameTimelineId);
    QStringList keys = selection.keys();
    // The frame row moves first.
    if (keys.removeAll(frameKey) > 0)
        keys.prepend(frameKey);
    QStringList entries;
    for (const QString &key : keys) {
        QList<int> cells;
        for (const QJsonValue &cell : selection.value(key).toArray())
            cells.append(cell.toInt());
        QStringList moved;
        // The cells reported by the animation are used, not the requested cells plus the offset,
        // so the returned selection follows what the move really did. If it reports 3 and 6 for
        // timeline 3, the entry reads "3": [ 3, 6 ].
        for (int cell : animation->moveKeyframes(motionId, directionId, key.toInt(), cells, frameOffset))
            moved.append(QString::number(cell));
        entries.append(QStringLiteral("\"%1\": [ %2 ]").arg(key, moved.join(QStringLiteral(", "))));
    }
    return QStringLiteral("{ %1 }").arg(entries.join(QStringLiteral(", ")));
}

void ProjectData::remakeAnimationFrameList(int animationId, int motionId, int directionId)
{
    AnimationData *animation = collection<AnimationData>().getData(animationId);
    if (!animation) {
        qWarning() << kSource << "ProjectData::remakeAnimationFrameList" << "animation not found" << animationId;
        return;
    }
    animation->remakeFrameList(motionId, directionId);
}

void ProjectData::removeAnimParticleLayer(int animationId, int layerId)
{
    if (AnimationData *animation = collection<AnimationData>().getData(animationId))
        animation->removeParticleLayer(layerId);
}

QStringList ProjectData::getAnimOnlyAnimationNameList(int id) const
{
    QStringList names;
    const AnimOnlyData *resource = collection<AnimOnlyData>().getData(id);
    if (!resource) {
        qWarning() << kSource << "ProjectData::getAnimOnlyAnimationNameList" << "animOnly not found" << id;
        return names;
    }
    // A folder's record holds no animations.
    for (const AnimOnlyData::AnimationInfoData &info : resource->animationInfoList)
        names.append(info.name);
    return names;
}


int ProjectData::addAnimParticleLayer(int animationId)
{
    AnimationData *animation = collection<AnimationData>().getData(animationId);
    // A result of -1 means that there is no such animation and no layer was added.
    return animation ? animation->addParticleLayer(true) : -1;
}

// ---- Timeline ----

int ProjectData::getTimelineTotalFrameCount(int animationId, int motionId, int directionId)
{
    const AnimationPath path = pathOf(collection<AnimationData>(), animationId, motionId, directionId);
    // Only a missing direction is logged; a missing animation passes this test and gives 0
    // silently below. For an effect animation the direction id may be arbitrary.
    if (lacksDirection(path)) {
        qWarning() << kSource << "ProjectData::getTimelineTotalFrameCount" << __LINE__ << "direction not found"
                   << animationId << motionId << directionId;
        return 0;
    }
    return path.animation ? path.animation->getTimelineCellCount(motionId, directionId) : 0;
}

QVariant ProjectData::getTimelineKeyframeInfo(int animationId, int motionId, int directionId, int timelineId, int cell)
{
    AnimationData *animation = collection<AnimationData>().getData(animationId);
    return animation ? animation->getTimelineKeyframeInfo(motionId, directionId, timelineId, cell) : QVariant(false);
}

QVariant ProjectData::getTimelineInfoValue(int animationId, int motionId, int directionId, int id,
                                           const QString &propertyName)
{
    const AnimationPath path = pathOf(collection<AnimationData>(), animationId, motionId, directionId);
    // A motion animation without the direction answers from AnimDirection defaults for whatever
    // timeline id was asked, before the frame row and ordinary timelines part ways.
    if (lacksDirection(path)) {
        qWarning() << kSource << "ProjectData::getTimelineInfoValue" << __LINE__ << "direction not found"
                   << animationId << motionId << directionId;
        return AnimDirection().getValue(propertyName);
    }
    const AnimDirection *direction = timelineDirection(path);
    // With a direction, the frame row reads the direction's own properties, matching where
    // setTimelineInfoValue writes them. Without one, for an effect or missing animation,
    // properties other than the two flags below come from a default TimelineInfo.
    if (id == AnimationData::kFrameTimelineId) {
        if (direction)
            return direction->getValue(propertyName);
        // Without a direction the frame row is never locked and always previewed.
        if (propertyName == "frameLocked" || propertyName == "framePreviewVisible")
            return AnimDirection().getValue(propertyName);
        return AnimDirection::TimelineInfo().getValue(propertyName);
    }
    const AnimDirection::TimelineInfo *timeline = direction ? direction->getTimelineInfo(id) : nullptr;
    // The warning is limited to an existing direction, because for an effect or missing animation
    // the absence of a timeline is expected and the default is the normal answer.
    if (!timeline && direction)
        qWarning() << kSource << "ProjectData::getTimelineInfoValue" << __LINE__ << "timelineInfo not found"
                   << animationId << motionId << directionId << id;
    return (timeline ? *timeline : AnimDirection::TimelineInfo()).getValue(propertyName);
}
