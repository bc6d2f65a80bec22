#include "ScenePartPlacement.h"

#include "PhysicsData.h"
#include "SubPartGeometry.h"
#include "quick/Gui.h"
#include "tool/PointRotation.h"

#include <QDebug>

#include <cfloat>
#include <cmath>

namespace {

const char *const kSource = "cpp/ProjectData/ScenePartPlacement";

double number(const ScenePartData &part, const char *key)
{
    return part.getValue(key).toDouble();
}

} // namespace

ScenePartPlacement::ScenePartPlacement(TreeDataTemplate<ScenePartData> &parts, bool isScene, int ownerId)
    : mParts(parts)
    , mIsScene(isScene)
    , mOwnerId(ownerId)
{
}

// The end of a joint: "upper", "" or "1"/"2" name the fields of its connection.
QPointF ScenePartPlacement::connection(const ScenePartData &part, const QString &suffix, const char *idKey) const
{
    const QString prefix = QString::fromLatin1(idKey);
    return SubPartGeometry::getScenePos(mParts, part.getValue(prefix + "Id" + suffix).toInt(),
                                        part.getValue(prefix + "SubId" + suffix).toInt(),
                                        part.getValue(prefix + "X" + suffix).toDouble(),
                                        part.getValue(prefix + "Y" + suffix).toDouble());
}

void ScenePartPlacement::getXyRot(const ScenePartData &part, double *x, double *y, double *rotation) const
{
    *x = *y = *rotation = 0.0;
    if (part.partType == Gui::PartTypeObject) {
        *x = number(part, "x");
        *y = number(part, "y");
        *rotation = part.sceneObject.isStartPoint() ? 0.0 : number(part, "rotation");
    } else if (part.partType == Gui::PartTypePhysics) {
        if (!part.physics.liveBody()) {
            qWarning() << kSource << "ScenePartPlacement::getXyRot" << "Bad physicsData" << part.physics.type;
            return;
        }
        *x = number(part, "x");
        *y = number(part, "y");
        *rotation = number(part, "rotation");
    }
}

void ScenePartPlacement::setXyRot(int partId, double x, double y, double rotation)
{
    ScenePartData *part = mParts.getData(partId);
    if (!part)
        return;
    if (part->partType == Gui::PartTypeObject) {
        if (!mIsScene)
            return;
        part->sceneObject.setX(mOwnerId, partId, x);
        part->sceneObject.setY(mOwnerId, partId, y);
        if (!part->sceneObject.isStartPoint())
            part->sceneObject.setRotation(mOwnerId, partId, rotation);
        return;
    }
    if (part->partType != Gui::PartTypePhysics)
        return;
    if (!part->physics.liveBody()) {
        qWarning() << kSource << "ScenePartPlacement::setXyRot" << "Bad physicsData" << part->physics.type;
        return;
    }
    const QList<QPair<const char *, double>> values { { "x", x }, { "y", y }, { "rotation", rotation } };
    for (const auto &value : values) {
        // Found again: the edit may run through the undo stack.
        if (ScenePartData *found = mParts.getData(partId))
            found->physics.setValue(mIsScene, mOwnerId, partId, value.first, value.second);
    }
}

double ScenePartPlacement::getSceneY(const ScenePartData &part) const
{
    if (part.partType == Gui::PartTypeObject)
        return number(part, "y");
    if (part.partType == Gui::PartTypePhysics) {
        switch (part.physics.type) {
        case Gui::PhysicsTypeDisk:
        case Gui::PhysicsTypeRectangle: return number(part, "y");
        case Gui::PhysicsTypePin:
        case Gui::PhysicsTypeAxis: return connection(part, QString(), "upper").y();
        case Gui::PhysicsTypeExplosion:
        case Gui::PhysicsTypeForce: return connection(part, QString(), "connect").y();
        case Gui::PhysicsTypeRope:
        case Gui::PhysicsTypeSpring:
            return (connection(part, "1", "connect").y() + connection(part, "2", "connect").y()) / 2;
        default: return kNoSceneY;
        }
    }
    if (part.partType == Gui::PartTypeOthers) {
        if (part.others.othersType == Gui::OthersTypeSlope)
            return (number(part, "startY") + number(part, "endY")) / 2;
        if (part.others.othersType == Gui::OthersTypeLoop)
            return number(part, "y");
    }
    return kNoSceneY;
}

QRectF ScenePartPlacement::getSceneOthersBoundingRect(const ScenePartData &part)
{
    const auto span = [](double minX, double minY, double maxX, double maxY) {
        return QRectF(minX, minY, maxX - minX + 1, maxY - minY + 1);
    };
    switch (part.others.othersType) {
    case Gui::OthersTypeCamera: {
        const bool atPlayer = part.getValue("initialPlayerPosition").toBool();
        return QRectF(atPlayer ? 0.0 : number(part, "x"), atPlayer ? 0.0 : number(part, "y"), number(part, "width"),
                      number(part, "height"));
    }
    case Gui::OthersTypeLineCourse:
    case Gui::OthersTypeCurveCourse: {
        double minX = FLT_MAX, minY = FLT_MAX, maxX = -FLT_MAX, maxY = -FLT_MAX;
        part.others.course.getBoundingRect(minX, minY, maxX, maxY);
        return span(minX, minY, maxX, maxY);
    }
    case Gui::OthersTypeCircleCourse:
        return QRectF(number(part, "x") - number(part, "radiusX"), number(part, "y") - number(part, "radiusY"),
                      2 * number(part, "radiusX"), 2 * number(part, "radiusY"));
    case Gui::OthersTypeSlope:
        return span(std::min(number(part, "startX"), number(part, "endX")),
                    std::min(number(part, "startY"), number(part, "endY")),
                    std::max(number(part, "startX"), number(part, "endX")),
                    std::max(number(part, "startY"), number(part, "endY")));
    case Gui::OthersTypeLoop: {
        const double radius = number(part, "radius");
        return span(std::min({ number(part, "startX"), number(part, "x") - radius, number(part, "endX") }),
                    std::min({ number(part, "startY"), number(part, "y") - radius, number(part, "endY") }),
                    std::max({ number(part, "startX"), number(part, "x") + radius, number(part, "endX") }),
                    std::max({ number(part, "startY"), number(part, "y") + radius, number(part, "endY") }));
    }
    default:
        qWarning() << kSource << "ScenePartPlacement::getSceneOthersBoundingRect" << "Not implemented"
                   << part.others.othersType;
        return QRectF();
    }
}

QSize ScenePartPlacement::getScenePartSize(const ScenePartData &part, int *originKind, double *originX,
                                           double *originY) const
{
    *originKind = 0;
    *originX = *originY = 0.0;
    if (part.partType == Gui::PartTypeObject) {
        // A placed object shows as a stand-in until its action's image is drawn here.
        return part.sceneObject.isStartPoint() ? QSize(24, 24) : QSize(32, 32);
    }
    if (part.partType != Gui::PartTypePhysics) {
        qWarning() << kSource << "ScenePartPlacement::getScenePartSize" << "Unimplemented for partType" << part.partType;
        return QSize();
    }
    switch (part.physics.type) {
    case Gui::PhysicsTypeDisk:
    case Gui::PhysicsTypeRectangle: {
        const QSize size(static_cast<int>(number(part, "width")), static_cast<int>(number(part, "height")));
        *originKind = 1;
        *originX = size.width() / 2.0;
        *originY = size.height() / 2.0;
        return size;
    }
    case Gui::PhysicsTypePin:
    case Gui::PhysicsTypeAxis: return QSize(part.getValue("width").toInt(), part.getValue("height").toInt());
    case Gui::PhysicsTypeRope:
    case Gui::PhysicsTypeSpring: {
        const QPointF s = connection(part, "1", "connect");
        const QPointF e = connection(part, "2", "connect");
        return QSize(std::max(1, static_cast<int>(std::ceil(s.x() - e.x()))),
                     std::max(1, static_cast<int>(std::ceil(s.y() - e.y()))));
    }
    case Gui::PhysicsTypeExplosion:
    case Gui::PhysicsTypeForce: return PhysicsData::getTypeImage(part.physics.type).size();
    default:
        qWarning() << kSource << "ScenePartPlacement::getScenePartSize" << "Unimplemented for partType" << part.partType;
        return QSize();
    }
}

namespace {

// Widens the box by a point.
void widen(const QPointF &point, float *minX, float *minY, float *maxX, float *maxY)
{
    *minX = std::min(*minX, static_cast<float>(point.x()));
    *minY = std::min(*minY, static_cast<float>(point.y()));
    *maxX = std::max(*maxX, static_cast<float>(point.x()));
    *maxY = std::max(*maxY, static_cast<float>(point.y()));
}

} // namespace

void ScenePartPlacement::getSceneBoundingRect(const ScenePartData &part, float *minX, float *minY, float *maxX,
                                              float *maxY) const
{
    *minX = *minY = FLT_MAX;
    *maxX = *maxY = -FLT_MAX;
    if (part.partType == Gui::PartTypeOthers) {
        switch (part.others.othersType) {
        case Gui::OthersTypeCamera: {
            const bool atPlayer = part.getValue("initialPlayerPosition").toBool();
            const int x0 = atPlayer ? 0 : static_cast<int>(number(part, "x"));
            const int y0 = atPlayer ? 0 : static_cast<int>(number(part, "y"));
            widen(QPointF(x0, y0), minX, minY, maxX, maxY);
            widen(QPointF(static_cast<int>(x0 + number(part, "width") - 1), static_cast<int>(y0 + number(part, "height") - 1)),
                  minX, minY, maxX, maxY);
            return;
        }
        case Gui::OthersTypeLineCourse:
        case Gui::OthersTypeCurveCourse:
        case Gui::OthersTypeCircleCourse: {
            double x0 = FLT_MAX, y0 = FLT_MAX, x1 = -FLT_MAX, y1 = -FLT_MAX;
            part.others.course.getBoundingRect(x0, y0, x1, y1);
            *minX = static_cast<float>(x0);
            *minY = static_cast<float>(y0);
            *maxX = static_cast<float>(x1);
            *maxY = static_cast<float>(y1);
            return;
        }
        case Gui::OthersTypeSlope:
            widen(QPointF(number(part, "startX"), number(part, "startY")), minX, minY, maxX, maxY);
            widen(QPointF(number(part, "endX"), number(part, "endY")), minX, minY, maxX, maxY);
            return;
        case Gui::OthersTypeLoop: part.others.loop.getBoundingRect(*minX, *minY, *maxX, *maxY); return;
        default: return;
        }
    }
    if (part.partType == Gui::PartTypePhysics && part.physics.type == Gui::PhysicsTypeRope) {
        // Each vertex widened by half the rope's width across the rope.
        QList<QPointF> vertices { connection(part, "1", "connect") };
        vertices += part.physics.rope.pointList;
        vertices.append(connection(part, "2", "connect"));
        const double half = number(part, "width") / 2;
        for (int i = 0; i < vertices.size(); i++) {
            const QPointF d = i + 1 < vertices.size() ? vertices[i + 1] - vertices[i] : vertices[i] - vertices[i - 1];
            const double length = std::hypot(d.x(), d.y());
            const QPointF o = length > 0 ? QPointF(-d.y(), d.x()) * (half / length) : QPointF();
            widen(vertices[i] - o, minX, minY, maxX, maxY);
            widen(vertices[i] + o, minX, minY, maxX, maxY);
        }
        return;
    }
    // The placement: position, size, origin, scaling and rotation.
    QPointF position;
    QSizeF size;
    QPointF origin;
    QPointF scaling(100, 100);
    double rotation = 0.0;
    if (part.partType == Gui::PartTypeObject) {
        int kind = 0;
        double ox = 0.0, oy = 0.0;
        size = getScenePartSize(part, &kind, &ox, &oy);
        position = QPointF(number(part, "x"), number(part, "y"));
        if (!part.sceneObject.isStartPoint()) {
            const double w = size.width(), h = size.height();
            origin = kind == 1 ? QPointF(w / 2, h / 2) : kind == 2 ? QPointF(w / 2, h) : kind == 3 ? QPointF(ox, oy) : QPointF();
            scaling = QPointF(number(part, "scalingX"), number(part, "scalingY"));
            rotation = number(part, "rotation");
        }
    } else if (part.partType == Gui::PartTypePhysics) {
        const int type = part.physics.type;
        if (part.physics.liveBody()) {
            position = QPointF(number(part, "x"), number(part, "y"));
            size = QSizeF(number(part, "width"), number(part, "height"));
            origin = QPointF(size.width() / 2, size.height() / 2);
            rotation = number(part, "rotation");
        } else if (type == Gui::PhysicsTypePin || type == Gui::PhysicsTypeAxis) {
            size = QSizeF(number(part, "width"), number(part, "height"));
            position = connection(part, QString(), "upper") - QPointF(size.width() / 2, size.height() / 2);
        } else if (type == Gui::PhysicsTypeSpring) {
            const QPointF s = connection(part, "1", "connect");
            const QPointF e = connection(part, "2", "connect");
            rotation = std::atan2(e.y() - s.y(), e.x() - s.x()) * 180 / 3.141592653589793;
            const float c = static_cast<float>(std::cos(rotation * 3.141592653589793 / 180));
            const float n = static_cast<float>(std::sin(rotation * 3.141592653589793 / 180));
            const double half = number(part, "width") / 2;
            position = s - QPointF(half * (c - n), half * (c + n));
            size = QSizeF(std::hypot(e.x() - s.x(), e.y() - s.y()) + number(part, "width"), number(part, "width"));
        } else if (type == Gui::PhysicsTypeExplosion || type == Gui::PhysicsTypeForce) {
            const QSizeF image = PhysicsData::getTypeImage(type).size();
            const QPointF p = connection(part, QString(), "connect");
            size = image;
            if (type == Gui::PhysicsTypeExplosion) {
                position = QPointF(p.x() - image.width() / 2, p.y() - image.height() + 19);
            } else {
                position = QPointF(p.x() - image.width() / 2, p.y() - image.height() + 9);
                origin = QPointF(image.width() / 2, image.height() - 9);
                rotation = number(part, "direction");
            }
        } else {
            return;
        }
    } else {
        return;
    }
    const double w = size.width() * scaling.x() / 100;
    const double h = size.height() * scaling.y() / 100;
    const QPointF shift(-origin.x() * scaling.x() / 100, -origin.y() * scaling.y() / 100);
    for (const QPointF &corner : { QPointF(0, 0), QPointF(w - 1, 0), QPointF(0, h - 1), QPointF(w - 1, h - 1) }) {
        const QPointF turned = PointRotation::rotatePoint(corner.x() + shift.x(), corner.y() + shift.y(), 0, 0, rotation);
        widen(turned + position, minX, minY, maxX, maxY);
    }
}
