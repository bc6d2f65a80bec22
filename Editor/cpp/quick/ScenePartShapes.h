#ifndef SCENEPARTSHAPES_H
#define SCENEPARTSHAPES_H

#include "ScenePicture.h"

#include <QImage>
#include <QPointF>
#include <QVector>

#include <functional>

class QPainter;
class QRectF;
class SceneCourseData;

// Pictures of scene parts painted in scene dots.
class ScenePartShapes
{
public:
    // The edge of the square tiles a course's line is painted in.
    static constexpr int kTileSize = 128;

    // Painted into a picture of the extent with a margin, without smoothing, so that one-dot lines
    // stay on whole dots; false for an empty or huge extent.
    static bool paintSharp(const std::function<void(QPainter &)> &draw, const QRectF &extent, QImage *image,
                           QPointF *topLeft);
    // A course's line in its colour, `lineDots` thick, painted in square tiles laid from the
    // scene's origin, only those the line shows on: a line across the widest scene costs memory
    // for what it covers.
    static QVector<ScenePicture> drawCourse(const SceneCourseData &course, int lineDots);
};

#endif // SCENEPARTSHAPES_H
