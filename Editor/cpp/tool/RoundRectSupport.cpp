#include "RoundRectSupport.h"

#include <algorithm>
#include <cmath>

namespace {

const double kQuarterPi = 0.7853981633974483;
const double kHalfPi = 1.5707963267948966;
// Right and bottom edges sit just inside the box, which excludes right and bottom.
const float kInset = 0.001f;

float crossZ(const QVector3D &a, const QVector3D &b)
{
    return a.x() * b.y() - a.y() * b.x();
}

struct Box
{
    Box(int left, int top, int width, int height, float cornerRadius)
        : l(static_cast<float>(left))
        , t(static_cast<float>(top))
        , r(static_cast<float>(left + width))
        , b(static_cast<float>(top + height))
        , w(static_cast<float>(width))
        , h(static_cast<float>(height))
        , radius(cornerRadius)
        , centre(static_cast<float>(left + width / 2), static_cast<float>(top + height / 2), 0.0f)
    {
    }

    bool contains(const QVector3D &p) const { return l <= p.x() && p.x() < r && t <= p.y() && p.y() < b; }
    bool isEmpty() const { return w <= 0.0f || h <= 0.0f; }

    float l, t, r, b, w, h, radius;
    QVector3D centre;
};

struct OutlinePoint
{
    QVector3D point;
    QVector3D normal;
};

// Positions taken by half a corner arc on a side of that length.
float halfArcSpan(float radius, float sideLength)
{
    return sideLength > 0.0f ? radius / sideLength * 900.0f : 900.0f;
}

// How far into a half arc of the span the offset lies; a square corner has no span.
float arcShare(float offset, float span)
{
    return span > 0.0f ? offset / span : 0.0f;
}

// A point of the corner arc around (cx, cy); sx and sy turn the angle into the corner's quadrant.
OutlinePoint arcPoint(float cx, float cy, float sx, float sy, float radius, double theta)
{
    const double narrowed = static_cast<float>(theta);
    const float c = static_cast<float>(std::cos(narrowed));
    const float s = static_cast<float>(std::sin(narrowed));
    return { QVector3D(cx + sx * radius * c, cy + sy * radius * s, 0.0f), QVector3D(sx * c, sy * s, 0.0f) };
}

OutlinePoint edgePoint(float x, float y, float nx, float ny)
{
    return { QVector3D(x, y, 0.0f), QVector3D(nx, ny, 0.0f) };
}

OutlinePoint outlinePoint(const Box &box, int position)
{
    const float p = static_cast<float>(position);
    const float a0 = halfArcSpan(box.radius, box.w);
    const float a1 = halfArcSpan(box.radius, box.h);
    const float rad = box.radius;
    const float left = box.l + rad, right = box.r - rad, top = box.t + rad, bottom = box.b - rad;
    if (p < a0)
        return arcPoint(left, top, -1, -1, rad, kQuarterPi + arcShare(p, a0) * kQuarterPi);
    if (p < 900.0f - a0)
        return edgePoint(box.l + p * box.w / 900.0f, box.t, 0, -1);
    if (p < 900.0f)
        return arcPoint(right, top, 1, -1, rad, kHalfPi - arcShare(p - (900.0f - a0), a0) * kQuarterPi);
    if (p < 900.0f + a1)
        return arcPoint(right, top, 1, -1, rad, kQuarterPi - arcShare(p - 900.0f, a1) * kQuarterPi);
    if (p < 1800.0f - a1)
        return edgePoint(box.r - kInset, box.t + (p - 900.0f) * box.h / 900.0f, 1, 0);
    if (p < 1800.0f)
        return arcPoint(right, bottom, 1, 1, rad, arcShare(p - (1800.0f - a1), a1) * kQuarterPi);
    if (p < 1800.0f + a0)
        return arcPoint(right, bottom, 1, 1, rad, kQuarterPi + arcShare(p - 1800.0f, a0) * kQuarterPi);
    if (p < 2700.0f - a0)
        return edgePoint(box.r - (p - 1800.0f) * box.w / 900.0f, box.b - kInset, 0, 1);
    if (p < 2700.0f)
        return arcPoint(left, bottom, -1, 1, rad, kHalfPi - arcShare(p - (2700.0f - a0), a0) * kQuarterPi);
    if (p < 2700.0f + a1)
        return arcPoint(left, bottom, -1, 1, rad, kQuarterPi - arcShare(p - 2700.0f, a1) * kQuarterPi);
    if (p < 3600.0f - a1)
        return edgePoint(box.l, box.b - (p - 2700.0f) * box.h / 900.0f, -1, 0);
    return arcPoint(left, top, -1, -1, rad, arcShare(p - (3600.0f - a1), a1) * kQuarterPi);
}

// The hit of a ray (origin o, unit direction d) with a segment, end points included.
bool hitSegment(const QVector3D &o, const QVector3D &d, const QVector3D &p0, const QVector3D &p1, QVector3D *hit)
{
    const QVector3D u = (p1 - p0).normalized();
    const auto within = [&](const QVector3D &x) {
        return QVector3D::dotProduct(x - p0, u) >= 0.0f && QVector3D::dotProduct(x - p1, -u) >= 0.0f;
    };
    const QVector3D toFoot = p0 + u * QVector3D::dotProduct(o - p0, u) - o;
    const float h = toFoot.length();
    const float k = QVector3D::dotProduct(toFoot.normalized(), d);
    if (k != 0.0f) {
        const float t = h / k;
        *hit = o + t * d;
        return t >= 0.0f && within(*hit);
    }
    if (h > 0.0f)
        return false;
    // The origin lies on the segment's line.
    if (within(o)) {
        *hit = o;
        return true;
    }
    // A ray running along the line reaches the nearer end first; one that crosses
    // the line leaves it at once.
    if (crossZ(d, u) != 0.0f)
        return false;
    const QVector3D &nearer = (p0 - o).lengthSquared() <= (p1 - o).lengthSquared() ? p0 : p1;
    *hit = nearer;
    return QVector3D::dotProduct(nearer - o, d) > 0.0f;
}

struct Arc
{
    QVector3D centre;
    QVector3D from;
    QVector3D to;
    // Positions: base + share of the side after the diagonal, or base before minus
    // share of the side before it.
    int baseAfter;
    int baseBefore;
    float sideAfter;
    float sideBefore;
};

bool onArc(const Arc &arc, const QVector3D &p)
{
    const QVector3D radial = p - arc.centre;
    return crossZ(radial, arc.from) <= 0.0f && crossZ(radial, arc.to) >= 0.0f;
}

bool hitArc(const QVector3D &o, const QVector3D &d, const Arc &arc, float radius, QVector3D *hit)
{
    const float m = QVector3D::dotProduct(arc.centre - o, d);
    if (m < 0.0f)
        return false;
    const QVector3D q = o + m * d;
    const float v = (q - arc.centre).length();
    if (v > radius)
        return false;
    const float w = std::sqrt(radius * radius - v * v);
    const QVector3D ahead = q + w * d;
    const QVector3D behind = q - w * d;
    const bool aheadOn = onArc(arc, ahead);
    const bool behindOn = onArc(arc, behind);
    if (aheadOn && behindOn)
        *hit = (behind - o).lengthSquared() < (ahead - o).lengthSquared() ? behind : ahead;
    else if (aheadOn || behindOn)
        *hit = aheadOn ? ahead : behind;
    return aheadOn || behindOn;
}

// From -1 at the arc's start through 0 on its diagonal to 1 at its end.
float arcFraction(const Arc &arc, const QVector3D &p)
{
    const QVector3D diagonal = (arc.from + arc.to).normalized();
    const float alpha = std::asin(std::clamp(crossZ(diagonal, (p - arc.centre).normalized()), -1.0f, 1.0f));
    if (alpha >= 0.0f)
        return alpha / std::asin(crossZ(diagonal, arc.to));
    return -(alpha / std::asin(crossZ(diagonal, arc.from)));
}

int arcPosition(const Arc &arc, float radius, float fraction)
{
    if (fraction >= 0.0f)
        return arc.baseAfter + static_cast<int>(fraction * 900.0f * radius / arc.sideAfter);
    return arc.baseBefore - static_cast<int>(-fraction * 900.0f * radius / arc.sideBefore);
}

// The nearest hit so far; earlier candidates win ties.
struct NearestHit
{
    void offer(const QVector3D &origin, const QVector3D &point, int candidate)
    {
        const float distance = (point - origin).lengthSquared();
        if (!found || distance < bestDistance) {
            found = true;
            position = candidate;
            bestDistance = distance;
        }
    }

    bool found = false;
    int position = -1;
    float bestDistance = 0.0f;
};

int trunc900(float offset, float side)
{
    return static_cast<int>(offset * 900.0f / side);
}

int hitPosition(const Box &box, const QVector3D &o, const QVector3D &d)
{
    const float rad = box.radius;
    const float r = box.r - kInset, b = box.b - kInset;
    NearestHit nearest;
    QVector3D p;
    if (hitSegment(o, d, { box.l + rad, box.t, 0 }, { box.r - rad - kInset, box.t, 0 }, &p))
        nearest.offer(o, p, trunc900(p.x() - box.l, box.w));
    if (hitSegment(o, d, { r, box.t + rad, 0 }, { r, box.b - rad - kInset, 0 }, &p))
        nearest.offer(o, p, 900 + trunc900(p.y() - box.t, box.h));
    if (hitSegment(o, d, { box.r - rad - kInset, b, 0 }, { box.l + rad, b, 0 }, &p))
        nearest.offer(o, p, 2700 - trunc900(p.x() - box.l, box.w));
    if (hitSegment(o, d, { box.l, box.b - rad - kInset, 0 }, { box.l, box.t + rad, 0 }, &p))
        nearest.offer(o, p, 3600 - trunc900(p.y() - box.t, box.h));
    const Arc arcs[] = {
        { { box.l + rad, box.t + rad, 0 }, { -1, 0, 0 }, { 0, -1, 0 }, 0, 3600, box.w, box.h },
        { { box.r - rad, box.t + rad, 0 }, { 0, -1, 0 }, { 1, 0, 0 }, 900, 900, box.h, box.w },
        { { box.r - rad - kInset, box.b - rad - kInset, 0 }, { 1, 0, 0 }, { 0, 1, 0 }, 1800, 1800, box.w, box.h },
        { { box.l + rad, box.b - rad - kInset, 0 }, { 0, 1, 0 }, { -1, 0, 0 }, 2700, 2700, box.h, box.w },
    };
    for (const Arc &arc : arcs) {
        if (hitArc(o, d, arc, rad, &p))
            nearest.offer(o, p, arcPosition(arc, rad, arcFraction(arc, p)));
    }
    return nearest.found ? nearest.position : -1;
}

// For a ray that misses: of the outline points on the box centre's side of the ray,
// the one closest in direction to it.
int nearestSamplePosition(const Box &box, const QVector3D &o, const QVector3D &d)
{
    const float rad = box.radius;
    const float c = std::cos(0.7853982f) * rad;
    const int b0 = static_cast<int>(rad * 900.0f / box.w);
    const int b1 = static_cast<int>(rad * 900.0f / box.h);
    const float l = box.l, t = box.t, r = box.r, b = box.b;
    const struct
    {
        QVector3D point;
        int position;
    } samples[] = {
        { { l + rad - c, t + rad - c, 0 }, 0 },
        { { l + rad, t, 0 }, b0 },
        { { r - rad, t, 0 }, 900 - b0 },
        { { r - rad + c, t + rad - c, 0 }, 900 },
        { { r + kInset, t + rad, 0 }, 900 + b1 },
        { { r + kInset, b - rad, 0 }, 1800 - b1 },
        { { r - rad + c, b - rad + c, 0 }, 1800 },
        { { r - rad, b - kInset, 0 }, 1800 + b0 },
        { { l + rad, b - kInset, 0 }, 2700 - b0 },
        { { l + rad - c, b - rad + c, 0 }, 2700 },
        { { l, b - rad, 0 }, 2700 + b1 },
        { { l, t + rad, 0 }, 3600 - b1 },
    };
    const float side = crossZ(d, (box.centre - o).normalized());
    int position = -1;
    float bestDot = 0.0f;
    for (const auto &sample : samples) {
        const QVector3D toSample = (sample.point - o).normalized();
        const float z = crossZ(d, toSample);
        const bool qualifies = z == 0.0f || (side >= 0.0f ? z > 0.0f : z < 0.0f);
        const float dot = QVector3D::dotProduct(d, toSample);
        if (qualifies && (position < 0 || dot > bestDot)) {
            position = sample.position;
            bestDot = dot;
        }
    }
    return position;
}

int endPointFactor(const Box &box, const QVector3D &origin, const QVector3D &aim)
{
    const QVector3D direction = (aim - origin).normalized();
    if (box.isEmpty() || direction.isNull())
        return -1;
    const int position = hitPosition(box, origin, direction);
    return position >= 0 ? position : nearestSamplePosition(box, origin, direction);
}

// Where the line from the box centre towards a target outside leaves the box.
int exitPosition(const Box &box, const QVector3D &target)
{
    return endPointFactor(box, target, box.centre);
}

} // namespace

int RoundRectSupport::calcEndPointFactor(int left, int top, int width, int height, float radius,
                                         const QVector3D &origin, const QVector3D &aim)
{
    return endPointFactor(Box(left, top, width, height, radius), origin, aim);
}

QVector3D RoundRectSupport::getCrossPoint(int left, int top, int width, int height, float radius,
                                          const QVector3D &target, int position)
{
    const Box box(left, top, width, height, radius);
    if (position < 0 && box.contains(target))
        return box.centre;
    return outlinePoint(box, position >= 0 ? position : exitPosition(box, target)).point;
}

QVector3D RoundRectSupport::getEndPointNormal(int left, int top, int width, int height, float radius,
                                              const QVector3D &target, int position)
{
    const Box box(left, top, width, height, radius);
    if (position < 0 && box.contains(target))
        return QVector3D();
    return outlinePoint(box, position >= 0 ? position : exitPosition(box, target)).normal;
}
