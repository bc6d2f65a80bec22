// The corners and edges of a node's turned, scaled rectangle, a moving circle against such edges
// (bounce or slide), and the crossing of two segments. Coordinates are those of the node's
// parent (y up); edges carry the wall bit of their side (1 up, 2 left, 4 right, 8 down).
#pragma once

#include "2d/CCNode.h"
#include "math/Vec2.h"

#include <vector>

namespace vexa {

struct NodeCorners {
    cocos2d::Vec2 topRight;
    cocos2d::Vec2 topLeft;
    cocos2d::Vec2 bottomRight;
    cocos2d::Vec2 bottomLeft;
    cocos2d::Vec2 center;
};

// One side of a corner set; the corners must outlive the edge. Its left-hand normal points out.
struct CornerEdge {
    const cocos2d::Vec2& start;
    const cocos2d::Vec2& end;
    int wallBit;
};

struct Segment {
    cocos2d::Vec2 start;
    cocos2d::Vec2 end;
};

NodeCorners getNodeCorners(const cocos2d::Node* node);
// Up, right, down and left, in that order.
std::vector<CornerEdge> getCornerEdges(const NodeCorners& corners);
// A circle of the given size moving along move against the edges whose bit is in wallBits: on a
// hit, position is where it rests and newVelocity its velocity after a bounce (repulsion > 0) or
// a slide. facingOnly ignores edges the circle moves away from. Later edges are not looked at.
bool hitCircleEdges(const std::vector<CornerEdge>& edges, const Segment& move, float size, int wallBits,
                    float repulsion, const cocos2d::Vec2& velocity, cocos2d::Vec2& position,
                    cocos2d::Vec2& newVelocity, bool facingOnly);
// True when the segments cross (ends included; parallel segments never cross).
bool getSegmentCrossPoint(const Segment& a, const Segment& b, cocos2d::Vec2& point);

} // namespace vexa
