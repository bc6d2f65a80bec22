#ifndef SCENEPARTSHAPES_H
#define SCENEPARTSHAPES_H

#include "ScenePicture.h"

#include <QPointF>
#include <QVector>

class QColor;
class SceneCourseData;

// Pictures of scene parts painted in scene dots.
class ScenePartShapes
{
public:
    // The edge of the square tiles a line is painted in.
    static constexpr int kTileSize = 128;

    // The line through the points in the colour, `lineDots` thick, without smoothing, painted in
    // square tiles laid from the scene's origin, only those the line shows on: a line across the
    // widest scene costs memory for what it covers.
    static QVector<ScenePicture> drawLine(const QVector<QPointF> &points, const QColor &colour, int lineDots);
    // A course's line in its colour.
    static QVector<ScenePicture> drawCourse(const SceneCourseData &course, int lineDots);
};

#endif // SCENEPARTSHAPES_H
