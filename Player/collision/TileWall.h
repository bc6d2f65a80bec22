// A wall tile in layer space as the wall tests see it.
#pragma once

#include "math/CCGeometry.h"

namespace vexa {

struct TileWall {
    // The scene's limit walls, told apart by the edge they guard; they stop player-group objects only.
    enum Limit { None = 0, LimitLeft, LimitRight, LimitUp, LimitDown };

    cocos2d::Rect rect;
    int wallBits = 0; // 1 up, 2 left, 4 right, 8 down
    Limit limit = None;
};

} // namespace vexa
