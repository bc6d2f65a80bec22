// The focus of a focus handle item laid over an animation: the frame image, the wall, hit and
// attack areas and connection points of a motion's direction, and particle emitters.
#include "FocusHandleItem.h"

#include "AnimationFrameValues.h"
#include "ProjectData.h"
#include "ProjectData/AnimDirection.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/TreeItem.h"
#include "quick/Gui.h"
#include "tool/PointRotation.h"

#include <QDebug>

#include <algorithm>

namespace {

const QColor kWhite(255, 255, 255, 255);
const QColor kBlack(0, 0, 0, 255);

// Scales the place as well as the size, so the result stays measured from the same origin: a box
// at (10, 20) of 30 x 40 at scale 2 comes out at (20, 40) and 60 x 80.
QRectF scaledBox(const QRectF &box, double s)
{
    return QRectF(box.x() * s, box.y() * s, box.width() * s, box.height() * s);
}

} // namespace

// Looks the animation up anew on each call and gives null without a project or with a negative id,
// so callers test the result before using it.
AnimationData *FocusHandleItem::animation() const
{
    ProjectData *project = ProjectData::instance();
    return project && mAnimationId >= 0 ? project->collection<AnimationData>().getData(mAnimationId) : nullptr;
}

// Null for effect and particle animations as well as for a motion or direction id that finds
// nothing. The other methods rely on this to tell whether there are timelines to read at all.
AnimDirection *FocusHandleItem::direction() const
{
    AnimationData *data = animation();
    AnimMotion *motion = data && data->type == AnimationData::Motion ? data->getMotion(mMotionId) : nullptr;
    return motion ? motion->getDirection(mDirectionId) : nullptr;
}

// Missing animation data keeps the focus; what it names no more goes.
bool FocusHandleItem::animationFocusDrawable(int id) const
{
    AnimationData *data = animation();
    if (!data)
        return true;
    if (data->type == AnimationData::Particle)
        return data->getParticle(id) != nullptr;
    if (data->type != AnimationData::Motion)
        return true;
    AnimDirection *dir = direction();
    // Motion and direction ids arrive through separate setters, so a lookup can fail between two
    // of them; the focus is kept then instead of being lost halfway.
    if (!dir)
        return true;
    // The frame image answers to its own lock and preview flags; mAreaFocusable has no say here,
    // only over the area timelines below.
    if (id == Gui::AnimMotionDirectionFrameTimelineId)
        return !dir->boolField("frameLocked") && dir->boolField("framePreviewVisible");
    const AnimDirection::TimelineInfo *timeline = dir->getTimelineInfo(id);
    return timeline && !timeline->locked && timeline->previewVisible && mAreaFocusable;
}

// Appends the shapes of the focused things in focus order. Coordinates go in already multiplied by
// the zoom, while the frame's turn and offset are left to each shape's matrix, so a box must not
// be turned or shifted a second time before it is added.
void FocusHandleItem::animationShapes(QVector<FocusShape> *shapes) const
{
    AnimationData *data = animation();
    if (!data)
        return;
    const double s = mScaling;
    const QRectF image(0, 0, mFrameItemWidth, mFrameItemHeight);
    // The frame image: handles at a frame start, where it can be edited; a white frame between.
    const auto frameImage = [&](const AnimationFrameValues &v) {
        FocusShape shape;
        // With no frame covering the shown time, a shape shrunk to nothing by a zero scale is
        // still appended, so the focused frame image keeps its entry in the list.
        if (!v.covered) {
            shape.matrix.scale(0, 0, 0);
            shapes->append(shape);
            return;
        }
        shape.matrix = v.turn(s);
        // The image's top left corner after scaling about the frame's centre, with angle 0 because
        // the matrix above adds the turn. An image 100 wide with its centre at 50 and scaled to
        // 200 percent runs from -50 to 150.
        const QPointF q = v.scaled(QPointF(), 0);
        const QRectF box(q, QSizeF(image.width() * v.fx / 100, image.height() * v.fy / 100));
        if (v.atStart)
            shape.addEightHandles(scaledBox(box, s));
        else
            shape.addOutline(scaledBox(box, s), kWhite, FocusShape::Edge);
        shapes->append(shape);
    };
    if (data->type == AnimationData::Effect) {
        // An effect has nothing but its frame image to focus. Frame lookups count five time units
        // to each shown frame, so frame 12 is asked for as 60, while the area timelines further
        // down are read with mFrame itself.
        if (mFocusIdList.contains(Gui::AnimMotionDirectionFrameTimelineId))
            frameImage(AnimationFrameValues::of(*data, mFrame * 5));
        return;
    }
    if (data->type == AnimationData::Particle) {
        for (int id : mFocusIdList) {
            const AnimParticle *layer = data->getParticle(id);
            // A focused id without a layer is passed over here; taking it out of the focus is the
            // work of animationFocusDrawable's callers.
            if (!layer)
                continue;
            const double x = layer->field("x").toDouble(), y = layer->field("y").toDouble();
            FocusShape shape;
            if (layer->intField("emitterMode") == 1) {
                // A 9-pixel frame round the emitter point, the same at every zoom.
                shape.addOutline(QRectF(s * x - 4.5, s * y - 4.5, 9, 9), kBlack, FocusShape::Edge);
            } else {
                // The dispersion reaches to both sides of the emitter point, so it is half the
                // box: x 100 with a dispersion of 30 gives a box from 70 to 130.
                const double dx = layer->field("xDispersion").toDouble(), dy = layer->field("yDispersion").toDouble();
                shape.addEightHandles(scaledBox(QRectF(x - dx, y - dy, 2 * dx, 2 * dy), s));
            }
            shapes->append(shape);
        }
        return;
    }
    const AnimDirection *dir = direction();
    if (!dir)
        return;
    // Read once for the direction and shared by all focused ids, since they are all drawn at the
    // same frame.
    const AnimationFrameValues v = AnimationFrameValues::of(*dir, mFrame * 5);
    for (int id : mFocusIdList) {
        if (id == Gui::AnimMotionDirectionFrameTimelineId) {
            frameImage(v);
            continue;
        }
        const AnimDirection::TimelineInfo *timeline = dir->getTimelineInfo(id);
        if (!timeline)
            continue;
        const int type = timeline->intField("timelineType");
        FocusShape shape;
        // Hit and attack areas turn with the frame, so their matrix carries the turn. The other
        // kinds get only the frame's offset, because their points are turned into place by
        // v.scaled with v.r below; a turning matrix would turn them twice.
        if (type == ProjectData::TimelineHit || type == ProjectData::TimelineAttack)
            shape.matrix = v.turn(s);
        else
            shape.matrix.translate(static_cast<float>(s * v.ox), static_cast<float>(s * v.oy));
        const int keyframe = dir->getAreaKeyframeIndex(id, mFrame);
        // A timeline with no keyframe for this frame, or one marked as not valid, adds a shape
        // without outline or handles and reads no area values.
        if (keyframe < 0 || !dir->getAreaKeyframeValue(id, keyframe, "valid").toBool()) {
            shapes->append(shape);
            continue;
        }
        const auto area = [&](const char *key) { return dir->getAreaInterpolatedValue(id, mFrame, key).toDouble(); };
        const double ax = area("x"), ay = area("y");
        if (type == ProjectData::TimelineConnect) {
            // Two closed square frames round the point, white inside, black outside: left,
            // right, top and bottom sides, which meet at all four corners.
            const QPointF p = v.scaled(QPointF(ax, ay), v.r) * s;
            for (const auto &square : { qMakePair(9.0, kWhite), qMakePair(10.0, kBlack) }) {
                // The distance d is in item pixels and is not multiplied by the zoom, so the mark
                // keeps its size at every zoom. The extra pixel in the side closes the corners:
                // with d 9 the bars start at -9 and +9, and a length of 19 covers both.
                const double d = square.first, side = 2 * d + 1;
                shape.add(QRectF(p.x() - d, p.y() - d, 1, side), square.second);
                shape.add(QRectF(p.x() + d, p.y() - d, 1, side), square.second);
                shape.add(QRectF(p.x() - d, p.y() - d, side, 1), square.second);
                shape.add(QRectF(p.x() - d, p.y() + d, side, 1), square.second);
            }
            shapes->append(shape);
            continue;
        }
        const double aw = area("width"), ah = area("height");
        // Frame scaling is in percent: an area 20 wide under a scaling of 200 is drawn 40 wide.
        const QSizeF size(aw * v.fx / 100, ah * v.fy / 100);
        QPointF topLeft;
        if (type == ProjectData::TimelineWall) {
            // The box stays upright; only its centre follows the frame's scaling and turn.
            const QPointF q = v.scaled(QPointF(ax + aw / 2, ay + ah / 2), v.r);
            // Steps back from the placed centre by half the scaled size. An area at x 10 and 20
            // wide has its centre at 20; scaled to 200 percent about 0 and not turned, the centre
            // goes to 40, the width to 40 and the left edge to 20.
            topLeft = q - QPointF(size.width() / 2, size.height() / 2);
        } else {
            // Angle 0 again, since the matrix of a hit or attack area already turns it.
            topLeft = v.scaled(QPointF(ax, ay), 0);
        }
        shape.addEightHandles(scaledBox(QRectF(topLeft, size), s));
        shapes->append(shape);
    }
}

// --- what the pointer meets over an animation, and what a drag writes back

namespace {

// How far from a connection point, in item pixels, the pointer still takes it. The zoom does not
// change it, so points stay easy to grab when zoomed out.
const double kConnectionReach = 8;

} // namespace

// The frame values at the shown time, from the animation itself for an effect and from the
// direction for a motion. A particle animation, or a motion whose direction is not found, gets
// default-built values.
AnimationFrameValues FocusHandleItem::shownFrameValues() const
{
    const AnimationData *data = animation();
    if (data && data->type == AnimationData::Effect)
        return AnimationFrameValues::of(*data, mFrame * 5);
    const AnimDirection *dir = data && data->type == AnimationData::Motion ? direction() : nullptr;
    return dir ? AnimationFrameValues::of(*dir, mFrame * 5) : AnimationFrameValues();
}

// The frame image keeps its frame's offset as its place; an area timeline of a motion is read
// at the shown frame: a wall area as an upright box in image pixels, a hit or attack area in the
// frame's own coordinates, a connection point as a point; a particle layer as its emitter box.
ItemInfo FocusHandleItem::animationItemInfo(int focusId) const
{
    // The early returns below hand this record back unfilled when the thing has no place at the
    // shown frame; callers test valid before they read the rest.
    ItemInfo info;
    AnimationData *data = animation();
    if (!data)
        return info;
    if (data->type == AnimationData::Particle) {
        const AnimParticle *layer = data->getParticle(focusId);
        if (!layer)
            return info;
        const double x = layer->doubleField("x"), y = layer->doubleField("y");
        // In emitter mode 1 the layer is a point, given a 9 x 9 box about it. The write-back takes
        // the centre of that box and leaves the dispersions alone, so the made-up size does not
        // reach the data.
        const double dx = layer->intField("emitterMode") == 1 ? 4.5 : layer->doubleField("xDispersion");
        const double dy = layer->intField("emitterMode") == 1 ? 4.5 : layer->doubleField("yDispersion");
        info = { true, x - dx, y - dy, 2 * dx, 2 * dy };
        return info;
    }
    const AnimationFrameValues v = shownFrameValues();
    const bool motion = data->type == AnimationData::Motion && direction();
    if (focusId == Gui::AnimMotionDirectionFrameTimelineId) {
        // The frame image has a place only in an effect, or in a motion whose direction is found,
        // and only while a frame covers the shown time.
        if ((!motion && data->type != AnimationData::Effect) || !v.covered)
            return info;
        // The frame's offset is its place here; only areas within a frame carry it as an offset.
        return { true, v.ox, v.oy, double(mFrameItemWidth), double(mFrameItemHeight), v.cx, v.cy, v.fx, v.fy, v.r };
    }
    const AnimDirection *dir = motion ? direction() : nullptr;
    const AnimDirection::TimelineInfo *timeline = dir ? dir->getTimelineInfo(focusId) : nullptr;
    if (!timeline)
        return info;
    if (focusId == kAnimationImageId) {
        qWarning() << "cpp/quick/FocusHandleItem" << "FocusHandleItem::animationItemInfo" << __LINE__
                   << "Unsupported focusId" << focusId;
        return info;
    }
    const int keyframe = dir->getAreaKeyframeIndex(focusId, mFrame);
    // Without a valid keyframe governing this frame there is no area to take or move, matching the
    // empty shape that the drawing adds.
    if (keyframe < 0 || !dir->getAreaKeyframeValue(focusId, keyframe, "valid").toBool())
        return info;
    const auto area = [&](const char *key) { return dir->getAreaInterpolatedValue(focusId, mFrame, key).toDouble(); };
    const int type = timeline->intField("timelineType");
    const double ax = area("x"), ay = area("y");
    // A connection point has no extent, so its width and height are not read from the timeline.
    const double aw = type == ProjectData::TimelineConnect ? 0 : area("width");
    const double ah = type == ProjectData::TimelineConnect ? 0 : area("height");
    // Starts as an upright, unscaled record that also carries the frame's centre and offset.
    // setAnimationItemInfo needs both to undo the placement done below, so they must stay in the
    // record through a drag.
    info = { true, ax, ay, aw, ah, v.cx, v.cy, 100, 100, 0, v.ox, v.oy };
    if (type == ProjectData::TimelineConnect) {
        const QPointF p = v.scaled(QPointF(ax, ay), v.r);
        // The point is stored where it appears, offset included, so a drag can add plain dots to
        // it; the write-back subtracts the offset again.
        info.x = p.x() + v.ox;
        info.y = p.y() + v.oy;
    } else if (type == ProjectData::TimelineWall) {
        // The centre is scaled and turned with the frame while the box keeps upright sides. The
        // record therefore holds the box as seen, and the write-back must start from its centre
        // too.
        const QPointF p = v.scaled(QPointF(ax + aw / 2, ay + ah / 2), v.r);
        info.width = aw * v.fx / 100;
        info.height = ah * v.fy / 100;
        info.x = p.x() - info.width / 2 + v.ox;
        info.y = p.y() - info.height / 2 + v.oy;
    } else {
        // Place and size stay as the timeline has them; the scaling and turn travel beside them,
        // so the write-back can store these values without converting them.
        info.scalingX = v.fx;
        info.scalingY = v.fy;
        info.rotation = v.r;
    }
    return info;
}

// Where the pointer (item pixels) lies against the thing's box, both in the box's own axes:
// the frame image and hit and attack areas turn and scale with the frame, the others stand
// upright. The box is drawn where the focus drawing puts its handles.
FocusHandleItem::AnimationTarget FocusHandleItem::animationTarget(int id, const QPointF &m) const
{
    const ItemInfo info = animationItemInfo(id);
    if (!info.valid)
        return {};
    const double s = mScaling;
    AnimationData *data = animation();
    const AnimDirection *dir = data && data->type == AnimationData::Motion ? direction() : nullptr;
    const AnimDirection::TimelineInfo *timeline = dir ? dir->getTimelineInfo(id) : nullptr;
    const int type = timeline ? timeline->intField("timelineType") : -1;
    if (id == Gui::AnimMotionDirectionFrameTimelineId || type == ProjectData::TimelineHit
        || type == ProjectData::TimelineAttack) {
        // Into the frame image's pixels, then as drawn: scaled about the frame's centre.
        const AnimationFrameValues v = shownFrameValues();
        // Takes the pointer back through zoom, offset, turn and scaling. At zoom 2 and offset 10,
        // a pointer at 60 becomes 30 dots and then 20 from the frame's origin, before the turn and
        // scaling are undone.
        const QPointF image = PointRotation::unscaleRotatePoint(v.cx, v.cy, v.r, v.fx / 100, v.fy / 100,
                                                                m.x() / s - v.ox, m.y() / s - v.oy);
        // The record of the frame image holds the frame's offset as its place, so its corner
        // within the image is the origin and not info.x, info.y.
        const QPointF corner = id == Gui::AnimMotionDirectionFrameTimelineId ? QPointF() : QPointF(info.x, info.y);
        const QPointF at = v.scaled(corner, 0);
        // The pointer is scaled up again without the turn, which leaves it and the box in the same
        // unturned axes at their drawn size. Handle reaches can then be compared in item pixels,
        // whatever the frame's scaling.
        return { true, v.scaled(image, 0) * s,
                 QRectF(at * s, QSizeF(info.width * v.fx / 100 * s, info.height * v.fy / 100 * s)), true, true };
    }
    // A box 17 pixels on a side centred on the point's pixel. It has no frame handles, so a
    // connection point can be moved but not resized.
    if (type == ProjectData::TimelineConnect)
        return { true, m, QRectF(s * info.x - kConnectionReach, s * info.y - kConnectionReach, 2 * kConnectionReach + 1,
                                 2 * kConnectionReach + 1), false };
    const AnimParticle *layer = data && data->type == AnimationData::Particle ? data->getParticle(id) : nullptr;
    // An emitter in mode 1 is moved as a point, so it offers no resize handles.
    const bool rotationMode = layer && layer->intField("emitterMode") == 1;
    return { true, m, QRectF(s * info.x, s * info.y, s * info.width, s * info.height), !rotationMode };
}

// What the pointer can take, in the order it tries: motion timelines from the last to the first
// that are neither locked nor hidden, then the frame image; particle layers in their order.
QList<int> FocusHandleItem::animationFocusOrder() const
{
    AnimationData *data = animation();
    QList<int> ids;
    if (!data)
        return ids;
    if (data->type == AnimationData::Particle) {
        for (const AnimParticle &layer : data->particleList)
            ids.append(layer.id());
        // Locked or hidden state is not looked at for layers: each one in the list can be taken.
        return ids;
    }
    if (const AnimDirection *dir = data->type == AnimationData::Motion ? direction() : nullptr) {
        for (int i = dir->timelineInfoList.size() - 1; i >= 0; i--) {
            const AnimDirection::TimelineInfo &timeline = dir->timelineInfoList[i];
            if (!timeline.locked && timeline.previewVisible && mAreaFocusable)
                ids.append(timeline.id());
        }
    }
    // Added for effects and motions alike, even when the frame image is locked or hidden, so
    // callers must still ask animationFocusDrawable.
    ids.append(Gui::AnimMotionDirectionFrameTimelineId);
    return ids;
}

// The first thing in the order whose box holds the pointer wins, so where things overlap the order
// alone decides. Gives -1 when nothing is hit.
int FocusHandleItem::animationFocusId(const QPointF &m) const
{
    for (int id : animationFocusOrder()) {
        const AnimationTarget target = animationTarget(id, m);
        const bool hit = target.valid && holds(target.box, target.point) && animationFocusDrawable(id);
        if (target.valid && id == Gui::AnimMotionDirectionFrameTimelineId) {
            const ItemInfo info = animationItemInfo(id);
            qDebug() << "cpp/quick/FocusHandleItem" << "FocusHandleItem::animationFocusId" << __LINE__ << "rotMouseXY"
                     << target.point << "itemInfo.ooxy" << QPointF(info.centerX, info.centerY) * mScaling
                     << "itemInfo.rot" << info.rotation << "itemInfo.sxy" << info.scalingX << info.scalingY << "mouseXY"
                     << m << "itemInfo.xy" << info.x << info.y << "hit" << hit;
        }
        if (hit)
            return id;
    }
    return -1;
}

// The things whose box lies wholly inside the band (dots); turned boxes by their four corners.
QList<int> FocusHandleItem::animationIdsInBand(const QRectF &band) const
{
    QList<int> ids;
    for (int id : animationFocusOrder()) {
        // Only the box is used here, so any point will do for the pointer.
        const AnimationTarget target = animationTarget(id, QPointF());
        if (!target.valid || !animationFocusDrawable(id))
            continue;
        // Target boxes are in item pixels and the band is in dots, so the zoom is divided out
        // before they are compared.
        const QRectF box(target.box.topLeft() / mScaling, target.box.size() / mScaling);
        QVector<QPointF> corners { box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft() };
        // Upright boxes already include the frame's offset and need no change. A turned box does
        // not, and its corners can reach beyond its unturned sides, so each corner has to be
        // placed by itself.
        if (target.turned) {
            // Boxes in the frame's own axes: turned about the frame's centre, moved by its offset.
            const AnimationFrameValues v = shownFrameValues();
            for (QPointF &corner : corners)
                corner = PointRotation::rotatePoint(corner.x(), corner.y(), v.cx, v.cy, v.r) + QPointF(v.ox, v.oy);
        }
        // All four edges of the band count as inside, unlike in holds, so a box that exactly fills
        // the band is taken.
        if (std::all_of(corners.begin(), corners.end(), [&band](const QPointF &p) {
                return p.x() >= band.left() && p.x() <= band.right() && p.y() >= band.top() && p.y() <= band.bottom();
            }))
            ids.append(id);
    }
    return ids;
}

// Handle ids are laid out like a numeric keypad: 1 is bottom left, 9 is top right and 5 is the
// inside, which moves the thing. Gives -1 when the pointer meets nothing.
int FocusHandleItem::animationHandle(int id, const QPointF &m) const
{
    const AnimationTarget target = animationTarget(id, m);
    if (!target.valid)
        return -1;
    if (target.frameHandles) {
        const QRectF &b = target.box;
        const QPointF points[] = { b.bottomLeft(), QPointF(b.center().x(), b.bottom()), b.bottomRight(),
                                   QPointF(b.left(), b.center().y()), QPointF(b.right(), b.center().y()),
                                   b.topLeft(), QPointF(b.center().x(), b.top()), b.topRight() };
        // Runs parallel to the points above, entry by entry; changing the order of one means
        // changing the other.
        const int handles[] = { 1, 2, 3, 4, 6, 7, 8, 9 };
        // Handles are tried before the inside, so a press on a corner resizes even where it also
        // lies in the box. When a small box makes handles overlap, the earlier one in the list
        // wins, starting at the bottom left.
        for (int i = 0; i < 8; i++) {
            // Reaches 4 pixels to either side: a handle at 100 takes pointers from 96 up to, but
            // not including, 104.
            const QRectF reach(points[i] - QPointF(kHandleSize / 2, kHandleSize / 2), QSizeF(kHandleSize, kHandleSize));
            if (holds(reach, target.point))
                return handles[i];
        }
    }
    return holds(target.box, target.point) ? 5 : -1;
}

// One drag step over an animation: the move handle shifts the thing, a frame handle resizes it
// with the opposite side kept. The frame image changes its frame's offset and scaling, and only
// at a frame start, where a frame can be edited; a hit or attack area moves and resizes in the
// frame's own coordinates.
bool FocusHandleItem::animationDragStep(const QPointF &pointer)
{
    // focusId() is -1 unless exactly one thing is focused, so this step serves a single focus;
    // several things are moved by moveAnimationOne.
    const int id = focusId();
    const ItemInfo info = animationItemInfo(id);
    if (!info.valid)
        return false;
    const AnimationFrameValues v = shownFrameValues();
    const bool frameImage = id == Gui::AnimMotionDirectionFrameTimelineId;
    if (frameImage && !v.atStart)
        return false;
    const AnimDirection *dir = direction();
    const AnimDirection::TimelineInfo *timeline = !frameImage && dir ? dir->getTimelineInfo(id) : nullptr;
    const int type = timeline ? timeline->intField("timelineType") : -1;
    // Whether the pointer has to be brought into the frame's own coordinates before it is compared
    // with the thing's box.
    const bool inFrame = frameImage || type == ProjectData::TimelineHit || type == ProjectData::TimelineAttack;
    const auto imagePoint = [&](const QPointF &p) {
        return PointRotation::unscaleRotatePoint(v.cx, v.cy, v.r, v.fx / 100, v.fy / 100, p.x() / mScaling - v.ox,
                                                 p.y() / mScaling - v.oy);
    };
    ItemInfo next = info;
    if (mPressedHandleId == 5) {
        // Subtracting two converted points cancels the centre and the offset and leaves the
        // movement as the area sees it. At zoom 1 and a scaling of 200 percent without a turn, 10
        // pixels of pointer travel move the area by 5.
        if (inFrame && !frameImage) {
            const QPointF d = imagePoint(pointer) - imagePoint(mPressXy);
            next.x += d.x();
            next.y += d.y();
        } else {
            // The frame's offset and the upright boxes are in dots, outside the frame's turn and
            // scaling, so only the zoom is divided out.
            next.x += (pointer.x() - mPressXy.x()) / mScaling;
            next.y += (pointer.y() - mPressXy.y()) / mScaling;
        }
        // The record is read afresh at each step and already holds the earlier movement. The start
        // point must follow the pointer, or that movement would be added again.
        mPressXy = pointer;
    } else if (mPressedHandleId >= 1 && mPressedHandleId <= 9) {
        // The box in its own axes (image pixels for frame-bound things, dots for the others).
        const QRectF box = frameImage ? QRectF(0, 0, info.width, info.height)
                                      : QRectF(info.x, info.y, info.width, info.height);
        // Resizing uses the pointer's place itself, not its distance from the press, so the
        // dragged side goes to where the pointer is.
        const QPointF q = inFrame ? imagePoint(pointer) : pointer / mScaling;
        // Splits the id into its keypad place, with row 0 at the bottom and row 2 at the top:
        // handle 7 gives column 0 and row 2, the top left.
        int column = (mPressedHandleId - 1) % 3, row = (mPressedHandleId - 1) / 3;
        double left = box.left(), right = box.right(), top = box.top(), bottom = box.bottom();
        // The corner opposite the handle stays. For a handle in the middle of a side, one of the
        // two coordinates has no use, because column 1 or row 1 skips its block below.
        QPointF fixed(column == 0 ? right : left, row == 2 ? bottom : top);
        // The dragged side may cross the fixed one, and the handle then changes sides. With a box
        // from 10 to 50 and its left side dragged to 70, column 0 becomes 2 and the box runs from
        // 50 to 70, so the width cannot turn negative.
        if (column != 1) {
            column = q.x() > fixed.x() ? 2 : 0;
            left = qMin(q.x(), fixed.x());
            right = qMax(q.x(), fixed.x());
        }
        // The same for the height, with y growing downwards: a pointer below the fixed side makes
        // the handle a bottom one, row 0.
        if (row != 1) {
            row = q.y() > fixed.y() ? 0 : 2;
            top = qMin(q.y(), fixed.y());
            bottom = qMax(q.y(), fixed.y());
        }
        // The next step works out its fixed side from this id, so a crossing must be recorded:
        // handle 4 that crossed to the right becomes 1 * 3 + 2 + 1 = 6.
        mPressedHandleId = row * 3 + column + 1;
        if (frameImage) {
            // New scaling about the centre; the offset moves so that the kept side stays put.
            const double fx = info.width > 0 ? v.fx * (right - left) / info.width : v.fx;
            // As with the width, an image of height 0 keeps its scaling instead of dividing by
            // zero. Otherwise, a box 100 high at 50 percent that is dragged to 150 image pixels
            // gets 75 percent.
            const double fy = info.height > 0 ? v.fy * (bottom - top) / info.height : v.fy;
            const QPointF kept(column == 0 ? box.right() : box.left(), row == 2 ? box.bottom() : box.top());
            // Shows where the kept point lands under the old scaling and the new one; the
            // difference goes into the offset. With the centre at 50 and the left side at 0 kept,
            // going from 100 to 150 percent would take that side to -25, so the offset grows by
            // 25.
            const QPointF before = PointRotation::scaleRotatePoint(kept.x(), kept.y(), v.cx, v.cy, v.r, v.fx / 100, v.fy / 100);
            const QPointF after = PointRotation::scaleRotatePoint(kept.x(), kept.y(), v.cx, v.cy, v.r, fx / 100, fy / 100);
            next.x = info.x + before.x() - after.x();
            next.y = info.y + before.y() - after.y();
            next.scalingX = fx;
            next.scalingY = fy;
        } else {
            next.x = left;
            next.y = top;
            next.width = right - left;
            next.height = bottom - top;
        }
    } else {
        return false;
    }
    setAnimationItemInfo(id, next);
    // The notifier of pressedHandleId as well as of the frames, so a handle that changed sides is
    // announced together with the new box.
    emit geometryShown();
    return true;
}

// A hit or attack area moves in its frame's own coordinates, the frame image only at a frame
// start; the others move by whole dots while dragged.
void FocusHandleItem::moveAnimationOne(const char *operation, int id, const QPointF &d, const QPointF &whole)
{
    // This id has no geometry of its own, so it is logged and left alone.
    if (id == kAnimationImageId) {
        qWarning() << "cpp/quick/FocusHandleItem" << operation << __LINE__ << "Unsupported focusId" << id;
        return;
    }
    ItemInfo info = animationItemInfo(id);
    if (!info.valid)
        return;
    const AnimationFrameValues v = shownFrameValues();
    const bool frameImage = id == Gui::AnimMotionDirectionFrameTimelineId;
    if (frameImage && !v.atStart)
        return;
    const AnimDirection *dir = direction();
    const AnimDirection::TimelineInfo *timeline = !frameImage && dir ? dir->getTimelineInfo(id) : nullptr;
    const int type = timeline ? timeline->intField("timelineType") : -1;
    // The frame image takes the exact step and the other kinds the whole-dot one, until the hit
    // and attack case below replaces it.
    QPointF step = frameImage ? d : whole;
    // Converts the step as a direction, not as a place, hence the zero centre and no offset. Under
    // a scaling of 200 percent without a turn, a step of 10 becomes 5 in the area's coordinates.
    if (type == ProjectData::TimelineHit || type == ProjectData::TimelineAttack)
        step = PointRotation::unscaleRotatePoint(0, 0, v.r, v.fx / 100, v.fy / 100, d.x(), d.y());
    info.x += step.x();
    info.y += step.y();
    setAnimationItemInfo(id, info);
}

// The reverse of animationItemInfo: it expects a record in the form given there for the same id
// and frame, and turns it back into the values the project stores. Calls that find nothing to
// write to leave the data unchanged.
void FocusHandleItem::setAnimationItemInfo(int id, const ItemInfo &info)
{
    ProjectData *project = ProjectData::instance();
    AnimationData *data = animation();
    if (!project || !data || !info.valid)
        return;
    if (data->type == AnimationData::Particle) {
        const AnimParticle *layer = data->getParticle(id);
        if (!layer)
            return;
        const bool rotationMode = layer->intField("emitterMode") == 1;
        // Stored values are the centre and half the size: a box at 70 and 60 wide is written as x
        // 100 and dispersion 30.
        project->setAnimParticleLayerValue(mAnimationId, id, "x", info.x + info.width / 2);
        project->setAnimParticleLayerValue(mAnimationId, id, "y", info.y + info.height / 2);
        // In mode 1 the box size was not read from the dispersions, so writing it back would
        // overwrite them with 4.5.
        if (!rotationMode) {
            project->setAnimParticleLayerValue(mAnimationId, id, "xDispersion", info.width / 2);
            project->setAnimParticleLayerValue(mAnimationId, id, "yDispersion", info.height / 2);
        }
        return;
    }
    const AnimationFrameValues v = shownFrameValues();
    if (id == Gui::AnimMotionDirectionFrameTimelineId) {
        int start = -1;
        // The frame list must belong to the same source that the index below is looked up in: the
        // animation for an effect, the direction for a motion.
        const QList<AnimFrame> *frames = data->type == AnimationData::Effect ? &data->frameList
                : direction() ? &direction()->frameList : nullptr;
        const int index = !frames ? -1 : data->type == AnimationData::Effect ? data->getFrameIndexAtTime(mFrame * 5, &start)
                                                                            : direction()->getFrameIndexAtTime(mFrame * 5, &start);
        // Only a frame that starts exactly at the shown time may be written, the condition under
        // which its resize handles are drawn. The index check also keeps the list access below
        // within range.
        if (!v.atStart || index < 0 || index >= frames->size() || start != mFrame * 5) {
            qWarning() << "cpp/quick/FocusHandleItem" << "FocusHandleItem::setAnimationItemInfo" << __LINE__
                       << "Empty frame or not keyframe";
            return;
        }
        // The setter addresses the frame by its id, which need not equal its index in the list.
        const int frameId = (*frames)[index].id();
        const QList<QPair<const char *, double>> values { { "offsetX", info.x }, { "offsetY", info.y },
                                                          { "scalingX", info.scalingX }, { "scalingY", info.scalingY } };
        for (const auto &value : values)
            project->setAnimationFrameDataValue(mAnimationId, mMotionId, mDirectionId, frameId, value.first, value.second);
        return;
    }
    // An effect animation has no timelines: its frame image is all it has to write.
    if (data->type == AnimationData::Effect)
        return;
    AnimDirection *dir = direction();
    const AnimDirection::TimelineInfo *timeline = dir ? dir->getTimelineInfo(id) : nullptr;
    if (!timeline) {
        qWarning() << "cpp/quick/FocusHandleItem" << "FocusHandleItem::setAnimationItemInfo" << __LINE__
                   << "timelineInfo not found" << mAnimationId << mMotionId << mDirectionId << id;
        return;
    }
    if (id == kAnimationImageId) {
        qWarning() << "cpp/quick/FocusHandleItem" << "FocusHandleItem::setAnimationItemInfo" << __LINE__
                   << "Unsupported id" << id;
        return;
    }
    int keyframeFrame = -1;
    // Besides the index this yields the frame at which the keyframe sits, and that is what the
    // write at the end needs. It can lie before mFrame.
    const int keyframe = dir->getAreaKeyframeIndex(id, mFrame, &keyframeFrame);
    if (keyframe < 0 || !dir->getAreaKeyframeValue(id, keyframe, "valid").toBool()) {
        qWarning() << "cpp/quick/FocusHandleItem" << "FocusHandleItem::setAnimationItemInfo" << __LINE__ << "Empty frame";
        return;
    }
    const double kx = v.fx / 100, ky = v.fy / 100;
    QList<QPair<const char *, double>> values;
    switch (timeline->intField("timelineType")) {
    case ProjectData::TimelineConnect: {
        // Takes off the offset first, then undoes the turn and scaling about the frame's centre,
        // the opposite order to the one in which animationItemInfo placed the point.
        const QPointF p = PointRotation::unscaleRotatePoint(info.centerX, info.centerY, v.r, kx, ky,
                                                            info.x - info.offsetX, info.y - info.offsetY);
        values = { { "x", p.x() }, { "y", p.y() } };
        break;
    }
    case ProjectData::TimelineWall: {
        // The centre is taken back, not the corner, because only the centre followed the frame's
        // turn.
        const QPointF p = PointRotation::unscaleRotatePoint(info.centerX, info.centerY, v.r, kx, ky,
                                                            info.x + info.width / 2 - info.offsetX,
                                                            info.y + info.height / 2 - info.offsetY);
        // A scaling of 0 cannot be divided out, so the size is then stored as it stands.
        const double w = kx ? info.width / kx : info.width, h = ky ? info.height / ky : info.height;
        // The corner comes from the unscaled size. A box seen at 20 and 40 wide under 200 percent
        // about 0 has its centre at 40; that goes back to 20, the width to 20 and x to 10.
        values = { { "x", p.x() - w / 2 }, { "y", p.y() - h / 2 }, { "width", w }, { "height", h } };
        break;
    }
    default:
        // Hit and attack areas are kept in the frame's own coordinates throughout, so their values
        // need no conversion.
        values = { { "x", info.x }, { "y", info.y }, { "width", info.width }, { "height", info.height } };
        break;
    }
    // The keyframe that governs the frame shown takes the values; no keyframe is added.
    for (const auto &value : values)
        project->setTimelineAreaValue(mAnimationId, mMotionId, mDirectionId, id, keyframeFrame, value.first, value.second);
}
