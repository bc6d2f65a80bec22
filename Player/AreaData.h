#pragma once

#include "base/CCRef.h"
#include "math/CCGeometry.h"

namespace vexa {

/**
 * A rectangle of a size placed at an offset from a position and turned clockwise about that
 * position. The corners and the bounding rectangle are valid after calcArea.
 */
class AreaData : public cocos2d::Ref {
public:
    static AreaData* create(const cocos2d::Vec2& position, const cocos2d::Size& size, const cocos2d::Vec2& offset,
                            float angle);

    /** Computes the four corners and the bounding rectangle; answers the corners. */
    const cocos2d::Vec2* calcArea();

    const cocos2d::Vec2* getVertices() const { return _vertices; }
    cocos2d::Vec2 getVertice1() const { return _vertices[0]; }
    cocos2d::Vec2 getVertice2() const { return _vertices[1]; }
    cocos2d::Vec2 getVertice3() const { return _vertices[2]; }
    cocos2d::Vec2 getVertice4() const { return _vertices[3]; }
    const cocos2d::Rect& getRect() const { return _rect; }
    const cocos2d::Size& getSize() const { return _size; }
    const cocos2d::Vec2& getPosition() const { return _position; }
    unsigned int getSegments() const { return _segments; }

    static bool intersectsPoint(const AreaData* area, const cocos2d::Vec2& point);
    static bool intersectsLine(const AreaData* area, const cocos2d::Vec2& start, const cocos2d::Vec2& end);
    /** Bounding rectangles overlapping, then corners and edges, the smaller area walked first. */
    static bool intersectsArea(const AreaData* a, const AreaData* b);

private:
    AreaData() = default;
    ~AreaData() override = default;

    cocos2d::Vec2 _offset;
    cocos2d::Vec2 _position;
    cocos2d::Size _size;
    float _angle = 0.0f;
    cocos2d::Vec2 _vertices[4];
    unsigned int _segments = 4;
    cocos2d::Rect _rect;
};

} // namespace vexa
