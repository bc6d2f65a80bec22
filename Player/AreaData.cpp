/*
 * Turns a placed, rotated rectangle into four corners and a bounding rectangle, and tests such
 * areas against points, lines and each other. The tests read only these stored results, so
 * calcArea must run first. A null area meets nothing.
 */
#include "AreaData.h"

#include "GeometryUtils.h"

namespace vexa {
namespace {

float diagonalSquared(const cocos2d::Rect& rect)
{
    return rect.size.width * rect.size.width + rect.size.height * rect.size.height;
}

} // namespace

AreaData* AreaData::create(const cocos2d::Vec2& position, const cocos2d::Size& size, const cocos2d::Vec2& offset,
                           float angle)
{
    auto* area = new AreaData();
    area->_position = position;
    area->_size = size;
    area->_offset = offset;
    area->_angle = angle;
    area->autorelease();
    return area;
}

const cocos2d::Vec2* AreaData::calcArea()
{
    // Degrees become radians, negated because rotateByAngle turns counterclockwise for positive
    // angles.
    const float radians = -_angle * 0.017453292f;
    const auto place = [&](const cocos2d::Vec2& corner) {
        return corner.rotateByAngle(cocos2d::Vec2::ZERO, radians) + _position;
    };
    const float w = _size.width;
    const float h = _size.height;
    // Corners go round the outline in order. With position (100, 50), no offset, size 10 x 4 and
    // angle 90, corner (10, 0) turns to (0, -10) and lands at (100, 40).
    _vertices[0] = place(_offset);
    _vertices[1] = place(_offset + cocos2d::Vec2(0, h));
    _vertices[2] = place(_offset + cocos2d::Vec2(w, h));
    _vertices[3] = place(_offset + cocos2d::Vec2(w, 0));
    _rect = getBoundingRect(_vertices, _segments);
    return _vertices;
}

bool AreaData::intersectsPoint(const AreaData* area, const cocos2d::Vec2& point)
{
    return area && polygonContainsPoint(area->_vertices, area->_segments, point);
}

bool AreaData::intersectsLine(const AreaData* area, const cocos2d::Vec2& start, const cocos2d::Vec2& end)
{
    return area && polygonCrossesSegment(area->_vertices, area->_segments, start, end);
}

bool AreaData::intersectsArea(const AreaData* a, const AreaData* b)
{
    // The cheap rectangle test spares distant pairs the polygon walk.
    if (!a || !b || !a->_rect.intersectsRect(b->_rect))
        return false;
    // For equal diagonals, b goes first.
    const bool bLarger = diagonalSquared(b->_rect) > diagonalSquared(a->_rect);
    const AreaData* first = bLarger ? a : b;
    const AreaData* second = bLarger ? b : a;
    return polygonsTouch(first->_vertices, first->_segments, second->_vertices, second->_segments);
}

} // namespace vexa
