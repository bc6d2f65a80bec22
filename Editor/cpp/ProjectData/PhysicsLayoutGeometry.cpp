/*
 * Converts between points of a layout and places on its parts, and finds the parts that a dragged
 * connection can attach to. A place is a pair whose meaning depends on the part: an offset for
 * objects and bodies, a point number for ropes. scenePos and partPos turn such a pair into a
 * layout position, and getScenePartOffset goes the other way and reports whether the point hits
 * the part. Rope ends have no position of their own and are resolved through the part they hang
 * on, possibly along several ropes, so a set of rope ids travels with the calls to stop at loops.
 */
#include "PhysicsLayoutGeometry.h"

#include "SubPartGeometry.h"
#include "tool/PointRotation.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonArray>
#include <QLineF>
#include <QSizeF>

#include <cmath>

namespace {

const char *const kSource = "cpp/ProjectData/PhysicsLayoutGeometry";
const int kPartTypeObject = 0;
const int kPartTypePhysics = 1;
// These values are compared directly with physics.type, so their order has to match the kind
// numbers stored there. warnNoGeometry also relies on Spring to Force being consecutive.
enum PhysicsType { Disk, Rectangle, Pin, Rope, Spring, Axis, Explosion, Force };

} // namespace

double PhysicsLayoutGeometry::instanceValue(const ScenePartData &part, const char *key, double fallback)
{
    const QVariant value = part.sceneObject.field(key);
    return value.isValid() ? value.toDouble() : fallback;
}

void PhysicsLayoutGeometry::warnNoGeometry(int type, int partId, const char *caller, int line)
{
    static const char *const messages[] = { "Pin is invalid", "Spring is invalid", "Aixs is invalid",
                                            "Explosion is invalid", "Force is invalid" };
    // Pin takes slot 0 and Spring to Force take 1 to 4; Explosion, for example, is 6 - 4 + 1 = 3.
    // For the other kinds the index is meaningless and may be negative, so the condition below
    // must guard its use.
    const int index = type == Pin ? 0 : type - Spring + 1;
    if (type == Pin || (type >= Spring && type <= Force))
        qWarning() << kSource << caller << line << messages[index] << partId;
}

// The reach is a square with its border included, not a circle: with half 4, the point 14, 6 is
// still near 10, 10.
bool PhysicsLayoutGeometry::isNear(const QPointF &point, const QPointF &other, double half)
{
    return std::abs(point.x() - other.x()) <= half && std::abs(point.y() - other.y()) <= half;
}

// Returns the size and sets the offset from the part's position to its upper left corner. For a
// size of 32 by 48, case 1 gives -16, -24 and case 2 gives -16, -48; case 3 uses the origin that
// the part reports, and the rest have their position at the corner.
QSizeF PhysicsLayoutGeometry::partSize(const ScenePartData &part, QPointF *originOffset)
{
    int kind = 0;
    QPointF origin;
    const QSizeF size = part.getScenePartSize(false, -1, &kind, &origin.rx(), &origin.ry());
    switch (kind) {
    case 1: *originOffset = -QPointF(size.width() / 2, size.height() / 2); break;
    case 2: *originOffset = -QPointF(size.width() / 2, size.height()); break;
    case 3: *originOffset = -origin; break;
    default: *originOffset = QPointF(); break;
    }
    return size;
}

QPointF PhysicsLayoutGeometry::turnCentre(const ScenePartData &part, QPointF *originOffset)
{
    if (part.partType != kPartTypeObject)
        return QPointF(part.getValue("x").toDouble(), part.getValue("y").toDouble());
    const QPointF at(instanceValue(part, "x"), instanceValue(part, "y"));
    QPointF origin;
    // A start point keeps a zero offset, so its centre is simply its position. The caller may pass
    // no originOffset when it needs only the centre.
    if (!part.sceneObject.isStartPoint())
        partSize(part, &origin);
    if (originOffset)
        *originOffset = origin;
    return at + origin * 2;
}

QPointF PhysicsLayoutGeometry::getScenePos(int partId, double u, double v, double *rotation) const
{
    QSet<int> ropes;
    return scenePos(partId, u, v, rotation, &ropes, "ObjectData::getScenePos");
}

QPointF PhysicsLayoutGeometry::ropeEnd(const PhysicsRopeData &rope, int end, double *rotation, QSet<int> *ropes,
                                       const char *caller) const
{
    // The two ends store their connection under names that differ only in a trailing 1 or 2, so
    // end must be one of these.
    const QString suffix = QString::number(end);
    // An end on a placed object's sub-part follows that sub-part.
    const int subId = rope.intField("connectSubId" + suffix);
    if (subId >= 0)
        return SubPartGeometry::getScenePos(mParts, rope.intField("connectId" + suffix), subId,
                                            rope.intField("connectX" + suffix), rope.intField("connectY" + suffix),
                                            rotation);
    return scenePos(rope.intField("connectId" + suffix), rope.intField("connectX" + suffix),
                    rope.intField("connectY" + suffix), rotation, ropes, caller);
}

QPointF PhysicsLayoutGeometry::getScenePosWithSceneObject(const SceneObjectData &instance, int partId, double u,
                                                          double v, double *rotation) const
{
    if (rotation)
        *rotation = 0;
    const auto copy = instance.physicsPartList.constFind(partId);
    // An id the instance has no copy of leaves the point as it is, with the rotation already set
    // to 0.
    if (copy == instance.physicsPartList.constEnd())
        return QPointF(u, v);
    QSet<int> ropes;
    // A copied rope hangs on the instance's copies, as the instance's own parts are placed.
    return PhysicsLayoutGeometry(mParts, instance.physicsPartList)
            .partPos(*copy, u, v, rotation, &ropes, "ObjectData::getScenePosWithSceneObject");
}

// With a set of copies, ids are resolved only there, and never fall back to the layout's parts.
// The returned pointer refers into the list or the hash, so it must not be kept across a change to
// them.
const ScenePartData *PhysicsLayoutGeometry::findPart(int partId) const
{
    if (!mCopies)
        return mParts.getData(partId);
    const auto copy = mCopies->constFind(partId);
    return copy == mCopies->constEnd() ? nullptr : &*copy;
}

QPointF PhysicsLayoutGeometry::scenePos(int partId, double u, double v, double *rotation, QSet<int> *ropes,
                                        const char *caller) const
{
    // Reset first, because several paths below, such as an unknown part or an inner rope point,
    // never write it. An id without a part, like the -1 of a free end, means that u and v are
    // already layout coordinates.
    if (rotation)
        *rotation = 0;
    const ScenePartData *part = findPart(partId);
    return part ? partPos(*part, u, v, rotation, ropes, caller) : QPointF(u, v);
}

// Reads u and v by the kind of part: the offset that getScenePartOffset returns for an object, an
// offset from the centre for a body, and a point number in u for a rope, where v is ignored.
QPointF PhysicsLayoutGeometry::partPos(const ScenePartData &placed, double u, double v, double *rotation,
                                       QSet<int> *ropes, const char *caller) const
{
    const ScenePartData *part = &placed;
    const int partId = part->getId();
    if (part->partType == kPartTypeObject) {
        const QPointF at(instanceValue(*part, "x"), instanceValue(*part, "y"));
        // A start point is neither scaled nor turned, so the offset is added as it stands and the
        // rotation remains 0.
        if (part->sceneObject.isStartPoint())
            return at + QPointF(u, v);
        const double angle = instanceValue(*part, "rotation");
        if (rotation)
            *rotation = angle;
        QPointF origin;
        const QPointF centre = turnCentre(*part, &origin);
        // Scaling is a percentage, with 100 assumed when the field is missing, so 50 halves the
        // offset. It is applied before the turn, along the object's own axes.
        const QPointF turned = PointRotation::rotatePoint((u - origin.x()) * instanceValue(*part, "scalingX", 100) / 100,
                                                          (v - origin.y()) * instanceValue(*part, "scalingY", 100) / 100, 0,
                                                          0, angle);
        return centre + turned;
    }
    if (part->partType != kPartTypePhysics) {
        qWarning() << kSource << caller << "Bad partType" << part->partType;
        return QPointF();
    }
    const int type = part->physics.type;
    if (const PhysicsDiskData *body = part->physics.liveBody()) {
        const double cx = body->doubleField("x");
        const double cy = body->doubleField("y");
        const double angle = body->doubleField("rotation");
        if (rotation)
            *rotation = angle;
        // The offset is first laid out as if the body were upright and then turned with it about
        // its centre.
        return PointRotation::rotatePoint(cx + u, cy + v, cx, cy, angle);
    }
    if (type != Rope) {
        warnNoGeometry(type, partId, caller, __LINE__);
        return QPointF();
    }
    const PhysicsRopeData &record = part->physics.rope;
    const QList<QPointF> &points = record.pointList;
    // Number 0 is the first end, 1 to the list's size are the stored points, and one more is the
    // second end. A rope with 3 points therefore accepts 0 to 4.
    const int number = static_cast<int>(u);
    if (number < 0 || number > points.size() + 1) {
        qWarning() << kSource << caller << "Out of range of rope" << partId << u << number;
        return QPointF();
    }
    if (number >= 1 && number <= points.size())
        return points.at(number - 1);
    // Reached only for an end. If this rope is already on the chain being followed, its end
    // depends on itself and has no position; without the check the recursion would not finish.
    if (ropes->contains(partId)) {
        qWarning() << kSource << caller << "ropes hang on each other in a loop" << partId;
        return QPointF();
    }
    ropes->insert(partId);
    const QPointF end = ropeEnd(record, number == 0 ? 1 : 2, rotation, ropes, caller);
    // Taken out again so that the set holds just the current chain. Callers resolve both ends of a
    // rope with one set, and both may rightly pass through the same other rope.
    ropes->remove(partId);
    return end;
}

QPointF PhysicsLayoutGeometry::getScenePartOffset(int partId, double x, double y, bool *inside) const
{
    *inside = false;
    const ScenePartData *part = findPart(partId);
    // A negative id stands for the scene, which contains every point; any other unknown id is a
    // miss. Either way the point comes back unchanged.
    if (!part) {
        *inside = partId < 0;
        return QPointF(x, y);
    }
    const QPointF point(x, y);
    if (part->partType == kPartTypeObject) {
        const QPointF at(instanceValue(*part, "x"), instanceValue(*part, "y"));
        QPointF origin;
        const QSizeF size = partSize(*part, &origin);
        QPointF local;
        QPointF corner = at;
        if (part->sceneObject.isStartPoint()) {
            // The point is compared as it is, because a start point has no turn or scale to undo.
            local = point;
        } else {
            corner = at + origin;
            local = PointRotation::unscaleRotatePoint(corner.x(), corner.y(), instanceValue(*part, "rotation"),
                                                      instanceValue(*part, "scalingX", 100) / 100,
                                                      instanceValue(*part, "scalingY", 100) / 100, x, y);
        }
        *inside = corner.x() <= local.x() && local.x() < corner.x() + size.width() && corner.y() <= local.y()
                && local.y() < corner.y() + size.height();
        // Measured from the corner. The test above includes the left and top edges but not the
        // right and bottom ones, so a width of 32 covers 0 up to just below 32. The offset is
        // returned for a miss too, so callers have to look at inside.
        return local - corner;
    }
    if (part->partType != kPartTypePhysics) {
        qWarning() << kSource << "ObjectData::getScenePartOffset" << "Bad partType" << part->partType;
        return QPointF();
    }
    const int type = part->physics.type;
    if (const PhysicsDiskData *body = part->physics.liveBody()) {
        const QPointF centre(body->doubleField("x"), body->doubleField("y"));
        const double width = body->doubleField("width");
        const double height = body->doubleField("height");
        // Turning the point back lets the test use an upright box. A disk is tested by its box as
        // well, not by its ellipse.
        const QPointF local = PointRotation::unrotatePoint(centre.x(), centre.y(), body->doubleField("rotation"), x, y);
        const QPointF corner = centre - QPointF(width / 2, height / 2);
        *inside = corner.x() <= local.x() && local.x() < corner.x() + width && corner.y() <= local.y()
                && local.y() < corner.y() + height;
        // Measured from the centre, unlike the corner used for objects, because partPos adds a
        // body's offset to its centre.
        return local - centre;
    }
    if (type != Rope) {
        warnNoGeometry(type, partId, "ObjectData::getScenePartOffset", __LINE__);
        return QPointF();
    }
    const PhysicsRopeData &record = part->physics.rope;
    const double half = record.doubleField("width") / 2;
    // Starts with the rope itself, so that an end leading back to it is recognised as a loop.
    QSet<int> ropes { partId };
    const QList<QPointF> &points = record.pointList;
    const QList<QPointF> ends = { ropeEnd(record, 1, nullptr, &ropes, "ObjectData::getScenePartOffset"),
                                  ropeEnd(record, 2, nullptr, &ropes, "ObjectData::getScenePartOffset") };
    // The ends are tried before the inner points and so win where they overlap. The first end
    // answers 0, 0, which is also the result of a miss; only inside tells the two apart.
    if ((*inside = isNear(point, ends.at(0), half)))
        return QPointF();
    if ((*inside = isNear(point, ends.at(1), half)))
        return QPointF(points.size() + 1, 0);
    for (int i = 0; i < points.size(); i++) {
        // Inner points are numbered from 1, since 0 is the first end: a hit on the element at 2
        // answers 3, the number that partPos maps back to it.
        if ((*inside = isNear(point, points.at(i), half)))
            return QPointF(i + 1, 0);
    }
    return QPointF();
}

bool PhysicsLayoutGeometry::isPointOnRope(int partId, double x, double y) const
{
    const ScenePartData *part = mParts.getData(partId);
    if (!part) {
        qWarning() << kSource << "ObjectData::isPointOnRope" << "scenePartData not found" << partId;
        return false;
    }
    if (part->partType != kPartTypePhysics) {
        qWarning() << kSource << "ObjectData::isPointOnRope" << "partType not physics" << partId;
        return false;
    }
    const PhysicsRopeData *rope = part->physics.liveRope();
    if (!rope) {
        qWarning() << kSource << "ObjectData::isPointOnRope" << "type not rope" << partId;
        return false;
    }
    QSet<int> ropes { partId };
    // The stored list has only the inner points, so both ends are resolved here and handed over to
    // complete the line.
    return rope->isPointOnRope(QPointF(x, y), ropeEnd(*rope, 1, nullptr, &ropes, "ObjectData::isPointOnRope"),
                               ropeEnd(*rope, 2, nullptr, &ropes, "ObjectData::isPointOnRope"));
}

bool PhysicsLayoutGeometry::isConnectCandidate(const ScenePartData &part, const ConnectFilter &filter) const
{
    const int id = part.getId();
    if (part.layerIndex != filter.layerIndex || id == filter.excludedId1
        || id == filter.excludedId2)
        return false;
    if (part.partType == kPartTypeObject) {
        if (part.sceneObject.isStartPoint())
            return false;
        // The physics check is an optional callback; when it is not set, any placed object other
        // than a start point qualifies.
        return !filter.withoutPhysics || !filter.withoutPhysics(part.sceneObject.objectId());
    }
    if (part.partType != kPartTypePhysics)
        return false;
    const int type = part.physics.type;
    // A rope can be a target only for another rope, while disks and rectangles accept every
    // attaching kind.
    return type == Disk || type == Rectangle || (type == Rope && filter.attachingType == Rope);
}

// A rope end never attaches to the point of a rope that hangs on that very point.
bool PhysicsLayoutGeometry::isOwnRopeEnd(const ScenePartData &part, const QPointF &local,
                                         const ConnectFilter &filter) const
{
    const PhysicsRopeData *record = part.partType == kPartTypePhysics ? part.physics.liveRope() : nullptr;
    if (filter.attachingType != Rope || !record)
        return false;
    // For a rope, getScenePartOffset puts the number of the hit point into x, so local is not a
    // distance here.
    const int number = static_cast<int>(local.x());
    const int last = record->pointList.size() + 1;
    auto hangsOn = [&](const QString &end) {
        // Both the part and the point number must agree; a rope that hangs on another point of the
        // dragged rope is still a valid target.
        return record->intField("connectId" + end) == filter.excludedId2
                && record->intField("connectX" + end) == filter.draggedPoint;
    };
    // Only the two ends can hang on something, so a hit on an inner point is not refused.
    return (number == 0 && hangsOn("1")) || (number == last && hangsOn("2"));
}

void PhysicsLayoutGeometry::findConnectTarget(const ConnectFilter &filter, double x, double y, ConnectHit *first,
                                              ConnectHit *second) const
{
    *first = { false, -1, QPointF(x, y) };
    *second = *first;
    // Walks from the last item to the first, so later items take precedence, and stops once a
    // second target is found.
    for (int i = mParts.items.size() - 1; i >= 0 && !second->hit; i--) {
        const ScenePartData &part = *mParts.items.at(i);
        if (!isConnectCandidate(part, filter))
            continue;
        bool inside = false;
        const QPointF local = getScenePartOffset(part.getId(), x, y, &inside);
        // The number of the hit point is needed to recognise a rope's own end, so the hit test has
        // to come first.
        if (!inside || isOwnRopeEnd(part, local, filter))
            continue;
        // The place the other end holds takes the first hit without a part, as on a scene: the
        // end stays free instead of falling through to what lies under it.
        if (holdsOtherEnd(part, local, filter)) {
            // Only the flag is set: if nothing was hit before, the id remains -1, and a part found
            // earlier is kept. Later hits then go to second.
            first->hit = true;
            continue;
        }
        ConnectHit *hit = first->hit ? second : first;
        *hit = { true, part.getId(), local };
    }
}

// The part the other end hangs on, or the end of a rope that hangs where the other end does.
bool PhysicsLayoutGeometry::holdsOtherEnd(const ScenePartData &part, const QPointF &local,
                                          const ConnectFilter &filter) const
{
    // The other end is free, so there is no place it could occupy.
    if (filter.otherConnectId < 0)
        return false;
    if (part.getId() == filter.otherConnectId)
        return true;
    const PhysicsRopeData *record = part.partType == kPartTypePhysics ? part.physics.liveRope() : nullptr;
    if (filter.attachingType != Rope || !record)
        return false;
    const int number = static_cast<int>(local.x());
    // Two rope ends share a place when they hang on the same part at the same point number, even
    // though this rope is a different part from the one the other end names.
    auto holds = [&](const QString &end) {
        return record->intField("connectId" + end) == filter.otherConnectId
                && record->intField("connectX" + end) == filter.otherConnectX;
    };
    return (number == 0 && holds("1")) || (number == record->pointList.size() + 1 && holds("2"));
}

QVariant PhysicsLayoutGeometry::getScenePartDataValue(int partId, const QString &property) const
{
    if (partId < 0 && property == "name")
        return QCoreApplication::translate("ObjectData", "(Scene)");
    // The folder flag belongs to the tree node and not to the part's data, so it is answered
    // before the part is looked up.
    if (property == "folder") {
        if (const TreeItem<ScenePartData> *node = mParts.getTreeItem(partId))
            return node->folder;
        qWarning() << kSource << "ObjectData::getScenePartDataValue" << "ScenePart treeItem not found" << partId;
        return false;
    }
    const ScenePartData *part = mParts.getData(partId);
    // An unknown part answers with the value of a default-constructed one, so callers need no case
    // of their own for a missing part.
    return part ? part->getValue(property) : ScenePartData().getValue(property);
}
