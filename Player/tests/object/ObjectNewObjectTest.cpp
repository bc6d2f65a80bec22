// What an object made by a command gets beyond being created: its place in the draw order beside
// its maker, its snap to the tile grid, its lights and views, following its parent, and the debug
// displays of replacements and areas.
#include "../scene/FixtureGame.h"

#include "GameManager.h"
#include "animation/Player.h"
#include "data/ObjectActionData.h"
#include "debug/DebugManager.h"
#include "object/Object.h"
#include "object/ObjectAction.h"
#include "scene/PrimitiveManager.h"
#include "scene/SceneLayer.h"
#include "scene/ViewportLight.h"
#include "scene/ViewportLightSceneLayer.h"

#include <cmath>
#include <string>
#include <vector>

using namespace scenetest;

namespace {

// Object 2 runs the commands once from (101, 203); object 1 is the runner of the fixture game
// (a 16 x 32 wall area in a 32 x 32 picture); object 3 is a plain object placed at (300, 200).
class ObjectNewObjectTest : public SceneTest {
protected:
    // Adds objects 2 and 3 to the fixture game and places them. The commands belong to object 2's
    // first action, and makerLinks can lead it to its plain second one. makerExtra and moreParts
    // are appended to existing JSON and must begin with a comma, while runnerExtra is passed on
    // without one.
    void build(const std::string& commands, const std::string& runnerExtra = "", const std::string& makerExtra = "",
               const std::string& makerLinks = "[]", const std::string& moreParts = "")
    {
        GameParts game = runnerGame("[" + placedJson(5, 2, 101, 203) + "," + placedJson(6, 3, 300, 200) + moreParts +
                                        "]",
                                    "", runnerExtra);
        // Takes off the closing bracket of the object list so that two more objects can be
        // appended. The bracket is put back at the end of the next statement.
        game.objects.pop_back();
        game.objects += "," +
                        objectJson(2, "[" + actionJson(1, "[" + commands + "]") + "," + actionJson(2) + "]",
                                   makerLinks, std::string(R"("type": 1)") + makerExtra) +
                        "," + objectJson(3, "[" + actionJson(1) + "]", "[]", R"("type": 1)") + "]";
        loadGame(game);
        // The runner's picture is sized between loading and building, so the objects of the scene
        // are created with the size in place.
        sizeRunnerImage();
        ASSERT_NE(buildScene(1), nullptr);
        layer = _scene->getSceneLayer(1);
        maker = find(2);
    }
    // Returns the nth object of a kind in list order, counting from 0, or null if there are fewer.
    // The && lets nth count down only on a matching id, so find(3, 1) skips the first object 3 and
    // returns the second.
    vexa::Object* find(int objectId, int nth = 0) const
    {
        cocos2d::__Array* list = layer->getObjectList();
        for (ssize_t i = 0; i < list->count(); ++i) {
            auto* o = static_cast<vexa::Object*>(list->getObjectAtIndex(i));
            if (o->getObjectData()->getId() == static_cast<unsigned>(objectId) && nth-- == 0)
                return o;
        }
        return nullptr;
    }

    // Both pointers belong to the scene of the latest build. A test that builds twice must also
    // look up its other objects again, and maker no longer applies once a command has replaced it.
    vexa::SceneLayer* layer = nullptr;
    vexa::Object* maker = nullptr;
};

// The closing brace is left off on purpose, so that each test can append further fields before
// closing the object.
const char* kGenerateRunner = R"({"objectId": 1, "createPosition": 0, "probability": 100)";

} // namespace

TEST_F(ObjectNewObjectTest, AnObjectMadeWithLowerPriorityIsDrawnDirectlyBehindItsMaker)
{
    build(commandJson(2, "objectCreate", std::string(kGenerateRunner) + R"(, "lowerPriority": true})"));
    tick(_scene, 1);
    vexa::Object* made = find(1);
    ASSERT_NE(made, nullptr);
    // The difference of exactly 1 checks for a place directly behind the maker, with no room for
    // another object in between. A mere less-than would accept any place further back.
    EXPECT_EQ(made->getLocalZOrder() + 1, maker->getLocalZOrder())
        << "made later and not placed, it would otherwise be drawn above both placed objects";

    // A placed object connected in front of its owner is ordered again with the placed objects
    // of its own group, after the made one and the maker: the later place holds.
    vexa::Object* placed = find(3);
    maker->addConnectObjectDispPriority(placed, false);
    tick(_scene, 1);
    EXPECT_EQ(placed->getLocalZOrder(), maker->getLocalZOrder() + 2);
    EXPECT_EQ(made->getLocalZOrder() + 1, maker->getLocalZOrder());

    // A removed connected object is forgotten by its owner before the next draw order.
    made->removeSelf(false, false);
    tick(_scene, 1);
    ASSERT_EQ(maker->getConnectObjectDispPriorityList()->count(), 1);
    EXPECT_EQ(static_cast<vexa::Object::ConnectObjectDispPriority*>(
                  maker->getConnectObjectDispPriorityList()->getObjectAtIndex(0))->getObject(),
              placed);
}

TEST_F(ObjectNewObjectTest, AnObjectMadeWithGridSnappingPutsAWallCornerOnATileCorner)
{
    // True if at least one corner of a wall area has both coordinates on a multiple of 32, the
    // tile size. The corners are converted from scene to cocos2d coordinates first, and rounding
    // keeps small float errors from hiding a hit.
    auto onTileCorner = [this](vexa::Object* o) {
        std::vector<vexa::Vertex4> areas;
        o->getTimelineList(0, areas);
        for (const vexa::Vertex4& area : areas) {
            for (int i = 0; i < 4; ++i) {
                const cocos2d::Vec2 p = vexa::Scene::getPositionCocos2dFromScene(area[i], _scene);
                if (std::fmod(std::round(p.x), 32.0f) == 0.0f && std::fmod(std::round(p.y), 32.0f) == 0.0f)
                    return true;
            }
        }
        return false;
    };
    // The adjustment of 3 shifts the object further from the maker's odd position (101, 203), so
    // that a corner on the grid can only come from the snap. The second half of the test confirms
    // this without gridMagnet.
    build(commandJson(2, "objectCreate", std::string(kGenerateRunner) + R"(, "adjustX": 3, "gridMagnet": true})"));
    tick(_scene, 1);
    vexa::Object* snapped = find(1);
    ASSERT_NE(snapped, nullptr);
    EXPECT_TRUE(onTileCorner(snapped));
    EXPECT_FALSE(snapped->getNeedAbsorbToTileCorners()) << "snapped once";
    // The snap moves the object after it was created, so its X variable has to be brought along.
    // It would otherwise still hold the place before the snap.
    EXPECT_FLOAT_EQ(static_cast<float>(snapped->getPlayObjectData()->getVariableData(vexa::Object::kVariableX)->getValue()),
                    snapped->getPosition().x);

    build(commandJson(2, "objectCreate", std::string(kGenerateRunner) + R"(, "adjustX": 3})"));
    tick(_scene, 1);
    ASSERT_NE(find(1), nullptr);
    EXPECT_FALSE(onTileCorner(find(1))) << "without snapping it stays where it was made";
}

TEST_F(ObjectNewObjectTest, AnObjectMadeWithLightsIsLitOnItsLayerUntilItGoes)
{
    const std::string lights = R"("viewportLightSettingFlag": true, "viewportLightSettingList": [
        {"id": 4, "viewport": true, "objectSwitch": true, "objectSwitchId": -1, "angleRange": 360, "radius": 80,
         "scaleX": 100, "scaleY": 100, "rotation": 0, "positionType": 0}])";
    // The lights are part of the runner's data, and no runner is placed in this scene. The light
    // list is therefore empty until the command has made one.
    build(commandJson(2, "objectCreate", std::string(kGenerateRunner) + "}"), lights);
    vexa::ViewportLightSceneLayer* lit = _scene->getViewportLight()->getViewportLightSceneLayer(1);
    ASSERT_NE(lit, nullptr);
    EXPECT_EQ(lit->getViewportLightObjectList()->count(), 0);
    tick(_scene, 1);
    vexa::Object* made = find(1);
    ASSERT_NE(made, nullptr);
    ASSERT_NE(lit->getViewportLightObject(made), nullptr);
    made->removeSelf(false, false);
    // There is no tick between the removal and this check: the light has to let go during
    // removeSelf itself and not in a later update.
    EXPECT_EQ(lit->getViewportLightObjectList()->count(), 0) << "the light lets its object go";
}

TEST_F(ObjectNewObjectTest, AReplacementIsOutlinedForTwoSecondsWhenTheDebugDisplayAsks)
{
    build(commandJson(3, "objectChange", R"({"objectId": 3, "createPosition": 0, "probability": 100})"));
    vexa::DebugManager::getInstance()->setDisplayCreatedObject(true);
    cocos2d::__Array* shapes = PrimitiveManager::getInstance()->getPrimList();
    // The primitive list is shared, so the test counts from what is already there. The two new
    // shapes follow in order, first the outline of the made object and then that of the replaced
    // one.
    const ssize_t before = shapes->count();
    tick(_scene, 1, 0.5f);
    ASSERT_EQ(shapes->count(), before + 2);
    auto* made = static_cast<PrimitiveNode*>(shapes->getObjectAtIndex(before));
    auto* replaced = static_cast<PrimitiveNode*>(shapes->getObjectAtIndex(before + 1));
    // Keeps the shape alive past its removal, so that its parent can still be asked for
    // afterwards. The release below balances it.
    made->retain();
    EXPECT_EQ(made->getRGBA(), cocos2d::Color4F::WHITE);
    EXPECT_EQ(replaced->getRGBA(), cocos2d::Color4F::RED);
    EXPECT_EQ(made->getParent(), layer);
    // Made during the first tick's update, before the shapes' own update: 2 s is 4 more ticks.
    tick(_scene, 4, 0.5f);
    // The count is checked on both sides of the limit, still two more after these ticks and back
    // to the start one tick later. An outline that ended early or stayed on would fail one of the
    // two.
    EXPECT_EQ(shapes->count(), before + 2);
    tick(_scene, 1, 0.5f);
    EXPECT_EQ(shapes->count(), before);
    EXPECT_EQ(made->getParent(), nullptr);
    made->release();

    build(commandJson(3, "objectChange", R"({"objectId": 3, "createPosition": 0, "probability": 100})"));
    vexa::DebugManager::getInstance()->setDisplayCreatedObject(false);
    const ssize_t quiet = shapes->count();
    tick(_scene, 1);
    EXPECT_EQ(shapes->count(), quiet) << "no outline while the debug display is off";
}

TEST_F(ObjectNewObjectTest, AViewFindsTheObjectsItsFanReaches)
{
    // Makes the same full circle of radius 80 as a view or as a plain light. Only the viewport
    // flag differs, so the third case below differs from the first in nothing else.
    auto view = [](bool viewport) {
        return std::string(R"(, "viewportLightSettingFlag": true, "viewportLightSettingList": [
            {"id": 4, "viewport": )") + (viewport ? "true" : "false") +
               R"(, "objectSwitch": true, "objectSwitchId": -1, "angleRange": 360, "radius": 80,
             "scaleX": 100, "scaleY": 100, "rotation": 0, "positionType": 0}])";
    };
    // The link's condition names view 4, the id given in the list above, and object 1, the runner.
    // When it holds, the maker changes from action 1 to action 2.
    const std::string found = "[" +
                              linkJson(1, 1, 2, 5, 0,
                                       R"([{"id": 1, "type": 10, "condAnd": true,
                                           "objectFound": {"viewportId": 4, "objectType": 1, "objectId": 1}}])") +
                              "]";
    struct Case {
        const char* name;
        bool viewport;
        double runnerX;
        bool switched;
    };
    // The maker stands at (101, 203) and the runner at the same height. At x 150 they are 49
    // apart, within the radius of 80; at x 600 they are 499 apart.
    for (const Case& c : {Case{"a runner inside the view", true, 150, true},
                          Case{"a runner far outside", true, 600, false},
                          Case{"a light is no view", false, 150, false}}) {
        build("", "", view(c.viewport), found, "," + placedJson(7, 1, c.runnerX, 203));
        // The first tick runs the action without its links; the second looks.
        tick(_scene, 2);
        EXPECT_EQ(maker->getCurrentObjectAction()->getId(), c.switched ? 2 : 1) << c.name;
    }
}

TEST_F(ObjectNewObjectTest, AChildMadeByItsParentFollowsIt)
{
    const std::string child = std::string(kGenerateRunner) + R"(, "childObject": true})";
    build(commandJson(2, "objectCreate", child), R"("followType": 1, "takeoverScaling": true)");
    tick(_scene, 1);
    vexa::Object* made = find(1);
    ASSERT_NE(made, nullptr);
    // Parent and scale change together before a single tick, so the child has to take over both in
    // that one frame.
    maker->setPosition(cocos2d::Vec2(300, 150));
    maker->setScale(cocos2d::Vec2(2, 2));
    tick(_scene, 1);
    EXPECT_EQ(made->getPosition(), cocos2d::Vec2(300, 150)) << "follows at once";
    EXPECT_FLOAT_EQ(made->getScaleX(), 2.0f);

    // Following by locus length closes in on the parent up to that distance.
    build(commandJson(2, "objectCreate", child), R"("followType": 3, "followIntervalByLocusLength": 20)");
    tick(_scene, 1);
    // The second build made a new scene, so the child has to be looked up again; build has already
    // renewed maker.
    made = find(1);
    ASSERT_NE(made, nullptr);
    // The parent jumps 299 units away along x. The child gets 60 ticks to catch up, and the bounds
    // of 10 and 40 leave room around the configured interval of 20.
    maker->setPosition(cocos2d::Vec2(400, 203));
    tick(_scene, 60);
    const float distance = made->getPosition().distance(maker->getPosition());
    EXPECT_LT(distance, 40.0f);
    EXPECT_GT(distance, 10.0f) << "it keeps its distance";
}

TEST_F(ObjectNewObjectTest, TheDebugMenuShowsTheWallAreasOfObjects)
{
    // The display is switched on first and off last, so the shared debug manager is left with it
    // off after the loop.
    for (bool shown : {true, false}) {
        build(commandJson(2, "objectCreate", std::string(kGenerateRunner) + "}"));
        vexa::DebugManager::getInstance()->setDisplayWallArea(shown);
        tick(_scene, 1);
        vexa::Object* made = find(1);
        ASSERT_NE(made, nullptr);
        cocos2d::__Array* walls = made->getPlayer()->getTimelineList(vexa::Player::kTimelineWall);
        ASSERT_EQ(walls->count(), 1) << "the play made the shape of the area";
        EXPECT_EQ(static_cast<cocos2d::Node*>(walls->getObjectAtIndex(0))->isVisible(), shown);
        // An action that takes the motion over plays nothing, yet shows the areas as the menu says.
        made->setVisibleDebugDisplayArea(vexa::Player::kTimelineWall, !shown);
        vexa::ObjectAction* jump = made->getObjectAction(2);
        ASSERT_NE(jump, nullptr);
        jump->getObjectActionData()->setTakeOverMotion(true);
        made->setup(2, -1, -1, false);
        EXPECT_EQ(static_cast<cocos2d::Node*>(walls->getObjectAtIndex(0))->isVisible(), shown);
    }
}

TEST_F(ObjectNewObjectTest, AReplacementTakesAnInstanceIdButAddsNoInstanceCount)
{
    build(commandJson(3, "objectChange", R"({"objectId": 3, "createPosition": 0, "probability": 100})"));
    const int before = _scene->getObjectInstanceCount(3);
    ASSERT_EQ(before, 1) << "the placed object of kind 3";
    tick(_scene, 1);
    // The list now holds two objects of kind 3. Index 1 is the one made by the change, behind the
    // placed one.
    vexa::Object* made = find(3, 1);
    ASSERT_NE(made, nullptr) << "the maker was replaced by an object of kind 3";
    EXPECT_EQ(find(2), nullptr);
    EXPECT_EQ(_scene->getObjectInstanceCount(3), before) << "a change is no new instance";
    EXPECT_GT(made->getInstanceId(), 0);
    // Instance ids have to differ even between objects of the same kind, although the count for
    // the kind stays at 1.
    EXPECT_NE(made->getInstanceId(), find(3)->getInstanceId());
}

TEST_F(ObjectNewObjectTest, AScriptMakesAnObjectOnALayerAndGetsItsInstanceId)
{
    build("");
    // The script call takes only ids and a position, no scene, so the manager has to know the
    // current one first.
    GameManager::getInstance()->setCurrentScene(_scene);
    const int count = _scene->getObjectInstanceCount(1);
    const int instanceId = vexa::ObjectAction::execActionObjectCreateForScript(1, 150, 200, 1);
    vexa::Object* made = find(1);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getInstanceId(), instanceId);
    EXPECT_EQ(made->getPosition(), cocos2d::Vec2(150, 200));
    // Unlike the replacement in the test above, an object made by a script counts as a new
    // instance of its kind.
    EXPECT_EQ(_scene->getObjectInstanceCount(1), count + 1);
    struct Case {
        const char* name;
        int objectId;
        int layerId;
    };
    // A missing layer and a missing object both give -1, which cannot be mistaken for the id of a
    // made object. Each case gets one id wrong and leaves the other valid.
    for (const Case& c : {Case{"no such layer", 1, 7}, Case{"no such object", 99, 1}})
        EXPECT_EQ(vexa::ObjectAction::execActionObjectCreateForScript(c.objectId, 0, 0, c.layerId), -1) << c.name;
    GameManager::getInstance()->setCurrentScene(nullptr);
}
