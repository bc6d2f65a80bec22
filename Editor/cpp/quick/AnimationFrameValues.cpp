/*
 * Samples a direction or an effect animation at a time and turns the values into transforms.
 * scaled() uses the scaling with a caller's angle, while turn() uses the stored rotation and
 * offset and leaves the scaling out.
 */
#include "AnimationFrameValues.h"

#include "ProjectData/AnimDirection.h"
#include "ProjectData/AnimationData.h"
#include "tool/PointRotation.h"

namespace {

template<class Source>
AnimationFrameValues frameValues(const Source &source, int time300)
{
    AnimationFrameValues v;
    int start = -1;
    const int index = source.getFrameIndexAtTime(time300, &start);
    // The last frame is reported past its end as well.
    v.covered = index >= 0 && index < source.frameList.size()
            && time300 < start + source.frameList[index].frameCount300();
    // For a frame starting at 60 and lasting 10, time 60 sets both flags, 69 only covered, 70
    // neither.
    v.atStart = v.covered && start == time300;
    // The values are read even when no frame covers the time, so callers must look at covered.
    const auto value = [&](const char *key) { return source.getFrameInterpolatedValue(time300, key).toDouble(); };
    v.ox = value("offsetX");
    v.oy = value("offsetY");
    v.cx = value("centerX");
    v.cy = value("centerY");
    v.fx = value("scalingX");
    v.fy = value("scalingY");
    v.r = value("rotation");
    return v;
}

} // namespace

AnimationFrameValues AnimationFrameValues::of(const AnimDirection &direction, int time300)
{
    return frameValues(direction, time300);
}

AnimationFrameValues AnimationFrameValues::of(const AnimationData &animation, int time300)
{
    return frameValues(animation, time300);
}

QPointF AnimationFrameValues::scaled(const QPointF &p, double angle) const
{
    return PointRotation::scaleRotatePoint(p.x(), p.y(), cx, cy, angle, fx / 100, fy / 100);
}

QMatrix4x4 AnimationFrameValues::turn(double s) const
{
    // The last call acts on a point first. With s 2, cx 10 and ox 3, the centre at x 20 moves to
    // 0, is turned, and lands at 26.
    QMatrix4x4 m;
    m.translate(static_cast<float>(s * (cx + ox)), static_cast<float>(s * (cy + oy)));
    m.rotate(static_cast<float>(r), 0, 0, 1);
    m.translate(static_cast<float>(-s * cx), static_cast<float>(-s * cy));
    return m;
}
