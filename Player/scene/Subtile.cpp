/*
 * Creates an autoreleased sprite tagged with its layer; the caller sets its cell, position and
 * texture rectangle.
 */
#include "scene/Subtile.h"

#include <new>

namespace vexa {

Subtile* Subtile::create(cocos2d::Texture2D* texture, int layerId)
{
    auto* result = new (std::nothrow) Subtile();
    if (result && result->initWithTexture(texture)) {
        result->setLayerId(layerId);
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

} // namespace vexa
