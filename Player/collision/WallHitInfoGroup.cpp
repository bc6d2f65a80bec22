/*
 * Keeps a list of wall areas together with the rectangle, bounds and centre of their union. Both
 * ways of adding go through append, which builds one record and leaves the union alone, and then
 * bring the union up to date. Bounds are pulled in slightly and centres rounded down, for single
 * areas and the union alike, while the rectangles keep their full size.
 */
#include "collision/WallHitInfoGroup.h"

#include <new>

namespace vexa {

WallHitInfoGroup* WallHitInfoGroup::create(Object* object)
{
    auto* result = new (std::nothrow) WallHitInfoGroup();
    if (result && result->init(object)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool WallHitInfoGroup::init(Object* object)
{
    setRect(cocos2d::Rect::ZERO);
    setCenter(cocos2d::Vec2::ZERO);
    setBoundMin(cocos2d::Vec2::ZERO);
    setBoundMax(cocos2d::Vec2::ZERO);
    _object = object;
    return true;
}

void WallHitInfoGroup::append(const Vertex4& area, const cocos2d::Rect& box)
{
    const Vertex4 corners = area; // area may lie in the list that grows
    // The reference holds only until the list grows again, and so do those handed out by the
    // getters.
    WallHitInfo& info = _wallHitInfoList.emplace_back();
    info.boundMin = box.origin;
    info.boundMax = cocos2d::Vec2(WallHitInfo::pullIn(box.origin.x, box.size.width),
                                  WallHitInfo::pullIn(box.origin.y, box.size.height));
    info.center = WallHitInfo::roundedCenter(info.boundMin, info.boundMax);
    info.size = box.size;
    info.initHit();
    info.vertex4 = corners;
    // Must follow initHit, which sets the object to null.
    info.object = _object;
}

void WallHitInfoGroup::addWallHitInfo(const Vertex4& area)
{
    append(area, area.getRect());
    mergeRect();
}

// Measures each quad once and merges the boxes as it goes, so a group that was empty needs no
// second pass. An empty list of areas changes nothing.
void WallHitInfoGroup::addWallHitInfo(const std::vector<Vertex4>& areas)
{
    if (areas.empty())
        return;
    // Into an empty group the union is that of these boxes, found on the way.
    const bool fresh = _wallHitInfoList.empty();
    cocos2d::Rect merged;
    for (size_t i = 0; i < areas.size(); ++i) {
        const cocos2d::Rect box = areas[i].getRect();
        append(areas[i], box);
        if (i == 0)
            merged = box;
        else
            merged.merge(box);
    }
    if (fresh && areas.size() == 1) {
        // One area is its own union.
        const WallHitInfo& only = _wallHitInfoList.front();
        setRect(merged);
        _boundMin = only.boundMin;
        _boundMax = only.boundMax;
        _center = only.center;
    } else if (fresh) {
        setUnion(merged);
    } else {
        // Areas from earlier calls belong to the union too, so it is rebuilt from the whole list.
        mergeRect();
    }
}

// Drops the areas and their union but keeps the object, so the group can be filled again for the
// same owner.
void WallHitInfoGroup::remove()
{
    _rect = cocos2d::Rect::ZERO;
    _center = cocos2d::Vec2::ZERO;
    _boundMin = cocos2d::Vec2::ZERO;
    _boundMax = cocos2d::Vec2::ZERO;
    _wallHitInfoList.clear();
}

void WallHitInfoGroup::mergeRect()
{
    if (_wallHitInfoList.empty())
        return;
    // The union comes from the corner quads, not from bounds changed in place.
    cocos2d::Rect merged = _wallHitInfoList.front().vertex4.getRect();
    for (size_t i = 1; i < _wallHitInfoList.size(); ++i)
        merged.merge(_wallHitInfoList[i].vertex4.getRect());
    setUnion(merged);
}

void WallHitInfoGroup::setUnion(const cocos2d::Rect& merged)
{
    setRect(merged);
    _boundMin = merged.origin;
    _boundMax = cocos2d::Vec2(WallHitInfo::pullIn(merged.origin.x, merged.size.width),
                              WallHitInfo::pullIn(merged.origin.y, merged.size.height));
    // The pulled-in edges affect the rounding: a union from 0 to 30 ends just below 30, so its
    // centre is 14, not 15.
    _center = WallHitInfo::roundedCenter(_boundMin, _boundMax);
}

} // namespace vexa
