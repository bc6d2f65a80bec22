// What a scene layer offers the collision code around a moving rectangle.
#include "FixtureGame.h"

#include "collision/CollisionNode.h"
#include "collision/Slope.h"
#include "scene/SceneLayer.h"

using namespace scenetest;

namespace {

// The scene is 960 high: a scene y is 960 - y in the layer.
class LayerCollisionQueryTest : public SceneTest {};

} // namespace

TEST_F(LayerCollisionQueryTest, SlopesAreFoundWithinHalfAUnitOfTheSweptRectangle)
{
    // A slope from (100, 60) to (200, 160) in the layer.
    loadGame(runnerGame("[" + slopeJson(1, 100, 900, 200, 800) + "]", ""));
    ASSERT_NE(buildScene(1), nullptr);
    vexa::SceneLayer* layer = _scene->getSceneLayer(1);
    ASSERT_EQ(layer->getSlopeList()->count(), 1);
    const cocos2d::Vec2 none = cocos2d::Vec2::ZERO;

    EXPECT_EQ(layer->getCollisionSlopeList({200.4f, 100}, {240, 120}, none)->count(), 1)
        << "0.4 past the slope's right end";
    EXPECT_EQ(layer->getCollisionSlopeList({200.6f, 100}, {240, 120}, none)->count(), 0)
        << "0.6 past the slope's right end";
    EXPECT_EQ(layer->getCollisionSlopeList({260, 100}, {300, 120}, {70, 0})->count(), 1)
        << "the rectangle swept over the slope's end this tick";
}

TEST_F(LayerCollisionQueryTest, TheWallQueryForNoObjectFindsNothing)
{
    loadGame(runnerGame("[" + placedJson(5, 1, 100, 100) + "]", tileJson(3, 5)));
    ASSERT_TRUE(sizeRunnerImage());
    ASSERT_NE(buildScene(1), nullptr);
    tick(_scene, 1);
    int found = 0;
    _scene->updateWallCollision(nullptr, [&found](CollisionNode*) { ++found; });
    EXPECT_EQ(found, 0);
}
