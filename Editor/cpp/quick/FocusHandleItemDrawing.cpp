// What the focus handle item draws over its canvas, gathered on the user interface thread before
// each frame and turned into rectangle nodes on the render thread.
#include "FocusHandleItem.h"

#include "ProjectData.h"
#include "ProjectData/ScenePartData.h"
#include "quick/Gui.h"

#include <QLineF>

#include <cmath>

namespace {

const QColor kBlack(0, 0, 0, 255);
const QColor kRed(255, 0, 0, 255);
const QColor kGreen(0, 255, 0, 255);

} // namespace

void FocusHandleItem::setFocusVisible(bool visible)
{
    if (visible == mFocusVisible)
        return;
    mFocusVisible = visible;
    emit focusVisibleChanged();
    emit geometryShown();
}

void FocusHandleItem::setHoverXy(const QPoint &xy)
{
    if (xy == mHoverXy)
        return;
    mHoverXy = xy;
    emit hoverXyChanged();
    if (mMode == ModeCrossMouse)
        scheduleDrawing();
}

void FocusHandleItem::setAnimationValue(int *member, int value)
{
    if (value == *member)
        return;
    *member = value;
    emit animationChanged();
    emit geometryShown();
}

void FocusHandleItem::setAreaFocusable(bool focusable)
{
    if (focusable == mAreaFocusable)
        return;
    mAreaFocusable = focusable;
    emit animationChanged();
    emit geometryShown();
}

bool FocusHandleItem::dropUndrawableFocus()
{
    // Physics parts whose scene and object are both gone are kept focused, drawn by nothing.
    if (mItemType == Gui::ItemTypeScenePhysics && !ownerExists())
        return false;
    bool dropped = false;
    // A copy: dropping must not change which of the others are visited.
    const QList<int> ids = mFocusIdList;
    for (int i = 0; i < ids.size(); i++) {
        const int id = ids[i];
        bool drawable = true;
        if (mItemType == Gui::ItemTypeAnimation) {
            drawable = animationFocusDrawable(id);
        } else if (mItemType >= Gui::ItemTypeSceneObject && mItemType <= Gui::ItemTypeSceneOthers) {
            const ScenePartData *record = part(id);
            drawable = record && record->visible && getItemInfo(id, -1, partKind(id)).valid;
            // Over the others only others parts are kept; over objects and physics parts one of
            // the other kind stays focused, unframed.
            if (mItemType == Gui::ItemTypeSceneOthers && drawable)
                drawable = record->partType == Gui::PartTypeOthers;
        } else if (mItemType == Gui::ItemTypePortal) {
            const int idx = mFocusIdxList.value(i, -1);
            ProjectData *project = ProjectData::instance();
            drawable = project && (idx == 0 || idx == 1) && project->getTransitionPortalValue(id, "visible").toBool();
        }
        if (!drawable) {
            removeFocus(id);
            dropped = true;
        }
    }
    return dropped;
}

QVector<FocusShape> FocusHandleItem::drawingShapes() const
{
    QVector<FocusShape> shapes;
    if (mFocusVisible) {
        if (mItemType == Gui::ItemTypeAnimation)
            animationShapes(&shapes);
        else
            focusShapes(&shapes);
    }
    markShapes(&shapes);
    hoverShapes(&shapes);
    return shapes;
}

// Each focused part or portal area: its frame (turned with it) and its frame and point handles.
void FocusHandleItem::focusShapes(QVector<FocusShape> *shapes) const
{
    const double s = mScaling;
    for (const Focused &thing : focusedThings()) {
        QVector<QPointF> corners;
        for (const QPointF &p : thing.info.corners())
            corners.append(p * s);
        QRectF box;
        FocusShape frame = FocusShape::turned(corners, &box);
        const ScenePartData *record = thing.kind == Gui::ItemTypePortal ? nullptr : part(thing.id);
        const int physicsType = record && record->partType == Gui::PartTypePhysics ? record->physics.type : -1;
        const bool startPoint = record && record->partType == Gui::PartTypeObject && record->sceneObject.isStartPoint();
        const bool slope = record && record->partType == Gui::PartTypeOthers
                && record->others.othersType == Gui::OthersTypeSlope;
        // A slope being laid out shows only its two handles.
        const bool slopeLaidOut = slope && mMode == ModeCoursePointAppending;
        QVector<FocusShape> frames;
        if (physicsType == Gui::PhysicsTypeRope) {
            frames = ropeShapes(thing.id, kBlack);
        } else if (slope && !slopeLaidOut) {
            // Through the first and the last dot of the span between its ends.
            frame.addOutline(box, kBlack, FocusShape::Inner, s);
            frames.append(frame);
        } else if (!slopeLaidOut) {
            frame.addOutline(box, kBlack, isJoint(physicsType) ? FocusShape::Margin : frameOutline(record));
            frames.append(frame);
        }
        const int frameHandles = startPoint ? 0 : handlePoints(thing.id, thing.idx, thing.kind).size();
        const QVector<QPointF> points = drawnHandles(thing);
        // The eight frame handles top row first: where the handles of a small frame overlap, the
        // bottom row, which a press tries first, lies on top.
        static const int kTopRowFirst[] = { 5, 6, 7, 3, 4, 0, 1, 2 };
        FocusShape handles;
        for (int i = 0; i < points.size(); i++)
            handles.addHandle(points[frameHandles == 8 && i < 8 ? kTopRowFirst[i] : i] * s);
        // The outline of a rope or a spring lies over the handles at its ends.
        if (physicsType == Gui::PhysicsTypeRope || physicsType == Gui::PhysicsTypeSpring)
            *shapes << handles << frames;
        else
            *shapes << frames << handles;
    }
}

// Start points and springs are framed with their bottom and right lines just past their box,
// everything else on its box's outermost pixels.
FocusShape::Outline FocusHandleItem::frameOutline(const ScenePartData *record)
{
    const bool startPoint = record && record->partType == Gui::PartTypeObject && record->sceneObject.isStartPoint();
    const bool spring = record && record->partType == Gui::PartTypePhysics && record->physics.type == Gui::PhysicsTypeSpring;
    return startPoint || spring ? FocusShape::Edge : FocusShape::Inner;
}

bool FocusHandleItem::drawsKind(int kind) const
{
    return mItemType < Gui::ItemTypeSceneObject || mItemType > Gui::ItemTypeSceneOthers || kind == mItemType;
}

bool FocusHandleItem::isJoint(int physicsType)
{
    return physicsType == Gui::PhysicsTypePin || physicsType == Gui::PhysicsTypeAxis
            || physicsType == Gui::PhysicsTypeExplosion || physicsType == Gui::PhysicsTypeForce;
}

// Every handle drawn on a focused thing, in canvas units: its frame handles (a start point shows
// only its frame), its points (a line or curve course none: the canvas marks its points), and a
// joint's handle on its connection point.
QVector<QPointF> FocusHandleItem::drawnHandles(const Focused &thing) const
{
    const ScenePartData *record = thing.kind == Gui::ItemTypePortal ? nullptr : part(thing.id);
    const bool startPoint = record && record->partType == Gui::PartTypeObject && record->sceneObject.isStartPoint();
    QVector<QPointF> points = startPoint ? QVector<QPointF>() : handlePoints(thing.id, thing.idx, thing.kind);
    if (!isPointCourse(record)) {
        for (const auto &point : pointHandles(thing.id))
            points.append(point.second);
    }
    const int physicsType = record && record->partType == Gui::PartTypePhysics ? record->physics.type : -1;
    if (isJoint(physicsType))
        points.append(connectionPoint(thing.info, physicsType));
    return points;
}

// A joint's connection point: the box's centre, 19 dots above an explosion's bottom edge, a
// force's pivot.
QPointF FocusHandleItem::connectionPoint(const ItemInfo &info, int physicsType)
{
    if (physicsType == Gui::PhysicsTypeExplosion)
        return QPointF(info.x + info.width / 2, info.y + info.height - 19);
    if (physicsType == Gui::PhysicsTypeForce)
        return QPointF(info.x, info.y);
    return QPointF(info.x + info.width / 2, info.y + info.height / 2);
}

// Where the flash cross of a newly focused part crosses: a joint's connection point, a rope's
// middle (its middle point, or between the two middle ones, or between its ends), a slope's
// whole dot halfway between its ends, else the frame's centre.
QPointF FocusHandleItem::flashCentre(int id, const ItemInfo &info) const
{
    const ScenePartData *record = part(id);
    if (record && record->partType == Gui::PartTypeOthers && record->others.othersType == Gui::OthersTypeSlope) {
        const SceneSlopeData &slope = record->others.slope;
        return QPointF((slope.intField("startX") + slope.intField("endX")) / 2,
                       (slope.intField("startY") + slope.intField("endY")) / 2);
    }
    const int physicsType = record && record->partType == Gui::PartTypePhysics ? record->physics.type : -1;
    if (physicsType == Gui::PhysicsTypeRope) {
        const QVector<QPair<int, QPointF>> ends = pointHandles(id);
        const QList<QPointF> &points = record->physics.rope.pointList;
        const int n = points.size();
        if (n > 0)
            return n % 2 == 1 ? points[n / 2] : (points[n / 2 - 1] + points[n / 2]) / 2;
        if (ends.size() == 2)
            return (ends[0].second + ends[1].second) / 2;
    }
    if (isJoint(physicsType))
        return connectionPoint(info, physicsType);
    const QVector<QPointF> corners = info.corners();
    return (corners[0] + corners[2]) / 2;
}

// How far the flash bands and the cross-hair reach, in canvas units: the tile size times the
// screen size.
QSizeF FocusHandleItem::crossReach()
{
    const ProjectData *project = ProjectData::instance();
    return project ? QSizeF(project->getTileWidth() * project->getScreenWidth(),
                            project->getTileHeight() * project->getScreenHeight())
                   : QSizeF();
}

// The position mark of a single object instance, then the flash cross of a newly focused part.
void FocusHandleItem::markShapes(QVector<FocusShape> *shapes) const
{
    const int id = focusId();
    if (id < 0 || mItemType < Gui::ItemTypeSceneObject || mItemType > Gui::ItemTypeSceneOthers)
        return;
    const double s = mScaling;
    if (mMode != ModeBoundingSelecting) {
        const int kind = partKind(id);
        const ItemInfo info = framedInfo(id, -1, kind);
        if (!info.valid)
            return;
        const ScenePartData *record = part(id);
        if (mFocusVisible && mItemType == Gui::ItemTypeSceneObject && kind == Gui::ItemTypeSceneObject
            && !record->sceneObject.isStartPoint()) {
            FocusShape mark;
            mark.add(QRectF(s * info.x - 4, s * info.y, 8, 1), kRed);
            mark.add(QRectF(s * info.x, s * info.y - 4, 1, 8), kRed);
            shapes->append(mark);
        }
        const QPointF centre = flashCentre(id, info);
        mFlashXy = QPoint(static_cast<int>(std::trunc(centre.x())), static_cast<int>(std::trunc(centre.y())));
    }
    if (mFlashCounter < 0)
        return;
    const int alpha = qBound(0, 250 - mFlashCounter, 255);
    if (alpha == 0)
        return;
    const double fx = mFlashXy.x(), fy = mFlashXy.y();
    // Two bands 8 pixels wide crossing at the centre, from one reach before the canvas origin
    // to two past it.
    const QSizeF reach = crossReach() * s;
    FocusShape flash;
    flash.add(QRectF(-reach.width(), s * fy - 4, 3 * reach.width(), 8), QColor(255, 0, 0, alpha));
    flash.add(QRectF(s * fx - 4, -reach.height(), 8, 3 * reach.height()), QColor(255, 0, 0, alpha));
    shapes->append(flash);
}

// Whether a scene part is hovered: a portal area, hovered with Alt, has its area as idx and no
// hover frame.
bool FocusHandleItem::partHovered() const
{
    return mHoverFocusId >= 0 && mHoverFocusIdx < 0 && mItemType >= Gui::ItemTypeSceneObject
            && mItemType <= Gui::ItemTypeSceneOthers;
}

// The green frame of the part under the pointer, the rubber band and the cross-hair.
void FocusHandleItem::hoverShapes(QVector<FocusShape> *shapes) const
{
    const double s = mScaling;
    if (partHovered()) {
        const ItemInfo info = getItemInfo(mHoverFocusId, mHoverFocusIdx, partKind(mHoverFocusId));
        const ScenePartData *record = part(mHoverFocusId);
        if (info.valid && record && record->partType == Gui::PartTypePhysics
            && record->physics.type == Gui::PhysicsTypeRope) {
            *shapes << ropeShapes(mHoverFocusId, kGreen);
        } else if (info.valid) {
            QVector<QPointF> corners;
            for (const QPointF &p : info.corners())
                corners.append(p * s);
            QRectF box;
            FocusShape hover = FocusShape::turned(corners, &box);
            hover.addOutline(box, kGreen, frameOutline(record));
            shapes->append(hover);
        }
    }
    if (mMode == ModeBoundingSelecting) {
        const double l = qMin(mBoundingStartX, mBoundingEndX), r = qMax(mBoundingStartX, mBoundingEndX);
        const double t = qMin(mBoundingStartY, mBoundingEndY), b = qMax(mBoundingStartY, mBoundingEndY);
        FocusShape band;
        band.add(QRectF(s * l, s * t, s * (r - l), 1), kRed);
        band.add(QRectF(s * l, s * t, 1, s * (b - t)), kRed);
        band.add(QRectF(s * r - 1, s * t, 1, s * (b - t)), kRed);
        band.add(QRectF(s * l, s * b - 1, s * (r - l), 1), kRed);
        shapes->append(band);
    }
    if (mMode == ModeCrossMouse) {
        const QSizeF reach = crossReach() * s;
        FocusShape cross;
        cross.add(QRectF(0, mHoverXy.y(), reach.width(), 1), kRed);
        cross.add(QRectF(mHoverXy.x(), 0, 1, reach.height()), kRed);
        shapes->append(cross);
    }
}

// A rope's outline: every stretch from one end over its points to the other, widened to the
// rope's width and lengthened by half of it at both ends, in lines two pixels wide.
QVector<FocusShape> FocusHandleItem::ropeShapes(int id, const QColor &color) const
{
    QVector<FocusShape> shapes;
    const ScenePartData *record = part(id);
    const QVector<QPair<int, QPointF>> ends = pointHandles(id);
    if (!record || ends.size() != 2)
        return shapes;
    QVector<QPointF> points { ends[0].second };
    for (const QPointF &p : record->physics.rope.pointList)
        points.append(p);
    points.append(ends[1].second);
    const double hw = record->getValue("width").toDouble() / 2, s = mScaling;
    for (int i = 0; i + 1 < points.size(); i++) {
        const QLineF stretch(points[i], points[i + 1]);
        const double length = stretch.length();
        // A stretch whose ends meet has no direction: it is drawn along the x axis.
        const QPointF u = length > 0 ? (stretch.p2() - stretch.p1()) / length : QPointF(1, 0);
        const QPointF q(-u.y(), u.x());
        const QPointF corner = (stretch.p1() - hw * (u + q)) * s;
        const QPointF along = (length + 2 * hw) * s * u, across = 2 * hw * s * q;
        QRectF box;
        FocusShape strip = FocusShape::turned({ corner, corner + along, corner + along + across, corner + across }, &box);
        strip.addStrip(box, 2, color);
        shapes.append(strip);
    }
    return shapes;
}

QVector<FocusShape> FocusHandleItem::gatherShapes()
{
    // Only what is drawn can turn out undrawable: with the frames hidden the focus is kept.
    if (mFocusVisible)
        dropUndrawableFocus();
    // A hovered part that is gone is hovered no more.
    if (partHovered() && !part(mHoverFocusId))
        setHoverFocusId(-1);
    return drawingShapes();
}
