/*
 * Loosens the ends of an owner's physics parts that a predicate declares held. The static entry
 * points gather the ids concerned and build a detacher per owner; detach lists the physics parts,
 * and visit decides by physics type whether an end is fixed in place, swapped for the other end's
 * attachment, or the part deleted. End fields are read through field and written through set,
 * which both look the part up by id again, so later steps of a visit see what earlier ones wrote.
 */
#include "ScenePhysicsDetach.h"

#include "ObjectData.h"
#include "PhysicsLayoutGeometry.h"
#include "ProjectData.h"
#include "SceneData.h"
#include "SubPartGeometry.h"
#include "quick/DeleteTreeItemCommand.h"
#include "tool/JsonWrapper.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/ProjectData/ScenePhysicsDetach";
// These codes are compared directly with the part type and physics type stored in the parts, so
// they have to stay equal to the values used there.
const int kPartTypeObject = 0;
const int kPartTypePhysics = 1;
enum PhysicsType { Pin = 2, Rope = 3, Spring = 4, Axis = 5, Explosion = 6, Force = 7 };

} // namespace

void ScenePhysicsDetach::detachInstances(const ObjectData &object)
{
    ProjectData *project = ProjectData::instance();
    if (!project)
        return;
    const QList<SceneData *> scenes = project->collection<SceneData>().items;
    for (SceneData *scene : scenes) {
        // The ids are gathered before detaching starts, because detaching can delete parts from
        // the very list walked here.
        QList<int> instances;
        for (const ScenePartData *part : scene->scenePartList.items) {
            if (part->partType == kPartTypeObject && part->sceneObject.objectId() == object.getId())
                instances.append(part->getId());
        }
        if (!instances.isEmpty())
            ScenePhysicsDetach(true, scene->getId(), scene->scenePartList).detach(instances);
    }
}

void ScenePhysicsDetach::detachFromPart(bool isScene, int ownerId, int partId)
{
    ProjectData *project = ProjectData::instance();
    TreeDataTemplate<ScenePartData> *parts =
            project ? project->ownerTreeData(static_cast<ScenePartData *>(nullptr), QVariantList { isScene, ownerId })
                    : nullptr;
    // A part already gone still lets go of what names it.
    if (parts)
        ScenePhysicsDetach(isScene, ownerId, *parts).detach({ partId });
    if (isScene || !project)
        return;
    // The scenes' parts attached to the layout part through an instance of the object.
    for (SceneData *scene : QList<SceneData *>(project->collection<SceneData>().items)) {
        QList<int> instances;
        for (const ScenePartData *part : scene->scenePartList.items) {
            if (part->partType == kPartTypeObject && part->sceneObject.objectId() == ownerId)
                instances.append(part->getId());
        }
        if (instances.isEmpty())
            continue;
        ScenePhysicsDetach through(true, scene->getId(), scene->scenePartList);
        // Has to be set before detach runs, since visit reads it when it handles an axis.
        through.mThroughInstances = true;
        // Both halves must match. With layout part 7 and instances 3 and 5, an end on id 5, sub id
        // 7 lets go, while one on id 5, sub id 8 stays attached.
        through.detach([&](int id, int subId) { return subId == partId && instances.contains(id); });
    }
}

void ScenePhysicsDetach::detach(const QList<int> &held)
{
    // The held parts are also the skipped ones: a part about to go does not need its own ends
    // loosened.
    detach([&held](int id, int) { return held.contains(id); }, held);
}

void ScenePhysicsDetach::detach(const Holds &holds, const QList<int> &skipped)
{
    // Works on ids rather than on the list itself, as a visit may remove the part it is given.
    QList<int> physics;
    for (const ScenePartData *part : mParts.items) {
        if (part->partType == kPartTypePhysics && !skipped.contains(part->getId()))
            physics.append(part->getId());
    }
    for (int partId : physics)
        visit(partId, holds);
}

// The fallback covers a missing part, a part that is not physics and a field without a value. Its
// default of -1 reads as "not attached" for an id.
int ScenePhysicsDetach::field(int partId, const char *key, int fallback) const
{
    const ScenePartData *part = mParts.getData(partId);
    const QVariant value = part && part->partType == kPartTypePhysics ? part->physics.fieldValue(key) : QVariant();
    return value.isValid() ? value.toInt() : fallback;
}

void ScenePhysicsDetach::set(int partId, const char *key, const QVariant &value)
{
    if (ScenePartData *part = mParts.getData(partId))
        part->physics.setValue(mIsScene, mOwnerId, partId, key, value);
}

bool ScenePhysicsDetach::attached(int partId, const End &end, const Holds &holds) const
{
    // A negative id marks a free end, and the predicate is not asked about it.
    const int id = field(partId, end.id);
    return id >= 0 && holds(id, field(partId, end.subId));
}

// The end stays where it was, fixed in the scene or layout.
void ScenePhysicsDetach::fix(int partId, const End &end)
{
    // The position has to be resolved while the end still names its part; the writes below
    // overwrite all four fields it is computed from. Afterwards x and y hold whole scene or layout
    // coordinates, so 12.6 is stored as 13.
    const QPointF at = SubPartGeometry::getScenePos(mParts, field(partId, end.id), field(partId, end.subId, -1),
                                                    field(partId, end.x, 0), field(partId, end.y, 0));
    set(partId, end.id, -1);
    set(partId, end.subId, -1);
    set(partId, end.x, qRound(at.x()));
    set(partId, end.y, qRound(at.y()));
}

// Copies the other end's four fields first and clears its id last, since clearing it earlier would
// copy -1. With upper on part 4 and lower on part 9, upper ends on 9 and lower on -1. The other
// end's remaining fields keep their values, which attached ignores once the id is negative.
void ScenePhysicsDetach::takeOver(int partId, const End &end, const End &other)
{
    for (const auto &pair : { qMakePair(end.id, other.id), qMakePair(end.subId, other.subId),
                              qMakePair(end.x, other.x), qMakePair(end.y, other.y) })
        set(partId, pair.first, field(partId, pair.second));
    set(partId, other.id, -1);
}

void ScenePhysicsDetach::remove(const ScenePartData &part)
{
    QVariantMap link { { "region", mIsScene ? 0 : 3 }, { "subRegion", 21 }, { "partType", part.partType },
                       { "scenePartId", part.getId() }, { "refresh", true } };
    const QString owner = mIsScene ? "sceneId" : "objectId";
    link.insert(owner, mOwnerId);
    const QVariant result = DeleteTreeItemCommand::Register(ProjectData::DataTypeScenePart, { part.getId() },
                                                            JsonWrapper::getJsonString(link),
                                                            { { owner, mOwnerId }, { "partType", part.partType } });
    // A result of another type than bool is logged together with the part id.
    if (result.type() != QVariant::Bool)
        qWarning() << kSource << "ScenePhysicsDetach::remove" << __LINE__ << result << part.getId();
}

bool ScenePhysicsDetach::visit(int partId, const Holds &held)
{
    static const End upper { "upperId", "upperSubId", "upperX", "upperY" };
    static const End lower { "lowerId", "lowerSubId", "lowerX", "lowerY" };
    static const End first { "connectId1", "connectSubId1", "connectX1", "connectY1" };
    static const End second { "connectId2", "connectSubId2", "connectX2", "connectY2" };
    static const End single { "connectId", "connectSubId", "connectX", "connectY" };
    const ScenePartData *part = mParts.getData(partId);
    if (!part)
        return true;
    switch (part->physics.type) {
    case Pin:
    case Axis:
        // An axis lets go of its lower end like a pin: the end keeps its place.
        if (attached(partId, lower, held))
            fix(partId, lower);
        if (attached(partId, upper, held)) {
            // Relies on the lower end having been handled first. If both ends were held, lower is
            // already -1 by now and nothing is left to hang on, so the part is removed; if lower
            // is attached elsewhere, that attachment moves up.
            if (field(partId, lower.id) < 0) {
                remove(*part);
                return true;
            }
            takeOver(partId, upper, lower);
            // Held through an instance, an axis lets go of the lower sub part as well.
            if (mThroughInstances && part->physics.type == Axis)
                set(partId, lower.subId, -1);
        }
        return false;
    case Rope:
        if (attached(partId, second, held))
            fix(partId, second);
        // The two ends of a rope are not equal: losing the second one fixes it in place, but
        // losing the first removes the rope, even when the second is still attached.
        if (attached(partId, first, held)) {
            remove(*part);
            return true;
        }
        return false;
    case Spring:
        // A spring survives as long as one end stays attached. When both are held, the second is
        // fixed first, which sets its id to -1; the check of the first end then finds no
        // attachment left and removes the spring.
        if (attached(partId, second, held)) {
            if (field(partId, first.id) < 0) {
                remove(*part);
                return true;
            }
            fix(partId, second);
        }
        if (attached(partId, first, held)) {
            if (field(partId, second.id) < 0) {
                remove(*part);
                return true;
            }
            fix(partId, first);
        }
        return false;
    case Explosion:
    case Force:
        // With a single end there is nothing to move the attachment to, so the part stays and acts
        // from the fixed position.
        if (attached(partId, single, held))
            fix(partId, single);
        return false;
    default:
        return false;
    }
}
