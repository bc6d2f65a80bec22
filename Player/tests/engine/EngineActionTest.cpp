/*
 * Steps the action system frame by frame and compares opacity, position and callback counts with
 * exact values. The fixture puts one node into a running scene, and the tests start actions on it
 * and call the main loop with 0.25 s per frame. An action's first step counts no time, so a
 * one-second action needs five such frames, not four. The expected numbers throughout depend on
 * that extra frame.
 */
#include "2d/CCActionInstant.h"
#include "2d/CCActionInterval.h"
#include "2d/CCActionManager.h"
#include "2d/CCNode.h"

#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace cocos2d;

namespace {

// The node is created after runScene, as it is owned only by the autorelease pool until addChild
// retains it. The node pointer itself holds no reference.
class EngineAction : public enginetest::DirectorTest {
protected:
    void SetUp() override
    {
        DirectorTest::SetUp();
        Scene* scene = runScene(); // drains the pool: make the node afterwards
        node = Node::create();
        scene->addChild(node);
    }
    /** Steps n frames of 0.25 s and returns the node's opacity after each. */
    std::vector<int> opacities(int frames)
    {
        std::vector<int> seen;
        for (int i = 0; i < frames; ++i) {
            director->mainLoop(0.25f);
            seen.push_back(node->getOpacity());
        }
        return seen;
    }

    Node* node = nullptr;
};

} // namespace

TEST_F(EngineAction, FadeToGivesExactValuesAndTheFirstStepCountsNoTime)
{
    node->runAction(FadeTo::create(1.0f, 0));
    // Each step takes off 63.75 and the fraction is cut: 255, 191.25, 127.5, 63.75 and 0 become
    // the values listed.
    EXPECT_EQ(opacities(5), (std::vector<int>{255, 191, 127, 63, 0}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);

    // Starts from the 0 the first fade left. Half a second is two counted steps, plus the one at
    // no time.
    node->runAction(FadeIn::create(0.5f));
    EXPECT_EQ(opacities(3), (std::vector<int>{0, 127, 255}));
}

TEST_F(EngineAction, SequenceRunsInstantActionsOnceAtTheirPlace)
{
    int first = 0;
    int last = 0;
    node->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&first] { ++first; }),
                                     FadeOut::create(0.5f), CallFunc::create([&last] { ++last; }), nullptr));
    std::vector<int> firstCalls;
    std::vector<int> lastCalls;
    std::vector<int> seen;
    for (int frame = 0; frame < 7; ++frame) {
        director->mainLoop(0.25f);
        firstCalls.push_back(first);
        lastCalls.push_back(last);
        seen.push_back(node->getOpacity());
    }
    // Time stands at 0, 0.25 and 0.5 in the first three frames, so the delay ends in the third and
    // the first callback runs there. The fade is half done at 0.75 (127) and ends at 1.0, in the
    // same frame as the last callback. The two extra frames would expose a repeated call.
    EXPECT_EQ(firstCalls, (std::vector<int>{0, 0, 1, 1, 1, 1, 1}));
    EXPECT_EQ(seen, (std::vector<int>{255, 255, 255, 127, 0, 0, 0}));
    EXPECT_EQ(lastCalls, (std::vector<int>{0, 0, 0, 0, 1, 1, 1}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(EngineAction, SequenceOfInstantActionsRunsInOneStep)
{
    std::vector<int> calls;
    node->runAction(Sequence::create(CallFunc::create([&calls] { calls.push_back(1); }),
                                     CallFunc::create([&calls] { calls.push_back(2); }), nullptr));
    node->runAction(CallFunc::create([&calls] { calls.push_back(3); }));
    director->mainLoop(0.25f);
    // A second frame would add to the list if an instant action ran again.
    director->mainLoop(0.25f);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Sequence::create(Vector<FiniteTimeAction*>()), nullptr) << "an empty sequence is refused";
}

TEST_F(EngineAction, StoppingAllActionsFromInsideACallback)
{
    bool reachedEnd = false;
    // The callback removes the very sequence that is being stepped, along with the fade queued
    // behind it, so the action manager must survive losing both in the middle of its pass.
    node->runAction(Sequence::create(CallFunc::create([this] { node->stopAllActions(); }), DelayTime::create(1),
                                     CallFunc::create([&reachedEnd] { reachedEnd = true; }), nullptr));
    node->runAction(FadeOut::create(1));
    // Eight frames cover 1.75 s of counted time, enough for either one-second action to finish had
    // it survived.
    for (int frame = 0; frame < 8; ++frame) {
        director->mainLoop(0.25f);
    }
    EXPECT_FALSE(reachedEnd);
    EXPECT_EQ(node->getOpacity(), 255) << "the fade was removed before it stepped";
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(EngineAction, MovesStackWithEachOtherAndWithSetPosition)
{
    node->setPosition(100, 100);
    node->runAction(MoveBy::create(1.0f, Vec2(40, 0)));
    node->runAction(MoveBy::create(1.0f, Vec2(0, 20)));
    director->mainLoop(0.25f); // first step: progress 0
    director->mainLoop(0.25f);
    // A quarter of the way, the two moves have added 10 to x and 5 to y.
    EXPECT_EQ(node->getPosition(), Vec2(110, 105));
    node->setPosition(node->getPosition() + Vec2(0, 1000));
    for (int frame = 0; frame < 4; ++frame) {
        director->mainLoop(0.25f);
    }
    // Each move adds only its own change, so the jump of 1000 is kept: 100 + 40 and 100 + 20 +
    // 1000. The fourth frame comes after the end and must add nothing.
    EXPECT_EQ(node->getPosition(), Vec2(140, 1120));
}

TEST_F(EngineAction, TargetedActionWorksOnItsOwnTarget)
{
    Node* picture = Node::create();
    node->addChild(picture);
    bool finished = false;
    node->runAction(Sequence::create(TargetedAction::create(picture, FadeOut::create(0.5f)),
                                     CallFunc::create([&finished] { finished = true; }), nullptr));
    // Three frames reach exactly 0.5 s, where the fade ends and the callback follows in the same
    // step.
    for (int frame = 0; frame < 3; ++frame) {
        director->mainLoop(0.25f);
    }
    EXPECT_EQ(picture->getOpacity(), 0);
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_TRUE(finished);
}

TEST_F(EngineAction, ActionsOfANodeOutsideTheSceneWaitUntilItEnters)
{
    Node* outside = Node::create();
    outside->runAction(FadeOut::create(0.25f));
    director->mainLoop(0.25f);
    director->mainLoop(0.25f);
    EXPECT_EQ(outside->getOpacity(), 255);
    node->addChild(outside);
    // The wait outside the scene has not used up the first step: this frame still counts no time,
    // and the next one completes the 0.25 s fade.
    director->mainLoop(0.25f);
    director->mainLoop(0.25f);
    EXPECT_EQ(outside->getOpacity(), 0);
}

TEST_F(EngineAction, TagsClonesAndReverses)
{
    Action* tagged = FadeOut::create(1);
    tagged->setTag(7);
    node->runAction(tagged);
    EXPECT_EQ(node->getActionByTag(7), tagged);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);

    auto* move = MoveBy::create(1, Vec2(3, 4));
    node->setPosition(Vec2::ZERO);
    node->runAction(Sequence::create(move->clone(), move->reverse(), nullptr));
    // Five frames reach 1.0 s of the two-second sequence, where the reverse move has just begun
    // and has taken nothing back yet.
    for (int frame = 0; frame < 5; ++frame) {
        director->mainLoop(0.25f);
    }
    EXPECT_EQ(node->getPosition(), Vec2(3, 4)) << "half way: the forward move is done";
    for (int frame = 0; frame < 4; ++frame) {
        director->mainLoop(0.25f);
    }
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
}
