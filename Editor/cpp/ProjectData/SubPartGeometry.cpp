/*
 * Turns a point on a sub-part into a scene position in two steps: first through the object's
 * layout, then through the placement of the instance. Without a usable sub-part, the point goes
 * through the second step alone.
 */
#include "SubPartGeometry.h"

#include "PhysicsLayoutGeometry.h"
#include "ProjectData.h"
#include "quick/Gui.h"

namespace SubPartGeometry {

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
    // Shifts the layout point to be measured from the picture's corner: (10, 5) with an origin of
    // (-16, -16) becomes (26, 21).
    const QPointF local = part->getScenePos(subId, u, v, &subRotation) - origin;
    const QPointF at = PhysicsLayoutGeometry(parts).getScenePos(partId, local.x(), local.y(), rotation);
    // The instance's rotation is already in place, so 30 plus a sub-part's 15 gives 45.
    if (rotation)
        *rotation += subRotation;
    return at;
}

PartEnd PartEnd::of(const ScenePartData &joint, const QString &prefix, const QString &suffix)
{
    const QVariant subId = joint.getValue(prefix + "SubId" + suffix);
    return { joint.getValue(prefix + "Id" + suffix).toInt(), subId.isValid() ? subId.toInt() : -1,
             QPointF(joint.getValue(prefix + "X" + suffix).toDouble(), joint.getValue(prefix + "Y" + suffix).toDouble()) };
}

} // namespace SubPartGeometry
