// A wall tile in layer space as the wall tests see it.
#pragma once

#include "math/CCGeometry.h"

namespace vexa {

// The sides of a wall as bits: the sides on which a tile is a wall, and those on which walls
// touch an area.
constexpr int kWallUp = 1, kWallLeft = 2, kWallRight = 4, kWallDown = 8;
constexpr int kWallSolid = kWallUp | kWallLeft | kWallRight | kWallDown;
// How far the wall tests pull a wall's edges in, so that boxes that only share an edge do not meet.
constexpr float kWallShrink = 0.6f;

struct TileWall {
    // The scene's limit walls, told apart by the edge they guard; they stop player-group objects only.
    enum Limit { None = 0, LimitLeft, LimitRight, LimitUp, LimitDown };

    cocos2d::Rect rect;
    int wallBits = 0; // kWall* sides
    Limit limit = None;
};

} // namespace vexa
