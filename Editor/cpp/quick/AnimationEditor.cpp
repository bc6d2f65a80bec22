#include "AnimationEditor.h"

#include "ProjectData.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/TreeItem.h"

namespace {

template<class T>
QVariantList entries(const QList<T> &list, const QStringList &keys)
{
    QVariantList result;
    for (const T &record : list) {
        QVariantMap entry { { "id", record.id() } };
        for (const QString &key : keys)
            entry.insert(key, record.field(key));
        result.append(entry);
    }
    return result;
}

template<class T>
int indexOfId(const QList<T> &list, int id)
{
    for (int i = 0; i < list.size(); i++) {
        if (list[i].id() == id)
            return i;
    }
    return -1;
}

} // namespace

AnimationEditor::AnimationEditor(QObject *parent)
    : QObject(parent)
{
}

void AnimationEditor::setAnimationId(int id)
{
    if (id == mAnimationId)
        return;
    mAnimationId = id;
    emit animationIdChanged();
}

AnimationData *AnimationEditor::animation() const
{
    ProjectData *project = ProjectData::instance();
    return project ? project->collection<AnimationData>().getData(mAnimationId) : nullptr;
}

QVariantList AnimationEditor::motions() const
{
    AnimationData *data = animation();
    return data ? entries(data->motionList, { "name" }) : QVariantList();
}

QVariantList AnimationEditor::directions(int motionId) const
{
    AnimationData *data = animation();
    AnimMotion *motion = data ? data->getMotion(motionId) : nullptr;
    return motion ? entries(motion->directionList, { "name" }) : QVariantList();
}

QVariantList AnimationEditor::frames(int motionId, int directionId) const
{
    AnimationData *data = animation();
    QList<AnimFrame> *list = data ? data->frameListOf(motionId, directionId) : nullptr;
    return list ? entries(*list, { "frameCount300", "imageTileX", "imageTileY" }) : QVariantList();
}

QVariantList AnimationEditor::timelines(int motionId, int directionId) const
{
    AnimationData *data = animation();
    AnimMotion *motion = data ? data->getMotion(motionId) : nullptr;
    AnimDirection *direction = motion ? motion->getDirection(directionId) : nullptr;
    return direction ? entries(direction->timelineInfoList, { "name", "timelineType" }) : QVariantList();
}

QVariantList AnimationEditor::areas(int motionId, int directionId, int timelineId) const
{
    AnimationData *data = animation();
    AnimMotion *motion = data ? data->getMotion(motionId) : nullptr;
    AnimDirection *direction = motion ? motion->getDirection(directionId) : nullptr;
    const QList<AnimArea> *list = direction ? direction->getAreaList(timelineId) : nullptr;
    QVariantList result;
    for (int i = 0; list && i < list->size(); i++) {
        QVariantMap entry { { "index", i } };
        for (const char *key : { "frame", "x", "y", "width", "height", "valid" })
            entry.insert(key, list->at(i).field(key));
        result.append(entry);
    }
    return result;
}

QVariantList AnimationEditor::keyframeCells(int motionId, int directionId, int timelineId) const
{
    QVariantList result;
    if (AnimationData *data = animation()) {
        for (int cell : data->getTimelineKeyframeList(motionId, directionId, timelineId))
            result.append(QVariantMap { { "id", cell } });
    }
    return result;
}

QVariantList AnimationEditor::particleLayers() const
{
    AnimationData *data = animation();
    return data ? entries(data->particleList, { "name" }) : QVariantList();
}

QVariantList AnimationEditor::resourceInfoList() const
{
    AnimationData *data = animation();
    QVariantList result;
    for (int i = 0; data && i < data->resourceInfoList.size(); i++) {
        const AnimResourceInfo &info = data->resourceInfoList[i];
        result.append(QVariant(QVariantList { info.id(), info.field("image"), info.field("imageId"), info.field("hdivCount"),
                                              info.field("vdivCount") }));
    }
    return result;
}

QVariant AnimationEditor::value(const QString &name) const
{
    AnimationData *data = animation();
    return data ? data->field(name) : QVariant();
}

void AnimationEditor::setValue(const QString &name, const QVariant &value)
{
    if (AnimationData *data = animation())
        data->setValue(name, value);
}

void AnimationEditor::setKeyframeValue(int motionId, int directionId, int timelineId, int areaIndex, const QString &name,
                                       const QVariant &value)
{
    if (AnimationData *data = animation())
        data->setKeyframeValue(motionId, directionId, timelineId, areaIndex, name, value);
}

void AnimationEditor::setResourceInfoList(const QVariantList &list)
{
    if (AnimationData *data = animation())
        data->setResourceInfoList(list);
}

int AnimationEditor::addMotion()
{
    AnimationData *data = animation();
    return data && data->type == AnimationData::Motion ? data->appendNewMotion() : -1;
}

int AnimationEditor::addDirection(int motionId)
{
    AnimationData *data = animation();
    return data ? data->appendNewDirection(motionId) : -1;
}

int AnimationEditor::addFrame(int motionId, int directionId)
{
    AnimationData *data = animation();
    if (!data)
        return -1;
    const AnimResourceInfo *info = nullptr;
    if (data->type == AnimationData::Effect) {
        info = data->resourceInfoList.isEmpty() ? nullptr : &data->resourceInfoList.first();
    } else if (AnimMotion *motion = data->getMotion(motionId)) {
        if (AnimDirection *direction = motion->getDirection(directionId))
            info = data->resourceInfoById(direction->intField("resourceInfoId"));
    }
    // A new frame shows as long as the last one.
    AnimFrame frame;
    if (QList<AnimFrame> *list = data->frameListOf(motionId, directionId); list && !list->isEmpty())
        frame.setField("frameCount300", list->last().frameCount300());
    const AnimResourceInfo copy = info ? *info : AnimResourceInfo();
    return data->appendFrame(motionId, directionId, frame, info ? &copy : nullptr);
}

void AnimationEditor::makeKeyframe(int motionId, int directionId, int timelineId, int frame)
{
    if (AnimationData *data = animation())
        data->makeKeyframe(motionId, directionId, timelineId, frame);
}

int AnimationEditor::addParticleLayer()
{
    AnimationData *data = animation();
    return data && data->type == AnimationData::Particle ? data->addParticleLayer(true) : -1;
}

void AnimationEditor::deleteMotion(int motionId)
{
    if (AnimationData *data = animation())
        data->deleteMotion(indexOfId(data->motionList, motionId));
}

void AnimationEditor::deleteDirection(int motionId, int directionId)
{
    AnimationData *data = animation();
    AnimMotion *motion = data ? data->getMotion(motionId) : nullptr;
    if (motion)
        data->deleteDirection(motionId, indexOfId(motion->directionList, directionId));
}

void AnimationEditor::deleteFrame(int motionId, int directionId, int frameId)
{
    AnimationData *data = animation();
    QList<AnimFrame> *list = data ? data->frameListOf(motionId, directionId) : nullptr;
    if (list)
        data->deleteFrame(motionId, directionId, indexOfId(*list, frameId));
}

void AnimationEditor::deleteKeyframe(int motionId, int directionId, int timelineId, int cell)
{
    if (AnimationData *data = animation())
        data->deleteKeyframe(motionId, directionId, timelineId, cell);
}

void AnimationEditor::deleteTimeline(int motionId, int directionId, int timelineId)
{
    AnimationData *data = animation();
    AnimMotion *motion = data ? data->getMotion(motionId) : nullptr;
    AnimDirection *direction = motion ? motion->getDirection(directionId) : nullptr;
    const AnimDirection::TimelineInfo *timeline = direction ? direction->getTimelineInfo(timelineId) : nullptr;
    if (!timeline)
        return;
    if (timeline->intField("timelineType") == 3)
        data->deleteConnectionTimeline(timelineId);
    else
        data->deleteTimelineInfo(motionId, directionId, indexOfId(direction->timelineInfoList, timelineId));
}

void AnimationEditor::deleteParticleLayer(int particleId)
{
    if (AnimationData *data = animation())
        data->removeParticleLayer(particleId);
}

void AnimationEditor::moveMotion(int motionId, int step)
{
    if (AnimationData *data = animation()) {
        const int index = indexOfId(data->motionList, motionId);
        data->exchangeMotions(index, index + step);
    }
}

void AnimationEditor::moveDirection(int motionId, int directionId, int step)
{
    AnimationData *data = animation();
    AnimMotion *motion = data ? data->getMotion(motionId) : nullptr;
    if (motion) {
        const int index = indexOfId(motion->directionList, directionId);
        data->exchangeDirections(motionId, index, index + step);
    }
}

void AnimationEditor::moveFrame(int motionId, int directionId, int frameId, int step)
{
    AnimationData *data = animation();
    QList<AnimFrame> *list = data ? data->frameListOf(motionId, directionId) : nullptr;
    if (list) {
        const int index = indexOfId(*list, frameId);
        data->exchangeFrames(motionId, directionId, index, index + step);
    }
}

void AnimationEditor::moveTimeline(int motionId, int directionId, int timelineId, int step)
{
    AnimationData *data = animation();
    AnimMotion *motion = data ? data->getMotion(motionId) : nullptr;
    AnimDirection *direction = motion ? motion->getDirection(directionId) : nullptr;
    if (direction) {
        const int index = indexOfId(direction->timelineInfoList, timelineId);
        data->exchangeTimelines(motionId, directionId, index, index + step);
    }
}

void AnimationEditor::moveParticleLayer(int particleId, int step)
{
    if (AnimationData *data = animation()) {
        const int index = indexOfId(data->particleList, particleId);
        data->exchangeParticleLayers(index, index + step);
    }
}

QVariantList AnimationEditor::moveKeyframes(int motionId, int directionId, int timelineId, const QVariantList &selection,
                                            int offset)
{
    AnimationData *data = animation();
    QList<int> cells;
    for (const QVariant &cell : selection)
        cells.append(cell.toInt());
    QVariantList result;
    if (!data)
        return selection;
    for (int cell : data->moveKeyframes(motionId, directionId, timelineId, cells, offset))
        result.append(cell);
    return result;
}
