#pragma once

#include "GeometryUtils.h"

#include <vector>

namespace vexa {

/** A quadrilateral of four corners in order around it (either winding). */
class Vertex4 {
public:
    Vertex4() = default;

    cocos2d::Vec2& operator[](int index) { return _corners[index]; }
    const cocos2d::Vec2& operator[](int index) const { return _corners[index]; }
    cocos2d::Vec2* addr() { return _corners; }
    const cocos2d::Vec2* addr() const { return _corners; }
    static constexpr unsigned int length() { return 4; }

    Vertex4& operator+=(const cocos2d::Vec2& offset)
    {
        for (auto& corner : _corners)
            corner += offset;
        return *this;
    }
    Vertex4& operator-=(const cocos2d::Vec2& offset)
    {
        for (auto& corner : _corners)
            corner -= offset;
        return *this;
    }
    void Zero()
    {
        for (auto& corner : _corners)
            corner = cocos2d::Vec2::ZERO;
    }

    cocos2d::Rect getRect() const { return getBoundingRect(_corners, 4); }

    static bool intersectsPoint(Vertex4 quad, const cocos2d::Vec2& point)
    {
        return polygonContainsPoint(quad.addr(), 4, point);
    }
    static bool intersectsLine(Vertex4 quad, const cocos2d::Vec2& start, const cocos2d::Vec2& end)
    {
        return polygonCrossesSegment(quad.addr(), 4, start, end);
    }
    /** Bounding rectangles overlapping (touching counts), then a corner inside or crossing edges. */
    static bool intersectsVertex4(Vertex4 a, Vertex4 b);
    /** The union of the quads' bounding rectangles; the zero rectangle for none. */
    static cocos2d::Rect getRectMerge(const std::vector<Vertex4>& quads);

private:
    cocos2d::Vec2 _corners[4];
};

} // namespace vexa
