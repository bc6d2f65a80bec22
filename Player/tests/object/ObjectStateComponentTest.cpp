/*
 * Checks the parts of an object that hide it, shield it or scale the damage it takes. The fixture
 * builds a victim from the JSON members a test hands it, plus an attacker, and build() has to run
 * first because it fills both pointers. Some tests step one component through its own update() to
 * follow its timing exactly. Others tick the whole scene and read the object's isVisible(), where
 * its own visibility, damage reactions and damage invincibility come together.
 */
#include "../scene/SceneTestSupport.h"

#include "data/PlayData.h"
#include "data/PlaySwitchData.h"
#include "data/PlayVariableData.h"
#include "object/Object.h"
#include "object/ObjectDamaged.h"
#include "object/ObjectInvincible.h"
#include "object/ObjectVisible.h"
#include "scene/SceneLayer.h"

#include <functional>
#include <string>

using namespace scenetest;

namespace {

// Object 1 with the given extra members at (100, 100) and object 2 as the attacker.
class ObjectStateComponentTest : public SceneTest {
protected:
    // Only object 1 gets the extra members. The function returns void because ASSERT_NE needs
    // that. Before a second call in one test, TearDown() has to run, and both pointers then refer
    // to new objects.
    void build(const std::string& extra)
    {
        GameParts game;
        game.objects = "[" + objectJson(1, "[" + actionJson(1) + "]", "[]", extra) + "," +
                       objectJson(2, "[" + actionJson(1) + "]") + "]";
        game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "L", "tile": {}})",
                                      "[" + placedJson(5, 1, 100, 100) + "," + placedJson(6, 2, 200, 100) + "]") +
                      "]";
        loadGame(game);
        ASSERT_NE(buildScene(1), nullptr);
        // The list follows the order of placement: instance 5 is at index 0, instance 6 at index
        // 1.
        object = static_cast<vexa::Object*>(_scene->getSceneLayer(1)->getObjectList()->getObjectAtIndex(0));
        attacker = static_cast<vexa::Object*>(_scene->getSceneLayer(1)->getObjectList()->getObjectAtIndex(1));
    }
    void setVariable(vexa::Object* o, int id, double value) { o->getPlayObjectData()->setSystemVariableData(id, value); }

    // Both pointers are borrowed from the scene's object list and hold only until TearDown().
    vexa::Object* object = nullptr;
    vexa::Object* attacker = nullptr;
};

} // namespace

TEST_F(ObjectStateComponentTest, DamageInvincibilityLastsItsDurationAndFlashes)
{
    build(R"("invincibleOnDamaged": true, "winkWhenInvincible": true, "winkInterval300": 30)");
    // The variable is in seconds, so 1.0 stands for 300 counter units.
    setVariable(object, vexa::data::PlayObjectData::InvincibleDurationId, 1.0);
    vexa::ObjectDamageInvincible* invincible = object->getObjectVisible()->getObjectDamageInvincible();
    ASSERT_TRUE(invincible->start());
    // Steps of 5/300 s: shown while the counter modulo 30 stays below 15.
    const float step = 5.0f / 300.0f;
    // Holds the time before each update, so the first flash is checked at 0. The update at 300
    // still leaves the object invincible and the one at 305 ends it; the last addition then makes
    // 310.
    int counter = 0;
    while (invincible->isInvincible()) {
        invincible->update(step);
        if (invincible->isInvincible())
            EXPECT_EQ(invincible->isBlink(), counter % 30 < 15) << "at " << counter;
        counter += 5;
        ASSERT_LT(counter, 1000);
    }
    EXPECT_EQ(counter, 310) << "ends in the first update with the counter above 300";
}

TEST_F(ObjectStateComponentTest, HitInEveryTickKeepsTheFirstStart)
{
    build(R"("invincibleOnDamaged": true)");
    vexa::ObjectDamageInvincible* invincible = object->getObjectVisible()->getObjectDamageInvincible();
    EXPECT_TRUE(invincible->start());
    invincible->update(0.1f);
    // One update after a hit is too soon for a new start. It takes an update without a hit before
    // it, hence the two updates that follow.
    EXPECT_FALSE(invincible->start()) << "hit again right after a tick";
    invincible->update(0.1f);
    invincible->update(0.1f);
    EXPECT_TRUE(invincible->start()) << "a tick passed without a hit";
}

TEST_F(ObjectStateComponentTest, SwitchedInvincibilityFlashesThenEndsAndTurnsItsSwitchOff)
{
    // The switch is on from the beginning, so the invincibility runs from the first update without
    // a call to start it.
    build(R"("switchList": [{"id": 1001, "name": "Star", "initialValue": true}], "invincibleSettingFlag": true,
            "invincibleSettingList": [{"id": 1, "duration300": 600, "wink": true, "winkInterval300": 60,
             "finishWink": true, "finishWinkInterval300": 20, "finishWinkDuration300": 300,
             "objectSwitch": true, "objectSwitchId": 1001}])");
    auto* invincible = static_cast<vexa::ObjectInvincible*>(
        object->getObjectVisible()->getObjectInvincibleList()->getObjectAtIndex(0));
    const float step = 10.0f / 300.0f;
    int t = 0;
    // 600 units of normal flashing and 300 of finishing give 900, or 90 updates of 10. The half
    // interval drops from 30 to 10 at t = 600, after which the object changes between shown and
    // hidden at each update.
    for (; t < 900; t += 10) {
        invincible->update(step);
        ASSERT_TRUE(invincible->isRunning()) << "at " << t;
        const int interval = t < 600 ? 60 : 20;
        EXPECT_EQ(invincible->getVisible(), t % interval < interval / 2) << "at " << t;
    }
    // The finishing flash still protects the object; it only announces the end.
    EXPECT_TRUE(object->isInvincible());
    // The loop's last update was at 890. These two, at 900 and 910, carry the time past the full
    // 900.
    invincible->update(step);
    invincible->update(step);
    EXPECT_FALSE(invincible->isRunning());
    EXPECT_FALSE(object->getPlayObjectData()->getSwitchData(1001)->getValue());
    // Whatever phase the flash was in, the end leaves the object shown.
    EXPECT_TRUE(invincible->getVisible());
}

TEST_F(ObjectStateComponentTest, DamageReactionsDecideAndScaleTheDamage)
{
    // With attributeEqual false the reaction answers attacks whose attribute is not 3: attribute 3
    // is ignored and 4 takes effect. Its rate of 50 percent turns an attack of 10 to 20 into 5 to
    // 10 damage.
    build(R"("initialDamageRate": 100, "damagedSettingFlag": true, "damagedSettingList": [{"id": 1,
            "damagedRateFlag": true, "damagedRate": 50, "attributeType": 2, "attributeValue": 3,
            "attributeEqual": false, "duration300": 60, "objectSwitchId": -1, "systemSwitchId": -1}])");
    setVariable(attacker, vexa::data::PlayObjectData::MinimumAttackId, 10);
    setVariable(attacker, vexa::data::PlayObjectData::MaximumAttackId, 20);
    auto* reaction = static_cast<vexa::ObjectDamaged*>(object->getDamagedList()->getObjectAtIndex(0));
    attacker->getPlayObjectData()->setAttackAttribute(3);
    EXPECT_TRUE(reaction->checkIgnored(attacker));
    // Attribute 4 stays set for the rest of the test, since the hit through damaged() below also
    // needs the reaction to apply.
    attacker->getPlayObjectData()->setAttackAttribute(4);
    ASSERT_FALSE(reaction->checkIgnored(attacker));
    // The attack varies between its minimum and maximum, so the range is checked over repeated
    // draws. Starting from -1 makes a result that was never written fail the lower limit.
    for (int i = 0; i < 20; ++i) {
        double damage = -1.0;
        ASSERT_TRUE(reaction->getDamage(attacker, damage));
        EXPECT_GE(damage, 5.0);
        EXPECT_LE(damage, 10.0);
    }
    object->getPlayObjectData()->setHp(100);
    object->damaged(attacker);
    EXPECT_LE(object->getPlayObjectData()->getHp(), 95.0);
    EXPECT_GE(object->getPlayObjectData()->getHp(), 90.0);
    EXPECT_TRUE(reaction->isRunning());
    // Thirty ticks of 0.1 s are 3 s, far beyond the reaction's 60/300 = 0.2 s.
    tick(_scene, 30, 0.1f);
    EXPECT_FALSE(reaction->isRunning());
    EXPECT_TRUE(object->isVisible());
}

// An object whose reactions and invincibilities have all been idle for a while still shows what
// starts later: the tick must not go on taking the old answer.
TEST_F(ObjectStateComponentTest, WhatStartsAfterIdleTicksShowsInTheNextTicks)
{
    // The start is a function because it must run after build() and the idle ticks. The lambdas
    // capture this, so they read the object pointers of the case just built.
    struct Case {
        const char* name;
        const char* extra;
        std::function<void()> start;
    };
    const Case cases[] = {
        {"damage reaction",
         R"("damagedSettingFlag": true, "damagedSettingList": [{"id": 1, "duration300": 60, "wink": true,
             "winkInterval300": 20, "objectSwitchId": -1, "systemSwitchId": -1}])",
         [this] { object->damaged(attacker); }},
        {"damage invincibility", R"("invincibleOnDamaged": true, "winkWhenInvincible": true, "winkInterval300": 30)",
         [this] {
             setVariable(object, vexa::data::PlayObjectData::InvincibleDurationId, 1.0);
             EXPECT_TRUE(object->getObjectVisible()->getObjectDamageInvincible()->start());
         }},
        {"own visibility", "", [this] { object->startVisible(false, 0.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Runs before build() so that each case starts without the previous scene; in the first
        // round it only undoes the fixture's setup.
        TearDown();
        build(c.extra);
        tick(_scene, 10);
        ASSERT_TRUE(object->isVisible());
        c.start();
        bool hidden = false;
        // A wink begins with its shown half, so one tick is not enough. At 5/300 s a tick, the
        // longer shown half, 15/300 s, takes three ticks, well within the twelve.
        for (int i = 0; i < 12 && !hidden; ++i) {
            tick(_scene, 1);
            hidden = !object->isVisible();
        }
        EXPECT_TRUE(hidden);
    }
}

// Showing an object goes through its visibility: a damage reaction that keeps it hidden still
// does, and hiding it takes effect at once.
TEST_F(ObjectStateComponentTest, ShowingAnObjectLeavesItHiddenWhileADamageReactionHidesIt)
{
    // A duration of 600 is 2 s, so the reaction outlasts the wait for its hidden half.
    build(R"("damagedSettingFlag": true, "damagedSettingList": [{"id": 1, "duration300": 600, "wink": true,
             "winkInterval300": 20, "objectSwitchId": -1, "systemSwitchId": -1}])");
    tick(_scene, 2);
    object->setVisible(false);
    EXPECT_FALSE(object->isVisible());
    object->setVisible(true);
    EXPECT_TRUE(object->isVisible());
    object->damaged(attacker);
    bool hidden = false;
    for (int i = 0; i < 12 && !hidden; ++i) {
        tick(_scene, 1);
        hidden = !object->isVisible();
    }
    ASSERT_TRUE(hidden) << "the reaction winks";
    // No tick may come between finding the object hidden and this call, as the wink could move on
    // to its shown half and make the next check fail.
    object->setVisible(true);
    EXPECT_FALSE(object->isVisible()) << "the reaction keeps it hidden";
    EXPECT_TRUE(object->getObjectVisible()->getVisible()) << "its own visibility is on";
}
