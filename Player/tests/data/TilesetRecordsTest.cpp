// Tilesets, tile settings and placed tiles.
#include "DataTestSupport.h"

#include "data/Tile.h"
#include "data/TileAnimationData.h"
#include "data/TileSwitchVariableAssignData.h"
#include "data/TileSwitchVariableConditionData.h"
#include "data/TilesetData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace vexa::data;

namespace {

// Checks how tilesets, per-tile settings and placed tiles are read, each case from JSON written in
// the test itself. Getters answer an unknown index or an absent member with a neutral value such
// as 0, -1 or null, while Tile::read() reports a bad cell key by returning false. Tile is also
// handled differently from the other records: it is a plain value that read() fills and that can
// be copied, where the others come from create() as pointers.
TEST(TilesetData, WallBitsByTileIndex)
{
    TilesetData* tileset = TilesetData::create(datatest::parse(R"({"id": 1, "horzTileCount": 8,
        "wallSetting": [15, 0, 5], "tileData": {"2": {"a": 10}, "x": {}}})"));
    EXPECT_EQ(tileset->getWallSetting(0), 15);
    // The list covers tiles 0 to 2. An index past its end or below zero reads as 0, a tile with no
    // walls.
    EXPECT_EQ(tileset->getWallSetting(3), 0);
    EXPECT_EQ(tileset->getWallSetting(-1), 0);
    // Tile 2 has the setting 5, which is 4 + 1: two sides are set, Upper and Right, and Left is
    // not among them.
    EXPECT_TRUE(tileset->getWallSetting(2, TilesetData::Upper));
    EXPECT_FALSE(tileset->getWallSetting(2, TilesetData::Left));
    EXPECT_TRUE(tileset->getWallSetting(2, TilesetData::Right));
    EXPECT_FALSE(tileset->getWallSetting(3, TilesetData::Upper));
    ASSERT_NE(tileset->getTileData(2), nullptr);
    EXPECT_EQ(tileset->getTileData(2)->getA(), 10);
    // A tile without an entry has null settings and not default ones, so callers must check before
    // reading them.
    EXPECT_EQ(tileset->getTileData(1), nullptr);
    EXPECT_NE(tileset->getTileData(0), nullptr); // the member named "x" counts as tile 0
}

TEST(TileData, OptionalFlagsAndGimmickLists)
{
    // Both lists hold an entry, but one switch is false and the other is absent. The switch
    // decides: the lists stay null.
    TileData* plain = TileData::create(datatest::parse(R"({"switchVariableCondition": false,
        "switchVariableConditionList": [{}], "switchVariableAssignList": [{}]})"));
    // The four flags for players and enemies are true when absent, unlike the numbers, which fall
    // back to 0.
    EXPECT_TRUE(plain->getPlayerFlag());
    EXPECT_TRUE(plain->getEnemyFlag());
    EXPECT_TRUE(plain->getGimmickPlayerFlag());
    EXPECT_TRUE(plain->getGimmickEnemyFlag());
    EXPECT_DOUBLE_EQ(plain->getMoveX(), 0.0);
    EXPECT_EQ(plain->getSwitchVariableConditionList(), nullptr);
    EXPECT_EQ(plain->getSwitchVariableAssignList(), nullptr);
    EXPECT_EQ(plain->getTileAnimationData(), nullptr);
    EXPECT_EQ(plain->getTileAnimationMaxFrame300(), 0);
    EXPECT_EQ(plain->getA(), 0); // always-written members read as 0 when absent

    TileData* gimmick = TileData::create(datatest::parse(R"({"playerFlag": false,
        "tileAnimation": [[0, 0, 60], [1, 0, 60], [2, 0, 180], "x", [3]],
        "switchVariableCondition": true, "switchVariableConditionList": [{"switchId": 4}],
        "switchVariableAssign": true, "switchVariableAssignList": [{"useCoffeeScript": true, "javaScript": "a",
        "assignScript": "b"}, {"assignScript": "c"}]})"));
    EXPECT_FALSE(gimmick->getPlayerFlag());
    // The string is dropped, but the entry [3] stays although it has no duration, which makes four
    // frames.
    EXPECT_EQ(gimmick->getTileAnimationData()->count(), 4);
    // The total is the sum of the third numbers: 60 + 60 + 180 = 300. The short entry adds
    // nothing.
    EXPECT_EQ(gimmick->getTileAnimationMaxFrame300(), 300);
    EXPECT_EQ(gimmick->getSwitchVariableConditionList()->count(), 1);
    EXPECT_EQ(gimmick->getSwitchVariableAssign(), 1);
    // With useCoffeeScript set, the script is taken from "javaScript", so "a" wins over "b". The
    // second entry lacks the flag and uses its "assignScript".
    auto* coffee = dynamic_cast<TileSwitchVariableAssignData*>(gimmick->getSwitchVariableAssignList()->getObjectAtIndex(0));
    auto* plainScript = dynamic_cast<TileSwitchVariableAssignData*>(gimmick->getSwitchVariableAssignList()->getObjectAtIndex(1));
    EXPECT_STREQ(coffee->getAssignScript(), "a");
    EXPECT_STREQ(plainScript->getAssignScript(), "c");
}

// The enumerated fields read the numbers as they are, those the enumerations do not name too.
TEST(TileSwitchVariableRecords, EnumeratedFieldsKeepTheirNumbers)
{
    TileSwitchVariableConditionData* nan = TileSwitchVariableConditionData::create(
        datatest::parse(R"({"compareValueType": 2, "switchQualifierId": -2, "variableQualifierId": -1})"));
    EXPECT_EQ(nan->getCompareValueType(), TileSwitchVariableConditionData::CompareWithNaN);
    EXPECT_EQ(nan->getSwitchQualifierId(), TileSwitchVariableConditionData::AllInstances);
    EXPECT_EQ(nan->getVariableQualifierId(), TileSwitchVariableConditionData::SingleInstance);
    EXPECT_EQ(TileSwitchVariableConditionData::create(datatest::parse(R"({"compareValueType": 9})"))->getCompareValueType(), 9);

    TileSwitchVariableAssignData* remainder = TileSwitchVariableAssignData::create(
        datatest::parse(R"({"variableAssignOperator": 5, "assignVariableQualifierId": -2})"));
    EXPECT_EQ(remainder->getVariableAssignOperator(), TileSwitchVariableAssignData::Remainder);
    EXPECT_EQ(remainder->getAssignVariableQualifierId(), TileSwitchVariableAssignData::AllInstances);
    // An absent operator means plain assignment.
    EXPECT_EQ(TileSwitchVariableAssignData::create(datatest::parse("{}"))->getVariableAssignOperator(),
              TileSwitchVariableAssignData::Assign);
    // Since a number such as -7 comes through unchanged, code that switches on the operator has to
    // cope with values outside the enumeration.
    EXPECT_EQ(TileSwitchVariableAssignData::create(datatest::parse(R"({"variableAssignOperator": -7})"))
                  ->getVariableAssignOperator(), -7);
}

TEST(Tile, CellComesFromTheKey)
{
    // A key is two int numbers with one comma between them. Leading zeros and "-0" pass; a plus
    // sign, a space, a missing half or a third number does not. The range ends exactly at the int
    // limits: 2147483647 is taken, 2147483648 refused.
    const struct {
        const char* key;
        bool made;
        // The cell is compared as floats. 2147483647 has no exact float and becomes 2147483648,
        // which EXPECT_FLOAT_EQ accepts as it allows for rounding.
        float x;
        float y;
    } cases[] = {
        { "12,7", true, 12, 7 }, { "0,0", true, 0, 0 }, { "-1,3", true, -1, 3 }, { "3", false, 0, 0 },
        { "012,5", true, 12, 5 }, { "-0,3", true, 0, 3 },
        { "a,b", false, 0, 0 }, { "1,2,3", false, 0, 0 }, { ",", false, 0, 0 }, { "99999999999,1", false, 0, 0 },
        { "1,", false, 0, 0 }, { "-,1", false, 0, 0 }, { " 1,2", false, 0, 0 }, { "1, 2", false, 0, 0 },
        { "+1,2", false, 0, 0 }, { "2147483647,-2147483648", true, 2147483647.0f, -2147483648.0f },
        { "2147483648,0", false, 0, 0 },
    };
    for (const auto& c : cases) {
        Tile tile;
        ASSERT_EQ(tile.read(datatest::parse(R"({"tilesetId": 1, "x": 2})"), c.key, std::strlen(c.key)), c.made) << c.key;
        if (!c.made)
            continue;
        EXPECT_FLOAT_EQ(tile.getPosition().x, c.x) << c.key;
        EXPECT_FLOAT_EQ(tile.getPosition().y, c.y) << c.key;
        // The id is the key as written, so "012,5" keeps its zero although the cell is 12,5. Two
        // different ids can thus name the same cell.
        EXPECT_EQ(tile.getId(), c.key);
        EXPECT_EQ(tile.getTilesetId(), 1);
        // This is the "x" from the tile's JSON and has nothing to do with the cell, whose x comes
        // from the key.
        EXPECT_EQ(tile.getX(), 2);
    }
}

TEST(Tile, SubtilesOfAComposedTile)
{
    Tile composed;
    // The entries run row by row, two to a row: column 1 of row 0 is entry 1, [2, 3], and column 0
    // of row 1 is entry 2, [4, 5]. The last entry has no second number, which reads as -1.
    ASSERT_TRUE(composed.read(datatest::parse(R"({"subtileInfo": [[0, 1], [2, 3], [4, 5], [6]]})"), "1,1", 3));
    EXPECT_EQ(composed.getSubtileX(1, 0), 2);
    EXPECT_EQ(composed.getSubtileY(0, 1), 5);
    EXPECT_EQ(composed.getSubtileX(1, 1), 6);
    EXPECT_EQ(composed.getSubtileY(1, 1), -1);
    // Column 2 is refused by itself. Counted on as 2 + 2 * 0, it would land on entry 2 and give 4.
    EXPECT_EQ(composed.getSubtileX(2, 0), -1);
    Tile single;
    ASSERT_TRUE(single.read(datatest::parse("{}"), "0,0", 3));
    EXPECT_EQ(single.getSubtileX(0, 0), -1);
}

// Numbers of any size come back as read, in the tile and in its copies.
TEST(Tile, LargeSubtileNumbersKeptInCopies)
{
    Tile tile;
    // The values lie on both sides of what a signed byte holds, 127 against 128 and -129, and at
    // both int limits, so storing them in a narrower type would show here.
    ASSERT_TRUE(tile.read(datatest::parse(R"({"subtileInfo": [[1, 127], [128, -129], [2147483647, -2147483648]]})"), "0,0", 3));
    std::vector<Tile> tiles { tile, tile };
    tiles.push_back(tile); // grows the list, moving the earlier copies
    // Overwriting one copy must leave the others as they were, which fails if copies share their
    // subtile storage.
    tiles[0] = Tile();
    for (const Tile* t : { &tile, &tiles[1], &tiles[2] }) {
        EXPECT_EQ(t->getSubtileX(0, 0), 1);
        EXPECT_EQ(t->getSubtileY(0, 0), 127);
        EXPECT_EQ(t->getSubtileX(1, 0), 128);
        EXPECT_EQ(t->getSubtileY(1, 0), -129);
        EXPECT_EQ(t->getSubtileX(0, 1), 2147483647);
        // Written as a subtraction because 2147483648 does not fit an int, so the lowest value
        // cannot be written as one int literal.
        EXPECT_EQ(t->getSubtileY(0, 1), -2147483647 - 1);
        EXPECT_EQ(t->getSubtileX(1, 1), -1);
    }
    EXPECT_EQ(tiles[0].getSubtileX(1, 0), -1);
}

} // namespace
