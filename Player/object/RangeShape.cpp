/*
 * Builds fans and turned rectangles as point lists and tests points and polygons against them. A
 * rectangle is tested through its points alone. A fan answers containsPoint() exactly from radius
 * and angle, and its points serve only as an outline for the edge tests in touches().
 */
#include "object/RangeShape.h"

#include "GeometryUtils.h"
#include "base/ccMacros.h"

#include <algorithm>
#include <cmath>

namespace vexa {

namespace {

// A 90 degree fan gets 33 rim points, about 2.8 degrees apart.
constexpr int kFanSegments = 32;

// The sign of the sum depends on the winding, so it is dropped. Fewer than three points give 0.
float polygonArea(const std::vector<cocos2d::Vec2>& points)
{
    float twice = 0.0f;
    for (size_t i = 0; i < points.size(); ++i) {
        const cocos2d::Vec2& a = points[i];
        const cocos2d::Vec2& b = points[(i + 1) % points.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) * 0.5f;
}

} // namespace

RangeShape RangeShape::createFan(const cocos2d::Vec2& origin, float radius, float rot, float arc,
                                 const cocos2d::Vec2& scale)
{
    RangeShape shape;
    shape._fan = true;
    shape._origin = origin;
    shape._radius = std::max(radius, 0.0f);
    shape._rot = rot;
    shape._arc = std::min(std::max(arc, 0.0f), 360.0f);
    shape._scale = scale;
    // A full circle has no straight sides, so the centre must not become a corner of its outline.
    if (shape._arc < 360.0f)
        shape._points.push_back(origin);
    const float first = rot - shape._arc * 0.5f;
    for (int i = 0; i <= kFanSegments; ++i) {
        const float radians = CC_DEGREES_TO_RADIANS(first + shape._arc * static_cast<float>(i) / kFanSegments);
        shape._points.emplace_back(origin.x + shape._radius * std::cos(radians) * scale.x,
                                   origin.y + shape._radius * std::sin(radians) * scale.y);
    }
    return shape;
}

RangeShape RangeShape::createRectangle(const cocos2d::Vec2& origin, const cocos2d::Size& size,
                                       const cocos2d::Vec2& anchor, float rot)
{
    RangeShape shape;
    shape._origin = origin;
    const float radians = CC_DEGREES_TO_RADIANS(rot);
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    for (const cocos2d::Vec2& corner : boxCorners(cocos2d::Rect(0.0f, 0.0f, size.width, size.height))) {
        const cocos2d::Vec2 local = corner - anchor;
        shape._points.emplace_back(origin.x + local.x * c - local.y * s, origin.y + local.x * s + local.y * c);
    }
    return shape;
}

std::vector<cocos2d::Vec2> RangeShape::boxCorners(const cocos2d::Rect& box)
{
    return {cocos2d::Vec2(box.getMinX(), box.getMinY()), cocos2d::Vec2(box.getMaxX(), box.getMinY()),
            cocos2d::Vec2(box.getMaxX(), box.getMaxY()), cocos2d::Vec2(box.getMinX(), box.getMaxY())};
}

bool RangeShape::containsPoint(const cocos2d::Vec2& point) const
{
    if (!_fan) {
        // A rectangle without width or height contains no point.
        return polygonArea(_points) > 0.0f &&
               polygonContainsPoint(_points.data(), static_cast<unsigned int>(_points.size()), point);
    }
    // A fan flattened to a line contains nothing, and the division below needs both factors
    // non-zero.
    if (_scale.x == 0.0f || _scale.y == 0.0f)
        return false;
    // Back into the unstretched fan.
    const cocos2d::Vec2 offset((point.x - _origin.x) / _scale.x, (point.y - _origin.y) / _scale.y);
    if (offset.length() > _radius)
        return false;
    if (_arc >= 360.0f || offset.isZero())
        return true;
    // Brings the difference into -180 to 180. With rot 170 and a point at -170, -340 becomes 20,
    // which lies inside an arc of 60.
    float difference = std::fmod(CC_RADIANS_TO_DEGREES(std::atan2(offset.y, offset.x)) - _rot, 360.0f);
    if (difference > 180.0f)
        difference -= 360.0f;
    else if (difference < -180.0f)
        difference += 360.0f;
    return std::fabs(difference) <= _arc * 0.5f;
}

bool RangeShape::touches(const std::vector<cocos2d::Vec2>& polygon) const
{
    for (const cocos2d::Vec2& corner : polygon) {
        if (containsPoint(corner))
            return true;
    }
    if (polygon.size() < 3 || polygonArea(polygon) <= 0.0f)
        return false;
    const auto count = static_cast<unsigned int>(polygon.size());
    // Catches a range lying wholly inside the polygon, where no polygon corner is in the range and
    // no edges cross. One point of the range is then enough.
    if (!_points.empty() && polygonContainsPoint(polygon.data(), count, _points.front()))
        return true;
    for (size_t i = 0; i < _points.size(); ++i) {
        if (polygonCrossesSegment(polygon.data(), count, _points[i], _points[(i + 1) % _points.size()]))
            return true;
    }
    return false;
}

} // namespace vexa
