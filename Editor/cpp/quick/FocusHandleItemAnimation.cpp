// The focus of a focus handle item laid over an animation: the frame image, the wall, hit and
// attack areas and connection points of a motion's direction, and particle emitters.
#include "FocusHandleItem.h"

#include "AnimationFrameValues.h"
#include "ProjectData.h"
#include "ProjectData/AnimDirection.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/TreeItem.h"
#include "quick/Gui.h"

namespace {

const QColor kWhite(255, 255, 255, 255);
const QColor kBlack(0, 0, 0, 255);

QRectF scaledBox(const QRectF &box, double s)
{
    return QRectF(box.x() * s, box.y() * s, box.width() * s, box.height() * s);
}

} // namespace

AnimationData *FocusHandleItem::animation() const
{
    ProjectData *project = ProjectData::instance();
    return project && mAnimationId >= 0 ? project->collection<AnimationData>().getData(mAnimationId) : nullptr;
}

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
    if (!dir)
        return true;
    if (id == Gui::AnimMotionDirectionFrameTimelineId)
        return !dir->boolField("frameLocked") && dir->boolField("framePreviewVisible");
    const AnimDirection::TimelineInfo *timeline = dir->getTimelineInfo(id);
    return timeline && !timeline->locked && timeline->previewVisible && mAreaFocusable;
}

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
        if (!v.covered) {
            shape.matrix.scale(0, 0, 0);
            shapes->append(shape);
            return;
        }
        shape.matrix = v.turn(s);
        const QPointF q = v.scaled(QPointF(), 0);
        const QRectF box(q, QSizeF(image.width() * v.fx / 100, image.height() * v.fy / 100));
        if (v.atStart)
            shape.addEightHandles(scaledBox(box, s));
        else
            shape.addOutline(scaledBox(box, s), kWhite, FocusShape::Edge);
        shapes->append(shape);
    };
    if (data->type == AnimationData::Effect) {
        if (mFocusIdList.contains(Gui::AnimMotionDirectionFrameTimelineId))
            frameImage(AnimationFrameValues::of(*data, mFrame * 5));
        return;
    }
    if (data->type == AnimationData::Particle) {
        for (int id : mFocusIdList) {
            const AnimParticle *layer = data->getParticle(id);
            if (!layer)
                continue;
            const double x = layer->field("x").toDouble(), y = layer->field("y").toDouble();
            FocusShape shape;
            if (layer->intField("emitterMode") == 1) {
                // A 9-pixel frame round the emitter point, the same at every zoom.
                shape.addOutline(QRectF(s * x - 4.5, s * y - 4.5, 9, 9), kBlack, FocusShape::Edge);
            } else {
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
        if (type == ProjectData::TimelineHit || type == ProjectData::TimelineAttack)
            shape.matrix = v.turn(s);
        else
            shape.matrix.translate(static_cast<float>(s * v.ox), static_cast<float>(s * v.oy));
        const int keyframe = dir->getAreaKeyframeIndex(id, mFrame);
        if (keyframe < 0 || !dir->getAreaKeyframeValue(id, keyframe, "valid").toBool()) {
            shapes->append(shape);
            continue;
        }
        const auto area = [&](const char *key) { return dir->getAreaInterpolatedValue(id, mFrame, key).toDouble(); };
        const double ax = area("x"), ay = area("y");
        if (type == ProjectData::TimelineConnect) {
            // Two square frames round the point: white inside, black outside.
            const QPointF p = v.scaled(QPointF(ax, ay), v.r) * s;
            shape.addOutline(QRectF(p.x() - 9, p.y() - 9, 18, 18), kWhite, FocusShape::Edge);
            shape.addOutline(QRectF(p.x() - 10, p.y() - 10, 20, 20), kBlack, FocusShape::Edge);
            shapes->append(shape);
            continue;
        }
        const double aw = area("width"), ah = area("height");
        const QSizeF size(aw * v.fx / 100, ah * v.fy / 100);
        QPointF topLeft;
        if (type == ProjectData::TimelineWall) {
            // The box stays upright; only its centre follows the frame's scaling and turn.
            const QPointF q = v.scaled(QPointF(ax + aw / 2, ay + ah / 2), v.r);
            topLeft = q - QPointF(size.width() / 2, size.height() / 2);
        } else {
            topLeft = v.scaled(QPointF(ax, ay), 0);
        }
        shape.addEightHandles(scaledBox(QRectF(topLeft, size), s));
        shapes->append(shape);
    }
}
