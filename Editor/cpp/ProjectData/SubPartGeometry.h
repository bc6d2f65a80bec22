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

} // namespace SubPartGeometry

#endif // SUBPARTGEOMETRY_H
