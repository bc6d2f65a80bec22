// Animations: motions, the direction shown for each facing, effect animations and frames.
#include "DataTestSupport.h"

#include "data/AnimationData.h"
#include "data/FrameData.h"

#include <gtest/gtest.h>

using namespace vexa::data;

namespace {

// Facing bits: 2 down-left, 4 down, 8 down-right, 16 left, 64 right, 128 up-left, 256 up, 512 up-right.
MotionData* motion(const char* directions)
{
    // Wraps a JSON array, given as text, into a whole motion record: "[]" becomes a motion with id
    // 1 and an empty direction list.
    return MotionData::create(datatest::parse(std::string(R"({"id": 1, "directionList": )") + directions + "}"));
}

// The choice goes in steps: a drawn direction that shares a bit with the wanted facing, a
// generated one, a drawn neighbour, the direction of the shown facing, and last the first drawn
// one. The neighbour search is left out when the shown facing is itself a neighbour that has a
// direction.
TEST(MotionData, ChoosesTheDirectionShownForAFacing)
{
    const char* downThenRight = R"([{"id": 1, "directionBit": 4}, {"id": 2, "directionBit": 64}])";
    const char* downAndGenerated = R"([{"id": 1, "directionBit": 4}, {"id": 2, "autoGeneration": true}])";
    const char* onlyGenerated = R"([{"id": 1, "autoGeneration": true}])";
    // Up stands first in this list and left second, with ids 1 and 2, so the expected id tells
    // which neighbour was tried first.
    const char* leftAndUp = R"([{"id": 1, "directionBit": 256}, {"id": 2, "directionBit": 16}])";
    const struct {
        const char* directions;
        // wanted is a mask and may hold several bits: 64 | 4 fits both drawn directions, and the
        // first in the list wins.
        int wanted;
        int fallback;
        int expectedId; // 0: none
    } cases[] = {
        { downThenRight, 4, 0, 1 },   // drawn for the facing
        { downThenRight, 64 | 4, 0, 1 }, // the first drawn one that shares a bit
        { downThenRight, 128, 0, 1 }, // no neighbour (up, left): the first drawn direction
        { downThenRight, 8, 0, 1 },   // down-right: down is the first neighbour
        { downThenRight, 512, 0, 2 }, // up-right: right is the first neighbour
        { downThenRight, 2, 4, 1 },   // the shown facing keeps down-left as down: no neighbour search
        { downThenRight, 2, 64, 1 },  // neighbours of down-left: left, then down
        { downThenRight, 128, 64, 2 }, // no neighbour; the direction of the shown facing
        { downAndGenerated, 64, 0, 2 }, // a generated direction before any neighbour
        { onlyGenerated, 256, 0, 1 },
        { leftAndUp, 128, 0, 1 },     // up-left: up before left
        { "[]", 4, 4, 0 },
    };
    for (const auto& c : cases) {
        DirectionData* chosen = motion(c.directions)->getDirectionDataByDirectionBit(c.wanted, c.fallback);
        // No direction is turned into 0, so that cases with and without a result can share one
        // table.
        EXPECT_EQ(chosen ? static_cast<int>(chosen->getId()) : 0, c.expectedId)
            << c.directions << " wanted " << c.wanted << " fallback " << c.fallback;
    }
    // A motion without any directionList has to answer like one with an empty list.
    EXPECT_EQ(MotionData::create(datatest::parse(R"({"id": 1})"))->getDirectionDataByDirectionBit(4, 0), nullptr);
}

// The record has no motionList. Motion 1 with direction 1 is made from the animation's own name,
// frame count, loop flag, resource and frames, so that effects can be read through the same calls
// as other animations.
TEST(AnimationData, EffectAnimationShowsAllFramesThroughOneMotion)
{
    AnimationData* effect = AnimationData::create(datatest::parse(R"({"id": 2, "name": "Spark", "type": 1,
        "frameCount300": 90, "infiniteLoop": true, "resourceInfo": {"id": 3, "image": true},
        "frameList": [{"id": 0}, {"id": 1}]})"));
    ASSERT_EQ(effect->getMotionList()->count(), 1u);
    MotionData* single = effect->getMotionData(1);
    ASSERT_NE(single, nullptr);
    EXPECT_STREQ(single->getName(), "Spark");
    EXPECT_EQ(single->getDispFrameCount300(), 90);
    EXPECT_TRUE(single->getInfiniteLoop());
    DirectionData* direction = effect->getDirectionData(1, 1);
    ASSERT_NE(direction, nullptr);
    EXPECT_EQ(direction->getFrameList()->count(), 2u);
    EXPECT_EQ(direction->getResourceInfoId(), 3);
    // The made direction also answers for a facing, here up-right, although the record names no
    // direction bits.
    EXPECT_EQ(single->getDirectionDataByDirectionBit(512, 0), direction);
}

TEST(AnimationData, LooksUpMotionsAndResourceInfos)
{
    AnimationData* normal = AnimationData::create(datatest::parse(R"({"id": 1, "type": 0,
        "resourceInfoList": [{"id": 4, "image": true}, {"id": 2}], "motionList": [{"id": 5}]})"));
    // -1 asks for the first entry in list order, which is id 4 here and not the lowest id.
    EXPECT_EQ(normal->getResourceInfoData(-1)->getId(), 4u);
    EXPECT_EQ(normal->getResourceInfoData(2)->getId(), 2u);
    EXPECT_EQ(normal->getResourceInfoData(9), nullptr);
    EXPECT_NE(normal->getMotionData(5), nullptr);
    // Motion 5 exists but has no directions, so the lookup gives null at its second step.
    EXPECT_EQ(normal->getDirectionData(5, 1), nullptr);

    AnimationData* particle = AnimationData::create(datatest::parse(R"({"id": 3, "type": 2,
        "particleList": [{"id": 1, "description": "puff", "emitterMode": 1}]})"));
    // A particle animation gets no motion made for it, unlike the effect type.
    EXPECT_EQ(particle->getMotionData(1), nullptr);
    EXPECT_EQ(particle->getParticleList()->count(), 1u);
    AnimationData* folder = AnimationData::create(datatest::parse(R"({"id": 4, "folder": true, "motionList": [{"id": 1}]})"));
    // The folder flag wins over the content: the motion in the record is not found.
    EXPECT_EQ(folder->getMotionData(1), nullptr);
    AnimationData* empty = AnimationData::create(datatest::parse(R"({"id": 5, "type": 0, "resourceInfoList": []})"));
    // With an empty list there is no first entry, so -1 gives null as well.
    EXPECT_EQ(empty->getResourceInfoData(-1), nullptr);
}

// For a picture of 32 x 48, type 1 gives half of both sides, (-16, 24), and type 2 half the width
// and the full height, (-16, 48). Type 3 takes the record's own point with x negated. A missing or
// unknown type gives no offset.
TEST(AnimationData, OriginOffsetForEachOriginType)
{
    const struct {
        const char* json;
        float x;
        float y;
    } cases[] = {
        { R"({"type": 0})", 0, 0 },
        { R"({"type": 0, "originType": 1})", -16, 24 },
        { R"({"type": 0, "originType": 2})", -16, 48 },
        { R"({"type": 1, "originType": 3, "originX": 5, "originY": 7})", -5, 7 },
        { R"({"type": 0, "originType": 9})", 0, 0 },
    };
    for (const auto& c : cases) {
        cocos2d::Vec2 origin = AnimationData::create(datatest::parse(c.json))->calcOriginPosition(cocos2d::Size(32, 48));
        EXPECT_FLOAT_EQ(origin.x, c.x) << c.json;
        EXPECT_FLOAT_EQ(origin.y, c.y) << c.json;
    }
}

TEST(DirectionData, TimelinesAndKeyframes)
{
    DirectionData* direction = DirectionData::create(datatest::parse(R"({"id": 1, "timelineInfoList": [{"id": 7,
        "areaList": [{"frame": 0}, {"frame": 4, "valid": true}]}]})"));
    TimelineInfoData* timeline = direction->getTimelineInfoData(7);
    ASSERT_NE(timeline, nullptr);
    // The argument is the place in the list, not the frame number: entry 1 is the keyframe at
    // frame 4. Places outside the list give null at both ends.
    EXPECT_EQ(timeline->getAreaData(1)->getFrame(), 4);
    EXPECT_EQ(timeline->getAreaData(2), nullptr);
    EXPECT_EQ(timeline->getAreaData(-1), nullptr);
    // A keyframe that cannot be read spoils its timeline and so the direction.
    EXPECT_EQ(DirectionData::create(datatest::parse(R"({"id": 1, "timelineInfoList": [{"id": 7, "areaList": [5]}]})")),
        nullptr);
}

// Values above 255 wrap instead of being clamped: 256 becomes 0 and 511 becomes 255. Scaling is
// given in percent, so 50 reads as 0.5.
TEST(FrameData, ColoursKeepTheLowEightBits)
{
    FrameData* frame = FrameData::create(datatest::parse(R"({"alpha": 256, "r": 255, "g": 511,
        "scalingX": 100, "scalingY": 50, "offsetX": 2})"));
    EXPECT_EQ(frame->getAlpha(), 0);
    EXPECT_EQ(frame->getColor().g, 255);
    EXPECT_FLOAT_EQ(frame->getScale().y, 0.5f);
    EXPECT_FLOAT_EQ(frame->getOffset().x, 2.0f);
    // Frames always carry every member, so a missing one reads as 0.
    EXPECT_EQ(frame->getPlaySeId(), 0);
}

// compareImage returns true when the sources differ, so comparing with null is true and comparing
// a record with itself is false.
TEST(ResourceInfoData, ComparesPictureSources)
{
    ResourceInfoData* image1 = ResourceInfoData::create(datatest::parse(R"({"id": 1, "image": true, "imageId": 1})"));
    ResourceInfoData* image2 = ResourceInfoData::create(datatest::parse(R"({"id": 2, "image": true, "imageId": 2})"));
    // It has the same imageId as image1 but no image flag, and that alone makes the two differ.
    ResourceInfoData* only1 = ResourceInfoData::create(datatest::parse(R"({"id": 3, "imageId": 1, "hdivCount": 4})"));
    EXPECT_TRUE(image1->compareImage(nullptr));
    EXPECT_TRUE(image1->compareImage(only1));
    EXPECT_TRUE(image1->compareImage(image2));
    EXPECT_FALSE(image1->compareImage(image1));
    EXPECT_EQ(only1->getHDivCount(), 4u);
}

} // namespace
