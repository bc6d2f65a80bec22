// Motion playback: loops, reverse play, fixed frames, fast-forward and the frame values handed
// to the player.
#include "animation/AnimationMotion.h"

#include "base/CCAutoreleasePool.h"
#include "base/CCDirector.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <string>
#include <vector>

namespace {

// Frames of the given lengths (1/300 s) with their alpha and interpolation.
std::string frames(const std::vector<int>& lengths, const std::vector<int>& alphas = {}, int interp = 0)
{
    // Frame ids equal their positions. The alpha list may be shorter than the lengths; frames
    // beyond its end get 255, so tests that do not look at alpha leave it out.
    std::string list;
    for (size_t i = 0; i < lengths.size(); ++i) {
        list += (i ? "," : "") + std::string("{\"id\": ") + std::to_string(i) +
                ", \"frameCount300\": " + std::to_string(lengths[i]) +
                ", \"alpha\": " + std::to_string(i < alphas.size() ? alphas[i] : 255) +
                ", \"interpType\": " + std::to_string(interp) + "}";
    }
    return "[" + list + "]";
}

// Builds motions from JSON with a single direction of id 4, which is why the tests call play(4).
// The objects stay in the autorelease pool until TearDown, so a test may use them to its end
// without retaining them.
class AnimationMotionTest : public ::testing::Test {
protected:
    // The flags are JSON members without a comma at either end. They must not be empty, because a
    // comma follows them directly.
    vexa::AnimationMotion* motion(const std::string& frameList, const std::string& flags)
    {
        rapidjson::Document json;
        json.Parse(("{\"id\": 1, \"name\": \"Run\", " + flags +
                    ", \"directionList\": [{\"id\": 4, \"name\": \"Down\", \"frameList\": " + frameList + "}]}")
                       .c_str());
        // EXPECT rather than ASSERT, since gtest's fatal assertions only work in functions that
        // return void.
        EXPECT_FALSE(json.HasParseError());
        auto* data = vexa::data::MotionData::create(json);
        EXPECT_NE(data, nullptr);
        vexa::AnimationMotion* m = vexa::AnimationMotion::create(data, nullptr);
        EXPECT_NE(m, nullptr);
        return m;
    }
    // The frame index after each step of dt.
    static std::vector<int> run(vexa::AnimationMotion* m, int steps, float dt)
    {
        // Indices are collected after the update, so the list starts with the frame reached by the
        // first step and not with the one play() starts on.
        std::vector<int> indices;
        for (int i = 0; i < steps; ++i) {
            m->update(dt);
            indices.push_back(static_cast<int>(m->getFrameDataNo()));
        }
        return indices;
    }
    // No main loop runs here to empty the pool between frames, so the motions of one test would
    // otherwise pile up into the next.
    void TearDown() override { cocos2d::PoolManager::getInstance()->getCurrentPool()->clear(); }
};

TEST_F(AnimationMotionTest, FiniteMotionsPlayTheirLoopsAndStopOnTheLastFrame)
{
    // A loop count of 0 plays once, just like 1. Each frame lasts 30/300 = 0.1 s, so steps of 0.11
    // s reach 0.11, 0.22 and then pass the end at 0.3, which gives frames 1, 2, 2.
    for (int loops : {0, 1}) {
        vexa::AnimationMotion* m = motion(frames({30, 30, 30}), "\"loopCount\": " + std::to_string(loops));
        m->play(4);
        EXPECT_EQ(run(m, 4, 0.11f), (std::vector<int>{1, 2, 2, 2})) << loops << " loops";
        EXPECT_TRUE(m->isAllAnimationFinished());
        EXPECT_TRUE(m->getReachedLastFrame());
        EXPECT_EQ(run(m, 1, 0.1f), (std::vector<int>{2})) << "stays on the last frame";
    }
    vexa::AnimationMotion* three = motion(frames({30, 30}), "\"loopCount\": 3");
    three->play(4);
    int wraps = 0;
    // Three passes of 0.2 s take about four steps of 0.15 s. The limit of 12 is there so that a
    // motion that never finishes fails the test instead of hanging it.
    for (int i = 0; i < 12 && !three->isAllAnimationFinished(); ++i) {
        three->update(0.15f);
        wraps += three->getReachedLastFrame() ? 1 : 0;
    }
    EXPECT_TRUE(three->isAllAnimationFinished());
    EXPECT_EQ(wraps, 3) << "two wraps and the final end";
}

TEST_F(AnimationMotionTest, InfiniteAndReversePlay)
{
    vexa::AnimationMotion* loop = motion(frames({30, 30}), "\"infiniteLoop\": true");
    loop->play(4);
    loop->update(0.25f); // 0.25 s of a 0.2 s motion lands at 0.05 s
    EXPECT_NEAR(loop->getPlayTime(), 0.05f, 1e-5f);
    EXPECT_TRUE(loop->getReachedLastFrame());
    EXPECT_FALSE(loop->isAllAnimationFinished());

    // One loop of a reversing motion is the way there and back. The times run 0.11, 0.22, 0.3
    // (clamped from 0.33), 0.19, 0.08 and 0, which are frames 1, 2, 2, 1, 0, 0.
    vexa::AnimationMotion* bounce = motion(frames({30, 30, 30}), "\"loopCount\": 1, \"reversePlay\": true");
    bounce->play(4);
    EXPECT_EQ(run(bounce, 6, 0.11f), (std::vector<int>{1, 2, 2, 1, 0, 0}));
    EXPECT_TRUE(bounce->isAllAnimationFinished());
    EXPECT_EQ(bounce->getPlayTime(), 0.0f) << "finished at the start";

    // The two ends are treated differently: 0.25 s is cut to the length of 0.2 s, and the next
    // step goes to 0.2 - 0.25 = -0.05 s, which is turned into 0.05 s.
    vexa::AnimationMotion* forever = motion(frames({30, 30}), "\"infiniteLoop\": true, \"reversePlay\": true");
    forever->play(4);
    forever->update(0.25f);
    EXPECT_NEAR(forever->getPlayTime(), 0.2f, 1e-5f) << "the turn at the end clamps to the length";
    forever->update(0.25f);
    EXPECT_NEAR(forever->getPlayTime(), 0.05f, 1e-5f) << "the bounce at the start mirrors the overshoot";
}

TEST_F(AnimationMotionTest, AFrameEndKeepsTheFrameAndAFixedFrameIsClamped)
{
    vexa::AnimationMotion* m = motion(frames({30, 30, 30}), "\"infiniteLoop\": true");
    m->play(4);
    m->update(0.1f);
    EXPECT_EQ(m->getFrameDataNo(), 0u) << "exactly on the frame's end";
    m->update(0.01f);
    EXPECT_EQ(m->getFrameDataNo(), 1u);
    // Index 5 lies past the last frame, so frame 2 is held. The play time stays at the 0.1 + 0.01
    // s reached before, although another 0.1 s is passed in.
    m->setFixedFrameNo(5);
    m->update(0.1f);
    EXPECT_EQ(m->getFrameDataNo(), 2u);
    EXPECT_NEAR(m->getPlayTime(), 0.11f, 1e-5f) << "a held motion does not move";
}

TEST_F(AnimationMotionTest, PlayingFromAPositionSkipsWholeEngineFrames)
{
    // The start position is reached in engine frames, so their length is set here: 0.5 s is 30
    // frames of 1/60 s. With 0.2 s for each motion frame, that falls in the third one.
    cocos2d::Director::getInstance()->setAnimationInterval(1.0 / 60.0);
    vexa::AnimationMotion* m = motion(frames({60, 60, 60}), "\"infiniteLoop\": true");
    m->play(4, 0.5f);
    EXPECT_NEAR(m->getPlayTime(), 0.5f, 1e-4f);
    EXPECT_EQ(m->getFrameDataNo(), 2u);
    m->play(4, 0.0f);
    EXPECT_EQ(m->getPlayTime(), 0.0f);
    m->play(99);
    EXPECT_FALSE(m->isRunning()) << "a missing direction leaves the motion stopped";
}

TEST_F(AnimationMotionTest, FrameValuesGoToTheCallbacksLinearOrCurved)
{
    // Half way between 255 and 0 is 127.5. Type 1 is linear and drops the fraction, type 2 is
    // curved and rounds it up.
    for (int interp : {1, 2}) {
        vexa::AnimationMotion* m = motion(frames({10, 10}, {255, 0}, interp), "\"infiniteLoop\": true");
        std::vector<int> alphas;
        m->alphaCallback = [&](uint8_t alpha) { alphas.push_back(alpha); };
        // play() and both updates report once each, which makes three values. The step of zero
        // time reports the position 5/10 through the first frame without moving on, and that third
        // value is the one checked.
        m->play(4);
        m->update(5.0f / 300.0f);
        m->update(0.0f);
        ASSERT_EQ(alphas.size(), 3u);
        EXPECT_EQ(alphas[2], interp == 1 ? 127 : 128) << "half way, truncated or rounded";
    }
    vexa::AnimationMotion* empty = motion("[]", "\"infiniteLoop\": true");
    int nullImages = 0;
    // Counts only reports with both a null image and an empty rectangle. Two are expected, one
    // from play() and one from update().
    empty->frameImageCallback = [&](cocos2d::SpriteFrame* frame, const cocos2d::Rect& rect) {
        nullImages += frame == nullptr && rect.equals(cocos2d::Rect::ZERO) ? 1 : 0;
    };
    empty->play(4);
    empty->update(0.1f);
    EXPECT_EQ(nullImages, 2) << "a direction without frames reports no image";
}

// Each field goes to its own callback, half way between the two frames' values.
TEST_F(AnimationMotionTest, EveryFrameFieldIsBlendedIntoItsCallback)
{
    // Every field derives from one base with its own factor or offset, so a value handed to the
    // wrong callback shows up. Alpha, the vertical scale and the vertical offset fall as the base
    // grows, the others rise.
    auto frame = [](int id, int base) {
        return "{\"id\": " + std::to_string(id) + ", \"frameCount300\": 10, \"interpType\": 1, \"alpha\": " +
               std::to_string(200 - base) + ", \"r\": " + std::to_string(base) + ", \"g\": " + std::to_string(base + 2) +
               ", \"b\": " + std::to_string(base + 4) + ", \"scalingX\": " + std::to_string(100 + base) +
               ", \"scalingY\": " + std::to_string(100 - base) + ", \"rotation\": " + std::to_string(base * 3) +
               ", \"offsetX\": " + std::to_string(base / 2) + ", \"offsetY\": " + std::to_string(-base / 2) +
               ", \"centerX\": " + std::to_string(base / 4) + ", \"centerY\": " + std::to_string(base / 5) + "}";
    };
    // With bases 0 and 40 the middle is easy to work out: green goes from 2 to 42 and reads 22,
    // the horizontal scale from 100 to 140 percent and reads 1.2, the rotation from 0 to 120 and
    // reads 60.
    vexa::AnimationMotion* m = motion("[" + frame(0, 0) + "," + frame(1, 40) + "]", "\"infiniteLoop\": true");
    std::vector<float> seen;
    // Alpha replaces the list while the other callbacks append to it, so only the last report
    // remains. This relies on alpha being reported first and fixes the order of the rest: colour,
    // scale, rotation, offset, centre.
    m->alphaCallback = [&](uint8_t alpha) { seen.assign({static_cast<float>(alpha)}); };
    m->colorCallback = [&](uint8_t r, uint8_t g, uint8_t b) { seen.insert(seen.end(), {float(r), float(g), float(b)}); };
    m->scaleCallback = [&](float x, float y) { seen.insert(seen.end(), {x, y}); };
    m->rotationCallback = [&](float r) { seen.push_back(r); };
    m->offsetCallback = [&](float x, float y) { seen.insert(seen.end(), {x, y}); };
    m->centerCallback = [&](float x, float y) { seen.insert(seen.end(), {x, y}); };
    m->play(4);
    m->update(5.0f / 300.0f);
    m->update(0.0f);
    // Colour bytes are truncated: 200 to 160 reads 179.
    const std::vector<float> halfWay = {179.0f, 20.0f, 22.0f, 24.0f, 1.2f, 0.8f, 60.0f, 10.0f, -10.0f, 5.0f, 4.0f};
    // Fatal on a mismatch, because the loop below indexes seen by the length of halfWay.
    ASSERT_EQ(seen.size(), halfWay.size());
    for (size_t i = 0; i < halfWay.size(); ++i)
        EXPECT_FLOAT_EQ(seen[i], halfWay[i]) << "value " << i;
}

} // namespace
