/*
 * Reads, writes and compares a direction through field tables, and answers what its frames and
 * area timelines hold at a given moment. The timeline and frame lists are plain members beside the
 * table fields, so the tables reach them through read and write hooks, and copying and comparing
 * handle them separately. Area queries on the direction find the timeline by id and pass the
 * question on to it, while frame queries go to AnimationData with the frame list. Keyframe lookups
 * rely on the areas standing in ascending frame order.
 */
#include "AnimDirection.h"

#include "AnimationData.h"
#include "RecordLists.h"
#include "tool/SplineInterp.h"

#include <QSet>

namespace {

using Table = FieldTable<AnimDirection>;
using TimelineTable = FieldTable<AnimDirection::TimelineInfo>;

// Without an areaList key the record keeps the list it has.
void readAreas(AnimDirection::TimelineInfo &record, const QJsonObject &item)
{
    if (item.contains("areaList"))
        record.areaList = RecordLists::readListSkipping<AnimArea>(FieldValue::array(item, "areaList"));
}

QString writeAreas(const AnimDirection::TimelineInfo &record, bool)
{
    return RecordLists::lineList(record.areaList);
}

// The first timeline of an id wins.
void readTimelines(AnimDirection &record, const QJsonObject &item)
{
    const QList<AnimDirection::TimelineInfo> read =
            RecordLists::readListSkipping<AnimDirection::TimelineInfo>(FieldValue::array(item, "timelineInfoList"));
    // Timelines with ids 4, 7 and 4 leave the first 4 and the 7, in that order, so an id names one
    // timeline.
    QSet<int> ids;
    record.timelineInfoList.clear();
    for (const AnimDirection::TimelineInfo &timeline : read) {
        if (!ids.contains(timeline.id())) {
            ids.insert(timeline.id());
            record.timelineInfoList.append(timeline);
        }
    }
}

QString writeTimelines(const AnimDirection &record, bool)
{
    return RecordLists::lineList(record.timelineInfoList);
}

void readFrames(AnimDirection &record, const QJsonObject &item)
{
    record.frameList = RecordLists::readListSkipping<AnimFrame>(FieldValue::array(item, "frameList"));
}

// The frames are the only list that passes excludeUnused on; the area and timeline writers ignore
// it.
QString writeFrames(const AnimDirection &record, bool excludeUnused)
{
    return RecordLists::lineList(record.frameList, excludeUnused);
}

void warnUnknown(const char *method, const char *text, const QString &name)
{
    qWarning() << "cpp/ProjectData/AnimDirection" << method << text << name;
}

} // namespace

AnimDirection::TimelineInfo::TimelineInfo()
    : FieldRecord(fields())
{
}

const FieldTable<AnimDirection::TimelineInfo> &AnimDirection::TimelineInfo::fields()
{
    static const TimelineTable table("AnimDirection::TimelineInfo", {
        TimelineTable::integer("id", -1),
        TimelineTable::text("name"),
        TimelineTable::integer("timelineType", -1),
        TimelineTable::custom("areaList", readAreas, writeAreas),
    });
    return table;
}

AnimDirection::TimelineInfo *AnimDirection::TimelineInfo::fromJson(const JsonWrapper &json)
{
    return readNew(json, "AnimDirection::TimelineInfo::fromJson");
}

// The view flags are not in the field table, so they are answered first. Asking for id or areaList
// here warns and gives an invalid value.
QVariant AnimDirection::TimelineInfo::getValue(const QString &name) const
{
    if (name == "previewVisible")
        return previewVisible;
    if (name == "locked")
        return locked;
    if (name == "name" || name == "timelineType")
        return field(name);
    warnUnknown("AnimDirection::TimelineInfo::getValue", "property not found", name);
    return QVariant();
}

// The view flags count, so two timelines that differ only in locked are unequal.
bool AnimDirection::TimelineInfo::operator==(const TimelineInfo &other) const
{
    return sameFields(other) && areaList == other.areaList && previewVisible == other.previewVisible
            && locked == other.locked;
}

AnimDirection::AnimDirection()
    : FieldRecord(fields())
{
}

const FieldTable<AnimDirection> &AnimDirection::fields()
{
    static const Table table("AnimDirection", {
        Table::integer("id", -1),
        Table::text("name"),
        Table::integer("directionBit", 0),
        Table::boolean("autoGeneration", false),
        Table::boolean("yFlip", false),
        Table::integer("resourceInfoId", -1),
        Table::text("animationName").opt(),
        Table::custom("timelineInfoList", readTimelines, writeTimelines),
        Table::custom("frameList", readFrames, writeFrames),
        Table::boolean("frameLocked", false).opt(),
        Table::boolean("framePreviewVisible", true).opt(),
        Table::integer("imageWidth", 0).opt(),
        Table::integer("imageHeight", 0).opt(),
    });
    return table;
}

AnimDirection *AnimDirection::fromJson(const JsonWrapper &json)
{
    return readNew(json, "AnimDirection::fromJson");
}

QVariant AnimDirection::getValue(const QString &name) const
{
    // Derived values come before the table lookup, as they are not fields. A direction without
    // frames answers -1.
    if (name == "firstFrameId") {
        if (frameList.isEmpty())
            return -1;
        qDebug() << "AnimDirection::getValue" << id() << textField("name") << frameList.first().id();
        return frameList.first().id();
    }
    if (name == "timelineIdList") {
        QVariantList ids;
        for (const TimelineInfo &timeline : timelineInfoList)
            ids.append(timeline.id());
        return ids;
    }
    // The id and the image sizes are table fields, yet they are refused here like unknown names.
    if (name == "id" || name == "imageWidth" || name == "imageHeight" || !hasField(name)) {
        warnUnknown("AnimDirection::getValue", "Unknown propertyName", name);
        return QVariant();
    }
    return field(name);
}

// Unlike the copy constructor, which takes everything, this leaves the members listed in the
// header alone. The timelines' own previewVisible and locked flags do come along with their list.
AnimDirection &AnimDirection::operator=(const AnimDirection &other)
{
    takeFieldsExcept(other, { "animationName", "frameLocked", "framePreviewVisible", "imageWidth", "imageHeight" });
    timelineInfoList = other.timelineInfoList;
    frameList = other.frameList;
    return *this;
}

// Compares more than assignment copies: animationName, frameLocked, framePreviewVisible and the
// keyframe flag count here, so two directions can still be unequal after one was assigned to the
// other.
bool AnimDirection::operator==(const AnimDirection &other) const
{
    return sameFieldsExcept(other, { "imageWidth", "imageHeight" }) && timelineInfoList == other.timelineInfoList
            && frameList == other.frameList && flagAddWallHitKeyframe == other.flagAddWallHitKeyframe;
}

namespace {

using RecordLists::findById;

double realOf(const QVariant &value)
{
    return value.isValid() ? value.toDouble() : 0.0;
}

} // namespace

// Matches the exact frame only and gives null otherwise. The pointer leads into areaList and must
// not be kept once the list changes.
AnimArea *AnimDirection::TimelineInfo::getAreaAtFrame(int frame)
{
    for (AnimArea &area : areaList) {
        if (area.frame() == frame)
            return &area;
    }
    return nullptr;
}

// Runs through the whole list and keeps the last keyframe at or before frame. With keyframes at 0,
// 5 and 10, frame 5 gives index 1, while frame 7 gives -1 and reports 5 through keyframeFrame.
int AnimDirection::TimelineInfo::getKeyframeIndex(int frame, int *keyframeFrame) const
{
    int index = -1;
    int found = -1;
    for (int i = 0; i < areaList.size(); i++) {
        if (areaList[i].frame() <= frame) {
            index = i;
            found = areaList[i].frame();
        }
    }
    if (keyframeFrame)
        *keyframeFrame = found;
    return found == frame ? index : -1;
}

QVariant AnimDirection::TimelineInfo::getKeyframeValue(int index, const QString &key) const
{
    if (index < 0 || index >= areaList.size())
        return AnimArea().getValue(key);
    return areaList[index].getValue(key);
}

// Finds the governing keyframe, then holds its value or blends it with its neighbours. With x 10
// at frame 0, x 30 at frame 10 and interpType 1, frame 4 gives 0.4 * 30 + 0.6 * 10 = 18.
QVariant AnimDirection::TimelineInfo::getInterpolatedValue(int frame, const QString &key, int *keyframeFrame) const
{
    int keyFrame = -1;
    int index = getKeyframeIndex(frame, &keyFrame);
    // The first lookup finds an index only on an exact hit; a second one at the frame it reported
    // gets the index of the earlier keyframe.
    if (index < 0 && keyFrame >= 0)
        index = getKeyframeIndex(keyFrame);
    if (keyframeFrame)
        *keyframeFrame = index < 0 ? -1 : keyFrame;
    // Before the first keyframe there is nothing to hold, so a default area answers, even for the
    // key frame.
    if (index < 0)
        return getKeyframeValue(-1, key);
    const AnimArea &area = areaList[index];
    if (key == "frame")
        return frame;
    if (key == "backside" || key == "valid" || key == "interpType")
        return area.getValue(key);
    // A neighbour that is missing or not valid is not blended with, so a keyframe followed by an
    // invalid one holds its value. The second next one counts only if the next does, which keeps
    // the points consecutive.
    auto validAt = [this](int i) { return i >= 0 && i < areaList.size() && areaList[i].boolField("valid"); };
    const bool hasPrev = index > 0 && validAt(index - 1);
    const bool hasNext = validAt(index + 1);
    const bool hasNext2 = hasNext && validAt(index + 2);
    const int interp = area.intField("interpType");
    if (!hasNext || interp == 0)
        return getKeyframeValue(index, key);
    const int span = areaList[index + 1].frame() - area.frame();
    // Keyframes stand in ascending order; a broken order holds the value.
    if (span <= 0)
        return getKeyframeValue(index, key);
    const double here = realOf(getKeyframeValue(index, key));
    const double next = realOf(getKeyframeValue(index + 1, key));
    // With neither outer neighbour just two points remain, so the other interpolation types fall
    // back to a straight line too.
    if (interp == 1 || (!hasPrev && !hasNext2)) {
        const float u = static_cast<float>(frame - keyFrame) / static_cast<float>(span);
        return u * next + (1.0 - u) * here;
    }
    // The points are set at even steps of span, whatever the real distances of the outer
    // keyframes. With keyframes at 0, 10 and 14 and frame 12, span is 4, the points lie at 0, 4
    // and 8, and the value is read at 4 + 12 - 10 = 6, halfway from 4 to 8.
    SplineInterp spline;
    if (hasPrev)
        spline.AddPoint(0, static_cast<float>(realOf(getKeyframeValue(index - 1, key))));
    spline.AddPoint(span, static_cast<float>(here));
    spline.AddPoint(2 * span, static_cast<float>(next));
    if (hasNext2)
        spline.AddPoint(3 * span, static_cast<float>(realOf(getKeyframeValue(index + 2, key))));
    return static_cast<double>(spline.GetInterpolated(static_cast<float>(span + frame - keyFrame)));
}

AnimFrame *AnimDirection::getFrame(int frameId)
{
    return findById(frameList, frameId);
}

AnimDirection::TimelineInfo *AnimDirection::getTimelineInfo(int timelineId)
{
    return findById(timelineInfoList, timelineId);
}

const AnimDirection::TimelineInfo *AnimDirection::getTimelineInfo(int timelineId) const
{
    return const_cast<AnimDirection *>(this)->getTimelineInfo(timelineId);
}

// Null for an unknown timeline. The list belongs to the timeline, so edits through the pointer
// change this direction.
QList<AnimArea> *AnimDirection::getAreaList(int timelineId)
{
    TimelineInfo *timeline = getTimelineInfo(timelineId);
    return timeline ? &timeline->areaList : nullptr;
}

int AnimDirection::getFrameIndexAtTime(int time300, int *start) const
{
    return AnimationData::getFrameListIndexAtTime(frameList, time300, start);
}

QVariant AnimDirection::getFrameValue(int index, const QString &key) const
{
    return AnimationData::getFrameListValue(frameList, index, key);
}

QVariant AnimDirection::getFrameInterpolatedValue(int time300, const QString &key, int *start) const
{
    return AnimationData::getFrameListInterpolatedValue(frameList, time300, key, start);
}

// Unlike the timeline's own lookup, this falls back to the earlier keyframe: with keyframes at 0,
// 5 and 10, frame 7 gives index 1 and reports 5. It is -1 for an unknown timeline or when no
// keyframe comes before.
int AnimDirection::getAreaKeyframeIndex(int timelineId, int frame, int *keyframeFrame) const
{
    const TimelineInfo *timeline = getTimelineInfo(timelineId);
    if (!timeline) {
        if (keyframeFrame)
            *keyframeFrame = -1;
        return -1;
    }
    int keyFrame = -1;
    const int index = timeline->getKeyframeIndex(frame, &keyFrame);
    if (index >= 0) {
        if (keyframeFrame)
            *keyframeFrame = frame;
        return index;
    }
    return timeline->getKeyframeIndex(keyFrame, keyframeFrame);
}

// An unknown timeline answers like an index outside the list, with a default area's value.
QVariant AnimDirection::getAreaKeyframeValue(int timelineId, int index, const QString &key) const
{
    const TimelineInfo *timeline = getTimelineInfo(timelineId);
    return timeline ? timeline->getKeyframeValue(index, key) : AnimArea().getValue(key);
}

// For an unknown timeline keyframeFrame is not written, so a caller that reads it must set it
// first.
QVariant AnimDirection::getAreaInterpolatedValue(int timelineId, int frame, const QString &key, int *keyframeFrame) const
{
    const TimelineInfo *timeline = getTimelineInfo(timelineId);
    return timeline ? timeline->getInterpolatedValue(frame, key, keyframeFrame) : AnimArea().getValue(key);
}
