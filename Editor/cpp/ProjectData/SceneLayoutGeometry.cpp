/*
 * Converts between scene points and positions on a scene part, in both directions. scenePos turns
 * a part id, sub id and local position into a scene point, and calls itself through ropeEnd when a
 * rope hangs on another part; getScenePartOffset takes a scene point and gives the local position
 * and whether the part was hit. What x and y mean depends on the part: an offset from the centre
 * of a disk or rectangle body, a point index on a rope, an offset within a placed object. Physics
 * parts inside an object are left to PhysicsLayoutGeometry.
 */
#include "SceneLayoutGeometry.h"

#include "ObjectData.h"
#include "PhysicsLayoutGeometry.h"
#include "ProjectData.h"
#include "SceneData.h"
#include "quick/Gui.h"
#include "tool/PointRotation.h"

#include <QDebug>
#include <QSizeF>

#include <algorithm>
#include <cmath>

namespace {

const char *const kSource = "cpp/ProjectData/SceneLayoutGeometry";

double number(const ScenePartData &part, const char *key, double fallback = 0.0)
{
    return PhysicsLayoutGeometry::instanceValue(part, key, fallback);
}

bool inside(const QPointF &point, const QPointF &corner, double width, double height)
{
    // The left and top edges belong to the box, the right and bottom ones do not: a width of 32
    // from x 0 covers 0 up to but not including 32, so boxes side by side never both match.
    return corner.x() <= point.x() && point.x() < corner.x() + width && corner.y() <= point.y()
            && point.y() < corner.y() + height;
}

ObjectData *objectOf(const ScenePartData &part)
{
    ProjectData *project = ProjectData::instance();
    return project ? project->collection<ObjectData>().getData(part.sceneObject.objectId()) : nullptr;
}

// The physics layout a placed object is reached through: its own copies when it has them,
// else its object's parts.
class InstanceLayout
{
public:
    explicit InstanceLayout(const ScenePartData &part)
    {
        if (part.sceneObject.physicsPartList.isEmpty()) {
            ObjectData *object = objectOf(part);
            mParts = object ? &object->physicsPartList : nullptr;
            return;
        }
        // The instance keeps its copies by value in a map, while PhysicsLayoutGeometry reads a
        // TreeDataTemplate, so they are copied into one for the time of the query.
        for (const ScenePartData &copy : part.sceneObject.physicsPartList)
            mCopies.appendData(new ScenePartData(copy));
        mParts = &mCopies;
    }

    TreeDataTemplate<ScenePartData> *parts() const { return mParts; }

private:
    TreeDataTemplate<ScenePartData> mCopies;
    // Points at mCopies or into the object, and is null when the instance has no copies and its
    // object is missing. The layout must therefore not outlive the object.
    TreeDataTemplate<ScenePartData> *mParts = nullptr;
};

} // namespace

QPointF SceneLayoutGeometry::getScenePos(int scenePartId, int subId, double x, double y, double *rotation) const
{
    // Each query starts with an empty set, which collects the ropes being followed.
    QSet<int> ropes;
    return scenePos(scenePartId, subId, x, y, rotation, &ropes);
}

QPointF SceneLayoutGeometry::scenePos(int scenePartId, int subId, double x, double y, double *rotation,
                                      QSet<int> *ropes) const
{
    // Set first, so that the paths which find no turned part still leave a defined angle.
    if (rotation)
        *rotation = 0;
    const ScenePartData *part = mScene.scenePartList.getData(scenePartId);
    // Without a part the position already is a scene point. This also serves rope ends whose
    // connection id names no part.
    if (!part)
        return QPointF(x, y);
    if (part->partType == Gui::PartTypeObject)
        return instancePos(*part, subId, x, y, rotation);
    if (part->partType != Gui::PartTypePhysics) {
        qWarning() << kSource << "SceneData::getScenePos" << __LINE__ << "Bad partType" << part->partType;
        return QPointF();
    }
    if (const PhysicsDiskData *body = part->physics.liveBody()) {
        const double cx = body->doubleField("x");
        const double cy = body->doubleField("y");
        if (rotation)
            *rotation = body->doubleField("rotation");
        // The local position counts from the centre: with centre (100, 50) and no rotation, (10,
        // 5) gives (110, 55).
        return PointRotation::rotatePoint(cx + x, cy + y, cx, cy, body->doubleField("rotation"));
    }
    const PhysicsRopeData *rope = part->physics.liveRope();
    if (!rope) {
        PhysicsLayoutGeometry::warnNoGeometry(part->physics.type, scenePartId, "SceneData::getScenePos", __LINE__);
        return QPointF();
    }
    // On a rope x is an index and y is not used. With 3 inner points, 0 is the first end, 1 to 3
    // are the inner points and 4 is the second end, so x = 2 reads pointList.at(1).
    const int count = rope->pointList.size();
    const int index = static_cast<int>(x);
    if (index < 0 || index >= count + 2) {
        qWarning() << kSource << "SceneData::getScenePos" << __LINE__ << "Out of range of rope" << scenePartId << x
                   << index;
        return QPointF();
    }
    if (index >= 1 && index <= count)
        return rope->pointList.at(index - 1);
    // A rope that hangs, through other ropes, on itself has no end to find.
    if (ropes->contains(scenePartId)) {
        qWarning() << kSource << "SceneData::getScenePos" << __LINE__ << "ropes hang on each other in a loop"
                   << scenePartId;
        return QPointF();
    }
    // Marked only while its end is being followed. If rope 5 hangs on rope 6 and rope 6 on rope 5,
    // the second arrival at 5 finds the mark and stops the recursion.
    ropes->insert(scenePartId);
    const QPointF end = ropeEnd(*part, index == 0 ? 1 : 2, rotation, ropes);
    ropes->remove(scenePartId);
    return end;
}

QPointF SceneLayoutGeometry::ropeEnd(const ScenePartData &part, int end, double *rotation, QSet<int> *ropes) const
{
    const PhysicsRopeData &rope = part.physics.rope;
    const QString suffix = QString::number(end);
    // The rope stores what each end hangs on, not where it is, so the place is worked out anew
    // from the other part and follows it when that moves. For end 1 the fields are connectId1,
    // connectSubId1, connectX1 and connectY1.
    return scenePos(rope.intField("connectId" + suffix), rope.intField("connectSubId" + suffix),
                    rope.intField("connectX" + suffix), rope.intField("connectY" + suffix), rotation, ropes);
}

QPointF SceneLayoutGeometry::instancePos(const ScenePartData &part, int subId, double x, double y,
                                         double *rotation) const
{
    const QPointF at(number(part, "x"), number(part, "y"));
    // A start point is neither turned nor scaled, so its offset is simply added.
    if (part.sceneObject.isStartPoint())
        return at + QPointF(x, y);
    QPointF origin;
    PhysicsLayoutGeometry::partSize(part, &origin);
    QPointF local(x, y);
    if (subId >= 0) {
        const InstanceLayout layout(part);
        // A position on a physics part is first resolved within the object's layout. The origin is
        // taken off here because the return adds it again: unturned and at scaling 100, layout
        // point (20, 30) ends up at the instance's place plus (20, 30). With no layout the given
        // offset is used as it stands.
        local = layout.parts() ? PhysicsLayoutGeometry(*layout.parts()).getScenePos(subId, x, y) - origin : local;
    }
    const double angle = number(part, "rotation");
    if (rotation)
        *rotation = angle;
    const QPointF corner = at + origin;
    return PointRotation::scaleRotatePoint(at.x() + local.x(), at.y() + local.y(), corner.x(), corner.y(), angle,
                                           number(part, "scalingX", 100) / 100, number(part, "scalingY", 100) / 100)
            + origin;
}

QPointF SceneLayoutGeometry::getScenePartOffset(int scenePartId, double x, double y, bool *hit, int connectingType,
                                                int *physicsPartId) const
{
    *hit = false;
    if (physicsPartId)
        *physicsPartId = -1;
    ScenePartData *part = mScene.scenePartList.getData(scenePartId);
    // A negative id stands for the scene itself, which every point hits. An id of 0 or more
    // without a part is a miss, though the point is returned all the same.
    if (!part) {
        *hit = scenePartId < 0;
        return QPointF(x, y);
    }
    const QPointF point(x, y);
    if (part->partType == Gui::PartTypeObject)
        return instanceOffset(*part, x, y, hit, connectingType, physicsPartId);
    if (part->partType != Gui::PartTypePhysics) {
        qWarning() << kSource << "SceneData::getScenePartOffset" << __LINE__ << "Bad partType" << part->partType;
        return QPointF();
    }
    if (const PhysicsDiskData *body = part->physics.liveBody()) {
        const QPointF centre(body->doubleField("x"), body->doubleField("y"));
        const double width = body->doubleField("width");
        const double height = body->doubleField("height");
        // The point is turned back instead of turning the box, so a plain upright test is enough.
        // With centre (100, 50), size 40x20 and no rotation, (110, 55) lies in the box from (80,
        // 40) to (120, 60) and gives offset (10, 5), the form scenePos takes. Disks are tested by
        // this box too.
        const QPointF local = PointRotation::unrotatePoint(centre.x(), centre.y(), body->doubleField("rotation"), x, y);
        *hit = inside(local, centre - QPointF(width / 2, height / 2), width, height);
        return local - centre;
    }
    const PhysicsRopeData *rope = part->physics.liveRope();
    if (!rope) {
        PhysicsLayoutGeometry::warnNoGeometry(part->physics.type, scenePartId, "SceneData::getScenePartOffset", __LINE__);
        return QPointF();
    }
    const double half = rope->doubleField("width") * 0.5;
    const int count = rope->pointList.size();
    // Each test stores its result in hit, so a match leaves true and a full miss leaves false. The
    // first end and a miss both return (0, 0), so the caller has to look at hit. The ends are
    // tried before the inner points.
    if ((*hit = PhysicsLayoutGeometry::isNear(point, getScenePos(scenePartId, -1, 0, 0), half)))
        return QPointF();
    if ((*hit = PhysicsLayoutGeometry::isNear(point, getScenePos(scenePartId, -1, count + 1, 0), half)))
        return QPointF(count + 1, 0);
    for (int i = 0; i < count; i++) {
        if ((*hit = PhysicsLayoutGeometry::isNear(point, rope->pointList.at(i), half)))
            return QPointF(i + 1, 0);
    }
    return QPointF();
}

QPointF SceneLayoutGeometry::instanceOffset(ScenePartData &part, double x, double y, bool *hit, int connectingType,
                                            int *physicsPartId) const
{
    const QPointF at(number(part, "x"), number(part, "y"));
    QPointF origin;
    const QSizeF size = PhysicsLayoutGeometry::partSize(part, &origin);
    if (part.sceneObject.isStartPoint()) {
        *hit = inside(QPointF(x, y), at, size.width(), size.height());
        return QPointF(x, y) - at;
    }
    const QPointF corner = at + origin;
    const double angle = number(part, "rotation");
    // The pointer position with both turn and scaling undone, for the test against the object's
    // image.
    const QPointF scaled = PointRotation::unscaleRotatePoint(corner.x(), corner.y(), angle,
                                                             number(part, "scalingX", 100) / 100,
                                                             number(part, "scalingY", 100) / 100, x, y);
    // Here only the turn is undone, with scale 1, and the result counts from the instance's place:
    // the coordinates handed to the physics parts.
    const QPointF unscaled = PointRotation::unscaleRotatePoint(corner.x(), corner.y(), angle, 1, 1, x, y) - at;
    ObjectData *object = objectOf(part);
    QList<ScenePartData *> candidates;
    if (object) {
        // The priorities follow the order of the object's layout, so that later parts lie on top.
        QMap<int, ScenePartData> &copies = part.sceneObject.physicsPartList;
        int rank = 0;
        for (ScenePartData *physicsPart : object->physicsPartList.items) {
            // Without copies the object's own parts are ranked and tested; otherwise the ranks go
            // to the copies with matching ids. Either way the query writes new priorities into
            // project data.
            if (copies.isEmpty()) {
                physicsPart->setPriority(false, -1, rank++);
                candidates.append(physicsPart);
            } else if (copies.contains(physicsPart->getId())) {
                copies[physicsPart->getId()].setPriority(false, -1, rank++);
            }
        }
        // A copy whose part has left the object is still placed with the instance.
        for (ScenePartData &copy : copies)
            candidates.append(&copy);
    }
    // Highest priority first, so that the loop below can stop at the first hit, which is the
    // topmost part. Parts of equal priority keep their order.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const ScenePartData *a, const ScenePartData *b) { return a->priority > b->priority; });
    const InstanceLayout layout(part);
    for (const ScenePartData *candidate : qAsConst(candidates)) {
        if (candidate->partType == Gui::PartTypePhysics) {
            const int type = candidate->physics.type;
            // Disks and rectangles can always be hit, a rope only while a rope is being connected.
            // Other physics types are passed over, while parts that are not physics parts go on to
            // the tests below.
            const bool tested = type == Gui::PhysicsTypeDisk || type == Gui::PhysicsTypeRectangle
                    || (type == Gui::PhysicsTypeRope && connectingType == Gui::PhysicsTypeRope);
            if (!tested)
                continue;
        }
        // This id stands for the object's own image. A hit on it leaves physicsPartId at the -1
        // set by getScenePartOffset, which tells it from a hit on a physics part.
        if (candidate->getId() == ObjectData::kSelfPhysicsPartId) {
            if (inside(scaled, corner, size.width(), size.height())) {
                *hit = true;
                return scaled - corner;
            }
            continue;
        }
        bool found = false;
        // Candidates exist only when the object does, so parts() is not null here. The offset
        // comes back in the form that part uses, such as a point index for a rope.
        const QPointF offset = PhysicsLayoutGeometry(*layout.parts()).getScenePartOffset(candidate->getId(), unscaled.x(),
                                                                                           unscaled.y(), &found);
        if (found) {
            *hit = true;
            if (physicsPartId)
                *physicsPartId = candidate->getId();
            return offset;
        }
    }
    // An instance of an object that no longer exists is tested by its image alone.
    *hit = !object && inside(scaled, corner, size.width(), size.height());
    // Returned for a miss as well, so the value means a hit only together with hit.
    return scaled - corner;
}

bool SceneLayoutGeometry::isPointOnRope(int scenePartId, double x, double y) const
{
    const ScenePartData *part = mScene.scenePartList.getData(scenePartId);
    // The order matters: each test relies on the one before, so a missing part is never read.
    const char *failure = !part ? "scenePartData not found"
            : part->partType != Gui::PartTypePhysics ? "partType not physics"
            : !part->physics.liveRope() ? "type not rope" : nullptr;
    if (failure) {
        qWarning() << kSource << "SceneData::isPointOnRope" << __LINE__ << failure << scenePartId;
        return false;
    }
    const int count = part->physics.rope.pointList.size();
    // The rope's list holds only its inner points. The two ends, index 0 and count + 1, depend on
    // what the rope hangs on, so they are worked out here and passed along.
    return part->physics.rope.isPointOnRope(QPointF(x, y), getScenePos(scenePartId, -1, 0, 0),
                                            getScenePos(scenePartId, -1, count + 1, 0));
}
