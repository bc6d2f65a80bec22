// An object straddling the left or right edge of a horizontally looping scene is drawn a second
// time one scene width away.
#include "../scene/FixtureGame.h"
#include "../scene/SceneTestSupport.h"

#include "animation/Player.h"
#include "data/SceneData.h"
#include "object/Object.h"
#include "object/ObjectSceneLoop.h"
#include "scene/SceneLayer.h"

#include <cstdio>
#include <unistd.h>

using namespace scenetest;

namespace {

// A camera part that shows a fixed place: the view under which looping objects show their copy.
const char* kFixedCamera = R"({"id": 2, "name": "Camera", "partType": 2, "layerIndex": 0, "othersType": 0,
    "camera": {"x": 0, "y": 0, "width": 640, "height": 480, "followTargetType": 3, "switchObjectId": -1,
    "switchId": 0}})";

} // namespace

TEST_F(SceneTest, AnObjectAcrossALoopingEdgeIsDrawnAgainOnTheOtherSide)
{
    GameParts game = runnerGame("[" + std::string(kFixedCamera) + "," + placedJson(7, 1, 1000, 300) + "]", "");
    // The runner's picture, a 32 x 32 cell: the object's box.
    char folder[] = "/tmp/scene-loop-XXXXXX";
    // mkdtemp() writes the final name over the X's, so the template has to be a writable array.
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string picture = std::string(folder) + "/runner.bmp";
    writeBmp(picture, 32, 32);
    // substr(5) cuts off the leading "/tmp/", leaving the picture's path relative to that folder.
    game.images = R"([{"id": 1, "name": "Runner", "filename": ")" + picture.substr(5) +
                  R"(", "srcFilename": "", "horzDivCount": 1, "vertDivCount": 1}])";
    loadGame(game);
    vexa::Scene* scene = buildScene(1);
    // Deleted before the next assertion, so a failure leaves no files behind. The picture goes
    // first because rmdir() only removes an empty folder.
    std::remove(picture.c_str());
    rmdir(folder);
    ASSERT_NE(scene, nullptr);
    scene->getSceneData()->setHorizontalLoop(true);
    const float width = scene->getSceneSize().x;
    auto* runner = static_cast<vexa::Object*>(scene->getSceneLayer(1)->getObjectList()->getObjectAtIndex(0));
    // The cases rely on this width: at width - 10 a box of 32 reaches 22 past the right edge.
    ASSERT_EQ(runner->getContentSize(), cocos2d::Size(32.0f, 32.0f));
    tick(scene, 1);
    EXPECT_EQ(runner->getObjectSceneLoop(), nullptr) << "no copy while the object is inside";

    // placedX is where the object stands after the wrap, shift the copy's offset from it. From -8
    // the object wraps to width - 8, and the copy at -width shows the part that belongs at -8.
    const struct {
        const char* name;
        float x;
        float placedX;
        float shift;
    } cases[] = {
        {"across the right edge: drawn again at the left", width - 10.0f, width - 10.0f, -width},
        {"past the left edge: wrapped, and drawn again at the left", -8.0f, width - 8.0f, -width},
    };
    for (const auto& c : cases) {
        const cocos2d::Vec2 at(c.x, runner->getPosition().y);
        runner->setPosition(at);
        // The old position is set too, so the object counts as standing there and not as having
        // crossed the scene in one frame.
        runner->setOldPosition(at);
        scene->getSceneLayer(1)->loopHorizontal(true);
        EXPECT_EQ(runner->getPosition().x, c.placedX) << c.name;
        vexa::ObjectSceneLoop* copy = runner->getObjectSceneLoop();
        ASSERT_NE(copy, nullptr) << c.name;
        ASSERT_NE(copy->getPlayer(), nullptr) << c.name;
        EXPECT_TRUE(copy->isVisible()) << c.name;
        // The copy carries only the shift; its player keeps the same position as the runner's own.
        EXPECT_EQ(copy->getPosition().x, c.shift) << c.name;
        EXPECT_EQ(copy->getPlayer()->getPosition(), runner->getPlayer()->getPosition()) << c.name;
    }
    runner->setPosition(cocos2d::Vec2(1000.0f, runner->getPosition().y));
    scene->getSceneLayer(1)->loopHorizontal(true);
    // The copy is kept and merely hidden, so the pointer must still be valid here.
    EXPECT_FALSE(runner->getObjectSceneLoop()->isVisible()) << "hidden once the object is inside again";
}
