// An invisible wall one tile thick along one side of the scene's limit area.
#pragma once

#include "scene/Tile.h"

namespace vexa {

class LimitTile : public Tile {
public:
    static LimitTile* create(int layerId, const cocos2d::Size& size);

    void update(float /*seconds*/) override {}

protected:
    LimitTile() = default;
    virtual bool init(int layerId, const cocos2d::Size& size);
};

} // namespace vexa
