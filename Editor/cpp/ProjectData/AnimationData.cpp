/*
 * Holds one animation of motion, effect or particle type, converts it to and from JSON, and
 * answers questions about time, timeline cells and drawing position. Lengths count 1/300 s and a
 * timeline cell is 5 such units; a frame's start is the sum of the lengths before it. Editing
 * methods check their ids, open a step with openEdit and pass each change to edit(), which
 * registers a command or applies it directly. Edits can alter the lists, so pointers into them are
 * fetched again or loops run over copies.
 */
#include "AnimationData.h"

#include "AnimOnlyData.h"
#include "InsertTreeItemCommand.h"
#include "ObjectData.h"
#include "tool/DataSupport.h"
#include "quick/ReferrerListModel.h"
#include "ModifyAnimationDataCommand.h"
#include "RecordEdit.h"
#include "ObjectJsonText.h"
#include "ProjectData.h"
#include "RecordLists.h"
#include "UndoRedo.h"
#include "tool/JsonWrapper.h"
#include "tool/PropertyHash.h"
#include "tool/SplineInterp.h"
#include "tool/ZipSupport.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonArray>
#include <QPointF>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <cmath>

#include <algorithm>
#include <initializer_list>
#include <memory>

namespace {

const char *const kSource = "cpp/ProjectData/AnimationData";

const QStringList &propertyNames()
{
    // The positions are a contract: getValue(int) and setValue(int) switch on them, so "memo" must
    // stay 6 and "animationName" 13. A name put in the middle would shift every case after it.
    // Some entries, such as firstMotionId and totalFrameCount, are worked out on demand and are
    // not stored members.
    static const QStringList names = QString("id/name/type/originType/originX/originY/memo/firstMotionId/"
                                             "particleLayerCount/frameCount300/loopCount/infiniteLoop/reversePlay/"
                                             "animationName/firstFrameId/totalFrameCount")
                                             .split('/');
    return names;
}

QString member(const char *key, const QString &valueText)
{
    return ObjectJsonText::keyLine(key, valueText);
}

int readInt(const QJsonObject &item, const char *key)
{
    return FieldValue::fromJson(item.value(key), FieldType::Int).toInt();
}

bool readBool(const QJsonObject &item, const char *key)
{
    return FieldValue::fromJson(item.value(key), FieldType::Bool).toBool();
}

QString readText(const QJsonObject &item, const char *key)
{
    return FieldValue::fromJson(item.value(key), FieldType::Text).toString();
}

} // namespace

AnimationData::AnimationData(QObject *parent)
    : QObject(parent)
    , NameData(kDataType, -1, QString())
{
}

// A QObject cannot be copied, so the copy starts without parent or connections and belongs to
// whoever made it. The pictures and their size are copied here because assign leaves them out.
AnimationData::AnimationData(const AnimationData &other)
    : QObject(nullptr)
    , NameData(other.dataType, other.id, other.name)
{
    assign(other);
    icon = other.icon;
    image = other.image;
    imageWidth = other.imageWidth;
    imageHeight = other.imageHeight;
}

// Takes over exactly the members that sameMembers compares; icon, image, imageWidth and
// imageHeight of the target stay as they are. A new stored member has to be added to both methods,
// or copies would lose it and comparisons would miss a change to it.
void AnimationData::assign(const AnimationData &other)
{
    dataType = other.dataType;
    id = other.id;
    name = other.name;
    type = other.type;
    originType = other.originType;
    originX = other.originX;
    originY = other.originY;
    resourceInfoList = other.resourceInfoList;
    motionList = other.motionList;
    particleList = other.particleList;
    memo = other.memo;
    frameCount300 = other.frameCount300;
    loopCount = other.loopCount;
    infiniteLoop = other.infiniteLoop;
    reversePlay = other.reversePlay;
    animationName = other.animationName;
    frameList = other.frameList;
}

bool AnimationData::operator==(const AnimationData &other) const
{
    // The order of the two tests matters: the second one walks the other animation's motions by
    // this one's positions without checking their number, which holds only once sameMembers has
    // found the lists equal.
    return sameMembers(other) && sameImagesOfDirections(other);
}

// Resource infos compare without their ids, so the infos that directions draw from are
// compared through the directions.
bool AnimationData::sameImagesOfDirections(const AnimationData &other) const
{
    for (int m = 0; m < motionList.size(); m++) {
        const QList<AnimDirection> &directions = motionList[m].directionList;
        for (int d = 0; d < directions.size(); d++) {
            const int infoId = directions[d].intField("resourceInfoId");
            const int otherInfoId = other.motionList[m].directionList[d].intField("resourceInfoId");
            const AnimResourceInfo *info = resourceInfoById(infoId);
            const AnimResourceInfo *otherInfo = other.resourceInfoById(otherInfoId);
            // Both infos found and equal, or both missing, counts as the same; one missing alone
            // does not. The ids are not compared here, so id 1 on one side and id 5 on the other
            // match when both infos name the same sheet with the same cell counts.
            if (!info != !otherInfo || (info && !(*info == *otherInfo)))
                return false;
        }
    }
    return true;
}

bool AnimationData::sameMembers(const AnimationData &other) const
{
    return dataType == other.dataType && id == other.id && name == other.name && type == other.type
            && originType == other.originType && originX == other.originX && originY == other.originY
            && resourceInfoList == other.resourceInfoList && motionList == other.motionList
            && particleList == other.particleList && memo == other.memo && frameCount300 == other.frameCount300
            && loopCount == other.loopCount && infiniteLoop == other.infiniteLoop && reversePlay == other.reversePlay
            && animationName == other.animationName && frameList == other.frameList;
}

// The result belongs to the caller. A JSON error thrown while reading ends in a warning and null,
// and the half-read record is freed by the unique_ptr.
AnimationData *AnimationData::fromJson(const JsonWrapper &json)
{
    auto data = std::make_unique<AnimationData>();
    try {
        data->read(json);
    } catch (const JsonWrapperException &exception) {
        RecordJson::warnUnreadable("AnimationData::fromJson", exception);
        return nullptr;
    }
    return data.release();
}

AnimationData *AnimationData::fromJson(const QString &text)
{
    return fromJson(JsonWrapper(text));
}

void AnimationData::read(const JsonWrapper &json)
{
    const QJsonObject item = FieldValue::object(json);
    id = readInt(item, "id");
    name = readText(item, "name");
    // A folder entry brings only id, name and memo; its other members keep their defaults.
    if (!readBool(item, "folder")) {
        type = readInt(item, "type");
        // An effect may be stored without its origin and then keeps the members' defaults, while a
        // motion animation is read without asking. The three values are tested one by one, so an
        // effect that has just originX takes just that.
        if (type == Motion || (type == Effect && item.contains("originType")))
            originType = readInt(item, "originType");
        if (type == Motion || (type == Effect && item.contains("originX")))
            originX = readInt(item, "originX");
        if (type == Motion || (type == Effect && item.contains("originY")))
            originY = readInt(item, "originY");
        if (type == Motion) {
            resourceInfoList = RecordLists::readListSkipping<AnimResourceInfo>(FieldValue::array(item, "resourceInfoList"));
            // Older projects kept the motions as actions.
            const char *motionKey = item.contains("motionList") ? "motionList" : "actionList";
            motionList = RecordLists::readListSkipping<AnimMotion>(FieldValue::array(item, motionKey));
        } else if (type == Effect) {
            // An effect is stored with a single resourceInfo object, kept as the first entry of
            // the list that motion animations also use. An object that cannot be read leaves the
            // list empty, which other methods treat as an effect without an image.
            if (item.contains("resourceInfo")) {
                std::unique_ptr<AnimResourceInfo> info(AnimResourceInfo::fromJson(JsonWrapper(item.value("resourceInfo"))));
                resourceInfoList.clear();
                if (info)
                    resourceInfoList.append(*info);
            }
            frameCount300 = readInt(item, "frameCount300");
            loopCount = readInt(item, "loopCount");
            infiniteLoop = readBool(item, "infiniteLoop");
            reversePlay = readBool(item, "reversePlay");
            animationName = readText(item, "animationName");
            if (item.contains("frameList"))
                frameList = RecordLists::readListSkipping<AnimFrame>(FieldValue::array(item, "frameList"));
            if (item.contains("imageWidth"))
                imageWidth = readInt(item, "imageWidth");
            if (item.contains("imageHeight"))
                imageHeight = readInt(item, "imageHeight");
        } else if (type == Particle) {
            particleList = RecordLists::readListSkipping<AnimParticle>(FieldValue::array(item, "particleList"));
        }
    }
    memo = readText(item, "memo");
}

QStringList AnimationData::typeMembers(bool excludeUnused) const
{
    QStringList members;
    if (type == Motion || type == Effect) {
        members << member("originType", ObjectJsonText::integer(originType))
                << member("originX", ObjectJsonText::integer(originX))
                << member("originY", ObjectJsonText::integer(originY));
    }
    if (type == Motion) {
        members << member("resourceInfoList", RecordLists::lineList(resourceInfoList))
                << member("motionList", RecordLists::lineList(motionList, excludeUnused));
    } else if (type == Effect) {
        // Only the first info is written, matching the single object that read() takes for an
        // effect. Without any info the key is left out rather than written empty.
        if (!resourceInfoList.isEmpty())
            members << member("resourceInfo", resourceInfoList.first().toJson());
        members << member("frameCount300", ObjectJsonText::integer(frameCount300))
                << member("loopCount", ObjectJsonText::integer(loopCount))
                << member("infiniteLoop", ObjectJsonText::boolean(infiniteLoop))
                << member("reversePlay", ObjectJsonText::boolean(reversePlay))
                << member("animationName", ObjectJsonText::text(animationName))
                << member("frameList", RecordLists::lineList(frameList, excludeUnused))
                << member("imageWidth", ObjectJsonText::integer(imageWidth))
                << member("imageHeight", ObjectJsonText::integer(imageHeight));
    } else if (type == Particle) {
        members << member("particleList", RecordLists::lineList(particleList, excludeUnused));
    }
    return members;
}

QString AnimationData::toJson(const QString &indent, const QString &extra, bool folder, bool excludeUnused) const
{
    // Writing the record also brings the icon files in the cache folder up to date, so this call
    // touches the disk although the method is const. It comes before the text is built and is
    // skipped for a folder, which has no pictures.
    if (!folder)
        writeIconFiles();
    QStringList members = idNameMembers();
    if (!folder) {
        members << member("type", ObjectJsonText::integer(type)) << typeMembers(excludeUnused)
                << member("memo", ObjectJsonText::text(memo));
    }
    return jsonObject(indent, 1, 0, members, extra);
}

int AnimationData::indexOf(const QString &name)
{
    const int index = propertyNames().indexOf(name);
    if (index < 0)
        qWarning() << kSource << "AnimationData::indexOf" << ("invalid property name: " + name);
    return index;
}

QVariant AnimationData::getValue(int index) const
{
    switch (index) {
    case 0: return id;
    case 1: return name;
    case 2: return type;
    case 3: return originType;
    case 4: return originX;
    case 5: return originY;
    case 6: return memo;
    // An empty list answers -1 in place of an id, here and for the first frame below. setValue
    // uses the same two positions to create the first entry when there is none.
    case 7: return motionList.isEmpty() ? -1 : motionList.first().id();
    case 8: return particleList.size();
    case 9: return frameCount300;
    case 10: return loopCount;
    case 11: return infiniteLoop;
    case 12: return reversePlay;
    case 13: return animationName;
    case 14: return frameList.isEmpty() ? -1 : frameList.first().id();
    case 15: {
        // The length in cells, counted from the summed units and not per frame: frames of 7 and 8
        // units make 15 / 5 = 3 cells, while dividing each first would give 2. Without a resource
        // the effect counts as 0 long even if it has frames.
        if (resourceInfoList.isEmpty())
            return 0;
        qint64 total = 0;
        for (const AnimFrame &frame : frameList)
            total += frame.frameCount300();
        return static_cast<int>(total / 5);
    }
    default:
        qWarning() << kSource << "AnimationData::getValue" << "invalid property value" << index;
        return QVariant();
    }
}

QVariant AnimationData::getValue(const QString &name) const
{
    return getValue(indexOf(name));
}

namespace {

using RecordLists::findById;

// Frame keys that are never interpolated.
bool isHeldFrameKey(const QString &key)
{
    // These are lengths, modes, flags and ids, for which a value halfway between two frames would
    // mean nothing, so the current frame's value holds until the next frame starts.
    static const QStringList held = { "frameCount300", "interpType", "playSe", "playSeId", "playVoice", "playVoiceId",
                                      "flipX", "flipY" };
    return held.contains(key);
}

bool isFrameValueKey(const QString &key)
{
    // The id and the sheet cell are excluded, so getFrameListValue answers them with an invalid
    // value. The other fields of the frame table can be asked for by time.
    return key != "id" && key != "imageTileX" && key != "imageTileY" && AnimFrame::fields().contains(key);
}

float realOf(const QVariant &value)
{
    return value.isValid() ? static_cast<float>(value.toDouble()) : 0.0f;
}

QVariant colorOrReal(const QString &key, float value)
{
    if (key == "alpha" || key == "r" || key == "g" || key == "b") {
        // Colour parts are rounded to the nearest whole number and kept within a byte: 127.5
        // becomes 128. The limits are needed because a spline can swing past its points, so 262.3
        // becomes 255 and -4 becomes 0.
        const int rounded = static_cast<int>(std::trunc(value + 0.5f));
        return qBound(0, rounded, 255);
    }
    return static_cast<double>(value);
}

// The start of each frame in 1/300 s, as the running total of the lengths before it.
QList<int> frameStarts(const QList<AnimFrame> &frames)
{
    // The result has one entry per frame, so the same index fits both lists. Lengths 10, 20 and 5
    // give starts 0, 10 and 30; the end of the last frame, 35, is not included.
    QList<int> starts;
    qint64 total = 0;
    for (const AnimFrame &frame : frames) {
        starts.append(static_cast<int>(total));
        total += frame.frameCount300();
    }
    return starts;
}

} // namespace

AnimMotion *AnimationData::getMotion(int motionId)
{
    // The pointer leads into motionList and is null when no motion has the id. It must be fetched
    // again after an edit that may change the list; the same goes for the three lookups that
    // follow.
    return findById(motionList, motionId);
}

AnimFrame *AnimationData::getFrame(int frameId)
{
    return findById(frameList, frameId);
}

AnimParticle *AnimationData::getParticle(int particleId)
{
    return findById(particleList, particleId);
}

AnimResourceInfo *AnimationData::resourceInfoById(int resourceInfoId)
{
    return findById(resourceInfoList, resourceInfoId);
}

const AnimResourceInfo *AnimationData::resourceInfoById(int resourceInfoId) const
{
    // The const overload borrows the search of the other one and gives the result back as const,
    // so there is one place that decides which info an id finds.
    return const_cast<AnimationData *>(this)->resourceInfoById(resourceInfoId);
}

// Finds where the origin lies within the drawn picture, measured from the top left of the box
// around the turned, scaled and shifted picture. A 32 by 48 picture without rotation or offset, at
// scale 100 and origin type 1, gives 16, 24; an x offset of 3 moves the box and makes it 13, 24.
void AnimationData::getImageOriginXy(int motionId, int directionId, int frameId, double *x, double *y,
                                     const QSize &pictureSize)
{
    // Both results are cleared first, so a frame that is not found leaves 0 and not the caller's
    // old values. Either pointer may be null when just one axis is wanted.
    if (x)
        *x = 0.0;
    if (y)
        *y = 0.0;
    const AnimFrame *frame = nullptr;
    double width = imageWidth;
    double height = imageHeight;
    QList<AnimFrame> *frames = frameListOf(motionId, directionId);
    // A negative frame id stands for the first frame; any other id has to exist in the list.
    if (frames && !frames->isEmpty())
        frame = frameId < 0 ? &frames->first() : findById(*frames, frameId);
    if (frame && type == Motion) {
        // The direction cannot be null here, since the frame was found through it. A valid
        // pictureSize overrides the stored size of a motion's picture; an effect keeps its own
        // imageWidth and imageHeight from above.
        const AnimDirection *direction = getDirection(motionId, directionId);
        width = pictureSize.isValid() ? pictureSize.width() : direction->intField("imageWidth");
        height = pictureSize.isValid() ? pictureSize.height() : direction->intField("imageHeight");
    }
    if (!frame) {
        qWarning() << kSource << "AnimationData::getImageOriginXy" << "frameData not found" << motionId << directionId
                   << frameId;
        return;
    }
    const double angle = frame->doubleField("rotation") * 3.141592653589793 / 180;
    const double cx = frame->doubleField("centerX");
    const double cy = frame->doubleField("centerY");
    const double sx = frame->doubleField("scalingX") / 100;
    const double sy = frame->doubleField("scalingY") / 100;
    double minX = 0;
    double minY = 0;
    bool firstCorner = true;
    // Each corner is turned about the frame's centre, then scaled about that same centre, then
    // shifted by the offset. After a rotation any of the four can be the leftmost or topmost, so
    // all are needed to find the minimum; the first one sets the starting value because
    // coordinates may be positive throughout.
    for (const QPointF &corner : { QPointF(0, 0), QPointF(width, 0), QPointF(0, height), QPointF(width, height) }) {
        const double dx = corner.x() - cx;
        const double dy = corner.y() - cy;
        const double tx = (dx * std::cos(angle) - dy * std::sin(angle)) * sx + cx + frame->doubleField("offsetX");
        const double ty = (dy * std::cos(angle) + dx * std::sin(angle)) * sy + cy + frame->doubleField("offsetY");
        minX = firstCorner ? tx : std::min(minX, tx);
        minY = firstCorner ? ty : std::min(minY, ty);
        firstCorner = false;
    }
    QPointF origin;
    // The origin is given in picture coordinates: 1 is the middle of the scaled picture, 2 its
    // foot and 3 the animation's own point. Other types keep 0, 0, so the result is then just the
    // negated corner of the box.
    switch (originType) {
    case 1: origin = QPointF(width * sx / 2, height * sy / 2); break;
    // At the foot: the height is not scaled.
    case 2: origin = QPointF(width * sx / 2, height); break;
    case 3: origin = QPointF(originX, originY); break;
    default: break;
    }
    if (x)
        *x = origin.x() - minX;
    if (y)
        *y = origin.y() - minY;
}

QList<AnimFrame> *AnimationData::frameListOf(int motionId, int directionId)
{
    // An effect owns its frames directly, so both ids are ignored and callers may pass -1. A
    // motion animation needs both ids to match, and a particle animation has no frames at all;
    // those cases give null, which callers have to test.
    if (type == Effect)
        return &frameList;
    if (type != Motion)
        return nullptr;
    AnimMotion *motion = getMotion(motionId);
    AnimDirection *direction = motion ? motion->getDirection(directionId) : nullptr;
    return direction ? &direction->frameList : nullptr;
}

int AnimationData::resourceInfoIndexOf(const QString &name)
{
    const int index = resourceInfoNames().indexOf(name);
    if (index < 0)
        qWarning() << kSource << "AnimationData::resourceInfoIndexOf" << ("invalid property name: " + name);
    return index;
}

const QStringList &AnimationData::resourceInfoNames()
{
    // The order equals that of the field table in AnimResourceInfo and of the names in
    // setResourceInfoValue, where an index from resourceInfoIndexOf is used as a position: 3 is
    // hdivCount in all of them.
    static const QStringList names = QString("id/image/imageId/hdivCount/vdivCount").split('/');
    return names;
}

QVariant AnimationData::getResourceInfoValue(int index, int propertyIndex)
{
    if (propertyIndex < 0 || propertyIndex >= resourceInfoNames().size()) {
        qWarning() << kSource << "AnimationData::getResourceInfoValue" << "invalid property value" << propertyIndex;
        return QVariant();
    }
    // Reading can change the record: for an effect with no resource, asking for index 0 appends a
    // default info directly, without an undo step.
    const QString &name = resourceInfoNames().at(propertyIndex);
    // The first resource of an effect animation exists once it has been asked for.
    if (type == Effect && index == 0 && resourceInfoList.isEmpty())
        resourceInfoList.append(AnimResourceInfo());
    if (index < 0 || index >= resourceInfoList.size()) {
        qWarning() << kSource << "AnimationData::getResourceInfoValue" << "index out of range" << type << index
                   << resourceInfoList.size();
        // A wrong index still yields a usable value, that of a default info, after the warning;
        // only a wrong property gives an invalid value.
        return AnimResourceInfo().getValue(name);
    }
    return resourceInfoList.at(index).getValue(name);
}

QVariant AnimationData::getResourceInfoValue(int index, const QString &propertyName)
{
    return getResourceInfoValue(index, resourceInfoIndexOf(propertyName));
}

int AnimationData::getFrameListIndexAtTime(const QList<AnimFrame> &frames, int time300, int *start)
{
    // Finds the last frame that starts at or before the time. With lengths 10, 20 and 5, time 15
    // gives index 1 and start 10, and time 100 gives the last frame, index 2 with start 30. A
    // negative time or an empty list leaves both at -1. Of frames sharing a start because of a
    // zero length, the later one wins.
    int index = -1;
    qint64 found = -1;
    qint64 total = 0;
    for (int k = 0; k < frames.size(); k++) {
        if (time300 >= total) {
            index = k;
            found = total;
        }
        total += frames[k].frameCount300();
    }
    if (start)
        *start = static_cast<int>(found);
    return index;
}

QVariant AnimationData::getFrameListValue(const QList<AnimFrame> &frames, int index, const QString &key)
{
    if (!isFrameValueKey(key))
        return QVariant();
    // An index outside the list reads from a default frame, so the caller gets a value of the
    // right kind even when there are no frames.
    return index >= 0 && index < frames.size() ? frames[index].field(key) : AnimFrame().field(key);
}

QVariant AnimationData::getFrameListInterpolatedValue(const QList<AnimFrame> &frames, int time300, const QString &key,
                                                      int *start)
{
    int frameStart = -1;
    const int k = getFrameListIndexAtTime(frames, time300, &frameStart);
    if (start)
        *start = frameStart;
    // Nothing has started yet at this time, or the list is empty, so the default frame answers, as
    // it does for an index outside the list.
    if (k < 0)
        return AnimFrame().getValue(key);
    if (isHeldFrameKey(key))
        return getFrameListValue(frames, k, key);
    const bool hasPrev = k > 0;
    const bool hasNext = k + 1 < frames.size();
    const bool hasNext2 = k + 2 < frames.size();
    const int span = frames[k].frameCount300();
    // The type of the current frame decides how its values run towards the next one: 0 holds, 1
    // goes in a straight line and the others follow a curve. The last frame has nothing to run
    // towards and holds its value.
    const int interp = frames[k].intField("interpType");
    // A frame without length has nothing to interpolate over.
    if (!hasNext || interp == 0 || span <= 0)
        return getFrameListValue(frames, k, key);
    const float here = realOf(getFrameListValue(frames, k, key));
    const float next = realOf(getFrameListValue(frames, k + 1, key));
    float value;
    // The straight line is also taken when there are just two frames to go by, since a curve needs
    // a third point. From 0 to 100 over a span of 20, five units in, u is 0.25 and the value 25.
    if (interp == 1 || (!hasPrev && !hasNext2)) {
        const float u = static_cast<float>(time300 - frameStart) / static_cast<float>(span);
        value = u * next + (1.0f - u) * here;
    } else {
        // The curve sees the neighbouring values at equal distances of one span of the current
        // frame, whatever their real lengths: the frame before at 0, this one at span, the next at
        // 2 * span. Time within the frame is therefore shifted by one span: with span 20 and 5
        // units elapsed it is evaluated at 25. A missing neighbour is simply left out.
        SplineInterp spline;
        if (hasPrev)
            spline.AddPoint(0, realOf(getFrameListValue(frames, k - 1, key)));
        spline.AddPoint(span, here);
        spline.AddPoint(2 * span, next);
        if (hasNext2)
            spline.AddPoint(3 * span, realOf(getFrameListValue(frames, k + 2, key)));
        value = spline.GetInterpolated(static_cast<float>(span + time300 - frameStart));
    }
    return colorOrReal(key, value);
}

int AnimationData::getFrameIndexAtTime(int time300, int *start) const
{
    return getFrameListIndexAtTime(frameList, time300, start);
}

QVariant AnimationData::getFrameValue(int index, const QString &key) const
{
    return getFrameListValue(frameList, index, key);
}

QVariant AnimationData::getFrameInterpolatedValue(int time300, const QString &key, int *start) const
{
    return getFrameListInterpolatedValue(frameList, time300, key, start);
}

// Answers two things at once: the frames go out through the pointer, and the return value tells
// whether a resource is there to draw them. With a direction but no resource the pointer is set
// and the result false, on which moveFrameKeyframes relies; with no direction the pointer is left
// untouched, so callers set it to null first if they test it.
bool AnimationData::frameRow(int motionId, int directionId, const QList<AnimFrame> **frames)
{
    if (type == Effect) {
        *frames = &frameList;
        return !resourceInfoList.isEmpty();
    }
    AnimMotion *motion = getMotion(motionId);
    AnimDirection *direction = motion ? motion->getDirection(directionId) : nullptr;
    if (!direction)
        return false;
    *frames = &direction->frameList;
    // A negative id means that no resource was chosen. An id that no longer finds an info counts
    // the same, so after true the caller can look the info up without a null test.
    const int infoId = direction->intField("resourceInfoId");
    return infoId >= 0 && resourceInfoById(infoId);
}

QList<int> AnimationData::getTimelineKeyframeList(int motionId, int directionId, int timelineId)
{
    QList<int> cells;
    if (timelineId == kFrameTimelineId) {
        const QList<AnimFrame> *frames = nullptr;
        // Starts are turned into cells by cutting, so a start of 12 units falls in cell 2. Two
        // short frames can yield the same cell twice. Without a resource the row is shown empty.
        if (frameRow(motionId, directionId, &frames)) {
            for (int start : frameStarts(*frames))
                cells.append(start / 5);
        }
        return cells;
    }
    AnimMotion *motion = type == Effect ? nullptr : getMotion(motionId);
    AnimDirection *direction = motion ? motion->getDirection(directionId) : nullptr;
    const QList<AnimArea> *areas = direction ? direction->getAreaList(timelineId) : nullptr;
    if (areas) {
        // An area stores its position in cells already, so nothing is divided here.
        for (const AnimArea &area : *areas)
            cells.append(area.frame());
    }
    return cells;
}

// Turns a cell into what the editing methods want: a frame id on the frame track, but an index
// into the area list on an area track. getTimelineCellIndex is the way back. Nothing at the cell
// gives -1 in both cases.
int AnimationData::getTimelineCellId(int motionId, int directionId, int timelineId, int cell)
{
    if (timelineId == kFrameTimelineId || type == Effect) {
        // Other rows of an effect animation name its own frames, with or without an image.
        const QList<AnimFrame> *frames = &frameList;
        if (timelineId == kFrameTimelineId && !frameRow(motionId, directionId, &frames))
            return -1;
        const QList<int> starts = frameStarts(*frames);
        // The first frame that starts in the cell wins. Lengths 5, 3 and 5 start at 0, 5 and 8, so
        // cell 1 holds two starts and answers with the second frame of the list.
        for (int k = 0; k < starts.size(); k++) {
            if (starts[k] / 5 == cell)
                return frames->at(k).id();
        }
        return -1;
    }
    AnimMotion *motion = getMotion(motionId);
    AnimDirection *direction = motion ? motion->getDirection(directionId) : nullptr;
    const QList<AnimArea> *areas = direction ? direction->getAreaList(timelineId) : nullptr;
    for (int i = 0; areas && i < areas->size(); i++) {
        if (areas->at(i).frame() == cell)
            return i;
    }
    return -1;
}

// The sum is divided once, so parts of a cell add up across frames. A row without a resource has 0
// cells, which makes getTimelineKeyframeInfo report no area keyframe for it.
int AnimationData::getTimelineCellCount(int motionId, int directionId)
{
    const QList<AnimFrame> *frames = nullptr;
    if (!frameRow(motionId, directionId, &frames))
        return 0;
    qint64 total = 0;
    for (const AnimFrame &frame : *frames)
        total += frame.frameCount300();
    return static_cast<int>(total / 5);
}

// [true, true] where a frame starts in the cell and [false] elsewhere on the frame track; an
// area track's [true, valid] at its keyframes within the direction's length, else [false]. An
// effect animation has no area tracks: an empty list. A missing direction or track: false.
QVariant AnimationData::getTimelineKeyframeInfo(int motionId, int directionId, int timelineId, int cell)
{
    const QVariantList noKeyframe { false };
    AnimDirection *direction = type == Effect ? nullptr : getDirection(motionId, directionId);
    if (type != Effect && !direction)
        return false;
    if (timelineId == kFrameTimelineId)
        return getTimelineCellId(motionId, directionId, timelineId, cell) >= 0 ? QVariantList { true, true } : noKeyframe;
    if (!direction)
        return QVariantList();
    const QList<AnimArea> *areas = direction->getAreaList(timelineId);
    if (!areas) {
        qWarning() << kSource << "AnimationData::getTimelineKeyframeInfo" << __LINE__
                   << "timelineInfoData not found" << id << motionId << directionId << timelineId;
        return false;
    }
    const int total = getTimelineCellCount(motionId, directionId);
    for (const AnimArea &area : *areas) {
        // Areas are kept in ascending cell order, so the first one at or past the length ends the
        // search. A keyframe beyond the direction's last frame is therefore reported as none,
        // although it is still stored.
        if (area.frame() >= total)
            break;
        if (area.frame() == cell)
            return QVariantList { true, area.boolField("valid") };
    }
    return noKeyframe;
}

// The last argument is a frame id on the frame track and an area index on the others, just as
// getTimelineCellId hands them out. The result is the cell or -1.
int AnimationData::getTimelineCellIndex(int motionId, int directionId, int timelineId, int frameIdOrAreaIndex)
{
    if (timelineId == kFrameTimelineId) {
        const QList<AnimFrame> *frames = nullptr;
        if (!frameRow(motionId, directionId, &frames))
            return -1;
        const QList<int> starts = frameStarts(*frames);
        for (int k = 0; k < starts.size(); k++) {
            if (frames->at(k).id() == frameIdOrAreaIndex)
                return starts[k] / 5;
        }
        return -1;
    }
    // Other rows of an effect refer to its own frames and are answered even without a resource,
    // unlike the frame track above.
    if (type == Effect)
        return getFrameCellIndex(frameIdOrAreaIndex);
    AnimMotion *motion = getMotion(motionId);
    AnimDirection *direction = motion ? motion->getDirection(directionId) : nullptr;
    const QList<AnimArea> *areas = direction ? direction->getAreaList(timelineId) : nullptr;
    if (!areas || frameIdOrAreaIndex < 0 || frameIdOrAreaIndex >= areas->size())
        return -1;
    return areas->at(frameIdOrAreaIndex).frame();
}

int AnimationData::getFrameCellIndex(int frameId) const
{
    if (type != Effect)
        return -1;
    const QList<int> starts = frameStarts(frameList);
    for (int k = 0; k < starts.size(); k++) {
        if (frameList[k].id() == frameId)
            return starts[k] / 5;
    }
    return -1;
}

QString AnimationData::getAnimationLinkJson(int animationId, QVariantHash extras)
{
    // The hash is a copy, so the caller's own extras stay as they were. The three keys are
    // inserted after them and replace any of the same name.
    extras.insert("region", 2);
    extras.insert("animationId", animationId);
    extras.insert("refresh", true);
    return JsonWrapper::getJsonString(extras);
}

QString AnimationData::getAnimationLinkJson(const QVariantHash &extras) const
{
    return getAnimationLinkJson(id, extras);
}

QVariant AnimationData::field(const QString &name) const
{
    // The same names that setField accepts, so a value read here can be written back there.
    // Derived names such as totalFrameCount give an invalid value without a warning.
    static const QStringList names = { "name", "memo", "animationName", "type", "originType", "originX", "originY",
                                       "frameCount300", "loopCount", "infiniteLoop", "reversePlay" };
    if (!names.contains(name))
        return QVariant();
    if (name == "memo")
        return memo;
    return getValue(indexOf(name));
}

bool AnimationData::setField(const QString &name, const QVariant &value)
{
    // Writes the member at once, without a check of the value, an undo step or follow-up work such
    // as remaking frames; setValue is the method that goes through edit(). False tells that the
    // name is not a plain member.
    if (name == "name") this->name = value.toString();
    else if (name == "memo") memo = value.toString();
    else if (name == "animationName") animationName = value.toString();
    else if (name == "type") type = value.toInt();
    else if (name == "originType") originType = value.toInt();
    else if (name == "originX") originX = value.toInt();
    else if (name == "originY") originY = value.toInt();
    else if (name == "frameCount300") frameCount300 = value.toInt();
    else if (name == "loopCount") loopCount = value.toInt();
    else if (name == "infiniteLoop") infiniteLoop = value.toBool();
    else if (name == "reversePlay") reversePlay = value.toBool();
    else return false;
    return true;
}

QString AnimationData::getParticleImagePath(int id)
{
    // The sign chooses between the two sets: -5 gives particle05.png in the resources and 7 gives
    // img/particle007.png, relative to the project folder. The digits are a minimum width, so 1234
    // is written in full.
    if (id < 0)
        return QString(":/resource/png/particle%1.png").arg(-id, 2, 10, QChar('0'));
    return QString("img/particle%1.png").arg(id, 3, 10, QChar('0'));
}

std::unique_ptr<AnimationData> AnimationData::readParticleSample(const QString &sampleName)
{
    // Sample names are plain words; anything else would lead out of the samples' folder.
    static const QRegularExpression plainName("^[A-Za-z0-9_]+$");
    const QString archive = QString(":/resource/assets/%1.tslexport").arg(sampleName);
    if (!plainName.match(sampleName).hasMatch() || !QFile::exists(archive)) {
        qWarning() << kSource << "AnimationData::readParticleSample" << "not exists" << archive;
        return nullptr;
    }
    // A byte array is the sign that the entry was read; any other type is treated as a missing
    // entry.
    const QVariant asset = ZipSupport().unarchiveFile(archive, "data/asset.json");
    if (asset.type() != QVariant::ByteArray) {
        qWarning() << kSource << "AnimationData::readParticleSample" << "data/asset.json not found" << archive;
        return nullptr;
    }
    const JsonWrapper json(QString::fromUtf8(asset.toByteArray()));
    std::unique_ptr<AnimationData> animation;
    // Each test protects the next, as the list may be missing, of another type or empty. Only the
    // first animation of the sample is used, and one that cannot be read ends in the same warning.
    if (json.isObject() && json.containsKey("animationList") && json["animationList"].isArray()
        && json["animationList"].length() > 0)
        animation.reset(fromJson(json["animationList"][0]));
    if (!animation)
        qWarning() << kSource << "AnimationData::readParticleSample" << "no animation in" << archive;
    return animation;
}

int AnimationData::addParticleSample(int treeItemId, const QString &name, const QString &sampleName)
{
    ProjectData *project = ProjectData::instance();
    if (!project)
        return -1;
    std::unique_ptr<AnimationData> animation = readParticleSample(sampleName);
    if (!animation)
        return -1;
    TreeDataTemplate<AnimationData> &animations = project->collection<AnimationData>();
    QList<int> ids = animations.getIdList();
    // The search below needs ascending ids. With 1, 2 and 4 it stops at 3, the lowest free id;
    // taken in the order 2, 1 it would stop at 2, which is in use.
    std::sort(ids.begin(), ids.end());
    int newId = 1;
    for (int id : ids) {
        if (id == newId)
            newId++;
    }
    int parentId = -1;
    int position = -1;
    // A chosen folder receives the new animation itself, with the position left at -1. Any other
    // chosen item gets it as a sibling directly after it: an item at index 3 gives position 4
    // under the same parent. Without a choice, or with an id that is not in the tree, both stay
    // -1.
    if (const TreeItem<AnimationData> *item = treeItemId < 0 ? nullptr : animations.root.find(treeItemId)) {
        if (item->folder) {
            parentId = treeItemId;
        } else {
            int index = -1;
            const TreeItem<AnimationData> *parent = animations.root.getParent(treeItemId, &index);
            parentId = parent ? parent->id : -1;
            position = index + 1;
        }
    }
    // The sample arrives with the id and name of its archive, so both are replaced before it
    // enters the tree, and the layers' descriptions are emptied.
    animation->id = newId;
    animation->name = name;
    for (AnimParticle &layer : animation->particleList)
        layer.setField("description", QString());
    // release() hands the animation over with this call; nothing here may use it afterwards, which
    // is why the id to return is kept in newId.
    InsertTreeItemCommand::Register(kDataType, parentId, position, newId, animation.release(), getAnimationLinkJson(parentId),
                                    QVariantMap());
    return newId;
}

namespace {

// The cache folder of the project's file; empty while there is none, so that no file outside a
// project is ever written or deleted.
QString cacheFolder()
{
    ProjectData *project = ProjectData::instance();
    return project && !project->getProjectFilename().isEmpty() ? project->getProjectPath() + "/cache/" : QString();
}

QString iconFile(const QString &folder, int animationId, const QList<int> &ids, const char *suffix)
{
    // The animation id has at least three digits and the ids below it are plain: animation 7 with
    // motion 2, direction 1 and frame 3 gives 007-2-1-3-icon.png. An empty id list names the
    // animation's own icon, 007-icon.png.
    QStringList parts { QString("%1").arg(animationId, 3, 10, QChar('0')) };
    for (int id : ids)
        parts.append(QString::number(id));
    return folder + parts.join('-') + suffix;
}

void writeOrDelete(const QImage &image, const QString &file)
{
    // A missing picture deletes its file; otherwise loadIconFiles would bring back an outdated
    // icon the next time.
    if (image.isNull())
        QFile::remove(file);
    else
        image.save(file, "PNG");
}

} // namespace

// Brings the cache in line with the pictures in memory: each is written or, when null, its file
// removed. The ids in the names are those of the record now, so files under ids that no longer
// exist are not touched here. A failed write is not reported.
void AnimationData::writeIconFiles() const
{
    const QString folder = cacheFolder();
    if (folder.isEmpty())
        return;
    for (const AnimMotion &motion : motionList) {
        for (const AnimDirection &direction : motion.directionList) {
            const QList<int> path { motion.id(), direction.id() };
            for (const AnimFrame &frame : direction.frameList)
                writeOrDelete(frame.icon, iconFile(folder, id, path + QList<int> { frame.id() }, "-icon.png"));
            writeOrDelete(direction.icon, iconFile(folder, id, path, "-icon.png"));
            writeOrDelete(direction.image, iconFile(folder, id, path, ".png"));
        }
        writeOrDelete(motion.icon, iconFile(folder, id, { motion.id() }, "-icon.png"));
    }
    for (const AnimFrame &frame : frameList)
        writeOrDelete(frame.icon, iconFile(folder, id, { frame.id() }, "-icon.png"));
}

// Reads back what writeIconFiles has stored, by the same names, so ids and lists must be read
// before this is called. A file that is missing leaves its picture null, which is the normal state
// of an icon not yet drawn.
void AnimationData::loadIconFiles()
{
    const QString folder = cacheFolder();
    if (folder.isEmpty())
        return;
    for (AnimMotion &motion : motionList) {
        motion.icon.load(iconFile(folder, id, { motion.id() }, "-icon.png"));
        for (AnimDirection &direction : motion.directionList) {
            const QList<int> path { motion.id(), direction.id() };
            // The full image only goes with its icon.
            if (direction.icon.load(iconFile(folder, id, path, "-icon.png")))
                direction.image.load(iconFile(folder, id, path, ".png"));
            for (AnimFrame &frame : direction.frameList)
                frame.icon.load(iconFile(folder, id, path + QList<int> { frame.id() }, "-icon.png"));
        }
    }
    for (AnimFrame &frame : frameList)
        frame.icon.load(iconFile(folder, id, { frame.id() }, "-icon.png"));
}

void AnimationData::removeIconFile(int animationId, int motionId, int directionId, int frameId)
{
    const QString folder = cacheFolder();
    if (folder.isEmpty())
        return;
    // The ids given decide which icon goes: none for the animation's own, a frame alone for an
    // effect's frame, a motion alone for the motion, motion and direction for the direction, and
    // all three for a frame of it. Only the icon file is removed; a direction's full image may
    // stay, but loadIconFiles does not load it without its icon.
    QList<int> ids;
    if (motionId < 0 && directionId < 0) {
        if (frameId >= 0)
            ids = { frameId };
    } else if (frameId >= 0) {
        ids = { motionId, directionId, frameId };
    } else if (directionId < 0) {
        ids = { motionId };
    } else {
        ids = { motionId, directionId };
    }
    QFile::remove(iconFile(folder, animationId, ids, "-icon.png"));
}

namespace {

PropertyHash target(const char *name, std::initializer_list<std::pair<const char *, int>> keys)
{
    PropertyHash hash("target", name);
    for (const auto &key : keys)
        hash.insert(key.first, key.second);
    return hash;
}

// The cell (1/60 s) of each frame's start: the one measure for finding and for collisions.
QList<int> frameCells(const QList<AnimFrame> &frames)
{
    QList<int> cells;
    for (int start : frameStarts(frames))
        cells.append(start / 5);
    return cells;
}

} // namespace

// Every undoable change of the record passes through here. A command is registered only for a
// recorded animation inside an open transaction, which is why the callers open their step first;
// without one the same target and value are applied on the spot. Either way the lists may have
// changed afterwards, so pointers taken before should be fetched again.
void AnimationData::edit(const PropertyHash &target, const QVariant &value)
{
    UndoRedo *undoRedo = UndoRedo::instance();
    if (undoRedo && undoRedo->inTransaction() && RecordEdit::isRecorded(this))
        ModifyAnimationDataCommand::Register(id, target, value, getAnimationLinkJson());
    else
        ModifyAnimationDataCommand::applyDirectly(this, target, value);
}

// Moves the keyframes at the selected cells by the same number of cells and returns the selection
// to show next. A move that is refused returns the old selection, so the view stays where it was.
// The selection is expected in ascending order, since the order of the moves is derived from it.
QList<int> AnimationData::moveKeyframes(int motionId, int directionId, int timelineId, const QList<int> &selection,
                                        int offset)
{
    if (selection.isEmpty() || offset == 0)
        return selection;
    if (timelineId == kFrameTimelineId)
        return moveFrameKeyframes(motionId, directionId, selection, offset);
    AnimMotion *motion = getMotion(motionId);
    AnimDirection *direction = motion ? motion->getDirection(directionId) : nullptr;
    if (type == Effect || !direction || !direction->getTimelineInfo(timelineId))
        return selection;
    return moveAreaKeyframes(motionId, direction, timelineId, selection, offset);
}

QList<int> AnimationData::moveAreaKeyframes(int motionId, AnimDirection *direction, int timelineId,
                                            const QList<int> &selection, int offset)
{
    // Read through a function each time, because the edits below reorder and replace the areas
    // while the loop is running.
    auto areas = [&]() -> const QList<AnimArea> & { return direction->getTimelineInfo(timelineId)->areaList; };
    QSet<int> standing;
    // These are the keyframes that stay where they are. The selected cells are taken out because
    // they move together and so do not block one another: with keyframes at 0, 5 and 10, moving 5
    // and 10 by 5 is allowed, moving 5 alone is refused.
    for (const AnimArea &area : areas())
        standing.insert(area.frame());
    for (int cell : selection)
        standing.remove(cell);
    QList<int> result;
    for (int cell : selection) {
        // A keyframe never lands on one that stays, nor before the first cell.
        if (standing.contains(cell + offset) || cell + offset < 0)
            return selection;
        result.append(cell + offset);
    }
    auto indexOfCell = [&](int cell, bool last) {
        int found = -1;
        for (int i = 0; i < areas().size() && (last || found < 0); i++) {
            if (areas()[i].frame() == cell)
                found = i;
        }
        return found;
    };
    // The first and the last selected cell must be keyframes; a selection that misses the data
    // moves nothing.
    const int directionId = direction->id();
    // Both ends are tested before the first edit, so a refusal here leaves the track as it was.
    for (const auto &end : { std::make_pair(selection.first(), "firstIndex not found"),
                             std::make_pair(selection.last(), "lastIndex not found") }) {
        if (indexOfCell(end.first, true) < 0) {
            qWarning() << kSource << "AnimationData::moveKeyframes" << end.second << motionId << directionId << selection;
            return selection;
        }
    }
    // The keyframe moved first is the one the others cannot pass.
    QList<int> order = selection;
    if (offset > 0)
        std::reverse(order.begin(), order.end());
    std::unique_ptr<RecordEdit> recorded(RecordEdit::isRecorded(this) ? new RecordEdit("moveKeyframes") : nullptr);
    for (int cell : order) {
        int i = indexOfCell(cell, false);
        if (i < 0) {
            qWarning() << kSource << "AnimationData::moveKeyframes" << "Algorithm error" << motionId << directionId << selection;
            return selection;
        }
        const int step = offset > 0 ? 1 : -1;
        // Tells whether the neighbour in the direction of travel would end up on the wrong side.
        // Moving 3 by 5 among 0, 3 and 6 lands on 8, past the 6, so those two change places first.
        // This keeps the list in ascending order, which the search for keyframes depends on.
        auto passes = [&](int next) {
            return next >= 0 && next < areas().size()
                    && (offset > 0 ? areas()[next].frame() <= cell + offset : areas()[next].frame() >= cell + offset);
        };
        while (passes(i + step)) {
            edit(target("swapArea", { { "timelineId", timelineId }, { "areaIndex1", i + step }, { "areaIndex2", i },
                                      { "motionId", motionId }, { "directionId", directionId } }), 0);
            i += step;
        }
        // The cell is written last, at the index the area has reached after the swaps.
        edit(target("frame", { { "timelineId", timelineId }, { "areaIndex", i }, { "motionId", motionId },
                               { "directionId", directionId } }), cell + offset);
    }
    return result;
}

QList<int> AnimationData::moveFrameKeyframes(int motionId, int directionId, const QList<int> &selection, int offset)
{
    const QList<AnimFrame> *frames = nullptr;
    // The row may exist without a resource to draw. A null pointer means that there is no such
    // direction; the missing resource is handled further down, after the landing cells have been
    // tested.
    const bool hasImage = frameRow(motionId, directionId, &frames);
    if (!frames)
        return selection;
    const QList<int> cells = frameCells(*frames);
    QSet<int> standing(cells.begin(), cells.end());
    for (int cell : selection)
        standing.remove(cell);
    qint64 total = 0;
    for (const AnimFrame &frame : *frames)
        total += frame.frameCount300();
    for (int cell : selection) {
        // With 50 units in all there are cells 0 to 9, so a landing on 10 is refused because 10 *
        // 5 reaches the end. Every selected cell is tested before anything moves, so the selection
        // is refused as a whole.
        const int landing = cell + offset;
        // The first frame has no frame before it to give its time to, and no frame may start
        // at or past the end of the list: such moves would break the list.
        if (standing.contains(landing) || cell <= 0 || landing <= 0 || qint64(landing) * 5 >= total)
            return selection;
    }
    // Without a resource the row shows no keyframes, so the selection becomes empty rather than
    // staying as it was.
    if (!hasImage)
        return QList<int>();
    const AnimResourceInfo *info = type == Effect ? &resourceInfoList.first()
                                                  : resourceInfoById(getMotion(motionId)->getDirection(directionId)->intField("resourceInfoId"));
    // Frames from an animation-only resource follow its own keyframes and cannot be shifted by
    // hand.
    if (!info->boolField("image"))
        return selection;
    QList<int> result = selection;
    std::unique_ptr<RecordEdit> recorded(RecordEdit::isRecorded(this) ? new RecordEdit("moveKeyframes") : nullptr);
    // A later frame moves first when they move later, an earlier one when they move earlier.
    for (int n = 0; n < selection.size(); n++) {
        const int i = offset > 0 ? selection.size() - 1 - n : n;
        // A cell at which no frame starts is skipped; the others still move.
        if (!moveFrameKeyframe(motionId, directionId, selection[i], offset, &result[i]))
            qWarning() << kSource << "AnimationData::moveKeyframes" << "index not found" << motionId << directionId
                       << selection << result;
    }
    return result;
}

// One selected frame: the frame before it takes over its time, and it cuts the frame that
// covers its new cell. Every other frame keeps its start; the total length stays. The lengths
// change step by step as the frame passes its neighbours, each change one step of its own.
bool AnimationData::moveFrameKeyframe(int motionId, int directionId, int cell, int offset, int *newCell)
{
    // A local copy of the frames is changed in step with the edits, so lengths and positions can
    // be read from it without going back to the record. Each helper below must therefore do the
    // same thing to both, and k follows the moving frame through the list.
    QList<AnimFrame> frames = *frameListOf(motionId, directionId);
    // Index 0 is refused along with a cell at which no frame starts, since the first frame has no
    // predecessor to take or give time.
    int k = frameCells(frames).indexOf(cell);
    if (k <= 0)
        return false;
    const auto length = [&frames](int j) { return frames[j].frameCount300(); };
    const auto setLength = [&](int j, int value) {
        frames[j].setField("frameCount300", value);
        edit(target("frameCount300", { { "frameId", frames[j].id() }, { "motionId", motionId }, { "directionId", directionId } }),
             value);
    };
    const auto moveFrame = [&](int src, int dst) {
        frames.move(src, dst);
        edit(target("exchangeFrames", { { "src", src }, { "dst", dst }, { "motionId", motionId }, { "directionId", directionId } }),
             0);
    };
    const auto deleteFrame = [&](int j) {
        frames.removeAt(j);
        edit(target("deleteFrame", { { "frameIndex", j }, { "motionId", motionId }, { "directionId", directionId } }), 0);
    };
    int b = offset;
    // Later: the frame before it grows; past the next frame's start, it jumps over that frame.
    while (b > 0) {
        const int cur = length(k) / 5;
        // The new start lies inside the frame's own time, so the time just shifts to the frame
        // before: lengths 25, 15 and 20 with the middle one moved by 1 cell become 30, 10 and 20.
        if (b < cur) {
            setLength(k - 1, length(k - 1) + 5 * b);
            setLength(k, length(k) - 5 * b);
            break;
        }
        if (k + 1 >= frames.size())
            break;
        // The move passes the end of this frame. The one before takes all of its time and this
        // frame takes that of the next one, so the total stays. With lengths 25, 15 and 20 and the
        // middle frame moved by 4 cells, this gives 40, 20 and 20 for the moment, and the lines
        // below take the surplus away.
        setLength(k - 1, length(k - 1) + length(k));
        setLength(k, length(k + 1));
        // Landing exactly on the next frame's start replaces that frame, whose time the moving one
        // has already taken over.
        if (b == cur) {
            deleteFrame(k + 1);
            break;
        }
        // The passed frame is left with no length and put in front of the moving one: 40, 0 and 20
        // in the example, with 1 cell to go. The next round gives it 5 units of the moving frame,
        // ending in 40, 5 and 15; it still starts at cell 8 and the moved frame at cell 9.
        b -= cur;
        setLength(k + 1, 0);
        moveFrame(k, k + 1);
        k++;
    }
    // Earlier: the frame before it shrinks; past that frame's start, it jumps over that frame.
    while (b < 0 && k > 0) {
        // The mirror image of the loop above: as long as some of the previous frame's time
        // remains, it is shortened and the moving frame starts earlier by the same amount.
        const int prev = length(k - 1) / 5;
        if (prev + b > 0) {
            setLength(k - 1, length(k - 1) + 5 * b);
            setLength(k, length(k) - 5 * b);
            break;
        }
        if (prev + b == 0) {
            // Landing exactly on the previous frame's start replaces it, and the moving frame
            // takes its time and its place in the list.
            setLength(k, length(k) + length(k - 1));
            deleteFrame(k - 1);
            k--;
            break;
        }
        // The moving frame jumps over the previous one, which takes the time of both. Lengths 25,
        // 15 and 20 with the last frame moved by -4 become 25, 0 and 35 with 1 cell to go, then
        // 20, 5 and 35: the moved frame starts at cell 4 and the passed one still at cell 5.
        b += prev;
        setLength(k - 1, length(k) + length(k - 1));
        setLength(k, 0);
        moveFrame(k, k - 1);
        k--;
    }
    *newCell = frameCells(frames).value(k, cell + offset);
    return true;
}

void AnimationData::removeParticleLayer(int particleId)
{
    for (int i = 0; i < particleList.size(); i++) {
        if (particleList[i].id() == particleId) {
            // The step is opened only once the layer has been found, so an unknown id leaves no
            // empty step behind. The edit names the layer by its position, not its id.
            std::unique_ptr<RecordEdit> recorded(RecordEdit::isRecorded(this) ? new RecordEdit("removeParticleLayer") : nullptr);
            edit(target("deleteParticleLayer", { { "layerIndex", i } }), 0);
            return;
        }
    }
}

namespace {

QString trAnimation(const char *text)
{
    return QCoreApplication::translate("AnimationData", text);
}

void warn(const char *method, const QString &text, const QVariant &value = QVariant())
{
    qWarning() << kSource << method << text << value;
}

template<class T>
bool isIndexOf(const QList<T> &list, int index)
{
    return index >= 0 && index < list.size();
}

template<class T>
QList<int> idsOf(const QList<T> &list)
{
    QList<int> ids;
    for (const T &record : list)
        ids.append(record.id());
    return ids;
}

template<class T>
QStringList namesOf(const QList<T> &list)
{
    QStringList names;
    for (const T &record : list)
        names.append(record.textField("name"));
    return names;
}

// A cell outside the sheet (or any cell without one) goes back to the first of its axis.
void fitFrameCell(AnimFrame *frame, const AnimResourceInfo *info)
{
    if (!info || frame->intField("imageTileX") >= info->intField("hdivCount"))
        frame->setField("imageTileX", 0);
    if (!info || frame->intField("imageTileY") >= info->intField("vdivCount"))
        frame->setField("imageTileY", 0);
}

// The value as the type of current, so that 5 and 5.0 or "1" and true compare alike.
bool sameValue(const QVariant &current, const QVariant &value)
{
    if (!current.isValid())
        return false;
    QVariant converted = value;
    // A value that cannot be converted counts as different, and so does an unknown current value
    // above, so in doubt the edit goes on and is not dropped.
    return converted.convert(current.userType()) && converted == current;
}

PropertyHash keyed(const QString &name, std::initializer_list<std::pair<const char *, int>> keys)
{
    PropertyHash hash("target", name);
    for (const auto &key : keys)
        hash.insert(key.first, key.second);
    return hash;
}

AnimFrame newFrame(int id, int length)
{
    AnimFrame frame;
    frame.setField("id", id);
    frame.setField("frameCount300", length);
    return frame;
}

AnimDirection::TimelineInfo newTimeline(int id, int type, const QString &name)
{
    AnimDirection::TimelineInfo timeline;
    timeline.setField("id", id);
    timeline.setField("timelineType", type);
    timeline.setField("name", name);
    return timeline;
}

// One frame per keyframe of an animation-only animation, lasting up to the next keyframe or
// the total, with ids counted from firstId.
QList<AnimFrame> framesOfAnimation(const AnimOnlyData::AnimationInfoData &info, int firstId)
{
    // Keyframes 0, 30 and 60 with a total of 75 give three frames of 30, 30 and 15 units. No
    // keyframes give no frames.
    QList<AnimFrame> frames;
    const QList<int> &keys = info.keyframeList;
    for (int j = 0; j < keys.size(); j++) {
        const int end = j + 1 < keys.size() ? keys[j + 1] : info.totalFrameCount;
        frames.append(newFrame(firstId + j, end - keys[j]));
    }
    return frames;
}

// The first animation's name of a resource info: empty for an image sheet.
QString firstAnimationName(const AnimResourceInfo &info)
{
    if (info.boolField("image"))
        return QString();
    // The resource may be gone or have no animations; both give an empty name, just like an image
    // sheet, so callers can store the result without a test.
    const AnimOnlyData *resource = AnimOnlyData::find(info.intField("imageId"));
    return resource && !resource->animationInfoList.isEmpty() ? resource->animationInfoList.first().name : QString();
}

} // namespace

// Callers keep the returned object in a local variable so that it lives until their last edit is
// done. For an animation that is not recorded it is null and edit() applies the changes directly.
// Methods that call one another each hold one of their own.
std::unique_ptr<RecordEdit> AnimationData::openEdit(const char *name) const
{
    return std::unique_ptr<RecordEdit>(RecordEdit::isRecorded(this) ? new RecordEdit(name) : nullptr);
}

// Asks all directions of all motions, since a connection track occurs in each of them under one
// id. A negative type accepts a track of any type.
bool AnimationData::holdsTimeline(int timelineId, int timelineType) const
{
    for (const AnimMotion &motion : motionList) {
        for (const AnimDirection &direction : motion.directionList) {
            const AnimDirection::TimelineInfo *timeline = direction.getTimelineInfo(timelineId);
            if (timeline && (timelineType < 0 || timeline->intField("timelineType") == timelineType))
                return true;
        }
    }
    return false;
}

AnimDirection *AnimationData::getDirection(int motionId, int directionId)
{
    AnimMotion *motion = getMotion(motionId);
    return motion ? motion->getDirection(directionId) : nullptr;
}

// Makes the frames that a resource brings with it: a single frame of the default length for an
// image sheet, or one frame per keyframe of the named animation. An empty list alone does not tell
// a failure from an animation without keyframes, so found carries the answer, and callers leave
// their frames alone when it is false.
QList<AnimFrame> AnimationData::framesOfResource(const AnimResourceInfo *info, const QString &name, int defaultLength,
                                                 Use use, bool *found) const
{
    *found = true;
    if (info->boolField("image"))
        return { newFrame(1, defaultLength) };
    const AnimOnlyData *resource = AnimOnlyData::find(info->intField("imageId"));
    if (!resource) {
        warn("AnimationData::framesOfResource", "animOnly not found", info->intField("imageId"));
        *found = false;
        return {};
    }
    const AnimOnlyData::AnimationInfoData *chosen = resource->getAnimationInfoData(name);
    if (!chosen) {
        // A new direction on a resource that has no animations yet is an ordinary case and raises
        // no warning; rebuilding the frames of a name that is not there does.
        if (use == Use::Rebuild || !resource->animationInfoList.isEmpty())
            warn("AnimationData::framesOfResource", "animationInfo not found", name);
        *found = false;
        return {};
    }
    return framesOfAnimation(*chosen, 1);
}

// Gives a direction or an effect the frames of an animation after its keyframes have changed. The
// animation is looked up by id in the open project, and one that is missing or of particle type is
// passed over.
void AnimationData::makeFrameList(const AnimOnlyData::AnimationInfoData &info, int animationId, int motionId,
                                  int directionId)
{
    ProjectData *project = ProjectData::instance();
    AnimationData *animation = project ? project->collection<AnimationData>().getData(animationId) : nullptr;
    if (!animation || animation->type == Particle)
        return;
    // An effect's edits carry -1 for both ids, whatever the caller has passed.
    if (animation->type == Effect) {
        motionId = -1;
        directionId = -1;
    }
    const QList<AnimFrame> *frames = animation->frameListOf(motionId, directionId);
    if (!frames)
        return;
    // Only the lengths are needed for the comparison that follows, so the frames are built before
    // it is known whether they will be used. Their ids count from 0 here, while framesOfResource
    // counts from 1.
    const QList<AnimFrame> made = framesOfAnimation(info, 0);
    QList<int> lengths;
    for (const AnimFrame &frame : made)
        lengths.append(frame.frameCount300());
    QList<int> current;
    for (const AnimFrame &frame : *frames)
        current.append(frame.frameCount300());
    // Frames that already start at the keyframes and end at the total are kept as they are.
    if (current == lengths && info.keyframeList.value(0, 0) == 0)
        return;
    const auto recorded = animation->openEdit("makeFrameList");
    const auto keys = { std::make_pair("motionId", motionId), std::make_pair("directionId", directionId) };
    // The list is emptied and filled again within one step. The new frames carry just an id and a
    // length, so values set by hand on the old ones go with them and come back through undo.
    animation->edit(keyed("clearFrameList", keys), 0);
    for (const AnimFrame &frame : made)
        animation->edit(keyed("addFrame", keys), frame.toJson());
}

// Replaces the frames by those of the resource and animation name that the record holds now, so
// both must be set before the call. When any of them cannot be found, the method returns before
// the first edit and the old frames stay.
void AnimationData::remakeFrameList(int motionId, int directionId)
{
    const AnimResourceInfo *info = nullptr;
    QString name;
    // The length given to the single frame of an image sheet: the effect's own frameCount300, or
    // for a motion animation its dispFrameCount300.
    int defaultLength = frameCount300;
    if (type == Effect) {
        motionId = -1;
        directionId = -1;
        info = resourceInfoList.isEmpty() ? nullptr : &resourceInfoList.first();
        name = animationName;
    } else {
        AnimMotion *motion = getMotion(motionId);
        if (!motion) {
            warn("AnimationData::remakeFrameList", "motion not found", motionId);
            return;
        }
        AnimDirection *direction = motion->getDirection(directionId);
        if (!direction) {
            warn("AnimationData::remakeFrameList", "direction not found", directionId);
            return;
        }
        info = resourceInfoById(direction->intField("resourceInfoId"));
        name = direction->textField("animationName");
        defaultLength = motion->intField("dispFrameCount300");
    }
    if (!info) {
        warn("AnimationData::remakeFrameList", "resourceInfo not found");
        return;
    }
    bool found = false;
    // Built before the list is cleared, because info points into this record and should not be
    // used after an edit.
    const QList<AnimFrame> frames = framesOfResource(info, name, defaultLength, Use::Rebuild, &found);
    if (!found)
        return;
    const auto recorded = openEdit("remakeFrameList");
    auto target = [&](const char *name) {
        PropertyHash hash("target", name);
        // An effect's target is left without ids, as its frames belong to no motion or direction.
        if (type != Effect) {
            hash.insert("motionId", motionId);
            hash.insert("directionId", directionId);
        }
        return hash;
    };
    edit(target("clearFrameList"), 0);
    for (const AnimFrame &frame : frames)
        edit(target("addFrame"), frame.toJson());
}

// Sets a value by the positions of propertyNames. Plain members become an edit when they differ,
// the name and the animation name take their own methods, and the two "first" entries create
// something. The particle count and the total length are derived, so they fall through to the
// warning.
void AnimationData::setValue(int index, const QVariant &value)
{
    const QString name = index >= 0 && index < propertyNames().size() ? propertyNames()[index] : QString();
    switch (index) {
    case 0:
        setId(value.toInt());
        return;
    case 1:
        setName(value.toString());
        return;
    case 2:
        if (value.toInt() != type) {
            const auto recorded = openEdit("changeType");
            edit(PropertyHash("target", "changeType"), value.toInt());
        }
        return;
    case 3: case 4: case 5: case 6: case 9: case 10: case 11: case 12:
        // A value that is already there opens no step, so setting a form field to what it shows
        // leaves the undo list as it was.
        if (!sameValue(field(name), value)) {
            const auto recorded = openEdit("setAnimationValue");
            edit(PropertyHash("target", name), value);
        }
        return;
    case 7:
        // Writing firstMotionId makes sure that there is a motion and ignores the value; with one
        // present nothing happens.
        if (motionList.isEmpty())
            appendNewMotion();
        return;
    case 13:
        setAnimationName(value.toString());
        return;
    case 14:
        // The same for firstFrameId: an effect without frames gets one with id 1 and 5 units,
        // which is a single cell.
        if (frameList.isEmpty()) {
            const auto recorded = openEdit("addFrame");
            edit(PropertyHash("target", "addFrame"), newFrame(1, 5).toJson());
        }
        return;
    default:
        warn("AnimationData::setValue", "invalid property value", index);
    }
}

void AnimationData::setValue(const QString &name, const QVariant &value)
{
    setValue(indexOf(name), value);
}

void AnimationData::setName(const QString &name)
{
    if (name == this->name)
        return;
    const auto recorded = openEdit("setName");
    edit(PropertyHash("target", "name"), name);
}

void AnimationData::setAnimationName(const QString &name)
{
    if (name == animationName)
        return;
    const auto recorded = openEdit("setAnimationName");
    // The name has to be in place first, as remakeFrameList reads it from the record. If the
    // resource has no animation of that name, the old frames stay under the new name.
    edit(PropertyHash("target", "animationName"), name);
    remakeFrameList(-1, -1);
}

// A name the record does not have is refused, with the warning, when it would be set
// directly; an undo step takes it like any other, and its command changes nothing.
bool AnimationData::refusesName(bool known, const char *method, const char *text, const QString &name) const
{
    if (known || RecordEdit::isRecorded(this))
        return false;
    warn(method, text, name);
    return true;
}

void AnimationData::setMotionValue(int motionId, const QString &name, const QVariant &value)
{
    static const QStringList names = { "id", "name", "dispFrameCount300", "loopCount", "infiniteLoop", "reversePlay" };
    AnimMotion *motion = getMotion(motionId);
    if (!motion)
        return;
    if (refusesName(names.contains(name), "AnimMotion::setValue", "Unknown propertyName", name))
        return;
    if (name == "id") {
        // Ids stay unique in their list; a renumbering is undoable like any other edit.
        const int newId = value.toInt();
        // Renumbering to the same id does nothing, and an id held by another motion is refused
        // with a warning, since getMotion could then find only one of the two.
        if (newId == motionId || getMotion(newId)) {
            if (newId != motionId)
                warn("AnimMotion::setValue", "id in use", newId);
            return;
        }
        const auto recorded = openEdit("setMotionValue");
        edit(keyed("id", { { "motionId", motionId } }), newId);
        return;
    }
    // Comparing by the member's own type keeps a 5 that arrives as 5.0 from making an undo step.
    if (sameValue(motion->field(name), value))
        return;
    const auto recorded = openEdit("setMotionValue");
    edit(keyed(name, { { "motionId", motionId } }), value);
}

void AnimationData::setDirectionValue(int motionId, int directionId, const QString &name, const QVariant &value)
{
    static const QStringList names = { "name", "directionBit", "autoGeneration", "yFlip", "resourceInfoId",
                                       "animationName", "frameLocked", "framePreviewVisible" };
    AnimDirection *direction = getDirection(motionId, directionId);
    if (!direction)
        return;
    if (name == "flagAddWallHitKeyframe") {
        // View state of a new direction, never stored nor undone.
        direction->flagAddWallHitKeyframe = value.toBool();
        return;
    }
    if (refusesName(names.contains(name), "AnimDirection::setValue", "Unsupported propertyName", name))
        return;
    // For the animation name this test also skips the rebuilding of the frames below: choosing the
    // name that is already set keeps the frames as they are.
    if (sameValue(direction->field(name), value))
        return;
    const auto recorded = openEdit("setDirectionValue");
    edit(keyed(name, { { "motionId", motionId }, { "directionId", directionId } }), value);
    // A chosen animation of an animation-only resource brings its keyframes as frames.
    if (name == "animationName")
        remakeFrameList(motionId, directionId);
}

void AnimationData::setFrameValue(int motionId, int directionId, int frameId, const QString &name, const QVariant &value)
{
    QList<AnimFrame> *frames = frameListOf(motionId, directionId);
    // The frame is looked up by id, for an effect in its own list whatever motion and direction
    // are given. A frame that does not exist is passed over without a warning.
    const int index = frames ? idsOf(*frames).indexOf(frameId) : -1;
    if (index < 0)
        return;
    if (refusesName(AnimFrame::fields().contains(name), "AnimFrame::setValue", "Unknown propertyName", name))
        return;
    if (name == "id") {
        const int newId = value.toInt();
        if (newId == frameId || idsOf(*frames).contains(newId))
            return;
        const auto recorded = openEdit("setFrameValue");
        // The target names the frame under its id before and after the change, srcFrameId and
        // dstFrameId, since after the renumbering the old id finds nothing.
        edit(keyed("id", { { "motionId", motionId }, { "directionId", directionId }, { "frameId", frameId },
                           { "srcFrameId", frameId }, { "dstFrameId", newId } }), newId);
        return;
    }
    const auto recorded = openEdit("setFrameValue");
    edit(keyed(name, { { "motionId", motionId }, { "directionId", directionId }, { "frameId", frameId } }), value);
}

void AnimationData::setFrame(int motionId, int directionId, int frameId, const AnimFrame &source)
{
    QList<AnimFrame> *frames = frameListOf(motionId, directionId);
    if (!frames || !idsOf(*frames).contains(frameId))
        return;
    const auto recorded = openEdit("setFrame");
    // The frame keeps its id, so undo finds it under the same one.
    edit(keyed("set", { { "motionId", motionId }, { "directionId", directionId }, { "frameId", frameId },
                        { "srcFrameId", frameId }, { "dstFrameId", frameId } }), source.toJson());
}

void AnimationData::setTimelineValue(int motionId, int directionId, int timelineId, const QString &name,
                                     const QVariant &value)
{
    static const QStringList names = { "name", "timelineType", "previewVisible", "locked" };
    AnimDirection *direction = getDirection(motionId, directionId);
    if (!direction || !direction->getTimelineInfo(timelineId))
        return;
    if (refusesName(names.contains(name), "AnimDirection::TimelineInfo::setValue", "Unsupported propertyName", name))
        return;
    const auto recorded = openEdit("setTimelineValue");
    edit(keyed(name, { { "motionId", motionId }, { "directionId", directionId }, { "timelineId", timelineId } }), value);
}

void AnimationData::setKeyframeValue(int motionId, int directionId, int timelineId, int areaIndex, const QString &name,
                                     const QVariant &value)
{
    AnimDirection *direction = getDirection(motionId, directionId);
    const QList<AnimArea> *areas = direction ? direction->getAreaList(timelineId) : nullptr;
    if (!areas) {
        warn("AnimDirection::setAreaKeyframeValue", "timelineInfo not found", timelineId);
        return;
    }
    // The index has to name an existing keyframe; creating one is the work of insertArea and
    // makeKeyframe.
    if (!isIndexOf(*areas, areaIndex)) {
        qWarning() << kSource << "AnimDirection::TimelineInfo::setKeyframeValue" << "not found" << areaIndex << name << value;
        return;
    }
    // A name the keyframe does not have is ignored when it is set directly; an undo step
    // takes it as it is, and its command leaves the keyframe as it was.
    if (!AnimArea::fields().contains(name) && !RecordEdit::isRecorded(this))
        return;
    const auto recorded = openEdit("setKeyframeValue");
    edit(keyed(name, { { "motionId", motionId }, { "directionId", directionId }, { "timelineId", timelineId },
                       { "areaIndex", areaIndex } }), value);
}

void AnimationData::setParticleValue(int particleId, const QString &name, const QVariant &value)
{
    if (!getParticle(particleId))
        return;
    if (refusesName(AnimParticle::fields().contains(name), "AnimParticle::setValue", "Unknown propertyName", name))
        return;
    if (name == "id") {
        const int newId = value.toInt();
        if (newId == particleId || getParticle(newId))
            return;
        const auto recorded = openEdit("setParticleValue");
        edit(keyed("id", { { "particleId", particleId } }), newId);
        return;
    }
    const auto recorded = openEdit("setParticleValue");
    // The volume counts particles: a fraction is cut toward zero, as a stored layer's is when read.
    const QVariant stored = name == "emitVolume" ? QVariant(FieldValue::truncatedInt(QJsonValue(value.toDouble())))
                                                 : value;
    edit(keyed(name, { { "particleId", particleId } }), stored);
}

// Replaces a whole layer at its position. The source is sent complete with its own id and name, so
// a caller who wants to keep those of the old layer sets them first, as pasteParticleLayer does.
void AnimationData::setParticle(int particleId, const AnimParticle &source)
{
    const int index = idsOf(particleList).indexOf(particleId);
    if (index < 0)
        return;
    const auto recorded = openEdit("setParticle");
    edit(keyed("setParticleLayer", { { "layerIndex", index } }), source.toJson());
}

void AnimationData::setResourceInfoValue(int index, int property, const QVariant &value)
{
    // An effect's first resource is made by its first edit.
    const bool appends = !isIndexOf(resourceInfoList, index);
    // One missing index is allowed: 0 in an effect without resources, which is then created in the
    // same step. Any other index outside the list ends here with a warning.
    if (appends && (type != Effect || index != 0)) {
        qWarning() << kSource << "AnimationData::setResourceInfoValue" << index << resourceInfoList.size();
        return;
    }
    static const QStringList names = { "id", "image", "imageId", "hdivCount", "vdivCount" };
    if (property < 0 || property >= names.size()) {
        warn("AnimationData::setResourceInfoValue", "invalid property value", property);
        return;
    }
    const auto recorded = openEdit("setResourceInfoValue");
    if (appends)
        edit(PropertyHash("target", "appendResourceInfo"), 0);
    // An id is changed by the position in the list, since the id itself is what goes away. The
    // other values are addressed by the id, read here after a possible append so that index is
    // valid.
    if (property == 0)
        edit(keyed("id", { { "resourceInfoIndex", index } }), value.toInt());
    else
        edit(keyed(names[property], { { "resourceInfoId", resourceInfoList[index].id() } }), value);
}

void AnimationData::setResourceInfoValue(int index, const QString &property, const QVariant &value)
{
    setResourceInfoValue(index, resourceInfoIndexOf(property), value);
}

// Replaces all resource infos and first brings the directions or the effect's frames in line with
// the new list. Each element is a list of id, image, imageId, hdivCount and vdivCount, in that
// order; one with fewer than five values is skipped.
void AnimationData::setResourceInfoList(const QVariantList &list)
{
    QList<AnimResourceInfo> infos;
    QHash<int, AnimResourceInfo> byId;
    const AnimResourceInfo *imageEntry = nullptr;
    for (const QVariant &element : list) {
        const QVariantList values = element.toList();
        if (values.size() < 5)
            continue;
        AnimResourceInfo info;
        info.setField("id", values[0].toInt());
        info.setField("image", values[1].toBool());
        info.setField("imageId", values[2].toInt());
        info.setField("hdivCount", values[3].toInt());
        info.setField("vdivCount", values[4].toInt());
        infos.append(info);
        // When an id occurs twice in the input, the lookup keeps the later one, while both still
        // go into the new list.
        byId.insert(info.id(), info);
    }
    // The last image sheet of the new list serves as the substitute for sheets that are gone. The
    // pointer stays valid because infos is not changed any more.
    for (const AnimResourceInfo &info : infos) {
        if (info.boolField("image"))
            imageEntry = &info;
    }
    auto sameSource = [](const AnimResourceInfo &a, const AnimResourceInfo &b) {
        // The source is the kind together with the id, since an image and an animation-only
        // resource can have the same number. The division into cells is left out and compared on
        // its own.
        return a.boolField("image") == b.boolField("image") && a.intField("imageId") == b.intField("imageId");
    };
    auto otherDivision = [](const AnimResourceInfo &a, const AnimResourceInfo &b) {
        return a.intField("hdivCount") != b.intField("hdivCount") || a.intField("vdivCount") != b.intField("vdivCount");
    };
    const auto recorded = openEdit("setResourceInfoList");
    if (type == Motion) {
        for (int m = 0; m < motionList.size(); m++) {
            const int motionId = motionList[m].id();
            for (int d = 0; d < motionList[m].directionList.size(); d++) {
                const AnimDirection &direction = motionList[m].directionList[d];
                const int directionId = direction.id();
                const AnimResourceInfo *old = resourceInfoById(direction.intField("resourceInfoId"));
                if (!old)
                    continue;
                // Copied before the edits, which may change the list that old points into.
                const AnimResourceInfo oldInfo = *old;
                const auto fresh = byId.constFind(oldInfo.id());
                // The direction's info is still there with the same source, so its frames can
                // stay. Only when a sheet is now cut differently are the frames refitted: going
                // from 4 by 4 to 2 by 4 leaves no column 3 to show.
                if (fresh != byId.constEnd() && sameSource(*fresh, oldInfo)) {
                    if (oldInfo.boolField("image") && otherDivision(oldInfo, *fresh))
                        adjustFrameImage(motionId, directionId, *fresh);
                } else if (oldInfo.boolField("image") && imageEntry) {
                    // A sheet that has gone is replaced by another sheet of the new list, and the
                    // frames are fitted to its cells. The frames' times and other values are kept.
                    edit(keyed("resourceInfoId", { { "motionId", motionId }, { "directionId", directionId } }), imageEntry->id());
                    adjustFrameImage(motionId, directionId, *imageEntry);
                } else {
                    // Nothing can stand in for the old resource, so the direction loses its
                    // reference, its frames and the cached icon.
                    edit(keyed("resourceInfoId", { { "motionId", motionId }, { "directionId", directionId } }), -1);
                    edit(keyed("clearFrameList", { { "motionId", motionId }, { "directionId", directionId } }), -1);
                    removeIconFile(id, motionId, directionId, -1);
                }
            }
        }
    } else if (type == Effect && !resourceInfoList.isEmpty()) {
        // An effect follows the same three cases, but draws from its first info without a
        // reference by id, so there is nothing to point elsewhere.
        const AnimResourceInfo oldInfo = resourceInfoList.first();
        const auto fresh = byId.constFind(oldInfo.id());
        if (fresh != byId.constEnd() && sameSource(*fresh, oldInfo)) {
            // Same source: the frames stay, also with other divisions.
        } else if (oldInfo.boolField("image") && imageEntry) {
            adjustFrameImage(-1, -1, *imageEntry);
        } else {
            edit(PropertyHash("target", "animationName"), QString());
            edit(PropertyHash("target", "clearFrameList"), 0);
        }
    }
    // The list itself is exchanged last: the loop above looks up the old infos by id and would
    // find the new ones, or none, if they were replaced earlier.
    edit(PropertyHash("target", "clearResourceInfo"), 0);
    for (const AnimResourceInfo &info : infos)
        edit(PropertyHash("target", "addResourceInfo"), info.toJson());
}

void AnimationData::setTimelineName(int timelineId, const QString &name)
{
    if (!holdsTimeline(timelineId))
        return;
    const auto recorded = openEdit("setTimelineName");
    // The loop runs over a copy of the motions, because each edit may change the list itself. The
    // directions that hold the track all get the new name in one step.
    for (const AnimMotion &motion : QList<AnimMotion>(motionList)) {
        for (const AnimDirection &direction : motion.directionList) {
            if (direction.getTimelineInfo(timelineId)) {
                edit(keyed("name", { { "motionId", motion.id() }, { "directionId", direction.id() }, { "timelineId", timelineId } }),
                     name);
            }
        }
    }
}

// Gives the wall area and the hit area of a direction a first keyframe in cell 0 that covers the
// whole picture. A valid keyframe already there is left alone. The flag that asked for this is
// cleared first, so it is not done twice.
void AnimationData::addWallHitKeyframe(int motionId, int directionId, int width, int height)
{
    AnimDirection *direction = getDirection(motionId, directionId);
    if (!direction)
        return;
    direction->flagAddWallHitKeyframe = false;
    const auto recorded = openEdit("addWallHitKeyframe");
    for (int timelineType : { 0, 1 }) {
        // Fetched anew for each type, since the edits of the first round may have replaced the
        // lists. Only the first track of a type is used.
        direction = getDirection(motionId, directionId);
        const AnimDirection::TimelineInfo *timeline = nullptr;
        for (const AnimDirection::TimelineInfo &candidate : direction->timelineInfoList) {
            if (!timeline && candidate.intField("timelineType") == timelineType)
                timeline = &candidate;
        }
        if (!timeline) {
            warn("AnimDirection::addWallHitKeyframe", "timelineType not found", timelineType);
            continue;
        }
        const int timelineId = timeline->id();
        const int index = timeline->getKeyframeIndex(0);
        // There is a keyframe in cell 0. An invalid one is switched on and set to the full picture
        // value by value; the track's id was copied out above, as timeline may be stale after the
        // first edit.
        if (index >= 0) {
            if (timeline->areaList[index].boolField("valid"))
                continue;
            const QList<std::pair<const char *, QVariant>> values = { { "valid", true }, { "x", 0.0 }, { "y", 0.0 },
                                                                      { "width", double(width) }, { "height", double(height) } };
            for (const auto &value : values)
                setKeyframeValue(motionId, directionId, timelineId, index, value.first, value.second);
            continue;
        }
        // The new keyframe goes behind any with a negative cell and before the first one from 0
        // up, which keeps the areas in order.
        int at = 0;
        while (at < timeline->areaList.size() && timeline->areaList[at].frame() < 0)
            at++;
        AnimArea area;
        area.setField("frame", 0);
        area.setField("width", double(width));
        area.setField("height", double(height));
        area.setField("valid", true);
        insertArea(motionId, directionId, timelineId, at, area);
    }
}

// Builds a direction for the motion without adding it: a free id and name, the standard tracks and
// the animation's first resource. The caller adds it and sees to its frames.
AnimDirection AnimationData::newDirection(const AnimMotion &motion) const
{
    AnimDirection direction;
    direction.setField("id", DataSupport::allocateNewId(idsOf(motion.directionList), 1));
    direction.setField("name", DataSupport::getVacantName(namesOf(motion.directionList), trAnimation("direction"), 3));
    direction.setField("directionBit", 0);
    direction.flagAddWallHitKeyframe = true;
    const AnimDirection *templateDirection = this->templateDirection();
    QList<int> pool;
    // Connection tracks are common to all directions, so they are taken over from an existing one
    // with their ids and names, but without keyframes. The ids go into pool so that the tracks
    // added below get others.
    if (templateDirection) {
        for (const AnimDirection::TimelineInfo &timeline : templateDirection->timelineInfoList) {
            if (timeline.intField("timelineType") == 3) {
                direction.timelineInfoList.append(newTimeline(timeline.id(), 3, timeline.textField("name")));
                pool.append(timeline.id());
            }
        }
    }
    // The track types in use: 0 wall area, 1 hit area, 2 attack area and 3 connection. The first
    // three are made for every new direction, the connection only for the very first one of the
    // animation, as later ones copy theirs.
    QList<std::pair<int, QString>> defaults = { { 0, trAnimation("wall area") }, { 1, trAnimation("hit area") },
                                                { 2, trAnimation("attack area") } };
    if (!templateDirection)
        defaults.append({ 3, trAnimation("connection") });
    for (const auto &entry : defaults) {
        const int timelineId = DataSupport::allocateNewId(pool, 1);
        pool.append(timelineId);
        direction.timelineInfoList.append(newTimeline(timelineId, entry.first, entry.second));
    }
    if (!resourceInfoList.isEmpty()) {
        direction.setField("resourceInfoId", resourceInfoList.first().id());
        direction.setField("animationName", firstAnimationName(resourceInfoList.first()));
    }
    return direction;
}

const AnimDirection *AnimationData::templateDirection() const
{
    // The first direction in motion order stands for all of them, as the connection tracks are
    // meant to be the same everywhere. Motions without directions are skipped; null means that the
    // animation has none yet.
    for (const AnimMotion &candidate : motionList) {
        if (!candidate.directionList.isEmpty())
            return &candidate.directionList.first();
    }
    return nullptr;
}

// Makes a pasted direction carry the same connection tracks as the rest of the animation: those
// with foreign ids are removed and missing ones added empty, while tracks of a matching id keep
// their keyframes. If the animation has no direction yet, there is nothing to match and all
// connection tracks go.
void AnimationData::matchConnectionTimelines(AnimDirection *direction) const
{
    QList<const AnimDirection::TimelineInfo *> connections;
    if (const AnimDirection *model = templateDirection()) {
        for (const AnimDirection::TimelineInfo &timeline : model->timelineInfoList) {
            if (timeline.intField("timelineType") == 3)
                connections.append(&timeline);
        }
    }
    const auto inTemplate = [&connections](int id) {
        return std::any_of(connections.begin(), connections.end(),
                           [id](const AnimDirection::TimelineInfo *timeline) { return timeline->id() == id; });
    };
    QList<AnimDirection::TimelineInfo> &timelines = direction->timelineInfoList;
    // Walks from the end, so removing an entry does not shift the ones still to be tested.
    for (int i = timelines.size() - 1; i >= 0; i--) {
        if (timelines[i].intField("timelineType") == 3 && !inTemplate(timelines[i].id()))
            timelines.removeAt(i);
    }
    for (const AnimDirection::TimelineInfo *connection : qAsConst(connections)) {
        const bool held = std::any_of(timelines.begin(), timelines.end(), [connection](const AnimDirection::TimelineInfo &t) {
            return t.id() == connection->id();
        });
        if (!held)
            timelines.append(newTimeline(connection->id(), 3, connection->textField("name")));
    }
}

int AnimationData::appendNewMotion()
{
    return insertNewMotion(-1);
}

// A negative index appends, 0 up to the number of motions inserts before that position, and
// anything larger gives -1. The new motion comes with one direction.
int AnimationData::insertNewMotion(int motionIndex)
{
    if (motionIndex > motionList.size())
        return -1;
    AnimMotion motion;
    const int motionId = DataSupport::allocateNewId(idsOf(motionList), 1);
    motion.setField("id", motionId);
    motion.setField("name", DataSupport::getVacantName(namesOf(motionList), trAnimation("motion"), 3));
    const auto recorded = openEdit("newMotion");
    if (motionIndex < 0)
        edit(PropertyHash("target", "addMotion"), motion.toJson());
    else
        edit(keyed("insertMotion", { { "motionIndex", motionIndex } }), motion.toJson());
    // This looks the motion up by id, so it has to follow the edit that adds the motion. The step
    // held above spans both edits.
    appendNewDirection(motionId);
    return motionId;
}

int AnimationData::appendNewDirection(int motionId)
{
    const AnimMotion *motion = getMotion(motionId);
    if (!motion) {
        warn("AnimationData::appendNewDirection", "motion not found", motionId);
        return -1;
    }
    AnimDirection direction = newDirection(*motion);
    if (const AnimResourceInfo *info = resourceInfoById(direction.intField("resourceInfoId"))) {
        bool found = false;
        // The frames travel inside the new direction's JSON, so no further edit is needed. If the
        // resource or its animation is not found, the list stays empty and the direction is added
        // all the same.
        direction.frameList = framesOfResource(info, direction.textField("animationName"),
                                               motion->intField("dispFrameCount300"), Use::NewDirection, &found);
    }
    PropertyHash target = keyed("addDirection", { { "motionId", motionId } });
    // The flag is view state and goes along in the target, beside the JSON of the direction.
    target.insert("flagAddWallHitKeyframe", true);
    const auto recorded = openEdit("newDirection");
    edit(target, direction.toJson());
    return direction.id();
}

int AnimationData::insertNewDirection(int motionId, int directionIndex)
{
    const AnimMotion *motion = getMotion(motionId);
    if (!motion) {
        warn("AnimationData::insertNewDirection", "motion not found", motionId);
        return -1;
    }
    // The number of directions itself is a valid index and puts the new one at the end.
    if (directionIndex < 0 || directionIndex > motion->directionList.size())
        return -1;
    const AnimDirection direction = newDirection(*motion);
    PropertyHash target = keyed("insertDirection", { { "motionId", motionId }, { "directionIndex", directionIndex } });
    target.insert("flagAddWallHitKeyframe", true);
    const auto recorded = openEdit("newDirection");
    edit(target, direction.toJson());
    // Here the frames are made after the direction is in the list, since remakeFrameList finds it
    // by id. Without a resource there is nothing to make them from.
    if (direction.intField("resourceInfoId") >= 0)
        remakeFrameList(motionId, direction.id());
    return direction.id();
}

// Adds a copy of the frame at the end under a free id, whatever id it came with. Its sheet cell is
// fitted to info; without one it goes back to the first cell. The return value is the new id, or
// -1 when there is no such list.
int AnimationData::appendFrame(int motionId, int directionId, AnimFrame frame, const AnimResourceInfo *info)
{
    QList<AnimFrame> *frames = frameListOf(motionId, directionId);
    if (!frames)
        return -1;
    const int frameId = DataSupport::allocateNewId(idsOf(*frames), 1);
    frame.setField("id", frameId);
    fitFrameCell(&frame, info);
    const auto recorded = openEdit("appendFrame");
    if (type == Effect)
        edit(PropertyHash("target", "addFrame"), frame.toJson());
    else
        edit(keyed("addFrame", { { "motionId", motionId }, { "directionId", directionId } }), frame.toJson());
    return frameId;
}

void AnimationData::insertFrame(int motionId, int directionId, int frameIndex, const AnimFrame &frame)
{
    QList<AnimFrame> *frames = frameListOf(motionId, directionId);
    // An index equal to the number of frames appends. The frame keeps the id it comes with, so the
    // caller has to supply one that is free, as pasteFrameKeyframes does.
    if (!frames || frameIndex < 0 || frameIndex > frames->size())
        return;
    const auto recorded = openEdit("insertFrame");
    edit(keyed("insertFrame", { { "motionId", motionId }, { "directionId", directionId }, { "frameIndex", frameIndex } }),
         frame.toJson());
}

void AnimationData::addTimelineInfo(int timelineId, const QString &name)
{
    // A connection track is added to every direction under one and the same id, so the text is
    // built once. The caller has to choose an id that is free in all directions.
    const QString json = newTimeline(timelineId, 3, name).toJson();
    const auto recorded = openEdit("addTimelineInfo");
    for (const AnimMotion &motion : QList<AnimMotion>(motionList)) {
        for (const AnimDirection &direction : motion.directionList)
            edit(keyed("addTimelineInfo", { { "motionId", motion.id() }, { "directionId", direction.id() } }), json);
    }
}

void AnimationData::appendTimelineInfo(int motionId, int directionId, const AnimDirection::TimelineInfo &timeline)
{
    if (!getDirection(motionId, directionId))
        return;
    const auto recorded = openEdit("addTimelineInfo");
    edit(keyed("addTimelineInfo", { { "motionId", motionId }, { "directionId", directionId } }), timeline.toJson());
}

// Puts a keyframe at a position of the track, which may be the end. The position is not checked
// against the area's cell, so the caller has to pick the one that keeps the cells ascending;
// setArea leaves the same duty to its caller.
void AnimationData::insertArea(int motionId, int directionId, int timelineId, int areaIndex, const AnimArea &area)
{
    AnimDirection *direction = getDirection(motionId, directionId);
    const QList<AnimArea> *areas = direction ? direction->getAreaList(timelineId) : nullptr;
    if (!areas || areaIndex < 0 || areaIndex > areas->size())
        return;
    const auto recorded = openEdit("insertArea");
    edit(keyed("insertArea", { { "timelineId", timelineId }, { "areaIndex", areaIndex }, { "motionId", motionId },
                               { "directionId", directionId } }), area.toJson());
}

void AnimationData::setArea(int motionId, int directionId, int timelineId, int areaIndex, const AnimArea &area)
{
    AnimDirection *direction = getDirection(motionId, directionId);
    const QList<AnimArea> *areas = direction ? direction->getAreaList(timelineId) : nullptr;
    if (!areas || !isIndexOf(*areas, areaIndex))
        return;
    const auto recorded = openEdit("setArea");
    edit(keyed("set", { { "motionId", motionId }, { "directionId", directionId }, { "timelineId", timelineId },
                        { "areaIndex", areaIndex } }), area.toJson());
}

void AnimationData::makeKeyframe(int motionId, int directionId, int timelineId, int frame)
{
    AnimDirection *direction = getDirection(motionId, directionId);
    const AnimDirection::TimelineInfo *timeline = direction ? direction->getTimelineInfo(timelineId) : nullptr;
    if (!timeline) {
        warn("AnimDirection::makeAreaKeyframe", "timelineInfo not found", timelineId);
        return;
    }
    // With keyframes in cells 0 and 10, a new one in cell 4 finds 0 as the cell before it; that
    // keyframe has index 0, so the new one is inserted at 1. Without an earlier keyframe k is -1
    // and it becomes the first.
    int before = -1;
    if (timeline->getKeyframeIndex(frame, &before) >= 0)
        return;
    const int k = before < 0 ? -1 : timeline->getKeyframeIndex(before);
    AnimArea area;
    area.setField("frame", frame);
    // The new keyframe takes the values the track already shows at this cell, so adding it does
    // not move the area there. They are read before the insertion, while the neighbours are still
    // the old ones.
    for (const char *key : { "x", "y", "width", "height", "backside", "valid", "interpType" })
        area.setField(key, timeline->getInterpolatedValue(frame, key));
    insertArea(motionId, directionId, timelineId, k + 1, area);
}

int AnimationData::addParticleLayer(bool undoable)
{
    // New layers are named by the lowest free number: beside "1", "3" and "fire" the next is "2".
    // Names that are not numbers are ignored. The id is chosen separately and may differ from the
    // name.
    QSet<int> taken;
    for (const AnimParticle &layer : particleList) {
        bool number = false;
        const int value = layer.textField("name").toInt(&number);
        if (number)
            taken.insert(value);
    }
    int name = 1;
    while (taken.contains(name))
        name++;
    AnimParticle layer;
    const int layerId = DataSupport::allocateNewId(idsOf(particleList), 1);
    layer.setField("id", layerId);
    layer.setField("name", QString::number(name));
    // The direct way skips edit() altogether, so the layer appears without an undo step.
    if (!undoable) {
        particleList.append(layer);
        return layerId;
    }
    const auto recorded = openEdit("addParticleLayer");
    edit(PropertyHash("target", "addParticleLayer"), layer.toJson());
    return layerId;
}

// Finds which info of this animation a pasted direction should draw from. An equal one comes
// first, where equality ignores the id; failing that, a sheet may be replaced by the first sheet
// there is, but an animation-only resource by nothing, as its frames belong to it. Without a
// match, or with no info given, the result is -1.
int AnimationData::matchPastedResourceInfo(const AnimResourceInfo *pasted) const
{
    if (!pasted)
        return -1;
    for (const AnimResourceInfo &info : resourceInfoList) {
        if (info == *pasted)
            return info.id();
    }
    if (!pasted->boolField("image"))
        return -1;
    for (const AnimResourceInfo &info : resourceInfoList) {
        if (info.boolField("image"))
            return info.id();
    }
    return -1;
}

// Prepares a copied direction for this animation without adding it: new id and name, a resource of
// this animation, matching connection tracks and renumbered frames. It reads the record but does
// not change it, so pasteMotion can prepare several before its one edit.
AnimDirection AnimationData::pastedDirection(AnimDirection direction, int directionId, const QString &name,
                                             const AnimResourceInfo *resource) const
{
    const AnimResourceInfo *info = resourceInfoById(matchPastedResourceInfo(resource));
    direction.setField("id", directionId);
    direction.setField("name", name);
    direction.setField("resourceInfoId", info ? info->id() : -1);
    // Only an animation-only direction without a match keeps the name of its animation.
    if (info ? info->boolField("image") : (!resource || resource->boolField("image")))
        direction.setField("animationName", QString());
    direction.flagAddWallHitKeyframe = false;
    matchConnectionTimelines(&direction);
    // Frames of an animation-only resource mean nothing without it.
    if (!info && resource && !resource->boolField("image"))
        direction.frameList.clear();
    // Frame ids are given out anew within the direction, and each frame's sheet cell is fitted to
    // the resource found. The icons belong to the place the direction was copied from, so they are
    // dropped here and below, to be drawn again.
    QList<int> frameIds;
    for (AnimFrame &frame : direction.frameList) {
        const int frameId = DataSupport::allocateNewId(frameIds, 1);
        frameIds.append(frameId);
        frame.setField("id", frameId);
        fitFrameCell(&frame, info);
        frame.icon = QImage();
    }
    direction.icon = QImage();
    direction.image = QImage();
    return direction;
}

void AnimationData::removePastedIcons(int motionId, const AnimDirection &direction) const
{
    // The pasted frames may get ids that were used before under the same motion and direction; a
    // cache file left from then would show another frame's picture.
    for (const AnimFrame &frame : direction.frameList)
        removeIconFile(getId(), motionId, direction.id(), frame.id());
}

int AnimationData::pasteMotion(AnimMotion motion, const QList<std::shared_ptr<AnimResourceInfo>> &resources)
{
    if (type != Motion)
        return -1;
    const int motionId = DataSupport::allocateNewId(idsOf(motionList), 1);
    motion.setField("id", motionId);
    motion.setField("name", DataSupport::getVacantName(namesOf(motionList), motion.textField("name"), -1));
    motion.icon = QImage();
    // The directions are collected in a new list, and ids and names are chosen against that list,
    // so they are unique among the pasted ones. The ids the directions had before play no part.
    QList<AnimDirection> directions;
    for (int i = 0; i < motion.directionList.size(); i++) {
        // The resources stand beside the directions by position. A list that is too short gives
        // null for the rest, and those directions end up without a resource.
        const AnimResourceInfo *resource = i < resources.size() ? resources[i].get() : nullptr;
        const QString name = DataSupport::getVacantName(namesOf(directions), motion.directionList[i].textField("name"), -1);
        directions.append(pastedDirection(motion.directionList[i], DataSupport::allocateNewId(idsOf(directions), 1),
                                          name, resource));
    }
    motion.directionList = directions;
    const auto recorded = openEdit("addMotion");
    edit(PropertyHash("target", "addMotion"), motion.toJson());
    // The cache is cleaned after the edit, under the ids the pasted frames now have.
    for (const AnimDirection &direction : directions)
        removePastedIcons(motionId, direction);
    return motionId;
}

int AnimationData::pasteDirection(int motionId, AnimDirection direction, const AnimResourceInfo *resource)
{
    const AnimMotion *motion = type == Motion ? getMotion(motionId) : nullptr;
    if (!motion)
        return -1;
    // The id, the name and the prepared direction are all worked out before the edit, as motion
    // points into the list that the edit changes.
    const int directionId = DataSupport::allocateNewId(idsOf(motion->directionList), 1);
    const QString name = DataSupport::getVacantName(namesOf(motion->directionList), direction.textField("name"), -1);
    direction = pastedDirection(direction, directionId, name, resource);
    const auto recorded = openEdit("addDirection");
    edit(keyed("addDirection", { { "motionId", motionId } }), direction.toJson());
    removePastedIcons(motionId, direction);
    return directionId;
}

int AnimationData::pasteParticleLayer(AnimParticle layer)
{
    // The names are collected before the new layer is added. Pasting "2" beside "1" shows why:
    // addParticleLayer names its layer "2", and that name would then count as taken by the very
    // layer that is to receive it.
    const QStringList names = namesOf(particleList);
    const auto recorded = openEdit("pasteParticleLayer");
    const int layerId = addParticleLayer(true);
    layer.setField("id", layerId);
    layer.setField("name", DataSupport::getVacantName(names, layer.textField("name"), -1));
    setParticle(layerId, layer);
    return layerId;
}

int AnimationData::pasteTimelineInfo(int motionId, int directionId, AnimDirection::TimelineInfo timeline)
{
    AnimDirection *direction = type == Motion ? getDirection(motionId, directionId) : nullptr;
    if (!direction)
        return -1;
    // A connection track goes to every direction, so its id must be free in all of them.
    QList<int> takenIds = idsOf(direction->timelineInfoList);
    if (timeline.intField("timelineType") == 3) {
        for (const AnimMotion &motion : motionList) {
            for (const AnimDirection &other : motion.directionList)
                takenIds += idsOf(other.timelineInfoList);
        }
    }
    const int timelineId = DataSupport::allocateNewId(takenIds, 1);
    timeline.setField("id", timelineId);
    timeline.setField("name", DataSupport::getVacantName(namesOf(direction->timelineInfoList),
                                                         timeline.textField("name"), -1));
    // The direction's length in cells. Keyframes at or past it are dropped below, so a direction
    // of 50 units keeps those in cells 0 to 9, and one without frames keeps none.
    int length = 0;
    for (const AnimFrame &frame : direction->frameList)
        length += frame.frameCount300();
    length /= 5;
    for (int i = timeline.areaList.size() - 1; i >= 0; i--) {
        if (timeline.areaList[i].intField("frame") >= length)
            timeline.areaList.removeAt(i);
    }
    const auto recorded = openEdit("addTimelineInfo");
    // An ordinary track belongs to this direction alone and is added complete with its keyframes.
    if (timeline.intField("timelineType") != 3) {
        appendTimelineInfo(motionId, directionId, timeline);
        return timelineId;
    }
    // A connection track is first added empty to every direction, then the copy in the target
    // direction is replaced by the one with the keyframes. The direction is fetched again because
    // the edits may have replaced the lists, and the index is looked up since the new track's
    // position is not known here.
    addTimelineInfo(timelineId, timeline.textField("name"));
    direction = getDirection(motionId, directionId);
    setTimelineInfo(motionId, directionId, idsOf(direction->timelineInfoList).indexOf(timelineId), timeline.toJson());
    return timelineId;
}

// Neither checks its ids nor opens a step, so the caller does both first, as pasteTimelineInfo
// does.
void AnimationData::setTimelineInfo(int motionId, int directionId, int timelineInfoIndex, const QString &timelineJson)
{
    edit(keyed("setTimelineInfo", { { "motionId", motionId }, { "directionId", directionId },
                                    { "timelineInfoIndex", timelineInfoIndex } }), timelineJson);
}

// Pastes frames at a cell without changing the total length: the time they need is cut from the
// frames already there. Returns the cells to select, or an empty list when nothing was done. An
// empty paste removes the frame at the cell, a single frame replaces or splits, and several cover
// a span.
QList<int> AnimationData::pasteFrameKeyframes(int motionId, int directionId, int cell, QList<AnimFrame> pasted)
{
    const QList<AnimFrame> *frames = frameListOf(motionId, directionId);
    if (!frames || frames->isEmpty())
        return {};
    if (type == Effect) {
        motionId = -1;
        directionId = -1;
    }
    // From here on everything counts in 1/300 s; the cells to return are made by dividing by 5
    // again.
    const int point = cell * 5;
    const QList<int> starts = frameStarts(*frames);
    const int length = starts.last() + frames->last().frameCount300();
    // A paste point at or after the end has no frame to paste into; a pasted frame without
    // length would cut frames of no length.
    if (point < 0 || point >= length)
        return {};
    for (const AnimFrame &frame : pasted) {
        if (frame.frameCount300() <= 0) {
            warn("AnimationData::pasteFrameKeyframes", "frame without length", frame.frameCount300());
            return {};
        }
    }
    int base = 0;
    // The base frame is the last one that starts at or before the paste point. With starts 0, 20
    // and 40 and cell 6, the point is 30, the base is 1 and the offset into it 10; cell 4 hits its
    // start exactly.
    while (base + 1 < starts.size() && starts[base + 1] <= point)
        base++;
    const bool exact = starts[base] == point;
    const int offset = point - starts[base];
    // These helpers read the record each time they are called, so they stay right after edits,
    // which frames and starts do not.
    auto durationOf = [&](int index) { return frameListOf(motionId, directionId)->at(index).frameCount300(); };
    auto idOf = [&](int index) { return frameListOf(motionId, directionId)->at(index).id(); };
    auto setDuration = [&](int index, int duration) {
        setFrameValue(motionId, directionId, idOf(index), "frameCount300", duration);
    };

    if (pasted.isEmpty()) {
        // Only a frame that starts exactly here can be taken out, and not the first, because the
        // frame before it has to take over its time.
        if (!exact || base == 0)
            return {};
        const auto recorded = openEdit("pasteTimelineKeyframeList");
        setDuration(base - 1, durationOf(base - 1) + durationOf(base));
        deleteFrame(motionId, directionId, base);
        return { cell };
    }
    const auto recorded = openEdit("pasteTimelineKeyframeList");
    QList<int> usedIds = idsOf(*frames);
    auto newId = [&usedIds]() {
        const int frameId = DataSupport::allocateNewId(usedIds, 1);
        usedIds.append(frameId);
        return frameId;
    };
    if (pasted.size() == 1) {
        AnimFrame frame = pasted.first();
        // At the start of a frame the pasted one takes its place, id and length, so only the look
        // changes. Inside a frame, that frame is split: 50 units with an offset of 20 become 20
        // for the old frame and 30 for the pasted one.
        if (exact) {
            frame.setField("frameCount300", durationOf(base));
            setFrame(motionId, directionId, idOf(base), frame);
        } else {
            frame.setField("id", newId());
            // Computed before setDuration shortens the base, since durationOf would then give the
            // shortened length.
            frame.setField("frameCount300", durationOf(base) - offset);
            setDuration(base, offset);
            insertFrame(motionId, directionId, base + 1, frame);
        }
        return { cell };
    }

    // The pasted frames cover the span up to the start of the last one; the frames they
    // cover are merged into the base frame, which they then cut up again.
    int span = 5;
    // The last pasted frame counts as one cell of 5 units, enough for it to start; its real length
    // follows from what is left over. Two frames of 25 and 10 units need 25 + 5 = 30.
    for (int i = 0; i + 1 < pasted.size(); i++)
        span += pasted[i].frameCount300();
    int uncovered = span - (exact ? durationOf(base) : durationOf(base) - offset);
    int grown = durationOf(base);
    // Frames of 20, 20 and 20 units with 25 and 10 pasted at cell 4: 30 are needed and the base
    // has 20, so 10 are uncovered. The next frame is merged, grown becomes 40, and uncovered falls
    // to -10, which ends the loop. The end of the list ends it too.
    while (uncovered > 0 && base + 1 < frameListOf(motionId, directionId)->size()) {
        const int next = durationOf(base + 1);
        grown += next;
        uncovered -= next;
        deleteFrame(motionId, directionId, base + 1);
    }

    QList<int> cells;
    int position = point;
    // Away from a frame start, the old base frame keeps the part before the paste point, so offset
    // is the first length to be cut.
    int previous = offset;
    int next = 0;
    if (exact) {
        AnimFrame first = pasted.first();
        const int own = first.frameCount300();
        // The first pasted frame replaces the base and for now holds all the merged time; the loop
        // below cuts it down to its own length. Setting it to 40 in the example keeps the total at
        // 60 throughout.
        first.setField("frameCount300", grown);
        setFrame(motionId, directionId, idOf(base), first);
        cells.append(cell);
        position += own;
        previous = own;
        next = 1;
    }
    // Each pasted frame cuts the rest of the grown base frame off the frame before it.
    int before = base;
    int rest = grown;
    // Each round inserts a frame that holds everything still left and cuts its predecessor to the
    // proper length. In the example the second frame gets 40 - 25 = 15 and the first 25, so the
    // list ends as 20, 25 and 15. Pasted frames that would start past the end are left out, and
    // the last one inserted keeps the remainder.
    for (int i = next; i < pasted.size() && position < length; i++) {
        AnimFrame frame = pasted[i];
        const int own = frame.frameCount300();
        cells.append(position / 5);
        frame.setField("id", newId());
        frame.setField("frameCount300", rest - previous);
        setDuration(before, previous);
        insertFrame(motionId, directionId, before + 1, frame);
        before++;
        rest -= previous;
        position += own;
        previous = own;
    }
    return cells;
}

// Pastes keyframes onto an area track. Of several, each has a cell counted from the paste point,
// so 0, 4 and 6 pasted at cell 10 go to 10, 14 and 16. Returns the resulting cells, or an empty
// list when there is no such track or nothing to remove.
QList<int> AnimationData::pasteAreaKeyframes(int motionId, int directionId, int timelineId, int cell,
                                             QList<AnimArea> pasted)
{
    AnimDirection *direction = type == Motion ? getDirection(motionId, directionId) : nullptr;
    const QList<AnimArea> *areas = direction ? direction->getAreaList(timelineId) : nullptr;
    if (!areas)
        return {};
    int exact = -1;
    int before = -1;
    // Finds the keyframe in the cell itself and the last one before it; the insertion positions
    // below follow from these two.
    for (int i = 0; i < areas->size(); i++) {
        if (areas->at(i).frame() == cell)
            exact = i;
        else if (areas->at(i).frame() < cell)
            before = i;
    }
    if (pasted.isEmpty()) {
        // An empty paste takes out the keyframe in this cell, as it does on the frame track.
        if (exact < 0)
            return {};
        deleteArea(motionId, directionId, timelineId, exact);
        return { cell };
    }
    const auto recorded = openEdit("pasteTimelineKeyframeList");
    if (pasted.size() == 1) {
        // A single keyframe goes to the chosen cell whatever cell it was copied from.
        pasted.first().setField("frame", cell);
        if (exact >= 0)
            setArea(motionId, directionId, timelineId, exact, pasted.first());
        else
            insertArea(motionId, directionId, timelineId, before + 1, pasted.first());
        return { cell };
    }
    // The span reaches from the first pasted cell to the last: 0 to 6 makes 7. Old keyframes
    // inside it but after the paste cell are deleted below, those in 11 to 16 for a paste at 10,
    // so that old and new ones do not mix.
    const int span = pasted.last().frame() - pasted.first().frame() + 1;
    const int after = exact >= 0 ? exact : before;
    // Runs from the end so that deletions do not shift the indexes still to come. The list is
    // fetched again after each round because a deletion may have replaced it.
    for (int i = areas->size() - 1; i > after; i--) {
        const int frame = areas->at(i).frame();
        if (frame > cell && frame < cell + span)
            deleteArea(motionId, directionId, timelineId, i);
        areas = getDirection(motionId, directionId)->getAreaList(timelineId);
    }
    QList<int> cells;
    // Starts at the keyframe in or before the cell, and each insertion goes right behind the one
    // before it. As the cleared span holds no old keyframes, the cells stay in ascending order.
    int index = after;
    for (int i = 0; i < pasted.size(); i++) {
        AnimArea area = pasted[i];
        if (i == 0 && exact >= 0) {
            area.setField("frame", cell);
            setArea(motionId, directionId, timelineId, exact, area);
        } else {
            area.setField("frame", cell + area.frame());
            insertArea(motionId, directionId, timelineId, ++index, area);
        }
        cells.append(area.frame());
    }
    return cells;
}

// Repairs the directions of a motion whose resource no longer exists: they get the animation's
// first one with its first animation name, or none at all when the list is empty. Directions with
// a resource that is still there are left alone.
void AnimationData::adjustResourceInfo(int motionId)
{
    const AnimMotion *motion = getMotion(motionId);
    if (!motion)
        return;
    const auto recorded = openEdit("adjustResourceInfo");
    // The ids are noted first and each direction is looked up again by id, since the edits in the
    // loop may replace the list.
    const QList<int> directionIds = idsOf(motion->directionList);
    for (int directionId : directionIds) {
        const AnimDirection *direction = getDirection(motionId, directionId);
        int infoId = -1;
        QString name;
        if (!resourceInfoList.isEmpty()) {
            if (resourceInfoById(direction->intField("resourceInfoId")))
                continue;
            infoId = resourceInfoList.first().id();
            name = firstAnimationName(resourceInfoList.first());
        }
        // Both values go to edit() directly and not through setDirectionValue, so this does not
        // rebuild the frames.
        edit(keyed("resourceInfoId", { { "motionId", motionId }, { "directionId", directionId } }), infoId);
        edit(keyed("animationName", { { "motionId", motionId }, { "directionId", directionId } }), name);
    }
}

// Fits the frames to a sheet whose picture or division has changed, and discards the icons drawn
// from the old one, from the frames up to the animation itself.
void AnimationData::adjustFrameImage(int motionId, int directionId, const AnimResourceInfo &info)
{
    QList<AnimFrame> *frames = frameListOf(motionId, directionId);
    if (!frames)
        return;
    const AnimDirection *direction = type == Motion ? getDirection(motionId, directionId) : nullptr;
    const bool holdsFirstFrame = direction && !direction->frameList.isEmpty();
    const auto recorded = openEdit("adjustFrameImage");
    for (int frameId : idsOf(*frames)) {
        QList<AnimFrame> *current = frameListOf(motionId, directionId);
        const int index = idsOf(*current).indexOf(frameId);
        const auto keys = { std::make_pair("motionId", motionId), std::make_pair("directionId", directionId),
                            std::make_pair("frameId", frameId) };
        // A cell outside the sheet on either axis sends the frame to the first cell on both:
        // column 3, row 1 on a sheet of 2 by 4 becomes 0, 0. Frames inside keep their cell, but
        // their icon is cleared all the same, as the picture may be another.
        if (current->at(index).intField("imageTileX") >= info.intField("hdivCount")
            || current->at(index).intField("imageTileY") >= info.intField("vdivCount")) {
            edit(keyed("imageTileX", keys), 0);
            edit(keyed("imageTileY", keys), 0);
        }
        edit(keyed("clearFrameIcon", keys), 0);
    }
    // Effects and directions without frames stop here. For the others the icons form a chain: the
    // direction's goes, the motion's if this is its first direction, and the animation's if that
    // is its first motion.
    if (!holdsFirstFrame)
        return;
    edit(keyed("clearDirectionIcon", { { "motionId", motionId }, { "directionId", directionId } }), 0);
    const AnimMotion *motion = getMotion(motionId);
    if (motion->directionList.first().id() != directionId)
        return;
    edit(keyed("clearMotionIcon", { { "motionId", motionId } }), 0);
    if (motionList.first().id() != motionId)
        return;
    edit(PropertyHash("target", "clearAnimationIcon"), 0);
}

void AnimationData::deleteMotion(int motionIndex)
{
    if (!isIndexOf(motionList, motionIndex))
        return;
    // The id is read before anything is edited, since the objects refer to the motion by id while
    // the deletion goes by position.
    const int motionId = motionList[motionIndex].id();
    const auto recorded = openEdit("deleteMotion");
    // Actions that showed the motion show none, in the same undo step.
    if (ProjectData *project = ProjectData::instance(); project && RecordEdit::isRecorded(this)) {
        TreeDataTemplate<ObjectData> &objects = project->collection<ObjectData>();
        for (int objectId : objects.getIdList()) {
            ObjectData *object = objects.getData(objectId);
            if (!object || object->field("animationId").toInt() != id)
                continue;
            QList<std::pair<int, bool>> users;
            // The users are noted first and changed afterwards, so that modify() does not alter
            // the lists while they are being walked. The flag tells the two lists apart, as an
            // action and a common action setting can have the same id.
            for (const ObjAction &action : object->actionList) {
                if (action.intField("animMotionId") == motionId)
                    users.append({ action.id(), false });
            }
            for (const ObjCommonActionSetting &setting : object->commonActionSettingList) {
                if (setting.objAction.intField("animMotionId") == motionId)
                    users.append({ setting.id(), true });
            }
            for (const auto &user : users) {
                PropertyHash target("target", "animMotionId");
                target.insert("actionId", user.first);
                if (user.second)
                    target.insert("commonActionSetting", true);
                object->modify(target, -1);
            }
        }
    }
    // The motion itself goes last, once no action of an object shows it any more.
    edit(keyed("deleteMotion", { { "motionIndex", motionIndex } }), 0);
}

void AnimationData::deleteDirection(int motionId, int directionIndex)
{
    const AnimMotion *motion = getMotion(motionId);
    if (!motion || !isIndexOf(motion->directionList, directionIndex))
        return;
    const auto recorded = openEdit("deleteDirection");
    edit(keyed("deleteDirection", { { "motionId", motionId }, { "directionIndex", directionIndex } }), 0);
}

void AnimationData::deleteFrame(int motionId, int directionId, int frameIndex)
{
    const QList<AnimFrame> *frames = frameListOf(motionId, directionId);
    if (!frames || !isIndexOf(*frames, frameIndex))
        return;
    const auto recorded = openEdit("deleteFrame");
    edit(keyed("deleteFrame", { { "frameIndex", frameIndex }, { "motionId", motionId }, { "directionId", directionId } }), 0);
}

// Removes the track from this one direction. For a connection track, which all directions share,
// deleteConnectionTimeline is the method that keeps them alike.
void AnimationData::deleteTimelineInfo(int motionId, int directionId, int timelineIndex)
{
    const AnimDirection *direction = getDirection(motionId, directionId);
    if (!direction || !isIndexOf(direction->timelineInfoList, timelineIndex))
        return;
    const auto recorded = openEdit("deleteTimelineInfo");
    edit(keyed("deleteTimelineInfo", { { "motionId", motionId }, { "directionId", directionId },
                                       { "timelineInfoIndex", timelineIndex } }), 0);
}

void AnimationData::deleteConnectionTimeline(int timelineId)
{
    if (!holdsTimeline(timelineId, 3))
        return;
    const auto recorded = openEdit("deleteTimelineInfo");
    bool cleared = false;
    for (const AnimMotion &motion : QList<AnimMotion>(motionList)) {
        for (const AnimDirection &direction : motion.directionList) {
            // The loop walks a copy, whose positions still match the record because the tracks are
            // deleted from the end.
            for (int t = direction.timelineInfoList.size() - 1; t >= 0; t--) {
                const AnimDirection::TimelineInfo &timeline = direction.timelineInfoList[t];
                if (timeline.intField("timelineType") != 3 || timeline.id() != timelineId)
                    continue;
                // The objects' references go first, once, in the same undo step.
                if (!cleared && RecordEdit::isRecorded(this))
                    ReferrerListModel::removeAnimationConnectionPointReference(id, timelineId);
                cleared = true;
                deleteTimelineInfo(motion.id(), direction.id(), t);
            }
        }
    }
}

void AnimationData::deleteArea(int motionId, int directionId, int timelineId, int areaIndex)
{
    AnimDirection *direction = getDirection(motionId, directionId);
    const QList<AnimArea> *areas = direction ? direction->getAreaList(timelineId) : nullptr;
    if (!areas || !isIndexOf(*areas, areaIndex))
        return;
    const auto recorded = openEdit("deleteArea");
    edit(keyed("deleteArea", { { "timelineId", timelineId }, { "areaIndex", areaIndex }, { "motionId", motionId },
                               { "directionId", directionId } }), 0);
}

// Deletes what stands at a cell of a track. On an area track the keyframe simply goes; on the
// frame track the total length is kept by giving the frame's time to the one before it.
void AnimationData::deleteKeyframe(int motionId, int directionId, int timelineId, int cell)
{
    if (timelineId != kFrameTimelineId) {
        AnimDirection *direction = type == Effect ? nullptr : getDirection(motionId, directionId);
        const QList<AnimArea> *areas = direction ? direction->getAreaList(timelineId) : nullptr;
        if (!areas) {
            qWarning() << "cpp/ProjectData" << "ProjectData::deleteTimelineAreaKeyframes" << __LINE__ << "not found"
                       << id << motionId << directionId << timelineId;
            return;
        }
        for (int i = 0; i < areas->size(); i++) {
            if (areas->at(i).frame() == cell) {
                deleteArea(motionId, directionId, timelineId, i);
                return;
            }
        }
        return;
    }
    const QList<AnimFrame> *frames = nullptr;
    if (!frameRow(motionId, directionId, &frames))
        return;
    // Not null in either case, because frameRow has just confirmed that a resource is there.
    const AnimResourceInfo *info = type == Effect ? &resourceInfoList.first()
                                                  : resourceInfoById(getDirection(motionId, directionId)->intField("resourceInfoId"));
    // Frames cut from an animation-only resource follow its keyframes.
    if (!info->boolField("image"))
        return;
    // The first frame cannot be deleted this way, having no frame before it; a cell in which no
    // frame starts is ignored too.
    const int k = frameCells(*frames).indexOf(cell);
    if (k <= 0)
        return;
    const int previousId = frames->at(k - 1).id();
    // Both lengths are read before the edits: 20 and 15 units make the earlier frame 35 long, so
    // later frames keep their starts.
    const int length = frames->at(k - 1).frameCount300() + frames->at(k).frameCount300();
    const auto recorded = openEdit("deleteKeyframe");
    edit(keyed("frameCount300", { { "frameId", previousId }, { "motionId", motionId }, { "directionId", directionId } }),
         length);
    edit(keyed("deleteFrame", { { "frameIndex", k }, { "motionId", motionId }, { "directionId", directionId } }), 0);
}

// Deletes a resource together with what depends on it. The dependents are cleared first, so that
// no direction points to an info that has already gone.
void AnimationData::deleteResourceInfo(int resourceInfoId)
{
    const int index = idsOf(resourceInfoList).indexOf(resourceInfoId);
    if (index < 0) {
        warn("AnimationData::deleteResourceInfo", "resourceInfo not found", resourceInfoId);
        return;
    }
    const auto recorded = openEdit("deleteResourceInfo");
    // An effect draws from its first info, so losing that one costs it the animation name and all
    // frames; further infos go without a trace.
    if (type == Effect && index == 0) {
        edit(PropertyHash("target", "animationName"), QString());
        edit(PropertyHash("target", "clearFrameList"), 0);
    } else if (type == Motion) {
        for (const AnimMotion &motion : QList<AnimMotion>(motionList)) {
            for (const AnimDirection &direction : motion.directionList) {
                if (direction.intField("resourceInfoId") != resourceInfoId)
                    continue;
                const auto keys = { std::make_pair("motionId", motion.id()), std::make_pair("directionId", direction.id()) };
                // The direction is left without resource and frames, and its cached icon is
                // deleted, as there is nothing to draw it from.
                edit(keyed("resourceInfoId", keys), -1);
                edit(keyed("clearFrameList", keys), -1);
                removeIconFile(id, motion.id(), direction.id(), -1);
            }
        }
    }
    edit(PropertyHash("target", "deleteResourceInfo"), index);
}

void AnimationData::removeResourceInfo(int resourceInfoId)
{
    const int index = idsOf(resourceInfoList).indexOf(resourceInfoId);
    // When a motion animation has other resources left, just the entry is deleted: the directions
    // keep their frames and the old reference, which adjustResourceInfo can turn to the first
    // resource. The last resource, an effect or an unknown id takes the full way above, which also
    // gives the warning.
    if (index < 0 || resourceInfoList.size() == 1 || type != Motion) {
        deleteResourceInfo(resourceInfoId);
        return;
    }
    const auto recorded = openEdit("removeResourceInfo");
    edit(PropertyHash("target", "deleteResourceInfo"), index);
}

int AnimationData::appendResourceInfo(bool image, int imageId, int hdivCount, int vdivCount)
{
    AnimResourceInfo info;
    // Resource ids are asked for from 0, unlike the ids of motions, directions and frames, which
    // start at 1. Code that tests for a resource must therefore treat 0 as present and only
    // negative ids as none.
    info.setField("id", DataSupport::allocateNewId(idsOf(resourceInfoList), 0));
    info.setField("image", image);
    info.setField("imageId", imageId);
    info.setField("hdivCount", hdivCount);
    info.setField("vdivCount", vdivCount);
    const auto recorded = openEdit("appendResourceInfo");
    edit(PropertyHash("target", "addResourceInfo"), info.toJson());
    return info.id();
}

namespace {

// Refits the frames of every direction whose resource info passes the test.
template<class Uses>
void adjustDirectionFrames(AnimationData &animation, Uses uses)
{
    // The motions are copied for the loop and the info is copied for the call, because
    // adjustFrameImage edits the record that both come from.
    for (const AnimMotion &motion : QList<AnimMotion>(animation.motionList)) {
        for (const AnimDirection &direction : motion.directionList) {
            const AnimResourceInfo *info = animation.resourceInfoById(direction.intField("resourceInfoId"));
            if (info && uses(*info))
                animation.adjustFrameImage(motion.id(), direction.id(), AnimResourceInfo(*info));
        }
    }
}

} // namespace

void AnimationData::setResourceInfo(int resourceInfoId, bool image, int imageId, int hdivCount, int vdivCount)
{
    const int index = idsOf(resourceInfoList).indexOf(resourceInfoId);
    if (index < 0)
        return;
    // The differing values are gathered before anything is changed, so a call that changes nothing
    // opens no step, and otherwise one step covers them all.
    QList<std::pair<QString, QVariant>> changes;
    for (const auto &value : QList<std::pair<QString, QVariant>> {
             { "image", image }, { "imageId", imageId }, { "hdivCount", hdivCount }, { "vdivCount", vdivCount } }) {
        if (!sameValue(resourceInfoList[index].field(value.first), value.second))
            changes.append(value);
    }
    if (changes.isEmpty())
        return;
    const auto recorded = openEdit("setResourceInfo");
    for (const auto &change : changes)
        setResourceInfoValue(index, change.first, change.second);
}

void AnimationData::chooseDirectionResourceInfo(int motionId, int directionId, int resourceInfoId)
{
    const AnimDirection *direction = getDirection(motionId, directionId);
    const AnimResourceInfo *info = resourceInfoById(resourceInfoId);
    if (!direction || !info || direction->intField("resourceInfoId") == resourceInfoId)
        return;
    // A copy, because the edits below may change the list that info points into.
    const AnimResourceInfo chosen = *info;
    const auto recorded = openEdit("chooseDirectionResourceInfo");
    // The reference is set first: setting the animation name rebuilds the frames, and that reads
    // the resource the direction refers to at that moment.
    setDirectionValue(motionId, directionId, "resourceInfoId", resourceInfoId);
    if (chosen.boolField("image")) {
        // Coming from an animation-only resource, the name changes and the frames are rebuilt as a
        // single one. Coming from another sheet it is already empty, so the frames stay and are
        // just fitted to the new cells.
        setDirectionValue(motionId, directionId, "animationName", QString());
        adjustFrameImage(motionId, directionId, chosen);
    } else {
        // The chosen animation brings its keyframes as frames.
        setDirectionValue(motionId, directionId, "animationName", firstAnimationName(chosen));
    }
}

namespace {

template<class T>
bool canMove(const QList<T> *list, int src, int dst)
{
    // Both positions must exist and differ, so the end of the list is not a valid target. A null
    // list, given when the motion or direction was not found, is refused as well.
    return list && src != dst && isIndexOf(*list, src) && isIndexOf(*list, dst);
}

} // namespace

void AnimationData::exchangeMotions(int src, int dst)
{
    if (!canMove(&motionList, src, dst))
        return;
    const auto recorded = openEdit("exchangeMotions");
    edit(keyed("exchangeMotions", { { "src", src }, { "dst", dst } }), 0);
}

void AnimationData::exchangeDirections(int motionId, int src, int dst)
{
    AnimMotion *motion = getMotion(motionId);
    if (!canMove(motion ? &motion->directionList : nullptr, src, dst))
        return;
    const auto recorded = openEdit("exchangeDirections");
    edit(keyed("exchangeDirections", { { "motionId", motionId }, { "src", src }, { "dst", dst } }), 0);
}

void AnimationData::exchangeFrames(int motionId, int directionId, int src, int dst)
{
    if (!canMove(frameListOf(motionId, directionId), src, dst))
        return;
    const auto recorded = openEdit("exchangeFrames");
    edit(keyed("exchangeFrames", { { "motionId", motionId }, { "directionId", directionId }, { "src", src }, { "dst", dst } }),
         0);
}

void AnimationData::exchangeTimelines(int motionId, int directionId, int src, int dst)
{
    AnimDirection *direction = getDirection(motionId, directionId);
    if (!canMove(direction ? &direction->timelineInfoList : nullptr, src, dst))
        return;
    const auto recorded = openEdit("exchangeTimelines");
    edit(keyed("exchangeTimelines", { { "motionId", motionId }, { "directionId", directionId }, { "src", src }, { "dst", dst } }),
         0);
}

void AnimationData::exchangeParticleLayers(int src, int dst)
{
    if (!canMove(&particleList, src, dst))
        return;
    const auto recorded = openEdit("exchangeParticleLayers");
    edit(keyed("exchangeParticleLayers", { { "src", src }, { "dst", dst } }), 0);
}

// Deletes the cached icon files of the frames, not the pictures in memory; those would be written
// again by the next writeIconFiles unless they are cleared too. The icons of motions and
// directions stay.
void AnimationData::cleanFrameIcons() const
{
    if (type == Effect) {
        for (const AnimFrame &frame : frameList)
            removeIconFile(id, -1, -1, frame.id());
        return;
    }
    for (const AnimMotion &motion : motionList) {
        for (const AnimDirection &direction : motion.directionList) {
            if (direction.intField("resourceInfoId") < 0)
                continue;
            for (const AnimFrame &frame : direction.frameList)
                removeIconFile(id, motion.id(), direction.id(), frame.id());
        }
    }
}

// To be called when a resource itself has changed: it refits the frames that draw from it and
// clears their icons. Kind and id are compared together, as an image and an animation-only
// resource can share a number.
void AnimationData::adjustFrameImages(bool image, int resourceId)
{
    const auto uses = [image, resourceId](const AnimResourceInfo *info) {
        return info && info->boolField("image") == image && info->intField("imageId") == resourceId;
    };
    const auto recorded = openEdit("adjustFrameImages");
    if (type == Effect) {
        // An effect's own frames draw from its first resource.
        if (!resourceInfoList.isEmpty() && uses(&resourceInfoList.first()))
            adjustFrameImage(-1, -1, AnimResourceInfo(resourceInfoList.first()));
        return;
    }
    adjustDirectionFrames(*this, [&uses](const AnimResourceInfo &info) { return uses(&info); });
}
