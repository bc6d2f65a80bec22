// Loops: their track and slopes, objects that enter them, are carried round by an automatic loop
// or run them by hand and drop out when the direction is let go.
#include "../scene/FixtureGame.h"

#include "GameManager.h"
#include "collision/ObjectCollision.h"
#include "collision/Slope.h"
#include "data/ProjectData.h"
#include "Vertex4.h"
#include "object/Object.h"
#include "object/ObjectLoopMove.h"
#include "object/ObjectMovement.h"
#include "object/OthersLoopCourse.h"
#include "scene/SceneLayer.h"

#include <string>

using namespace scenetest;

namespace {

// A loop of radius 100 round (400, 500) from (200, 600) to (600, 600), scene coordinates, turned by
// rotation as the editor writes it.
std::string loopJson(bool automatic, const std::string& extra = "", const std::string& rotation = "0")
{
    // rotation is spliced in as text, so a test can give it in the editor's own form, such as
    // 90.000000. extra follows the last member of the loop and so has to start with a comma.
    // moveToEnd is what makes a loop automatic.
    return std::string(R"({"id": 60, "name": "Loop", "folder": false, "partType": 2, "layerIndex": 0, "visible": true,
        "locked": false, "priority": 0, "othersType": 5, "dispPriority": 0, "loop": {"x": 400, "y": 500,
        "rotation": )") + rotation + R"(, "radius": 100, "startX": 200, "startY": 600, "endX": 600, "endY": 600,
        "needMoveFlag": false, "needMove": 0, "moveToEnd": )" +
           (automatic ? "true" : "false") + R"(, "disabledFromRight": false, "disabledFromLeft": false)" + extra + "}}";
}

class ObjectLoopMoveTest : public SceneTest {
protected:
    // The runner starts at (100, 300), clear of the entrance at (200, 600), so that a run begins
    // when a test moves it there and not while the scene is being built.
    void build(bool automatic, const std::string& rotation = "0")
    {
        loadGame(runnerGame("[" + placedJson(7, 1, 100, 300) + "," + loopJson(automatic, "", rotation) + "]", ""));
        ASSERT_NE(GameManager::getInstance()->getProjectData(), nullptr);
        sizeRunnerImage();
        ASSERT_NE(buildScene(1), nullptr);
        vexa::SceneLayer* layer = _scene->getSceneLayer(1);
        ASSERT_EQ(layer->getLoopCourseList()->count(), 1);
        loop = static_cast<vexa::OthersLoopCourse*>(layer->getLoopCourseList()->getObjectAtIndex(0));
        runner = static_cast<vexa::Object*>(layer->getObjectList()->getObjectAtIndex(0));
        tick(_scene, 1);
    }
    // Puts the runner at a scene position, having come there by the move (scene coordinates).
    void placeRunner(const cocos2d::Vec2& position, const cocos2d::Vec2& cameBy)
    {
        // The loop code reads the move off the two positions: (210, 590) having come by (6, 0)
        // gives an old position of (204, 590).
        runner->setPosition(position);
        runner->setOldPosition(position - cameBy);
    }
    cocos2d::Vec2 point(ssize_t index) const
    {
        auto* p = static_cast<vexa::OthersCourse::CoursePoint*>(loop->getCoursePointList()->getObjectAtIndex(index));
        // The course keeps its points with y upwards. The conversion mirrors y and is its own
        // inverse, so it also serves to get back to scene coordinates.
        return vexa::Scene::getPositionCocos2dFromScene(p->position, _scene);
    }

    vexa::OthersLoopCourse* loop = nullptr;
    vexa::Object* runner = nullptr;
};

TEST_F(ObjectLoopMoveTest, ALoopRunsFromItsStartRoundTheCircleToItsEnd)
{
    build(true);
    // These are 48 steps: 0 to 8 run level to the bottom of the circle, 8 to 24 go round half of
    // it to the top, and 24 to 48 come down the other side and out to the end.
    EXPECT_EQ(loop->getCoursePointList()->count(), 49);
    EXPECT_TRUE(point(0).fuzzyEquals(cocos2d::Vec2(200.0f, 600.0f), 0.01f));
    EXPECT_TRUE(point(8).fuzzyEquals(cocos2d::Vec2(400.0f, 600.0f), 0.01f)) << "the bottom";
    EXPECT_TRUE(point(24).fuzzyEquals(cocos2d::Vec2(400.0f, 400.0f), 0.01f)) << "the top";
    EXPECT_TRUE(point(48).fuzzyEquals(cocos2d::Vec2(600.0f, 600.0f), 0.01f));
    EXPECT_TRUE(loop->getMoveToRightEnter());
    EXPECT_FALSE(loop->getMoveToRightExit()) << "from the exit the loop is run leftwards";
    ASSERT_EQ(loop->getSlopeList()->count(), vexa::OthersLoopCourse::kSlopeCount);
    // The slopes in the middle, 4 to 7, can be passed from above; the first and the last, 0 and
    // 11, are the ones with the move flag.
    for (int j = 0; j < vexa::OthersLoopCourse::kSlopeCount; ++j) {
        auto* slope = static_cast<vexa::Slope*>(loop->getSlopeList()->getObjectAtIndex(j));
        EXPECT_EQ(slope->getPassableFromUpper(), j >= 4 && j <= 7) << "slope " << j;
        EXPECT_EQ(slope->getMove(), j == 0 || j == 11) << "slope " << j;
    }
    EXPECT_TRUE(loop->getRect().containsPoint(cocos2d::Vec2(400.0f, 400.0f)));
}

TEST_F(ObjectLoopMoveTest, ALoopTurnedInTheEditorIsTurnedInTheGame)
{
    build(true, "90.000000");
    // Seen from the centre (400, 500) the bottom is (0, 100). A quarter turn clockwise makes that
    // (-100, 0), which is (300, 500); the top goes the opposite way.
    EXPECT_TRUE(point(8).fuzzyEquals(cocos2d::Vec2(300.0f, 500.0f), 0.01f)) << "the bottom, turned to the left";
    EXPECT_TRUE(point(24).fuzzyEquals(cocos2d::Vec2(500.0f, 500.0f), 0.01f)) << "the top, turned to the right";
}

TEST_F(ObjectLoopMoveTest, AnObjectRunningIntoTheEntranceIsCarriedRoundAnAutomaticLoop)
{
    build(true);
    // updateLoopCourse is called directly, without a tick, so that gravity and the runner's own
    // step do not add to the move that placeRunner sets.
    vexa::ObjectCollision* walls = runner->getObjectWallCollision();
    // Straight down into the entrance: no horizontal move, no entry.
    placeRunner(cocos2d::Vec2(210.0f, 590.0f), cocos2d::Vec2(0.0f, 6.0f));
    walls->updateLoopCourse();
    EXPECT_FALSE(runner->getObjectLoopMove()->getMoving());
    // Left through the entrance, against its direction: no entry either.
    placeRunner(cocos2d::Vec2(210.0f, 590.0f), cocos2d::Vec2(-6.0f, 0.0f));
    walls->updateLoopCourse();
    EXPECT_FALSE(runner->getObjectLoopMove()->getMoving());
    // Rightwards at 6 a frame it enters.
    placeRunner(cocos2d::Vec2(210.0f, 590.0f), cocos2d::Vec2(6.0f, 0.0f));
    walls->updateLoopCourse();
    ASSERT_TRUE(runner->getObjectLoopMove()->getMovingAuto());
    EXPECT_TRUE(runner->isMovingAutoOnLoop());

    // Held for the whole run, since an input direction of -1 proves something only while a key is
    // down.
    pressOperationKey(kRightKey, true);
    // Scene y grows downwards, so the highest place is the smallest y: 500 less the radius of 100
    // makes 400.
    float highest = 1e9f;
    int frames = 0;
    while (runner->getObjectLoopMove()->getMoving() && frames < 400) {
        tick(_scene, 1);
        ++frames;
        highest = std::min(highest, runner->getPosition().y);
        EXPECT_EQ(runner->getInputDirectionId(), -1) << "the loop holds the keys";
    }
    pressOperationKey(kRightKey, false);
    EXPECT_LT(frames, 400) << "the run ends";
    // The track is about 200 + 628 + 200 = 1028 long, which at 6 a frame takes some 171 frames.
    // The lower bound, near 169, catches a runner that skips part of the loop, and the 400 catches
    // one that never leaves it.
    EXPECT_GT(frames, static_cast<int>(loop->getLength() / 6.0f) - 2);
    EXPECT_NEAR(highest, 400.0f, 2.0f) << "it went over the top";
    EXPECT_TRUE(runner->getPosition().fuzzyEquals(cocos2d::Vec2(600.0f, 600.0f), 0.01f)) << "left at the end";
    EXPECT_EQ(runner->getRotation(), 0.0f) << "its rotation is given back";
}

TEST_F(ObjectLoopMoveTest, InPlayRunningIntoTheEntranceStartsTheRun)
{
    build(true);
    // Standing in the entrance and falling straight down: no run starts.
    placeRunner(cocos2d::Vec2(210.0f, 590.0f), cocos2d::Vec2::ZERO);
    tick(_scene, 1);
    // Here the move comes from a whole tick instead of placeRunner. A fall has no sideways part,
    // so being inside the entrance is not enough.
    EXPECT_FALSE(runner->getObjectLoopMove()->getMoving());
    // Walking right into it: the frame's own step starts the run.
    placeRunner(cocos2d::Vec2(210.0f, 590.0f), cocos2d::Vec2::ZERO);
    pressOperationKey(kRightKey, true);
    int frames = 0;
    while (!runner->getObjectLoopMove()->getMoving() && frames < 3) {
        tick(_scene, 1);
        ++frames;
    }
    pressOperationKey(kRightKey, false);
    EXPECT_TRUE(runner->getObjectLoopMove()->getMoving()) << "no run started in " << frames << " frames";
    EXPECT_EQ(runner->getObjectLoopMove()->getCourse(), loop);
}

TEST_F(ObjectLoopMoveTest, TheLookAheadSeesTheTrackOneFrameBeforeItIsTouched)
{
    build(true);
    // Falling inside the circle onto its bottom at 70 a frame.
    placeRunner(cocos2d::Vec2(400.0f, 500.0f), cocos2d::Vec2(0.0f, 70.0f));
    std::vector<vexa::Vertex4> areas;
    runner->getTimelineList(0, areas);
    ASSERT_FALSE(areas.empty());
    const cocos2d::Rect box = vexa::Vertex4::getRectMerge(areas);
    const cocos2d::Vec2 min(box.getMinX(), box.getMinY()), max(box.getMaxX(), box.getMaxY());
    cocos2d::Vec2 position;
    bool onTop = false;
    EXPECT_FALSE(loop->checkHit(runner, position, min, max, onTop)) << "not touching yet";
    // From y 500 the move of 70 leads to 570, the height at which a runner stands on the bottom of
    // the circle at 600.
    ASSERT_TRUE(loop->checkHitAhead(runner, position, min, max, onTop)) << "touching next frame";
    EXPECT_TRUE(onTop);
    EXPECT_EQ(position, vexa::Scene::getPositionCocos2dFromScene(cocos2d::Vec2(400.0f, 570.0f), _scene))
        << "where the same move brings it";
    // Far above the loop neither sees it.
    placeRunner(cocos2d::Vec2(400.0f, 200.0f), cocos2d::Vec2(0.0f, 8.0f));
    areas.clear();
    runner->getTimelineList(0, areas);
    const cocos2d::Rect high = vexa::Vertex4::getRectMerge(areas);
    const cocos2d::Vec2 highMin(high.getMinX(), high.getMinY()), highMax(high.getMaxX(), high.getMaxY());
    EXPECT_FALSE(loop->checkHitAhead(runner, position, highMin, highMax, onTop));
    EXPECT_EQ(_scene->getSceneLayer(1)->getCollisionLoopCourseList(highMin, highMax)->count(), 0);
    // min and max still hold the box from y 500. The layer lists the loop for it although checkHit
    // saw no contact, so being listed does not yet mean touching the track.
    EXPECT_EQ(_scene->getSceneLayer(1)->getCollisionLoopCourseList(min, max)->count(), 1);
}

TEST_F(ObjectLoopMoveTest, AHandRunLoopEndsWhenTheDirectionIsLetGo)
{
    build(false);
    placeRunner(cocos2d::Vec2(210.0f, 590.0f), cocos2d::Vec2(6.0f, 0.0f));
    // Gives the movement a speed, so that the zero at the end shows that it was taken away.
    runner->getObjectMovement()->setMoveVelocity(cocos2d::Vec2(6.0f, 0.0f));
    runner->getObjectLoopMove()->startMove(loop, false);
    ASSERT_TRUE(runner->getObjectLoopMove()->getMoving());
    EXPECT_FALSE(runner->isMovingAutoOnLoop());
    pressOperationKey(kRightKey, true);
    tick(_scene, 5);
    EXPECT_TRUE(runner->getObjectLoopMove()->getMoving()) << "running while right is held";
    EXPECT_GT(runner->getObjectLoopMove()->getMoveDist(), 0.0f);
    pressOperationKey(kRightKey, false);
    tick(_scene, 1);
    EXPECT_FALSE(runner->getObjectLoopMove()->getMoving());
    EXPECT_FALSE(runner->isLoopMoveActive());
    EXPECT_EQ(runner->getObjectMovement()->getMoveVelocity(), cocos2d::Vec2::ZERO)
        << "an accelerating object loses its speed";
}

TEST_F(ObjectLoopMoveTest, TouchingTheTrackStandsTheObjectOnItOrHangsItUnder)
{
    build(true);
    // Over the bottom of the circle, coming straight down (no entry): a box whose centre is above
    // the track stands on it; one whose centre is below is pushed down from it.
    const struct {
        float y;
        int slopeBit;
        float placedY;
    } cases[] = {{570.0f, 8, 570.0f}, {600.0f, 1, 607.0f}};
    // At 570 the runner already rests on the track and stays; at 600 its centre is under the
    // track, so it is moved 7 down to 607. The slope bit tells the two apart, 8 for standing and 1
    // for hanging.
    for (const auto& c : cases) {
        placeRunner(cocos2d::Vec2(400.0f, c.y), cocos2d::Vec2(0.0f, 4.0f));
        runner->setSlopeBit(0);
        runner->getObjectWallCollision()->updateLoopCourse();
        EXPECT_FALSE(runner->getObjectLoopMove()->getMoving());
        EXPECT_EQ(runner->getSlopeBit(), c.slopeBit) << "at " << c.y;
        EXPECT_EQ(runner->getPosition(), cocos2d::Vec2(400.0f, c.placedY)) << "at " << c.y;
    }
}

} // namespace
