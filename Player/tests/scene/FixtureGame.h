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
// With slopes, ramps lead from the floor up to the platforms.
GameParts movingFixtureGame(int objects, bool slopes = false);

// Runner characters (object 1, as in the moving game: a 16 x 32 wall area in a 32 x 32 cell) on a
// 4 x 2 screen scene with gravity, the given placed parts (a JSON array) and tiles (members of
// the layer's "tile"). moverExtra adds members to the object's definition.
GameParts runnerGame(const std::string& parts, const std::string& tiles, const std::string& moverExtra = "");
// Gives the loaded runner image (id 1, without a file) its 32 x 32 size; call before building a scene.
// False when the project has no such image.
bool sizeRunnerImage();
// An effect animation (type 1) of one looping frame of the runner's picture, as a JSON object.
std::string runnerFlashJson(int id);
// The picture (128 x 32, four 32 x 32 tiles) the fixture games' tilesets are cut from, as the
// project's image list names it: written once for the whole run, in a folder of this process
// that goes when it ends. Tiles are made only from a tileset whose picture loads.
std::string groundPicture();
// A tile member at a cell: tile 0 of the tileset is a solid block, tile 1 a wall on its top only.
std::string tileJson(int column, int row, int tileX = 0);
// A slope part on the first layer, in scene coordinates.
std::string slopeJson(int id, double startX, double startY, double endX, double endY,
                      bool passableFromUpper = false, bool passableFromLower = false);

} // namespace scenetest
