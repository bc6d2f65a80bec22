// The area of a timeline at a moment of its direction: keyframes in force, linear and curved
// moves between them, and areas switched off.
#include "animation/AnimationTimeline.h"

#include "base/CCAutoreleasePool.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <string>

namespace {

// A keyframe: frame, x, y, width, height, valid, interpolation, back side.
std::string key(int frame, double x, double y, double w, double h, bool valid = true, int interp = 0,
                bool back = false)
{
    return "{\"frame\": " + std::to_string(frame) + ", \"x\": " + std::to_string(x) + ", \"y\": " + std::to_string(y) +
           ", \"width\": " + std::to_string(w) + ", \"height\": " + std::to_string(h) +
           ", \"valid\": " + (valid ? "true" : "false") + ", \"interpType\": " + std::to_string(interp) +
           ", \"backside\": " + (back ? "true" : "false") + "}";
}

class AnimationTimelineTest : public ::testing::Test {
protected:
    vexa::AnimationTimeline* timeline(const std::string& keys)
    {
        rapidjson::Document json;
        json.Parse(("{\"id\": 1, \"name\": \"Wall\", \"timelineType\": 0, \"areaList\": [" + keys + "]}").c_str());
        auto* info = vexa::data::TimelineInfoData::create(json);
        EXPECT_NE(info, nullptr);
        return vexa::AnimationTimeline::create(info);
    }
    void TearDown() override { cocos2d::PoolManager::getInstance()->getCurrentPool()->clear(); }
};

TEST_F(AnimationTimelineTest, TheKeyframeInForceGivesTheArea)
{
    vexa::AnimationTimeline* t = timeline(key(10, 1, 2, 3, 4, true, 0, true) + "," + key(20, 5, 6, 7, 8) + "," +
                                          key(20, 9, 9, 9, 9) + "," + key(30, 0, 0, 1, 1, false));
    const struct {
        int time300;
        cocos2d::Rect rect;
        bool back;
    } cases[] = {
        {49, cocos2d::Rect::ZERO, false},          // frame 9: before the first keyframe
        {50, cocos2d::Rect(1, 2, 3, 4), true},     // frame 10
        {99, cocos2d::Rect(1, 2, 3, 4), true},     // frame 19
        {100, cocos2d::Rect(9, 9, 9, 9), false},   // frame 20: the later of two keyframes on one frame
        {150, cocos2d::Rect::ZERO, false},         // frame 30: switched off
        {5000, cocos2d::Rect::ZERO, false},
    };
    for (const auto& c : cases) {
        t->update(c.time300);
        EXPECT_EQ(t->getRect(), c.rect) << "at " << c.time300;
        EXPECT_EQ(t->getBackSide(), c.back) << "at " << c.time300;
    }
    vexa::AnimationTimeline* last = timeline(key(0, 1, 1, 1, 1) + "," + key(10, 4, 4, 4, 4, true, 1));
    last->update(9999);
    EXPECT_EQ(last->getRect(), cocos2d::Rect(4, 4, 4, 4)) << "the last keyframe stays, linear or not";
    // An area set from outside is worked out again by the next update, of the same frame too.
    last->setRect(cocos2d::Rect(7, 7, 7, 7));
    last->setBackSide(true);
    last->update(9998);
    EXPECT_EQ(last->getRect(), cocos2d::Rect(4, 4, 4, 4));
    EXPECT_FALSE(last->getBackSide());
}

TEST_F(AnimationTimelineTest, LinearAreasMoveTowardTheNextKeyframeEvenOneThatSwitchesOff)
{
    vexa::AnimationTimeline* t = timeline(key(10, 0, 5, 10, 10, true, 1) + "," + key(20, 100, 5, 30, 10, false));
    for (int time300 : {75, 79}) {
        t->update(time300);
        EXPECT_EQ(t->getRect(), cocos2d::Rect(50, 5, 20, 10)) << "half way at " << time300;
    }
    t->update(100);
    EXPECT_EQ(t->getRect(), cocos2d::Rect::ZERO);
}

TEST_F(AnimationTimelineTest, CurvesPassThroughTheKeyframes)
{
    vexa::AnimationTimeline* two = timeline(key(0, 0, 0, 0, 0, true, 2) + "," + key(10, 100, 0, 0, 0, true, 2));
    two->update(25); // frame 5: two points make a straight line
    EXPECT_NEAR(two->getRect().origin.x, 50.0f, 1e-3f);
    vexa::AnimationTimeline* four = timeline(key(0, 0, 0, 0, 0, true, 2) + "," + key(10, 10, 0, 0, 0, true, 2) + "," +
                                             key(20, 40, 0, 0, 0, true, 2) + "," + key(30, 40, 0, 0, 0, true, 2));
    four->update(50); // frame 10: exactly on a keyframe
    EXPECT_NEAR(four->getRect().origin.x, 10.0f, 1e-3f);
    four->update(75); // between 10 and 40
    EXPECT_GT(four->getRect().origin.x, 10.0f);
    EXPECT_LT(four->getRect().origin.x, 40.0f);
    four->update(200);
    EXPECT_NEAR(four->getRect().origin.x, 40.0f, 1e-3f) << "no keyframe after the last: its own value";
    vexa::AnimationTimeline* odd = timeline(key(0, 1, 2, 3, 4, true, 7, true));
    odd->update(0);
    EXPECT_EQ(odd->getRect(), cocos2d::Rect::ZERO) << "an unknown interpolation gives no area";
    EXPECT_TRUE(odd->getBackSide());
}

} // namespace
