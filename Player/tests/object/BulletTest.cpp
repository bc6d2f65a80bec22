// Bullets: how a volley spreads, waits and is limited, how homing and boomerang loci turn and
// slow a bullet, and how the bullet records outlive the objects that fired them.
#include "../scene/FixtureGame.h"

#include "GameManager.h"
#include "bullet/Bullet.h"
#include "bullet/BulletLocus.h"
#include "bullet/BulletManager.h"
#include "bullet/FireBullet.h"
#include "bullet/NextBulletLocus.h"
#include "bullet/NextBulletLocusBoomerang.h"
#include "object/Object.h"
#include "object/ObjectMovement.h"
#include "scene/SceneLayer.h"

#include <rapidjson/document.h>

#include <cmath>
#include <string>

using namespace scenetest;

namespace {

// Checks firing on two levels: static helpers are called with angles worked out by hand, and a
// small scene is run tick by tick, at 5 units of 1/300 s each. createBullet() does not make
// bullets at once but adds a record for each one to the manager's list. As the scene ticks, a
// record whose delay has run out puts its bullet on the layer and stays listed with it. Records
// leave the list when their bullet is removed, when the scene ends or when the game is purged.
// That list is shared by the whole program, so the counts here rely on each test beginning with an
// empty one.
TEST(BulletSpreadTest, FixedAndWiperSpreadsPlaceEachBulletOfAVolley)
{
    struct Case {
        int type; // 0 fixed, 1 wiper
        // For a fixed spread this is the whole width, so 90 reaches 45 to each side. For a wiper
        // it is the reach to one side, so 30 swings between -30 and 30; there and back is 120
        // degrees, and 120 / 5 bullets gives the delta of 24.
        float range;
        int count;
        std::vector<float> angles;
    };
    // The angles stand in firing order. An odd volley puts bullet 0 in the middle and then pairs
    // outward, in steps of range / (count - 1): 90 / 4 = 22.5 for five. Four bullets have no
    // middle one; they also lie 22.5 apart, the first pair half a step out, and so end at 33.75.
    // Two bullets sit right on the edges.
    const Case cases[] = {
        {0, 90.0f, 1, {0.0f}},
        {0, 90.0f, 2, {-45.0f, 45.0f}},
        {0, 90.0f, 3, {0.0f, 45.0f, -45.0f}},
        {0, 90.0f, 4, {-11.25f, 11.25f, -33.75f, 33.75f}},
        {0, 90.0f, 5, {0.0f, 22.5f, -22.5f, 45.0f, -45.0f}},
        // delta 24: -48 reflects to -12, 36 reflects to 24.
        {1, 30.0f, 5, {0.0f, -24.0f, -12.0f, 12.0f, 24.0f}},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < c.count; ++i) {
            const float angle = c.type == 0 ? vexa::BulletLocus::getFixAngle(0.0f, c.range, i, c.count)
                                            : vexa::BulletLocus::getWaiperAngle(0.0f, c.range, i, c.count);
            EXPECT_FLOAT_EQ(angle, c.angles[static_cast<size_t>(i)])
                << (c.type == 0 ? "fixed " : "wiper ") << c.range << " degrees, bullet " << i << " of " << c.count;
        }
    }
}

TEST(BulletSpreadTest, ASpreadDirectionIsAUnitVectorClockwiseFromUp)
{
    // One bullet and a range of 0 leave just the base angle, so x is its sine and y its cosine.
    // The component that should be zero is compared with a tolerance, since the sine or cosine of
    // a rounded angle seldom comes out as exactly 0.
    const cocos2d::Vec2 right = vexa::BulletLocus::getFixDirection(90.0f, 0.0f, 0, 1);
    EXPECT_FLOAT_EQ(right.x, 1.0f);
    EXPECT_NEAR(right.y, 0.0f, 1e-4f);
    const cocos2d::Vec2 down = vexa::BulletLocus::getFixDirection(180.0f, 0.0f, 0, 1);
    EXPECT_NEAR(down.x, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(down.y, -1.0f);
}

TEST(BulletSpreadTest, RandomSpreadsStayWithinTheirRange)
{
    for (int i = 0; i < 200; ++i) {
        const cocos2d::Vec2 v = vexa::BulletLocus::getRandomDirection(0.0f, 30.0f);
        // x comes before y here, which measures the angle clockwise from up, as the spread
        // functions do. The limit below leaves a little room for rounding on the way to a vector
        // and back.
        const float degrees = std::atan2(v.x, v.y) * 180.0f / static_cast<float>(M_PI);
        EXPECT_LE(std::fabs(degrees), 30.0001f);
    }
}

TEST(BulletHomingTest, PerformanceSetsHowFarABulletTurnsInOneTick)
{
    const cocos2d::Vec2 up(0.0f, 1.0f), right(1.0f, 0.0f);
    // turnRate() turns the performance into the share of the angle covered in one tick. It is not
    // linear: 100 covers all 90 degrees and 0 none, but 50 covers a quarter, as (50 / 100) squared
    // would.
    const cocos2d::Vec2 full = vexa::NextBulletLocus::turnToward(up, right, vexa::NextBulletLocus::turnRate(100.0f));
    EXPECT_NEAR(full.x, 1.0f, 1e-5f);
    EXPECT_NEAR(full.y, 0.0f, 1e-5f);
    const cocos2d::Vec2 none = vexa::NextBulletLocus::turnToward(up, right, vexa::NextBulletLocus::turnRate(0.0f));
    EXPECT_NEAR(none.x, 0.0f, 1e-5f);
    EXPECT_NEAR(none.y, 1.0f, 1e-5f);
    // 50 turns a quarter of the 90 degrees, clockwise toward the right.
    const cocos2d::Vec2 quarter = vexa::NextBulletLocus::turnToward(up, right, vexa::NextBulletLocus::turnRate(50.0f));
    EXPECT_NEAR(std::atan2(quarter.x, quarter.y) * 180.0 / M_PI, 22.5, 1e-3);
}

vexa::data::ObjectFireBulletSettingData* settingFromJson(const std::string& text)
{
    rapidjson::Document json;
    json.Parse(text.c_str());
    return vexa::data::ObjectFireBulletSettingData::create(json);
}

// Object 2 fires; object 3 is the bullet, a plain object; the runner (object 1) is not placed.
class BulletSceneTest : public SceneTest {
protected:
    void build(const std::string& fireSetting)
    {
        GameParts game = runnerGame("[" + placedJson(5, 2, 100, 200) + "]", "");
        // Drops the closing bracket of the runner's object list so that objects 2 and 3 can be
        // appended. Object 3 gets a second action for the test that switches a flying bullet to
        // it.
        game.objects.pop_back();
        game.objects += "," +
                        objectJson(2, "[" + actionJson(1) + "]", "[]",
                                   R"("type": 1, "fireBulletSettingFlag": true, "fireBulletSettingList": [)" +
                                       fireSetting + "]") +
                        "," + objectJson(3, "[" + actionJson(1) + "," + actionJson(2) + "]", "[]", R"("type": 1)") +
                        "]";
        loadGame(game);
        sizeRunnerImage();
        ASSERT_NE(buildScene(1), nullptr);
        layer = _scene->getSceneLayer(1);
        cocos2d::__Array* list = layer->getObjectList();
        for (ssize_t i = 0; i < list->count(); ++i) {
            auto* o = static_cast<vexa::Object*>(list->getObjectAtIndex(i));
            if (o->getObjectData()->getId() == 2)
                maker = o;
        }
        ASSERT_NE(maker, nullptr);
    }
    // Bullets share the layer's list with the other objects, so the cast picks them out. Records
    // still waiting are not counted here, as they have no bullet yet.
    int bulletsOnLayer() const
    {
        int count = 0;
        cocos2d::__Array* list = layer->getObjectList();
        for (ssize_t i = 0; i < list->count(); ++i)
            count += dynamic_cast<vexa::Bullet*>(list->getObjectAtIndex(i)) ? 1 : 0;
        return count;
    }
    // Holds waiting and fired records alike, so its count can be higher than that of the bullets
    // on the layer.
    cocos2d::__Array* records() const { return vexa::BulletManager::getInstance()->getFireBulletList(); }

    vexa::SceneLayer* layer = nullptr;
    vexa::Object* maker = nullptr;
};

// The interval is in units of 1/300 s, and the limit caps how many records may be alive together.
// The extra text is placed after the last member, so it must begin with a comma.
std::string fireSetting(int count, int interval300, int limit, const std::string& extra = "")
{
    return R"({"id": 1, "bulletObjectId": 3, "fireBulletCount": )" + std::to_string(count) +
           R"(, "bulletInterval300": )" + std::to_string(interval300) + R"(, "dispBulletCount": )" +
           std::to_string(limit) + R"(, "initialBulletLocus": 3, "oneDirectionAngle": 90, "nextBulletLocus": 0)" +
           extra + "}";
}

TEST_F(BulletSceneTest, AVolleyWaitsZeroOneAndTwoIntervalsAndFiresTheFirstOnTheFirstTick)
{
    build(fireSetting(3, 30, 10));
    vexa::BulletManager::getInstance()->createBullet(maker, 1, -1);
    ASSERT_EQ(records()->count(), 3);
    for (int i = 0; i < 3; ++i) {
        auto* record = static_cast<vexa::FireBullet*>(records()->getObjectAtIndex(i));
        EXPECT_EQ(record->getDuration300(), 30 * i);
        EXPECT_EQ(record->getCount(), i);
        EXPECT_EQ(record->getMaxCount(), 3);
    }
    tick(_scene, 1);
    EXPECT_EQ(bulletsOnLayer(), 1) << "5 units of 1/300 s exceed the first delay of 0";
    tick(_scene, 6);
    EXPECT_EQ(bulletsOnLayer(), 2) << "35 units exceed 30";
    // Thirteen ticks make 65 units, past the third delay of 60. Twelve would make just 60, and a
    // delay must be exceeded, not only reached.
    tick(_scene, 6);
    EXPECT_EQ(bulletsOnLayer(), 3);
}

TEST_F(BulletSceneTest, TheDisplayLimitCountsTheRecordsStillAlive)
{
    struct Case {
        int alive;
        int fired;
    };
    // A volley is cut to the room that is left, min(3, 5 - alive): two alive leave room for all
    // three, four leave room for one, five for none.
    for (const Case c : {Case{0, 3}, Case{2, 3}, Case{4, 1}, Case{5, 0}}) {
        build(fireSetting(3, 300, 5));
        // These records are put in by hand and never ticked, so they wait without a bullet. They
        // still count against the limit.
        for (int i = 0; i < c.alive; ++i)
            records()->addObject(vexa::FireBullet::create(maker, maker->getObjectData()->getFireBulletSettingData(1), -1, 3000));
        vexa::BulletManager::getInstance()->createBullet(maker, 1, -1);
        EXPECT_EQ(static_cast<int>(records()->count()) - c.alive, c.fired) << c.alive << " alive of 5 allowed, 3 asked";
        // Each case needs a fresh scene and an empty list, so the fixture is torn down inside the
        // loop. The framework calls TearDown() once more at the end, so it has to stand being
        // called twice.
        TearDown();
    }
}

TEST_F(BulletSceneTest, AFiredBulletFliesAlongItsLocusAndLeavesTheListWhenRemoved)
{
    build(fireSetting(1, 0, 1));
    vexa::BulletManager::getInstance()->createBullet(maker, 1, -1);
    tick(_scene, 1);
    ASSERT_EQ(bulletsOnLayer(), 1);
    auto* record = static_cast<vexa::FireBullet*>(records()->getObjectAtIndex(0));
    vexa::Bullet* bullet = record->getBullet();
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(record->getState(), vexa::FireBullet::kStateFired);
    EXPECT_EQ(bullet->getPosition(), maker->getCenterPosition()) << "a bullet starts at its maker's centre";
    tick(_scene, 2);
    EXPECT_FLOAT_EQ(bullet->getBulletLocus()->getDirection().x, 1.0f) << "one direction of 90 degrees: right";

    // Switched to another action, the bullet leaves its locus, and falls and jumps as its action says.
    bullet->getObjectMovement()->setIgnoredGravity(true);
    // Both flags are set first so that finding them false after setup() proves that the switch of
    // action cleared them.
    bullet->getObjectMovement()->setIgnoredJump(true);
    bullet->setup(2, -1, -1, false);
    EXPECT_TRUE(bullet->getBulletIgnored());
    EXPECT_FALSE(bullet->getObjectMovement()->getIgnoredGravity());
    EXPECT_FALSE(bullet->getObjectMovement()->getIgnoredJump());

    // No tick follows before the count is checked, so the record goes within this call. Neither
    // pointer should be used after it.
    bullet->removeSelf(false, false);
    EXPECT_EQ(records()->count(), 0) << "a removed bullet takes its record out at once";
}

TEST_F(BulletSceneTest, WaitingBulletsStillFireAfterTheirObjectHasGone)
{
    build(fireSetting(2, 30, 10));
    vexa::BulletManager::getInstance()->createBullet(maker, 1, -1);
    tick(_scene, 1);
    // At this point the first bullet has flown and the second still waits for its 30 units, so the
    // object goes between the two shots.
    maker->removeSelf(false, false);
    auto* waiting = static_cast<vexa::FireBullet*>(records()->getObjectAtIndex(1));
    auto* fired = static_cast<vexa::FireBullet*>(records()->getObjectAtIndex(0));
    tick(_scene, 1);
    EXPECT_EQ(fired->getObject(), nullptr) << "a fired record lets its object go";
    EXPECT_NE(waiting->getObject(), nullptr) << "a waiting record keeps its object to fire from";
    // Nine ticks have now passed, 45 units in all, which is more than the waiting record's 30.
    tick(_scene, 7);
    EXPECT_EQ(waiting->getState(), vexa::FireBullet::kStateFired);
    EXPECT_EQ(bulletsOnLayer(), 2);
}

TEST_F(BulletSceneTest, BulletsStillWaitingAtASceneChangeNeverFireIntoTheOldScene)
{
    build(fireSetting(3, 30, 10));
    vexa::BulletManager::getInstance()->createBullet(maker, 1, -1);
    tick(_scene, 1);
    ASSERT_EQ(bulletsOnLayer(), 1);
    // The scene ends and goes while two bullets of the volley still wait for their delay.
    _scene->end();
    _scene->release();
    _scene = nullptr;
    // Empties the autorelease pool at once, so that references still held there do not keep the
    // old scene alive past this point.
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    EXPECT_EQ(records()->count(), 0) << "the ended scene's bullets leave the list";
    ASSERT_NE(buildScene(1), nullptr);
    // Twenty ticks are 100 units, well past the last delay of 60, so a record left over from the
    // old scene would have fired by now.
    tick(_scene, 20);
    // The old layer went with its scene, so the pointer has to be fetched again before the bullets
    // are counted.
    layer = _scene->getSceneLayer(1);
    EXPECT_EQ(bulletsOnLayer(), 0) << "the old scene's volley does not go on in the new one";
}

TEST_F(BulletSceneTest, ABoomerangSlowsToAStopAtItsTurnAndSpeedsUpOnTheWayBack)
{
    build(fireSetting(1, 0, 1, R"(, "nextBulletLocus": 3, "boomerangTurnDuration300": 60,
                                  "boomerangDecelBeforeTurn": true, "boomerangComebackPerformance": 100)"));
    auto* setting = maker->getObjectData()->getFireBulletSettingData(1);
    vexa::NextBulletLocusBoomerang* locus = vexa::NextBulletLocusBoomerang::create(setting);
    ASSERT_NE(locus, nullptr);
    cocos2d::__Array* list = layer->getObjectList();
    // An object already on the layer takes the bullet's role, because the test reads nothing but
    // the locus's own state and speed factor.
    auto* bullet = static_cast<vexa::Object*>(list->getObjectAtIndex(0));
    locus->setBullet(bullet);
    locus->setFireObject(maker);
    locus->start(0, 1);
    EXPECT_FLOAT_EQ(locus->getDecelMoveSpeed(), 1.0f);
    const float unit = 1.0f / 300.0f;
    locus->update(0.0f); // started: going out from the next tick
    // Half of the 60 units to the turn are used up. The speed falls with the square of the time
    // left: (30 / 60) squared is 0.25, where a linear fall would give 0.5.
    locus->update(30 * unit);
    EXPECT_NEAR(locus->getDecelMoveSpeed(), 0.25f, 1e-4f);
    locus->update(30 * unit);
    EXPECT_EQ(locus->getState(), vexa::NextBulletLocus::kStateBoomerangBack);
    EXPECT_NEAR(locus->getDecelMoveSpeed(), 0.0f, 1e-4f);
    // After the turn the same curve runs the other way: 0.25 after 30 units and full speed after
    // 60.
    locus->update(30 * unit);
    EXPECT_NEAR(locus->getDecelMoveSpeed(), 0.25f, 1e-4f);
    locus->update(30 * unit);
    EXPECT_NEAR(locus->getDecelMoveSpeed(), 1.0f, 1e-4f);
}

TEST_F(BulletSceneTest, TheGameCleanUpReleasesTheBulletRecords)
{
    build(fireSetting(2, 300, 10));
    vexa::BulletManager::getInstance()->createBullet(maker, 1, -1);
    ASSERT_EQ(records()->count(), 2);
    // No tick has run, so both records are still waiting and hold on to their object. Purging the
    // game has to empty the bullet manager too, or they would keep that object beyond the game it
    // belongs to.
    GameManager::purge();
    EXPECT_EQ(vexa::BulletManager::getInstance()->getFireBulletList()->count(), 0);
}

} // namespace
