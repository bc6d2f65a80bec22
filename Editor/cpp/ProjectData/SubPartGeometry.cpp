#include "SubPartGeometry.h"

#include "ObjectData.h"
#include "PhysicsLayoutGeometry.h"
#include "ProjectData.h"
#include "quick/Gui.h"
#include "tool/PointRotation.h"

#include <QDebug>

#include <cmath>

namespace SubPartGeometry {

QPointF subPartPos(const ScenePartData &instance, int subId, double u, double v, double *rotation)
{
    *rotation = 0.0;
    const SceneObjectData &record = instance.sceneObject;
    if (!record.physicsPartList.isEmpty()) {
        const auto copy = record.physicsPartList.constFind(subId);
        if (copy == record.physicsPartList.constEnd())
            return QPointF(u, v);
        const bool physics = copy->partType == Gui::PartTypePhysics;
        if (const PhysicsDiskData *body = physics ? copy->physics.liveBody() : nullptr) {
            const double cx = body->doubleField("x");
            const double cy = body->doubleField("y");
            *rotation = body->doubleField("rotation");
            return PointRotation::rotatePoint(cx + u, cy + v, cx, cy, *rotation);
        }
        const PhysicsRopeData *rope = physics ? copy->physics.liveRope() : nullptr;
        const int number = static_cast<int>(u);
        if (rope && number >= 1 && number <= rope->pointList.size())
            return rope->pointList.at(number - 1);
    }
    // Without copies, and for what the copies cannot answer alone, the object's own layout.
    ProjectData *project = ProjectData::instance();
    ObjectData *object = project ? project->collection<ObjectData>().getData(record.objectId()) : nullptr;
    if (!object) {
        qWarning() << "cpp/ProjectData/SubPartGeometry" << "ScenePartData::getScenePos" << "objectData not found"
                   << record.objectId();
        return QPointF();
    }
    return PhysicsLayoutGeometry(object->physicsPartList).getScenePos(subId, u, v, rotation);
}

QPointF subPartOffset(const ScenePartData &instance, int subId, double x, double y, bool *hit)
{
    *hit = false;
    const SceneObjectData &record = instance.sceneObject;
    if (record.physicsPartList.isEmpty()) {
        ProjectData *project = ProjectData::instance();
        ObjectData *object = project ? project->collection<ObjectData>().getData(record.objectId()) : nullptr;
        if (!object) {
            qWarning() << "cpp/ProjectData/SubPartGeometry" << "ScenePartData::getScenePartOffset"
                       << "objectData not found" << record.objectId();
            return QPointF();
        }
        return PhysicsLayoutGeometry(object->physicsPartList).getScenePartOffset(subId, x, y, hit);
    }
    const auto copy = record.physicsPartList.constFind(subId);
    if (copy == record.physicsPartList.constEnd()) {
        *hit = subId < 0;
        return QPointF(x, y);
    }
    const bool physics = copy->partType == Gui::PartTypePhysics;
    if (const PhysicsDiskData *body = physics ? copy->physics.liveBody() : nullptr) {
        const double cx = body->doubleField("x");
        const double cy = body->doubleField("y");
        const double w = body->doubleField("width");
        const double h = body->doubleField("height");
        const QPointF u = PointRotation::unrotatePoint(cx, cy, body->doubleField("rotation"), x, y);
        *hit = cx - w / 2 <= u.x() && u.x() < cx - w / 2 + w && cy - h / 2 <= u.y() && u.y() < cy - h / 2 + h;
        return u - QPointF(cx, cy);
    }
    if (const PhysicsRopeData *rope = physics ? copy->physics.liveRope() : nullptr) {
        const double half = rope->doubleField("width") / 2;
        const auto near = [&](const QPointF &p) { return std::abs(x - p.x()) <= half && std::abs(y - p.y()) <= half; };
        double rotation = 0.0;
        const int n = rope->pointList.size();
        const QList<QPointF> ends { subPartPos(instance, subId, 0, 0, &rotation),
                                    subPartPos(instance, subId, n + 1, 0, &rotation) };
        if (near(ends[0]) || near(ends[1])) {
            *hit = true;
            return QPointF(near(ends[0]) ? 0 : n + 1, 0);
        }
        for (int k = 0; k < n; k++) {
            if (near(rope->pointList[k])) {
                *hit = true;
                return QPointF(k + 1, 0);
            }
        }
        return QPointF();
    }
    qWarning() << "cpp/ProjectData/SubPartGeometry" << "ScenePartData::getScenePartOffset" << "Bad partType"
               << copy->partType;
    return QPointF();
}

QPointF getScenePos(TreeDataTemplate<ScenePartData> &parts, int partId, int subId, double u, double v,
                    double *rotation)
{
    const ScenePartData *part = subId >= 0 ? parts.getData(partId) : nullptr;
    if (!part || part->partType != Gui::PartTypeObject || part->sceneObject.isStartPoint())
        return PhysicsLayoutGeometry(parts).getScenePos(partId, u, v, rotation);
    double subRotation = 0.0;
    // The object's layout is laid about the instance's position, the instance's own local points
    // about its picture's corner.
    QPointF origin;
    PhysicsLayoutGeometry::partSize(*part, &origin);
    const QPointF local = subPartPos(*part, subId, u, v, &subRotation) - origin;
    const QPointF at = PhysicsLayoutGeometry(parts).getScenePos(partId, local.x(), local.y(), rotation);
    if (rotation)
        *rotation += subRotation;
    return at;
}

} // namespace SubPartGeometry
