// Where the focusable things of a focus handle item lie, what the pointer hits, and the drags
// that write their new geometry back.
#include "FocusHandleItem.h"

#include "ProjectData.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/ObjectListEdit.h"
#include "ProjectData/PhysicsLayoutGeometry.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/ScenePartData.h"
#include "ProjectData/TransitionPortalData.h"
#include "ProjectData/TreeItem.h"
#include "quick/Gui.h"
#include "tool/SegmentDistance.h"

#include <QDebug>
#include <QLineF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const char *const kSource = "cpp/quick/FocusHandleItem";
const int kAlt = Qt::AltModifier;
const int kShift = Qt::ShiftModifier;
// Measured in item pixels by the camera's hit test, but in canvas dots by the point handles and
// the slope, loop and course hit tests. At mScaling 2 the latter therefore reach 8 pixels to each
// side of the line, while the camera's band stays at 4.
const double kTolerance = 4.0;
// The smallest scaled side, in canvas dots, that resized() leaves a scene object. Other kinds are
// not held to it: their frames may shrink further, and setItemInfo alone keeps a portal area at 1
// or more.
const double kMinimumObjectSize = 8.0;
const double kRopeSegment = 4.8;
// Below this, a computed coordinate differs from the whole or unchanged one by rounding only.
const double kNoise = 1e-6;

// Toward zero, but a value that only rounding keeps off a whole number is that number: the
// corners of a frame turned by 90 degrees come out as 79.99999999999999 for 80.
int truncated(double v)
{
    // Rounding finds the nearest whole number, not the result. 12.7 gives whole 13, which is 0.3
    // away, so trunc answers 12; -12.7 answers -12. Only a difference under kNoise makes the
    // rounded number the answer.
    const double whole = std::round(v);
    return static_cast<int>(std::fabs(v - whole) < kNoise ? whole : std::trunc(v));
}

// One rope segment from a in the direction of b: from (0, 0) toward (48, 0) it gives (4.8, 0).
// Coinciding points give b, which avoids a division by zero. A b nearer than a segment would be
// overshot, so extendRope tests the distance before it calls.
QPointF toward(const QPointF &a, const QPointF &b)
{
    const QLineF line(a, b);
    return line.length() <= 0 ? b : a + (b - a) * (kRopeSegment / line.length());
}

} // namespace

// Half open, unlike QRectF::contains: the left and top edges belong to the box, the right and
// bottom ones do not. A box from 0 to 8 holds 0 but not 8, so two boxes side by side do not both
// claim their common edge, and a box without width holds nothing.
bool FocusHandleItem::holds(const QRectF &box, const QPointF &p)
{
    return p.x() >= box.left() && p.x() < box.right() && p.y() >= box.top() && p.y() < box.bottom();
}

// --- the parts

ScenePartData *FocusHandleItem::part(int partId) const
{
    ProjectData *project = ProjectData::instance();
    // The null pointer carries no record; its type alone says which kind of tree is wanted.
    // Without a project or a tree the answer is null, as it is for an unknown id, so every caller
    // has to be ready for null.
    TreeDataTemplate<ScenePartData> *parts =
            project ? project->treeData(static_cast<ScenePartData *>(nullptr), QVariantList { isScene(), ownerId() })
                    : nullptr;
    return parts ? parts->getData(partId) : nullptr;
}

// A placed part, not a folder of the part tree.
bool FocusHandleItem::isPart(int partId) const
{
    ProjectData *project = ProjectData::instance();
    TreeDataTemplate<ScenePartData> *parts =
            project ? project->treeData(static_cast<ScenePartData *>(nullptr), QVariantList { isScene(), ownerId() })
                    : nullptr;
    // The node is needed beside the data because the folder flag sits on the node. A negative id
    // is turned away before the tree is asked.
    const TreeItem<ScenePartData> *node = parts && partId >= 0 ? parts->getTreeItem(partId) : nullptr;
    return node && !node->folder && parts->getData(partId);
}

bool FocusHandleItem::ownerExists() const
{
    ProjectData *project = ProjectData::instance();
    return project
            && project->ownerTreeData(static_cast<ScenePartData *>(nullptr), QVariantList { isScene(), ownerId() });
}

// A part that is gone gives an invalid QVariant, which converts to 0 or false and not to -1. A
// caller that must tell "no part" from layer 0 or part 0 has to test part() itself.
QVariant FocusHandleItem::partValue(int partId, const QString &name) const
{
    const ScenePartData *record = part(partId);
    return record ? ProjectData::instance()->getScenePartDataValue(isScene(), ownerId(), partId, name) : QVariant();
}

// A write to a part that is gone is dropped silently. The name is handed on unchanged, with marks
// such as those in "*x", "#width" and "length-", so they are part of what the caller asks for and
// must not be stripped on the way.
void FocusHandleItem::setPartValue(int partId, const QString &name, const QVariant &value)
{
    if (part(partId))
        ProjectData::instance()->setScenePartDataValue(isScene(), ownerId(), partId, name, value);
}

// The owner is tested first, so a scene or object that is gone yields an empty list, and the hit
// test and the rubber band simply find nothing. The order of the list matters: getFocusId walks it
// backwards and the band forwards.
QList<int> FocusHandleItem::partIds() const
{
    ProjectData *project = ProjectData::instance();
    return project && ownerExists() ? project->getScenePartIdList(isScene(), ownerId(), -1) : QList<int>();
}

// Part types and the item types of scene parts run in the same order, so adding
// ItemTypeSceneObject turns one into the other; getItemInfo and setItemInfo subtract it again. A
// new part type must keep the two enumerations in step. A missing part gives -1, which matches no
// kind.
int FocusHandleItem::partKind(int partId) const
{
    const ScenePartData *record = part(partId);
    return record ? record->partType + Gui::ItemTypeSceneObject : -1;
}

// Turns a place given relative to a part into canvas dots, by the scene's parts or by the object's
// layout. If the owner cannot be found, x and y come back as they are, as though they were canvas
// dots already.
QPointF FocusHandleItem::canvasPos(int partId, int subId, double x, double y) const
{
    ProjectData *project = ProjectData::instance();
    if (SceneData *scene = project && isScene() ? project->collection<SceneData>().getData(mSceneId) : nullptr)
        return scene->getScenePos(partId, subId, x, y);
    // The parts of an object's layout have no parts of their own.
    if (ObjectData *object = project && !isScene() ? project->collection<ObjectData>().getData(mObjectId) : nullptr)
        return PhysicsLayoutGeometry(object->physicsPartList).getScenePos(partId, x, y);
    return QPointF(x, y);
}

// The point is in canvas dots. Both owners are asked by part id, and an owner that is gone means
// no hit.
bool FocusHandleItem::onRope(int partId, const QPointF &c) const
{
    ProjectData *project = ProjectData::instance();
    if (SceneData *scene = project && isScene() ? project->collection<SceneData>().getData(mSceneId) : nullptr)
        return scene->isPointOnRope(partId, c.x(), c.y());
    ObjectData *object = project && !isScene() ? project->collection<ObjectData>().getData(mObjectId) : nullptr;
    return object && object->isPointOnRope(partId, c.x(), c.y());
}

// Listed in the collection's order, which decides between overlapping portals: getFocusId takes
// the first one hit, whereas among parts it takes the last.
QList<int> FocusHandleItem::portalIds() const
{
    QList<int> ids;
    if (ProjectData *project = ProjectData::instance()) {
        for (const TransitionPortalData *portal : project->collection<TransitionPortalData>().items)
            ids.append(portal->getId());
    }
    return ids;
}

// --- item info

ItemInfo FocusHandleItem::getItemInfo(int focusId, int focusIdx, int itemType) const
{
    if (itemType == Gui::ItemTypeAnimation)
        return animationItemInfo(focusId);
    // The record starts out not valid, and the early returns below count on that. Fields that a
    // branch does not set, such as the centre, scaling or rotation, keep the defaults of ItemInfo.
    // All lengths are canvas dots, not yet multiplied by mScaling.
    ItemInfo info;
    if (itemType == Gui::ItemTypePortal) {
        // A portal that is gone only makes the record invalid: the lookup logs nothing.
        const ProjectData *project = ProjectData::instance();
        const TransitionPortalData *portal = project ? project->collection<TransitionPortalData>().getData(focusId) : nullptr;
        // Making the lambda does not touch the portal, only calling it does. The null test must
        // therefore stay first in the condition below, ahead of the calls that read the area. A
        // portal has two areas, 0 and 1, and one with a negative scene or layer is placed nowhere.
        const auto area = [&](const char *name) { return portal->getAreaSettingValue(focusIdx, name); };
        if (!portal || (focusIdx != 0 && focusIdx != 1) || area("sceneId").toInt() < 0 || area("layerIndex").toInt() < 0)
            return info;
        info = { true, area("x").toDouble(), area("y").toDouble(), area("width").toDouble(), area("height").toDouble() };
        return info;
    }
    const ScenePartData *record = part(focusId);
    // A part asked for under a kind other than its own gives no geometry. The switch below relies
    // on this when it reads the physics or others data of the record.
    if (!record || record->partType != itemType - Gui::ItemTypeSceneObject)
        return info;
    const auto value = [record](const char *name) { return record->getValue(name).toDouble(); };
    info.valid = true;
    switch (itemType) {
    case Gui::ItemTypeSceneObject: {
        // A start point's x and y lie inside its image, at ox, oy from the top-left corner, while
        // the frame begins at that corner. With x 100 and ox 20 the frame starts at 80;
        // setItemInfo adds the 20 back, so both must use the same image offset.
        if (record->sceneObject.isStartPoint()) {
            double ox = 0, oy = 0;
            const QImage image = record->sceneObject.getStartPointImage(&ox, &oy);
            const QSize size = image.size();
            info.x = value("x") - ox;
            info.y = value("y") - oy;
            info.width = size.width();
            info.height = size.height();
            break;
        }
        int origin = 0;
        double originX = 0, originY = 0;
        const QSize size = record->getScenePartSize(isScene(), ownerId(), &origin, &originX, &originY);
        info.x = value("x");
        info.y = value("y");
        info.width = size.width();
        info.height = size.height();
        // The origin number picks the pivot inside the unscaled frame: 0 the top-left corner, 1
        // the middle, 2 the bottom middle, 3 a place of the object's own. For a 64 by 32 object, 1
        // is (32, 16) and 2 is (32, 32). Any other number falls back to the corner. The x and y of
        // the record are where this pivot lies on the canvas.
        const QPointF centres[] = { QPointF(), QPointF(info.width / 2, info.height / 2),
                                    QPointF(info.width / 2, info.height), QPointF(originX, originY) };
        const QPointF centre = origin >= 0 && origin <= 3 ? centres[origin] : QPointF();
        info.centerX = centre.x();
        info.centerY = centre.y();
        info.scalingX = value("scalingX");
        info.scalingY = value("scalingY");
        info.rotation = value("rotation");
        break;
    }
    case Gui::ItemTypeScenePhysics: {
        const int type = record->physics.type;
        const auto at = [&](const char *id, const char *subId, const char *x, const char *y) {
            return canvasPos(record->getValue(id).toInt(), record->getValue(subId).toInt(), value(x), value(y));
        };
        if (type == Gui::PhysicsTypeDisk || type == Gui::PhysicsTypeRectangle) {
            // For these bodies x and y are the middle of the shape, which is why the centre is set
            // to half the size: the frame then turns and scales about that point.
            info.x = value("x");
            info.y = value("y");
            info.width = value("width");
            info.height = value("height");
            info.centerX = info.width / 2;
            info.centerY = info.height / 2;
            info.rotation = value("rotation");
        } else if (type == Gui::PhysicsTypePin || type == Gui::PhysicsTypeAxis) {
            // The upper connection alone places the frame; the lower one is not consulted. With no
            // centre set, x and y are the top-left corner: a joint at 50 with width 16 starts at
            // 42, and setItemInfo gets 50 back by adding half the width.
            const QPointF p = at("upperId", "upperSubId", "upperX", "upperY");
            info.width = value("width");
            info.height = value("height");
            info.x = p.x() - info.width / 2;
            info.y = p.y() - info.height / 2;
        } else if (type == Gui::PhysicsTypeRope) {
            const QPointF p1 = at("connectId1", "connectSubId1", "connectX1", "connectY1");
            const QPointF p2 = at("connectId2", "connectSubId2", "connectX2", "connectY2");
            // This box spans the two ends only, not the points that sag between them, so the hit
            // test and the rubber band look at the rope itself instead. The minimum of 1 keeps a
            // level rope from having no height: ends at (10, 20) and (50.5, 20) give 41 by 1.
            info.x = qMin(p1.x(), p2.x());
            info.y = qMin(p1.y(), p2.y());
            info.width = qMax(1.0, std::ceil(std::fabs(p2.x() - p1.x())));
            info.height = qMax(1.0, std::ceil(std::fabs(p2.y() - p1.y())));
        } else if (type == Gui::PhysicsTypeSpring) {
            const QPointF p1 = at("connectId1", "connectSubId1", "connectX1", "connectY1");
            const QPointF p2 = at("connectId2", "connectSubId2", "connectX2", "connectY2");
            // The frame lies along the spring and reaches q, half its width, beyond both ends. Its
            // x and y are the corner before the first end, about which it turns by t. Ends at
            // (100, 100) and (200, 100) with width 20 give corner (90, 90), size 120 by 20 and no
            // turn.
            const double q = value("width") / 2, t = std::atan2(p2.y() - p1.y(), p2.x() - p1.x());
            info.x = p1.x() - q * (std::cos(t) - std::sin(t));
            info.y = p1.y() - q * (std::cos(t) + std::sin(t));
            info.width = QLineF(p1, p2).length() + 2 * q;
            info.height = 2 * q;
            info.rotation = t * 180 / M_PI;
        } else if (type == Gui::PhysicsTypeExplosion || type == Gui::PhysicsTypeForce) {
            // An explosion's frame stands upright, with x and y at its corner; a force keeps x and
            // y on the hanging point and turns about it. The 19 must equal the one in setItemInfo,
            // or every drag would add the difference: a hang at (100, 100) with size 40 by 50
            // gives (80, 69), and 69 + 50 - 19 is 100 again.
            const QPointF p = at("connectId", "connectSubId", "connectX", "connectY");
            const QSize size = record->getScenePartSize(isScene(), ownerId());
            info.width = size.width();
            info.height = size.height();
            if (type == Gui::PhysicsTypeExplosion) {
                info.x = p.x() - info.width / 2;
                info.y = p.y() - info.height + 19;
            } else {
                info.x = p.x();
                info.y = p.y();
                info.centerX = info.width / 2;
                info.centerY = info.height - 9;
                info.rotation = value("direction");
            }
        } else {
            info.valid = false;
        }
        break;
    }
    case Gui::ItemTypeSceneOthers: {
        const int type = record->others.othersType;
        if (type == Gui::OthersTypeCamera) {
            // A camera that starts on the player has no place of its own to show, so its frame
            // sits at the canvas origin whatever x and y the record still holds.
            const bool atPlayer = record->getValue("initialPlayerPosition").toBool();
            info.x = atPlayer ? 0 : value("x");
            info.y = atPlayer ? 0 : value("y");
            info.width = value("width");
            info.height = value("height");
        } else if (type == Gui::OthersTypeLoop) {
            // The square around the loop turns with it about its centre.
            const double r = value("radius");
            info.x = value("x");
            info.y = value("y");
            info.width = info.height = 2 * r;
            info.centerX = info.centerY = r;
            info.rotation = value("rotation");
        } else if (type >= Gui::OthersTypeLineCourse && type <= Gui::OthersTypeSlope) {
            // The range test relies on the course types and the slope being numbered in one run.
            // Their frame is worked out from their points; x and y of the frame are its top-left
            // corner, which need not be the x and y of the record.
            record->getSceneOthersBoundingRect(&info.x, &info.y, &info.width, &info.height);
        } else {
            info.valid = false;
        }
        break;
    }
    default:
        info.valid = false;
    }
    return info;
}

// The way back from getItemInfo: each branch undoes the offsets applied there, so a record read
// and written unchanged leaves the thing where it was. The handle tells a move (5) from a resize,
// and matters only for courses and loops. Rotation is not written here, and a record that is not
// valid changes nothing.
void FocusHandleItem::setItemInfo(int id, int idx, int itemType, const ItemInfo &info, int handle)
{
    ProjectData *project = ProjectData::instance();
    if (!project || !info.valid)
        return;
    if (itemType == Gui::ItemTypeAnimation) {
        setAnimationItemInfo(id, info);
        return;
    }
    if (itemType == Gui::ItemTypePortal) {
        // Reading the area first turns away a portal that is gone, an index other than 0 and 1,
        // and an area that is placed nowhere, before any value is written.
        if (!getItemInfo(id, idx, itemType).valid)
            return;
        project->setTransitionPortalAreaValue(id, idx, "x", info.x);
        project->setTransitionPortalAreaValue(id, idx, "y", info.y);
        // An area is never thinner than a dot.
        project->setTransitionPortalAreaValue(id, idx, "width", qMax(1.0, info.width));
        project->setTransitionPortalAreaValue(id, idx, "height", qMax(1.0, info.height));
        return;
    }
    ScenePartData *record = part(id);
    if (!record || record->partType != itemType - Gui::ItemTypeSceneObject)
        return;
    if (itemType == Gui::ItemTypeSceneObject) {
        if (record->sceneObject.isStartPoint()) {
            double ox = 0, oy = 0;
            // Called for its two offsets only; the image itself is dropped. The start point's size
            // is not written back, since it follows from that image.
            record->sceneObject.getStartPointImage(&ox, &oy);
            setPartValue(id, "*x", info.x + ox);
            setPartValue(id, "*y", info.y + oy);
            return;
        }
        // The width and height of the record are the unscaled size, so a resize arrives in the two
        // scalings and the size is not written. A plain move brings the scalings along unchanged.
        setPartValue(id, "*x", info.x);
        setPartValue(id, "*y", info.y);
        setPartValue(id, "*scalingX", info.scalingX);
        setPartValue(id, "*scalingY", info.scalingY);
        return;
    }
    if (itemType == Gui::ItemTypeScenePhysics) {
        const int type = record->physics.type;
        if (type == Gui::PhysicsTypeDisk || type == Gui::PhysicsTypeRectangle) {
            setPartValue(id, "*x", info.x);
            setPartValue(id, "*y", info.y);
            setPartValue(id, "#width", info.width);
            setPartValue(id, "#height", info.height);
        } else if (type == Gui::PhysicsTypePin || type == Gui::PhysicsTypeAxis) {
            // A joint hangs on whatever lies under its new place.
            SceneData::ConnectTarget a, b;
            // The search goes from the middle of the frame, the same point from which getItemInfo
            // laid it out. The first, top-most target becomes the upper part and the second the
            // lower one.
            connectTargets(type, id, QPointF(info.x + info.width / 2, info.y + info.height / 2), &a, &b);
            // The eight values are gathered before the first of them is written, so each pair of
            // ids and offsets comes from one and the same search.
            const QList<QPair<const char *, QVariant>> values {
                { "upperId", a.scenePartId }, { "upperSubId", a.subId }, { "upperX", a.offset.x() },
                { "upperY", a.offset.y() }, { "lowerId", b.scenePartId }, { "lowerSubId", b.subId },
                { "lowerX", b.offset.x() }, { "lowerY", b.offset.y() } };
            for (const auto &value : values)
                setPartValue(id, value.first, value.second);
            bringJointForward(id, a.scenePartId, b.scenePartId);
        } else if (type == Gui::PhysicsTypeExplosion || type == Gui::PhysicsTypeForce) {
            // An explosion hangs on what lies 19 dots above its frame's bottom middle, a force
            // on what lies under its pivot.
            const QPointF at = type == Gui::PhysicsTypeExplosion ? QPointF(info.x + info.width / 2, info.y + info.height - 19)
                                                                 : QPointF(info.x, info.y);
            SceneData::ConnectTarget a, b;
            connectTargets(type, id, at, &a, &b);
            // With nothing to hang on, both ids become -1, and the offsets hold whatever place
            // connectTargets left for a miss. The two belong together: an offset is read relative
            // to the part that the id names.
            setPartValue(id, "connectId", a.found ? a.scenePartId : -1);
            setPartValue(id, "connectSubId", a.found ? a.subId : -1);
            setPartValue(id, "connectX", a.offset.x());
            setPartValue(id, "connectY", a.offset.y());
            bringJointForward(id, a.scenePartId, -1);
        }
        return;
    }
    // A slope ends up in the default branch and is left alone: its two ends are written by
    // dragSlope and moveOne, not by way of a frame.
    switch (record->others.othersType) {
    case Gui::OthersTypeCamera:
        if (!record->getValue("initialPlayerPosition").toBool()) {
            setPartValue(id, "x", info.x);
            setPartValue(id, "y", info.y);
            setPartValue(id, "width", info.width);
            setPartValue(id, "height", info.height);
        } else {
            // A camera on the player stays at its origin: a drag widens it instead.
            setPartValue(id, "width", info.width + info.x);
            // A step of 10 to the right and 5 down arrives here as x 10 and y 5, so a camera of
            // 480 by 320 becomes 490 by 325. The next read reports x and y as 0 again, so the step
            // is not counted twice.
            setPartValue(id, "height", info.height + info.y);
        }
        break;
    case Gui::OthersTypeLineCourse:
    case Gui::OthersTypeCurveCourse:
    case Gui::OthersTypeCircleCourse: {
        double bx = 0, by = 0, bw = 0, bh = 0;
        // The record's x and y are not the corner of the frame, so a move is applied as a
        // difference: with x 100, a frame that lay at 80 and now lies at 90 gives 110. Assigning
        // the corner itself would make the course jump.
        record->getSceneOthersBoundingRect(&bx, &by, &bw, &bh);
        if (handle == 5) {
            setPartValue(id, "x", record->getValue("x").toDouble() + info.x - bx);
            setPartValue(id, "y", record->getValue("y").toDouble() + info.y - by);
        } else if (record->others.othersType == Gui::OthersTypeCircleCourse) {
            // A circle course is stored as a middle and two radii, so a resized frame is turned
            // back into them: a frame at 10 with width 60 gives x 40 and radiusX 30. Line and
            // curve courses have no such size and ignore every handle but 5.
            setPartValue(id, "x", info.x + info.width / 2);
            setPartValue(id, "y", info.y + info.height / 2);
            setPartValue(id, "radiusX", info.width / 2);
            setPartValue(id, "radiusY", info.height / 2);
        }
        break;
    }
    case Gui::OthersTypeLoop: {
        if (handle == 5) {
            // The circle and both ends go together.
            const ItemInfo now = getItemInfo(id, idx, itemType);
            // No pointer is passed on. With one, moveOne could hand the loop to moveLoopInDrag,
            // whose default case calls setItemInfo with handle 5 and would lead straight back
            // here.
            moveOne(id, idx, itemType, QPointF(info.x - now.x, info.y - now.y), QPointF(info.x - now.x, info.y - now.y));
            break;
        }
        if (handle < 1 || handle > 9)
            break;
        // A side handle moves the centre as the resize placed it, in the loop's own turned axes,
        // so the opposite side stays; a corner handle only changes the radius.
        if (handle == 2 || handle == 4 || handle == 6 || handle == 8) {
            // What the turn leaves of an axis is rounding noise, not a move.
            if (std::fabs(info.x - record->getValue("x").toDouble()) > kNoise)
                setPartValue(id, "x", info.x);
            // The part is looked up again because x may have been written just above; the y to
            // compare with is read from the record as it stands after that write.
            if (std::fabs(info.y - part(id)->getValue("y").toDouble()) > kNoise)
                setPartValue(id, "y", info.y);
        }
        // The loop is round, so one radius has to come out of two sides. The larger half wins: a
        // frame of 120 by 100 gives a radius of 60.
        setPartValue(id, "radius", qMax(info.width / 2, info.height / 2));
        break;
    }
    default:
        break;
    }
}

// --- hit tests

bool FocusHandleItem::layerAllowed(int partId, int kind, int modifiers) const
{
    // A negative limit means that no layer is singled out, and Alt lifts the limit for the time of
    // the click or band.
    if (mLimitedLayerIndex < 0 || (modifiers & kAlt))
        return true;
    const int layer = partValue(partId, "layerIndex").toInt();
    // Cameras, courses, slopes and loops may have a negative layer and so belong to none; they
    // stay within reach whichever layer is singled out. A scene object or physics part must lie on
    // exactly that layer.
    return layer == mLimitedLayerIndex || (kind == Gui::ItemTypeSceneOthers && layer < 0);
}

// The pointer comes in item pixels; c is the same point in canvas dots. Which of the two a branch
// uses decides whether its tolerance grows with the zoom. Visibility, locks and layers are not
// looked at here: getFocusId has dealt with them before it calls.
bool FocusHandleItem::hitsPart(int partId, int kind, const QPointF &m) const
{
    const ScenePartData *record = part(partId);
    const ItemInfo info = getItemInfo(partId, -1, kind);
    if (!record || !info.valid)
        return false;
    const double s = mScaling;
    const QPointF c = m / s;
    if (kind == Gui::ItemTypeSceneOthers) {
        const SceneOthersData &others = record->others;
        switch (others.othersType) {
        case Gui::OthersTypeCamera: {
            // A camera is taken by its edge, not by its inside, so that what it looks at can still
            // be picked. At scaling 1, a camera of 480 by 320 at the origin is hit at (2, 100) and
            // missed at (100, 100). The square of 40 dots in its top-left corner counts as well,
            // so (30, 30) hits.
            const double x0 = s * info.x, y0 = s * info.y;
            const double x1 = x0 + s * info.width - 1, y1 = y0 + s * info.height - 1;
            if (m.x() < x0 - kTolerance || m.x() > x1 + kTolerance || m.y() < y0 - kTolerance
                || m.y() > y1 + kTolerance)
                return false;
            return m.x() <= x0 + kTolerance || m.x() >= x1 - kTolerance || m.y() <= y0 + kTolerance
                    || m.y() >= y1 - kTolerance || (m.x() <= x0 + 40 * s + kTolerance && m.y() <= y0 + 40 * s + kTolerance);
        }
        case Gui::OthersTypeSlope:
            return pointToSegmentDistance(others.slope.intField("startX"), others.slope.intField("startY"),
                                          others.slope.intField("endX"), others.slope.intField("endY"), c.x(), c.y())
                    <= kTolerance;
        case Gui::OthersTypeLoop:
            return others.loop.hitTest(c.x(), c.y(), kTolerance);
        default:
            return others.course.hitTest(c.x(), c.y(), kTolerance);
        }
    }
    // The frame of a rope spans only its ends and would miss a sagging middle, so the rope's own
    // course is asked instead.
    if (kind == Gui::ItemTypeScenePhysics && record->physics.type == Gui::PhysicsTypeRope)
        return onRope(partId, c);
    return info.contains(c);
}

// Tells which thing lies under the pointer. Without Alt only the current kind is considered; with
// Alt any kind is, including locked parts, and portals join in when a scene is shown. Both outputs
// are set to -1 first, so a miss leaves nothing stale, and idx changes only for a portal, to its
// area.
int FocusHandleItem::getFocusId(int mouseX, int mouseY, int modifiers, int *idx, int *kind) const
{
    *idx = -1;
    *kind = -1;
    const QPointF m(mouseX, mouseY);
    if (mItemType == Gui::ItemTypeAnimation) {
        const int id = animationFocusId(m);
        *kind = id >= 0 ? mItemType : -1;
        return id;
    }
    if (mItemType >= Gui::ItemTypeSceneObject && mItemType <= Gui::ItemTypePortal) {
        const QList<int> ids = partIds();
        // Walking from the end lets the later part win where several overlap. Since parts come
        // before portals, an Alt click takes a part even where a portal area covers it.
        for (int i = ids.size() - 1; i >= 0; i--) {
            const int id = ids[i];
            const int partKindHere = partKind(id);
            // The one id named here is not a part that can be picked; getBoundingFocusIdList
            // leaves it out in the same way, and the two must agree.
            if (id == Gui::AnimMotionDirectionFrameTimelineId || (!(modifiers & kAlt) && partKindHere != mItemType))
                continue;
            const ScenePartData *record = part(id);
            if (!record || !record->visible || (record->locked && !(modifiers & kAlt))
                || !layerAllowed(id, partKindHere, modifiers) || !hitsPart(id, partKindHere, m))
                continue;
            *kind = partKindHere;
            return id;
        }
    }
    // In portal mode without Alt the loop above has passed over every part, as no part has the
    // portal kind. Here the first portal hit is taken, and its area 0 before its area 1.
    if (mItemType == Gui::ItemTypePortal || ((modifiers & kAlt) && mSceneId >= 0)) {
        for (int portal : portalIds()) {
            for (int area = 0; area < 2; area++) {
                if (!portalAreaPickable(portal, area, modifiers))
                    continue;
                const ItemInfo info = getItemInfo(portal, area, Gui::ItemTypePortal);
                if (info.valid && holds(QRectF(info.x * mScaling, info.y * mScaling, info.width * mScaling,
                                               info.height * mScaling), m)) {
                    *idx = area;
                    *kind = Gui::ItemTypePortal;
                    return portal;
                }
            }
        }
    }
    return -1;
}

QList<int> FocusHandleItem::hitTest(int mouseX, int mouseY, int modifiers) const
{
    // Packs the answer as id, idx, kind. A miss is -1, -1, -1; a hit on a part still has idx -1,
    // because only portals are told apart by area.
    int idx = -1, kind = -1;
    const int id = getFocusId(mouseX, mouseY, modifiers, &idx, &kind);
    return { id, idx, kind };
}

// Decides who gets the eight handles. Pins, axes, ropes, springs, explosions, forces, slopes and
// line or curve courses get none, so localHandlePoints is empty for them and they can only be
// moved or dragged by their points. A portal is answered before the null test because it has no
// part record.
bool FocusHandleItem::hasFrameHandles(int id, int kind) const
{
    const ScenePartData *record = kind == Gui::ItemTypePortal ? nullptr : part(id);
    if (kind == Gui::ItemTypeSceneObject || kind == Gui::ItemTypePortal)
        return true;
    if (!record)
        return false;
    if (kind == Gui::ItemTypeScenePhysics)
        return record->physics.type == Gui::PhysicsTypeDisk || record->physics.type == Gui::PhysicsTypeRectangle;
    const int type = record->others.othersType;
    return type == Gui::OthersTypeCamera || type == Gui::OthersTypeCircleCourse || type == Gui::OthersTypeLoop;
}

bool FocusHandleItem::isCamera(const ScenePartData *record)
{
    return record && record->partType == Gui::PartTypeOthers && record->others.othersType == Gui::OthersTypeCamera;
}

// The circle course is left out on purpose of this test: it has no points to drag and is sized by
// its frame. A null record is allowed and gives false.
bool FocusHandleItem::isPointCourse(const ScenePartData *record)
{
    return record && record->partType == Gui::PartTypeOthers
            && (record->others.othersType == Gui::OthersTypeLineCourse
                || record->others.othersType == Gui::OthersTypeCurveCourse);
}

// The frame as it is drawn and gripped. Portals and cameras are cut to whole dots, so a camera at
// 10.7 shows at 10; a loop has only its centre cut and keeps its exact size. getHandle and
// focusedThings both go through here, so the handles are caught where they are drawn. Writing back
// uses the uncut getItemInfo, else each drag would lose the fractions.
ItemInfo FocusHandleItem::framedInfo(int id, int idx, int kind) const
{
    ItemInfo info = getItemInfo(id, idx, kind);
    const ScenePartData *record = kind == Gui::ItemTypeSceneOthers ? part(id) : nullptr;
    if (!info.valid || (kind != Gui::ItemTypePortal && !record))
        return info;
    if (kind == Gui::ItemTypePortal || isCamera(record)) {
        info.x = std::trunc(info.x);
        info.y = std::trunc(info.y);
        info.width = std::trunc(info.width);
        info.height = std::trunc(info.height);
    } else if (record->others.othersType == Gui::OthersTypeLoop) {
        info.x = std::trunc(info.x);
        info.y = std::trunc(info.y);
    }
    return info;
}

// The eight frame handles in the keypad's order 1, 2, 3, 4, 6, 7, 8, 9, in the frame's own
// axes; a camera's middle ones at the whole half of its size.
QVector<QPointF> FocusHandleItem::localHandlePoints(const ItemInfo &info, int id, int kind) const
{
    if (!info.valid || !hasFrameHandles(id, kind))
        return {};
    const double w = info.scaledWidth(), h = info.scaledHeight();
    const bool wholeHalves = kind == Gui::ItemTypeSceneOthers && isCamera(part(id));
    const double xs[] = { 0, wholeHalves ? std::trunc(w / 2) : w / 2, w };
    // Canvas y grows downward while keypad row 1, 2, 3 is the bottom one, so those handles take
    // ys[2]. In a frame of 100 by 60, handle 1 is (0, 60), handle 6 is (100, 30) and handle 9 is
    // (100, 0). A camera 481 wide has its middle handle at 240, not 240.5.
    const double ys[] = { 0, wholeHalves ? std::trunc(h / 2) : h / 2, h };
    QVector<QPointF> points;
    // Which column and row of the frame each handle lies on.
    for (const QPoint &at : { QPoint(0, 2), QPoint(1, 2), QPoint(2, 2), QPoint(0, 1), QPoint(2, 1), QPoint(0, 0),
                              QPoint(1, 0), QPoint(2, 0) })
        points.append(QPointF(xs[at.x()], ys[at.y()]));
    return points;
}

// The frame handles on the canvas.
QVector<QPointF> FocusHandleItem::handlePoints(int id, int idx, int kind) const
{
    const ItemInfo info = framedInfo(id, idx, kind);
    QVector<QPointF> points = localHandlePoints(info, id, kind);
    for (QPointF &point : points)
        point = info.framePoint(point.x(), point.y());
    return points;
}

// Pairs of handle number and canvas place for things dragged by single points. Numbers 0 and 1 are
// the two ends of a rope, spring or slope; course points count up from kFirstCoursePointHandle.
// The loop's centre is not listed, because getHandle finds it by an area and not by a point.
QVector<QPair<int, QPointF>> FocusHandleItem::pointHandles(int id) const
{
    const ScenePartData *record = mItemType == Gui::ItemTypePortal ? nullptr : part(id);
    if (!record)
        return {};
    QVector<QPair<int, QPointF>> points;
    const auto intPoint = [record](const QString &prefix) {
        return QPointF(record->getValue(prefix + "X").toInt(), record->getValue(prefix + "Y").toInt());
    };
    if (record->partType == Gui::PartTypePhysics
        && (record->physics.type == Gui::PhysicsTypeRope || record->physics.type == Gui::PhysicsTypeSpring)) {
        for (int end = 1; end <= 2; end++) {
            // The record numbers its ends 1 and 2, the handles 0 and 1. dragPoint adds the 1 back
            // before it calls hangEnd.
            const QString n = QString::number(end);
            points.append({ end - 1, canvasPos(record->getValue("connectId" + n).toInt(),
                                               record->getValue("connectSubId" + n).toInt(),
                                               record->getValue("connectX" + n).toDouble(),
                                               record->getValue("connectY" + n).toDouble()) });
        }
    } else if (record->partType == Gui::PartTypeOthers) {
        switch (record->others.othersType) {
        case Gui::OthersTypeSlope:
            points = { { 0, intPoint("start") }, { 1, intPoint("end") } };
            break;
        case Gui::OthersTypeLineCourse:
        case Gui::OthersTypeCurveCourse: {
            const QList<QPointF> course = record->others.course.scenePoints();
            for (int i = 0; i < course.size(); i++)
                points.append({ kFirstCoursePointHandle + i, course[i] });
            break;
        }
        case Gui::OthersTypeLoop:
            points = { { kLoopStartHandle, intPoint("start") }, { kLoopEndHandle, intPoint("end") } };
            break;
        default:
            break;
        }
    }
    return points;
}

// Which grip of the single focused thing lies under the pointer: a point handle, a frame handle
// numbered as on the keypad, 5 for the body, or -1. The order of the tests is the order of
// precedence. With several things focused there is no handle at all.
int FocusHandleItem::getHandle(int mouseX, int mouseY) const
{
    if (mFocusIdList.size() != 1 || mFocusIdList[0] < 0)
        return -1;
    const int id = mFocusIdList[0], idx = focusIdx();
    const QPointF m(mouseX, mouseY), c = m / mScaling;
    if (mItemType == Gui::ItemTypeAnimation)
        return animationHandle(id, m);
    // A square of 8 dots around the point, open at its right and bottom edges. It is measured in
    // canvas dots, so on screen it grows with the zoom, unlike the frame handles below.
    const auto near = [&c](const QPointF &p) {
        return c.x() >= p.x() - kTolerance && c.x() < p.x() + kTolerance && c.y() >= p.y() - kTolerance
                && c.y() < p.y() + kTolerance;
    };
    const ScenePartData *record = mItemType == Gui::ItemTypePortal ? nullptr : part(id);
    // Tested ahead of the frame, so that a loop's end lying on a frame corner can still be caught.
    // Where two points coincide, the first in the list is taken, for a course the one with the
    // lower index.
    for (const auto &point : pointHandles(id)) {
        if (near(point.second))
            return point.first;
    }
    if (record && record->partType == Gui::PartTypeOthers && record->others.othersType == Gui::OthersTypeSlope)
        return hitsPart(id, Gui::ItemTypeSceneOthers, m) || onFrameOutline(id, m) ? 5 : -1;
    // A rope can be taken by its body, a spring only by its ends: between them the answer for a
    // spring is -1.
    if (record && record->partType == Gui::PartTypePhysics
        && (record->physics.type == Gui::PhysicsTypeRope || record->physics.type == Gui::PhysicsTypeSpring))
        return record->physics.type == Gui::PhysicsTypeRope && hitsPart(id, Gui::ItemTypeScenePhysics, m) ? 5 : -1;
    const ItemInfo info = framedInfo(id, idx, mItemType);
    if (!info.valid)
        return -1;
    // Handles are measured in pixels, however far the canvas is zoomed, and in the frame's own
    // turned axes, so a turned frame's handles turn with it.
    const QVector<QPointF> points = localHandlePoints(info, id, mItemType);
    const QPointF rotMouse = info.local(c) * mScaling;
    const int ids[] = { 1, 2, 3, 4, 6, 7, 8, 9 };
    // The list is empty for things without frame handles, and the tests below then decide. In a
    // frame so small that the squares overlap, the lower number wins, so handle 1 goes before
    // handle 2. The ids skip 5 and must stay in the order of localHandlePoints.
    for (int i = 0; i < points.size(); i++) {
        const QPointF p = points[i] * mScaling;
        if (holds(QRectF(p.x() - kHandleSize / 2, p.y() - kHandleSize / 2, kHandleSize, kHandleSize), rotMouse)) {
            qDebug() << kSource << "FocusHandleItem::getHandle" << __LINE__ << "focusId" << id << "handleId" << ids[i]
                     << "rotMouse" << rotMouse << "xywh0" << info.x << info.y << info.width << info.height
                     << "xywh" << p;
            return ids[i];
        }
    }
    if (mItemType == Gui::ItemTypeSceneOthers || mItemType == Gui::ItemTypePortal) {
        // A portal area is taken anywhere inside it, with the same half-open box in pixels as in
        // getFocusId.
        if (mItemType == Gui::ItemTypePortal)
            return holds(QRectF(info.x * mScaling, info.y * mScaling, info.width * mScaling, info.height * mScaling), m)
                    ? 5 : -1;
        // The frame drawn round a camera, course or loop takes the part as its line does.
        if (onFrameOutline(id, m))
            return 5;
        // Inside the square round the loop's centre, upright whatever its turn, the loop moves.
        const double r = record ? record->getValue("radius").toDouble() : 0;
        // Comes after the outline test, so the edge of the frame answers 5 and moves the loop with
        // both its ends, while the inside answers kLoopCentreHandle and moves the centre alone.
        if (record && record->others.othersType == Gui::OthersTypeLoop
            && holds(QRectF(record->getValue("x").toDouble() - r, record->getValue("y").toDouble() - r, 2 * r, 2 * r), c))
            return kLoopCentreHandle;
        return hitsPart(id, mItemType, m) ? 5 : -1;
    }
    // Scene objects, disks, rectangles, joints, explosions and forces are taken anywhere inside
    // their frame.
    return info.contains(c) ? 5 : -1;
}

// Only meant for cameras, courses, slopes and loops, since the kind is fixed below. The pointer
// comes in pixels and is turned into dots; the scaling goes along with the tolerance.
bool FocusHandleItem::onFrameOutline(int partId, const QPointF &m) const
{
    const ItemInfo info = framedInfo(partId, -1, Gui::ItemTypeSceneOthers);
    return info.valid && info.nearOutline(m / mScaling, mScaling, kTolerance);
}

// The box round everything focused, as left, top, right and bottom in whole canvas dots, not as a
// size. Frames from (10, 10) to (50, 40) and from (30, 5) to (90, 20) give 10, 5, 90, 40. Nothing
// focused, or nothing that lies anywhere, gives four zeros.
QList<int> FocusHandleItem::getFocusRect() const
{
    if (mSceneId < 0 && mObjectId < 0)
        return { 0, 0, 0, 0 };
    // The limits start at the far ends so that the first corner replaces all of them. The upper
    // ones need the negated maximum, because min() of a floating type is its smallest positive
    // value. If no corner was counted, the limits are still at those ends and must not reach
    // truncated(), whose int could not hold them.
    double minX = std::numeric_limits<float>::max(), minY = minX;
    double maxX = -std::numeric_limits<float>::max(), maxY = maxX;
    bool counted = false;
    for (int i = 0; i < mFocusIdList.size(); i++) {
        const int id = mFocusIdList[i];
        const int kind = mItemType == Gui::ItemTypePortal ? mItemType : partKind(id);
        const ItemInfo info = getItemInfo(id, mFocusIdxList.value(i, -1), kind);
        const ScenePartData *record = kind == Gui::ItemTypePortal ? nullptr : part(id);
        // A course without points lies nowhere.
        const bool course = record && record->partType == Gui::PartTypeOthers
                && record->others.othersType >= Gui::OthersTypeLineCourse
                && record->others.othersType <= Gui::OthersTypeCircleCourse;
        if (!info.valid || (course && record->others.course.pointList.isEmpty()))
            continue;
        // The corners are taken after the turn, so a rotated frame widens the box by what its
        // corners really reach.
        for (const QPointF &p : info.corners()) {
            minX = qMin(minX, p.x());
            minY = qMin(minY, p.y());
            maxX = qMax(maxX, p.x());
            maxY = qMax(maxY, p.y());
            counted = true;
        }
    }
    if (!counted)
        return { 0, 0, 0, 0 };
    return { truncated(minX), truncated(minY), truncated(maxX), truncated(maxY) };
}

// A part counts only when it lies wholly in the band, edges included. What "wholly" means depends
// on the part: a rope goes by its width, a slope by its ends, a loop or course by its own reach,
// anything else by its frame.
bool FocusHandleItem::partInBand(int partId, int kind, const QRectF &band) const
{
    const ItemInfo info = getItemInfo(partId, -1, kind);
    const ScenePartData *record = part(partId);
    if (!info.valid || !record)
        return false;
    const auto inside = [&band](const QPointF &p) {
        return p.x() >= band.left() && p.x() <= band.right() && p.y() >= band.top() && p.y() <= band.bottom();
    };
    if (record->partType == Gui::PartTypePhysics && record->physics.liveRope()) {
        // A rope lies inside when its whole width does, node by node.
        const int count = record->physics.rope.pointList.size();
        // For a rope, the x given to canvasPos counts along its points instead of being dots: 0
        // asks for the first end and count + 1 for the last, so a rope of 3 points asks for 0 and
        // 4.
        const QList<QPointF> edges = record->physics.rope.edgePoints(canvasPos(partId, -1, 0, 0),
                                                                     canvasPos(partId, -1, count + 1, 0));
        return std::all_of(edges.cbegin(), edges.cend(), inside);
    }
    if (kind == Gui::ItemTypeSceneOthers && record->others.othersType == Gui::OthersTypeSlope) {
        const SceneSlopeData &slope = record->others.slope;
        // Two ends are enough: a straight line between two points inside an upright rectangle
        // cannot leave it.
        return inside(QPointF(slope.intField("startX"), slope.intField("startY")))
                && inside(QPointF(slope.intField("endX"), slope.intField("endY")));
    }
    if (kind == Gui::ItemTypeSceneOthers && record->others.othersType == Gui::OthersTypeLoop)
        return record->others.loop.isInsideRect(static_cast<int>(band.left()), static_cast<int>(band.top()),
                                                static_cast<int>(band.right()), static_cast<int>(band.bottom()));
    if (kind == Gui::ItemTypeSceneOthers && !isCamera(record)) {
        // A course by the dots its line reaches.
        double minX = std::numeric_limits<float>::max(), minY = minX;
        double maxX = -std::numeric_limits<float>::max(), maxY = maxX;
        record->others.course.getBoundingRect(minX, minY, maxX, maxY);
        return inside(QPointF(minX, minY)) && inside(QPointF(maxX, maxY));
    }
    // A camera is upright, so two opposite corners decide. The 1 is taken off because its last dot
    // lies there: a camera at 0 with width 480 ends on dot 479 and fits a band that ends at 479.
    if (kind == Gui::ItemTypeSceneOthers)
        return inside(QPointF(info.x, info.y)) && inside(QPointF(info.x + info.width - 1, info.y + info.height - 1));
    // Every corner of the frame, a dot inside its far edges.
    const double w = info.scaledWidth() - 1, h = info.scaledHeight() - 1;
    for (const QPointF &p : { info.framePoint(0, 0), info.framePoint(w, 0), info.framePoint(0, h), info.framePoint(w, h) }) {
        if (!inside(p))
            return false;
    }
    return true;
}

bool FocusHandleItem::portalLocked(int portal)
{
    return ProjectData::instance()->getTransitionPortalValue(portal, "locked").toBool();
}

// Alt lifts the lock, the limit to one portal and the limit to one layer. It does not lift the
// rest: the portal has to be visible, the area on a layer of 0 or more, and its scene the one
// shown. Both the click and the band ask here, so they agree on what can be had.
bool FocusHandleItem::portalAreaPickable(int portal, int area, int modifiers) const
{
    ProjectData *project = ProjectData::instance();
    const bool alt = modifiers & kAlt;
    if (!project->getTransitionPortalValue(portal, "visible").toBool() || (!alt && portalLocked(portal))
        || (!alt && mLimitedPortalId >= 0 && portal != mLimitedPortalId))
        return false;
    const int layer = project->getTransitionPortalAreaValue(portal, area, "layerIndex").toInt();
    return (alt || mLimitedLayerIndex < 0 || layer == mLimitedLayerIndex) && layer >= 0
            && project->getTransitionPortalAreaValue(portal, area, "sceneId").toInt() == mSceneId;
}

// The ids come back in the result and their areas in idxList, entry for entry, so every append to
// one needs its partner in the other. A portal with both areas in the band appears twice, with 0
// and with 1.
QList<int> FocusHandleItem::getBoundingFocusIdList(int modifiers, QList<int> *idxList) const
{
    idxList->clear();
    // The band may be drawn in any direction. From (50, 40) to (10, 20) it becomes left 10, top
    // 20, right 50, bottom 40; the tests in partInBand need left below right and top below bottom.
    const QRectF band(QPointF(qMin(mBoundingStartX, mBoundingEndX), qMin(mBoundingStartY, mBoundingEndY)),
                      QPointF(qMax(mBoundingStartX, mBoundingEndX), qMax(mBoundingStartY, mBoundingEndY)));
    QList<int> result;
    if (mItemType == Gui::ItemTypeAnimation) {
        result = animationIdsInBand(band);
        for (int i = 0; i < result.size(); i++)
            idxList->append(-1);
        return result;
    }
    if (mItemType == Gui::ItemTypePortal) {
        for (int portal : portalIds()) {
            for (int area = 0; area < 2; area++) {
                const ItemInfo info = getItemInfo(portal, area, Gui::ItemTypePortal);
                if (info.valid && portalAreaPickable(portal, area, modifiers)
                    && band.contains(QRectF(info.x, info.y, info.width - 1, info.height - 1))) {
                    result.append(portal);
                    idxList->append(area);
                }
            }
        }
        return result;
    }
    // With Alt the kind is open at first, marked by -1. If the band holds a scene object and then
    // a disk in list order, the object fixes the kind and the disk is left out, so the answer
    // never mixes kinds.
    int collected = (modifiers & kAlt) ? -1 : mItemType;
    for (int id : partIds()) {
        const int kind = partKind(id);
        const ScenePartData *record = part(id);
        if (id == Gui::AnimMotionDirectionFrameTimelineId || !record || !record->visible
            || (record->locked && !(modifiers & kAlt)) || (collected >= 0 && kind != collected)
            || !layerAllowed(id, kind, modifiers) || !partInBand(id, kind, band))
            continue;
        // With Alt the first part met decides the kind.
        collected = kind;
        result.append(id);
        idxList->append(-1);
    }
    return result;
}

// --- drags

bool FocusHandleItem::dragStep(int mouseX, int mouseY, int modifiers)
{
    // One step of dragging the single focused thing; false means that nothing took the drag. The
    // geometry is read afresh at each step and the press point moves along, so a step counts only
    // the way since the last one, not since the press.
    const int id = focusId(), idx = focusIdx();
    QPointF pointer(mouseX, mouseY);
    // Physics parts and animation frames and areas go by whole dots.
    if (mItemType == Gui::ItemTypeScenePhysics || mItemType == Gui::ItemTypeAnimation)
        pointer = QPointF(std::trunc(std::trunc(mouseX / mScaling) * mScaling),
                          std::trunc(std::trunc(mouseY / mScaling) * mScaling));
    // A handle is drawn onto a grid line only from 2 dots or less, each axis by itself: with a
    // line at 32, a pointer at 30.5 goes to 32 and one at 29 stays. Moves of the body are left out
    // because they snap by the corners of the frame further down.
    if (mPressedHandleId != 5 && snappingOn(modifiers)) {
        const QPointF c = pointer / mScaling;
        const QPointF d(snapToGridX(c.x()) - c.x(), snapToGridY(c.y()) - c.y());
        pointer += QPointF(std::fabs(d.x()) <= 2 ? d.x() : 0, std::fabs(d.y()) <= 2 ? d.y() : 0) * mScaling;
    }
    if (mItemType == Gui::ItemTypeAnimation)
        return animationDragStep(pointer);
    const ItemInfo info = getItemInfo(id, idx, mItemType);
    if (!info.valid)
        return false;
    const ScenePartData *record = mItemType == Gui::ItemTypePortal ? nullptr : part(id);
    if ((record && record->locked) || (mItemType == Gui::ItemTypePortal && portalLocked(id)))
        return false;
    // These get the raw mouse position, not the adjusted pointer: dragPoint does its own cutting
    // and snapping, and a rope or spring end must not be snapped at all.
    if (record && ((record->partType == Gui::PartTypePhysics
                    && (record->physics.type == Gui::PhysicsTypeRope || record->physics.type == Gui::PhysicsTypeSpring))
                   || (record->partType == Gui::PartTypeOthers && record->others.othersType == Gui::OthersTypeSlope)))
        return dragPoint(id, mouseX, mouseY, modifiers);
    // False comes back for a camera, for a circle course pressed on a frame handle and for the
    // frame handles of a loop; they go on to the move and resize below.
    if (record && record->partType == Gui::PartTypeOthers && dragCourseOrLoop(part(id), pointer))
        return true;
    if (mPressedHandleId == 5) {
        const QPointF d = (pointer - mPressXy) / mScaling;
        ItemInfo moved = info;
        moved.x += d.x();
        moved.y += d.y();
        // Frames laid out by their corners are pulled onto the grid by them, a scene object, disk or
        // rectangle by its pivot too, a start point by its upright corners; joints, explosions and
        // forces go by the pointer alone.
        const bool startPoint = mItemType == Gui::ItemTypeSceneObject && record && record->sceneObject.isStartPoint();
        const bool body = (mItemType == Gui::ItemTypeSceneObject && !startPoint)
                || (mItemType == Gui::ItemTypeScenePhysics
                    && (record->physics.type == Gui::PhysicsTypeDisk || record->physics.type == Gui::PhysicsTypeRectangle));
        QVector<QPointF> references;
        if (startPoint) {
            ItemInfo upright = moved;
            upright.rotation = 0;
            references = upright.corners();
        } else if (body || mItemType == Gui::ItemTypePortal || isCamera(record)) {
            references = moved.corners();
        }
        if (body)
            references.append(QPointF(moved.x, moved.y));
        const QPointF snap = getGridSnapOffset(references, modifiers);
        moved.x += snap.x();
        moved.y += snap.y();
        // The press point takes the snap too, else it would be counted again. At scaling 1, a
        // pointer going from 100 to 103 with a snap of 1 moves the part by 4 and leaves the press
        // at 104; the next pointer at 105 then adds 1, and the part has moved 5 like the pointer.
        mPressXy = pointer + snap * mScaling;
        setItemInfo(id, idx, mItemType, moved, 5);
        emit geometryShown();
        return true;
    }
    if (mPressedHandleId < 1 || mPressedHandleId > 9)
        return false;
    int handle = mPressedHandleId;
    const ItemInfo next = resized(info, pointer / mScaling, modifiers, &handle);
    // A handle dragged past the opposite side has turned into its mirror. It is kept for the next
    // step, which would otherwise measure from the wrong side, and setItemInfo needs the new
    // number as well.
    mPressedHandleId = handle;
    setItemInfo(id, idx, mItemType, next, handle);
    emit geometryShown();
    return true;
}

// The frame after its handle moved to the pointer (dots), in the frame's own turned axes.
ItemInfo FocusHandleItem::resized(const ItemInfo &info, const QPointF &pointer, int modifiers, int *handle) const
{
    const ScenePartData *record = mItemType == Gui::ItemTypePortal ? nullptr : part(focusId());
    const bool isLoop = record && record->partType == Gui::PartTypeOthers && record->others.othersType == Gui::OthersTypeLoop;
    const bool camera = isCamera(record);
    const bool minimum = mItemType == Gui::ItemTypeSceneObject;
    const bool keepRatio = (minimum && (modifiers & kShift)) || isLoop;
    const bool cameraRatio = camera && sKeepCameraSizeRatio && sCameraSize.width() > 0 && sCameraSize.height() > 0;
    const double w = info.scaledWidth(), h = info.scaledHeight();
    const QPointF pivot(info.x, info.y);
    // The pointer in the frame's own axes, counted from its top-left corner: taken from the pivot,
    // turned back, then shifted by the pivot's place in the frame. With the pivot at (100, 100),
    // its place (32, 16) and no turn, a pointer at (140, 100) becomes (72, 16).
    const QPointF q = ItemInfo::rotated(pointer - pivot, -info.rotation) + info.scaledCenter();
    // The sides opposite the handle stay; a handle dragged past them turns into its mirror.
    const int column0 = (*handle - 1) % 3, row0 = (*handle - 1) / 3;
    // Column 0 is the left side and row 0 the bottom one, as on the keypad. A left handle holds
    // the right edge at w, a top handle the bottom edge at h; the others hold the edge at 0.
    // Handle 9 thus keeps x 0 and y h.
    const double fixedX = column0 == 0 ? w : 0, fixedY = row0 == 2 ? h : 0;
    int column = column0, row = row0;
    double nw = w, nh = h;
    // Pulling handle 6 of a frame to x -20 gives width 20 and column 0, so the handle becomes 4
    // and the frame lies to the left of the edge it held. A middle column or row leaves that
    // side's size alone.
    if (column0 != 1) {
        column = q.x() > fixedX ? 2 : 0;
        nw = std::fabs(q.x() - fixedX);
    }
    if (row0 != 1) {
        row = q.y() > fixedY ? 0 : 2;
        nh = std::fabs(q.y() - fixedY);
    }
    // A loop's corner handle keeps its centre, so the square grows about it and the handle stays
    // under the pointer: the loop's write-back changes only the radius for a corner, so a square
    // measured from the opposite corner would move that corner outward at every step, and a
    // pointer held still would grow the loop again and again.
    const bool loopCorner = isLoop && column0 != 1 && row0 != 1;
    if (loopCorner) {
        column = column0;
        row = row0;
        // Twice the distance from the middle: for a width of 100 and a pointer at 110 the new
        // width is 120. With the left edge then at -10, the right one is at 110, right under the
        // pointer.
        nw = 2 * std::fabs(q.x() - w / 2);
        nh = 2 * std::fabs(q.y() - h / 2);
    }
    *handle = row * 3 + column + 1;
    const bool corner = column != 1 && row != 1;
    // Applied before any ratio is worked out, so the ratio starts from a size that is already
    // allowed. derive() checks the minimum again, because the side it works out may fall below.
    if (minimum) {
        nw = qMax(nw, kMinimumObjectSize);
        nh = qMax(nh, kMinimumObjectSize);
    }
    // A frame pressed flat by its bottom or right handle keeps a sliver of its other side.
    const double sliver = *handle == 2 || *handle == 6 ? 0.0001 : 0;
    // The two references let one piece of code serve both directions: writing to derived or
    // driving changes nw or nh directly. The sliver stands in for a driving side of 0, which would
    // otherwise press the other side to 0 as well.
    const auto derive = [&](double ratioW, double ratioH, bool heightDrives) {
        double &driving = heightDrives ? nh : nw;
        double &derived = heightDrives ? nw : nh;
        const double ratio = heightDrives ? ratioW / ratioH : ratioH / ratioW;
        derived = ratio * (driving ? driving : sliver);
        if (!minimum || derived >= kMinimumObjectSize)
            return;
        // The smallest frame in the ratio: the derived side at the minimum, the driving one after
        // it; should that one fall short too, it stays at the minimum and the other follows once more.
        derived = kMinimumObjectSize;
        driving = derived / ratio;
        if (driving < kMinimumObjectSize) {
            driving = kMinimumObjectSize;
            derived = ratio * driving;
        }
    };
    if (keepRatio && info.scalingX > 0 && info.scalingY > 0 && info.width > 0 && info.height > 0) {
        const double sx = info.scalingX, sy = info.scalingY;
        derive(sx, sy, corner ? (nw / info.width) * sy < (nh / info.height) * sx : column == 1);
    } else if (cameraRatio && info.width > 0 && info.height > 0) {
        // Top and bottom handles change only the height, so the height drives there, and at the
        // side handles the width does. With a camera size of 480 by 320, a bottom handle that
        // leaves a height of 160 gives a width of 240.
        const double cw = sCameraSize.width(), ch = sCameraSize.height();
        derive(cw, ch, corner ? ch * (nw / info.width) < cw * (nh / info.height) : column == 1);
    }
    // Where the new frame begins, still in the old frame's axes. A side that was not pulled but
    // changed through the ratio grows evenly to both sides: from 100 to 120 it starts at -10. A
    // pulled side starts at the held edge or ends there.
    const double left = column == 1 || loopCorner ? (w - nw) / 2 : column == 2 ? fixedX : fixedX - nw;
    const double top = row == 1 || loopCorner ? (h - nh) / 2 : row == 0 ? fixedY : fixedY - nh;
    ItemInfo next = info;
    // The pivot keeps its place inside the frame, as fractions of its size.
    const QPointF fraction(w > 0 ? info.scaledCenter().x() / w : 0, h > 0 ? info.scaledCenter().y() / h : 0);
    // A frame of 100 by 60 with its pivot in the middle, pulled by handle 6 to 140, has its pivot
    // at 70 instead of 50. That shift of 20 is turned by the frame's rotation before it is added
    // to the pivot's canvas place, which keeps the held side still on a turned frame.
    const QPointF newPivotLocal(left + fraction.x() * nw, top + fraction.y() * nh);
    const QPointF newPivot = pivot + ItemInfo::rotated(newPivotLocal - info.scaledCenter(), info.rotation);
    next.x = newPivot.x();
    next.y = newPivot.y();
    if (mItemType == Gui::ItemTypeSceneObject) {
        if (!(record && record->sceneObject.isStartPoint())) {
            // The scalings are percentages of the unscaled size: width 50 pulled to 75 gives 150.
            // A size of 0 cannot be divided by and keeps its old scaling. A start point is left
            // out, as its size follows from its image.
            next.scalingX = info.width > 0 ? nw * 100 / info.width : info.scalingX;
            next.scalingY = info.height > 0 ? nh * 100 / info.height : info.scalingY;
        }
    } else {
        next.width = nw;
        next.height = nh;
    }
    if ((mItemType == Gui::ItemTypeSceneOthers && !isLoop) || mItemType == Gui::ItemTypePortal) {
        // Upright frames without a pivot of their own: x, y is the top-left corner.
        next.x = info.x + left;
        next.y = info.y + top;
    }
    return next;
}

// Course points and loop ends move by whole dots; the press point keeps what is left over.
bool FocusHandleItem::dragCourseOrLoop(ScenePartData *record, const QPointF &pointer)
{
    // True means that the drag is dealt with, even if nothing moved. The handle numbers of the
    // loop's start, end and centre must stay in that order, since a range test picks them.
    const int type = record->others.othersType;
    const bool pointCourse = type == Gui::OthersTypeLineCourse || type == Gui::OthersTypeCurveCourse;
    const bool course = pointCourse || type == Gui::OthersTypeCircleCourse;
    const bool coursePoint = pointCourse && mPressedHandleId >= kFirstCoursePointHandle;
    const bool loopPoint = type == Gui::OthersTypeLoop && mPressedHandleId >= kLoopStartHandle
            && mPressedHandleId <= kLoopCentreHandle;
    // Courses and loops move by whole dots.
    const bool whole = (type == Gui::OthersTypeLoop || course) && mPressedHandleId == 5;
    // A line or curve course has a frame but no handles to size it by.
    const bool frameOnly = pointCourse && !whole && !coursePoint;
    // The frameOnly case is taken here although no branch below moves anything for it. Were it
    // refused, dragStep would carry on to the resize with a course that has no size to change.
    if (!coursePoint && !loopPoint && !whole && !frameOnly)
        return false;
    const QPointF d = (pointer - mPressXy) / mScaling;
    // Cut toward zero, so a small move in either direction waits until it makes a whole dot. At
    // scaling 2, a way of 5 pixels is 2.5 dots: 2 are moved, the press point advances by 4 pixels,
    // and the fifth counts in the next step.
    const QPoint di(static_cast<int>(std::trunc(d.x())), static_cast<int>(std::trunc(d.y())));
    const int id = record->getId();
    if (whole) {
        moveOne(id, -1, Gui::ItemTypeSceneOthers, QPointF(di), QPointF(di));
    } else if (coursePoint) {
        moveCoursePoint(id, mPressedHandleId - kFirstCoursePointHandle, di);
    } else if (loopPoint) {
        const QString prefix = mPressedHandleId == kLoopStartHandle ? "start" : "end";
        if (mPressedHandleId == kLoopCentreHandle) {
            setPartValue(id, "x", record->getValue("x").toDouble() + di.x());
            setPartValue(id, "y", part(id)->getValue("y").toDouble() + di.y());
        } else {
            // Both coordinates are read before either is written, so the second write does not
            // depend on what the first one did to the record.
            const QPointF at(record->getValue(prefix + "X").toInt(), record->getValue(prefix + "Y").toInt());
            setPartValue(id, prefix + "X", static_cast<int>(at.x()) + di.x());
            setPartValue(id, prefix + "Y", static_cast<int>(at.y()) + di.y());
        }
    }
    mPressXy += QPointF(di) * mScaling;
    emit geometryShown();
    return true;
}

// Moves one point by whole dots. Point offsets are relative to the course's own x and y, so the
// other points stay put. An index outside the list is ignored. Both offsets are read first,
// because the reference to the point is not used again after the first setter.
void FocusHandleItem::moveCoursePoint(int id, int k, const QPoint &d)
{
    ScenePartData *record = part(id);
    if (!record || k < 0 || k >= record->others.course.pointList.size())
        return;
    SceneCourseData::CoursePointData &point = record->others.course.pointList[k];
    const int offsetX = point.intField("offsetX"), offsetY = point.intField("offsetY");
    point.setValue(mSceneId, id, "offsetX", offsetX + d.x());
    // The setter may have gone through the undo stack: the record is found again.
    if (ScenePartData *again = part(id); again && k < again->others.course.pointList.size())
        again->others.course.pointList[k].setValue(mSceneId, id, "offsetY", offsetY + d.y());
}

// While a slope or course is being laid, its newest end follows the pointer. The answer is true in
// every case; if the focus is not something that can be laid this way, the mode is ended with
// setMode(-1) instead.
bool FocusHandleItem::appendingStep(int mouseX, int mouseY, int modifiers)
{
    ScenePartData *record = part(focusId());
    if (mItemType == Gui::ItemTypeSceneOthers && (!record || record->partType != Gui::PartTypeOthers))
        qWarning() << kSource << "FocusHandleItem::appendingStep" << __LINE__
                   << (record ? "sceneOthersData not found" : "scenePartData not found") << focusId();
    if (mItemType != Gui::ItemTypeSceneOthers || !record || record->partType != Gui::PartTypeOthers) {
        setMode(-1);
        return true;
    }
    QPointF m(mouseX / mScaling, mouseY / mScaling);
    // The pointer itself is the one reference for the grid, so the end lands on the grid and not
    // some corner of a frame.
    m += getGridSnapOffset({ m }, modifiers);
    const int id = focusId();
    const int type = record->others.othersType;
    if (type == Gui::OthersTypeSlope) {
        setPartValue(id, "endX", m.x());
        setPartValue(id, "endY", m.y());
    } else if (isPointCourse(record)) {
        // A course whose points were all deleted meanwhile has none to follow the pointer.
        if (record->others.course.pointList.isEmpty())
            return true;
        SceneCourseData &course = record->others.course;
        const int last = course.pointList.size() - 1;
        // The stored offset counts from the course's own x: with the course at 100 and the pointer
        // at 132.6 it is 32.
        course.pointList[last].setValue(mSceneId, id, "offsetX", static_cast<int>(std::trunc(m.x() - course.doubleField("x"))));
        // The setter may have gone through the undo stack: the record is found again.
        if (ScenePartData *again = part(id); again && last < again->others.course.pointList.size()) {
            SceneCourseData &same = again->others.course;
            same.pointList[last].setValue(mSceneId, id, "offsetY", static_cast<int>(std::trunc(m.y() - same.doubleField("y"))));
        }
    } else {
        qWarning() << kSource << "FocusHandleItem::appendingStep" << __LINE__ << "not a line course nor curve course" << type;
        setMode(-1);
        return true;
    }
    emit geometryShown();
    return true;
}

// Slope ends and rope and spring ends follow the pointer; a slope's middle moves it whole.
bool FocusHandleItem::dragPoint(int id, int mouseX, int mouseY, int modifiers)
{
    // Called from dragStep, which has already found the part, seen that it is not locked and made
    // sure that it is a slope, rope or spring; the record is therefore used without another test.
    ScenePartData *record = part(id);
    QPointF c(mouseX / mScaling, mouseY / mScaling);
    if (record->partType == Gui::PartTypeOthers) {
        dragSlope(record, c, modifiers);
        emit geometryShown();
        return true;
    }
    // Rope and spring ends hang where the pointer is, unsnapped: they attach to what lies there.
    if (mPressedHandleId == 5 && record->physics.type == Gui::PhysicsTypeRope) {
        // The body carries the rope's points; its ends stay where they hang.
        const QPointF d = (QPointF(mouseX, mouseY) - mPressXy) / mScaling;
        record->physics.rope.movePointList(isScene(), ownerId(), id, d.x(), d.y());
        // The rope's points take fractions of dots, so nothing is left over and the press point
        // simply becomes the pointer.
        mPressXy = QPointF(mouseX, mouseY);
    } else if (mPressedHandleId == 0 || mPressedHandleId == 1) {
        // A dragged rope end skips its other end by that end's point index: 0 for the first, the
        // last point's for the second.
        const int points = record->physics.rope.pointList.size();
        const int skipIndex = record->physics.type != Gui::PhysicsTypeRope ? -1 : mPressedHandleId == 1 ? points - 1 : 0;
        // Handle 0 is end 1 and handle 1 is end 2. During the drag the place keeps its fractions,
        // hence the false for whole dots.
        hangEnd(id, mPressedHandleId + 1, c, false, skipIndex);
    } else {
        return false;
    }
    emit geometryShown();
    return true;
}

// A slope's end goes to the whole dot under the pointer, its line takes both ends by the whole
// dots the pointer crossed; either snapped to the grid.
void FocusHandleItem::dragSlope(const ScenePartData *record, const QPointF &m, int modifiers)
{
    const int id = record->getId();
    const QPointF t(std::trunc(m.x()), std::trunc(m.y()));
    const SceneSlopeData &slope = record->others.slope;
    if (mPressedHandleId == 0 || mPressedHandleId == 1) {
        const QPointF at = t + getGridSnapOffset({ t }, modifiers);
        const QString end = mPressedHandleId == 0 ? "start" : "end";
        setPartValue(id, end + "X", static_cast<int>(at.x()));
        setPartValue(id, end + "Y", static_cast<int>(at.y()));
    } else if (mPressedHandleId == 5) {
        // Both places are cut to whole dots before the subtraction, so what counts is the dot
        // lines crossed: from 10.9 to 11.1 is a step of 1, though the pointer moved only 0.2.
        const QPointF e = t - QPointF(std::trunc(mPressXy.x() / mScaling), std::trunc(mPressXy.y() / mScaling));
        const QPointF start(slope.intField("startX"), slope.intField("startY")), end(slope.intField("endX"), slope.intField("endY"));
        // Both ends are offered at their new places, so either may draw the slope onto the grid,
        // and the same snap is added to both to keep its direction and length.
        const QPointF snap = getGridSnapOffset({ start + e, end + e }, modifiers);
        moveOne(id, -1, Gui::ItemTypeSceneOthers, e + snap, e + snap);
        // The press point is set to where the slope went, snap included, so that the next step
        // does not apply the snap a second time.
        mPressXy = (t + snap) * mScaling;
    }
}

// Moves one thing, alone or as one of several. d is the exact way and whole the same way in whole
// dots: scene objects, disks and rectangles take d, nearly everything else takes whole. The
// pointer is needed only for a loop in a multiple drag. Things that are locked or gone stay as
// they are.
void FocusHandleItem::moveOne(int id, int idx, int kind, const QPointF &d, const QPointF &whole, const QPointF *pointer)
{
    ScenePartData *record = kind == Gui::ItemTypePortal ? nullptr : part(id);
    if (kind == Gui::ItemTypePortal ? portalLocked(id) : (!record || record->locked))
        return;
    if (kind == Gui::ItemTypeSceneObject) {
        setPartValue(id, "*x", record->getValue("x").toDouble() + d.x());
        setPartValue(id, "*y", record->getValue("y").toDouble() + d.y());
        return;
    }
    ItemInfo info = getItemInfo(id, idx, kind);
    if (!info.valid)
        return;
    if (kind == Gui::ItemTypeScenePhysics) {
        const int type = record->physics.type;
        // Ropes and springs have no place of their own: their ends hang on other parts or points,
        // so a move does not apply to them.
        if (type == Gui::PhysicsTypeRope || type == Gui::PhysicsTypeSpring)
            return;
        const QPointF step = type == Gui::PhysicsTypeDisk || type == Gui::PhysicsTypeRectangle ? d : whole;
        info.x += step.x();
        info.y += step.y();
        setItemInfo(id, idx, kind, info, 5);
        return;
    }
    if (kind == Gui::ItemTypeSceneOthers && record->others.othersType != Gui::OthersTypeCamera) {
        const QString prefixes[] = { "start", "end" };
        switch (record->others.othersType) {
        case Gui::OthersTypeSlope:
            // Pressed on an end, only that end moves; pressed on the line, both do. With any other
            // handle number the slope stays.
            for (int end = 0; end < 2; end++) {
                if (mPressedHandleId == end || mPressedHandleId == 5) {
                    setPartValue(id, prefixes[end] + "X", record->getValue(prefixes[end] + "X").toInt() + whole.x());
                    setPartValue(id, prefixes[end] + "Y", record->getValue(prefixes[end] + "Y").toInt() + whole.y());
                }
            }
            return;
        case Gui::OthersTypeLoop:
            if (pointer && mPressedHandleId != 5) {
                moveLoopInDrag(id, idx, d, whole, *pointer);
                return;
            }
            // Without a pointer the loop goes as a whole: start, end and centre take the same
            // step, so they keep their places relative to each other.
            for (const QString &prefix : prefixes) {
                setPartValue(id, prefix + "X", record->getValue(prefix + "X").toInt() + whole.x());
                setPartValue(id, prefix + "Y", record->getValue(prefix + "Y").toInt() + whole.y());
            }
            setPartValue(id, "x", record->getValue("x").toDouble() + whole.x());
            setPartValue(id, "y", record->getValue("y").toDouble() + whole.y());
            return;
        default:
            // A course goes whole when its line was pressed, a point of it alone when that point
            // was; one chosen in its list with no press since stays.
            if (mPressedHandleId == 5) {
                setPartValue(id, "x", record->getValue("x").toDouble() + whole.x());
                setPartValue(id, "y", record->getValue("y").toDouble() + whole.y());
            } else if (isPointCourse(record) && mPressedHandleId >= kFirstCoursePointHandle) {
                moveCoursePoint(id, mPressedHandleId - kFirstCoursePointHandle,
                                QPoint(static_cast<int>(whole.x()), static_cast<int>(whole.y())));
            }
            return;
        }
    }
    // Cameras and portal areas come down to here and go by whole dots through setItemInfo, which
    // also covers the camera that is tied to the player.
    info.x += whole.x();
    info.y += whole.y();
    setItemInfo(id, idx, kind, info, 5);
}

// A loop in a multiple drag follows the handle pressed: a corner turns it about its centre, a
// point handle moves that point alone, any other moves its record.
void FocusHandleItem::moveLoopInDrag(int id, int idx, const QPointF &d, const QPointF &whole, const QPointF &pointer)
{
    ScenePartData *record = part(id);
    const QPointF centre(record->getValue("x").toDouble(), record->getValue("y").toDouble());
    switch (mPressedHandleId) {
    case 1:
    case 3:
    case 7:
    case 9: {
        const QPointF from = mPressXy / mScaling - centre, to = pointer / mScaling - centre;
        // The difference of two angles may be off by a full turn when the pointer crosses the line
        // where atan2 jumps. From 170 to -170 degrees it is -340; a rotation of 30 becomes -310,
        // and the 360 added below makes it 50, which is the 20 degrees really turned.
        const double turn = (std::atan2(to.y(), to.x()) - std::atan2(from.y(), from.x())) * 180 / M_PI;
        const double rotation = std::fmod(record->getValue("rotation").toDouble() + turn, 360.0);
        setPartValue(id, "rotation", rotation < 0 ? rotation + 360 : rotation);
        return;
    }
    case kLoopStartHandle:
    case kLoopEndHandle: {
        const QString prefix = mPressedHandleId == kLoopStartHandle ? "start" : "end";
        setPartValue(id, prefix + "X", record->getValue(prefix + "X").toInt() + whole.x());
        setPartValue(id, prefix + "Y", record->getValue(prefix + "Y").toInt() + whole.y());
        return;
    }
    case kLoopCentreHandle:
        setPartValue(id, "x", centre.x() + whole.x());
        setPartValue(id, "y", centre.y() + whole.y());
        return;
    default: {
        // Handle 5 leads setItemInfo back to moveOne without a pointer, which moves centre and
        // both ends and ends there.
        ItemInfo info = getItemInfo(id, idx, Gui::ItemTypeSceneOthers);
        info.x += d.x();
        info.y += d.y();
        setItemInfo(id, idx, Gui::ItemTypeSceneOthers, info, 5);
        return;
    }
    }
}

// --- ropes

// The top-most two parts under the point that a joint of the type may hang on, in the scene or
// in the object's layout, leaving out the place the joint's other end holds.
void FocusHandleItem::connectTargets(int jointType, int excludedId, const QPointF &at, SceneData::ConnectTarget *first,
                                     SceneData::ConnectTarget *second, int skipId, int skipSubId, int skipIndex) const
{
    *first = { false, -1, -1, at };
    *second = *first;
    // By now both answers say "nothing found" at the asked place, so a return without an owner
    // still leaves the caller something it can write.
    ProjectData *project = ProjectData::instance();
    if (SceneData *scene = ownerScene()) {
        SceneData::ConnectFilter filter;
        filter.jointType = jointType;
        // With no layer singled out the limit is negative, and the search then goes by layer 0.
        filter.layerIndex = qMax(0, mLimitedLayerIndex);
        filter.excludedId = excludedId;
        filter.otherConnectId = skipId;
        filter.otherConnectSubId = skipSubId;
        // For a rope, the x of a connection is the index of a point, so the other end's place is
        // told by that index; -1 stands for no point to leave out.
        filter.otherConnectX = skipIndex;
        scene->getConnectTargets(filter, at.x(), at.y(), first, second);
        return;
    }
    ObjectData *object = project && !isScene() ? project->collection<ObjectData>().getData(mObjectId) : nullptr;
    if (!object)
        return;
    // The object's layout has no sub ids: the other end's place is its part and point.
    PhysicsLayoutGeometry::ConnectFilter filter;
    filter.attachingType = jointType;
    filter.excludedId1 = excludedId;
    filter.otherConnectId = skipId;
    filter.otherConnectX = skipIndex;
    PhysicsLayoutGeometry::ConnectHit a, b;
    // The hits are then recast as scene targets with sub id -1, so callers need not know which
    // owner was searched. A miss gets the asked place as its offset.
    PhysicsLayoutGeometry(object->physicsPartList).findConnectTarget(filter, at.x(), at.y(), &a, &b);
    *first = { a.hit, a.id, -1, a.hit ? a.position : at };
    *second = { b.hit, b.id, -1, b.hit ? b.position : at };
}

// Null both for an object's layout and for a scene that is gone. Callers that go on to the object
// test isScene() again, so that a missing scene is not taken for an object.
SceneData *FocusHandleItem::ownerScene() const
{
    ProjectData *project = ProjectData::instance();
    return project && isScene() ? project->collection<SceneData>().getData(mSceneId) : nullptr;
}

// A joint is drawn in front of the parts it joins.
void FocusHandleItem::bringJointForward(int partId, int idA, int idB)
{
    ProjectData *project = ProjectData::instance();
    // Changes the order in the list of parts, which also decides what getFocusId meets first. An
    // id of -1 stands for an end that hangs on nothing.
    if (SceneData *scene = ownerScene())
        scene->moveScenePartAfter(partId, idA, idB);
    else if (ObjectData *object = project && !isScene() ? project->collection<ObjectData>().getData(mObjectId) : nullptr)
        ObjectListEdit(*object).moveScenePart(partId, idA, idB);
}

// Attaches end 1 or 2 of a rope or spring to the top-most part under m. The search leaves out the
// part itself and the place its other end holds, so the two ends do not settle on the same spot.
// With nothing there the ids become -1 and the end stays at m.
void FocusHandleItem::hangEnd(int partId, int end, const QPointF &m, bool wholeDots, int skipIndex)
{
    const ScenePartData *record = part(partId);
    if (!record || record->partType != Gui::PartTypePhysics)
        return;
    const int type = record->physics.type;
    const QString n = QString::number(end), other = end == 1 ? "2" : "1";
    SceneData::ConnectTarget a, b;
    connectTargets(type, partId, m, &a, &b, partValue(partId, "connectId" + other).toInt(),
                   partValue(partId, "connectSubId" + other).toInt(), skipIndex);
    const QPointF at = a.found ? a.offset : m;
    qDebug() << kSource << "FocusHandleItem::hangEnd" << __LINE__ << m << a.found << a.scenePartId << at;
    setPartValue(partId, "connectId" + n, a.found ? a.scenePartId : -1);
    setPartValue(partId, "connectSubId" + n, a.found ? a.subId : -1);
    // Cutting works on the offset within the part hit, not on the canvas place, so the end of a
    // joint on a placed part has whole numbers in that part's terms.
    setPartValue(partId, "connectX" + n, wholeDots ? std::trunc(at.x()) : at.x());
    setPartValue(partId, "connectY" + n, wholeDots ? std::trunc(at.y()) : at.y());
    // Both ids are read back after the writes, so the new connection and the old one at the other
    // end are both taken into account for the order.
    bringJointForward(partId, partValue(partId, "connectId1").toInt(), partValue(partId, "connectId2").toInt());
}

// The common check for laying a rope or spring. Another item type gives null silently, since the
// focus has merely gone elsewhere; a wrong record under the right item type is logged as well.
// Both callers end the mode on null.
ScenePartData *FocusHandleItem::focusedPhysics(int physicsType, const char *operation, const char *wrongType) const
{
    if (mItemType != Gui::ItemTypeScenePhysics)
        return nullptr;
    ScenePartData *record = part(focusId());
    if (!record || record->partType != Gui::PartTypePhysics) {
        qWarning() << kSource << operation << __LINE__ << "not physics" << focusId();
        return nullptr;
    }
    if (record->physics.type != physicsType) {
        qWarning() << kSource << operation << __LINE__ << wrongType << focusId();
        return nullptr;
    }
    return record;
}

// While the rope is being drawn, points are dropped behind the pointer, one segment apart, and the
// length grows by one segment with each. The free end is kept at the pointer, where finishRope
// later picks it up.
void FocusHandleItem::extendRope(int mouseX, int mouseY)
{
    ScenePartData *record = focusedPhysics(Gui::PhysicsTypeRope, "FocusHandleItem::extendRope", "not rope");
    if (!record) {
        setMode(-1);
        return;
    }
    PhysicsRopeData &rope = record->physics.rope;
    const int id = focusId();
    const QPointF m(mouseX / mScaling, mouseY / mScaling);
    const QPointF s = canvasPos(rope.intField("connectId1"), rope.intField("connectSubId1"),
                                rope.doubleField("connectX1"), rope.doubleField("connectY1"));
    // One segment of the rope is a tenth of a metre, 48 dots to the metre.
    const double segment = kRopeSegment / Gui::DotsPerMeter;
    if (rope.pointList.isEmpty() && QLineF(s, m).length() >= kRopeSegment) {
        setPartValue(id, "length", segment);
        rope.insertPoint(isScene(), ownerId(), id, 0, toward(s, m));
    }
    // A quick move gets as many points as fit: with the pointer 15 dots from the last point,
    // points go in at 4.8, 9.6 and 14.4, and 0.6 stays over. The loop ends because each point
    // comes a segment nearer.
    while (!rope.pointList.isEmpty() && QLineF(rope.pointList.last(), m).length() >= kRopeSegment) {
        setPartValue(id, "length-", rope.doubleField("length") + segment);
        rope.insertPoint(isScene(), ownerId(), id, rope.pointList.size(), toward(rope.pointList.last(), m));
    }
    setPartValue(id, "connectX2", m.x());
    setPartValue(id, "connectY2", m.y());
    emit geometryShown();
}

// The released end: the last stretch counts into the length, and the end hangs on what lies there.
void FocusHandleItem::finishRope()
{
    ScenePartData *record = part(focusId());
    if (!record || record->partType != Gui::PartTypePhysics || record->physics.type != Gui::PhysicsTypeRope)
        return;
    PhysicsRopeData &rope = record->physics.rope;
    const int id = focusId();
    QPointF m(rope.doubleField("connectX2"), rope.doubleField("connectY2"));
    const QPointF s = canvasPos(rope.intField("connectId1"), rope.intField("connectSubId1"),
                                rope.doubleField("connectX1"), rope.doubleField("connectY1"));
    const double segment = kRopeSegment / Gui::DotsPerMeter;
    double length = rope.doubleField("length");
    // A last point almost under the end would leave a tiny piece, so it goes and its segment comes
    // off the length. With points at 4.8, 9.6 and 14.4 and the end at 15, the length drops from
    // 0.3 to 0.2; the 5.4 dots from 9.6 then add 0.1125, giving 0.3125, which is 15 / 48.
    if (!rope.pointList.isEmpty() && QLineF(rope.pointList.last(), m).length() < 1.0) {
        rope.deletePoint(isScene(), ownerId(), id, rope.pointList.size() - 1);
        length -= segment;
    }
    const QPointF e = rope.pointList.isEmpty() ? s : rope.pointList.last();
    length += QLineF(e, m).length() / Gui::DotsPerMeter;
    // A click without a drag leaves no points and no length. Such a rope gets one segment to the
    // right of its start, so that it does not end up with a length of 0.
    if (rope.pointList.isEmpty() && length == 0.0) {
        m.setX(s.x() + kRopeSegment);
        length = segment;
    }
    setPartValue(id, "length-", length);
    hangEnd(id, 2, m, true, -1);
    emit geometryShown();
}

// The free end hangs on what lies under it, and the spring's rest length is its laid-out length:
// at every step of the drag, and at its end on whole dots.
void FocusHandleItem::laySpring(int mouseX, int mouseY, bool wholeDots)
{
    ScenePartData *record = focusedPhysics(Gui::PhysicsTypeSpring, "FocusHandleItem::laySpring", "not a spring");
    if (!record) {
        setMode(-1);
        return;
    }
    const int id = focusId();
    const QPointF m(mouseX / mScaling, mouseY / mScaling);
    // The end is hung before the length is taken, because the target's offset and the cut to whole
    // dots may shift it away from the pointer.
    hangEnd(id, 2, m, wholeDots, -1);
    const auto end = [&](const char *n) {
        const QString k(n);
        return canvasPos(record->getValue("connectId" + k).toInt(), record->getValue("connectSubId" + k).toInt(),
                                  record->getValue("connectX" + k).toDouble(), record->getValue("connectY" + k).toDouble());
    };
    const float length = static_cast<float>(QLineF(end("1"), end("2")).length());
    // The rest length is stored in metres: 96 dots between the ends, at 48 to the metre, make 2.
    setPartValue(id, "naturalLength", length / Gui::DotsPerMeter);
    emit geometryShown();
}

// --- where the frames are drawn

QVector<FocusHandleItem::Focused> FocusHandleItem::focusedThings() const
{
    // Gathers what is to be framed, in the order of the focus list. Kinds that drawsKind refuses
    // and things without valid geometry drop out, so the result may be shorter than the focus list
    // and its positions must not be used as indices into it.
    QVector<Focused> things;
    for (int i = 0; i < mFocusIdList.size(); i++) {
        const int id = mFocusIdList[i], idx = mFocusIdxList.value(i, -1);
        const int kind = mItemType == Gui::ItemTypePortal ? mItemType : partKind(id);
        const ItemInfo info = drawsKind(kind) ? framedInfo(id, idx, kind) : ItemInfo();
        if (info.valid)
            things.append({ id, idx, kind, info });
    }
    return things;
}

// Each frame goes out as a map with flat lists, x and y in turn, in item pixels. The geometry
// comes from framedInfo by way of focusedThings and is multiplied by mScaling here, so the drawing
// side must not scale it again.
QVariantList FocusHandleItem::focusFrames() const
{
    QVariantList frames;
    for (const Focused &thing : focusedThings()) {
        QVariantList corners, handles;
        for (const QPointF &p : thing.info.corners())
            corners << p.x() * mScaling << p.y() * mScaling;
        for (const QPointF &p : drawnHandles(thing))
            handles << p.x() * mScaling << p.y() * mScaling;
        frames.append(QVariantMap { { "id", thing.id }, { "idx", thing.idx }, { "corners", corners },
                                    { "handles", handles } });
    }
    return frames;
}
