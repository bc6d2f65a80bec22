#ifndef SCENEPARTSHAPES_H
#define SCENEPARTSHAPES_H

#include <QImage>
#include <QPointF>

#include <functional>

class QPainter;
class QRectF;
class ScenePartData;

// The pictures of the cameras and courses, which lie on no layer, painted in scene dots into a
// picture of their own extent.
class ScenePartShapes
{
public:
    // Painted into a picture of the extent with a margin, without smoothing, so that one-dot lines
    // stay on whole dots; false for an empty or huge extent.
    static bool paintSharp(const std::function<void(QPainter &)> &draw, const QRectF &extent, QImage *image,
                           QPointF *topLeft);
    // Cameras and courses, which lie on no layer: a camera as a red frame on its first and last
    // dots, a course as a line in its colour with a yellow square on each point.
    static bool drawUnlayered(const ScenePartData &part, QImage *image, QPointF *topLeft);
};

#endif // SCENEPARTSHAPES_H
