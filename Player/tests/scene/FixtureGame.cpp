/*
 * Builds small complete games as JSON text, so that whole scenes can be loaded and played without
 * project files. Small builders write one command, condition, tile or slope each, and the game
 * builders join them into actions, links, tilesets and a scene; the moving game adds its level to
 * the runner game. Placements follow from the index by fixed arithmetic, so equal arguments give
 * equal games within a process. The ground picture is the one thing written to disk.
 */
#include "FixtureGame.h"

#include "GameManager.h"
#include "data/ImageData.h"
#include "data/ProjectData.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace scenetest {

namespace {

// Adds delta to the object's own position variable (9 x, 10 y).
std::string moveBy(int id, int variable, int delta)
{
    // The value is added, not assigned, so a negative delta walks back: moveBy(1, 9, -2) takes 2
    // off x each time the command runs.
    return "{\"id\": " + std::to_string(id) + ", \"commandType\": 31, \"switchVariableChange\": {\"swtch\": false, "
           "\"variableObjectId\": -2, \"variableId\": " + std::to_string(variable) +
           ", \"variableAssignValueType\": 0, \"variableAssignOperator\": 1, \"assignValue\": " +
           std::to_string(delta) + "}}";
}

std::string probability(int id, double percent)
{
    return "{\"id\": " + std::to_string(id) + ", \"type\": 15, \"condAnd\": false, \"probability\": {\"probability\": " +
           std::to_string(percent) + "}}";
}

std::string waitTime(int id, double seconds)
{
    // std::to_string writes six decimals, so 0.05 becomes 0.050000 and anything finer than a
    // millionth is lost.
    return "{\"id\": " + std::to_string(id) + ", \"type\": 16, \"condAnd\": true, \"waitTime\": {\"time\": " +
           std::to_string(seconds) + "}}";
}

const std::string& groundFolder()
{
    // The process id keeps test processes that run side by side out of each other's folders. The
    // path must go on starting with /tmp/, because groundPicture cuts off exactly those five
    // characters.
    static const std::string folder = "/tmp/tessal-ground-" + std::to_string(getpid());
    return folder;
}

// The ground tileset's picture as the second image of the project.
std::string groundImageJson()
{
    // The tilesets below refer to this id; id 1 is left to the runner's image.
    return R"({"id": 2, "name": "Ground", "filename": ")" + groundPicture() +
           R"(", "srcFilename": "", "horzDivCount": 1, "vertDivCount": 1})";
}

} // namespace

std::string groundPicture()
{
    // A static's initialiser runs on the first call only, so the folder, the picture and the exit
    // handler are made once however many games ask for the name.
    static const std::string name = [] {
        std::filesystem::create_directories(groundFolder());
        writeBmp(groundFolder() + "/ground.bmp", 128, 32);
        // groundFolder's static string already exists here, and exit works in reverse order, so
        // the handler runs before that string is destroyed. The error_code form keeps a failed
        // removal from throwing during exit.
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(groundFolder(), ignored);
        });
        // The name leaves out /tmp/: a folder /tmp/tessal-ground-42 gives
        // tessal-ground-42/ground.bmp.
        return groundFolder().substr(5) + "/ground.bmp";
    }();
    return name;
}

GameParts fixtureGame(int objects)
{
    // Action 1 walks right, 2 walks down, 3 walks left and up; chance and time switch between them.
    const std::string actions = "[" + actionJson(1, "[" + moveBy(1, 9, 2) + "]") + "," +
                                actionJson(2, "[" + moveBy(1, 10, 3) + "]") + "," +
                                actionJson(3, "[" + moveBy(1, 9, -2) + "," + moveBy(2, 10, -1) + "]") + "]";
    // Links 1 to 3 form the ring 1, 2, 3, 1 under their conditions. Links 4 to 6 have no
    // conditions and lead each action back to itself, so that its moves are made again while the
    // object stays in it.
    const std::string links =
        "[" + linkJson(1, 1, 2, 5, 0, "[" + waitTime(1, 0.05) + "," + probability(2, 30) + "]") + "," +
        linkJson(2, 2, 3, 5, 0, "[" + probability(1, 50) + "]") + "," + linkJson(3, 3, 1, 5, 0, "[" + probability(1, 40) + "]") +
        "," + linkJson(4, 1, 1, 1, 3) + "," + linkJson(5, 2, 2, 1, 3) + "," + linkJson(6, 3, 3, 1, 3) + "]";
    GameParts game;
    game.objects = "[" + objectJson(1, actions, links) + "," + objectJson(2, actions, links, "\"priority\": 2") + "]";
    std::string parts = "[";
    for (int i = 0; i < objects; ++i) {
        if (i > 0)
            parts += ",";
        // Objects 1 and 2 take turns: i = 1 gives part 101, object 2, at (53, 69). As 37 shares no
        // factor with 2400, an x comes back only after 2400 objects. FixtureGameTest repeats this
        // formula to find who has moved, so change both together.
        parts += placedJson(100 + i, 1 + i % 2, 16 + (i * 37) % 2400, 16 + (i * 53) % 900);
    }
    parts += "]";
    std::string tiles;
    // 80 columns of 32 pixels span the 2560-pixel scene, and row 29 is the last of its 30 rows.
    for (int column = 0; column < 80; ++column) {
        if (column > 0)
            tiles += ",";
        tiles += "\"" + std::to_string(column) + ",29\": {\"tilesetId\": 1, \"x\": 0, \"y\": 0}";
    }
    game.tilesets = R"([{"id": 1, "name": "Ground", "folder": false, "tilesetType": 0, "imageId": 2,
                        "horzTileCount": 1, "vertTileCount": 1, "wallSetting": [15], "tileData": {}}])";
    game.images = "[" + groundImageJson() + "]";
    game.scenes = "[" + sceneJson(1, "\"layer1\": {\"name\": \"Ground\", \"tile\": {" + tiles + "}}", parts,
                                  R"("horzScreenCount": 4, "vertScreenCount": 2, "limitCameraWidth": 2560,
                                     "limitCameraHeight": 960)") +
                  "]";
    // The screen size and the camera limits belong together: 4 x 640 is 2560 and 2 x 480 is 960.
    game.screenWidth = 640;
    game.screenHeight = 480;
    return game;
}

std::string tileJson(int column, int row, int tileX)
{
    // This is a bare member, without braces or comma: tileJson(3, 29) has the key "3,29". The
    // caller joins members and must not give a cell twice.
    return "\"" + std::to_string(column) + "," + std::to_string(row) + "\": {\"tilesetId\": 1, \"x\": " +
           std::to_string(tileX) + ", \"y\": 0}";
}

std::string slopeJson(int id, double startX, double startY, double endX, double endY, bool passableFromUpper,
                      bool passableFromLower)
{
    // std::to_string would turn a bool into 1 or 0, which JSON does not read as a boolean.
    auto flag = [](bool value) { return value ? "true" : "false"; };
    return "{\"id\": " + std::to_string(id) + ", \"name\": \"Slope " + std::to_string(id) +
           "\", \"folder\": false, \"partType\": 2, \"layerIndex\": 0, \"visible\": true, \"locked\": false, "
           "\"priority\": 0, \"othersType\": 4, \"slope\": {\"startX\": " + std::to_string(startX) +
           ", \"startY\": " + std::to_string(startY) + ", \"endX\": " + std::to_string(endX) +
           ", \"endY\": " + std::to_string(endY) + ", \"passableFromUpper\": " + flag(passableFromUpper) +
           ", \"passableFromLower\": " + flag(passableFromLower) +
           R"(, "moveSpeedChanged": false, "moveSpeedChange": 0, "jumpChanged": false, "jumpChange": 0,
           "moveXFlag": false, "moveX": 0, "moveYFlag": false, "moveY": 0, "slipChanged": false, "slipChange": 0,
           "getDead": false, "hpChanged": false, "hpChange": 0, "gravityEffectChanged": false,
           "gravityEffectChange": 0, "physicsFriction": 0.5, "physicsRepulsion": 0}})";
}

GameParts runnerGame(const std::string& parts, const std::string& tiles, const std::string& moverExtra)
{
    // Action 1 runs, action 2 jumps; time and chance switch between them.
    const std::string actions =
        R"([{"id": 1, "name": "Run", "objCommandList": [], "moveSpeed": 100, "upDownMoveSpeed": 100,
             "animMotionId": 1},
            {"id": 2, "name": "Jump", "objCommandList": [], "moveSpeed": 100, "upDownMoveSpeed": 100,
             "jumpable": true, "jumpSpeed": 100, "animMotionId": 1}])";
    // The chance beside the 0.5-second wait keeps the runners from jumping in step; the way back
    // needs only 0.3 seconds.
    const std::string links = "[" + linkJson(1, 1, 2, 5, 0, "[" + waitTime(1, 0.5) + "," + probability(2, 20) + "]") +
                              "," + linkJson(2, 2, 1, 5, 0, "[" + waitTime(1, 0.3) + "]") + "]";
    // moverExtra must be plain members with no comma at either end, since one is put before it
    // here and another follows with animationId. When it is empty the comma is left out too, as
    // two in a row would break the JSON.
    const std::string mover = std::string(R"("type": 0, "operatable": true, "upMoveKeyId": 9, "downMoveKeyId": 10,
        "leftMoveKeyId": 11, "rightMoveKeyId": 12, "normalAccelMove": true, "horizontalAccel": 0.5,
        "horizontalMaxMove": 4, "horizontalDecel": 0.25, "jumpInitialSpeed": 8, "gravity": 100,
        "limitFalldownAmount": true, "maxFalldownAmount": 12, "collideWithTile": true)") + (moverExtra.empty() ? "" : ", " + moverExtra);
    GameParts game;
    // A 32 x 32 still-image cell with a 16 x 32 wall area.
    game.animations = R"([{"id": 1, "name": "Runner", "type": 0, "memo": "",
      "resourceInfoList": [{"id": 1, "image": true, "imageId": 1, "hdivCount": 1, "vdivCount": 1}],
      "motionList": [{"id": 1, "name": "Run", "infiniteLoop": true, "directionList": [{"id": 1, "name": "All",
        "autoGeneration": true, "resourceInfoId": 1,
        "frameList": [{"id": 0, "frameCount300": 30, "alpha": 255, "scalingX": 100, "scalingY": 100}],
        "timelineInfoList": [{"id": 1, "name": "Wall", "timelineType": 0, "areaList": [{"frame": 0, "x": 8,
          "y": 0, "width": 16, "height": 32, "valid": true, "interpType": 0, "backside": false}]}]}]}]}])";
    game.images = R"([{"id": 1, "name": "Runner", "filename": "img/runner.png", "srcFilename": "",
                       "horzDivCount": 1, "vertDivCount": 1}, )" + groundImageJson() + "]";
    game.objects = "[" + objectJson(1, actions, links, mover + R"(, "animationId": 1)") + "]";
    // Tile 0 is a solid block, tile 1 a floor that is a wall on its upper side only.
    game.tilesets = R"([{"id": 1, "name": "Ground", "folder": false, "tilesetType": 0, "imageId": 2,
                        "horzTileCount": 2, "vertTileCount": 1, "wallSetting": [15, 1], "tileData": {}}])";
    // tiles goes inside braces and may be empty, but parts stands as a value of its own and needs
    // its brackets even when there are none: "[]".
    game.scenes = "[" + sceneJson(1, "\"layer1\": {\"name\": \"Ground\", \"tile\": {" + tiles + "}}", parts,
                                  R"("horzScreenCount": 4, "vertScreenCount": 2, "limitCameraWidth": 2560,
                                     "limitCameraHeight": 960, "gravityAccel": 0.5, "gravityDirection": 180)") +
                  "]";
    game.screenWidth = 640;
    game.screenHeight = 480;
    return game;
}

std::string runnerFlashJson(int id)
{
    // The frame is cut from image 1, so this belongs in a game that has the runner's image, under
    // an animation id other than the runner's own 1.
    return R"({"id": )" + std::to_string(id) + R"(, "name": "Flash", "type": 1, "frameCount300": 30,
        "infiniteLoop": true, "resourceInfo": {"id": 1, "image": true, "imageId": 1, "hdivCount": 1, "vdivCount": 1},
        "frameList": [{"id": 0, "frameCount300": 30, "alpha": 255, "scalingX": 100, "scalingY": 100}]})";
}

bool sizeRunnerImage()
{
    vexa::data::ProjectData* project = GameManager::getInstance()->getProjectData();
    // A missing project and a missing image both end in false. fixtureGame lists only image 2, so
    // it gets false as well.
    vexa::data::ImageData* image = project ? project->getImageData(1) : nullptr;
    if (!image)
        return false;
    image->setTexWidth(32);
    image->setTexHeight(32);
    return true;
}

GameParts movingFixtureGame(int objects, bool slopes)
{
    std::string parts = "[";
    // x runs from 48 to at most 2447, between the wall tiles that end at 32 and begin at 2528. y
    // stays at or below 615, above the highest platform top at 640.
    for (int i = 0; i < objects; ++i)
        parts += (i > 0 ? "," : "") + placedJson(100 + i, 1, 48 + (i * 37) % 2400, 16 + (i * 53) % 600);
    // A floor along the bottom, walls at both ends and a platform every 8 columns; with slopes,
    // ramps rise from the floor to every other platform and fall from the others' right ends.
    std::string tiles;
    // The comma depends on the text so far, not on a loop index, so the loops below can add tiles
    // in any order.
    auto addTile = [&tiles](int column, int row) { tiles += (tiles.empty() ? "" : ",") + tileJson(column, row); };
    for (int column = 0; column < 80; ++column)
        addTile(column, 29);
    // Stops at row 28 because the floor already holds both corners in row 29; another tile there
    // would repeat a key.
    for (int row = 0; row < 29; ++row) {
        addTile(0, row);
        addTile(79, row);
    }
    // Slopes and objects share one list of parts. Starting at 5000 keeps their ids apart for up to
    // 4900 objects.
    int slopeId = 5000;
    for (int column = 4; column < 76; column += 8) {
        // Integer division numbers the platforms from 0, so the rows go from 20 to 25 and start
        // again: columns 4 and 52 both get row 20.
        const int row = 20 + (column / 8) % 6;
        for (int width = 0; width < 3; ++width)
            addTile(column + width, row);
        if (!slopes)
            continue;
        // The floor's top is at 928; a platform's top at row * 32.
        const double top = row * 32.0;
        // A run as long as the height makes each ramp 45 degrees. Column 12 has row 21, top 672
        // and run 256, so its ramp climbs from (128, 928) to (384, 672), the platform's left edge.
        const double run = 928.0 - top;
        if ((column / 8) % 2 == 1)
            parts += "," + slopeJson(slopeId++, column * 32.0 - run, 928.0, column * 32.0, top);
        else
            parts += "," + slopeJson(slopeId++, (column + 3) * 32.0, top, (column + 3) * 32.0 + run, 928.0);
    }
    parts += "]";
    return runnerGame(parts, tiles);
}

} // namespace scenetest
