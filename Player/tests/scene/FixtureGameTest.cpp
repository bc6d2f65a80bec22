/*
 * Checks that the fixture game is repeatable although its links depend on chance: two fresh plays
 * of 120 frames must leave the 40 objects in the same places. It also requires that they moved,
 * because two idle runs would agree as well.
 */
#include "FixtureGame.h"

#include "Random.h"
#include "object/Object.h"
#include "scene/SceneLayer.h"

#include <vector>

using namespace scenetest;

namespace {

class FixtureGameTest : public SceneTest {
protected:
    // Plays the fixture game from a fresh start and answers every object's position.
    std::vector<cocos2d::Vec2> play(int frames)
    {
        loadGame(fixtureGame(40));
        vexa::Scene* scene = buildScene(1);
        EXPECT_NE(scene, nullptr);
        // A fatal assertion cannot be used in a function that returns a value; the empty result
        // fails the caller's size check instead.
        if (!scene)
            return {};
        tick(scene, frames);
        std::vector<cocos2d::Vec2> positions;
        cocos2d::__Array* objects = scene->getObjectAll(vexa::SceneLayer::kTypeScene);
        for (ssize_t i = 0; i < objects->count(); ++i)
            positions.push_back(static_cast<vexa::Object*>(objects->getObjectAtIndex(i))->getPosition());
        return positions;
    }
};

} // namespace

TEST_F(FixtureGameTest, PlaysTheSameWayEveryRun)
{
    const std::vector<cocos2d::Vec2> first = play(120);
    ASSERT_EQ(first.size(), 40u);
    const std::vector<cocos2d::Vec2> second = play(120);
    EXPECT_EQ(first, second);
    // The programs did run: objects left their placements.
    int moved = 0;
    for (const cocos2d::Vec2& position : first) {
        bool placed = false;
        // Compares with all the placements, so the order of the scene's object list does not
        // matter.
        for (int i = 0; i < 40 && !placed; ++i)
            placed = position == cocos2d::Vec2(16 + (i * 37) % 2400, 16 + (i * 53) % 900);
        moved += placed ? 0 : 1;
    }
    EXPECT_EQ(moved, 40);
}
