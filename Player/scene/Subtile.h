// A quarter of an auto-tile, cut from a half-tile cell of the tileset.
#pragma once

#include "2d/CCSprite.h"
#include "data/RecordMacros.h"

namespace vexa {

class Subtile : public cocos2d::Sprite {
public:
    static Subtile* create(cocos2d::Texture2D* texture, int layerId);

    VEXA_VALUE(int, LayerId, 0)
    VEXA_VALUE(int, TilesetId, -1)
    VEXA_VALUE(int, X, 0)
    VEXA_VALUE(int, Y, 0)

protected:
    Subtile() = default;
};

} // namespace vexa
