#include "SceneTestSupport.h"

#include "GameManager.h"
#include "animation/PlayerSprite.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

using namespace scenetest;

std::string writtenPictureFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
    return path.substr(5);
}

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
    const std::string log = actionLogText();
    EXPECT_NE(log.find("the picture of the image 1"), std::string::npos) << log;
    EXPECT_NE(log.find("the background picture of the scene 1"), std::string::npos) << log;
}
