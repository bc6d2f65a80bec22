#include "IfCallFunc.h"
#include "Sequence.h"

#include "2d/CCActionInstant.h"
#include "2d/CCActionInterval.h"
#include "2d/CCNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/** Steps an action by hand the way the action manager does, until it is done or the frames run out. */
int runFrames(cocos2d::Action* action, int frames, float dt)
{
    int ran = 0;
    while (ran < frames && !action->isDone()) {
        action->step(dt);
        ++ran;
    }
    return ran;
}

} // namespace

// A call, a fade of one second, a gate and a call: the sequence waits at the gate without
// advancing its clock, asking the predicate once a frame, and ends in the frame it opens.
TEST(GatedSequence, WaitsAtTheGateAskingOncePerFrame)
{
    std::vector<std::string> log;
    int asked = 0;
    bool open = false;
    auto* node = cocos2d::Node::create();
    node->retain();
    auto* sequence = vexa::Sequence::create(
        cocos2d::CallFunc::create([&] { log.push_back("A"); }), cocos2d::FadeTo::create(1.0f, 0),
        vexa::IfCallFunc::create([&] {
            ++asked;
            return open;
        }),
        cocos2d::CallFunc::create([&] { log.push_back("B"); }), nullptr);
    ASSERT_NE(sequence, nullptr);
    sequence->retain();
    EXPECT_FLOAT_EQ(sequence->getDuration(), 1.0f);
    sequence->startWithTarget(node);

    sequence->step(0.25f); // the first tick only starts the clock
    EXPECT_EQ(log, std::vector<std::string>{"A"});
    runFrames(sequence, 4, 0.25f);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_FALSE(sequence->isDone());
    const int askedAtTheGate = asked;
    EXPECT_GE(askedAtTheGate, 1);

    for (int frame = 1; frame <= 5; ++frame) {
        sequence->step(0.25f);
        EXPECT_EQ(asked, askedAtTheGate + frame) << "one question per frame";
        EXPECT_FLOAT_EQ(sequence->getElapsed(), 1.0f) << "the clock stands while it waits";
    }
    EXPECT_EQ(log, std::vector<std::string>{"A"});
    open = true;
    sequence->step(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(sequence->isDone());
    sequence->release();
    node->release();
}

TEST(GatedSequence, InstantActionsAllRunInTheFirstUpdate)
{
    std::vector<int> ran;
    auto* node = cocos2d::Node::create();
    node->retain();
    cocos2d::Vector<cocos2d::FiniteTimeAction*> actions;
    for (int i = 0; i < 4; ++i)
        actions.pushBack(cocos2d::CallFunc::create([&ran, i] { ran.push_back(i); }));
    actions.insert(2, vexa::IfCallFunc::create([] { return true; }));
    auto* sequence = vexa::Sequence::create(actions);
    ASSERT_NE(sequence, nullptr);
    sequence->retain();
    sequence->startWithTarget(node);
    sequence->step(0.0f);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(sequence->isDone());
    sequence->release();
    node->release();
}

TEST(GatedSequence, FactoriesCloneAndReverse)
{
    EXPECT_EQ(vexa::Sequence::create(static_cast<cocos2d::FiniteTimeAction*>(nullptr), nullptr), nullptr);
    EXPECT_EQ(vexa::Sequence::create(cocos2d::Vector<cocos2d::FiniteTimeAction*>()), nullptr);

    auto* first = cocos2d::DelayTime::create(0.5f);
    auto* second = cocos2d::CallFunc::create([] {});
    auto* sequence = vexa::Sequence::create(first, second, nullptr);
    ASSERT_NE(sequence, nullptr);
    // Over the very same actions, in the same order.
    for (vexa::Sequence* copy : {sequence->clone(), sequence->reverse()}) {
        ASSERT_NE(copy, nullptr);
        EXPECT_FLOAT_EQ(copy->getDuration(), 0.5f);
    }

    // A predicate is asked once until the next update clears its answer; none answers false.
    int asked = 0;
    auto* gate = vexa::IfCallFunc::create([&] { return ++asked > 1; });
    EXPECT_FALSE(gate->execute());
    EXPECT_FALSE(gate->execute());
    EXPECT_EQ(asked, 1);
    gate->update(0.0f);
    EXPECT_TRUE(gate->execute());
    EXPECT_TRUE(gate->result());
    EXPECT_FALSE(vexa::IfCallFunc::create(nullptr)->execute());
    EXPECT_EQ(gate->clone()->result(), false);
}
