#ifndef SUBPARTGEOMETRY_H
#define SUBPARTGEOMETRY_H

#include "ScenePartData.h"
#include "TreeItem.h"

#include <QPointF>

// Where a point of a placed object's sub-part lies on the plane of its parts: the sub-part is
// a part of its object's physics layout, or of the instance's own copies of it, and follows
// the instance's placement. A sub id of -1, or a part that is no placed object, names the
// part itself.
namespace SubPartGeometry {

QPointF getScenePos(TreeDataTemplate<ScenePartData> &parts, int partId, int subId, double u, double v,
                    double *rotation = nullptr);

// Where one end of a joint or force holds on a part: its "<prefix>Id<suffix>",
// "<prefix>SubId<suffix>" (-1 when absent), "<prefix>X<suffix>" and "<prefix>Y<suffix>".
struct PartEnd {
    int partId;
    int subId;
    QPointF local;

    static PartEnd of(const ScenePartData &joint, const QString &prefix, const QString &suffix = QString());
};

} // namespace SubPartGeometry

#endif // SUBPARTGEOMETRY_H
