/*
 * Builds closed polygons from shape parameters and tests them for overlap. A factory passes an
 * init function to one shared allocator, which returns an autoreleased shape. The init functions
 * clear the old state, place the points, store position and angle, and then refresh the bounding
 * rectangle. The overlap tests depend on that order, as several of them discard pairs by bounding
 * rectangle before they look at points. The finer tests rest on the sign of a cross product and on
 * segment crossings, and they hold for convex shapes, so fans are split into triangles around
 * their position.
 */
#include "collision/PolygonShape.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace vexa {

namespace {

// A full turn in radians. Divided by the number of divisions it gives the step of a ring: four
// divisions step by a quarter turn.
constexpr float kTurn = 6.2831855f;
// Used by fans only; rectangles and triangles convert with kDegreesToRadians, so a change to one
// does not reach the other.
constexpr float kFanDegreesToRadians = 3.1415927f / 180.0f;

// Allocation through a derived helper keeps the constructor protected.
struct PolygonShapeAlloc : PolygonShape {};

// Gives init a fresh shape and hands it over to the autorelease pool only once init has succeeded;
// until then a plain delete is the right way to drop it. The result is null when allocation fails
// or init returns false, and a caller that keeps the shape must retain it.
template <class Init>
PolygonShape* made(Init init)
{
    PolygonShape* shape = new (std::nothrow) PolygonShapeAlloc();
    if (!shape)
        return nullptr;
    if (!init(shape)) {
        delete shape;
        return nullptr;
    }
    shape->autorelease();
    return shape;
}

// Rotates the offset from the pivot and adds the pivot back. A quarter turn of (3, 2) about (2, 2)
// takes the offset (1, 0) to (0, 1) and so gives (2, 3).
cocos2d::Vec2 turned(const cocos2d::Vec2& point, const cocos2d::Vec2& pivot, float radians)
{
    const cocos2d::Vec2 d = point - pivot;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return cocos2d::Vec2(d.x * c - d.y * s + pivot.x, d.x * s + d.y * c + pivot.y);
}

// The cross product that decides on which side of edge (from, to) the point lies.
float crossOf(const cocos2d::Vec2& from, const cocos2d::Vec2& to, const cocos2d::Vec2& point)
{
    // Both vectors start at the edge's end, which makes the result negative on the left of the
    // edge and zero on its line. For the edge (0, 0) to (4, 0) and the point (2, 1), e is (-4, 0),
    // w is (-2, 1) and the result is -4.
    const cocos2d::Vec2 e = from - to;
    const cocos2d::Vec2 w = point - to;
    return w.y * e.x - w.x * e.y;
}

// With positive sizes the corners run counter-clockwise with y up, starting at the origin.
std::vector<cocos2d::Vec2> boxCorners(const cocos2d::Vec2& origin, const cocos2d::Size& size)
{
    return {origin, cocos2d::Vec2(origin.x + size.width, origin.y),
            cocos2d::Vec2(origin.x + size.width, origin.y + size.height),
            cocos2d::Vec2(origin.x, origin.y + size.height)};
}

// Serves only to compare sizes, so the square root is spared. It measures the bounding rectangle,
// not the polygon's own area.
float squaredDiagonal(const PolygonShape* shape)
{
    const cocos2d::Size& size = shape->getRect().size;
    return size.width * size.width + size.height * size.height;
}

// Some point of the first lies in the second, or some edge of the first crosses the second.
bool reaches(const PolygonShape* from, const PolygonShape* into)
{
    // The test works in one direction: when the first shape surrounds the second without touching
    // it, no point lies inside and no edge crosses. The modulo closes the ring, so the last of
    // four points is paired with point 0.
    const std::vector<cocos2d::Vec2>& points = from->getPoints();
    for (size_t i = 0; i < points.size(); ++i) {
        if (PolygonShape::intersectsPoint(into, points[i]) ||
            PolygonShape::intersectsLine(into, points[i], points[(i + 1) % points.size()]))
            return true;
    }
    return false;
}

} // namespace

PolygonShape* PolygonShape::create(const cocos2d::Vec2& position, const cocos2d::Vec2* points, unsigned int count)
{
    return made([&](PolygonShape* shape) {
        // set reports no failure, so only a failed allocation makes this factory return null.
        shape->set(position, points, count);
        return true;
    });
}

PolygonShape* PolygonShape::createCircle(const cocos2d::Vec2& centre, float radius, unsigned int divisions)
{
    return made([&](PolygonShape* shape) { return shape->initCircle(centre, radius, divisions); });
}

PolygonShape* PolygonShape::createEllipse(const cocos2d::Vec2& centre, float radiusX, float radiusY, float angle,
                                          unsigned int divisions)
{
    return made([&](PolygonShape* shape) { return shape->initEllipse(centre, radiusX, radiusY, angle, divisions); });
}

PolygonShape* PolygonShape::createRectangle(const cocos2d::Rect& rect, float angle)
{
    // The turn goes around the middle, so the origin is moved by half the size: (10, 20) with size
    // 40 by 60 gives the centre (30, 50).
    const cocos2d::Vec2 centre(rect.origin.x + rect.size.width * 0.5f, rect.origin.y + rect.size.height * 0.5f);
    return createRectangle(centre, rect.size, angle);
}

PolygonShape* PolygonShape::createRectangle(const cocos2d::Vec2& centre, const cocos2d::Size& size, float angle)
{
    return made([&](PolygonShape* shape) { return shape->initRectangle(centre, size, angle); });
}

PolygonShape* PolygonShape::createRectangle(const cocos2d::Vec2& a, const cocos2d::Vec2& b, const cocos2d::Vec2& c,
                                            const cocos2d::Vec2& d, float angle)
{
    return made([&](PolygonShape* shape) { return shape->initRectangle(a, b, c, d, angle); });
}

PolygonShape* PolygonShape::createRectangleCenterPoint(const cocos2d::Vec2& position, const cocos2d::Size& size,
                                                       const cocos2d::Vec2& centrePoint, float angle)
{
    return made([&](PolygonShape* shape) { return shape->initRectangleCenterPoint(position, size, centrePoint, angle); });
}

PolygonShape* PolygonShape::createFan(const cocos2d::Vec2& centre, float radius, float angle, float arc,
                                      unsigned int divisions)
{
    return createFan(centre, radius, angle, arc, 1.0f, 1.0f, divisions);
}

PolygonShape* PolygonShape::createFan(const cocos2d::Vec2& centre, float radius, float angle, float arc, float scaleX,
                                      float scaleY, unsigned int divisions)
{
    return made([&](PolygonShape* shape) {
        return shape->initFan(centre, radius, angle, arc, scaleX, scaleY, divisions);
    });
}

PolygonShape* PolygonShape::createTriangle(const cocos2d::Vec2& a, const cocos2d::Vec2& b, const cocos2d::Vec2& c,
                                           float angle)
{
    return made([&](PolygonShape* shape) { return shape->initTriangle(a, b, c, angle); });
}

// The first point is not repeated at the end, because the tests close the ring themselves. Radius
// 2 around (5, 5) with four divisions gives (7, 5), (5, 7), (3, 5) and (5, 3), apart from
// rounding. Zero divisions leave a shape without points and still succeed.
bool PolygonShape::initCircle(const cocos2d::Vec2& centre, float radius, unsigned int divisions)
{
    reset();
    const float step = divisions > 0 ? kTurn / static_cast<float>(divisions) : 0.0f;
    for (unsigned int k = 0; k < divisions; ++k) {
        const float t = static_cast<float>(k) * step;
        _points.emplace_back(std::cos(t) * radius + centre.x, std::sin(t) * radius + centre.y);
    }
    _position = centre;
    updateRect();
    return true;
}

bool PolygonShape::initEllipse(const cocos2d::Vec2& centre, float radiusX, float radiusY, float angle,
                               unsigned int divisions)
{
    reset();
    const float step = divisions > 0 ? kTurn / static_cast<float>(divisions) : 0.0f;
    for (unsigned int k = 0; k < divisions; ++k) {
        const float t = static_cast<float>(k) * step;
        const float ex = std::cos(t) * radiusX;
        const float ey = std::sin(t) * radiusY;
        // The point of the unturned ellipse becomes a distance and a direction, so turning is just
        // an addition to the direction. With radii 4 and 2 and a quarter turn, the first point (4,
        // 0) keeps its distance 4 and ends up at (0, 4) from the centre.
        const float r = std::sqrt(ex * ex + ey * ey);
        const float theta = std::atan2(ey, ex) + angle;
        _points.emplace_back(std::cos(theta) * r + centre.x, std::sin(theta) * r + centre.y);
    }
    _position = centre;
    // Kept in radians here, unlike the degrees stored by rectangles, fans and triangles.
    _angle = angle;
    updateRect();
    return true;
}

// The radians turn the corners, while angle is only stored, in the caller's unit. The corners must
// not be this shape's own _points, since reset empties those before the loop reads them.
void PolygonShape::setTurned(const std::vector<cocos2d::Vec2>& corners, const cocos2d::Vec2& pivot, float radians,
                             const cocos2d::Vec2& position, float angle)
{
    reset();
    for (const cocos2d::Vec2& corner : corners)
        _points.push_back(turned(corner, pivot, radians));
    _position = position;
    _angle = angle;
    updateRect();
}

bool PolygonShape::initRectangle(const cocos2d::Vec2& a, const cocos2d::Vec2& b, const cocos2d::Vec2& c,
                                 const cocos2d::Vec2& d, float angle)
{
    // The average of the corners is both the pivot and the stored position: (0, 0), (4, 0), (4, 2)
    // and (0, 2) turn about (2, 1).
    const cocos2d::Vec2 pivot((a.x + b.x + c.x + d.x) * 0.25f, (a.y + b.y + c.y + d.y) * 0.25f);
    setTurned({a, b, c, d}, pivot, angle * kDegreesToRadians, pivot, angle);
    return true;
}

bool PolygonShape::initRectangle(const cocos2d::Vec2& centre, const cocos2d::Size& size, float angle)
{
    const cocos2d::Vec2 origin(centre.x - size.width * 0.5f, centre.y - size.height * 0.5f);
    setTurned(boxCorners(origin, size), centre, angle * kDegreesToRadians, centre, angle);
    return true;
}

bool PolygonShape::initRectangleCenterPoint(const cocos2d::Vec2& position, const cocos2d::Size& size,
                                            const cocos2d::Vec2& centrePoint, float angle)
{
    // The stored position is the pivot, not the middle. Position (100, 50), centrePoint (10, 5)
    // and size 40 by 20 give a box from (90, 45) to (130, 65) that turns about (100, 50).
    setTurned(boxCorners(position - centrePoint, size), position, angle * kDegreesToRadians, position, angle);
    return true;
}

bool PolygonShape::initFan(const cocos2d::Vec2& centre, float radius, float angle, float arc, float scaleX,
                           float scaleY, unsigned int divisions)
{
    reset();
    // The centre must stay at index 0, because the fan tests take the arc points from index 1 on.
    _points.push_back(centre);
    // The arc is split evenly around the direction, and dividing by divisions - 1 puts a point on
    // both ends. Angle 90, arc 60 and three divisions start at 60 degrees and step by 30, giving
    // points at 60, 90 and 120.
    const float start = (angle - arc * 0.5f) * kFanDegreesToRadians;
    // Fewer than two arc points have no step: they all lie at the start.
    const float step = divisions >= 2 ? arc / 360.0f * kTurn / static_cast<float>(divisions - 1) : 0.0f;
    // The scales stretch along the x and y axes, not along the fan's direction.
    const float rx = radius * scaleX;
    const float ry = radius * scaleY;
    for (unsigned int k = 0; k < divisions; ++k) {
        const float t = static_cast<float>(k) * step + start;
        _points.emplace_back(std::cos(t) * rx + centre.x, std::sin(t) * ry + centre.y);
    }
    _position = centre;
    _angle = angle;
    updateRect();
    return true;
}

bool PolygonShape::initTriangle(const cocos2d::Vec2& a, const cocos2d::Vec2& b, const cocos2d::Vec2& c, float angle)
{
    // The first corner is the pivot, so it stays where it is and becomes the position.
    setTurned({a, b, c}, a, angle * kDegreesToRadians, a, angle);
    return true;
}

// Copies the points, so the caller's array need not outlive the call. A null array leaves the
// shape empty whatever the count, and the angle goes back to zero.
void PolygonShape::set(const cocos2d::Vec2& position, const cocos2d::Vec2* points, unsigned int count)
{
    reset();
    if (points)
        _points.assign(points, points + count);
    _position = position;
    updateRect();
}

void PolygonShape::reset()
{
    _points.clear();
    _position = cocos2d::Vec2::ZERO;
    _angle = 0.0f;
    _rect = cocos2d::Rect::ZERO;
}

void PolygonShape::setPosition(const cocos2d::Vec2& position)
{
    // Points are stored in absolute coordinates, so they are shifted by the difference between the
    // new and the old position.
    const cocos2d::Vec2 move = position - _position;
    for (cocos2d::Vec2& point : _points)
        point += move;
    _position = position;
    updateRect();
}

// Must run after each change to the points, or the rectangle checks would reject shapes by their
// old bounds.
void PolygonShape::updateRect()
{
    if (_points.empty()) {
        _rect = cocos2d::Rect::ZERO;
        return;
    }
    // Starting from the first point rather than from zero keeps the bounds right for shapes that
    // lie wholly at negative coordinates.
    float minX = _points[0].x, maxX = _points[0].x, minY = _points[0].y, maxY = _points[0].y;
    for (const cocos2d::Vec2& point : _points) {
        minX = std::min(minX, point.x);
        maxX = std::max(maxX, point.x);
        minY = std::min(minY, point.y);
        maxY = std::max(maxY, point.y);
    }
    _rect = cocos2d::Rect(minX, minY, maxX - minX, maxY - minY);
}

// The shape must not be null. For the square (0, 0), (4, 0), (4, 4), (0, 4) and the point (5, 1),
// the first edge gives -4 and the second +4, so the signs differ and the point is outside.
bool PolygonShape::intersectsPoint(const PolygonShape* shape, const cocos2d::Vec2& point)
{
    const std::vector<cocos2d::Vec2>& points = shape->getPoints();
    // The sign at the first edge fixes the winding, so rings of either direction work.
    bool positive = false;
    for (size_t i = 0; i < points.size(); ++i) {
        const float c = crossOf(points[i], points[(i + 1) % points.size()], point);
        if (i == 0)
            positive = c > 0.0f;
        if ((c > 0.0f && !positive) || (c < 0.0f && positive))
            return false;
    }
    return true;
}

// A segment wholly inside the shape crosses no edge and gives false, which is why reaches tests
// the points as well.
bool PolygonShape::intersectsLine(const PolygonShape* shape, const cocos2d::Vec2& a, const cocos2d::Vec2& b)
{
    const std::vector<cocos2d::Vec2>& points = shape->getPoints();
    for (size_t i = 0; i < points.size(); ++i) {
        if (cocos2d::Vec2::isSegmentIntersect(points[i], points[(i + 1) % points.size()], a, b))
            return true;
    }
    return false;
}

bool PolygonShape::intersectsRect(const PolygonShape* shape, const cocos2d::Rect& rect)
{
    // The cheap rectangle check comes first and spares creating a polygon for shapes that are far
    // apart. The shape must not be null here.
    if (!shape->getRect().intersectsRect(rect))
        return false;
    return intersectsPolygonShape(shape, createRectangle(rect, 0.0f));
}

bool PolygonShape::intersectsTriangle(const PolygonShape* shape, const cocos2d::Vec2& a, const cocos2d::Vec2& b,
                                      const cocos2d::Vec2& c)
{
    // A null triangle from a failed allocation counts as no overlap.
    return intersectsPolygonShape(shape, createTriangle(a, b, c, 0.0f));
}

bool PolygonShape::intersectsPolygonShape(const PolygonShape* first, const PolygonShape* second)
{
    if (!first || !second || !first->getRect().intersectsRect(second->getRect()))
        return false;
    // The smaller shape's points first; on equal sizes the second counts as the smaller.
    const bool firstSmaller = squaredDiagonal(first) < squaredDiagonal(second);
    const PolygonShape* smaller = firstSmaller ? first : second;
    const PolygonShape* larger = firstSmaller ? second : first;
    // Both directions are needed to find a shape that lies wholly inside the other. The order
    // changes only how soon an overlap is found, not the result.
    return reaches(smaller, larger) || reaches(larger, smaller);
}

bool PolygonShape::intersectsFunPolygonShape(const PolygonShape* fan, const PolygonShape* shape)
{
    if (!fan || !shape || !fan->getRect().intersectsRect(shape->getRect()))
        return false;
    // This direction needs only the second shape to be convex, so the fan can be tested whole.
    if (reaches(fan, shape))
        return true;
    const std::vector<cocos2d::Vec2>& points = fan->getPoints();
    // What remains is a shape enclosed by the fan. Each pair of neighbouring arc points forms a
    // convex triangle with the position: five points give the pairs (1, 2), (2, 3) and (3, 4).
    // Writing k + 2 on the left avoids an unsigned underflow for fans with fewer than two points.
    for (size_t k = 0; k + 2 < points.size(); ++k) {
        if (intersectsPolygonShape(shape, createTriangle(fan->getPosition(), points[k + 1], points[k + 2], 0.0f)))
            return true;
    }
    return false;
}

bool PolygonShape::intersectsFanPoint(const PolygonShape* fan, const cocos2d::Vec2& point)
{
    if (!fan || !fan->getRect().containsPoint(point))
        return false;
    const std::vector<cocos2d::Vec2>& points = fan->getPoints();
    for (size_t k = 0; k + 2 < points.size(); ++k) {
        const cocos2d::Vec2 corners[3] = {fan->getPosition(), points[k + 1], points[k + 2]};
        bool inside = true;
        // Zero or negative means on the edge or to its left. With the centre (0, 0), the arc
        // points (4, 0) and (0, 4) and the point (1, 1), the results are -4, -8 and -4, so the
        // point is inside.
        for (int j = 0; j < 3 && inside; ++j)
            inside = crossOf(corners[j], corners[(j + 1) % 3], point) <= 0.0f;
        if (inside)
            return true;
    }
    return false;
}

} // namespace vexa
