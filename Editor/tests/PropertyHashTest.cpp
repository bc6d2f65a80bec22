/*
 * Pins down how PropertyHash keeps two things side by side: the stored values and a list of keys
 * in insertion order. The two can drift apart, since inserting a present key adds it to the list
 * again and operator[] skips the list. Equality looks at the values alone, so the tests compare
 * getKeys() separately where order matters. The last tests cover PropertyHashKeyGuard, which adds
 * an entry for the length of a scope and takes it out at the end.
 */
#include "tool/JsonWrapper.h"
#include "tool/PropertyHash.h"

#include <gtest/gtest.h>

namespace {

TEST(PropertyHash, PairConstructorStoresEntryAndKey)
{
    const PropertyHash target("target", "name");
    EXPECT_EQ(target.value("target").toString(), "name");
    EXPECT_EQ(target.getKeys(), QStringList{ "target" });
}

// The second insert replaces the value but lists the key again, giving one entry and two key
// places. A single remove then deletes the entry and one place, so a "k" without a value stays in
// the list.
TEST(PropertyHash, InsertAppendsKeyEvenWhenPresent)
{
    PropertyHash target;
    target.insert("k", 1);
    target.insert("k", 2);
    EXPECT_EQ(target.size(), 1);
    EXPECT_EQ(target.value("k").toInt(), 2);
    EXPECT_EQ(target.getKeys(), (QStringList{ "k", "k" }));

    target.remove("k");
    EXPECT_FALSE(target.contains("k"));
    EXPECT_EQ(target.getKeys(), QStringList{ "k" });
}

// The keys stand as a, b, a before the removal. Dropping the last one leaves a, b, whereas
// dropping the first would leave b, a.
TEST(PropertyHash, RemoveTakesLastOccurrenceOfKey)
{
    PropertyHash target;
    target.insert("a", 1);
    target.insert("b", 2);
    target.insert("a", 3);
    target.remove("a");
    EXPECT_EQ(target.getKeys(), (QStringList{ "a", "b" }));
    EXPECT_FALSE(target.contains("a"));
    EXPECT_TRUE(target.contains("b"));
}

TEST(PropertyHash, RemoveOfAbsentKeyChangesNothing)
{
    PropertyHash target("target", "x");
    target.remove("other");
    EXPECT_EQ(target, PropertyHash("target", "x"));
    // Needed beside the comparison above, which would not notice a changed key list.
    EXPECT_EQ(target.getKeys(), QStringList{ "target" });
}

TEST(PropertyHash, RemoveLastDropsNewestKey)
{
    PropertyHash target("target", "frame");
    target.insert("motionId", 4);
    target.removeLast();
    EXPECT_FALSE(target.contains("motionId"));
    EXPECT_EQ(target.getKeys(), QStringList{ "target" });

    // The first call empties the hash; the second runs on an empty one and must do nothing.
    target.removeLast();
    target.removeLast();
    EXPECT_TRUE(target.isEmpty());
    EXPECT_TRUE(target.getKeys().isEmpty());
}

TEST(PropertyHash, HashOperationsLeaveKeyOrderAlone)
{
    PropertyHash target("target", "x");
    // Writing through operator[] stores the value without listing its key, so use insert() where
    // the key order matters.
    target["index"] = 2;
    EXPECT_EQ(target.value("index").toInt(), 2);
    EXPECT_EQ(target.getKeys(), QStringList{ "target" });
}

TEST(PropertyHash, KeyOrderFollowsInsertion)
{
    PropertyHash target;
    const QStringList order{ "target", "sceneId", "scenePartId", "commandId", "actionId" };
    for (const QString &key : order)
        target.insert(key, 0);
    EXPECT_EQ(target.getKeys(), order);
}

TEST(PropertyHash, CopiesAreIndependent)
{
    PropertyHash original("target", "x");
    // Changing the copy must touch neither the values nor the key list of the original.
    PropertyHash copy = original;
    copy.insert("id", 3);
    EXPECT_FALSE(original.contains("id"));
    EXPECT_EQ(original.getKeys(), QStringList{ "target" });
    EXPECT_EQ(copy.getKeys(), (QStringList{ "target", "id" }));

    // Assignment carries the key list along with the values.
    original = copy;
    EXPECT_EQ(original.getKeys(), (QStringList{ "target", "id" }));
}

TEST(PropertyHash, EqualityIgnoresKeyOrder)
{
    PropertyHash first;
    first.insert("target", "x");
    first.insert("id", 1);
    PropertyHash second;
    second.insert("id", 1);
    second.insert("target", "x");
    EXPECT_EQ(first, second);

    // Inserting "id" again replaces 1 by 2, so the values now differ.
    second.insert("id", 2);
    EXPECT_NE(first, second);
}

// The default stands in for a missing key, not for a failed conversion: "abc" read as an int gives
// 0 rather than -1. A stored 0 likewise reads as false although the default is true.
TEST(PropertyHash, GettersConvertOrGiveDefault)
{
    PropertyHash target;
    target.insert("number", QString("12"));
    target.insert("flag", QString("true"));
    target.insert("text", 5);
    target.insert("word", QString("abc"));
    target.insert("zero", 0);

    EXPECT_EQ(target.getInt("number", -1), 12);
    EXPECT_EQ(target.getInt("word", -1), 0);
    EXPECT_EQ(target.getInt("missing", -1), -1);
    EXPECT_TRUE(target.getBool("flag", false));
    EXPECT_FALSE(target.getBool("zero", true));
    EXPECT_TRUE(target.getBool("missing", true));
    EXPECT_DOUBLE_EQ(target.getDouble("number", 0.5), 12.0);
    EXPECT_DOUBLE_EQ(target.getDouble("missing", 0.5), 0.5);
    EXPECT_EQ(target.getString("text", "none"), "5");
    EXPECT_EQ(target.getString("missing", "none"), "none");
}

TEST(PropertyHash, RendersAsJsonObjectForJumpLinks)
{
    PropertyHash link("tutorialItemId", 7);
    EXPECT_EQ(JsonWrapper::getJsonString(QVariant(link)), "{ \"tutorialItemId\": 7 }");
}

// Guards end in reverse order of their creation, so frameId goes before directionId, and motionId
// last. Each one thus finds its own key at the end of the list.
TEST(PropertyHashKeyGuard, NestedGuardsRestoreTheTarget)
{
    PropertyHash target("target", "frameImage");
    const PropertyHash before = target;
    {
        PropertyHashKeyGuard motion(&target, "motionId", 1);
        {
            PropertyHashKeyGuard direction(&target, "directionId", 2);
            PropertyHashKeyGuard frame(&target, "frameId", 3);
            EXPECT_EQ(target.getKeys(), (QStringList{ "target", "motionId", "directionId", "frameId" }));
            EXPECT_EQ(target.getInt("frameId", -1), 3);
        }
        EXPECT_EQ(target.getKeys(), (QStringList{ "target", "motionId" }));
        EXPECT_FALSE(target.contains("directionId"));
        EXPECT_FALSE(target.contains("frameId"));
    }
    // Equality ignores the key order, so the key lists are compared as well.
    EXPECT_EQ(target, before);
    EXPECT_EQ(target.getKeys(), before.getKeys());
}

// The guard's insert makes the keys index, index and overwrites 1 with 2. At the end of the scope
// the entry and one key place go, so a guard should use a key the target does not hold yet if its
// value is still needed.
TEST(PropertyHashKeyGuard, GuardOverPresentKeyRemovesItsEntry)
{
    PropertyHash target("index", 1);
    {
        PropertyHashKeyGuard guard(&target, "index", 2);
        EXPECT_EQ(target.getInt("index", -1), 2);
    }
    // The earlier value is not restored; the first key place stays.
    EXPECT_FALSE(target.contains("index"));
    EXPECT_EQ(target.getKeys(), QStringList{ "index" });
}

} // namespace
