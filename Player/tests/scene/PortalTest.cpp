// Portals on a scene layer: which ends a layer makes, players collected by the move settings and
// handed to the game flow, and players that arrived through a portal staying off it until they
// leave it or move in one of its re-entry directions.
#include "FixtureGame.h"
#include "../PortalMoveJson.h"
#include "SceneTestSupport.h"

#include "GameManager.h"
#include "data/ProjectData.h"
#include "data/TransitionPortalData.h"
#include "object/Object.h"
#include "object/Portal.h"
#include "object/PortalTouchedData.h"
#include "scene/SceneLayer.h"

#include <rapidjson/document.h>

#include <string>

using namespace scenetest;

namespace {

struct PortalSettings {
    bool firstMovable = true;
    int conditionType = 0;
    // Counted in units of 1/300 second: 150 / 300 is the half second that the waiting cases use.
    int duration300 = 0;
    // A mask with one bit per direction. 0 allows no direction, while 0x3fe sets bits 1 to 9 and
    // leaves bit 0 clear.
    int reentryBits = 0;
};

// Builds one end of a portal. x and y give the top-left corner with y growing downwards, so a
// caller must not pass engine coordinates.
std::string areaJson(int x, int y, int width, int height, int sceneId, int reentryBits)
{
    return "{\"x\": " + std::to_string(x) + ", \"y\": " + std::to_string(y) + ", \"width\": " + std::to_string(width) +
           ", \"height\": " + std::to_string(height) + ", \"sceneId\": " + std::to_string(sceneId) +
           ", \"layerIndex\": 0, \"keepHorzPosition\": false, \"keepVertPosition\": false, "
           "\"rePortalDirectionBit\": " + std::to_string(reentryBits) + "}";
}

class PortalTest : public SceneTest {
protected:
    // A runner at (100, 300) of scene 1; portal end 0 is the strip x 0..200 around it, end 1 a
    // 64 x 64 area at (1000, 100) of the same scene.
    void build(const PortalSettings& settings)
    {
        // The portal is added after the game is loaded, because it goes into that game's project
        // data, and before the scene is built, because the layer makes its portals during the
        // build.
        loadGame(runnerGame("[" + placedJson(7, 1, 100, 300) + "]", ""));
        // The three lists run in parallel: index 0 describes the end around the runner, index 1
        // the far end. Only end 0 takes its movable flag and move settings from the case; both
        // ends share the re-entry bits.
        const std::string json =
            "{\"id\": 1, \"name\": \"Door\", \"folder\": false, \"reverseMoveSettingSame\": false, "
            "\"areaSettingList\": [" + areaJson(0, 0, 200, 960, 1, settings.reentryBits) + "," +
            areaJson(1000, 100, 64, 64, 1, settings.reentryBits) + "], \"movableList\": [" +
            (settings.firstMovable ? "true" : "false") + ", true], \"moveSettingList\": [" +
            test_support::portalMoveJson(settings.conditionType, settings.duration300) + "," +
            test_support::portalMoveJson(0, 0) + "]}";
        rapidjson::Document document;
        document.Parse(json.c_str());
        vexa::data::TransitionPortalData* portal = vexa::data::TransitionPortalData::create(document);
        ASSERT_NE(portal, nullptr);
        GameManager::getInstance()->getProjectData()->getTransitionPortalList()->addObject(portal);
        ASSERT_NE(buildScene(1), nullptr);
        layer = _scene->getSceneLayer(1);
        // The runner is the only object placed in the scene, so it sits at index 0. Placing
        // another one before it would break this unchecked cast's assumption.
        runner = static_cast<vexa::Object*>(layer->getObjectList()->getObjectAtIndex(0));
    }
    vexa::Portal* portal(ssize_t index) const
    {
        return static_cast<vexa::Portal*>(layer->getPortalObjectList()->getObjectAtIndex(index));
    }

    vexa::SceneLayer* layer = nullptr;
    vexa::Object* runner = nullptr;
};

} // namespace

TEST_F(PortalTest, TheLayerMakesOnePortalForEachEndOnIt)
{
    build(PortalSettings());
    ASSERT_EQ(layer->getPortalObjectList()->count(), 2);
    EXPECT_EQ(portal(0)->getName(), "potal_1_1_0");
    EXPECT_EQ(portal(1)->getName(), "potal_1_1_1");
    EXPECT_EQ(portal(1)->getPortalType(), 1);
    // Engine coordinates: the area's bottom-left corner in a scene 960 high.
    EXPECT_EQ(portal(1)->getPosition(), cocos2d::Vec2(1000.0f, 960.0f - 100.0f - 64.0f));
    EXPECT_EQ(portal(1)->getContentSize(), cocos2d::Size(64.0f, 64.0f));
    EXPECT_TRUE(portal(0)->getIsSameScene());
    // Unlike getPosition, the destination stays in the data's top-left coordinates, so y is 100
    // here and not 796.
    EXPECT_EQ(portal(0)->getMoveToPortalPosition(), cocos2d::Vec2(1000.0f, 100.0f));
}

TEST_F(PortalTest, APlayerInAMovablePortalIsHandedToTheGameFlow)
{
    const struct {
        const char* name;
        PortalSettings settings;
        int ticksBeforeMove; // -1: never within the ticks run
    } cases[] = {
        {"at once", {true, 0, 0, 0}, 2},
        {"all players (the one there is)", {true, 1, 0, 0}, 2},
        {"after touching for half a second", {true, 2, 150, 0}, 31},
        {"an end that is not movable", {false, 0, 0, 0}, -1},
    };
    for (const auto& c : cases) {
        build(c.settings);
        GameManager* manager = GameManager::getInstance();
        int ticks = 0;
        // The cap of 40 lies above the longest expected wait of 31, so it ends the loop for the
        // end that never moves anyone without cutting a valid case short.
        while (!manager->getNeedPortalMove() && ticks < 40) {
            tick(_scene, 1);
            ++ticks;
        }
        if (c.ticksBeforeMove < 0) {
            EXPECT_FALSE(manager->getNeedPortalMove()) << c.name;
        } else {
            ASSERT_TRUE(manager->getNeedPortalMove()) << c.name;
            EXPECT_NEAR(ticks, c.ticksBeforeMove, 1) << c.name;
            EXPECT_TRUE(manager->getIsPortalMoving()) << c.name;
            EXPECT_FALSE(manager->getNeedSceneChange()) << c.name << ": the other end is in this scene";
            cocos2d::__Array* carried = manager->getPortalTouchedPlayerList();
            ASSERT_EQ(carried ? carried->count() : 0, 1) << c.name;
            auto* entry = static_cast<vexa::PortalTouchedData*>(carried->getObjectAtIndex(0));
            EXPECT_EQ(entry->getObject(), runner) << c.name;
            // 1000 + 64 / 2 = 1032 and 100 + 64 / 2 = 132, again with y measured from the top.
            EXPECT_EQ(entry->getAppearPosition(), cocos2d::Vec2(1032.0f, 132.0f)) << c.name << ": the other end's centre";
            EXPECT_EQ(entry->getsceneLayerId(), 1) << c.name;
            EXPECT_EQ(portal(0)->getTouchedObjectIdList()->count(), 0) << c.name << ": the next move starts afresh";
        }
        // Each case loads its own game, so the previous one is taken down by hand. The framework
        // calls TearDown once more after the body, so it has to bear a repeated call.
        TearDown();
    }
}

TEST_F(PortalTest, AnArrivedPlayerStaysOffItsArrivalPortalUntilItMovesInAReentryDirection)
{
    const struct {
        const char* name;
        int reentryBits;
        bool pressRight;
        bool warpedAfter;
    } cases[] = {
        {"standing still", 0x3fe, false, true},
        {"moving in a direction that does not send it back", 0, true, true},
        {"moving in a re-entry direction", 0x3fe, true, false},
    };
    for (const auto& c : cases) {
        build({true, 0, 0, c.reentryBits});
        // Setting the flag by hand stands in for an arrival. The portal name is left for the ticks
        // to fill in.
        runner->setIsPortalWarped(true);
        // Without the flag, this portal would hand the runner over after about 2 ticks, so 3 ticks
        // are enough to show that it is held back.
        tick(_scene, 3);
        EXPECT_EQ(runner->getPortalWarpedName(), "potal_1_1_0") << c.name << ": it learns where it came out";
        EXPECT_TRUE(runner->getIsPortalWarped()) << c.name;
        pressOperationKey(kRightKey, c.pressRight);
        tick(_scene, 2);
        // Released before the checks, so that the key is not still held when the next case starts.
        pressOperationKey(kRightKey, false);
        EXPECT_EQ(runner->getIsPortalWarped(), c.warpedAfter) << c.name;
        if (c.warpedAfter)
            EXPECT_FALSE(GameManager::getInstance()->getNeedPortalMove()) << c.name << ": not sent back";
        TearDown();
    }
}

TEST_F(PortalTest, AnArrivedPlayerAwayFromEveryPortalMayUseThemAgain)
{
    build(PortalSettings());
    runner->setIsPortalWarped(true);
    runner->setPosition(cocos2d::Vec2(500.0f, 300.0f));
    // The old position is set along with the new one, so the runner counts as already standing at
    // x 500, between the strip that ends at 200 and the area that starts at 1000.
    runner->setOldPosition(cocos2d::Vec2(500.0f, 300.0f));
    tick(_scene, 1);
    EXPECT_FALSE(runner->getIsPortalWarped());
    EXPECT_TRUE(runner->getPortalWarpedName().empty());
}

TEST_F(PortalTest, APlayerThatLeavesTheSceneWhileWaitingDoesNotTravel)
{
    build({true, 2, 150, 0});
    // Long enough to be collected, but far short of the roughly 31 ticks that this condition
    // takes.
    tick(_scene, 5);
    ASSERT_EQ(portal(0)->getTouchedObjectIdList()->count(), 1) << "collected and waiting";
    layer->removeObject(runner, true);
    // With the 5 before, this makes 45 ticks, well past the wait, so a player still being counted
    // would have travelled by now.
    tick(_scene, 40);
    EXPECT_FALSE(GameManager::getInstance()->getNeedPortalMove());
    EXPECT_FALSE(GameManager::getInstance()->getIsPortalMoving());
}
