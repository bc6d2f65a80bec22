/*
 * Works out where a part stands by branching on its part type and then on its physics or others
 * type. getXyRot and setXyRot serve parts that store x, y and rotation themselves, while getSceneY
 * also covers joints, whose ends are resolved to scene positions through the owner's part list.
 * The bounding rectangle is static because it needs nothing beyond the fields of the part. Reading
 * changes nothing; setXyRot passes its values to setters that take the owner and part id.
 */
#include "ScenePartPlacement.h"

#include "SubPartGeometry.h"
#include "quick/Gui.h"

#include <QDebug>

#include <algorithm>
#include <cfloat>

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
    // The field names are built as key, field, suffix: "connect" with "1" reads connectId1,
    // connectSubId1, connectX1 and connectY1, and "upper" with an empty suffix reads upperId,
    // upperSubId, upperX and upperY.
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
        // Without a live body the zeros set at the top stand as the result. Others parts match
        // neither branch and keep them too.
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
        // getXyRot reports 0 as the turn of a start point, so a rotation handed back for one is
        // not stored.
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
    // One edit per field; if the part can no longer be found between two of them, the remaining
    // values are skipped.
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
            // A part held at two ends is ordered by its middle: ends at y 100 and 140 give 120.
            return (connection(part, "1", "connect").y() + connection(part, "2", "connect").y()) / 2;
        // Other physics types get the sentinel, which puts them behind parts with ordinary heights
        // in ascending order.
        default: return kNoSceneY;
        }
    }
    if (part.partType == Gui::PartTypeOthers) {
        // A slope is ordered by its middle as well: startY 0 and endY 16 give 8.
        if (part.others.othersType == Gui::OthersTypeSlope)
            return (number(part, "startY") + number(part, "endY")) / 2;
        if (part.others.othersType == Gui::OthersTypeLoop)
            return number(part, "y");
    }
    return kNoSceneY;
}

QRectF ScenePartPlacement::getSceneOthersBoundingRect(const ScenePartData &part)
{
    // Both corners count as covered, hence the + 1: x from 0 to 16 gives a width of 17, and a
    // level slope still gets a height of 1 instead of an empty rectangle.
    const auto span = [](double minX, double minY, double maxX, double maxY) {
        return QRectF(minX, minY, maxX - minX + 1, maxY - minY + 1);
    };
    switch (part.others.othersType) {
    case Gui::OthersTypeCamera: {
        // A camera that starts at the player has no fixed place, so its stored x and y are ignored
        // and the rectangle starts at (0, 0) with the camera's own size.
        const bool atPlayer = part.getValue("initialPlayerPosition").toBool();
        return QRectF(atPlayer ? 0.0 : number(part, "x"), atPlayer ? 0.0 : number(part, "y"), number(part, "width"),
                      number(part, "height"));
    }
    case Gui::OthersTypeLineCourse:
    case Gui::OthersTypeCurveCourse: {
        // The bounds start inverted, so that the first point folded into them by minimum and
        // maximum replaces the start values.
        double minX = FLT_MAX, minY = FLT_MAX, maxX = -FLT_MAX, maxY = -FLT_MAX;
        part.others.course.getBoundingRect(minX, minY, maxX, maxY);
        return span(minX, minY, maxX, maxY);
    }
    case Gui::OthersTypeCircleCourse:
        // x and y are the centre here: x 100 with radiusX 30 starts at 70 and is 60 wide, without
        // the extra unit that span adds.
        return QRectF(number(part, "x") - number(part, "radiusX"), number(part, "y") - number(part, "radiusY"),
                      2 * number(part, "radiusX"), 2 * number(part, "radiusY"));
    case Gui::OthersTypeSlope:
        return span(std::min(number(part, "startX"), number(part, "endX")),
                    std::min(number(part, "startY"), number(part, "endY")),
                    std::max(number(part, "startX"), number(part, "endX")),
                    std::max(number(part, "startY"), number(part, "endY")));
    case Gui::OthersTypeLoop: {
        const double radius = number(part, "radius");
        // The start and end may lie outside the circle, so the rectangle joins all three. With x
        // 50, radius 20, startX 10 and endX 90 it runs from 10 to 90, a width of 81.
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
