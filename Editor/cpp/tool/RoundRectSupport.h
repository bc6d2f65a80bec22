#ifndef ROUNDRECTSUPPORT_H
#define ROUNDRECTSUPPORT_H

#include <QVector3D>

// The outline of a box with rounded corners, parametrised by a position from 0 to
// 3600 that runs clockwise once around it, 900 per side, starting at the middle of
// the top-left corner. Links between boxes store their ends as such positions.
// y grows downwards; the box holds left <= x < left + width, top <= y < top + height.
class RoundRectSupport
{
public:
    // The position where the ray from origin towards aim first meets the outline; when
    // the ray misses the box, the outline point nearest in direction on the box's side
    // of the ray. -1 when there is none, when origin equals aim, or for an empty box.
    static int calcEndPointFactor(int left, int top, int width, int height, float radius, const QVector3D &origin,
                                  const QVector3D &aim);
    // The outline point at the position. A negative position means the point where
    // the line from the box centre towards target leaves the box (the centre itself
    // when target lies inside).
    static QVector3D getCrossPoint(int left, int top, int width, int height, float radius, const QVector3D &target,
                                   int position);
    // The outward unit normal at the position; a negative position as for
    // getCrossPoint, with (0, 0, 0) when target lies inside.
    static QVector3D getEndPointNormal(int left, int top, int width, int height, float radius,
                                       const QVector3D &target, int position);
};

#endif // ROUNDRECTSUPPORT_H
