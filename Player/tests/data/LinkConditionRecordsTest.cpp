// Link condition records: the factory, base members, direction sets and script presets.
#include "DataTestSupport.h"

#include "data/ObjectActionLinkConditionAttackAreaNearData.h"
#include "data/ObjectActionLinkConditionCustomData.h"
#include "data/ObjectActionLinkConditionData.h"
#include "data/ObjectActionLinkConditionDirectionsData.h"
#include "data/ObjectActionLinkConditionHpZeroData.h"
#include "data/ObjectActionLinkConditionObjectNearData.h"
#include "data/ObjectActionLinkConditionProbabilityData.h"
#include "data/ObjectActionLinkConditionScriptData.h"
#include "data/ObjectActionLinkConditionWallTouchedData.h"

#include <gtest/gtest.h>

#include <string>

using namespace vexa::data;

namespace {

// The parsed document is a temporary that is gone once this returns, so tests that read texts
// afterwards, such as the custom condition's value, also show that a record does not point into
// the JSON it came from.
ObjectActionLinkConditionData* condition(const std::string& json)
{
    return ObjectActionLinkConditionData::create(datatest::parse(json));
}

TEST(ObjectActionLinkConditionData, FactoryMakesTypes0To25AndPluginConditions)
{
    // The sweep crosses both edges of each accepted range: -1 and 0, 25 and 26, 999 and 1000. A
    // new built-in type 26 would have to change the expectation below as well.
    for (int type = -1; type <= 1001; ++type) {
        ObjectActionLinkConditionData* record = condition(R"({"id": 1, "type": )" + std::to_string(type) + "}");
        const bool expected = (type >= 0 && type <= 25) || type >= 1000;
        ASSERT_EQ(record != nullptr, expected) << "type " << type;
        if (record) {
            EXPECT_EQ(record->getType(), type);
        }
    }
    // The type number carries the plugin: 1307 is expected to give plugin 3 and condition 7, which
    // fits 1000 + 3 * 100 + 7. The customId of 2 matches neither, so a reader that took the index
    // from there would fail.
    auto* custom = dynamic_cast<ObjectActionLinkConditionCustomData*>(
        condition(R"({"type": 1307, "custom": {"customId": 2, "valueJson": "[1]"}})"));
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(custom->getPluginId(), 3);
    EXPECT_EQ(custom->getPluginConditionIndex(), 7);
    EXPECT_STREQ(custom->getValueJson(), "[1]");
}

TEST(ObjectActionLinkConditionData, BaseMembers)
{
    ObjectActionLinkConditionData* bare = condition(R"({"type": 18})");
    EXPECT_FALSE(bare->getCondAnd()); // always written, so a missing one reads as false
    EXPECT_FALSE(bare->getNotFlag());
    ObjectActionLinkConditionData* full = condition(R"({"id": 4, "type": 19, "ignored": true, "condAnd": true,
        "notFlag": true})");
    EXPECT_EQ(full->getId(), 4u);
    EXPECT_TRUE(full->getIgnored());
    EXPECT_TRUE(full->getCondAnd());
    EXPECT_TRUE(full->getNotFlag());
}

TEST(ObjectActionLinkConditionData, DirectionSetAndOtherObjectOfNearAndFacingConditions)
{
    // A single direction becomes one bit, so 6 gives 1 << 6 = 64. A directionBit in the same
    // settings wins over it, hence 16. With no usable member, be it absent, a text or out of range
    // like 40, the set falls back to 990, the sum of bits 1 to 4 and 6 to 9.
    const struct {
        const char* settings;
        int expected;
    } cases[] = {
        { R"({"direction": 6})", 64 }, { R"({"directionBit": 16, "direction": 6})", 16 }, { "{}", 990 },
        { R"({"direction": "6"})", 990 }, { R"({"direction": 40})", 990 },
    };
    // These are JSON fragments ending in the name of the settings member. The loop closes them,
    // giving for example {"type": 6, "attackAreaNear": {"direction": 6}}.
    const std::string kinds[] = { R"("type": 6, "attackAreaNear")", R"("type": 7, "objectNear")",
                                  R"("type": 11, "objectFacingDirection")" };
    for (const std::string& kind : kinds) {
        for (const auto& c : cases) {
            // The three condition kinds are read through one shared base class, so a null here
            // means either that no record was made or that its class does not derive from that
            // base.
            auto* record = dynamic_cast<ObjectActionLinkConditionDirectionsData*>(
                condition("{" + kind + ": " + c.settings + "}"));
            ASSERT_NE(record, nullptr) << kind;
            EXPECT_EQ(record->getDirectionBit(), c.expected) << kind << " " << c.settings;
        }
        auto* record = dynamic_cast<ObjectActionLinkConditionDirectionsData*>(condition(
            "{" + kind + R"(: {"otherDirections": true, "objectDirection": false, "objectType": 1, "objectId": 5}})"));
        EXPECT_TRUE(record->getOtherDirections()) << kind;
        EXPECT_FALSE(record->getObjectDirection()) << kind;
        EXPECT_EQ(record->getObjectType(), 1) << kind;
        EXPECT_EQ(record->getObjectId(), 5) << kind;
    }
}

TEST(ObjectActionLinkConditionData, AnAttackNearAttributeTestIsEqualByAFlagOrANumber)
{
    // The member may be a flag or a number in the JSON, but the getter returns an int, so true and
    // 1 must both end as 1, and false and 0 as 0.
    const struct {
        const char* equal;
        int expected;
    } cases[] = { { "true", 1 }, { "false", 0 }, { "1", 1 }, { "0", 0 } };
    for (const auto& c : cases) {
        auto* near = dynamic_cast<ObjectActionLinkConditionAttackAreaNearData*>(condition(
            std::string(R"({"type": 6, "attackAreaNear": {"attributeType": 2, "attributeEqual": )") + c.equal + "}}"));
        ASSERT_NE(near, nullptr) << c.equal;
        EXPECT_EQ(near->getAttributeEqual(), c.expected) << c.equal;
    }
}

TEST(ObjectActionLinkConditionData, ScriptPresets)
{
    // With no properties at all, the values checked here come from the preset itself.
    const ScriptObject* none = nullptr;
    ObjectActionLinkConditionHpZeroData* hpZero = ObjectActionLinkConditionHpZeroData::create(none);
    EXPECT_EQ(hpZero->getObjectId(), -2);
    EXPECT_EQ(hpZero->getType(), ObjectActionLinkConditionData::HpZero);
    EXPECT_TRUE(hpZero->getCondAnd());

    // One property set serves three presets and gains keys on the way, so the wall and probability
    // presets are also handed the keys set for the attack area.
    datatest::MapScriptObject properties;
    properties.bools["attributeEqual"] = false;
    properties.ints["direction"] = 6;
    ObjectActionLinkConditionAttackAreaNearData* near = ObjectActionLinkConditionAttackAreaNearData::create(&properties);
    // Neither this value nor the attribute preset id is among the properties, so both are the
    // preset's own. The attributeEqual flag is given as false and must arrive as the number 0.
    EXPECT_TRUE(near->getObjectDirection());
    EXPECT_EQ(near->getAttributePresetId(), 1);
    EXPECT_EQ(near->getAttributeEqual(), 0);
    EXPECT_EQ(near->getDirectionBit(), 990); // scripts give the set itself, never a single direction

    properties.ints["wallBit"] = 9;
    EXPECT_EQ(ObjectActionLinkConditionWallTouchedData::create(&properties)->getWallBit(), 9);
    properties.doubles["probability"] = 12.5;
    EXPECT_DOUBLE_EQ(ObjectActionLinkConditionProbabilityData::create(&properties)->getProbability(), 12.5);
}

TEST(ObjectActionLinkConditionData, ScriptConditionTakesTheCompiledScript)
{
    // With useCoffeeScript set, the text comes from javaScript, "js", and not from the source in
    // script, "cs".
    auto* coffee = dynamic_cast<ObjectActionLinkConditionScriptData*>(
        condition(R"({"type": 24, "script": {"useCoffeeScript": true, "javaScript": "js", "script": "cs"}})"));
    EXPECT_STREQ(coffee->getScript(), "js");
    // A script that is a number reads as an empty text rather than null, so callers can use the
    // pointer as a string.
    auto* plain = dynamic_cast<ObjectActionLinkConditionScriptData*>(condition(R"({"type": 24, "script": {"script": 5}})"));
    EXPECT_STREQ(plain->getScript(), "");
}

} // namespace
