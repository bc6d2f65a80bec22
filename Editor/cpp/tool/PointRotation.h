#ifndef POINTROTATION_H
#define POINTROTATION_H

#include <QPointF>

// Turning points about a centre on the layout planes (x right, y down, angles in degrees,
// positive from the x axis toward the y axis), with and without scaling.
namespace PointRotation {

QPointF rotatePoint(double px, double py, double cx, double cy, double angle);
// Turns the point back by the angle.
QPointF unrotatePoint(double cx, double cy, double angle, double px, double py);
// Scales the offset from the centre first, then turns it.
QPointF scaleRotatePoint(double px, double py, double cx, double cy, double angle, double sx, double sy);
// Undoes scaleRotatePoint: turns back first, then divides by the scales (a zero scale leaves
// that offset unscaled rather than dividing by it).
QPointF unscaleRotatePoint(double cx, double cy, double angle, double sx, double sy, double px, double py);

} // namespace PointRotation

#endif // POINTROTATION_H
