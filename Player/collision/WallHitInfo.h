// One wall area of an object in layer space (y up): its bounds and centre, and the limits that
// the wall tests narrow on each side.
#pragma once

#include "Vertex4.h"
#include "math/CCGeometry.h"
#include "math/Vec2.h"

namespace vexa {

class Object;

struct WallHitInfo {
    // How far beyond its own bounds an area starts out free.
    static constexpr float kMargin = 10000.0f;

    int id = 0;
    cocos2d::Vec2 center;
    cocos2d::Vec2 boundMin;
    cocos2d::Vec2 boundMax;
    cocos2d::Size size;
    float hitLeft = 0.0f, hitRight = 0.0f, hitDown = 0.0f, hitUp = 0.0f;
    float openLeftMinY = 0.0f, openLeftMaxY = 0.0f;
    float openRightMinY = 0.0f, openRightMaxY = 0.0f;
    float openDownMinX = 0.0f, openDownMaxX = 0.0f;
    float openUpMinX = 0.0f, openUpMaxX = 0.0f;
    float wallMinX = 0.0f, wallMaxX = 0.0f, wallMinY = 0.0f, wallMaxY = 0.0f;
    cocos2d::Vec2 wallMove;
    Vertex4 vertex4;
    Object* object = nullptr;

    // The record of a box: its bounds, size and centre, with no wall found yet.
    static WallHitInfo fromRect(const cocos2d::Rect& box);
    // The bounds as a rectangle.
    cocos2d::Rect getBoundRect() const
    {
        return cocos2d::Rect(boundMin.x, boundMin.y, boundMax.x - boundMin.x, boundMax.y - boundMin.y);
    }
    // The limits back to "no wall found" around the bounds; clears id, wall move and object.
    void initHit();
    // Widens the side limits to enclose the centre.
    void adjustHit();

    // The far edge of a bounding box pulled in by one float step, never below the near edge.
    static float pullIn(float nearEdge, float length);
    // The centre of a box, rounded down per axis.
    static cocos2d::Vec2 roundedCenter(const cocos2d::Vec2& min, const cocos2d::Vec2& max);
};

} // namespace vexa
