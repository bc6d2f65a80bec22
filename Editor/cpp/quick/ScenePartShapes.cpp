#include "ScenePartShapes.h"

#include "ProjectData/SceneData.h"
#include "ProjectData/ScenePartData.h"
#include "quick/Gui.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace {

const double kMargin = 4.0;
const QColor kJointColour(255, 220, 80);
const QColor kOthersColour(80, 200, 255);

QColor partColour(const ScenePartData &part)
{
    return QColor(part.getValue("r").toInt(), part.getValue("g").toInt(), part.getValue("b").toInt(),
                  part.getValue("a").toInt());
}

QPointF end(SceneData &scene, const ScenePartData &part, const QString &suffix, const QString &prefix = "connect")
{
    return scene.getScenePos(part.getValue(prefix + "Id" + suffix).toInt(), part.getValue(prefix + "SubId" + suffix).toInt(),
                             part.getValue(prefix + "X" + suffix).toDouble(), part.getValue(prefix + "Y" + suffix).toDouble());
}

// Paints the path with the pen over its extent.
bool paint(const QPainterPath &path, const QPen &pen, const QBrush &brush, QImage *image, QPointF *topLeft)
{
    const QRectF box = path.boundingRect().adjusted(-kMargin - pen.widthF(), -kMargin - pen.widthF(),
                                                    kMargin + pen.widthF(), kMargin + pen.widthF());
    if (box.isEmpty() || box.width() > 1 << 14 || box.height() > 1 << 14)
        return false;
    *image = QImage(box.size().toSize() + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
    image->fill(Qt::transparent);
    QPainter painter(image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-box.topLeft());
    painter.setPen(pen);
    painter.setBrush(brush);
    painter.drawPath(path);
    *topLeft = box.topLeft();
    return true;
}

QPainterPath polyline(const QList<QPointF> &points)
{
    QPainterPath path;
    for (int i = 0; i < points.size(); i++) {
        if (i == 0)
            path.moveTo(points[i]);
        else
            path.lineTo(points[i]);
    }
    return path;
}

// A body of its own size, turned about its centre.
QPainterPath body(const ScenePartData &part, bool round)
{
    const double w = part.getValue("width").toDouble(), h = part.getValue("height").toDouble();
    QPainterPath shape;
    if (round)
        shape.addEllipse(QRectF(-w / 2, -h / 2, w, h));
    else
        shape.addRect(QRectF(-w / 2, -h / 2, w, h));
    QTransform turn;
    turn.translate(part.getValue("x").toDouble(), part.getValue("y").toDouble());
    turn.rotate(part.getValue("rotation").toDouble());
    return turn.map(shape);
}

bool drawPhysics(SceneData &scene, const ScenePartData &part, QImage *image, QPointF *topLeft)
{
    const QPen jointPen(kJointColour, 2);
    switch (part.physics.type) {
    case Gui::PhysicsTypeDisk:
    case Gui::PhysicsTypeRectangle:
        return paint(body(part, part.physics.type == Gui::PhysicsTypeDisk), QPen(partColour(part).darker(), 1),
                     partColour(part), image, topLeft);
    case Gui::PhysicsTypePin:
    case Gui::PhysicsTypeAxis: {
        const QPointF at = end(scene, part, "", "upper");
        const double w = part.getValue("width").toDouble(), h = part.getValue("height").toDouble();
        QPainterPath path;
        path.addEllipse(QRectF(at.x() - w / 4, at.y() - h / 4, w / 2, h / 2));
        if (part.physics.type == Gui::PhysicsTypeAxis) {
            path.moveTo(at.x() - w / 2, at.y());
            path.lineTo(at.x() + w / 2, at.y());
            path.moveTo(at.x(), at.y() - h / 2);
            path.lineTo(at.x(), at.y() + h / 2);
        }
        return paint(path, jointPen, Qt::NoBrush, image, topLeft);
    }
    case Gui::PhysicsTypeRope: {
        QList<QPointF> points { end(scene, part, "1") };
        points += part.physics.rope.pointList;
        points.append(end(scene, part, "2"));
        return paint(polyline(points), QPen(kJointColour, qMax(1.0, part.getValue("width").toDouble())), Qt::NoBrush,
                     image, topLeft);
    }
    case Gui::PhysicsTypeSpring: {
        const QPointF a = end(scene, part, "1"), b = end(scene, part, "2");
        const QLineF line(a, b);
        const QPointF across = line.length() > 0 ? QPointF(-(b - a).y(), (b - a).x()) / line.length()
                                                   * part.getValue("width").toDouble() / 2 : QPointF();
        QList<QPointF> points { a };
        const int turns = 8;
        for (int i = 1; i < turns; i++)
            points.append(line.pointAt(double(i) / turns) + (i % 2 ? across : -across));
        points.append(b);
        return paint(polyline(points), jointPen, Qt::NoBrush, image, topLeft);
    }
    case Gui::PhysicsTypeExplosion:
    case Gui::PhysicsTypeForce: {
        const QPointF at = end(scene, part, "");
        QPainterPath path;
        path.addEllipse(at, 6, 6);
        if (part.physics.type == Gui::PhysicsTypeForce) {
            const QPointF tip = at + QLineF::fromPolar(16, -part.getValue("direction").toDouble() + 90).p2();
            path.moveTo(at);
            path.lineTo(tip);
        }
        return paint(path, QPen(Qt::red, 2), Qt::NoBrush, image, topLeft);
    }
    default:
        return false;
    }
}

bool drawOthers(const ScenePartData &part, QImage *image, QPointF *topLeft)
{
    const SceneOthersData &others = part.others;
    const QPen pen(kOthersColour, 2);
    QPainterPath path;
    switch (others.othersType) {
    case Gui::OthersTypeSlope:
        path.moveTo(others.slope.intField("startX"), others.slope.intField("startY"));
        path.lineTo(others.slope.intField("endX"), others.slope.intField("endY"));
        return paint(path, QPen(kOthersColour, 3), Qt::NoBrush, image, topLeft);
    case Gui::OthersTypeLoop: {
        const double r = part.getValue("radius").toDouble();
        path.addEllipse(QPointF(part.getValue("x").toDouble(), part.getValue("y").toDouble()), r, r);
        for (const char *side : { "start", "end" })
            path.addEllipse(QPointF(part.getValue(QString(side) + "X").toDouble(),
                                    part.getValue(QString(side) + "Y").toDouble()), 3, 3);
        return paint(path, pen, Qt::NoBrush, image, topLeft);
    }
    default:
        return false;
    }
}

// Painted into a picture of its own extent, like paint, but without smoothing: one-dot lines
// stay on whole dots.
bool paintSharp(const std::function<void(QPainter &)> &draw, const QRectF &extent, QImage *image, QPointF *topLeft)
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

} // namespace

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

bool ScenePartShapes::draw(SceneData &scene, const ScenePartData &part, QImage *image, QPointF *topLeft)
{
    if (part.partType == Gui::PartTypePhysics)
        return drawPhysics(scene, part, image, topLeft);
    return part.partType == Gui::PartTypeOthers && drawOthers(part, image, topLeft);
}
