#pragma once

#include "math/Vec2.h"

namespace vexa {

/** A segment from a start point to an end point. */
class Line {
public:
    Line() = default;
    Line(const cocos2d::Vec2& start, const cocos2d::Vec2& end) : _start(start), _end(end) {}

    const cocos2d::Vec2& getStart() const { return _start; }
    const cocos2d::Vec2& getEnd() const { return _end; }

private:
    cocos2d::Vec2 _start;
    cocos2d::Vec2 _end;
};

} // namespace vexa
