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
    // Whether the canvas point lies inside the frame, turned back about the pivot.
    bool contains(const QPointF &p) const
    {
        const QPointF local = rotated(p - QPointF(x, y), -rotation) + scaledCenter();
        return local.x() >= 0 && local.x() < scaledWidth() && local.y() >= 0 && local.y() < scaledHeight();
    }
    // Top-left, top-right, bottom-right, bottom-left.
    QVector<QPointF> corners() const
    {
        const double w = scaledWidth(), h = scaledHeight();
        return { framePoint(0, 0), framePoint(w, 0), framePoint(w, h), framePoint(0, h) };
    }
};

#endif // ITEMINFO_H
