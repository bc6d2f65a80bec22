/*
 * Resolves the stored id to an animation anew in each call and hands its records to QML as plain
 * lists and maps. The readers go through animation() and entries(); the setters go through
 * animation() and pass their arguments on unchanged. Without an animation, reads give an empty
 * result and edits do nothing, so the page needs no open project to be shown.
 */
#include "AnimationEditor.h"

#include "ProjectData.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/TreeItem.h"

namespace {

// Gives each record a map with "id" and the asked keys, such as { id: 3, name: "Walk" }. The maps
// are built afresh, so changing a returned list does not change the project.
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
    // The id is not checked when it is set, so callers must test for null here.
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
    // A missing animation, a missing motion and a motion without directions all look the same to
    // the caller: an empty list.
    return motion ? entries(motion->directionList, { "name" }) : QVariantList();
}

QVariantList AnimationEditor::frames(int motionId, int directionId) const
{
    AnimationData *data = animation();
    QList<AnimFrame> *list = data ? data->frameListOf(motionId, directionId) : nullptr;
    return list ? entries(*list, { "frameCount300", "imageTileX", "imageTileY" }) : QVariantList();
}

QVariantList AnimationEditor::particleLayers() const
{
    AnimationData *data = animation();
    return data ? entries(data->particleList, { "name" }) : QVariantList();
}

QVariant AnimationEditor::value(const QString &name) const
{
    AnimationData *data = animation();
    // QML sees the invalid QVariant as undefined.
    return data ? data->field(name) : QVariant();
}

void AnimationEditor::setValue(const QString &name, const QVariant &value)
{
    if (AnimationData *data = animation())
        data->setValue(name, value);
}

void AnimationEditor::setResourceInfoList(const QVariantList &list)
{
    if (AnimationData *data = animation())
        data->setResourceInfoList(list);
}

void AnimationEditor::chooseDirectionResourceInfo(int motionId, int directionId, int resourceInfoId)
{
    if (AnimationData *data = animation())
        data->chooseDirectionResourceInfo(motionId, directionId, resourceInfoId);
}
