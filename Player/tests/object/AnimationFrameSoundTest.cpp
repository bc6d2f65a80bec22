// A frame of a motion may start a sound effect or a voice of the project: it plays once, when
// the frame becomes the current one.
#include "../WavWriter.h"
#include "../scene/SceneTestSupport.h"

#include "animation/AnimationMotion.h"
#include "audio/AudioEngine.h"
#include "audio/AudioManager.h"
#include "data/MotionData.h"

#include <rapidjson/document.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

using namespace scenetest;
using cocos2d::experimental::AudioEngine;

namespace {

class AnimationFrameSoundTest : public SceneTest {
protected:
    void TearDown() override
    {
        AudioManager::purge();
        AudioEngine::end();
        SceneTest::TearDown();
    }
    // A sound record of the kind's list whose file lies in the test's folder.
    std::string soundList(const std::string& name)
    {
        const std::string path = tempFolder() + "/" + name + ".wav";
        std::ofstream(path, std::ios::binary) << test_support::wavFile(1.0f);
        return R"([{"id": 1, "name": ")" + name + R"(", "folder": false, "filename": ")" + path.substr(5) +
               R"(", "volume": 100}])";
    }
};

TEST_F(AnimationFrameSoundTest, AFramesSoundPlaysOnceAsTheFrameBecomesCurrent)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const struct {
        const char* kind;
        const char* member;
    } cases[] = {{"sound effect", R"("playSe": true, "playSeId": 1)"},
                 {"voice", R"("playVoice": true, "playVoiceId": 1)"}};
    for (const auto& c : cases) {
        GameParts game;
        game.ses = soundList("se");
        game.voices = soundList("voice");
        loadGame(game);
        if (!AudioEngine::lazyInit())
            GTEST_SKIP() << "no audio device (set SDL_AUDIODRIVER=dummy)";
        // A silent first frame, then the frame with the sound.
        rapidjson::Document json;
        json.Parse((R"({"id": 1, "name": "Call", "infiniteLoop": true, "directionList": [{"id": 1, "name": "All",
            "frameList": [{"id": 0, "frameCount300": 30}, {"id": 1, "frameCount300": 30, )" +
                    std::string(c.member) + "}]}]}")
                       .c_str());
        ASSERT_FALSE(json.HasParseError());
        vexa::AnimationMotion* motion = vexa::AnimationMotion::create(vexa::data::MotionData::create(json), nullptr);
        ASSERT_NE(motion, nullptr);
        motion->play(1);
        EXPECT_EQ(AudioEngine::getPlayingAudioCount(), 0) << c.kind << ": not on the first frame";
        // The update that reaches the frame makes it current; the next one shows it and sounds.
        motion->update(0.11f);
        ASSERT_EQ(motion->getFrameDataNo(), 1u);
        std::vector<int> playing;
        for (int i = 0; i < 3; ++i) {
            motion->update(0.01f);
            playing.push_back(AudioEngine::getPlayingAudioCount());
        }
        EXPECT_EQ(playing, (std::vector<int>{1, 1, 1})) << c.kind << ": once, not again while the frame stays";
        TearDown();
    }
}

} // namespace
