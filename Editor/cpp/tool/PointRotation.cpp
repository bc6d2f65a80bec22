#include "PointRotation.h"

#include <cmath>

namespace PointRotation {

namespace {

const double kRadiansPerDegree = M_PI / 180.0;

// A scale read from data may be zero.
double unscaled(double offset, double scale)
{
    return scale != 0.0 ? offset / scale : offset;
}

} // namespace

QPointF rotatePoint(double px, double py, double cx, double cy, double angle)
{
    const double a = angle * kRadiansPerDegree;
    const double c = std::cos(a);
    const double s = std::sin(a);
    return QPointF(c * (px - cx) - s * (py - cy) + cx, c * (py - cy) + s * (px - cx) + cy);
}

QPointF unrotatePoint(double cx, double cy, double angle, double px, double py)
{
    return rotatePoint(px, py, cx, cy, -angle);
}

QPointF scaleRotatePoint(double px, double py, double cx, double cy, double angle, double sx, double sy)
{
    const double a = angle * kRadiansPerDegree;
    const double dx = (px - cx) * sx;
    const double dy = (py - cy) * sy;
    return QPointF(dx * std::cos(a) - dy * std::sin(a) + cx, dy * std::cos(a) + dx * std::sin(a) + cy);
}

QPointF unscaleRotatePoint(double cx, double cy, double angle, double sx, double sy, double px, double py)
{
    const QPointF turned = rotatePoint(px, py, cx, cy, -angle);
    return QPointF(unscaled(turned.x() - cx, sx) + cx, unscaled(turned.y() - cy, sy) + cy);
}

} // namespace PointRotation
