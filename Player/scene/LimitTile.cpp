/*
 * Builds a tile that is just a typed, sized area on a layer: it gets no texture, and the zero
 * anchor puts its lower left corner at its position.
 */
#include "scene/LimitTile.h"

#include <new>

namespace vexa {

LimitTile* LimitTile::create(int layerId, const cocos2d::Size& size)
{
    auto* result = new (std::nothrow) LimitTile();
    if (result && result->init(layerId, size)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool LimitTile::init(int layerId, const cocos2d::Size& size)
{
    if (!Sprite::init())
        return false;
    setType(kTypeLimitTile);
    setLayerId(layerId);
    setAnchorPoint(cocos2d::Vec2::ZERO);
    setContentSize(size);
    return true;
}

} // namespace vexa
