/*
 * Checks a portal's data on its own: reading and writing its text, keeping its two sides in step,
 * and undoing edits. Index 0 is side A and index 1 is side B in both the area and the move setting
 * lists. Writing a field straight into a list entry bypasses mirroring, which the tests use to set
 * up states, while the portal's setters apply it. Undo tests need the portal in the project's
 * collection, where the fixture puts it.
 */
#include "MessageCapture.h"
#include "ProjectData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/TransitionPortalData.h"
#include "ProjectData/TreeItem.h"
#include "UndoRedo.h"
#include "quick/Gui.h"
#include "tool/PropertyHash.h"
#include "tool/JsonWrapper.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUndoStack>

#include <functional>
#include <memory>

namespace {

class TransitionPortalTest : public ::testing::Test
{
protected:
    // The collection receives the raw pointer and the tests do not delete it. Portals made by
    // fromJson are different: they belong to the caller and are held in a unique_ptr.
    TransitionPortalData *addPortal(int id)
    {
        auto *portal = new TransitionPortalData();
        portal->setId(id);
        portal->setName(QString("portal %1").arg(id));
        project.collection<TransitionPortalData>().appendData(portal);
        return portal;
    }

    // Groups all edits made by the callback into one undo step, so one undo takes them back
    // together.
    void inTransaction(const std::function<void()> &edit)
    {
        undoRedo.beginSequence("edit");
        edit();
        undoRedo.endSequence();
    }

    UndoRedo undoRedo;
    ProjectData project;
};

TEST_F(TransitionPortalTest, WrittenTextReadsBackIdenticallyWithWholeNumberAreas)
{
    TransitionPortalData *portal = addPortal(3);
    portal->setName("a \"door\"");
    // The fraction is stored as it is and dropped on writing: 10.5 becomes 10 in the text and
    // reads back as 10.0. The second writing therefore gives the same text.
    portal->areaSettingList[0].setField("x", 10.5);
    portal->areaSettingList[1].setField("sceneId", 4);
    portal->moveSettingList[1].setField("postMoveBgmChangeTiming", 1);
    // One default entry in each of two lists makes the round trip cover filled lists as well as
    // empty ones. The quotes in the name cover escaping.
    portal->moveSettingList[0].postMoveObjectActionList.append(TransitionObjectAction());
    portal->moveSettingList[0].preMoveTouchedSwitchVariableConditionList.append(SwitchVariableCondition());
    portal->locked = true;

    const QString text = portal->toJson(QString(), QString(), false);
    std::unique_ptr<TransitionPortalData> read(TransitionPortalData::fromJson(JsonWrapper(text)));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->toJson(QString(), QString(), false), text);
    EXPECT_EQ(read->getName(), "a \"door\"");
    EXPECT_DOUBLE_EQ(read->getAreaSettingValue(0, "x").toDouble(), 10.0) << "the game takes whole numbers only";
    EXPECT_TRUE(text.contains("\"x\": 10,")) << text.toStdString();
    EXPECT_EQ(read->moveSettingList[1].intField("postMoveBgmChangeTiming"), 1);
    EXPECT_TRUE(text.contains("\"preMoveSwitchVariableConditionList\": [  ]"));
}

TEST_F(TransitionPortalTest, OlderAndShortObjectsReadWithDefaults)
{
    // Starts from a complete default object, so the only difference from the present format is the
    // key replaced below. The value 4 under the old key must arrive under the new one.
    QJsonObject move = QJsonDocument::fromJson(TransitionPortalMoveSetting().toJson().toUtf8()).object();
    move.remove("preMoveOperationKeyId");
    move.insert("preMoveInputMappingId", 4);
    const QJsonObject area { { "sceneId", 2 }, { "layerIndex", 1 }, { "x", 1 }, { "y", 2 }, { "width", 3 }, { "height", 4 },
                             { "keepHorzPosition", true }, { "keepVertPosition", false } };
    // Truncation goes towards zero: 40.6 gives 40 and -3.7 gives -3. Rounding would give 41 and
    // -4, so the two values tell the methods apart.
    QJsonObject fractional = area;
    fractional["x"] = 40.6;
    fractional["height"] = -3.7;
    // Keys left out here take their defaults: visible is true, locked is false and the reversed
    // direction flag is true. The same-settings flag is off, because otherwise side B would be
    // read as a mirror of side A and its unreadable entry would not be seen.
    const QJsonObject item { { "id", 1 }, { "name", "p" }, { "reverseMoveSettingSame", false },
                             { "movableList", QJsonArray { true, false } }, { "areaSettingList", QJsonArray { area, fractional } },
                             { "moveSettingList", QJsonArray { move, QJsonObject { { "preMoveEffect", 2 } } } } };
    MessageCapture messages;
    std::unique_ptr<TransitionPortalData> portal(TransitionPortalData::fromJson(JsonWrapper(item)));
    ASSERT_TRUE(portal);
    EXPECT_EQ(portal->getMoveSettingValue(0, "preMoveOperationKeyId"), 4);
    EXPECT_TRUE(portal->getValue("reverseRePortalDirection").toBool());
    EXPECT_TRUE(portal->getValue("visible").toBool());
    EXPECT_FALSE(portal->getValue("locked").toBool());
    EXPECT_FALSE(portal->getValue("movableLeft").toBool());
    EXPECT_EQ(portal->getAreaSettingValue(1, "rePortalDirectionBit"), 0);
    EXPECT_EQ(portal->getAreaSettingValue(1, "x").toDouble(), 40.0) << "a fraction an older file holds is truncated";
    EXPECT_EQ(portal->getAreaSettingValue(1, "height").toDouble(), -3.0);
    // The entry holds only one key, and it is rejected as a whole: even the effect 2 that it does
    // hold is not taken over.
    EXPECT_EQ(portal->getMoveSettingValue(1, "preMoveEffect"), 0) << "an unreadable move setting keeps its defaults";
    EXPECT_EQ(messages.count("unreadable"), 1);

    // A folder needs no areas or move settings to be read, and its text holds just the id and
    // name.
    std::unique_ptr<TransitionPortalData> folder(TransitionPortalData::fromJson(
            JsonWrapper(QJsonObject { { "id", 2 }, { "name", "f" }, { "folder", true } })));
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->toJson(QString(), QString(), true), "{\n\t\"id\": 2,\n\t\"name\": \"f\"\n}");
}

// A file saved before B => A was kept as A => B's mirror holds a stale one under "same
// settings": it is read as the mirror, which is what the game plays.
TEST_F(TransitionPortalTest, SameSettingsReadTheWayBackAsTheMirrorOfTheWayThere)
{
    // The two settings differ in exactly two fields: the effect, which mirroring changes, and the
    // sound id, which it copies as it is.
    QJsonObject there = QJsonDocument::fromJson(TransitionPortalMoveSetting().toJson().toUtf8()).object();
    there.insert("preMoveEffect", 7);
    there.insert("postMoveSeId", 3);
    QJsonObject stale = there;
    stale.insert("preMoveEffect", 2);
    stale.insert("postMoveSeId", 9);
    const QJsonObject area { { "sceneId", 2 }, { "layerIndex", 0 }, { "x", 1 }, { "y", 2 }, { "width", 3 }, { "height", 4 } };
    for (bool same : { true, false }) {
        const QJsonObject item { { "id", 1 }, { "name", "p" }, { "reverseMoveSettingSame", same },
                                 { "areaSettingList", QJsonArray { area, area } },
                                 { "moveSettingList", QJsonArray { there, stale } } };
        std::unique_ptr<TransitionPortalData> portal(TransitionPortalData::fromJson(JsonWrapper(item)));
        ASSERT_TRUE(portal);
        // With same settings on, side B's own 2 and 9 are ignored: effect 7 is mirrored to 8 and
        // sound 3 is copied. With it off, side B keeps 2 and 9.
        EXPECT_EQ(portal->getMoveSettingValue(1, "preMoveEffect"), same ? 8 : 2) << same;
        EXPECT_EQ(portal->getMoveSettingValue(1, "postMoveSeId"), same ? 3 : 9) << same;
    }
}

TEST_F(TransitionPortalTest, AreaBMirrorsAreaAAndSameSettingsMirrorConnectedSlides)
{
    TransitionPortalData *portal = addPortal(1);
    // Side B gets the opposite directions: bit 6 becomes bit 4 and bit 9 becomes bit 1, so each
    // pair adds up to 10.
    portal->setAreaSettingValue(0, "rePortalDirectionBit", (1 << 6) | (1 << 9));
    EXPECT_EQ(portal->getAreaSettingValue(1, "rePortalDirectionBit"), (1 << 4) | (1 << 1));

    // Closing one way turns the mirroring of directions off. Side B is then set to 0 directly, so
    // any bit found there afterwards could only have come from the edit of side A.
    portal->setValue("movableLeft", false);
    portal->areaSettingList[1].setField("rePortalDirectionBit", 0);
    portal->setAreaSettingValue(0, "rePortalDirectionBit", 4);
    EXPECT_EQ(portal->getAreaSettingValue(1, "rePortalDirectionBit"), 0) << "one way only: B keeps its own";

    // A copy by value, taken before the same-settings flag overwrites side B. The three edits
    // below are separate steps, so it takes three undos to get back to it.
    const TransitionPortalMoveSetting before = portal->moveSettingList[1];
    inTransaction([&] { portal->setValue("reverseMoveSettingSame", true); });
    // Side A's effect 9 appears on side B as its mirror 10. The sound id set on side B next goes
    // the other way, unchanged.
    inTransaction([&] { portal->setMoveSettingValue(0, "preMoveEffect", 9); });
    EXPECT_EQ(portal->getMoveSettingValue(1, "preMoveEffect"), 10);
    inTransaction([&] { portal->setMoveSettingValue(1, "postMoveSeId", 5); });
    EXPECT_EQ(portal->getMoveSettingValue(0, "postMoveSeId"), 5) << "either side changes both";
    undoRedo.undo();
    undoRedo.undo();
    undoRedo.undo();
    EXPECT_FALSE(portal->reverseMoveSettingSame);
    EXPECT_TRUE(portal->moveSettingList[1] == before);
}

// A side moved along by a layer removal keeps the other side's own directions.
TEST_F(TransitionPortalTest, ALayerRemovalMovesASideWithoutMirroringItsDirections)
{
    auto *scene = new SceneData;
    scene->setId(3);
    project.collection<SceneData>().appendData(scene);
    // Layer 1 must exist for the portal to stand on, and another layer must be there to be removed
    // below it.
    ASSERT_GE(scene->layerList.size(), 2);
    TransitionPortalData *portal = addPortal(1);
    // The fields are written directly so that the sides do not match: A has bit 6 while B has
    // none. If the removal went through mirroring, B would end up with bit 4 set.
    portal->areaSettingList[0].setField("sceneId", 3);
    portal->areaSettingList[0].setField("layerIndex", 1);
    portal->areaSettingList[0].setField("rePortalDirectionBit", 1 << 6);
    portal->areaSettingList[1].setField("rePortalDirectionBit", 0);
    // Removing the first layer shifts the one above it down, so the portal's layer index must
    // follow from 1 to 0. The portal is changed within the scene's step, and one undo restores it.
    inTransaction([&] { scene->removeLayer(scene->layerList.first()->id); });
    EXPECT_EQ(portal->getAreaSettingValue(0, "layerIndex"), 0);
    EXPECT_EQ(portal->getAreaSettingValue(1, "rePortalDirectionBit"), 0);
    undoRedo.undo();
    EXPECT_EQ(portal->getAreaSettingValue(0, "layerIndex"), 1);
}

TEST_F(TransitionPortalTest, EditsOfOnePortalMergeAndOfTwoPortalsDoNot)
{
    TransitionPortalData *a = addPortal(1);
    TransitionPortalData *b = addPortal(2);
    const int steps = undoRedo.undoStack()->count();
    MessageCapture messages;
    // All three edits carry the same name. The two on portal a merge, taking it from 0 over 1 to
    // 2, while the edit of b joins the same step as a command of its own.
    for (TransitionPortalData *portal : { a, a, b }) {
        undoRedo.beginSingle("effect");
        portal->setMoveSettingValue(0, "preMoveEffect", portal->getMoveSettingValue(0, "preMoveEffect").toInt() + 1);
        undoRedo.endSingle();
    }
    EXPECT_EQ(undoRedo.undoStack()->count(), steps + 1) << "one step";
    EXPECT_EQ(messages.count("unmerged(2)"), 1);
    EXPECT_EQ(a->getMoveSettingValue(0, "preMoveEffect"), 2) << "the other portal's value is not taken over";
    EXPECT_EQ(b->getMoveSettingValue(0, "preMoveEffect"), 1);
    // One undo takes back both portals. Portal a returns to 0 and not to 1, because the merged
    // edit keeps the value from before the first change.
    undoRedo.undo();
    EXPECT_EQ(a->getMoveSettingValue(0, "preMoveEffect"), 0);
    EXPECT_EQ(b->getMoveSettingValue(0, "preMoveEffect"), 0);
    undoRedo.redo();
    EXPECT_EQ(a->getMoveSettingValue(0, "preMoveEffect"), 2);
    EXPECT_EQ(b->getMoveSettingValue(0, "preMoveEffect"), 1);
}

TEST_F(TransitionPortalTest, ListItemsAreInsertedDeletedAndChangedTheSameInsideAndOutsideATransaction)
{
    TransitionPortalData *portal = addPortal(1);
    const QString before = portal->toJson(QString(), QString(), false);
    // The first list grows to two entries, the second entry gets switch 7, and deleting entry 0
    // leaves just that one. Deleting at 5 is out of range and removes nothing. Inserting at 9 is
    // past the end of an empty list; the test only asks that both runs treat it alike.
    const auto edits = [&] {
        portal->insertMoveItem(0, "preMoveSwitchVariableAssignList", 0, SwitchVariableAssign().toJson());
        portal->insertMoveItem(0, "preMoveSwitchVariableAssignList", 0, SwitchVariableAssign().toJson());
        portal->setMoveItemValue(0, "preMoveSwitchVariableAssignList", 1, "switchId", 7);
        portal->deleteMoveItem(0, "preMoveSwitchVariableAssignList", 0);
        portal->deleteMoveItem(0, "preMoveSwitchVariableAssignList", 5);
        portal->insertMoveItem(1, "postMoveObjectActionList", 9, TransitionObjectAction().toJson());
    };
    // Run outside a transaction first, and the resulting text is what the run inside one must
    // reproduce.
    edits();
    const QString direct = portal->toJson(QString(), QString(), false);
    ASSERT_EQ(portal->moveSettingList[0].preMoveSwitchVariableAssignList.size(), 1);
    EXPECT_EQ(portal->moveSettingList[0].preMoveSwitchVariableAssignList[0].intField("switchId"), 7);
    // Copying both move settings from a portal read from the first text puts the starting state
    // back without using undo, so the second run begins where the first did.
    std::unique_ptr<TransitionPortalData> fresh(TransitionPortalData::fromJson(JsonWrapper(before)));
    portal->moveSettingList[0] = fresh->moveSettingList[0];
    portal->moveSettingList[1] = fresh->moveSettingList[1];

    inTransaction(edits);
    EXPECT_EQ(portal->toJson(QString(), QString(), false), direct);
    // All six calls were one transaction, so a single undo must bring back the first text exactly.
    undoRedo.undo();
    EXPECT_EQ(portal->toJson(QString(), QString(), false), before);
}

} // namespace

namespace {

// The reference clean-up reaches a portal's move setting through the undo service's router.
TEST_F(TransitionPortalTest, ReferenceCleanUpEditsReachThePortalNamedByTheRouter)
{
    TransitionPortalData *portal = addPortal(3);
    // Builds the address of one field: the portal by id, then move setting 1, then the music id. A
    // negative id leaves the portal key out altogether.
    const auto target = [](int portalId) {
        PropertyHash hash("target", "bgmId");
        hash.insert("region", Gui::RegionTransition);
        hash.insert("subRegion", Gui::SubRegionPortal);
        if (portalId >= 0)
            hash.insert("portalId", portalId);
        hash.insert("moveSettingList", true);
        hash.insert("index", 1);
        hash.insert("postMoveBgmId", true);
        return hash;
    };
    // Without a portal key the command has nothing to act on, so the value stays at its default of
    // -1.
    undoRedo.registerModifyCommand(target(-1), 7, QString());
    EXPECT_EQ(portal->moveSettingList[1].intField("postMoveBgmId"), -1) << "no portal named: nothing changes";
    // The command takes effect at once, without an open sequence. Only move setting 1 of portal 3
    // changes, and one undo puts -1 back.
    undoRedo.registerModifyCommand(target(3), 7, QString());
    EXPECT_EQ(portal->moveSettingList[1].intField("postMoveBgmId"), 7);
    EXPECT_EQ(portal->moveSettingList[0].intField("postMoveBgmId"), -1);
    undoRedo.undo();
    EXPECT_EQ(portal->moveSettingList[1].intField("postMoveBgmId"), -1);
}

} // namespace
