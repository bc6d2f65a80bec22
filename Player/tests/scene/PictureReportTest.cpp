/*
 * Feeds the player pictures that cannot be decoded, GIFs that ask for too much memory and a GIF
 * tileset, and checks what the user is told and what is still shown. Files are written under /tmp,
 * named in the game's JSON without that prefix, and loaded through sprites, scene backgrounds or
 * tile maps while the error stream is captured. Each capture has to be ended before the next one
 * starts.
 */
#include "SceneTestSupport.h"

#include "../GifWriter.h"
#include "GameManager.h"
#include "animation/GifAnimation.h"
#include "animation/PlayerSprite.h"
#include "2d/CCSpriteBatchNode.h"
#include "scene/SceneLayer.h"
#include "scene/TileMap.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

using namespace scenetest;

// The temporary stream closes at the end of its statement, so the file is complete when the name
// is returned. The five characters cut off are "/tmp/", which the expected messages put back; a
// path outside that folder would be cut wrongly.
std::string writtenPictureFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
    return path.substr(5);
}

// A log that does not exist reads as an empty string, so a missing log fails the searches below
// instead of stopping the test.
std::string actionLogText()
{
    std::ifstream in(GameManager::getInstance()->getActionLogPath());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// An object's picture and a scene's background that cannot be decoded show nothing: the user is
// told which file and why, on the error stream and in the action log.
TEST_F(SceneTest, APictureThatCannotBeDecodedIsToldWithTheFileAndTheReason)
{
    // The two files fail at different stages. This one has no picture signature and is told as
    // "not a picture"; the next starts with the eight signature bytes of a PNG, is taken for one,
    // and fails in decoding.
    const std::string text = writtenPictureFile(tempFolder() + "/notes.png", "these are no pixels");
    const std::string broken =
        writtenPictureFile(tempFolder() + "/broken.png", std::string("\x89PNG\r\n\x1a\n", 8) + "truncated");
    GameManager::getInstance()->setSaveFolderPath(tempFolder() + "/save/");
    GameParts game;
    game.images = R"([{"id": 1, "name": "Hero", "filename": ")" + text + R"(", "folder": false},
                      {"id": 2, "name": "Sky", "filename": ")" + broken + R"(", "folder": false}])";
    game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "Front"})", "[]",
                                  R"("setBgImageFlag": true, "bgImageId": 2, "bgImagePlacement": 0)") + "]";
    loadGame(game);

    testing::internal::CaptureStderr();
    EXPECT_EQ(vexa::PlayerSprite::create(1, 255, 0.0f), nullptr);
    std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("Could not read \"/tmp/" + text + "\": the picture of the image 1: not a picture"),
              std::string::npos) << told;

    testing::internal::CaptureStderr();
    ASSERT_NE(buildScene(1), nullptr) << "a broken background stops the scene";
    told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("Could not read \"/tmp/" + broken
                        + "\": the background picture of the scene 1: the picture cannot be decoded"),
              std::string::npos) << told;
    // Read after both failures, so one text has to hold both messages: a later entry must not
    // replace an earlier one.
    const std::string log = actionLogText();
    EXPECT_NE(log.find("the picture of the image 1"), std::string::npos) << log;
    EXPECT_NE(log.find("the background picture of the scene 1"), std::string::npos) << log;
}

// GIF headers are outside input: a canvas too large for memory, or more frames of a large canvas
// than memory holds, is refused with the file named before any bitmap is made.
TEST_F(SceneTest, AGifAskingForTooMuchMemoryIsRefusedWithItsReason)
{
    using test_support::EncodedFrame;
    const EncodedFrame dot {10, -1, 0, 0, 1, 1, {1}};
    struct Case {
        const char* name;
        int width, height, frames;
        const char* reason;
    };
    // At 4 bytes a pixel a 4096 x 4096 frame takes 64 MiB, so 16 frames fill 1024 MiB exactly and
    // the 17th goes over. The strip of 16385 x 1 needs only about 64 KiB: it is refused for the
    // length of its side, not for its area.
    const Case cases[] = {
        {"huge-canvas", 65535, 65535, 1, "the GIF canvas of 65535 x 65535 pixels is empty or too large"},
        {"long-strip", 16385, 1, 1, "the GIF canvas of 16385 x 1 pixels is empty or too large"},
        {"many-frames", 4096, 4096, 17, "the GIF animation's frames need more than 1024 MiB"},
    };
    GameManager::getInstance()->setSaveFolderPath(tempFolder() + "/save/");
    for (const Case& c : cases) {
        const std::string file = test_support::writeGif(c.name, c.width, c.height, 0,
                                                        std::vector<EncodedFrame>(static_cast<size_t>(c.frames), dot));
        // Declared anew in each round, so a reason left from the case before cannot pass for this
        // one's.
        std::string problem;
        EXPECT_EQ(vexa::GifAnimation::create(file, &problem), nullptr) << c.name;
        EXPECT_EQ(problem, c.reason) << c.name;
        std::remove(file.c_str());
    }
    // As a scene's background the refusal is told with the file's name.
    const std::string huge = test_support::writeGif("huge-background", 65535, 65535, 0, {dot});
    GameParts game;
    game.images = R"([{"id": 2, "name": "Sky", "filename": ")" + huge.substr(5) + R"(", "folder": false}])";
    game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "Front"})", "[]",
                                  R"("setBgImageFlag": true, "bgImageId": 2, "bgImagePlacement": 0)") + "]";
    loadGame(game);
    testing::internal::CaptureStderr();
    buildScene(1);
    const std::string told = testing::internal::GetCapturedStderr();
    // The search stops at "the GIF canvas": the rest of the reason is compared in full in the
    // cases above.
    EXPECT_NE(told.find("Could not read \"" + huge + "\": the background picture of the scene 1: the GIF canvas"),
              std::string::npos) << told;
    std::remove(huge.c_str());
}

// A GIF tileset's picture is decoded once for every tile map that cuts tiles from it: two layers'
// tiles share one texture, and a picture whose frames would not fit in memory together (as here)
// shows its first frame.
TEST_F(SceneTest, AGifTilesetIsDecodedOnceFromItsFirstFrame)
{
    using test_support::EncodedFrame;
    const EncodedFrame dot {10, -1, 0, 0, 1, 1, {2}};
    // Each frame takes 2048 x 2048 x 4 bytes = 16 MiB, so 80 frames would need 1280 MiB and be
    // refused as an animation. The first frame alone fits easily.
    const std::string gif = test_support::writeGif("gif-tileset", 2048, 2048, 0, std::vector<EncodedFrame>(80, dot));
    GameParts game;
    game.images = R"([{"id": 1, "name": "Tiles", "filename": ")" + gif.substr(5) + R"(", "folder": false}])";
    // One tile across and one down: the tile is the whole picture, and both layers place it at
    // 0,0.
    game.tilesets = R"([{"id": 1, "name": "Ground", "folder": false, "tilesetType": 0, "imageId": 1,
                        "horzTileCount": 1, "vertTileCount": 1, "wallSetting": [15], "tileData": {}}])";
    const std::string tile = R"("tile": {"0,0": {"tilesetId": 1, "x": 0, "y": 0}})";
    game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "Back", )" + tile + R"(}, "layer2": {"name": "Front", )" +
                                         tile + "}") + "]";
    loadGame(game);
    testing::internal::CaptureStderr();
    vexa::Scene* scene = buildScene(1);
    const std::string told = testing::internal::GetCapturedStderr();
    ASSERT_NE(scene, nullptr);
    // The limit on frames must not be told as an error here, since a tileset needs just one of
    // them.
    EXPECT_EQ(told.find("Could not read"), std::string::npos) << told;
    std::vector<cocos2d::Texture2D*> textures;
    for (int layerId : {1, 2}) {
        auto* maps = scene->getSceneLayer(layerId)->getTileMapList();
        ASSERT_EQ(maps->count(), 1);
        auto* map = static_cast<vexa::TileMap*>(maps->getObjectAtIndex(0));
        // The batch node's name ends in the tileset's id. The cast gives null for a missing child
        // as well as for one of another type.
        auto* tileset = dynamic_cast<cocos2d::SpriteBatchNode*>(map->getChildByName("tileset1"));
        ASSERT_NE(tileset, nullptr) << "the tiles of layer " << layerId << " are drawn";
        textures.push_back(tileset->getTexture());
    }
    // Compares pointers: two equal textures decoded separately would fail.
    EXPECT_EQ(textures[0], textures[1]);
    EXPECT_EQ(textures[0]->getPixelsWide(), 2048);
    std::remove(gif.c_str());
}
