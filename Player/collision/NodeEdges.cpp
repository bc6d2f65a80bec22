/*
 * Turns a node's rectangle into corners and then directed edges, and tests a moving circle against
 * them. The edges refer to the points of the corner set they were made from. Their clockwise order
 * fixes the outward normal by which hitCircleEdges filters, bounces and places the circle.
 * getSegmentCrossPoint stands apart and works on two plain segments.
 */
#include "collision/NodeEdges.h"

#include <cmath>

namespace vexa {

namespace {

float cross(const cocos2d::Vec2& a, const cocos2d::Vec2& b)
{
    return a.x * b.y - a.y * b.x;
}

// Which side of the line through s along d the point lies: >0 left, <0 right.
float side(const cocos2d::Vec2& s, const cocos2d::Vec2& d, const cocos2d::Vec2& p)
{
    return cross(d, p - s);
}

} // namespace

NodeCorners getNodeCorners(const cocos2d::Node* node)
{
    const float w = node->getContentSize().width * node->getScaleX();
    const float h = node->getContentSize().height * node->getScaleY();
    // For w = 4 and h = 2, alpha is about 26.6 degrees and beta about 153.4; their negatives give
    // the lower corners.
    const float alpha = std::atan2(h * 0.5f, w * 0.5f);
    const float beta = std::atan2(h * 0.5f, -w * 0.5f);
    const float r = std::sqrt(w * w * 0.25f + h * h * 0.25f);
    // The node turns clockwise; the corners are placed counter-clockwise.
    const float rho = node->getRotation() * -0.017453292f;
    const cocos2d::Vec2& anchor = node->getAnchorPoint();
    const cocos2d::Vec2 c(node->getPosition().x + (0.5f - anchor.x) * w,
                          node->getPosition().y + (0.5f - anchor.y) * h);
    auto at = [&](float angle) { return c + cocos2d::Vec2(std::cos(angle), std::sin(angle)) * r; };
    return {at(rho + alpha), at(rho + beta), at(rho - alpha), at(rho - beta), c};
}

std::vector<CornerEdge> getCornerEdges(const NodeCorners& corners)
{
    return {
        {corners.topLeft, corners.topRight, 1},
        {corners.topRight, corners.bottomRight, 4},
        {corners.bottomRight, corners.bottomLeft, 8},
        {corners.bottomLeft, corners.topLeft, 2},
    };
}

bool hitCircleEdges(const std::vector<CornerEdge>& edges, const Segment& move, float size, int wallBits,
                    float repulsion, const cocos2d::Vec2& velocity, cocos2d::Vec2& position,
                    cocos2d::Vec2& newVelocity, bool facingOnly)
{
    const float radius = size * 0.5f;
    const cocos2d::Vec2& p0 = move.start;
    const cocos2d::Vec2& p1 = move.end;
    const cocos2d::Vec2 m = p1 - p0;
    for (const CornerEdge& edge : edges) {
        if ((edge.wallBit & wallBits) == 0)
            continue;
        const cocos2d::Vec2& s = edge.start;
        const cocos2d::Vec2& e = edge.end;
        const cocos2d::Vec2 d = e - s;
        const float lengthSq = d.x * d.x + d.y * d.y;
        // A node of zero width or height has edges of no length, which would divide by zero below.
        if (lengthSq == 0.0f)
            continue;
        cocos2d::Vec2 q = p1;
        // Where the move crosses the edge, when it does.
        if (side(s, d, p0) * side(s, d, p1) < 0.0f && side(p0, m, s) * side(p0, m, e) < 0.0f) {
            const float denominator = m.y * d.x - m.x * d.y;
            if (denominator != 0.0f) {
                // For the edge (0,0) to (10,0) and a move from (4,5) to (4,-5), t = -40 / -100 =
                // 0.4, so q is (4,0).
                const float t = (m.y * (p0.x - s.x) - m.x * (p0.y - s.y)) / denominator;
                q = s + d * t;
            }
        }
        const float lineDistance = (q.x - s.x) * d.y - (q.y - s.y) * d.x;
        const float distSq = lineDistance * lineDistance / lengthSq;
        if (distSq > radius * radius)
            continue;
        const float fromStart = (q - s).dot(d);
        const float fromEnd = (q - e).dot(d);
        // The dot products differ in sign when q projects between the ends; beyond them, only an
        // end within the radius counts.
        const bool between = fromStart * fromEnd <= 0.0f;
        const bool nearEnd = (q - s).lengthSquared() <= radius * radius || (q - e).lengthSquared() <= radius * radius;
        if (!between && !nearEnd)
            continue;
        const cocos2d::Vec2 n = cocos2d::Vec2(-d.y, d.x).getNormalized();
        if (facingOnly && velocity.dot(n) >= 0.0f)
            continue;
        const float against = (-velocity).dot(n);
        // With velocity (3,-4), normal (0,1) and repulsion 0.5, the bounce gives (1.5,2); a slide
        // drops the normal part and gives (3,0).
        newVelocity = repulsion > 0.0f ? (velocity + n * (2.0f * against)) * repulsion : velocity + n * against;
        // A q on the outer side ends exactly one radius from the edge's line.
        position = q + n * (radius - std::sqrt(distSq));
        return true;
    }
    return false;
}

bool getSegmentCrossPoint(const Segment& a, const Segment& b, cocos2d::Vec2& point)
{
    const cocos2d::Vec2 d = a.end - a.start;
    const cocos2d::Vec2 bd = b.end - b.start;
    const float g = bd.y * d.x - bd.x * d.y;
    if (g == 0.0f)
        return false;
    const cocos2d::Vec2 ab = b.start - a.start;
    // For a from (0,0) to (4,0) and b from (1,-1) to (1,3), g = 16 and t = u = 0.25, so they cross
    // at (1,0).
    const float t = (ab.x * bd.y - ab.y * bd.x) / g;
    if (t < 0.0f || t > 1.0f)
        return false;
    const float u = (ab.x * d.y - ab.y * d.x) / g;
    if (u < 0.0f || u > 1.0f)
        return false;
    point = a.start + d * t;
    return true;
}

} // namespace vexa
