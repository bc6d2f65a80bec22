#include "ScenePartShapes.h"

#include "ProjectData/SceneCourseData.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace {

// The part of the segment inside the rectangle, clipped as Liang and Barsky clip; false when
// it does not enter it.
bool clip(const QLineF &line, const QRectF &rect, QLineF *inside)
{
    const double dx = line.dx(), dy = line.dy();
    const double p[4] = { -dx, dx, -dy, dy };
    const double q[4] = { line.x1() - rect.left(), rect.right() - line.x1(), line.y1() - rect.top(),
                          rect.bottom() - line.y1() };
    double t0 = 0, t1 = 1;
    for (int i = 0; i < 4; i++) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    if (inside)
        *inside = QLineF(t0 > 0 ? line.pointAt(t0) : line.p1(), t1 < 1 ? line.pointAt(t1) : line.p2());
    return true;
}

// The line's pieces inside the rectangle, joined where the line runs on, so that only dots near
// the rectangle are painted and a translucent line is not painted twice at its joints.
QVector<QVector<QPointF>> clippedRuns(const QVector<QLineF> &segments, const QRectF &rect)
{
    QVector<QVector<QPointF>> runs;
    QLineF inside;
    for (const QLineF &segment : segments) {
        if (!clip(segment, rect, &inside))
            continue;
        if (!runs.isEmpty() && runs.last().last() == inside.p1())
            runs.last().append(inside.p2());
        else
            runs.append({ inside.p1(), inside.p2() });
    }
    return runs;
}

bool isBlank(const QImage &image)
{
    const auto *pixels = reinterpret_cast<const QRgb *>(image.constBits());
    return std::all_of(pixels, pixels + image.width() * image.height(), [](QRgb pixel) { return qAlpha(pixel) == 0; });
}

int tileOf(double dots)
{
    return static_cast<int>(std::floor(dots / ScenePartShapes::kTileSize));
}

QVector<QLineF> segmentsOf(const QVector<QPointF> &points)
{
    QVector<QLineF> segments;
    for (int i = 0; i + 1 < points.size(); i++)
        segments.append(QLineF(points[i], points[i + 1]));
    return segments;
}

// The tiles that a segment, widened by `reach` dots on each side, passes, in row-major order,
// each once: column by column, the rows the segment spans there, so that the search costs what
// the line passes, not its bounding box.
QVector<QPoint> tilesPassed(const QVector<QLineF> &segments, double reach)
{
    const int size = ScenePartShapes::kTileSize;
    std::set<std::pair<int, int>> passed;
    QLineF inside;
    for (const QLineF &segment : segments) {
        const QRectF box = QRectF(segment.p1(), segment.p2()).normalized().adjusted(-reach, -reach, reach, reach);
        for (int tx = tileOf(box.left()); tx <= tileOf(box.right()); tx++) {
            const QRectF column(tx * size - reach, box.top(), size + 2 * reach, box.height());
            if (!clip(segment, column, &inside))
                continue;
            const double top = std::min(inside.y1(), inside.y2()) - reach;
            const double bottom = std::max(inside.y1(), inside.y2()) + reach;
            for (int ty = tileOf(top); ty <= tileOf(bottom); ty++)
                passed.insert({ ty, tx });
        }
    }
    QVector<QPoint> tiles;
    for (const auto &tile : passed)
        tiles.append(QPoint(tile.second, tile.first));
    return tiles;
}

} // namespace

QRectF ScenePartShapes::shownArea(const QSize &scene, const QSize &screen)
{
    return QRectF(QPointF(), QSizeF(scene)).adjusted(-screen.width(), -screen.height(), screen.width(), screen.height());
}

int ScenePartShapes::lineDotsAt(double scaling)
{
    return scaling < 1 ? static_cast<int>(std::ceil(1 / scaling - 1e-9)) : 1;
}

QVector<ScenePicture> ScenePartShapes::drawLine(const QVector<QPointF> &points, const QColor &colour, int lineDots,
                                                const QRectF &area)
{
    const double reach = lineDots + 1;
    // Only the pieces inside the area are followed, so that the tiles searched and painted are
    // bounded by the area, not by the line's length.
    QVector<QLineF> segments;
    for (const QVector<QPointF> &run : clippedRuns(segmentsOf(points), area.adjusted(-reach, -reach, reach, reach)))
        segments += segmentsOf(run);
    // One dot is a cosmetic line on whole dots; a thicker one keeps its dots whole as well.
    const QPen pen(colour, lineDots > 1 ? lineDots : 0);
    QVector<ScenePicture> tiles;
    for (const QPoint &tile : tilesPassed(segments, reach)) {
        const QPoint origin = tile * kTileSize;
        if (!QRectF(origin, QSizeF(kTileSize, kTileSize)).intersects(area))
            continue;
        ScenePicture picture { QImage(kTileSize, kTileSize, QImage::Format_ARGB32_Premultiplied),
                               QTransform::fromTranslate(origin.x(), origin.y()), false, true };
        // Out of memory: this tile is missing, the rest of the line still shows.
        if (picture.image.isNull())
            continue;
        picture.image.fill(Qt::transparent);
        QPainter painter(&picture.image);
        painter.translate(-origin);
        painter.setPen(pen);
        const QRectF tileReach = QRectF(origin, QSizeF(kTileSize, kTileSize)).adjusted(-reach, -reach, reach, reach);
        for (const QVector<QPointF> &run : clippedRuns(segments, tileReach)) {
            // As a line, a segment on one point still shows its dot: a slope just placed.
            if (run.size() == 2)
                painter.drawLine(run[0], run[1]);
            else
                painter.drawPolyline(run.data(), run.size());
        }
        painter.end();
        if (!isBlank(picture.image))
            tiles.append(picture);
    }
    return tiles;
}

QVector<ScenePicture> ScenePartShapes::drawCourse(const SceneCourseData &course, int lineDots, const QRectF &area)
{
    if (course.pointList.isEmpty())
        return {};
    return drawLine(course.linePoints().toVector(),
                    QColor(course.intField("r"), course.intField("g"), course.intField("b"), course.intField("a")),
                    lineDots, area);
}
