/*
 * Turns the area timelines of one animation direction at mFrame into groups of coloured
 * rectangles. The setters only store a value, signal it and schedule a drawing; the data is read
 * later, when gatherShapes() first drops a focus that cannot be drawn and then calls
 * drawingShapes(). Animation, motion and direction are looked up in a chain on each use, and a
 * break in the chain means there is nothing to draw. Nothing here listens to the data, so a change
 * in it has to be followed by refresh().
 */
#include "AreaItem.h"

#include "AnimationFrameValues.h"
#include "ProjectData.h"
#include "ProjectData/AnimDirection.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/TreeItem.h"

namespace {

// The alpha of 128 lets the preview show through. Timelines are not filtered by type, so one of
// another type is drawn as well, in white.
QColor fillOf(int timelineType)
{
    switch (timelineType) {
    case ProjectData::TimelineWall:
        return QColor(64, 255, 64, 128);
    case ProjectData::TimelineHit:
        return QColor(64, 64, 255, 128);
    case ProjectData::TimelineAttack:
        return QColor(255, 128, 128, 128);
    case ProjectData::TimelineConnect:
        return QColor(255, 255, 0, 128);
    default:
        return QColor(255, 255, 255, 128);
    }
}

} // namespace

AreaItem::AreaItem(QQuickItem *parent)
    : FocusShapeItem(parent)
{
}

void AreaItem::setScaling(double scaling)
{
    // Positions are only multiplied by it, so a zoom of 0 or below draws as well.
    if (qFuzzyCompare(scaling, mScaling))
        return;
    mScaling = scaling;
    emit scalingChanged();
    scheduleDrawing();
}

// Shared by the integer setters. An unchanged value returns early, so bindings that write the same
// value back cause neither a signal nor a drawing.
void AreaItem::setValue(int *member, int value, void (AreaItem::*changed)())
{
    if (value == *member)
        return;
    *member = value;
    emit (this->*changed)();
    scheduleDrawing();
}

void AreaItem::refresh()
{
    scheduleDrawing();
}

void AreaItem::onImplicitWidthChanged()
{
    scheduleDrawing();
}

void AreaItem::onImplicitHeightChanged()
{
    scheduleDrawing();
}

// The result is null as soon as one link is missing. It is meant for use within the calling method
// and is not stored.
AnimDirection *AreaItem::direction() const
{
    ProjectData *project = ProjectData::instance();
    AnimationData *animation = project && mAnimationId >= 0 ? project->collection<AnimationData>().getData(mAnimationId)
                                                           : nullptr;
    AnimMotion *motion = animation ? animation->getMotion(mMotionId) : nullptr;
    return motion ? motion->getDirection(mDirectionId) : nullptr;
}

// Called directly while the direction cannot be found, this drops the focus too, as no timeline is
// found then; gatherShapes() tests for the direction first. Dropping schedules another drawing, in
// which the first test returns at once unless a handler has set a focus again.
void AreaItem::dropUndrawableFocus()
{
    if (mFocusTimelineId < 0)
        return;
    const AnimDirection *dir = direction();
    const AnimDirection::TimelineInfo *timeline = dir ? dir->getTimelineInfo(mFocusTimelineId) : nullptr;
    if (!timeline || timeline->locked || !timeline->previewVisible)
        setFocusTimelineId(-1);
}

QVector<FocusShape> AreaItem::drawingShapes() const
{
    QVector<FocusShape> shapes;
    const AnimDirection *dir = direction();
    if (!dir)
        return shapes;
    const double s = mScaling;
    // The frame values are asked for at mFrame * 5, so 60 for frame 12, while the area functions
    // below take mFrame itself. The two scales must not be mixed.
    const AnimationFrameValues v = AnimationFrameValues::of(*dir, mFrame * 5);
    for (const AnimDirection::TimelineInfo &timeline : dir->timelineInfoList) {
        const int id = timeline.id(), type = timeline.intField("timelineType");
        const bool connect = type == ProjectData::TimelineConnect;
        FocusShape shape;
        int keyframeFrame = -1;
        const int keyframe = dir->getAreaKeyframeIndex(id, mFrame, &keyframeFrame);
        if (keyframe < 0 || keyframeFrame < 0 || !timeline.previewVisible
            || !dir->getAreaKeyframeValue(id, keyframe, "valid").toBool()) {
            // The counts have to equal the rectangles added below: a fill and four edges make 5,
            // the two cross lines of a connection point make 7. A line added there needs one more
            // here.
            for (int i = 0; i < (connect ? 7 : 5); i++)
                shape.add(QRectF(), Qt::transparent);
            shapes.append(shape);
            continue;
        }
        // Walls and connection points move with the frame's offset only; the other boxes turn.
        if (type == ProjectData::TimelineWall || connect)
            shape.matrix.translate(static_cast<float>(s * v.ox), static_cast<float>(s * v.oy));
        else
            shape.matrix = v.turn(s);
        const QColor line = keyframeFrame == mFrame ? QColor(0, 0, 0, 255) : QColor(128, 128, 128, 255);
        const auto area = [&](const char *key) { return dir->getAreaInterpolatedValue(id, mFrame, key).toDouble(); };
        const double x = area("x"), y = area("y");
        if (connect) {
            // The zoom is applied to the point before the fixed offsets, so it moves the marker
            // without resizing it. The marker reaches 8 pixels to each side of the centre pixel, 8
            // + 1 + 8 = 17.
            const QPointF p = v.scaled(QPointF(x, y), v.r) * s;
            shape.add(QRectF(p.x() - 8, p.y() - 8, 17, 17), fillOf(type));
            shape.add(QRectF(p.x() - 8, p.y() - 8, 1, 17), line);
            shape.add(QRectF(p.x() + 8, p.y() - 8, 1, 17), line);
            shape.add(QRectF(p.x() - 8, p.y() - 8, 17, 1), line);
            shape.add(QRectF(p.x() - 8, p.y() + 8, 17, 1), line);
            shape.add(QRectF(p.x(), p.y() - 8, 1, 17), line);
            shape.add(QRectF(p.x() - 8, p.y(), 17, 1), line);
            shapes.append(shape);
            continue;
        }
        const double w = area("width"), h = area("height");
        QPointF topLeft;
        if (type == ProjectData::TimelineWall) {
            // The box stays upright; only its centre follows the frame's scaling and turn.
            const QPointF q = v.scaled(QPointF(x + w / 2, y + h / 2), v.r);
            // fx and fy are percentages. With w 40, fx 50 and the centre at 30, half the width
            // becomes 10, so the box runs from 20 to 40.
            topLeft = QPointF(q.x() - v.fx * (w / 2) / 100, q.y() - v.fy * (h / 2) / 100);
        } else {
            // The angle is 0 because the shape's matrix already turns this box; passing v.r would
            // turn it twice.
            topLeft = v.scaled(QPointF(x, y), 0);
        }
        const double bw = w * v.fx / 100, bh = h * v.fy / 100;
        const double left = s * topLeft.x(), top = s * topLeft.y();
        shape.add(QRectF(left, top, s * bw, s * bh), fillOf(type));
        shape.add(QRectF(left, top, 1, s * bh), line);
        shape.add(QRectF((topLeft.x() + bw) * s - 1, top, 1, s * bh), line);
        shape.add(QRectF(left, top, s * bw, 1), line);
        shape.add(QRectF(left, (topLeft.y() + bh) * s - 1, s * bw, 1), line);
        shapes.append(shape);
    }
    return shapes;
}

QVector<FocusShape> AreaItem::gatherShapes()
{
    // Without a direction there is nothing to draw, nor to judge the focused timeline by.
    if (!direction())
        return {};
    // Reached only with a direction found, so a focus set before the other ids are complete is
    // kept until it can be judged.
    dropUndrawableFocus();
    return drawingShapes();
}
