/*
 * Answers questions about the physics parts of a scene or an object's layout by looking them up in
 * the open project on each call, keeping no state of its own. Calls that work on a whole part list
 * get it through partsOf, where the flag and id together say whose list is meant. Calls about an
 * object's own settings or layout fetch the object directly. When the project, owner or part is
 * missing, a call returns an empty, negative or unchanged value, so callers need no check first.
 * The one edit to the project's parts is the change of drawing order.
 */
#include "ScenePartPhysics.h"

#include "ProjectData.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/PhysicsLayoutGeometry.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/SceneOthersData.h"
#include "ProjectData/ScenePartJoinMove.h"
#include "ProjectData/ScenePhysicsUpkeep.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/quick/ScenePartPhysics";

// The null pointer passed to treeData only carries the type, which selects the tree of scene
// parts; the list holds the path to it, flag first and then id. Null comes back without an open
// project or for a negative id, so each caller tests the result.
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
        // An invalid QVariant arrives in QML as undefined.
        return QVariant();
    }
    return object->physicsSetting.getValue(name);
}

void ScenePartPhysics::changeScenePartPriority(bool isScene, int id, const QList<int> &partIds, int moveKind) const
{
    TreeDataTemplate<ScenePartData> *parts = partsOf(isScene, id);
    if (!parts)
        return;
    // The placed instances make their copies of the layout again, in whatever order it ends.
    if (!isScene)
        ScenePhysicsUpkeep::clearSceneObjectPhysicsPartHash(id);
    QList<int> ids;
    for (const ScenePartData *part : qAsConst(parts->items))
        ids.append(part->getId());
    // The new order is worked out on plain ids and stored only if it differs, so moving the front
    // part to the front writes nothing.
    const QList<int> reordered = reorderedIds(ids, partIds, moveKind);
    if (reordered != ids)
        ScenePartData::setDispOrderIdList(isScene, id, reordered);
}

// Splits the ids into chosen and others, then puts the chosen back as one block, so parts that lay
// apart end up side by side. The end of the list is the front. With ids 1 2 3 4 5 and 2 chosen,
// one step front gives 1 3 2 4 5; with 2 and 4 chosen it gives 1 3 5 2 4.
QList<int> ScenePartPhysics::reorderedIds(const QList<int> &ids, const QList<int> &chosen, int moveKind)
{
    // Each chosen entry is used up by its first match, and chosen ids that are not in the list are
    // ignored.
    QList<int> unused = chosen;
    QList<int> selected;
    QList<int> others;
    // The marks count the others lying before the last and before the first chosen part; -1 means
    // nothing was chosen.
    int lastMark = -1;
    int firstMark = -1;
    for (int id : ids) {
        if (unused.removeOne(id)) {
            selected.append(id);
            lastMark = others.count();
            if (firstMark < 0)
                firstMark = others.count();
        } else {
            others.append(id);
        }
    }
    switch (moveKind) {
    case MoveToFront:
        return others + selected;
    case MoveOneStepFront:
        // The block goes just past the first other part that follows the last chosen one. If at
        // most one other part follows, or nothing was chosen, the result is the same as a move to
        // the front.
        if (lastMark >= 0 && lastMark < others.count() - 1)
            return others.mid(0, lastMark + 1) + selected + others.mid(lastMark + 1);
        return others + selected;
    case MoveToBack:
        return selected + others;
    case MoveOneStepBack:
        // Steps the block before the nearest other part below the first chosen one: with 3 chosen
        // from 1 2 3 4 5 the mark is 2, giving 1 3 2 4 5. A mark of 1 or less leads to the very
        // back.
        if (firstMark > 1)
            return others.mid(0, firstMark - 1) + selected + others.mid(firstMark - 1);
        return selected + others;
    default:
        // A kind of move that is none of these changes nothing.
        return ids;
    }
}

QVariantList ScenePartPhysics::findObjectConnectTarget(int objectId, int attachingType, double x, double y,
                                                      int excludedId) const
{
    ProjectData *project = ProjectData::instance();
    ObjectData *object = project && objectId >= 0 ? project->collection<ObjectData>().getData(objectId) : nullptr;
    PhysicsLayoutGeometry::ConnectHit first;
    PhysicsLayoutGeometry::ConnectHit second;
    if (object)
        object->findConnectTarget(attachingType, 0, x, y, &first, &second, excludedId, false, -1, -1);
    QVariantList result;
    // Both hits are written whether or not the object was found, so the list has six entries in
    // every case.
    for (const PhysicsLayoutGeometry::ConnectHit *hit : { &first, &second })
        result << (hit->hit ? hit->id : -1) << hit->position.x() << hit->position.y();
    return result;
}

QVariant ScenePartPhysics::getScenePartSubDataValue(bool isScene, int id, int scenePartId, int subId,
                                                   const QString &name) const
{
    TreeDataTemplate<ScenePartData> *parts = partsOf(isScene, id);
    const ScenePartData *part = parts ? parts->getData(scenePartId) : nullptr;
    // A part that is no placed object has no sub-parts, which is an ordinary answer and gets no
    // warning.
    if (!part || part->partType != Gui::PartTypeObject)
        return QVariant();
    // Needs no null check, since partsOf found a part list and does so only with a project open.
    ProjectData *project = ProjectData::instance();
    ObjectData *object = project->collection<ObjectData>().getData(part->sceneObject.objectId());
    const ScenePartData *sub = object ? object->physicsPartList.getData(subId) : nullptr;
    if (!sub) {
        qWarning() << kSource << "getScenePartSubDataValue" << "scenePartData not found" << scenePartId << subId;
        return QVariant();
    }
    return sub->getValue(name);
}

bool ScenePartPhysics::isPointOnObjectRope(int objectId, int partId, double x, double y) const
{
    ProjectData *project = ProjectData::instance();
    ObjectData *object = project ? project->collection<ObjectData>().getData(objectId) : nullptr;
    return object && object->isPointOnRope(partId, x, y);
}

QString ScenePartPhysics::getPhysicsTypeName(int type) const
{
    return PhysicsData::getTypeName(type);
}

QString ScenePartPhysics::getOthersTypeName(int type) const
{
    return SceneOthersData::getTypeName(type);
}

QList<int> ScenePartPhysics::getScenePartIdList(bool isScene, int id) const
{
    QList<int> ids;
    TreeDataTemplate<ScenePartData> *parts = partsOf(isScene, id);
    // Without a part list the loop runs over an empty one, so the tree lookup inside is reached
    // only when there is a tree.
    for (const ScenePartData *part : parts ? parts->items : QList<ScenePartData *>()) {
        const TreeItem<ScenePartData> *node = parts->getTreeItem(part->getId());
        // Only an item whose node is marked as a folder is left out; one without a node counts as
        // a part.
        if (!node || !node->folder)
            ids.append(part->getId());
    }
    return ids;
}

// Without a part list the point comes back as it was given.
QVariantList ScenePartPhysics::getScenePartScenePos(bool isScene, int id, int scenePartId, double x, double y) const
{
    TreeDataTemplate<ScenePartData> *parts = partsOf(isScene, id);
    if (!parts)
        return { x, y };
    const QPointF position = PhysicsLayoutGeometry(*parts).getScenePos(scenePartId, x, y);
    return { position.x(), position.y() };
}

QSize ScenePartPhysics::getScenePartSize(bool isScene, int id, int scenePartId) const
{
    TreeDataTemplate<ScenePartData> *parts = partsOf(isScene, id);
    const ScenePartData *part = parts ? parts->getData(scenePartId) : nullptr;
    // The default QSize is invalid, with width and height of -1, which tells a missing part from
    // an empty one.
    return part ? part->getScenePartSize(isScene, id) : QSize();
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
