#ifndef ITEMINFO_H
#define ITEMINFO_H

#include <QPointF>
#include <QVector>

#include <cmath>

// The place and shape of one focusable thing on a canvas: a frame of width x height scaled by
// scalingX / scalingY percent, whose pivot (centerX, centerY from the unscaled top-left corner)
// lies at (x, y), turned clockwise on the screen by rotation degrees about the pivot.
struct ItemInfo {
    bool valid = false;
    double x = 0;
    double y = 0;
    double width = 1;
    double height = 1;
    double centerX = 0;
    double centerY = 0;
    double scalingX = 100;
    double scalingY = 100;
    double rotation = 0;
    double offsetX = 0;
    double offsetY = 0;

    double scaledWidth() const { return width * scalingX / 100; }
    double scaledHeight() const { return height * scalingY / 100; }
    QPointF scaledCenter() const { return QPointF(centerX * scalingX / 100, centerY * scalingY / 100); }

    // A vector turned by degrees, y growing downwards.
    static QPointF rotated(const QPointF &v, double degrees)
    {
        const double t = degrees * M_PI / 180.0;
        return QPointF(std::cos(t) * v.x() - std::sin(t) * v.y(), std::cos(t) * v.y() + std::sin(t) * v.x());
    }
    // The frame point (a, b), 0 <= a <= scaledWidth(), on the canvas.
    QPointF framePoint(double a, double b) const
    {
        return QPointF(x, y) + rotated(QPointF(a, b) - scaledCenter(), rotation);
    }
    // The canvas point in the frame's own coordinates, turned back about the pivot.
    QPointF local(const QPointF &p) const { return rotated(p - QPointF(x, y), -rotation) + scaledCenter(); }
    // Whether the canvas point lies inside the frame.
    bool contains(const QPointF &p) const
    {
        const QPointF at = local(p);
        return at.x() >= 0 && at.x() < scaledWidth() && at.y() >= 0 && at.y() < scaledHeight();
    }
    // Whether the canvas point lies within tolerance screen pixels of the frame's outline, the
    // frame being drawn scaling pixels a unit.
    bool nearOutline(const QPointF &p, double scaling, double tolerance) const
    {
        const QPointF at = local(p) * scaling;
        const double right = scaledWidth() * scaling - 1, bottom = scaledHeight() * scaling - 1;
        if (at.x() < -tolerance || at.x() > right + tolerance || at.y() < -tolerance || at.y() > bottom + tolerance)
            return false;
        return at.x() <= tolerance || at.x() >= right - tolerance || at.y() <= tolerance || at.y() >= bottom - tolerance;
    }
    // Top-left, top-right, bottom-right, bottom-left.
    QVector<QPointF> corners() const
    {
        const double w = scaledWidth(), h = scaledHeight();
        return { framePoint(0, 0), framePoint(w, 0), framePoint(w, h), framePoint(0, h) };
    }
};

#endif // ITEMINFO_H
