#ifndef PHYSICSPARTPICTURES_H
#define PHYSICSPARTPICTURES_H

#include "ScenePicture.h"

#include <QPointF>
#include <QRectF>
#include <QSize>

#include <functional>

class ProjectData;
class ScenePartData;

// The pictures of physics parts, slopes and loops, in scene dots: bodies, joints, ropes and
// springs in their colour or under their image laid out by its placement type, explosions and
// forces as their icons (a force with its attractive or repulsive mark over it), a slope as its
// line with its passability mark at half size in the middle and a loop as its path, the lines in
// bounded tiles however far they reach. The parts of a placed object are carried by its place and
// turn (the owner).
class PhysicsPartPictures
{
public:
    // Where the point (x, y) of a connected part lies on the plane; the part's rotation goes to
    // the last argument.
    using Position = std::function<QPointF(int partId, int subId, double x, double y, double *rotation)>;

    PhysicsPartPictures(ProjectData &project, Position position, const QTransform &owner = QTransform());

    QVector<ScenePicture> physics(const ScenePartData &part) const;
    // A slope or a loop, its line `lineDots` thick inside `area`; none for the other kinds.
    static QVector<ScenePicture> others(const ScenePartData &part, int lineDots, const QRectF &area);

    // The image laid over a size: placement type 0 at its own size from the top-left corner, 2
    // tiled, 3 at `scaling` times its size, the edge pixels stretched beyond it in 0 and 3. The
    // picture covers `dots` (its own size when empty): a part too large for one picture keeps its
    // image's scale in a picture of fewer pixels than dots.
    static QImage laidOut(const QImage &image, const QSize &size, int placementType, double scaling,
                          const QSizeF &dots = QSizeF());
    // A built-in icon by file name, loaded once, so that every part shares its texture.
    static QImage icon(const QString &name);
    // The image at half its opacity: the ghost of a part about to be placed.
    static QImage halfOpacity(const QImage &image);

private:
    struct Look;
    Look look(const ScenePartData &part) const;
    QPointF end(const ScenePartData &part, const QString &prefix, const QString &suffix, double *rotation) const;
    // The quad of the size with its anchor: (anchor.x, anchor.y) of its size lies at the centre,
    // turned by the rotation and moved by the offset along the turned axes.
    ScenePicture quad(const Look &look, const QPointF &centre, const QSizeF &size, const QPointF &offset,
                      double rotation, double anchorY) const;
    // The quad along the line from a to b, "width" wide and as long as the line and the width;
    // the image is laid over the quad of the given length.
    ScenePicture strip(const Look &look, const QPointF &a, const QPointF &b, double width, const QPointF &offset,
                       double laidLength) const;
    ScenePicture placed(const ScenePicture &picture) const;

    ProjectData &mProject;
    Position mPosition;
    QTransform mOwner;
};

#endif // PHYSICSPARTPICTURES_H
