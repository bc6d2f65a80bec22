/*
 * Tests two quads for contact and merges bounding rectangles; the cheap rectangle check spares
 * distant pairs the polygon test.
 */
#include "Vertex4.h"

namespace vexa {

bool Vertex4::intersectsVertex4(Vertex4 a, Vertex4 b)
{
    if (!a.getRect().intersectsRect(b.getRect()))
        return false;
    return polygonsTouch(a.addr(), 4, b.addr(), 4);
}

cocos2d::Rect Vertex4::getRectMerge(const std::vector<Vertex4>& quads)
{
    if (quads.empty())
        return cocos2d::Rect::ZERO;
    // Starting from the first quad keeps the origin out of the union.
    cocos2d::Rect merged = quads.front().getRect();
    for (size_t i = 1; i < quads.size(); ++i)
        merged.merge(quads[i].getRect());
    return merged;
}

} // namespace vexa
