#include "ScenePartPhysics.h"

#include "ProjectData.h"
#include "ProjectData/PhysicsLayoutGeometry.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/ScenePartJoinMove.h"
#include "ProjectData/ScenePhysicsUpkeep.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/quick/ScenePartPhysics";

TreeDataTemplate<ScenePartData> *partsOf(bool isScene, int id)
{
    ProjectData *project = ProjectData::instance();
    if (!project || id < 0)
        return nullptr;
    return project->treeData(static_cast<ScenePartData *>(nullptr), QVariantList { isScene, id });
}

} // namespace

ScenePartPhysics::ScenePartPhysics(QObject *parent)
    : QObject(parent)
{
}

QVariant ScenePartPhysics::getObjectPhysicsValue(int objectId, const QString &name) const
{
    ProjectData *project = ProjectData::instance();
    const ObjectData *object = project && objectId >= 0 ? project->collection<ObjectData>().getData(objectId) : nullptr;
    if (!object) {
        qWarning() << kSource << "getObjectPhysicsValue" << "objectData not found" << objectId << name;
        return QVariant();
    }
    return object->physicsSetting.getValue(name);
}

QString ScenePartPhysics::getPhysicsTypeName(int type) const
{
    return PhysicsData::getTypeName(type);
}

QList<int> ScenePartPhysics::getScenePartIdList(bool isScene, int id) const
{
    QList<int> ids;
    TreeDataTemplate<ScenePartData> *parts = partsOf(isScene, id);
    for (const ScenePartData *part : parts ? parts->items : QList<ScenePartData *>()) {
        const TreeItem<ScenePartData> *node = parts->getTreeItem(part->getId());
        if (!node || !node->folder)
            ids.append(part->getId());
    }
    return ids;
}

QVariantList ScenePartPhysics::getScenePartScenePos(bool isScene, int id, int scenePartId, double x, double y) const
{
    TreeDataTemplate<ScenePartData> *parts = partsOf(isScene, id);
    if (!parts)
        return { x, y };
    const QPointF position = PhysicsLayoutGeometry(*parts).getScenePos(scenePartId, x, y);
    return { position.x(), position.y() };
}

bool ScenePartPhysics::isScenePartPinnedToBg(bool isScene, int itemId, int id) const
{
    TreeDataTemplate<ScenePartData> *parts = partsOf(isScene, itemId);
    return parts && ScenePartJoinMove(*parts, isScene, itemId).isPinnedToBackground(id);
}

bool ScenePartPhysics::isSceneObjectConnectedToPhysics(int sceneId, int scenePartId) const
{
    TreeDataTemplate<ScenePartData> *parts = partsOf(true, sceneId);
    return parts && ScenePartJoinMove(*parts, true, sceneId).isConnectedToPhysics(scenePartId);
}

void ScenePartPhysics::createSceneObjectPhysicsPartHash(int sceneId) const
{
    if (ProjectData *project = ProjectData::instance())
        ScenePhysicsUpkeep::createSceneObjectPhysicsPartHash(*project, sceneId);
}
