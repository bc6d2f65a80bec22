#include "AnimationData.h"

#include "InsertTreeItemCommand.h"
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

#include <QDebug>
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
    if (!readBool(item, "folder")) {
        type = readInt(item, "type");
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
    case 7: return motionList.isEmpty() ? -1 : motionList.first().id();
    case 8: return particleList.size();
    case 9: return frameCount300;
    case 10: return loopCount;
    case 11: return infiniteLoop;
    case 12: return reversePlay;
    case 13: return animationName;
    case 14: return frameList.isEmpty() ? -1 : frameList.first().id();
    case 15: {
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

template<class T>
T *findById(QList<T> &list, int id)
{
    for (T &record : list) {
        if (record.id() == id)
            return &record;
    }
    return nullptr;
}

// Frame keys that are never interpolated.
bool isHeldFrameKey(const QString &key)
{
    static const QStringList held = { "frameCount300", "interpType", "playSe", "playSeId", "playVoice", "playVoiceId",
                                      "flipX", "flipY" };
    return held.contains(key);
}

bool isFrameValueKey(const QString &key)
{
    return key != "id" && key != "imageTileX" && key != "imageTileY" && AnimFrame::fields().contains(key);
}

float realOf(const QVariant &value)
{
    return value.isValid() ? static_cast<float>(value.toDouble()) : 0.0f;
}

QVariant colorOrReal(const QString &key, float value)
{
    if (key == "alpha" || key == "r" || key == "g" || key == "b") {
        const int rounded = static_cast<int>(std::trunc(value + 0.5f));
        return qBound(0, rounded, 255);
    }
    return static_cast<double>(value);
}

// The start of each frame in 1/300 s, as the running total of the lengths before it.
QList<int> frameStarts(const QList<AnimFrame> &frames)
{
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
    return const_cast<AnimationData *>(this)->resourceInfoById(resourceInfoId);
}

QList<AnimFrame> *AnimationData::frameListOf(int motionId, int directionId)
{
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
    static const QStringList names = QString("id/image/imageId/hdivCount/vdivCount").split('/');
    const int index = names.indexOf(name);
    if (index < 0)
        qWarning() << kSource << "AnimationData::resourceInfoIndexOf" << ("invalid property name: " + name);
    return index;
}

int AnimationData::getFrameListIndexAtTime(const QList<AnimFrame> &frames, int time300, int *start)
{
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
    return index >= 0 && index < frames.size() ? frames[index].field(key) : AnimFrame().field(key);
}

QVariant AnimationData::getFrameListInterpolatedValue(const QList<AnimFrame> &frames, int time300, const QString &key,
                                                      int *start)
{
    int frameStart = -1;
    const int k = getFrameListIndexAtTime(frames, time300, &frameStart);
    if (start)
        *start = frameStart;
    if (k < 0)
        return AnimFrame().getValue(key);
    if (isHeldFrameKey(key))
        return getFrameListValue(frames, k, key);
    const bool hasPrev = k > 0;
    const bool hasNext = k + 1 < frames.size();
    const bool hasNext2 = k + 2 < frames.size();
    const int span = frames[k].frameCount300();
    const int interp = frames[k].intField("interpType");
    // A frame without length has nothing to interpolate over.
    if (!hasNext || interp == 0 || span <= 0)
        return getFrameListValue(frames, k, key);
    const float here = realOf(getFrameListValue(frames, k, key));
    const float next = realOf(getFrameListValue(frames, k + 1, key));
    float value;
    if (interp == 1 || (!hasPrev && !hasNext2)) {
        const float u = static_cast<float>(time300 - frameStart) / static_cast<float>(span);
        value = u * next + (1.0f - u) * here;
    } else {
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
    const int infoId = direction->intField("resourceInfoId");
    return infoId >= 0 && resourceInfoById(infoId);
}

QList<int> AnimationData::getTimelineKeyframeList(int motionId, int directionId, int timelineId)
{
    QList<int> cells;
    if (timelineId == kFrameTimelineId) {
        const QList<AnimFrame> *frames = nullptr;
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
        for (const AnimArea &area : *areas)
            cells.append(area.frame());
    }
    return cells;
}

int AnimationData::getTimelineCellId(int motionId, int directionId, int timelineId, int cell)
{
    if (timelineId == kFrameTimelineId || type == Effect) {
        // Other rows of an effect animation name its own frames, with or without an image.
        const QList<AnimFrame> *frames = &frameList;
        if (timelineId == kFrameTimelineId && !frameRow(motionId, directionId, &frames))
            return -1;
        const QList<int> starts = frameStarts(*frames);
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
    if (id < 0)
        return QString(":/resource/png/particle%1.png").arg(-id, 2, 10, QChar('0'));
    return QString("img/particle%1.png").arg(id, 3, 10, QChar('0'));
}

int AnimationData::addParticleSample(int treeItemId, const QString &name, const QString &sampleName)
{
    ProjectData *project = ProjectData::instance();
    if (!project)
        return -1;
    // Sample names are plain words; anything else would lead out of the samples' folder.
    static const QRegularExpression plainName("^[A-Za-z0-9_]+$");
    const QString archive = QString(":/resource/assets/%1.tslexport").arg(sampleName);
    if (!plainName.match(sampleName).hasMatch() || !QFile::exists(archive)) {
        qWarning() << kSource << "AnimationData::addParticleSample" << "not exists" << archive;
        return -1;
    }
    const QVariant asset = ZipSupport().unarchiveFile(archive, "data/asset.json");
    if (asset.type() != QVariant::ByteArray) {
        qWarning() << kSource << "AnimationData::addParticleSample" << "data/asset.json not found" << archive;
        return -1;
    }
    const JsonWrapper json(QString::fromUtf8(asset.toByteArray()));
    std::unique_ptr<AnimationData> animation;
    if (json.isObject() && json.containsKey("animationList") && json["animationList"].isArray()
        && json["animationList"].length() > 0)
        animation.reset(fromJson(json["animationList"][0]));
    if (!animation) {
        qWarning() << kSource << "AnimationData::addParticleSample" << "no animation in" << archive;
        return -1;
    }
    TreeDataTemplate<AnimationData> &animations = project->collection<AnimationData>();
    QList<int> ids = animations.getIdList();
    std::sort(ids.begin(), ids.end());
    int newId = 1;
    for (int id : ids) {
        if (id == newId)
            newId++;
    }
    int parentId = -1;
    int position = -1;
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
    animation->id = newId;
    animation->name = name;
    for (AnimParticle &layer : animation->particleList)
        layer.setField("description", QString());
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
    QStringList parts { QString("%1").arg(animationId, 3, 10, QChar('0')) };
    for (int id : ids)
        parts.append(QString::number(id));
    return folder + parts.join('-') + suffix;
}

void writeOrDelete(const QImage &image, const QString &file)
{
    if (image.isNull())
        QFile::remove(file);
    else
        image.save(file, "PNG");
}

} // namespace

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

void AnimationData::edit(const PropertyHash &target, const QVariant &value)
{
    UndoRedo *undoRedo = UndoRedo::instance();
    if (undoRedo && undoRedo->inTransaction() && RecordEdit::isRecorded(this))
        ModifyAnimationDataCommand::Register(id, target, value, getAnimationLinkJson());
    else
        ModifyAnimationDataCommand::applyDirectly(this, target, value);
}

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
    auto areas = [&]() -> const QList<AnimArea> & { return direction->getTimelineInfo(timelineId)->areaList; };
    QSet<int> standing;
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
    auto indexOfCell = [&](int cell) {
        for (int i = 0; i < areas().size(); i++) {
            if (areas()[i].frame() == cell)
                return i;
        }
        return -1;
    };
    for (int cell : selection) {
        if (indexOfCell(cell) < 0) {
            qWarning() << kSource << "AnimationData::moveKeyframes" << "index not found" << selection;
            return selection;
        }
    }
    // The keyframe moved first is the one the others cannot pass.
    QList<int> order = selection;
    if (offset > 0)
        std::reverse(order.begin(), order.end());
    const int directionId = direction->id();
    std::unique_ptr<RecordEdit> recorded(RecordEdit::isRecorded(this) ? new RecordEdit("moveKeyframes") : nullptr);
    for (int cell : order) {
        int i = indexOfCell(cell);
        const int step = offset > 0 ? 1 : -1;
        auto passes = [&](int next) {
            return next >= 0 && next < areas().size()
                    && (offset > 0 ? areas()[next].frame() <= cell + offset : areas()[next].frame() >= cell + offset);
        };
        while (passes(i + step)) {
            edit(target("swapArea", { { "timelineId", timelineId }, { "areaIndex1", i + step }, { "areaIndex2", i },
                                      { "motionId", motionId }, { "directionId", directionId } }), 0);
            i += step;
        }
        edit(target("frame", { { "timelineId", timelineId }, { "areaIndex", i }, { "motionId", motionId },
                               { "directionId", directionId } }), cell + offset);
    }
    return result;
}

QList<int> AnimationData::moveFrameKeyframes(int motionId, int directionId, const QList<int> &selection, int offset)
{
    const QList<AnimFrame> *frames = nullptr;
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
        const int landing = cell + offset;
        // The first frame has no frame before it to give its time to, and no frame may start
        // at or past the end of the list: such moves would break the list.
        if (standing.contains(landing) || cell <= 0 || landing <= 0 || qint64(landing) * 5 >= total
            || !cells.contains(cell))
            return selection;
    }
    if (!hasImage)
        return QList<int>();
    const AnimResourceInfo *info = type == Effect ? &resourceInfoList.first()
                                                  : resourceInfoById(getMotion(motionId)->getDirection(directionId)->intField("resourceInfoId"));
    if (!info->boolField("image"))
        return selection;
    QList<int> order = selection;
    if (offset > 0)
        std::reverse(order.begin(), order.end());
    QHash<int, int> moved;
    std::unique_ptr<RecordEdit> recorded(RecordEdit::isRecorded(this) ? new RecordEdit("moveKeyframes") : nullptr);
    for (int cell : order) {
        int newCell = cell;
        moveFrameKeyframe(motionId, directionId, cell, offset, &newCell);
        moved.insert(cell, newCell);
    }
    QList<int> result;
    for (int cell : selection)
        result.append(moved.value(cell, cell));
    return result;
}

// One selected frame: the frame before it takes over its time, and it cuts the frame that
// covers its new cell. Every other frame keeps its start; the total length stays.
bool AnimationData::moveFrameKeyframe(int motionId, int directionId, int cell, int offset, int *newCell)
{
    const QList<AnimFrame> frames = *frameListOf(motionId, directionId);
    const int k = frameCells(frames).indexOf(cell);
    if (k <= 0) {
        qWarning() << kSource << "AnimationData::moveKeyframes" << "index not found" << motionId << directionId << cell;
        return false;
    }
    // The list without the moved frame, whose time the frame before it takes.
    QList<AnimFrame> rest = frames;
    rest.removeAt(k);
    rest[k - 1].setField("frameCount300", frames[k - 1].frameCount300() + frames[k].frameCount300());
    const QList<int> starts = frameStarts(rest);
    const int targetTime = (cell + offset) * 5;
    int cover = 0;
    for (int j = 0; j < rest.size(); j++) {
        if (starts[j] <= targetTime)
            cover = j;
    }
    const int coverReal = cover < k ? cover : cover + 1;
    auto setLength = [&](int frameId, int value) {
        edit(target("frameCount300", { { "frameId", frameId }, { "motionId", motionId }, { "directionId", directionId } }),
             value);
    };
    const int before = targetTime - starts[cover];
    setLength(frames[k - 1].id(), rest[k - 1].frameCount300());
    setLength(rest[cover].id(), before);
    setLength(frames[k].id(), rest[cover].frameCount300() - before);
    const int dst = coverReal < k ? coverReal + 1 : coverReal;
    if (dst != k) {
        edit(target("exchangeFrames", { { "src", k }, { "dst", dst }, { "motionId", motionId }, { "directionId", directionId } }),
             0);
    }
    *newCell = cell + offset;
    return true;
}

void AnimationData::removeParticleLayer(int particleId)
{
    for (int i = 0; i < particleList.size(); i++) {
        if (particleList[i].id() == particleId) {
            std::unique_ptr<RecordEdit> recorded(RecordEdit::isRecorded(this) ? new RecordEdit("removeParticleLayer") : nullptr);
            edit(target("deleteParticleLayer", { { "layerIndex", i } }), 0);
            return;
        }
    }
}
