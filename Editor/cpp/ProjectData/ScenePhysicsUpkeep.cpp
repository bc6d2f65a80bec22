/*
 * Fills and empties the physics part lists that placed instances hold as copies of their object's
 * layout. Creation walks the parts of one scene, and clearing reaches an object's instances
 * through SceneInstanceUpkeep. To clear by a named item, the layouts are first searched for
 * references to it. Creation passes over instances that already hold copies, so outdated ones have
 * to be cleared before it can renew them.
 */
#include "ScenePhysicsUpkeep.h"

#include "ImportExportReferences.h"
#include "ObjectData.h"
#include "ProjectData.h"
#include "ProjectReferenceWalk.h"
#include "SceneData.h"
#include "SceneInstanceUpkeep.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/ProjectData/ScenePhysicsUpkeep";

} // namespace

void ScenePhysicsUpkeep::createSceneObjectPhysicsPartHash(ProjectData &project, int sceneId)
{
    // A negative id is not looked up and ends in the same warning as an unknown scene.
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
        // Instances without copies are passed over, so no needless clearing is requested for them.
        if (!instance.physicsPartList.isEmpty())
            instance.clearPhysicsPartHash(sceneId, partId);
    });
}

namespace {

bool layoutNames(const ObjectData &object, int dataType, int owner, int id)
{
    // Once a field matches, the flag stays true and later fields are no longer compared, though
    // the walk itself runs on to the end.
    bool named = false;
    const auto visit = ImportExportReferences::Visit::everyStoredField([&](int kind, const IdFieldRef &field) {
        named = named || ProjectReferenceWalk::namesItem(kind, field, dataType, owner, id);
    }).inObject(object.getId());
    for (ScenePartData *part : object.physicsPartList.items)
        ImportExportReferences::walkScenePart(*part, visit);
    return named;
}

} // namespace

void ScenePhysicsUpkeep::clearCopiesOfLayoutsNaming(int dataType, int owner, int id)
{
    ProjectData *project = ProjectData::instance();
    // A negative id names no item, so no layout can refer to it.
    if (!project || id < 0)
        return;
    for (const ObjectData *object : qAsConst(project->collection<ObjectData>().items)) {
        if (layoutNames(*object, dataType, owner, id))
            clearSceneObjectPhysicsPartHash(object->getId());
    }
}
