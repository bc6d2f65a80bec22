/*
 * Moves parts of animations through the clipboard as JSON text. A copy looks its records up by id,
 * serialises them and stores the text under a kind such as Animation/FrameList; the matching paste
 * asks for the same kind, parses the text into records and hands them to AnimationData, which adds
 * them and answers the new ids. Motions, directions and frames travel with their resource entries,
 * because a direction holds only a resourceInfoId that is looked up in its own animation. Pastes
 * read the whole payload before changing the animation, so an unreadable record leaves it as it
 * was.
 */
#include "ProjectData.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/TreeItem.h"

#include "ProjectData/RecordEdit.h"
#include "ProjectData/RecordLists.h"
#include "tool/JsonWrapper.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

// Copy and paste of the parts of animations: motions, directions, frames, particle layers,
// timeline tracks and keyframes.

namespace {

const char *const kSource = "cpp/ProjectDataAnimationClipboard";

using RecordLists::findById;

// The records a copy or a paste names; an absent one is logged and answers null.
AnimationData *findAnimation(TreeDataTemplate<AnimationData> &list, int id, const char *function)
{
    // The function argument is only the caller's name for the log, so a warning shows which copy
    // or paste failed.
    AnimationData *animation = list.getData(id);
    if (!animation)
        qWarning() << kSource << function << "animationData not found" << id;
    return animation;
}

// An animation of the motion type; any other type answers null without a warning.
AnimationData *findMotionAnimation(TreeDataTemplate<AnimationData> &list, int id, const char *function)
{
    AnimationData *animation = findAnimation(list, id, function);
    return animation && animation->type == AnimationData::Motion ? animation : nullptr;
}

AnimMotion *findMotion(AnimationData *animation, int id, const char *function)
{
    // The animation must not be null; callers check it first.
    AnimMotion *motion = animation->getMotion(id);
    if (!motion)
        qWarning() << kSource << function << "motionData not found" << id;
    return motion;
}

AnimDirection *findDirection(AnimMotion *motion, int id, const char *function)
{
    // A negative id means no direction and is answered as absent without asking the motion.
    AnimDirection *direction = id >= 0 ? motion->getDirection(id) : nullptr;
    if (!direction)
        qWarning() << kSource << function << "directionData not found" << id;
    return direction;
}

// The word of a track in its keyframe clipboard kind: the frame row, or the area kind.
QString keyframeWord(const AnimDirection::TimelineInfo *timeline)
{
    // The order matches the numbers in timelineType: 0 gives Wall and 2 gives Attack. A number
    // outside the list gives an empty word rather than an error, since value() checks the range.
    static const QStringList words = { "Wall", "Hit", "Attack", "Connection" };
    return timeline ? words.value(timeline->intField("timelineType")) : QStringLiteral("Frame");
}

QString keyframeKind(const QString &word)
{
    // The word is part of the kind, so keyframes copied from a Hit track are stored as
    // Timeline/Hit/KeyframeList and are not found when the target is a Wall track or the frame
    // row.
    return QStringLiteral("Timeline/%1/KeyframeList").arg(word);
}

QString resourceText(const AnimResourceInfo *info)
{
    // The literal null keeps the entry's place in its array, so records and resources still pair
    // up by index; readResource turns it back into an empty pointer.
    return info ? info->toJson() : QStringLiteral("null");
}

QString arrayText(const QStringList &texts)
{
    // The texts are already JSON and are joined without quoting. An empty list gives [], which
    // still parses as an array.
    return QLatin1Char('[') + texts.join(QLatin1Char(',')) + QLatin1Char(']');
}

// Two members, one per line.
QByteArray twoMembers(const char *first, const QString &firstValue, const char *second, const QString &secondValue)
{
    // The values go in through one arg() call on purpose. Chained calls would scan the text
    // already inserted, and a %1 or %2 inside a record's name would then be replaced too. The
    // values must be finished JSON, because nothing is escaped here.
    return QStringLiteral("{\n\"%1\": %2,\n\"%3\": %4\n}")
        .arg(QLatin1String(first), firstValue, QLatin1String(second), secondValue)
        .toUtf8();
}

// The clipboard text of the kind as JSON; a text of that kind that is not JSON is refused
// with a message, another kind silently.
QJsonDocument clipboardJson(const ProjectData &project, const char *kind, const char *function)
{
    const QByteArray bytes = project.getMimeData(QLatin1String(kind));
    // A null document answers an empty object() and false to isArray() and isObject(), so callers
    // stop on it without a check of their own. A failed parse below gives the same null document
    // after its warning.
    if (bytes.isEmpty())
        return QJsonDocument();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        qWarning() << kSource << function << "clipboard content not readable" << error.errorString();
    return document;
}

template<class T>
std::unique_ptr<T> readRecord(const QJsonValue &value)
{
    // Null means not readable, and the caller writes the message. Otherwise the unique_ptr takes
    // over the record that fromJson created.
    if (!value.isObject())
        return nullptr;
    return std::unique_ptr<T>(T::fromJson(JsonWrapper(value.toObject())));
}

// The records of the array, or false, with a message, when one cannot be read.
template<class T>
bool readRecords(const QJsonArray &array, QList<T> *records, const char *function)
{
    // Records read before a failure stay in the list, so a caller must drop the list when the
    // answer is false. An empty array succeeds and adds nothing.
    for (const QJsonValue &value : array) {
        std::unique_ptr<T> record = readRecord<T>(value);
        if (!record) {
            qWarning() << kSource << function << "clipboard record not readable";
            return false;
        }
        records->append(*record);
    }
    return true;
}

// A resource info entry: null gives none; anything else not readable is refused.
bool readResource(const QJsonValue &value, std::shared_ptr<AnimResourceInfo> *info, const char *function)
{
    // The pointer is left untouched for null, so it has to be empty on entry to mean none.
    if (value.isNull())
        return true;
    std::unique_ptr<AnimResourceInfo> read = readRecord<AnimResourceInfo>(value);
    if (!read) {
        qWarning() << kSource << function << "clipboard resource info not readable";
        return false;
    }
    // Ownership passes from the unique_ptr to the caller's shared_ptr.
    info->reset(read.release());
    return true;
}

// Every entry of the array as resource info (null for none); false when one is not readable.
bool readResources(const QJsonArray &array, QList<std::shared_ptr<AnimResourceInfo>> *infos, const char *function)
{
    for (const QJsonValue &value : array) {
        // The empty slot comes first and is then filled in place. A null entry therefore still
        // takes up one position, and index i here stays index i in the JSON array.
        infos->append(nullptr);
        if (!readResource(value, &infos->last(), function))
            return false;
    }
    return true;
}

// The payload's list of records and its list of resource entries, which pair up entry by
// entry; false when either is absent, or (with the message) when their lengths differ.
bool pairedLists(const QJsonObject &payload, const char *recordsKey, const char *resourcesKey, const char *function,
                 const char *lengthMessage, QJsonArray *records, QJsonArray *resources)
{
    // Silent, because an empty payload, as when the clipboard holds another kind, also ends here.
    // A member that is present but is not an array becomes an empty one.
    if (!payload.contains(QLatin1String(recordsKey)) || !payload.contains(QLatin1String(resourcesKey)))
        return false;
    *records = payload.value(QLatin1String(recordsKey)).toArray();
    *resources = payload.value(QLatin1String(resourcesKey)).toArray();
    // Callers use one index for both lists, so two motions with one resource entry must be refused
    // before any pasting starts.
    if (records->size() == resources->size())
        return true;
    qWarning() << kSource << function << lengthMessage;
    return false;
}

} // namespace

// ---- Copy ----

void ProjectData::copyAnimationMotionList(int animationId, const QList<int> &idList)
{
    const char *function = "ProjectData::copyAnimationMotionList";
    // Only motion animations have motions to copy, so another type ends the copy without a
    // message.
    AnimationData *animation = findMotionAnimation(collection<AnimationData>(), animationId, function);
    if (!animation)
        return;
    QStringList resources;
    QStringList motions;
    for (int id : idList) {
        const AnimMotion *motion = findMotion(animation, id, function);
        // One missing id gives up the whole copy. setMimeData is reached only at the end, so this
        // method has not replaced the clipboard content by then.
        if (!motion)
            return;
        QStringList infos;
        // One entry per direction, in the order of the direction list, with null where a direction
        // has no resource. Two motions with two directions and one direction give [[a,b],[c]]
        // beside a motionList of two.
        for (const AnimDirection &direction : motion->directionList)
            infos.append(resourceText(animation->resourceInfoById(direction.intField("resourceInfoId"))));
        resources.append(arrayText(infos));
        motions.append(motion->toJson());
    }
    setMimeData("Animation/MotionList",
                twoMembers("resourceInfoListList", arrayText(resources), "motionList", arrayText(motions)));
}

void ProjectData::copyAnimationDirectionList(int animationId, int motionId, const QList<int> &idList)
{
    const char *function = "ProjectData::copyAnimationDirectionList";
    AnimationData *animation = findMotionAnimation(collection<AnimationData>(), animationId, function);
    if (!animation)
        return;
    AnimMotion *motion = findMotion(animation, motionId, function);
    if (!motion)
        return;
    QStringList resources;
    QStringList directions;
    for (int id : idList) {
        const AnimDirection *direction = findDirection(motion, id, function);
        if (!direction)
            return;
        // Both lists grow in the same step, so the nth resource belongs to the nth direction. The
        // list is flat here, where the motion copy nests one array per motion.
        resources.append(resourceText(animation->resourceInfoById(direction->intField("resourceInfoId"))));
        directions.append(direction->toJson());
    }
    setMimeData("Animation/DirectionList",
                twoMembers("resourceInfoList", arrayText(resources), "directionList", arrayText(directions)));
}

void ProjectData::copyAnimationFrameList(int animationId, int motionId, int directionId, const QList<int> &idList)
{
    const char *function = "ProjectData::copyAnimationFrameList";
    AnimationData *animation = findAnimation(collection<AnimationData>(), animationId, function);
    if (!animation)
        return;
    const AnimResourceInfo *info = nullptr;
    QList<AnimFrame> *frames = nullptr;
    // An effect animation keeps its frames directly in the animation and takes its first resource
    // entry, so motionId and directionId are not looked at. A motion animation needs both, and
    // takes the resource of the direction.
    if (animation->type == AnimationData::Effect) {
        info = animation->resourceInfoList.isEmpty() ? nullptr : &animation->resourceInfoList.first();
        frames = &animation->frameList;
    } else if (animation->type == AnimationData::Motion) {
        AnimMotion *motion = findMotion(animation, motionId, function);
        if (!motion)
            return;
        AnimDirection *direction = findDirection(motion, directionId, function);
        if (!direction)
            return;
        // One resource entry serves the whole list, since the frames all come from the same
        // direction.
        info = animation->resourceInfoById(direction->intField("resourceInfoId"));
        frames = &direction->frameList;
    } else {
        return;
    }
    QStringList texts;
    for (int id : idList) {
        // The texts follow the order of idList, not the order of the frames in the animation. As
        // with motions, a single absent id stops the copy before the clipboard is set.
        const AnimFrame *frame = findById(*frames, id);
        if (!frame) {
            qWarning() << kSource << function << "frameData not found" << id;
            return;
        }
        texts.append(frame->toJson());
    }
    setMimeData("Animation/FrameList", twoMembers("resourceInfo", resourceText(info), "frameList", arrayText(texts)));
}

void ProjectData::copyParticleLayer(int animationId, int layerId)
{
    const char *function = "ProjectData::copyParticleLayer";
    AnimationData *animation = findAnimation(collection<AnimationData>(), animationId, function);
    if (!animation)
        return;
    const AnimParticle *layer = animation->getParticle(layerId);
    if (!layer) {
        qWarning() << kSource << function << "particleData not found" << animationId << layerId;
        return;
    }
    // A single object rather than an array, which is why pasteParticleLayer tests isObject().
    setMimeData("ParticleLayer/Item", layer->toJson().toUtf8());
}

void ProjectData::copyTimelineTrackList(int animationId, int motionId, int directionId, const QList<int> &idList)
{
    const char *function = "ProjectData::copyTimelineTrackList";
    AnimationData *animation = findMotionAnimation(collection<AnimationData>(), animationId, function);
    if (!animation)
        return;
    AnimMotion *motion = findMotion(animation, motionId, function);
    if (!motion)
        return;
    const AnimDirection *direction = findDirection(motion, directionId, function);
    if (!direction)
        return;
    QStringList texts;
    for (int id : idList) {
        // An id without a track is skipped instead of ending the copy. If none of the ids match,
        // the clipboard receives [], and a paste of that adds nothing.
        if (const AnimDirection::TimelineInfo *timeline = direction->getTimelineInfo(id))
            texts.append(timeline->toJson());
    }
    setMimeData("Timeline/TrackList", arrayText(texts).toUtf8());
}

void ProjectData::copyTimelineKeyframeList(int animationId, int motionId, int directionId,
                                           const QString &multiSelectionJson)
{
    const char *function = "ProjectData::copyTimelineKeyframeList";
    AnimationData *animation = findAnimation(collection<AnimationData>(), animationId, function);
    if (!animation)
        return;
    // Stays null for an effect animation, whose frames belong to the animation itself. The
    // branches below rely on that to choose the frame list.
    AnimDirection *direction = nullptr;
    if (animation->type == AnimationData::Motion) {
        AnimMotion *motion = findMotion(animation, motionId, function);
        if (!motion)
            return;
        direction = findDirection(motion, directionId, function);
        if (!direction)
            return;
    } else if (animation->type != AnimationData::Effect) {
        return;
    }
    // The selection maps a track id to an array of cells, as in {"3":[12,15]}. Text that is not
    // JSON gives an empty object and counts as no selection.
    const QJsonObject selection = QJsonDocument::fromJson(multiSelectionJson.toUtf8()).object();
    if (selection.size() > 1) {
        qWarning() << kSource << function << "multiple tracks cannot be copied" << selection.keys();
        return;
    }
    QString word;
    QStringList texts;
    const int trackId = selection.isEmpty() ? -1 : selection.keys().first().toInt();
    const QJsonArray cells = selection.isEmpty() ? QJsonArray() : selection.begin().value().toArray();
    if (trackId == AnimationData::kFrameTimelineId) {
        word = keyframeWord(nullptr);
        const QList<AnimFrame> &frames = direction ? direction->frameList : animation->frameList;
        // A frame belongs to the cell in which it starts, where the timeline shows its key.
        for (const QJsonValue &cell : cells) {
            // The start is summed anew for each cell in three-hundredths of a second, and a cell
            // spans five of them. Durations of 10, 3 and 5 start at 0, 10 and 13, which are cells
            // 0, 2 and 2. Cell 2 then yields only the second frame because of the break, and cell
            // 1 yields nothing, as no frame starts in it.
            int start = 0;
            for (const AnimFrame &frame : frames) {
                if (start / 5 == cell.toInt()) {
                    texts.append(frame.toJson());
                    break;
                }
                start += frame.frameCount300();
            }
        }
    } else if (animation->type == AnimationData::Effect) {
        // An effect animation has no other track: there is nothing to paste.
        setMimeData(keyframeKind(keyframeWord(nullptr)), QByteArray());
        return;
    } else if (const AnimDirection::TimelineInfo *timeline = direction->getTimelineInfo(trackId)) {
        // The direction is not null here: only an effect animation leaves it so, and the branch
        // above has returned for that type.
        word = keyframeWord(timeline);
        int first = -1;
        for (const QJsonValue &cell : cells) {
            // The area is a copy on purpose, because its frame is rewritten below and the track
            // being copied must keep its own value.
            for (AnimArea area : timeline->areaList) {
                if (area.intField("frame") != cell.toInt())
                    continue;
                // Frames are stored relative to the first selected cell that holds an area. Areas
                // at 12, 15 and 20 are written as 0, 3 and 8; an empty cell 10 selected before
                // them does not move that origin.
                if (first < 0)
                    first = cell.toInt();
                area.setField("frame", cell.toInt() - first);
                texts.append(area.toJson());
                // At most one area is taken per cell, the first in the list.
                break;
            }
        }
    } else if (!selection.isEmpty()) {
        qWarning() << kSource << function << "timelineInfoData not found" << trackId;
        return;
    }
    // No selected cells gives empty bytes, which clipboardJson treats as nothing to paste.
    // Selected cells without a key give [], a valid list of no keyframes.
    const QByteArray content = texts.isEmpty() && cells.isEmpty() ? QByteArray() : arrayText(texts).toUtf8();
    setMimeData(keyframeKind(word), content);
}

// ---- Paste ----

QList<int> ProjectData::pasteAnimationMotionList(int animationId, int targetId)
{
    Q_UNUSED(targetId)
    const char *function = "ProjectData::pasteAnimationMotionList";
    // The clipboard is read before the animation is looked up, so with nothing to paste there is
    // no warning about an absent animation.
    const QJsonObject payload = clipboardJson(*this, "Animation/MotionList", function).object();
    QJsonArray motionArray;
    QJsonArray resourceArray;
    if (!pairedLists(payload, "motionList", "resourceInfoListList", function,
                     "lengths of motionList and resourceInfoListList different.", &motionArray, &resourceArray))
        return {};
    AnimationData *animation = findMotionAnimation(collection<AnimationData>(), animationId, function);
    if (!animation)
        return {};
    QList<AnimMotion> motions;
    if (!readRecords(motionArray, &motions, function))
        return {};
    // One inner list per motion, with an entry for each of the resources copied along with that
    // motion's directions.
    QList<QList<std::shared_ptr<AnimResourceInfo>>> resources;
    for (const QJsonValue &entry : resourceArray) {
        resources.append(QList<std::shared_ptr<AnimResourceInfo>>());
        if (!readResources(entry.toArray(), &resources.last(), function))
            return {};
    }
    // Opened only after the payload has been read in full, so an early return never starts an
    // edit. It lives until the function returns and so spans the pasting of the entire list.
    RecordEdit edit("pasteAnimationMotionList");
    QList<int> ids;
    for (int i = 0; i < motions.size(); i++)
        ids.append(animation->pasteMotion(motions[i], resources[i]));
    return ids;
}

// Answers the ids that pasteDirection gives, in clipboard order, or an empty list when anything is
// absent or unreadable. The targetId does not influence where the directions go.
QList<int> ProjectData::pasteAnimationDirectionList(int animationId, int motionId, int targetId)
{
    Q_UNUSED(targetId)
    const char *function = "ProjectData::pasteAnimationDirectionList";
    const QJsonObject payload = clipboardJson(*this, "Animation/DirectionList", function).object();
    QJsonArray directionArray;
    QJsonArray resourceArray;
    if (!pairedLists(payload, "directionList", "resourceInfoList", function,
                     "lengths of directionList and resourceInfoList different", &directionArray, &resourceArray))
        return {};
    AnimationData *animation = findMotionAnimation(collection<AnimationData>(), animationId, function);
    if (!animation)
        return {};
    // Checked here because only the id is handed to pasteDirection further down; the motion itself
    // is not needed.
    if (!findMotion(animation, motionId, function))
        return {};
    QList<AnimDirection> directions;
    if (!readRecords(directionArray, &directions, function))
        return {};
    QList<std::shared_ptr<AnimResourceInfo>> resources;
    if (!readResources(resourceArray, &resources, function))
        return {};
    RecordEdit edit("pasteAnimationDirectionList");
    QList<int> ids;
    // The pointer is null for a direction copied without a resource. The resources list keeps
    // ownership and outlives the loop, so the raw pointer is valid for the call.
    for (int i = 0; i < directions.size(); i++)
        ids.append(animation->pasteDirection(motionId, directions[i], resources[i].get()));
    return ids;
}

QList<int> ProjectData::pasteAnimationFrameList(int animationId, int motionId, int directionId, int targetId)
{
    Q_UNUSED(targetId)
    const char *function = "ProjectData::pasteAnimationFrameList";
    const QJsonObject payload = clipboardJson(*this, "Animation/FrameList", function).object();
    // The resourceInfo member has to be present even when there is no resource: the copy writes
    // null for that case, and contains() is true for a null value.
    if (!payload.contains("frameList") || !payload.contains("resourceInfo"))
        return {};
    std::shared_ptr<AnimResourceInfo> resource;
    QList<AnimFrame> frames;
    if (!readResource(payload.value("resourceInfo"), &resource, function)
        || !readRecords(payload.value("frameList").toArray(), &frames, function))
        return {};
    AnimationData *animation = findAnimation(collection<AnimationData>(), animationId, function);
    if (!animation)
        return {};
    if (animation->type == AnimationData::Motion) {
        AnimMotion *motion = findMotion(animation, motionId, function);
        if (!motion)
            return {};
        if (!findDirection(motion, directionId, function))
            return {};
    } else if (animation->type == AnimationData::Effect) {
        // These values address the animation's own frame list, whatever ids the caller passed for
        // an effect.
        motionId = -1;
        directionId = -1;
    } else {
        return {};
    }
    // The frames share one resource, so it is matched once for the whole list. The match answers
    // an id, which is then resolved to the entry of this animation that appendFrame receives for
    // each frame.
    const AnimResourceInfo *info = animation->resourceInfoById(animation->matchPastedResourceInfo(resource.get()));
    RecordEdit edit("pasteAnimationFrameList");
    QList<int> ids;
    for (const AnimFrame &frame : frames)
        ids.append(animation->appendFrame(motionId, directionId, frame, info));
    return ids;
}

// Answers the id of the new layer, or -1 when the animation is absent or the clipboard has no
// readable layer. No type test is made, so the animation's type does not matter here.
int ProjectData::pasteParticleLayer(int animationId, int targetId)
{
    Q_UNUSED(targetId)
    const char *function = "ProjectData::pasteParticleLayer";
    AnimationData *animation = findAnimation(collection<AnimationData>(), animationId, function);
    if (!animation)
        return -1;
    const QJsonDocument document = clipboardJson(*this, "ParticleLayer/Item", function);
    // Also ends the paste for an empty or unparsable clipboard, where the document is null.
    if (!document.isObject())
        return -1;
    std::unique_ptr<AnimParticle> layer = readRecord<AnimParticle>(document.object());
    if (!layer) {
        qWarning() << kSource << function << "clipboard record not readable";
        return -1;
    }
    RecordEdit edit("pasteParticleLayer");
    return animation->pasteParticleLayer(*layer);
}

QList<int> ProjectData::pasteTimelineTrackList(int animationId, int motionId, int directionId, int targetId)
{
    Q_UNUSED(targetId)
    const char *function = "ProjectData::pasteTimelineTrackList";
    const QJsonDocument document = clipboardJson(*this, "Timeline/TrackList", function);
    // The track list is a bare array without resource entries, so pairedLists is not needed.
    if (!document.isArray())
        return {};
    AnimationData *animation = findMotionAnimation(collection<AnimationData>(), animationId, function);
    if (!animation)
        return {};
    AnimMotion *motion = findMotion(animation, motionId, function);
    if (!motion)
        return {};
    // Only the existence of the direction matters here, since pasteTimelineInfo is given the ids.
    if (!findDirection(motion, directionId, function))
        return {};
    QList<AnimDirection::TimelineInfo> tracks;
    if (!readRecords(document.array(), &tracks, function))
        return {};
    RecordEdit edit("pasteTimelineTrackList");
    QList<int> ids;
    for (const AnimDirection::TimelineInfo &track : tracks)
        ids.append(animation->pasteTimelineInfo(motionId, directionId, track));
    return ids;
}

// The target track decides which clipboard kind is asked for, so the track must be found before
// the clipboard is read. Keyframes copied from an Attack track therefore paste onto Attack tracks
// only, and frames onto the frame row only.
QList<int> ProjectData::pasteTimelineKeyframeList(int animationId, int motionId, int directionId, int timelineId,
                                                  const QString &multiSelectionJson)
{
    const char *function = "ProjectData::pasteTimelineKeyframeList";
    AnimationData *animation = findAnimation(collection<AnimationData>(), animationId, function);
    if (!animation)
        return {};
    const bool frameRow = timelineId == AnimationData::kFrameTimelineId;
    const AnimDirection::TimelineInfo *timeline = nullptr;
    if (animation->type == AnimationData::Effect) {
        // The frame row is the only track of an effect animation.
        if (!frameRow)
            return {};
    } else if (animation->type == AnimationData::Motion) {
        AnimMotion *motion = findMotion(animation, motionId, function);
        if (!motion)
            return {};
        AnimDirection *direction = findDirection(motion, directionId, function);
        if (!direction)
            return {};
        if (!frameRow) {
            // For the frame row this lookup is skipped and timeline stays null, which keyframeWord
            // reads as Frame.
            timeline = direction->getTimelineInfo(timelineId);
            if (!timeline) {
                qWarning() << kSource << function << "timelineInfoData not found" << timelineId;
                return {};
            }
        }
    } else {
        return {};
    }
    // Held in a named variable because clipboardJson receives a pointer into these bytes, which
    // must stay alive during the call.
    const QByteArray kind = keyframeKind(keyframeWord(timeline)).toLatin1();
    const QJsonDocument document = clipboardJson(*this, kind.constData(), function);
    if (!document.isArray())
        return {};

    // Only the cell is taken from the selection. The track comes from timelineId, and the
    // selection's key is used for nothing but the warning.
    const QJsonObject selection = QJsonDocument::fromJson(multiSelectionJson.toUtf8()).object();
    if (selection.size() > 1) {
        qWarning() << kSource << function << "cannot be pasted on multiple tracks" << selection.keys();
        return {};
    }
    // No selection is an ordinary state and ends quietly, whereas a selected track without cells
    // is logged below.
    if (selection.isEmpty())
        return {};
    const QJsonArray cells = selection.begin().value().toArray();
    if (cells.isEmpty()) {
        qWarning() << kSource << function << "paste point not found";
        return {};
    }
    // The first cell of the array is the paste point and further cells are ignored. With
    // {"3":[30,34]} the keyframes are pasted at 30.
    const int cell = cells.first().toInt();
    if (frameRow) {
        QList<AnimFrame> frames;
        if (!readRecords(document.array(), &frames, function))
            return {};
        return animation->pasteFrameKeyframes(motionId, directionId, cell, frames);
    }
    // The frame values of these areas count from the first copied keyframe, not from the start of
    // a track, so the cell is passed along with them.
    QList<AnimArea> areas;
    if (!readRecords(document.array(), &areas, function))
        return {};
    return animation->pasteAreaKeyframes(motionId, directionId, timelineId, cell, areas);
}
