// The ranges that commands test objects against, in engine coordinates: a fan (a circle when
// it opens all round) or a turned rectangle.
#pragma once

#include "math/CCGeometry.h"
#include "math/Vec2.h"

#include <vector>

namespace vexa {

class RangeShape {
public:
    // A fan of the radius around the direction rot (degrees counter-clockwise from the x axis)
    // opening by arc degrees, stretched by the scale about its origin.
    static RangeShape createFan(const cocos2d::Vec2& origin, float radius, float rot, float arc,
                                const cocos2d::Vec2& scale = cocos2d::Vec2::ONE);
    // A rectangle of the size whose anchor (from its unturned bottom-left corner) lies on the
    // origin, turned counter-clockwise by rot degrees about it.
    static RangeShape createRectangle(const cocos2d::Vec2& origin, const cocos2d::Size& size,
                                      const cocos2d::Vec2& anchor, float rot);

    // The polygon's corners; an unturned box's four corners for a box.
    static std::vector<cocos2d::Vec2> boxCorners(const cocos2d::Rect& box);

    bool containsPoint(const cocos2d::Vec2& point) const;
    // A corner of the polygon inside the range, the range's origin inside the polygon, or an edge
    // of the range crossing it. A polygon of no area counts as its points.
    bool touches(const std::vector<cocos2d::Vec2>& polygon) const;
    bool touches(const cocos2d::Rect& box) const { return touches(boxCorners(box)); }
    const std::vector<cocos2d::Vec2>& getPoints() const { return _points; }

private:
    RangeShape() = default;

    std::vector<cocos2d::Vec2> _points;
    bool _fan = false;
    cocos2d::Vec2 _origin;
    float _radius = 0.0f;
    float _rot = 0.0f;
    float _arc = 0.0f;
    cocos2d::Vec2 _scale = cocos2d::Vec2::ONE;
};

} // namespace vexa
