#include "ScenePartJoinMove.h"

#include "ObjectData.h"
#include "PhysicsLayoutGeometry.h"
#include "SubPartGeometry.h"
#include "quick/Gui.h"
#include "tool/PointRotation.h"

#include <QDebug>
#include <QQueue>

namespace {

bool isJoint(const ScenePartData &part)
{
    return part.partType == Gui::PartTypePhysics
            && (part.physics.type == Gui::PhysicsTypePin || part.physics.type == Gui::PhysicsTypeAxis);
}

// The two parts a pin or axis joins.
QPair<int, int> jointTargets(const ScenePartData &joint)
{
    return { joint.getValue("upperId").toInt(), joint.getValue("lowerId").toInt() };
}

// Parts that a joint can hold in place: everything but the physics parts other than bodies.
bool canBeHeld(const ScenePartData &part)
{
    return part.partType != Gui::PartTypePhysics || part.physics.liveBody();
}

// Whether the plane places points on the part: placed objects, disks and rectangles.
bool hasPlacedPoints(const ScenePartData &part)
{
    return part.partType == Gui::PartTypeObject || (part.partType == Gui::PartTypePhysics && part.physics.liveBody());
}

} // namespace

ScenePartJoinMove::ScenePartJoinMove(TreeDataTemplate<ScenePartData> &parts, bool isScene, int ownerId)
    : mParts(parts)
    , mIsScene(isScene)
    , mOwnerId(ownerId)
{
}

int ScenePartJoinMove::background() const
{
    return mIsScene ? -1 : ObjectData::kSelfPhysicsPartId;
}

bool ScenePartJoinMove::isPinnedToBackground(int partId) const
{
    QQueue<int> queue;
    QSet<int> visited { partId };
    queue.enqueue(partId);
    while (!queue.isEmpty()) {
        const int current = queue.dequeue();
        const ScenePartData *part = mParts.getData(current);
        if (!part || !canBeHeld(*part))
            continue;
        for (const ScenePartData *joint : qAsConst(mParts.items)) {
            if (joint->getId() == partId || !isJoint(*joint))
                continue;
            const QPair<int, int> targets = jointTargets(*joint);
            if ((targets.first == current && targets.second == background())
                || (targets.second == current && targets.first == background()))
                return true;
            const int other = targets.first == current ? targets.second
                    : targets.second == current ? targets.first : -1;
            if (other >= 0 && !visited.contains(other)) {
                visited.insert(other);
                queue.enqueue(other);
            }
        }
    }
    return false;
}

bool ScenePartJoinMove::isConnectedToPhysics(int partId) const
{
    static const char *const kTargets[] = { "upperId", "lowerId", "connectId1", "connectId2", "connectId" };
    for (const ScenePartData *part : qAsConst(mParts.items)) {
        if (part->partType != Gui::PartTypePhysics || part->physics.liveBody())
            continue;
        for (const char *key : kTargets) {
            const QVariant target = part->physics.fieldValue(key);
            if (target.isValid() && target.toInt() == partId)
                return true;
        }
    }
    return false;
}

bool ScenePartJoinMove::prepareMove(const ScenePartData &part, const QString &property, const QVariant &value)
{
    if (isPinnedToBackground(part.getId())) {
        qDebug() << "cpp/ProjectData/ScenePartJoinMove" << part.getId() << "is pinned";
        return false;
    }
    const double change = value.toDouble() - part.getValue(property).toDouble();
    if (property == "x")
        moveJoinedParts(part.getId(), change, 0.0, 0.0);
    else if (property == "y")
        moveJoinedParts(part.getId(), 0.0, change, 0.0);
    else if (property == "rotation")
        moveJoinedParts(part.getId(), 0.0, 0.0, change);
    else if (property != "scalingX" && property != "scalingY")
        qWarning() << "cpp/ProjectData/ScenePartJoinMove" << "Not implemented: " << property;
    return true;
}

void ScenePartJoinMove::moveJoinedParts(int partId, double dx, double dy, double rotation)
{
    const ScenePartData *part = mParts.getData(partId);
    if (!part)
        return;
    QList<ScenePartData *> candidates;
    for (ScenePartData *other : qAsConst(mParts.items)) {
        const int type = other->partType == Gui::PartTypePhysics ? other->physics.type : -1;
        if (other != part && other->layerIndex == part->layerIndex && type != Gui::PhysicsTypeSpring
            && type != Gui::PhysicsTypeExplosion && type != Gui::PhysicsTypeForce)
            candidates.append(other);
    }
    // About the point the part's own joint ends turn around, so that they keep meeting.
    const QPointF centre = PhysicsLayoutGeometry::turnCentre(*part);
    QSet<int> visited { partId };
    walk(*part, centre, dx, dy, rotation, &candidates, &visited);
}

// Depth first: the parts hanging on a reached part move before it.
void ScenePartJoinMove::walk(const ScenePartData &part, const QPointF &centre, double dx, double dy, double rotation,
                             QList<ScenePartData *> *candidates, QSet<int> *visited)
{
    const int current = part.getId();
    for (ScenePartData *joint : QList<ScenePartData *>(*candidates)) {
        if (!candidates->contains(joint) || !isJoint(*joint))
            continue;
        const QPair<int, int> targets = jointTargets(*joint);
        if (targets.first != current && targets.second != current)
            continue;
        candidates->removeOne(joint);
        const int otherId = targets.first == current ? targets.second : targets.first;
        if (otherId < 0 || otherId == background() || visited->contains(otherId))
            continue;
        visited->insert(otherId);
        ScenePartData *other = mParts.getData(otherId);
        // Ropes keep their points; they follow their ends when drawn.
        if (!other || (other->partType == Gui::PartTypePhysics && other->physics.type == Gui::PhysicsTypeRope))
            continue;
        walk(*other, centre, dx, dy, rotation, candidates, visited);
        moveRigidly(*other, SubPartGeometry::PartEnd::of(*joint, targets.first == current ? "lower" : "upper"), centre, dx,
                    dy, rotation);
    }
}

// A part the plane places no points on is held at its position.
QPointF ScenePartJoinMove::anchor(const SubPartGeometry::PartEnd &end) const
{
    const ScenePartData *part = mParts.getData(end.partId);
    if (!part)
        return QPointF();
    if (!hasPlacedPoints(*part))
        return QPointF(part->getValue("x").toDouble(), part->getValue("y").toDouble());
    return SubPartGeometry::getScenePos(mParts, end.partId, end.subId, end.local.x(), end.local.y());
}

// The part turns with the changed part and is then placed so that the point the joint holds on
// it lies where that point went: a picture hung by other than its corner does not turn about
// the part's position. A plain shift moves the part by the shift exactly.
void ScenePartJoinMove::moveRigidly(const ScenePartData &part, const SubPartGeometry::PartEnd &end,
                                    const QPointF &centre, double dx, double dy, double rotation)
{
    const int id = part.getId();
    QPointF shift(dx, dy);
    // The part is found again by id: an edit may run through the undo stack.
    if (rotation != 0.0) {
        const QPointF held = anchor(end);
        const QPointF turned = PointRotation::rotatePoint(held.x(), held.y(), centre.x(), centre.y(), rotation);
        if (ScenePartData *found = mParts.getData(id))
            found->setValue(mIsScene, mOwnerId, "rotation", found->getValue("rotation").toDouble() + rotation);
        shift += turned - anchor(end);
    }
    if (ScenePartData *found = mParts.getData(id))
        found->setValue(mIsScene, mOwnerId, "x", found->getValue("x").toDouble() + shift.x());
    if (ScenePartData *found = mParts.getData(id))
        found->setValue(mIsScene, mOwnerId, "y", found->getValue("y").toDouble() + shift.y());
}
