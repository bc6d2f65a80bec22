/*
 * Works out where a scene part lies, how large it is drawn and how points map between it and its
 * owner, from the part's current fields on each call, with no cached result. Fields are read by
 * name through number() or getValue(), and partType, then physics.type or others.othersType,
 * chooses the formula. Ends of joints and forces are resolved through the owner's part list, so
 * those results change when the parts they hang on move. Bounding boxes are gathered point by
 * point in a Box, mostly from the turned corners of a Placement, while points local to an object's
 * layout are handed to PhysicsLayoutGeometry. setXyRot is the one method here that changes the
 * part, and it does so through the setters of the kind records.
 */
#include "ScenePartData.h"

#include "ObjectData.h"
#include "PhysicsLayoutGeometry.h"
#include "ProjectData.h"
#include "SubPartGeometry.h"
#include "tool/PointRotation.h"

#include <QDebug>
#include <QLineF>
#include <QtMath>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

const char *const kSource = "cpp/ProjectData/ScenePartDataBounds";

// The parts of the scene or object layout that owns a part; null when the owner is unknown.
TreeDataTemplate<ScenePartData> *ownerParts(bool isScene, int ownerId)
{
    // The null pointer passed below carries only its type, which tells ownerTreeData that scene
    // parts are wanted; the owner itself is named by the list, the flag first and the id second. A
    // missing project gives null too, so callers treat "no project" and "no such owner" alike.
    ProjectData *project = ProjectData::instance();
    return project ? project->ownerTreeData(static_cast<ScenePartData *>(nullptr), QVariantList { isScene, ownerId })
                   : nullptr;
}

// The position of one end of a joint or force ("connect" with the suffix "", "1" or "2", or a
// pin's or axis's "upper" end), through the owner's parts (and their sub-parts) when the owner
// is known, else the end's own coordinates.
QPointF connectionPos(const ScenePartData &part, TreeDataTemplate<ScenePartData> *parts, const QString &suffix,
                      const QString &prefix = QStringLiteral("connect"))
{
    // PartEnd gathers the part, sub-part and local point the end is attached to. Without a part
    // list that attachment can't be followed, so the local point is returned as it stands, not
    // moved by any part's position or rotation.
    const SubPartGeometry::PartEnd end = SubPartGeometry::PartEnd::of(part, prefix, suffix);
    if (!parts)
        return end.local;
    return SubPartGeometry::getScenePos(*parts, end.partId, end.subId, end.local.x(), end.local.y());
}

// The box being widened, in the float outputs' terms.
struct Box {
    // These point at the caller's outputs, so add() can be const and still write. The caller must
    // set them first, the minimums to FLT_MAX and the maximums to -FLT_MAX, so that the first
    // point added replaces both limits.
    float *minX;
    float *minY;
    float *maxX;
    float *maxY;

    // Points may come in any order, since both limits are tested for each one. The values are
    // narrowed to float before they are compared.
    void add(double x, double y) const
    {
        *minX = std::min(*minX, float(x));
        *minY = std::min(*minY, float(y));
        *maxX = std::max(*maxX, float(x));
        *maxY = std::max(*maxY, float(y));
    }
};

// A part placed by position, size, origin, scaling (percent) and rotation (degrees).
struct Placement {
    // The place on the owner's plane where the origin lands, not the top-left corner unless the
    // origin is (0, 0).
    QPointF position;
    QSizeF size;
    // Measured from the top-left corner of the unscaled size; the part is scaled and turned about
    // this point.
    QPointF origin;
    double scaleX = 100;
    double scaleY = 100;
    double rotation = 0;

    void addCorners(const Box &box) const
    {
        // Size and origin are scaled alike, so the origin stays on the same spot of the picture. A
        // 32 x 32 part at x 100 with origin x 16 covers 84 to 115 at 100 percent, and 68 to 131 at
        // 200 percent.
        const double w = size.width() * scaleX / 100;
        const double h = size.height() * scaleY / 100;
        const double ox = -origin.x() * scaleX / 100;
        const double oy = -origin.y() * scaleY / 100;
        // The far corners lie at w - 1 and h - 1, so the box ends on the last pixel covered and
        // not one past it. Once the part is turned any of the four can be the outermost, so all of
        // them are added.
        for (const QPointF &corner : { QPointF(0, 0), QPointF(w - 1, 0), QPointF(0, h - 1), QPointF(w - 1, h - 1) }) {
            // The corner is shifted so that the origin is at (0, 0) before turning; the position
            // is added only afterwards, or the part would swing around the owner's zero point.
            const QPointF turned = PointRotation::rotatePoint(corner.x() + ox, corner.y() + oy, 0, 0, rotation);
            box.add(turned.x() + position.x(), turned.y() + position.y());
        }
    }
};

double number(const ScenePartData &part, const char *name, double fallback)
{
    const QVariant value = part.getValue(QLatin1String(name));
    return value.isValid() ? value.toDouble() : fallback;
}

// Ropes: each vertex widened sideways by half the rope's width.
void addRope(const QList<QPointF> &vertices, double width, const Box &box)
{
    for (int i = 0; i < vertices.size(); i++) {
        // The direction at a vertex is that of the segment leaving it; the last vertex has none
        // and takes the segment arriving. A lone vertex gets a zero direction.
        const QPointF d = i + 1 < vertices.size() ? vertices[i + 1] - vertices[i]
                                                  : (i > 0 ? vertices[i] - vertices[i - 1] : QPointF());
        const double length = std::hypot(d.x(), d.y());
        // The direction turned by a right angle and cut to half the width. For vertices (0, 0) and
        // (10, 0) with width 4 the offset is (0, 2), so the first vertex adds (0, -2) and (0, 2).
        // Two vertices on the same spot have length 0 and are added without widening, which avoids
        // dividing by zero.
        const QPointF o = length > 0 ? QPointF(-d.y(), d.x()) * (width / 2) / length : QPointF();
        box.add(vertices[i].x() - o.x(), vertices[i].y() - o.y());
        box.add(vertices[i].x() + o.x(), vertices[i].y() + o.y());
    }
}

void addPhysics(const ScenePartData &part, TreeDataTemplate<ScenePartData> *parts, const Box &box)
{
    const PhysicsData &physics = part.physics;
    Placement placement;
    // Cases that break leave a filled Placement for addCorners at the end. The rope has written to
    // the box itself and the default has no place, so both return; falling through would add the
    // corners of an empty Placement near (0, 0).
    switch (physics.type) {
    case Gui::PhysicsTypeDisk:
    case Gui::PhysicsTypeRectangle:
        placement.position = QPointF(number(part, "x", 0), number(part, "y", 0));
        placement.size = QSizeF(number(part, "width", 0), number(part, "height", 0));
        // The origin is the middle of the size, so x and y of these bodies are their centre and
        // they turn about it.
        placement.origin = QPointF(placement.size.width() / 2, placement.size.height() / 2);
        placement.rotation = number(part, "rotation", 0);
        break;
    case Gui::PhysicsTypePin:
    case Gui::PhysicsTypeAxis: {
        placement.size = QSizeF(number(part, "width", 0), number(part, "height", 0));
        const QPointF p = connectionPos(part, parts, QString(), QStringLiteral("upper"));
        // The upper end is the centre of the part. Half the size is taken off here, giving the
        // top-left corner, because origin and rotation stay 0 for pins and axes.
        placement.position = p - QPointF(placement.size.width() / 2, placement.size.height() / 2);
        break;
    }
    case Gui::PhysicsTypeSpring: {
        const QPointF s = connectionPos(part, parts, "1");
        const QPointF e = connectionPos(part, parts, "2");
        // The angle of the line from end 1 to end 2, in degrees because Placement expects degrees.
        // Ends on the same spot give atan2(0, 0), which is 0.
        const double angle = qRadiansToDegrees(std::atan2(e.y() - s.y(), e.x() - s.x()));
        const float c = float(std::cos(qDegreesToRadians(angle)));
        const float n = float(std::sin(qDegreesToRadians(angle)));
        const double width = number(part, "width", 0);
        const double half = width / 2;
        // The spring is a bar that reaches half its width past both ends. Its origin is its
        // top-left corner, so that corner is found by turning the offset (half, half) by the angle
        // and taking it from end 1. With ends (0, 0) and (100, 0) and width 10, the position is
        // (-5, -5) and the size 110 x 10, covering x from -5 to 104.
        placement.position = s - QPointF(half * (c - n), half * (c + n));
        placement.size = QSizeF(QLineF(s, e).length() + width, width);
        placement.rotation = angle;
        break;
    }
    case Gui::PhysicsTypeExplosion:
    case Gui::PhysicsTypeForce: {
        const QPointF p = connectionPos(part, parts, QString());
        const QSizeF size = PhysicsData::getTypeImage(physics.type).size();
        placement.size = size;
        if (physics.type == Gui::PhysicsTypeExplosion) {
            // The picture is centred sideways on the point and its lower edge lies 19 below it.
            // Origin and rotation keep their zeros, so an explosion isn't turned.
            placement.position = QPointF(p.x() - size.width() / 2, p.y() - size.height() + 19);
        } else {
            placement.position = QPointF(p.x() - size.width() / 2, p.y() - size.height() + 9);
            placement.origin = QPointF(size.width() / 2, size.height() - 9);
            placement.rotation = number(part, "direction", 0);
        }
        break;
    }
    case Gui::PhysicsTypeRope: {
        // The drawing order matters: end 1, the rope's own points, then end 2, since addRope takes
        // its directions from neighbouring vertices. Even a rope without points of its own has two
        // vertices here.
        QList<QPointF> vertices { connectionPos(part, parts, "1") };
        vertices += physics.rope.pointList;
        vertices.append(connectionPos(part, parts, "2"));
        addRope(vertices, number(part, "width", 0), box);
        return;
    }
    default: return;
    }
    placement.addCorners(box);
}

void addOthers(const ScenePartData &part, const Box &box)
{
    const SceneOthersData &others = part.others;
    switch (others.othersType) {
    case Gui::OthersTypeCamera: {
        // A camera that starts at the player has no fixed place, so its stored x and y are ignored
        // and the box starts at (0, 0).
        const bool atPlayer = number(part, "initialPlayerPosition", 0) != 0;
        const int x0 = atPlayer ? 0 : int(number(part, "x", 0));
        const int y0 = atPlayer ? 0 : int(number(part, "y", 0));
        box.add(x0, y0);
        // The last pixel covered: x 10 with width 800 gives 809.
        box.add(int(x0 + number(part, "width", 0) - 1), int(y0 + number(part, "height", 0) - 1));
        break;
    }
    case Gui::OthersTypeLineCourse:
    case Gui::OthersTypeCurveCourse:
    case Gui::OthersTypeCircleCourse: {
        // These start inverted, minimum above maximum. If the course leaves them so, the test
        // below fails and nothing is added; adding them would stretch the caller's box to the
        // float limits on both sides.
        double minX = FLT_MAX;
        double minY = FLT_MAX;
        double maxX = -FLT_MAX;
        double maxY = -FLT_MAX;
        others.course.getBoundingRect(minX, minY, maxX, maxY);
        if (minX <= maxX && minY <= maxY) {
            box.add(minX, minY);
            box.add(maxX, maxY);
        }
        break;
    }
    case Gui::OthersTypeSlope:
        // The two ends may lie in any order, as the box sorts out the smaller and larger values.
        box.add(number(part, "startX", 0), number(part, "startY", 0));
        box.add(number(part, "endX", 0), number(part, "endY", 0));
        break;
    case Gui::OthersTypeLoop: {
        float minX = 0;
        float minY = 0;
        float maxX = 0;
        float maxY = 0;
        others.loop.getBoundingRect(minX, minY, maxX, maxY);
        box.add(minX, minY);
        box.add(maxX, maxY);
        break;
    }
    default: break;
    }
}

} // namespace

// The four outputs are written without a null test, so callers must pass all of them. A result
// with minX greater than maxX means that the part has no place; check for that before computing a
// width. The owner matters only for physics parts, whose ends may hang on its other parts.
void ScenePartData::getSceneBoundingRect(bool isScene, int ownerId, float *minX, float *minY, float *maxX,
                                         float *maxY) const
{
    *minX = *minY = FLT_MAX;
    *maxX = *maxY = -FLT_MAX;
    const Box box { minX, minY, maxX, maxY };
    switch (partType) {
    case Gui::PartTypeObject: {
        Placement placement;
        placement.position = QPointF(number(*this, "x", 0), number(*this, "y", 0));
        if (sceneObject.isStartPoint()) {
            // Its marker's picture, hung by the picture's origin; never scaled nor turned.
            double originX = 0;
            double originY = 0;
            // This call also fills originX and originY, so it must come before they are taken off
            // the position.
            placement.size = sceneObject.getStartPointImage(&originX, &originY).size();
            placement.position -= QPointF(originX, originY);
        } else {
            QPointF originOffset;
            placement.size = PhysicsLayoutGeometry::partSize(*this, &originOffset);
            // partSize reports the way from the part's position to its top-left corner, while
            // Placement wants the origin as seen from that corner, hence the sign change: an
            // offset of (-16, -16) becomes the origin (16, 16).
            placement.origin = -originOffset;
            placement.scaleX = number(*this, "scalingX", 100);
            placement.scaleY = number(*this, "scalingY", 100);
            placement.rotation = number(*this, "rotation", 0);
        }
        placement.addCorners(box);
        break;
    }
    case Gui::PartTypePhysics: addPhysics(*this, ownerParts(isScene, ownerId), box); break;
    case Gui::PartTypeOthers: addOthers(*this, box); break;
    default: break;
    }
}

QSize ScenePartData::getScenePartSize(bool isScene, int ownerId, int *originKind, double *originX, double *originY) const
{
    // The three outputs are optional. They are set to 0 first, so returns that don't fill them
    // still leave defined values, which read as a top-left origin.
    if (originKind)
        *originKind = 0;
    if (originX)
        *originX = 0;
    if (originY)
        *originY = 0;
    // A placed object: its picture, else a stand-in square; a start point its marker's square.
    if (partType == Gui::PartTypeObject) {
        if (sceneObject.isStartPoint())
            return QSize(24, 24);
        // Without a picture the outputs stay at 0, so the 32 x 32 square is hung by its top-left
        // corner, whereas a picture is hung by its own origin.
        const QImage image = getScenePartImage(originKind, originX, originY);
        return image.isNull() ? QSize(32, 32) : image.size();
    }
    if (partType != Gui::PartTypePhysics) {
        qWarning() << kSource << "ScenePartData::getScenePartSize" << "Unimplemented for partType" << partType;
        // A default QSize is (-1, -1), not (0, 0), so callers should ask isEmpty() instead of
        // comparing with 0.
        return QSize();
    }
    switch (physics.type) {
    case Gui::PhysicsTypeDisk:
    case Gui::PhysicsTypeRectangle: {
        // Fractions are cut off before the origin is halved: a width of 33.7 gives 33 and an
        // originX of 16.5.
        const QSize size(int(number(*this, "width", 0)), int(number(*this, "height", 0)));
        if (originKind)
            *originKind = 1;
        if (originX)
            *originX = size.width() / 2.0;
        if (originY)
            *originY = size.height() / 2.0;
        return size;
    }
    case Gui::PhysicsTypePin:
    case Gui::PhysicsTypeAxis: return QSize(getValue("width").toInt(), getValue("height").toInt());
    case Gui::PhysicsTypeRope:
    case Gui::PhysicsTypeSpring: {
        TreeDataTemplate<ScenePartData> *parts = ownerParts(isScene, ownerId);
        const QPointF s = connectionPos(*this, parts, "1");
        const QPointF e = connectionPos(*this, parts, "2");
        return QSize(std::max(1, int(std::ceil(s.x() - e.x()))), std::max(1, int(std::ceil(s.y() - e.y()))));
    }
    case Gui::PhysicsTypeExplosion:
    case Gui::PhysicsTypeForce: return PhysicsData::getTypeImage(physics.type).size();
    default:
        qWarning() << kSource << "ScenePartData::getScenePartSize" << "Unimplemented for partType" << partType;
        return QSize();
    }
}

QImage ScenePartData::getScenePartImage(int *originKind, double *originX, double *originY) const
{
    if (originKind)
        *originKind = 0;
    if (originX)
        *originX = 0;
    if (originY)
        *originY = 0;
    if (partType != Gui::PartTypeObject || sceneObject.isStartPoint())
        return QImage();
    const int objectId = sceneObject.objectId();
    ProjectData *project = ProjectData::instance();
    ObjectData *object = project ? project->collection<ObjectData>().getData(objectId) : nullptr;
    if (!object)
        return QImage();
    const int ownAction = sceneObject.intField("initialActionId");
    // The object's own initial action is used for the self part and for an instance whose action
    // id is negative. With 3 on the instance and 1 on the object, an ordinary part shows action 3
    // and the self part action 1.
    const int actionId = getId() == ObjectData::kSelfPhysicsPartId || ownAction < 0
            ? object->field("initialActionId").toInt() : ownAction;
    const ObjAction *action = object->getAction(actionId);
    // The picture's origin goes into locals first, so the caller's outputs keep their zeros when
    // there is no picture.
    double x = 0;
    double y = 0;
    const QImage image = action ? action->getActionImage(objectId, &x, &y) : QImage();
    if (image.isNull())
        return QImage();
    if (originKind)
        *originKind = 3;
    if (originX)
        *originX = x;
    if (originY)
        *originY = y;
    return image;
}

void ScenePartData::getXyRot(double *x, double *y, double *rotation) const
{
    *x = *y = *rotation = 0.0;
    if (partType == Gui::PartTypeObject) {
        *x = number(*this, "x", 0);
        *y = number(*this, "y", 0);
        *rotation = sceneObject.isStartPoint() ? 0.0 : number(*this, "rotation", 0);
    } else if (partType == Gui::PartTypePhysics) {
        // The outputs already hold 0 here, so a physics part that isn't a live body reports (0, 0,
        // 0). That can't be told from a body really placed there; only the warning shows the
        // difference.
        if (!physics.liveBody()) {
            qWarning() << kSource << "ScenePartData::getXyRot" << "Bad physicsData" << physics.type;
            return;
        }
        *x = number(*this, "x", 0);
        *y = number(*this, "y", 0);
        *rotation = number(*this, "rotation", 0);
    }
}

void ScenePartData::setXyRot(bool isScene, int ownerId, double x, double y, double rotation)
{
    const int partId = getId();
    if (partType == Gui::PartTypeObject) {
        // The instance setters below take an owner id but no isScene flag, so the id of an
        // object's layout must not reach them. The call is then dropped without a warning.
        if (!isScene)
            return;
        sceneObject.setX(ownerId, partId, x);
        sceneObject.setY(ownerId, partId, y);
        if (!sceneObject.isStartPoint())
            sceneObject.setRotation(ownerId, partId, rotation);
        return;
    }
    if (partType != Gui::PartTypePhysics)
        return;
    // The same test as in getXyRot, so the parts that can be moved here are those whose place can
    // be read there.
    if (!physics.liveBody()) {
        qWarning() << kSource << "ScenePartData::setXyRot" << "Bad physicsData" << physics.type;
        return;
    }
    physics.setValue(isScene, ownerId, partId, "x", x);
    physics.setValue(isScene, ownerId, partId, "y", y);
    physics.setValue(isScene, ownerId, partId, "rotation", rotation);
}

double ScenePartData::getSceneY(bool isScene, int ownerId) const
{
    TreeDataTemplate<ScenePartData> *parts = ownerParts(isScene, ownerId);
    // Only a missing scene ends the call, and it does so for parts of any kind, even those whose y
    // needs no owner. For a missing object layout parts stays null, and connectionPos falls back
    // to the ends' own coordinates.
    if (isScene && !parts) {
        qWarning() << kSource << "ScenePartData::getSceneY" << "sceneData not found" << ownerId;
        return 0.0;
    }
    if (partType == Gui::PartTypeObject)
        return number(*this, "y", 0);
    if (partType == Gui::PartTypePhysics) {
        switch (physics.type) {
        case Gui::PhysicsTypeDisk:
        case Gui::PhysicsTypeRectangle: return number(*this, "y", 0);
        case Gui::PhysicsTypePin:
        case Gui::PhysicsTypeAxis: return connectionPos(*this, parts, QString(), QStringLiteral("upper")).y();
        case Gui::PhysicsTypeExplosion:
        case Gui::PhysicsTypeForce: return connectionPos(*this, parts, QString()).y();
        case Gui::PhysicsTypeRope:
        case Gui::PhysicsTypeSpring:
            // Halfway between the ends: ends at y 40 and 100 give 70.
            return (connectionPos(*this, parts, "1").y() + connectionPos(*this, parts, "2").y()) / 2;
        default: return kNoSceneY;
        }
    }
    if (partType == Gui::PartTypeOthers) {
        if (others.othersType == Gui::OthersTypeSlope)
            return (number(*this, "startY", 0) + number(*this, "endY", 0)) / 2;
        if (others.othersType == Gui::OthersTypeLoop)
            return number(*this, "y", 0);
    }
    // Cameras and courses end here, as do unknown part types; the constant lies far beyond
    // ordinary coordinates, so it sorts them behind parts with a y of their own.
    return kNoSceneY;
}

void ScenePartData::getSceneOthersBoundingRect(double *x, double *y, double *width, double *height) const
{
    *x = *y = *width = *height = 0.0;
    // The bounds include their last pixel, hence the 1 added: from 10 to 19 is a width of 10.
    const auto span = [&](double minX, double minY, double maxX, double maxY) {
        *x = minX;
        *y = minY;
        *width = maxX - minX + 1;
        *height = maxY - minY + 1;
    };
    const auto value = [this](const char *name) { return number(*this, name, 0); };
    // partType isn't tested, so the caller should ask only for parts of the "others" kind; an
    // othersType not listed leaves the zeros and logs a warning.
    switch (others.othersType) {
    case Gui::OthersTypeCamera: {
        const bool atPlayer = getValue("initialPlayerPosition").toBool();
        *x = atPlayer ? 0.0 : value("x");
        *y = atPlayer ? 0.0 : value("y");
        *width = value("width");
        *height = value("height");
        break;
    }
    case Gui::OthersTypeLineCourse:
    case Gui::OthersTypeCurveCourse: {
        // Its last point deleted, a course has no extent.
        if (others.course.pointList.isEmpty())
            break;
        // The empty list has to be ruled out before this point: bounds left inverted would make
        // span() return a huge negative width and height.
        double minX = FLT_MAX, minY = FLT_MAX, maxX = -FLT_MAX, maxY = -FLT_MAX;
        others.course.getBoundingRect(minX, minY, maxX, maxY);
        span(minX, minY, maxX, maxY);
        break;
    }
    case Gui::OthersTypeCircleCourse:
        *x = value("x") - value("radiusX");
        *y = value("y") - value("radiusY");
        *width = 2 * value("radiusX");
        *height = 2 * value("radiusY");
        break;
    case Gui::OthersTypeSlope:
        span(std::min(value("startX"), value("endX")), std::min(value("startY"), value("endY")),
             std::max(value("startX"), value("endX")), std::max(value("startY"), value("endY")));
        break;
    case Gui::OthersTypeLoop: {
        const double radius = value("radius");
        // The loop is a circle around (x, y) plus its start and end points, which may lie outside
        // the circle. With x 100, radius 50, startX 20 and endX 180, the left edge is 20, the
        // right edge 180 and the width 161.
        span(std::min({ value("startX"), value("x") - radius, value("endX") }),
             std::min({ value("startY"), value("y") - radius, value("endY") }),
             std::max({ value("startX"), value("x") + radius, value("endX") }),
             std::max({ value("startY"), value("y") + radius, value("endY") }));
        break;
    }
    default:
        qWarning() << kSource << "ScenePartData::getSceneOthersBoundingRect" << "Not implemented" << others.othersType;
        break;
    }
}

QPointF ScenePartData::getScenePos(int subId, double u, double v, double *rotation) const
{
    if (rotation)
        *rotation = 0.0;
    if (partType != Gui::PartTypeObject)
        return QPointF(u, v);
    const QMap<int, ScenePartData> &copies = sceneObject.physicsPartList;
    // An empty list means that the instance follows the object's layout. Once it has copies they
    // alone decide which ids exist: an id missing from them gives the point back unchanged, even
    // if the object's layout still has that part.
    if (!copies.isEmpty() && !copies.contains(subId))
        return QPointF(u, v);
    ProjectData *project = ProjectData::instance();
    ObjectData *object = project ? project->collection<ObjectData>().getData(sceneObject.objectId()) : nullptr;
    if (!object) {
        qWarning() << kSource << "ScenePartData::getScenePos" << "objectData not found"
                   << sceneObject.objectId();
        // A missing object gives (0, 0), not the point passed in, unlike the early returns above.
        return QPointF();
    }
    // With copies of its own, the instance's parts, rope ends included, stand where the copies say.
    if (copies.isEmpty())
        return PhysicsLayoutGeometry(object->physicsPartList).getScenePos(subId, u, v, rotation);
    // The object's layout is passed along with the copies, so the geometry has both to work from.
    return PhysicsLayoutGeometry(object->physicsPartList, copies).getScenePos(subId, u, v, rotation);
}

QPointF ScenePartData::getScenePartOffset(int subId, double x, double y, bool *hit) const
{
    *hit = false;
    if (partType != Gui::PartTypeObject)
        return QPointF(x, y);
    const QMap<int, ScenePartData> &copies = sceneObject.physicsPartList;
    // These tests mirror getScenePos, so that the two methods stay inverse to each other. A
    // negative id names no physics part, so the unchanged point counts as a hit; any other id that
    // the copies lack is a miss.
    if (!copies.isEmpty() && !copies.contains(subId)) {
        *hit = subId < 0;
        return QPointF(x, y);
    }
    // From here a missing object leaves *hit at the false set on entry, so the returned (0, 0)
    // must not be used without looking at the flag.
    ProjectData *project = ProjectData::instance();
    ObjectData *object = project ? project->collection<ObjectData>().getData(sceneObject.objectId()) : nullptr;
    if (!object) {
        qWarning() << kSource << "ScenePartData::getScenePartOffset" << "objectData not found"
                   << sceneObject.objectId();
        return QPointF();
    }
    if (copies.isEmpty())
        return PhysicsLayoutGeometry(object->physicsPartList).getScenePartOffset(subId, x, y, hit);
    return PhysicsLayoutGeometry(object->physicsPartList, copies).getScenePartOffset(subId, x, y, hit);
}
