#include "SubPartGeometry.h"

#include "ObjectData.h"
#include "PhysicsLayoutGeometry.h"
#include "ProjectData.h"
#include "quick/Gui.h"
#include "tool/PointRotation.h"

#include <QDebug>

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

QPointF getScenePos(TreeDataTemplate<ScenePartData> &parts, int partId, int subId, double u, double v,
                    double *rotation)
{
    const ScenePartData *part = subId >= 0 ? parts.getData(partId) : nullptr;
    if (!part || part->partType != Gui::PartTypeObject || part->sceneObject.isStartPoint())
        return PhysicsLayoutGeometry(parts).getScenePos(partId, u, v, rotation);
    double subRotation = 0.0;
    const QPointF local = subPartPos(*part, subId, u, v, &subRotation);
    const QPointF at = PhysicsLayoutGeometry(parts).getScenePos(partId, local.x(), local.y(), rotation);
    if (rotation)
        *rotation += subRotation;
    return at;
}

} // namespace SubPartGeometry
