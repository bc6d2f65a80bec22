#ifndef ANIMATIONFRAMEVALUES_H
#define ANIMATIONFRAMEVALUES_H

#include <QMatrix4x4>
#include <QPointF>

class AnimDirection;
class AnimationData;

// The seven values of the animation frame shown at a time: offset, centre, scaling (percent)
// and rotation (degrees), and whether a frame covers the time and starts exactly at it.
struct AnimationFrameValues {
    bool covered = false;
    bool atStart = false;
    double ox = 0, oy = 0, cx = 0, cy = 0, fx = 100, fy = 100, r = 0;

    // Of a direction's frames, or of an effect animation's own, at time300 (1/300 s).
    static AnimationFrameValues of(const AnimDirection &direction, int time300);
    static AnimationFrameValues of(const AnimationData &animation, int time300);

    // The point's offset from the centre scaled by the frame and turned by the angle.
    QPointF scaled(const QPointF &p, double angle) const;
    // The image's turn about its centre and its offset, in item pixels at zoom s.
    QMatrix4x4 turn(double s) const;
};

#endif // ANIMATIONFRAMEVALUES_H
