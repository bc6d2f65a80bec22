// A still-image player: the composed position, scale and rotation it reports, motion switching
// and held frames; and the SpriteStudio player's data name and start frame.
#include "animation/ImagePlayer.h"
#include "animation/SSPlayer.h"
#include "SsbpFile.h"
#include "data/AnimationData.h"
#include "data/AnimationOnlyData.h"

#include "base/CCAutoreleasePool.h"
#include "scene/PrimitiveNode.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cstdio>
#include <unistd.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// Gives each test a player over two motions and a record of what it reports. The callbacks append
// to the vectors, so the size shows whether a call reported at all, and the last element holds the
// newest value.
class ImagePlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Motion 1 with a five-frame direction 4; motion 2 with a one-frame direction 4.
        const std::string fiveFrames = R"([{"id": 0, "frameCount300": 30, "alpha": 255}, {"id": 1, "frameCount300": 30},
            {"id": 2, "frameCount300": 30}, {"id": 3, "frameCount300": 30}, {"id": 4, "frameCount300": 30}])";
        // The frame list is spliced in between two raw strings. Each frame lasts 30/300 s, so
        // motion 1 runs 5 x 0.1 = 0.5 s, a length the test of held frames relies on.
        const std::string json = R"({"id": 1, "name": "Hero", "type": 0, "memo": "", "resourceInfoList": [],
            "motionList": [{"id": 1, "name": "Run", "infiniteLoop": true, "directionList": [{"id": 4, "name": "Down",
              "frameList": )" + fiveFrames + R"(}]},
             {"id": 2, "name": "Stand", "infiniteLoop": true, "directionList": [{"id": 4, "name": "Down",
              "frameList": [{"id": 0, "frameCount300": 30}]}]}]})";
        rapidjson::Document document;
        document.Parse(json.c_str());
        ASSERT_FALSE(document.HasParseError());
        animation = vexa::data::AnimationData::create(document);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use both
        // pointers without checking them again.
        ASSERT_NE(animation, nullptr);
        player = vexa::ImagePlayer::createWithAnimationData(animation, nullptr);
        ASSERT_NE(player, nullptr);
        // Attached after the player is made, so the vectors hold what the test's own calls cause.
        // The lambdas capture the fixture, so the player must not report once the fixture is gone.
        player->onPositionChanged = [this](float x, float y) { positions.push_back(cocos2d::Vec2(x, y)); };
        player->onScaleChanged = [this](float x, float y) { scales.push_back(cocos2d::Vec2(x, y)); };
        player->onRotationChanged = [this](float r) { rotations.push_back(r); };
    }
    // The objects made by the create functions are autoreleased and the fixture retains none of
    // them. Emptying the pool here lets them go while the fixture, which the callbacks point to,
    // still exists.
    void TearDown() override { cocos2d::PoolManager::getInstance()->getCurrentPool()->clear(); }

    // Borrowed pointers: they hold no reference and are good until TearDown empties the pool.
    vexa::data::AnimationData* animation = nullptr;
    vexa::ImagePlayer* player = nullptr;
    std::vector<cocos2d::Vec2> positions;
    std::vector<cocos2d::Vec2> scales;
    std::vector<float> rotations;
};

TEST_F(ImagePlayerTest, TheNodeTransformComposesWithTheFrameAndNeverMovesTheSprite)
{
    EXPECT_EQ(player->getType(), vexa::BasePlayer::kTypeImage);
    player->setPosition(100.0f, 50.0f);
    player->setOrigin(-16.0f, 32.0f);
    player->setOffset(4.0f, 6.0f);
    player->setCenter(2.0f, 2.0f);
    ASSERT_FALSE(positions.empty());
    // The parts add up along x, 100 - 16 + 4 + 2 = 90. Along y the origin adds while offset and
    // centre subtract, 50 + 32 - 6 - 2 = 74, so those two count downwards.
    EXPECT_EQ(positions.back(), cocos2d::Vec2(90.0f, 74.0f));
    EXPECT_EQ(player->getPosition(), cocos2d::Vec2(100.0f, 50.0f));
    // The qualified call bypasses the player's own getPosition and reads the position stored in
    // the sprite. The composed value reaches the outside through the callback instead.
    EXPECT_EQ(player->cocos2d::Sprite::getPosition(), cocos2d::Vec2::ZERO) << "the sprite itself stays";
    const size_t reported = positions.size();
    player->setOffset(4.0f, 6.0f);
    EXPECT_EQ(positions.size(), reported) << "an unchanged offset reports nothing";
    player->setInnerScale(2.0f, 1.0f);
    // Repeated with equal values on purpose: unlike an unchanged offset, an unchanged inner scale
    // is reported again.
    player->setInnerScale(2.0f, 1.0f);
    EXPECT_EQ(scales.size(), 2u) << "scales report every time";
    player->setScale(0.5f, 3.0f);
    // Outer and inner scale multiply per axis: 0.5 x 2 = 1 and 3 x 1 = 3. Rotations, below, add:
    // 90 - 45 = 45.
    EXPECT_EQ(scales.back(), cocos2d::Vec2(1.0f, 3.0f));
    player->setRotation(90.0f);
    player->setInnerRotation(-45.0f);
    EXPECT_EQ(rotations.back(), 45.0f);
}

TEST_F(ImagePlayerTest, SwitchingMotionsKeepsTheIgnoredFlagAndHeldFramesResumeFromTheirEnd)
{
    // The getter gives -1 both without a motion and with a motion that was never held, so this
    // value alone does not tell the two apart.
    EXPECT_EQ(player->getFixedFrameNo(), -1) << "no motion yet";
    player->play(1, 4, 0.0f);
    ASSERT_TRUE(player->isNowPlaying(1, 4));
    EXPECT_EQ(player->getFixedFrameNo(), -1) << "never held (-2) plus one";
    player->setFixedFrameNo(3);
    // The getter answers one more than the index that was set: 3 reads as 4, and the releasing
    // value -1 reads as 0.
    EXPECT_EQ(player->getFixedFrameNo(), 4);
    // Index 7 lies past the last frame, 4. The hold ends up on that last frame, as the play time
    // checked below shows: 0.5 s, not the 0.8 s that eight frames would take.
    player->setFixedFrameNo(7);
    player->setFixedFrameNo(-1);
    EXPECT_EQ(player->getFixedFrameNo(), 0);
    // Kept so that the motion can still be inspected after another one has replaced it as the
    // current motion.
    vexa::AnimationMotion* run = player->getCurrentAnimationMotion();
    // Playing the motion that is already current does not rewind it, even with 0 as the last
    // argument.
    player->play(1, 4, 0.0f); // keeps the position: the end of frame 4 (150/300 s)
    EXPECT_NEAR(run->getPlayTime(), 0.5f, 1e-5f);

    run->setIgnored(true);
    player->play(2, 4, 0.0f);
    EXPECT_TRUE(player->isNowPlaying(2, 4));
    EXPECT_FALSE(run->getIgnored()) << "the replaced motion's flag is cleared";
    EXPECT_TRUE(player->getCurrentAnimationMotion()->getIgnored()) << "and carried over";
    // Motion 9 is not in the data. The request is dropped and motion 2 stays current, so a wrong
    // id does not leave the player without a motion.
    player->play(9, 4, 0.0f);
    EXPECT_TRUE(player->isNowPlaying(2, 4)) << "an unknown motion changes nothing";
}

} // namespace

namespace {

TEST_F(ImagePlayerTest, TheDebugOutlineChildFitsTheSpriteAndCanBeHidden)
{
    EXPECT_EQ(player->getDebugNode(), nullptr);
    player->setVisibleDebugDisplay(false); // nothing to hide yet
    PrimitiveNode* outline = PrimitiveNode::createWithType(PrimitiveNode::kRectangle);
    ASSERT_NE(outline, nullptr);
    // The name is what makes this child the debug outline: getDebugNode finds it by that name, and
    // the player has no separate setter for it here.
    player->addChild(outline, 0, std::string(vexa::BasePlayer::DebugDisplayName));
    ASSERT_EQ(player->getDebugNode(), outline);
    player->setContentSize(cocos2d::Size(24.0f, 40.0f));
    player->play(1, 4, 0.0f);
    player->update(1.0f / 60.0f);
    // The starting values differ from the expected 0, 0, 24, 40, so the check fails if
    // getRectangle leaves one of them unwritten.
    float x = -1.0f, y = -1.0f, width = 0.0f, height = 0.0f;
    outline->getRectangle(&x, &y, &width, &height);
    EXPECT_EQ(cocos2d::Rect(x, y, width, height), cocos2d::Rect(0.0f, 0.0f, 24.0f, 40.0f));
    player->setVisibleDebugDisplay(false);
    EXPECT_FALSE(outline->isVisible());
}

TEST_F(ImagePlayerTest, TheDebugOutlineIsFoundHoweverItGotItsName)
{
    const std::string name(vexa::BasePlayer::DebugDisplayName);
    // Each row adds the same kind of child but names it at another moment. Lambdas without
    // captures convert to the plain function pointer in the table, which is why parent, child and
    // name are passed in.
    const struct {
        const char* how;
        void (*add)(cocos2d::Node* parent, cocos2d::Node* child, const std::string& name);
    } cases[] = {
        {"named on adding", [](cocos2d::Node* parent, cocos2d::Node* child, const std::string& n) { parent->addChild(child, 0, n); }},
        {"named before", [](cocos2d::Node* parent, cocos2d::Node* child, const std::string& n) {
             child->setName(n);
             parent->addChild(child);
         }},
        {"named after", [](cocos2d::Node* parent, cocos2d::Node* child, const std::string& n) {
             parent->addChild(child);
             child->setName(n);
         }},
    };
    for (const auto& c : cases) {
        // A new player for each row, since an outline left from the row before would carry the
        // same name and could be found in place of the new one.
        vexa::ImagePlayer* fresh = vexa::ImagePlayer::createWithAnimationData(animation, nullptr);
        ASSERT_NE(fresh, nullptr);
        // With this child in front, a lookup that just took the first child would fail.
        fresh->addChild(cocos2d::Node::create()); // an unnamed child first
        PrimitiveNode* outline = PrimitiveNode::createWithType(PrimitiveNode::kRectangle);
        c.add(fresh, outline, name);
        EXPECT_EQ(fresh->getDebugNode(), outline) << c.how;
    }
}

// The SpriteStudio player is made from its file alone here, without a project.
class FileSSPlayer : public vexa::SSPlayer {
public:
    using vexa::SSPlayer::buildMotions;
};

TEST(SSPlayerTest, HoldsItsDataByFileNameAndStartsWithinTheAnimation)
{
    // Folders are cut off at either kind of slash, whatever the platform. Of the extensions the
    // last one goes, so "chara.old.ssbp" keeps its ".old".
    const struct {
        const char* path;
        const char* name;
    } names[] = {
        { "animations/001/chara.ssbp", "chara" },
        { "animations\\001\\chara.ssbp", "chara" },
        { "chara.old.ssbp", "chara.old" },
    };
    for (const auto& c : names)
        EXPECT_EQ(vexa::SSPlayer::dataNameOf(c.path), c.name) << c.path;

    // Frames 3 to 5 of one animation, drawing nothing.
    tessal::SsbpData data;
    tessal::SsbpAnimation walk;
    walk.name = "pack/walk";
    walk.fps = 30;
    walk.startFrame = 3;
    // Holds one entry more than there are frames: entry i is where frame i's quads begin and the
    // next entry is where they end. Four zeros make three frames without quads, numbered 3, 4 and
    // 5 from startFrame.
    walk.frameStart = { 0, 0, 0, 0 };
    data.animations = { walk };
    // The process id keeps test runs going on at the same time from writing to each other's file.
    const std::string path = testing::TempDir() + "walk-" + std::to_string(getpid()) + ".ssbp";
    std::string error;
    ASSERT_TRUE(tessal::SsbpFile::write(path, data, &error)) << error;
    // A new object starts with one reference, owned by the test, and the release at the end gives
    // it back.
    auto* player = new FileSSPlayer();
    ASSERT_TRUE(player->init(path));
    EXPECT_EQ(player->getDataName()->getCString(), "walk-" + std::to_string(getpid()));
    const struct {
        int start;
        int frame;
    } starts[] = { { 4, 4 }, { 99, 5 }, { 0, 3 } };
    // Start frames use the animation's own numbering and are clamped to it: 4 stays 4, 99 becomes
    // the last frame, 5, and 0 the first, 3.
    for (const auto& c : starts) {
        ASSERT_TRUE(player->play("pack/walk", 0, c.start)) << c.start;
        EXPECT_EQ(player->getCurrentFrame(), c.frame) << c.start;
    }
    EXPECT_FALSE(player->play("pack/run", 0, 0)) << "an animation the file does not hold";
    player->release();
    std::remove(path.c_str());
}

// Playing a direction places the node's origin, the animation's own, where the canvas box of an
// image of the canvas's size would hold it, and gives the offset from the canvas's top-left
// corner to that origin, which the areas drawn over the canvas in the editor are moved by. The
// origin lies origin x pixels left of the box's right edge, as the preview places it.
TEST(SSPlayerTest, PlayingPlacesTheAnimationsOriginInItsCanvasBox)
{
    tessal::SsbpData data;
    tessal::SsbpAnimation still;
    still.name = "pack/still";
    still.frameStart = { 0, 0 };
    data.animations = { still };
    const std::string path = testing::TempDir() + "still-" + std::to_string(getpid()) + ".ssbp";
    std::string error;
    ASSERT_TRUE(tessal::SsbpFile::write(path, data, &error)) << error;
    // With a pivot (px, py) the origin is width x (0.5 - px), height x (0.5 - py): for 0, -0.375
    // on 100 x 80 that is 50, 70. The expected offset is originX - width, height - originY, here
    // 50 - 100 = -50 and 80 - 70 = 10.
    const struct {
        const char* what;
        int originX, originY;
        cocos2d::Vec2 offset;
    } cases[] = {
        { "pivot 0 -0.375", 50, 70, { -50, 10 } },
        { "pivot -0.5 0.5, the top-left corner", 100, 0, { 0, 80 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The name "pack/still" ties three things together: the animation in the file, its size
        // and origin in this resource, and the direction that plays it.
        const std::string resource = R"({"id": 1, "name": "Still", "filename": "still.sspj", "animationInfoList": [
            {"name": "pack/still", "imageWidth": 100, "imageHeight": 80, "originX": )" + std::to_string(c.originX)
            + R"(, "originY": )" + std::to_string(c.originY) + "}]}";
        const std::string animation = R"({"id": 1, "name": "Still", "type": 0, "memo": "", "resourceInfoList": [],
            "motionList": [{"id": 1, "name": "Play", "infiniteLoop": true, "directionList": [{"id": 1,
              "name": "Right", "animationName": "pack/still", "frameList": [{"id": 0, "frameCount300": 300}]}]}]})";
        rapidjson::Document resourceJson, animationJson;
        resourceJson.Parse(resource.c_str());
        animationJson.Parse(animation.c_str());
        vexa::data::AnimationOnlyData* file = vexa::data::AnimationOnlyData::create(resourceJson, testing::TempDir());
        vexa::data::AnimationData* still = vexa::data::AnimationData::create(animationJson);
        ASSERT_NE(file, nullptr);
        ASSERT_NE(still, nullptr);
        auto* player = new FileSSPlayer();
        ASSERT_TRUE(player->init(path));
        // Given before the direction is played, because the origin and the canvas size checked
        // below are those of this resource.
        player->setAnimationOnlyData(file);
        player->buildMotions(still, nullptr);
        // This overload takes the ids of a motion and a direction, not an animation's name as in
        // the test before.
        player->play(1, 1, 0.0f);
        EXPECT_EQ(player->getRect(), cocos2d::Rect(static_cast<float>(c.originX), static_cast<float>(c.originY), 100, 80));
        EXPECT_EQ(player->getOriginOffset(), c.offset);
        const cocos2d::Vec2 box = still->calcOriginPosition(cocos2d::Size(100, 80));
        // The x of the offset is negated and its y kept. In the first row the origin is the box
        // position plus (50, 10), in the second plus (0, 80).
        EXPECT_EQ(player->getOrigin(), box + cocos2d::Vec2(-c.offset.x, c.offset.y));
        player->release();
    }
    std::remove(path.c_str());
}

// A direction 85 frames long plays an animation as the editor's preview steps it: at the
// animation's own 30 frames a second, holding its first frame until the play time reaches it and
// its last one after it, and again from the start once the direction loops.
TEST(SSPlayerTest, StepsFramesAtTheAnimationsOwnRate)
{
    tessal::SsbpData data;
    const auto animation = [](const char* name, int startFrame, int frames) {
        tessal::SsbpAnimation made;
        made.name = name;
        made.fps = 30;
        made.startFrame = startFrame;
        // One entry more than frames, all zero: the animation has the right length and draws
        // nothing.
        made.frameStart.assign(static_cast<size_t>(frames) + 1, 0);
        return made;
    };
    // Frames 0 to 19 of 85, as Knight_bomb/Dribble; frames 20 to 40 of 60.
    data.animations = { animation("pack/dribble", 0, 20), animation("pack/late", 20, 21) };
    const std::string path = testing::TempDir() + "timing-" + std::to_string(getpid()) + ".ssbp";
    std::string error;
    ASSERT_TRUE(tessal::SsbpFile::write(path, data, &error)) << error;
    // A half frame is 1/60 s, and odd counts fall in the middle of a frame, away from rounding at
    // its edges. Half frame 31 shows 31 / 2 = 15. The direction lasts 850/300 s, or 170 half
    // frames, so 175 is 5 into the second round and shows frame 2. In "pack/late" the count also
    // starts at 0, so frame 20 is held until half frame 40.
    const struct {
        const char* animation;
        std::vector<std::pair<int, int>> halfFramesAndFrames; // play time in half frames, frame shown
    } cases[] = {
        { "pack/dribble", { { 1, 0 }, { 7, 3 }, { 31, 15 }, { 39, 19 }, { 41, 19 }, { 120, 19 }, { 169, 19 }, { 175, 2 } } },
        { "pack/late", { { 1, 20 }, { 39, 20 }, { 41, 20 }, { 61, 30 }, { 81, 40 }, { 121, 40 } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.animation);
        const std::string json = R"({"id": 1, "name": "Knight", "type": 0, "memo": "", "resourceInfoList": [],
            "motionList": [{"id": 1, "name": "Play", "infiniteLoop": true, "directionList": [{"id": 1, "name": "Right",
              "animationName": ")" + std::string(c.animation) + R"(", "frameList": [{"id": 0, "frameCount300": 850}]}]}]})";
        rapidjson::Document document;
        document.Parse(json.c_str());
        ASSERT_FALSE(document.HasParseError());
        vexa::data::AnimationData* knight = vexa::data::AnimationData::create(document);
        ASSERT_NE(knight, nullptr);
        auto* player = new FileSSPlayer();
        ASSERT_TRUE(player->init(path));
        player->buildMotions(knight, nullptr);
        player->play(1, 1, 0.0f);
        ASSERT_NE(player->getCurrentAnimation(), nullptr);
        int played = 0;
        for (const auto& [halfFrames, frame] : c.halfFramesAndFrames) {
            // The table holds absolute times but update takes the time passed, so each step is the
            // difference from the row before: 1, then 7 - 1 = 6 half frames.
            player->update(static_cast<float>(halfFrames - played) / 60.0f);
            played = halfFrames;
            EXPECT_EQ(player->getCurrentFrame(), frame) << halfFrames << " half frames";
        }
        player->release();
    }
    std::remove(path.c_str());
}

} // namespace
