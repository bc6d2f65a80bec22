/*
 * Makes background sprites and cuts their drawn position to whole pixels while scrolling keeps
 * adding to the exact one.
 */
#include "scene/SceneBackgroundSprite.h"

#include <new>

namespace vexa {

SceneBackgroundSprite* SceneBackgroundSprite::createWithTexture(cocos2d::Texture2D* texture)
{
    auto* result = new (std::nothrow) SceneBackgroundSprite();
    if (result && texture && result->initWithTexture(texture)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

void SceneBackgroundSprite::setPosition(float x, float y)
{
    // Steps of 0.5 from 10 are drawn at 10, then 11; adding to the cut value would never leave 10.
    _realPosition = cocos2d::Vec2(x, y);
    cocos2d::Sprite::setPosition(static_cast<float>(static_cast<int>(x)), static_cast<float>(static_cast<int>(y)));
}

} // namespace vexa
