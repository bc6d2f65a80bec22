// A small game for whole-scene runs: a layer of tiles and objects whose action programs move
// them through their position variables, switching actions by chance and by time.
#pragma once

#include "SceneTestSupport.h"

namespace scenetest {

// objects placed objects spread over one layer of a 4 x 2 screen scene with a row of tiles.
GameParts fixtureGame(int objects);

} // namespace scenetest
