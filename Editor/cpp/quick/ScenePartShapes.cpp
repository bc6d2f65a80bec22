#include "ScenePartShapes.h"

#include "ProjectData/ScenePartData.h"
#include "quick/Gui.h"

#include <QPainter>

bool ScenePartShapes::paintSharp(const std::function<void(QPainter &)> &draw, const QRectF &extent, QImage *image,
                                 QPointF *topLeft)
{
    const QRect box = extent.toAlignedRect().adjusted(-3, -3, 3, 3);
    if (box.isEmpty() || box.width() > 1 << 14 || box.height() > 1 << 14)
        return false;
    *image = QImage(box.size(), QImage::Format_ARGB32_Premultiplied);
    image->fill(Qt::transparent);
    QPainter painter(image);
    painter.translate(-box.topLeft());
    draw(painter);
    *topLeft = box.topLeft();
    return true;
}

bool ScenePartShapes::drawUnlayered(const ScenePartData &part, QImage *image, QPointF *topLeft)
{
    if (part.partType != Gui::PartTypeOthers)
        return false;
    const SceneOthersData &others = part.others;
    if (others.othersType == Gui::OthersTypeCamera) {
        const bool atPlayer = part.getValue("initialPlayerPosition").toBool();
        const int x = atPlayer ? 0 : static_cast<int>(part.getValue("x").toDouble());
        const int y = atPlayer ? 0 : static_cast<int>(part.getValue("y").toDouble());
        const int w = static_cast<int>(part.getValue("width").toDouble());
        const int h = static_cast<int>(part.getValue("height").toDouble());
        // The frame's first and last dots.
        const QRect frame(x, y, qMax(w, 1), qMax(h, 1));
        return paintSharp([&](QPainter &painter) {
            painter.setPen(QPen(QColor(255, 0, 0, 255), 0));
            painter.drawRect(frame.adjusted(0, 0, -1, -1));
        }, frame, image, topLeft);
    }
    if (others.othersType < Gui::OthersTypeLineCourse || others.othersType > Gui::OthersTypeCircleCourse)
        return false;
    const QList<QPointF> points = others.course.scenePoints();
    if (points.isEmpty())
        return false;
    const QList<QPointF> line = others.course.linePoints();
    QRectF extent;
    for (const QPointF &p : line + points)
        extent |= QRectF(p, QSizeF(1, 1));
    const QColor colour(others.course.intField("r"), others.course.intField("g"), others.course.intField("b"),
                        others.course.intField("a"));
    return paintSharp([&](QPainter &painter) {
        painter.setPen(QPen(colour, 0));
        painter.drawPolyline(line.toVector().data(), line.size());
        // A 4 x 4 yellow square with a black rim on every point.
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(QColor(255, 255, 0, 255));
        for (const QPointF &p : points)
            painter.drawRect(QRectF(p.x() - 2, p.y() - 2, 4, 4));
    }, extent, image, topLeft);
}
