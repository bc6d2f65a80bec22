#include "ScenePhysicsDetach.h"

#include "ObjectData.h"
#include "PhysicsLayoutGeometry.h"
#include "ProjectData.h"
#include "SceneData.h"
#include "quick/DeleteTreeItemCommand.h"
#include "tool/JsonWrapper.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/ProjectData/ScenePhysicsDetach";
const int kPartTypeObject = 0;
const int kPartTypePhysics = 1;
enum PhysicsType { Pin = 2, Rope = 3, Spring = 4, Axis = 5, Explosion = 6, Force = 7 };

} // namespace

void ScenePhysicsDetach::detachInstances()
{
    ProjectData *project = ProjectData::instance();
    if (!project)
        return;
    const QList<SceneData *> scenes = project->collection<SceneData>().items;
    for (SceneData *scene : scenes)
        detachInScene(*scene);
}

void ScenePhysicsDetach::detachInScene(SceneData &scene)
{
    QList<int> instances;
    QList<int> physics;
    for (const ScenePartData *part : scene.scenePartList.items) {
        if (part->partType == kPartTypeObject && part->keptJson.value("objectId").toInt(-1) == mObject.getId())
            instances.append(part->getId());
        else if (part->partType == kPartTypePhysics)
            physics.append(part->getId());
    }
    if (instances.isEmpty())
        return;
    for (int partId : physics)
        visit(scene, partId, instances);
}

int ScenePhysicsDetach::field(SceneData &scene, int partId, const char *key, int fallback) const
{
    const ScenePartData *part = scene.scenePartList.getData(partId);
    const QVariant value = part && part->partType == kPartTypePhysics ? part->physics.fieldValue(key) : QVariant();
    return value.isValid() ? value.toInt() : fallback;
}

void ScenePhysicsDetach::set(SceneData &scene, int partId, const char *key, const QVariant &value)
{
    if (ScenePartData *part = scene.scenePartList.getData(partId))
        part->physics.setValue(true, scene.getId(), partId, key, value);
}

bool ScenePhysicsDetach::attached(SceneData &scene, int partId, const End &end, const QList<int> &instances) const
{
    return instances.contains(field(scene, partId, end.id));
}

// The end stays where it was in the scene, fixed there.
void ScenePhysicsDetach::detach(SceneData &scene, int partId, const End &end)
{
    const QPointF at = PhysicsLayoutGeometry(scene.scenePartList)
                               .getScenePos(field(scene, partId, end.id), field(scene, partId, end.x, 0),
                                            field(scene, partId, end.y, 0));
    set(scene, partId, end.id, -1);
    set(scene, partId, end.subId, -1);
    set(scene, partId, end.x, qRound(at.x()));
    set(scene, partId, end.y, qRound(at.y()));
}

void ScenePhysicsDetach::takeOver(SceneData &scene, int partId, const End &end, const End &other)
{
    for (const auto &pair : { qMakePair(end.id, other.id), qMakePair(end.subId, other.subId),
                              qMakePair(end.x, other.x), qMakePair(end.y, other.y) })
        set(scene, partId, pair.first, field(scene, partId, pair.second));
    set(scene, partId, other.id, -1);
}

void ScenePhysicsDetach::remove(SceneData &scene, const ScenePartData &part)
{
    const QVariantMap link { { "region", 0 }, { "subRegion", 21 }, { "sceneId", scene.getId() },
                             { "partType", part.partType }, { "scenePartId", part.getId() }, { "refresh", true } };
    const QVariant result = DeleteTreeItemCommand::Register(ProjectData::DataTypeScenePart, { part.getId() },
                                                            JsonWrapper::getJsonString(link),
                                                            { { "sceneId", scene.getId() },
                                                              { "partType", part.partType } });
    if (result.type() != QVariant::Bool)
        qWarning() << kSource << "ScenePhysicsDetach::remove" << __LINE__ << result << part.getId();
}

bool ScenePhysicsDetach::visit(SceneData &scene, int partId, const QList<int> &instances)
{
    static const End upper { "upperId", "upperSubId", "upperX", "upperY" };
    static const End lower { "lowerId", "lowerSubId", "lowerX", "lowerY" };
    static const End first { "connectId1", "connectSubId1", "connectX1", "connectY1" };
    static const End second { "connectId2", "connectSubId2", "connectX2", "connectY2" };
    static const End single { "connectId", "connectSubId", "connectX", "connectY" };
    const ScenePartData *part = scene.scenePartList.getData(partId);
    if (!part)
        return true;
    switch (part->physics.type) {
    case Pin:
    case Axis:
        // An axis lets go of its lower end like a pin: the end keeps its place in the scene.
        if (attached(scene, partId, lower, instances))
            detach(scene, partId, lower);
        if (attached(scene, partId, upper, instances)) {
            if (field(scene, partId, lower.id) < 0) {
                remove(scene, *part);
                return true;
            }
            takeOver(scene, partId, upper, lower);
        }
        return false;
    case Rope:
        if (attached(scene, partId, second, instances))
            detach(scene, partId, second);
        if (attached(scene, partId, first, instances)) {
            remove(scene, *part);
            return true;
        }
        return false;
    case Spring:
        if (attached(scene, partId, second, instances)) {
            if (field(scene, partId, first.id) < 0) {
                remove(scene, *part);
                return true;
            }
            detach(scene, partId, second);
        }
        if (attached(scene, partId, first, instances)) {
            if (field(scene, partId, second.id) < 0) {
                remove(scene, *part);
                return true;
            }
            detach(scene, partId, first);
        }
        return false;
    case Explosion:
    case Force:
        if (attached(scene, partId, single, instances))
            detach(scene, partId, single);
        return false;
    default:
        return false;
    }
}
