#include "ScenePhysicsUpkeep.h"

#include "ObjectData.h"
#include "ProjectData.h"
#include "SceneData.h"
#include "SceneInstanceUpkeep.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/ProjectData/ScenePhysicsUpkeep";

} // namespace

void ScenePhysicsUpkeep::createSceneObjectPhysicsPartHash(ProjectData &project, int sceneId)
{
    SceneData *scene = sceneId >= 0 ? project.collection<SceneData>().getData(sceneId) : nullptr;
    if (!scene) {
        qWarning() << kSource << "createSceneObjectPhysicsPartHash" << "sceneData not found" << sceneId;
        return;
    }
    // A copy of the list: the rebuilds may run through the undo stack.
    const QList<ScenePartData *> parts = scene->scenePartList.items;
    for (ScenePartData *part : parts) {
        if (part->partType != Gui::PartTypeObject || part->sceneObject.isStartPoint())
            continue;
        SceneObjectData &instance = part->sceneObject;
        const ObjectData *object = project.collection<ObjectData>().getData(instance.objectId());
        if (!object) {
            qWarning() << kSource << "createSceneObjectPhysicsPartHash" << "objectData not found" << instance.objectId();
            continue;
        }
        if (object->getValue("physicsSettingFlag").toBool() && !object->physicsPartList.items.isEmpty()
            && instance.physicsPartList.isEmpty())
            instance.createPhysicsPartHash(sceneId, part->getId());
    }
}

void ScenePhysicsUpkeep::clearSceneObjectPhysicsPartHash(int objectId)
{
    SceneInstanceUpkeep::forEachInstance(objectId, [](int sceneId, int partId, SceneObjectData &instance) {
        if (!instance.physicsPartList.isEmpty())
            instance.clearPhysicsPartHash(sceneId, partId);
    });
}
