// Tile gimmicks in a running scene: when each kind of condition sets a tile off, and what the
// tile then does: switches change, the tile disappears or becomes another tile, and the walls
// the objects meet follow it. Objects mark the tiles they touch, stand on and attack.
#include "../scene/FixtureGame.h"

#include "GameManager.h"
#include "collision/ObjectCollision.h"
#include "data/PlayData.h"
#include "data/PlayObjectData.h"
#include "data/PlaySwitchData.h"
#include "data/ProjectData.h"
#include "data/SceneData.h"
#include "data/TileData.h"
#include "data/TileSwitchVariableAssignData.h"
#include "object/Object.h"
#include "scene/SceneLayer.h"
#include "scene/Tile.h"
#include "scene/TileMap.h"

#include <rapidjson/document.h>

#include <string>
#include <vector>

using namespace scenetest;

namespace {

// Cell 0 of the gimmick tileset is a plain solid block, cell 1 a solid block with the gimmick
// under test, cell 2 the same gimmick without walls, cell 3 a plain solid block, cell 4 plain
// without walls. The gimmick sets common switch 1 on; it
// fires only while switch 2 is on when the case asks for it.
class TileGimmickTest : public SceneTest {
protected:
    // Joins the JSON pieces into one game, loads it, builds scene 1 and leaves layer and map
    // pointing into it. moreObjects, variables, menuLayers and the two loop flags are read here,
    // so a test sets them before the call. gimmick is a run of JSON members without a comma at
    // either end, because it is placed between the switch list and a closing brace. A failed
    // ASSERT in here ends build but not the test that called it.
    void build(const std::string& gimmick, const std::string& parts, const std::string& tiles,
               const std::string& moverExtra = R"("jumpInitialSpeed": 0)", const std::string& animationExtra = "",
               const std::string& moreTileData = "")
    {
        GameParts game = runnerGame(parts, tiles, moverExtra);
        // The text goes in just before the last character of the object list, its closing bracket,
        // so moreObjects has to start with a comma when it is not empty.
        game.objects.insert(game.objects.size() - 1, moreObjects);
        game.variables = variables;
        game.menuLayers = menuLayers;
        // This half-open object already holds the entry that sets switch 1 on; gimmick and the
        // closing brace complete it. A test can therefore read switch 1 to learn whether the tile
        // went off, whatever else the gimmick does.
        const std::string data = R"({"switchVariableAssign": true, "switchVariableAssignList": [
            {"swtch": true, "switchObjectId": 0, "switchQualifierId": -1, "switchId": 1, "switchValue": 0}], )" +
                                 gimmick + "}";
        // The same data is stored under cells 1 and 2, which differ in their wall setting alone:
        // 15 for cell 1 and 0 for cell 2. moreTileData follows the entry of cell 2 directly, so it
        // starts with a comma and brings its own cell key, as in the tests that give cell 3
        // settings.
        game.tilesets = R"([{"id": 1, "name": "Gimmicks", "folder": false, "tilesetType": 1, "imageId": 2,
                             "horzTileCount": 5, "vertTileCount": 1, "wallSetting": [15, 15, 0, 15, 0],
                             "tileData": {"1": )" +
                        data + R"(, "2": )" + data + moreTileData + "}}]";
        // The tile image is 160 by 32 pixels and the tileset has 5 columns in 1 row, which makes
        // each cell 32 by 32.
        game.images = R"([{"id": 1, "name": "Runner", "filename": "img/runner.png", "folder": false},
                          {"id": 2, "name": "Tiles", "filename": ")" +
                      writeImage("tiles.bmp", 160, 32) + R"(", "folder": false}])";
        // Both switches start off. Switch 1 must, or the first reading would count as a firing,
        // and switch 2 is off until a test arms it.
        game.switches = R"([{"id": 1, "name": "Fired", "initialValue": false},
                            {"id": 2, "name": "Armed", "initialValue": false}])";
        // The extra timeline becomes the first entry of the first timelineInfoList in the
        // animation JSON, with a comma put after it. The search text has to be there: if find came
        // back with npos, replace would throw.
        if (!animationExtra.empty()) {
            const std::string wall = R"("timelineInfoList": [)";
            game.animations.replace(game.animations.find(wall), wall.size(), wall + animationExtra + ",");
        }
        loadGame(game);
        sizeRunnerImage();
        vexa::data::SceneData* scene = GameManager::getInstance()->getProjectData()->getSceneData(1);
        // The loop flags belong to the loaded scene data, so they are set after loadGame and
        // before buildScene. The looping tests count on the built layer already holding the copies
        // of its tile map.
        scene->setHorizontalLoop(loopsHorizontally);
        scene->setVerticalLoop(loopsVertically);
        ASSERT_NE(buildScene(1), nullptr);
        layer = _scene->getSceneLayer(1);
        ASSERT_NE(layer, nullptr);
        // Index 0 is the layer's own map. In a looping scene the copies come after it in the same
        // list, so tests that want a copy start from index 1.
        map = static_cast<vexa::TileMap*>(layer->getTileMapList()->getObjectAtIndex(0));
    }
    static vexa::data::PlaySwitchData* commonSwitch(int id)
    {
        return GameManager::getInstance()->getPlayData()->getCommonSwitchData(id);
    }
    // Whether the tile's gimmick fired in this tile update; the switch is set off again.
    bool fired()
    {
        // This updates one tile map by one frame and leaves the rest of the scene still, so no
        // object moves or marks a tile meanwhile. Contact flags set by hand beforehand are what
        // the tile sees. Tests that need moving objects use tick and read switch 1 themselves.
        map->update(kFrame);
        const bool on = commonSwitch(1)->getValue();
        // Without this reset one firing would leave the switch on and make each later call return
        // true as well.
        commonSwitch(1)->setValue(false);
        return on;
    }
    static vexa::data::PlayVariableData* commonVariable(int id)
    {
        return GameManager::getInstance()->getPlayData()->getCommonVariableData(id);
    }
    // An entry of a tile's switch/variable list read from its JSON.
    template <typename Entry>
    static Entry* entry(const std::string& json)
    {
        rapidjson::Document document;
        document.Parse(json.c_str());
        // A function that returns a value cannot use ASSERT, so a parse error is recorded as a
        // failure together with the JSON text and the function carries on.
        EXPECT_FALSE(document.HasParseError()) << json;
        return Entry::create(document);
    }
    // Takes the first object of the scene layer, which is the runner as long as it is placed
    // first. Tests that place no object must not call this, and those in which more objects appear
    // rely on new ones not taking its place.
    vexa::Object* runner() const
    {
        return static_cast<vexa::Object*>(layer->getObjectList()->getObjectAtIndex(0));
    }

    std::string moreObjects; // members of the object list after the runner's
    // A whole JSON array that replaces the game's list of common variables, unlike moreObjects,
    // which is a fragment added to a list.
    std::string variables = "[]";
    std::string menuLayers;
    // The loop flags keep their values between builds in one test, so a test that runs looping and
    // non-looping cases sets both again for each case.
    bool loopsHorizontally = false;
    bool loopsVertically = false;
    vexa::SceneLayer* layer = nullptr;
    vexa::TileMap* map = nullptr;
};

// The contact flags are written by hand, which tests the conditions apart from collision.
// changeTileType 1 leaves the tile in place, so one tile can go off in several updates of the same
// case.
TEST_F(TileGimmickTest, EachConditionSetsTheTileOffInItsOwnUpdates)
{
    // Per update: is an object touching the tile, standing on it, attacking it; is switch 2 on.
    struct Step {
        // One update's input and its expected result. For the case of a touch that ends, touch
        // runs true, true, false, false and the tile goes off in the third update alone: the
        // change from touched to untouched counts, not the untouched state that goes on in the
        // fourth.
        bool touch, overlap, attack, armed;
        bool fires;
    };
    struct Case {
        const char* name;
        std::string gimmick;
        // The steps run in order on one tile, so the result of a step may depend on the one before
        // it, as it does when a touch ends.
        std::vector<Step> steps;
    } cases[] = {
        {"while touched", R"("playerMoveType": 1, "changeTileType": 1)",
         {{true, false, false, false, true}, {true, false, false, false, true}, {false, false, false, false, false}}},
        {"when the touch ends", R"("playerMoveType": 2, "changeTileType": 1)",
         {{true, false, false, false, false},
          {true, false, false, false, false},
          {false, false, false, false, true},
          {false, false, false, false, false}}},
        {"when an object stands on it", R"("playerMoveType": 3, "changeTileType": 1)",
         {{false, true, false, false, true}, {false, false, false, false, false}}},
        {"always, but only under an attack", R"("playerMoveType": 0, "tileAttackAreaTouched": true, "changeTileType": 1)",
         {{false, false, false, false, false}, {true, false, true, false, true}, {false, false, false, false, false}}},
        {"always, while switch 2 is on",
         R"("playerMoveType": 0, "changeTileType": 1, "switchVariableCondition": true, "switchVariableConditionList": [
            {"swtch": true, "switchObjectId": 0, "switchQualifierId": -1, "switchId": 2, "switchValue": 0}])",
         {{false, false, false, false, false}, {false, false, false, true, true}}},
        {"never, with no move type", R"("playerMoveType": 4, "changeTileType": 1)",
         {{true, true, true, false, false}}},
    };
    for (const Case& c : cases) {
        build(c.gimmick, "[]", tileJson(5, 5, 1));
        vexa::Tile* tile = map->getTileSprite(5, 5);
        ASSERT_NE(tile, nullptr) << c.name;
        int index = 0;
        for (const Step& step : c.steps) {
            // All three contact flags and switch 2 are set before each update, so a step does not
            // depend on whether the update itself clears the flags. Switch 2 matters only to the
            // case that lists it as a condition.
            tile->setTouchTrigger(step.touch);
            tile->setObjectOverlapped(step.overlap);
            tile->setTouchAttackBox(step.attack);
            commonSwitch(2)->setValue(step.armed);
            EXPECT_EQ(fired(), step.fires) << c.name << ", update " << index++;
        }
        // Each case loads its own game, so the scene is taken down before the next build. The
        // framework calls TearDown once more after the test body, which means it has to bear being
        // called twice.
        SceneTest::TearDown();
    }
}

TEST_F(TileGimmickTest, ATimedGimmickWaitsForMoreThanItsTime)
{
    // Move type 0 asks for no contact, so the passing time alone decides. The clock is driven by
    // the calls to fired, and an extra update between build and the loop would shift the result by
    // a frame.
    build(R"("playerMoveType": 0, "timePassed": true, "passedTime": 30, "changeTileType": 1)", "[]", tileJson(5, 5, 1));
    // 30 / 300 s is six frames: the sixth update reaches it, the seventh passes it.
    for (int i = 1; i <= 6; ++i)
        EXPECT_FALSE(fired()) << "update " << i;
    // The comparison is strict: after six frames the elapsed time has reached 0.1 s and the tile
    // still waits, and the seventh frame takes it past that.
    EXPECT_TRUE(fired());
}

TEST_F(TileGimmickTest, AChangedTileTakesTheWallsAndDataOfItsNewCell)
{
    build(R"("playerMoveType": 0, "changeTileType": 2, "changeTileX": 4, "changeTileY": 0)", "[]",
          tileJson(5, 5, 1));
    // The pointer is taken before the change so that the later checks can show that the same tile
    // object lives on with a new cell instead of being replaced by another.
    vexa::Tile* tile = map->getTileSprite(5, 5);
    ASSERT_NE(tile, nullptr);
    // Checks the starting walls, so that the 0 read later is known to come from the change.
    ASSERT_EQ(map->getWallBit(5, 5), 15);
    EXPECT_TRUE(fired());
    EXPECT_EQ(tile->getX(), 4);
    EXPECT_EQ(tile->getTileData(), nullptr) << "cell 4 has no settings";
    EXPECT_EQ(map->getWallBit(5, 5), 0) << "cell 4 has no walls";
    EXPECT_NE(map->getTile(5, 5), nullptr) << "the tile stays in the wall grid";
    const vexa::data::ProjectData* project = GameManager::getInstance()->getProjectData();
    // The centre of cell (5, 5). Rows are counted from the top while scene coordinates grow
    // upwards, so the row's distance is taken off the scene height.
    const cocos2d::Vec2 inCell(5.5f * project->getTileWidth(), _scene->getSceneSize().y - 5.5f * project->getTileHeight());
    // The same point is given for both corners, which keeps the neighbouring cells out of the
    // search. The tile has no walls by now, yet it must still be found by position.
    EXPECT_EQ(layer->getCollisionTileList(inCell, inCell, cocos2d::Vec2::ZERO).size(), 1u) << "and in the tile list";
    EXPECT_EQ(map->getTileSprite(5, 5), tile);
    // The gimmick belonged to the data of the old cell. Had the tile kept that data, move type 0
    // would set it off again in this update.
    EXPECT_FALSE(fired()) << "without tile data the tile does nothing more";
}

TEST_F(TileGimmickTest, ATileThatBecomesAnEffectTileIsFoundInALayerThatHadNone)
{
    // Cell 3 changes the move speed of an object that touches it; the gimmick acts on no object
    // itself, or its friction would be an effect.
    build(R"("playerMoveType": 0, "changeTileType": 2, "changeTileX": 3, "changeTileY": 0, "playerFlag": false,
             "enemyFlag": false)", "[]", tileJson(5, 5, 1),
          R"("jumpInitialSpeed": 0)", "", R"(, "3": {"conditionType": 1, "moveSpeedChanged": true, "moveSpeedChange": 50})");
    const vexa::data::ProjectData* project = GameManager::getInstance()->getProjectData();
    const float tw = static_cast<float>(project->getTileWidth());
    const float th = static_cast<float>(project->getTileHeight());
    // An area without size in the middle of cell (5, 5), so that no other cell can be part of the
    // answer.
    const cocos2d::Rect inCell(cocos2d::Vec2(5.5f * tw, _scene->getSceneSize().y - 5.5f * th), cocos2d::Size::ZERO);
    // The map is asked before and after the change. An answer worked out once when the map was
    // built would stay false and hide the new tile from the collision step.
    EXPECT_FALSE(map->hasEffectTiles()) << "no tile acts on objects yet";
    EXPECT_TRUE(vexa::ObjectCollision::collectEffectTiles(layer, inCell, 1).empty());
    // This single update turns the tile into cell 3. The two checks after it ask the same
    // questions as before, now with the opposite answers.
    EXPECT_TRUE(fired());
    EXPECT_TRUE(map->hasEffectTiles());
    EXPECT_EQ(vexa::ObjectCollision::collectEffectTiles(layer, inCell, 1).size(), 1u) << "the wall step finds it";
}

TEST_F(TileGimmickTest, AnObjectWalksThroughAWallThatDisappearsWhenTouched)
{
    // A floor, and a two-tile column of gimmick blocks right of the runner.
    std::string tiles;
    // Twelve plain blocks, columns 0 to 11 of row 29, form the floor. The comma is put before each
    // entry but the first, so the list is valid JSON inside the brackets that are added later.
    for (int column = 0; column < 12; ++column)
        tiles += (tiles.empty() ? "" : ",") + tileJson(column, 29, 0);
    // The column is two tiles high, and the runner has to get rid of whatever part of it stands in
    // its way before it can pass.
    tiles += "," + tileJson(8, 27, 1) + "," + tileJson(8, 28, 1);
    build(R"("playerMoveType": 1, "changeTileType": 0)", "[" + placedJson(10, 1, 200, 880) + "]", tiles);
    // Makes sure there is a wall at the start; otherwise the runner could get past without any
    // tile disappearing.
    ASSERT_EQ(map->getWallBit(8, 28), 15);
    pressOperationKey(kRightKey, true);
    bool passed = false;
    // Gives the runner at most 240 frames and stops as soon as it is through, so a wall that stays
    // ends in a failed check and not in an endless loop.
    for (int i = 0; i < 240 && !passed; ++i) {
        tick(_scene, 1);
        std::vector<vexa::Vertex4> quads;
        runner()->getTimelineList(0, quads);
        // Column 8 ends at 9 * 32 = 288. The left edge of the rectangle around all the quads must
        // lie beyond it, so the whole runner is past and not just its front. The list is checked
        // for being empty first, because there is nothing to merge then.
        passed = !quads.empty() && vexa::Vertex4::getRectMerge(quads).getMinX() > 9 * 32.0f;
    }
    // The key is let go before the checks, so it does not stay pressed when the test is over.
    pressOperationKey(kRightKey, false);
    EXPECT_TRUE(passed) << "the runner got past the column";
    EXPECT_EQ(map->getWallBit(8, 28), 0);
    EXPECT_EQ(map->getTileSprite(8, 28), nullptr);
    // The runner touches the floor too. Those blocks are cell 0, which carries no gimmick, so
    // touching them must leave their walls alone.
    EXPECT_EQ(map->getWallBit(7, 29), 15) << "the floor stays";
}

TEST_F(TileGimmickTest, AnObjectMarksTheTileItStandsOnAndTheTilesItsAttackMeets)
{
    // The runner's centre lies on a gimmick tile without walls; its attack area reaches into a
    // gimmick block on its right.
    const std::string attack = R"({"id": 2, "name": "Attack", "timelineType": 2, "areaList": [{"frame": 0, "x": 24,
        "y": 8, "width": 16, "height": 8, "valid": true, "interpType": 0, "backside": false}]})";
    // The tile under the runner is cell 2, without walls, so that the runner can be inside it. The
    // tile to its right is cell 1, a solid block, which serves as the target of the attack.
    std::string tiles = tileJson(6, 28, 2) + "," + tileJson(7, 28, 1);
    for (int column = 0; column < 12; ++column)
        tiles += "," + tileJson(column, 29, 0);
    build(R"("playerMoveType": 3, "changeTileType": 1)", "[" + placedJson(10, 1, 192, 880) + "]", tiles,
          R"("jumpInitialSpeed": 0)", attack);
    bool stood = false;
    // The runner gets up to 120 frames to come to where its centre is over the tile. Switch 1 is
    // read directly here because the whole scene has to run, not just the tile map.
    for (int i = 0; i < 120 && !stood; ++i) {
        tick(_scene, 1);
        stood = commonSwitch(1)->getValue();
    }
    EXPECT_TRUE(stood) << "the tile under the runner's centre went off";
    vexa::Tile* block = map->getTileSprite(7, 28);
    ASSERT_NE(block, nullptr);
    // The mark is cleared by hand and wallCollisionCorrection is called directly, with no tick in
    // between. Whatever the flag holds afterwards was therefore set by that one call.
    block->setTouchAttackBox(false);
    runner()->wallCollisionCorrection();
    EXPECT_FALSE(block->getTouchAttackBox()) << "attacks meet tiles only when the object hits tiles";
    // The same call is repeated with only this setting changed. The flag stays false in the first
    // run and becomes true in the second, so the setting is what lets the attack mark the tile.
    runner()->getPlayObjectData()->setHitTileGroup(true);
    runner()->wallCollisionCorrection();
    EXPECT_TRUE(block->getTouchAttackBox());
}

TEST_F(TileGimmickTest, ATouchGimmickAfterADeadlyTileIsNotSetOff)
{
    // The runner lands across cells 5 and 6 of the floor. Cell 6 is a gimmick that goes off while
    // touched; cell 5, met first, is a plain block or one that kills what touches it.
    const struct {
        const char* name;
        bool deadly;
    } cases[] = {{"after a plain block", false}, {"after a deadly block", true}};
    for (const auto& c : cases) {
        // Cell 5 comes first in the list and differs between the cases; cell 6 is the gimmick in
        // both. The plain case proves that the runner does reach cell 6, without which the silent
        // gimmick of the deadly case would prove nothing.
        std::string tiles = tileJson(5, 29, c.deadly ? 3 : 0) + "," + tileJson(6, 29, 1);
        for (int column = 0; column < 12; ++column) {
            if (column != 5 && column != 6)
                tiles += "," + tileJson(column, 29, 0);
        }
        // The deadly cell has move type 4, with which a tile does not go off, and its data has no
        // switch entry. Switch 1 can therefore come on only through the gimmick of cell 6.
        build(R"("playerMoveType": 1, "changeTileType": 1)", "[" + placedJson(10, 1, 180, 880) + "]", tiles,
              R"("jumpInitialSpeed": 0)", "",
              R"(, "3": {"conditionType": 0, "getDead": true, "playerMoveType": 4, "changeTileType": 1})");
        bool fired = false;
        // The loop also ends when the layer is empty, since in the deadly case the runner is gone
        // and the switch is expected to stay off.
        for (int i = 0; i < 120 && !fired && layer->getObjectList()->count() > 0; ++i) {
            tick(_scene, 1);
            fired = commonSwitch(1)->getValue();
        }
        // One more update gives a touch marked in the last frame the chance to set the tile off.
        // Without it a late firing after the runner's end would go unnoticed.
        tick(_scene, 1);
        fired = fired || commonSwitch(1)->getValue();
        EXPECT_EQ(fired, !c.deadly) << c.name;
        EXPECT_EQ(layer->getObjectList()->count(), c.deadly ? 0 : 1) << c.name << ": the deadly block ends the runner";
        commonSwitch(1)->setValue(false);
    }
}

TEST_F(TileGimmickTest, ATouchGimmickWithoutWallsGoesOffUnderTheCentreOfAnObjectItActsOn)
{
    // Cell 2 has no walls and changes the HP of an overlapping centre; its gimmick fires while
    // it is touched, and the centre over it counts as a touch.
    std::string tiles = tileJson(6, 28, 2);
    for (int column = 0; column < 12; ++column)
        tiles += "," + tileJson(column, 29, 0);
    // The tile takes 1 HP at a time, so even 120 frames cost the runner at most 120 of its 1000 HP
    // and it cannot die before the switch is read.
    build(R"("conditionType": 1, "hpChanged": true, "hpChange": -1, "playerMoveType": 1, "changeTileType": 1)",
          "[" + placedJson(10, 1, 192, 880) + "]", tiles, R"("jumpInitialSpeed": 0, "hp": 1000, "maxHp": 1000)");
    bool touched = false;
    for (int i = 0; i < 120 && !touched; ++i) {
        tick(_scene, 1);
        touched = commonSwitch(1)->getValue();
    }
    EXPECT_TRUE(touched) << "the tile under the runner's centre was touched";
}

TEST_F(TileGimmickTest, ATileActsOnceWhereverTheSceneLoops)
{
    // The runner stands with its centre on a tile without walls that costs 10 HP a frame while it
    // is overlapped and makes another runner appear when stood on. A looping scene holds copies
    // of its tile maps around it; the tile under the runner is still met once.
    const struct {
        const char* name;
        bool horizontal, vertical;
        // Each looping direction triples the number of maps, one copy on either side: 1, then 3,
        // then 3 * 3 = 9.
        ssize_t maps;
    } cases[] = {
        {"no loop", false, false, 1},
        {"looping sideways", true, false, 3},
        {"looping both ways", true, true, 9},
    };
    std::string tiles = tileJson(6, 28, 2);
    for (int column = 0; column < 12; ++column)
        tiles += "," + tileJson(column, 29, 0);
    for (const auto& c : cases) {
        loopsHorizontally = c.horizontal;
        loopsVertically = c.vertical;
        build(R"("conditionType": 1, "hpChanged": true, "hpChange": -10, "playerMoveType": 3, "changeTileType": 1,
                 "appearObject": true, "appearObjectId": 1)",
              "[" + placedJson(10, 1, 192, 880) + "]", tiles, R"("jumpInitialSpeed": 0, "hp": 1000, "maxHp": 1000)");
        ASSERT_EQ(layer->getTileMapList()->count(), c.maps) << c.name;
        // The pointer is kept from before the tile goes off, so the HP is read from the runner
        // that stands there and not from one that appears later.
        vexa::Object* standing = runner();
        bool stood = false;
        for (int i = 0; i < 120 && !stood; ++i) {
            tick(_scene, 1);
            stood = commonSwitch(1)->getValue();
        }
        ASSERT_TRUE(stood) << c.name << ": the tile under the runner's centre went off";
        // This is read right after the first firing and before another tick, because a tile that
        // is stood on goes off again in the next update and would add more runners. One placed
        // runner plus one that appeared makes 2; a tile met again through the copies would make
        // more.
        EXPECT_EQ(layer->getObjectList()->count(), 2) << c.name << ": one runner appeared";
        const double before = standing->getPlayObjectData()->getHp();
        tick(_scene, 1);
        // One tick must cost exactly 10 HP. If the tile were met through two maps, the loss would
        // be 20.
        EXPECT_DOUBLE_EQ(standing->getPlayObjectData()->getHp(), before - 10.0) << c.name << ": HP changed once";

        // Past the right edge the copy's tile is met; without a copy there is none.
        const vexa::data::ProjectData* project = GameManager::getInstance()->getProjectData();
        const cocos2d::Vec2 inCell(6.5f * project->getTileWidth(), _scene->getSceneSize().y - 28.5f * project->getTileHeight());
        // The centre of cell (6, 28) moved right by one scene width. It lies outside the layer's
        // own map, so a tile is found there only when the scene loops sideways.
        const cocos2d::Rect pastEdge(inCell + cocos2d::Vec2(_scene->getSceneSize().x, 0.0f), cocos2d::Size::ZERO);
        EXPECT_EQ(vexa::ObjectCollision::collectEffectTiles(layer, pastEdge, 1).size(), c.horizontal ? 1u : 0u)
            << c.name;
    }
}

TEST_F(TileGimmickTest, AValueTakenFromTheObjectsOnTheTileComesFromTheFirstSingleInstanceOnly)
{
    // A runner and a second kind stand on a tile without walls that copies the jump speed of
    // the first single instance on it into common variable 1; the runner has no such variable.
    std::string tiles = tileJson(6, 28, 2);
    for (int column = 0; column < 12; ++column)
        tiles += "," + tileJson(column, 29, 0);
    // The second kind has jump speed 3, the runner 0 from the default of build, and the common
    // variable starts at -1. The three values tell apart a copy from the runner, a copy from the
    // other kind and no copy at all.
    moreObjects = "," + objectJson(2, R"([{"id": 1, "name": "Stand", "objCommandList": [], "animMotionId": 1}])",
                                   "[]", R"("type": 0, "animationId": 1, "jumpInitialSpeed": 3)");
    variables = R"([{"id": 1, "name": "Copied", "initialValue": -1}])";
    // Both objects are placed at the same spot and the runner comes first, which makes it the
    // first single instance on the tile.
    build(R"("playerMoveType": 0, "changeTileType": 1)",
          "[" + placedJson(10, 1, 192, 880) + "," + placedJson(11, 2, 192, 880) + "]", tiles);
    const int jumpSpeed = vexa::data::PlayObjectData::InitialJumpSpeedId;
    // Value type 1 takes the value from another variable instead of assignValue. The target is
    // common variable 1; the source is the jump speed of an object on the tile, which object id -6
    // selects. The id of the jump speed is joined in at the end because it is a constant of the
    // program.
    const std::string copyJson =
        R"({"swtch": false, "switchObjectId": 0, "switchQualifierId": -1, "switchId": -1, "switchValue": 0,
            "variableObjectId": 0, "variableId": 1, "variableQualifierId": -1, "variableAssignValueType": 1,
            "variableAssignOperator": 0, "assignValue": 0, "randomMin": 0, "randomMax": 0, "assignScript": "",
            "assignVariableObjectId": -6, "assignVariableQualifierId": -1, "assignVariableId": )" +
        std::to_string(jumpSpeed) + "}";
    rapidjson::Document copy;
    copy.Parse(copyJson.c_str());
    ASSERT_FALSE(copy.HasParseError());
    vexa::Tile* tile = map->getTileSprite(6, 28);
    ASSERT_NE(tile, nullptr);
    // The entry joins the list that already sets switch 1, so one firing does both. The switch
    // then shows that the tile went off even when the copy is skipped.
    tile->getTileData()->getSwitchVariableAssignList()->addObject(
        vexa::data::TileSwitchVariableAssignData::create(copy));
    vexa::data::PlayVariableData* copied = GameManager::getInstance()->getPlayData()->getCommonVariableData(1);
    // Puts both values back and runs the scene until the tile goes off once, for 60 frames at
    // most. The loop stops with the switch, so the copied value comes from that one firing.
    auto fireOnce = [&] {
        copied->setValue(-1);
        commonSwitch(1)->setValue(false);
        for (int i = 0; i < 60 && !commonSwitch(1)->getValue(); ++i)
            tick(_scene, 1);
        return commonSwitch(1)->getValue();
    };
    ASSERT_TRUE(fireOnce()) << "the tile went off";
    EXPECT_DOUBLE_EQ(copied->getValue(), runner()->getPlayObjectData()->getVariableData(jumpSpeed)->getValue())
        << "the runner, first on the tile, gives its jump speed";
    // The runner stays on the tile as the first instance but loses the variable. The second kind
    // still has its own, so a search that moved on to the next object would give 3.
    runner()->getPlayObjectData()->getVariableList()->removeObjectForKey(jumpSpeed);
    ASSERT_EQ(runner()->getPlayObjectData()->getVariableData(jumpSpeed), nullptr);
    ASSERT_TRUE(fireOnce());
    EXPECT_DOUBLE_EQ(copied->getValue(), -1) << "the entry is skipped, not served by the other kind";
}

TEST_F(TileGimmickTest, ASingleInstanceIsFoundInALayerOfTheOtherType)
{
    // The gimmick tile lies in the scene layer; the single instance of kind 2 lives in a menu
    // layer (a counter on the HUD), its jump speed 3. Every case is met only when the tile finds it.
    const int jumpSpeed = vexa::data::PlayObjectData::InitialJumpSpeedId;
    const std::string speed = std::to_string(jumpSpeed);
    const std::string assignHead =
        R"({"swtch": false, "switchObjectId": 0, "switchQualifierId": -1, "switchId": -1, "switchValue": 0,
            "variableAssignOperator": 0, "randomMin": 0, "randomMax": 0, "assignScript": "", )";
    const std::string conditionHead = R"({"swtch": false, "switchObjectId": 0, "switchQualifierId": -1, "switchId": -1,
        "switchValue": 0, "compareOperator": 2, )";
    // The values are chosen so that a missed instance shows. An assignment that misses it leaves 3
    // or -1 behind. A condition without a target holds, so the third case uses a comparison that
    // fails, 3 against 4. A compared value that is not found makes the condition fail, so the
    // fourth case uses one that holds, 3 against 3.
    const struct {
        const char* name;
        std::string condition, assignment;
        double kindSpeed, common; // kind 2's jump speed and common variable 1 afterwards
        bool fires;
    } cases[] = {
        {"its variable is assigned", "",
         assignHead + R"("variableObjectId": 2, "variableQualifierId": -1, "variableId": )" + speed +
             R"(, "variableAssignValueType": 0, "assignValue": 7})",
         7, -1, true},
        {"its variable is the source of an assignment", "",
         assignHead + R"("variableObjectId": 0, "variableQualifierId": -1, "variableId": 1,
            "variableAssignValueType": 1, "assignValue": 0, "assignVariableObjectId": 2,
            "assignVariableQualifierId": -1, "assignVariableId": )" + speed + "}",
         3, 3, true},
        {"its variable fails a condition",
         conditionHead + R"("variableObjectId": 2, "variableQualifierId": -1, "variableId": )" + speed +
             R"(, "compareValueType": 0, "comparedValue": 4})",
         "", 3, -1, false},
        {"its variable is compared with",
         conditionHead + R"("variableObjectId": 0, "variableQualifierId": -1, "variableId": 2,
            "compareValueType": 1, "comparedValue": 0, "comparedVariableObjectId": 2,
            "comparedVariableQualifierId": -1, "comparedVariableId": )" + speed + "}",
         "", 3, -1, true},
    };
    moreObjects = "," + objectJson(2, R"([{"id": 1, "name": "Count", "objCommandList": [], "animMotionId": 1}])",
                                   "[]", R"("type": 0, "animationId": 1, "jumpInitialSpeed": 3)");
    variables = R"([{"id": 1, "name": "Copied", "initialValue": -1}, {"id": 2, "name": "Three", "initialValue": 3}])";
    menuLayers = R"(, "layer1": {"name": "HUD", "tile": {}})";
    for (const auto& c : cases) {
        // The text starts with a comma because it is added behind the other gimmick members. It is
        // left out when the case has no condition, and then the tile goes off in any update.
        const std::string condition = c.condition.empty() ? std::string()
                                                          : R"(, "switchVariableCondition": true,
            "switchVariableConditionList": [)" + c.condition + "]";
        build(R"("playerMoveType": 0, "changeTileType": 1)" + condition, "[]", tileJson(5, 5, 1));
        // The current scene is set by hand after build and cleared again before TearDown, so the
        // game manager does not keep pointing at a scene that is being taken down.
        GameManager::getInstance()->setCurrentScene(_scene);
        vexa::SceneLayer* hud = _scene->addMenuLayer(1);
        ASSERT_NE(hud, nullptr) << c.name;
        vexa::Object* counter =
            vexa::Object::create(hud, 2, -1, cocos2d::Vec2(100, 100), cocos2d::Vec2::ONE, 0.0f, -1, -1, -1, -1);
        ASSERT_NE(counter, nullptr) << c.name;
        counter->initialize(hud);
        hud->addObject(counter);
        // The counter is created directly by the test, so its instance id is also entered by hand
        // in the play data of kind 2 as that kind's single instance.
        GameManager::getInstance()->getPlayData()->getObjectData(2)->getVariableData(
            vexa::data::PlayObjectData::SingleInstanceIDId)->setValue(counter->getInstanceId());
        // Makes sure that the scene layer has no object of kind 2, so that one found there cannot
        // pass for the counter.
        ASSERT_TRUE(_scene->getObjectAll(2, vexa::SceneLayer::kTypeScene)->count() == 0) << "none in the scene layer";
        // Assignments are added to the finished tile data, while conditions went in through the
        // gimmick JSON above. A case without an assignment keeps just the entry for switch 1.
        if (!c.assignment.empty())
            map->getTileSprite(5, 5)->getTileData()->getSwitchVariableAssignList()->addObject(
                entry<vexa::data::TileSwitchVariableAssignData>(c.assignment));
        // Only the tile map is updated, so a changed value of the counter or the common variable
        // can come from the tile alone.
        EXPECT_EQ(fired(), c.fires) << c.name;
        EXPECT_DOUBLE_EQ(counter->getPlayObjectData()->getVariableData(jumpSpeed)->getValue(), c.kindSpeed) << c.name;
        EXPECT_DOUBLE_EQ(commonVariable(1)->getValue(), c.common) << c.name;
        GameManager::getInstance()->setCurrentScene(nullptr);
        SceneTest::TearDown();
    }
}

TEST_F(TileGimmickTest, AGimmickThatNeedsNoContactGoesOffOnceInALoopingScene)
{
    // Every update the tile adds 1 to common variable 1 and makes a runner appear. A looping scene
    // updates its copies of the tile map too; they go off only when something meets their tiles.
    const struct {
        const char* name;
        bool horizontal, vertical;
    } cases[] = {{"no loop", false, false}, {"looping sideways", true, false}, {"looping both ways", true, true}};
    variables = R"([{"id": 1, "name": "Count", "initialValue": 0}])";
    // Operator 1 adds to the variable, where the other tests set it with operator 0. Adding makes
    // repeated firings countable: nine maps going off in one update would give 9 and not 1.
    const std::string addOne =
        R"({"swtch": false, "switchObjectId": 0, "switchQualifierId": -1, "switchId": -1, "switchValue": 0,
            "variableObjectId": 0, "variableId": 1, "variableQualifierId": -1, "variableAssignValueType": 0,
            "variableAssignOperator": 1, "assignValue": 1, "randomMin": 0, "randomMax": 0, "assignScript": ""})";
    for (const auto& c : cases) {
        loopsHorizontally = c.horizontal;
        loopsVertically = c.vertical;
        build(R"("playerMoveType": 0, "changeTileType": 1, "appearObject": true, "appearObjectId": 1)", "[]",
              tileJson(5, 5, 1));
        cocos2d::__Array* maps = layer->getTileMapList();
        // The copies' tiles share the tileset's data with the tile they copy.
        map->getTileSprite(5, 5)->getTileData()->getSwitchVariableAssignList()->addObject(
            entry<vexa::data::TileSwitchVariableAssignData>(addOne));
        // The whole scene has to run here, not just one map as in fired, because the question is
        // what the copies do when the layer updates them.
        tick(_scene, 1);
        EXPECT_DOUBLE_EQ(commonVariable(1)->getValue(), 1) << c.name << ": added once";
        // No object was placed, so the count is the number of runners that have appeared.
        EXPECT_EQ(layer->getObjectList()->count(), 1) << c.name << ": one runner appeared";
        tick(_scene, 1);
        EXPECT_DOUBLE_EQ(commonVariable(1)->getValue(), 2) << c.name << ": and once more in the next update";
        if (maps->count() < 2)
            continue;
        // A copy's tile that an object touches still goes off, and once.
        auto* copy = static_cast<vexa::TileMap*>(maps->getObjectAtIndex(1));
        vexa::Tile* copied = copy->getTileSprite(5, 5);
        ASSERT_EQ(copied->getTileData(), map->getTileSprite(5, 5)->getTileData()) << c.name;
        // The data is shared, so this changes the move type for the layer's own tile as well. That
        // does no harm to the count, because from here on only the copy is updated.
        copied->getTileData()->setPlayerMoveType(vexa::data::TileData::WallTouched);
        copied->setTouchTrigger(true);
        // Updating the copy directly keeps the own map out of it, so the step from 2 to 3 is the
        // work of the touched tile.
        copy->update(kFrame);
        EXPECT_DOUBLE_EQ(commonVariable(1)->getValue(), 3) << c.name << ": the touched copy went off";
    }
}

TEST_F(TileGimmickTest, EveryLoopCopyOfATileFollowsAChangeThatNeedsNoContact)
{
    // Only the layer's own map goes off; the copies' tiles must still disappear with it or
    // take its new cell, or their walls stay past the scene's edges.
    const struct {
        const char* name;
        const char* gimmick;
        bool disappears;
    } cases[] = {
        {"disappearing", R"("playerMoveType": 0, "changeTileType": 0)", true},
        {"becoming cell 4", R"("playerMoveType": 0, "changeTileType": 2, "changeTileX": 4, "changeTileY": 0)", false},
    };
    loopsHorizontally = true;
    loopsVertically = true;
    for (const auto& c : cases) {
        build(c.gimmick, "[]", tileJson(5, 5, 1));
        cocos2d::__Array* maps = layer->getTileMapList();
        ASSERT_EQ(maps->count(), 9) << c.name;
        // Holds tile (5, 5) of each map, in the order of the map list, so that index i names the
        // same map before and after the tick.
        std::vector<vexa::Tile*> tiles;
        for (ssize_t i = 0; i < maps->count(); ++i) {
            vexa::Tile* tile = static_cast<vexa::TileMap*>(maps->getObjectAtIndex(i))->getTileSprite(5, 5);
            ASSERT_NE(tile, nullptr) << c.name << ", map " << i;
            ASSERT_NE(tile->getPhysicsBody(), nullptr) << c.name << ", map " << i << ": a solid block has a wall body";
            // A tile that disappears is taken out of its parent, which could free it. The extra
            // reference keeps the pointer good for the getParent check and is given back at the
            // end of the second loop.
            tile->retain();
            tiles.push_back(tile);
        }
        tick(_scene, 1);
        EXPECT_TRUE(commonSwitch(1)->getValue()) << c.name;
        for (size_t i = 0; i < tiles.size(); ++i) {
            auto* each = static_cast<vexa::TileMap*>(maps->getObjectAtIndex(static_cast<ssize_t>(i)));
            // Cell 4 has no walls and a tile that disappeared has none either, so the wall grid
            // must read 0 in both cases and on all nine maps.
            EXPECT_EQ(each->getWallBit(5, 5), 0) << c.name << ", map " << i;
            if (c.disappears) {
                EXPECT_EQ(each->getTileSprite(5, 5), nullptr) << c.name << ", map " << i;
                EXPECT_EQ(tiles[i]->getParent(), nullptr) << c.name << ", map " << i << ": its wall body went with it";
            } else {
                // A changed tile must still be the same object in its map, showing the new cell
                // and having no walls of its own. The wall grid and the tile keep separate wall
                // values, and both are checked.
                EXPECT_EQ(each->getTileSprite(5, 5), tiles[i]) << c.name << ", map " << i;
                EXPECT_EQ(tiles[i]->getX(), 4) << c.name << ", map " << i;
                EXPECT_EQ(tiles[i]->getWallBit(), 0) << c.name << ", map " << i << ": particles meet no wall";
            }
            tiles[i]->release();
        }
    }
}

// Each case makes a target or a compared value impossible to find. With no target there is nothing
// that could fail, so the tile goes off; with a target and no value to compare it with, the
// condition fails.
TEST_F(TileGimmickTest, AMissingComparedVariableFailsOnlyAConditionThatHasTargets)
{
    // Variable 1 exists, 99 does not, and no object is of kind 5. The compared value is looked
    // for only for a target; without one the condition holds.
    const std::string head = R"({"swtch": false, "switchObjectId": 0, "switchQualifierId": -1, "switchId": -1,
        "switchValue": 0, "compareOperator": 2, "compareValueType": 1, "comparedValue": 0, )";
    const struct {
        const char* name;
        // No object is placed, so object id -6, which looks at the objects on the tile, finds
        // none. In the third case the compared variable is missing too, but the target 99 is
        // missing first and the condition holds. Variable 1 exists in the last two cases, so there
        // the missing value decides.
        std::string condition;
        bool fires;
    } cases[] = {
        {"nothing on the tile, compared with a missing common variable",
         head + R"("variableObjectId": -6, "variableQualifierId": -2, "variableId": 1,
            "comparedVariableObjectId": 0, "comparedVariableQualifierId": -1, "comparedVariableId": 99})",
         true},
        {"nothing on the tile, compared with a kind without an instance",
         head + R"("variableObjectId": -6, "variableQualifierId": -1, "variableId": 1,
            "comparedVariableObjectId": 5, "comparedVariableQualifierId": -1, "comparedVariableId": 1})",
         true},
        {"a missing common variable compared with a missing one",
         head + R"("variableObjectId": 0, "variableQualifierId": -1, "variableId": 99,
            "comparedVariableObjectId": 0, "comparedVariableQualifierId": -1, "comparedVariableId": 99})",
         true},
        {"a common variable compared with a missing one",
         head + R"("variableObjectId": 0, "variableQualifierId": -1, "variableId": 1,
            "comparedVariableObjectId": 0, "comparedVariableQualifierId": -1, "comparedVariableId": 99})",
         false},
        {"a common variable compared with a kind without an instance",
         head + R"("variableObjectId": 0, "variableQualifierId": -1, "variableId": 1,
            "comparedVariableObjectId": 5, "comparedVariableQualifierId": -1, "comparedVariableId": 1})",
         false},
    };
    variables = R"([{"id": 1, "name": "Zero", "initialValue": 0}])";
    for (const auto& c : cases) {
        build(R"("playerMoveType": 0, "changeTileType": 1, "switchVariableCondition": true,
                 "switchVariableConditionList": [)" + c.condition + "]",
              "[]", tileJson(5, 5, 1));
        // Switch 1 starts off in each newly loaded game, so a single update is enough to tell
        // whether the condition held.
        EXPECT_EQ(fired(), c.fires) << c.name;
        SceneTest::TearDown();
    }
}

} // namespace
