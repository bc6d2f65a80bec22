#ifndef SCENEPARTSHAPES_H
#define SCENEPARTSHAPES_H

#include "ScenePicture.h"

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QVector>

class QColor;
class SceneCourseData;

// Pictures of scene parts painted in scene dots.
class ScenePartShapes
{
public:
    // The edge of the square tiles a line is painted in.
    static constexpr int kTileSize = 128;

    // What a view of a scene of the size can show: the scene and one screen round it, wider
    // than any view's margin.
    static QRectF shownArea(const QSize &scene, const QSize &screen);
    // How many dots thick a line is drawn at the zoom: below 100 % a line of one dot would fall
    // between the screen's pixels, so it is as many dots thick as make one pixel.
    static int lineDotsAt(double scaling);
    // The line through the points in the colour, `lineDots` thick, without smoothing, painted in
    // square tiles laid from the scene's origin, only those the line shows on inside `area`: a
    // line across the widest scene costs memory for what it covers there, however far it runs.
    // The tiles are sharp pictures.
    static QVector<ScenePicture> drawLine(const QVector<QPointF> &points, const QColor &colour, int lineDots,
                                          const QRectF &area);
    // A course's line in its colour, inside `area`.
    static QVector<ScenePicture> drawCourse(const SceneCourseData &course, int lineDots, const QRectF &area);
};

#endif // SCENEPARTSHAPES_H
