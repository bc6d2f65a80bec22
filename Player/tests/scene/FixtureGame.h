// A small game for whole-scene runs: a layer of tiles and objects whose action programs move
// them through their position variables, switching actions by chance and by time.
#pragma once

#include "SceneTestSupport.h"

namespace scenetest {

// objects placed objects spread over one layer of a 4 x 2 screen scene with a row of tiles.
GameParts fixtureGame(int objects);

// objects player characters steered by the keyboard's Left and Right keys (operation keys 11 and
// 12) that accelerate, jump every so often, fall under the scene's gravity and collide with a
// floor, side walls and platforms of tiles. Their image (id 1) has no file: give it its 32 x 32
// size before building the scene.
GameParts movingFixtureGame(int objects);

} // namespace scenetest
