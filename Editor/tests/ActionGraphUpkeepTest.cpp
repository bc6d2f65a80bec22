/*
 * Checks ActionGraphUpkeep, which keeps link end points, group boxes and bunch links in step with
 * edits of the graph. A bunch link stands for normal links at a group and holds their ids: type 1,
 * the open bunch, replaces alike links of all the group's members, while type 2 counts links in
 * "num" and is drawn for collapsed groups. The tests load an object through the base fixture, call
 * the upkeep directly and compare the object before and after an undo. Links are mostly looked up
 * again by id after a call, since a call may add or delete links. The later tests cover what
 * reading an object does to its stored points.
 */
#include "ActionGraphFixture.h"
#include "MessageCapture.h"
#include "StarterSample.h"
#include "ProjectData.h"
#include "ProjectData/ActionGraphUpkeep.h"
#include "ProjectData/ObjectData.h"
#include "UndoMergeableCommand.h"
#include "UndoRedo.h"
#include "quick/Gui.h"
#include "tool/JsonWrapper.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUndoStack>

#include <memory>

namespace {

using namespace actiongraph;
using ActionGraphUpkeepTest = ActionGraphTestBase;

} // namespace

TEST_F(ActionGraphUpkeepTest, EndPointsAreCutToWholeUnitsAndRecordOnlyChanges)
{
    load(objectJson({ action(1, 0, 0, 64, 64), action(2, 300, 0, 64, 64) }, { link(1, end(A, 1), end(A, 2), 0) }, {}));
    ObjActionLink *l = object->getActionLink(1);
    l->coordList = { QPoint(0, 0), QPoint(332, 32) };
    ActionGraphUpkeep upkeep(*object);

    undoRedo.beginSequence("move");
    // The line is cut where it leaves each box. Box 1 ends at 0 + 64, but its last unit is 63,
    // while the left edge of box 2 is its first unit, 300.
    upkeep.updateActionLinkEndPoints(1);
    undoRedo.endSequence();
    EXPECT_EQ(l->coordList.first(), QPoint(63, 32)) << "the right edge sits just inside the box";
    EXPECT_EQ(l->coordList.last(), QPoint(300, 32));
    const int steps = undoRedo.undoStack()->index();
    // Both end points already have the values that the call works out, so the sequence stays empty
    // and adds no step to the stack.
    undoRedo.beginSequence("again");
    upkeep.updateActionLinkEndPoints(1);
    undoRedo.endSequence();
    EXPECT_EQ(undoRedo.undoStack()->index(), steps) << "an unchanged graph records nothing";
    undoRedo.undo();
    EXPECT_EQ(l->coordList.first(), QPoint(0, 0));

    MessageCapture messages;
    upkeep.updateActionLinkEndPoints(9);
    EXPECT_EQ(messages.count("linkData not found"), 1);
}

// Adding an id the set holds, or removing one it lacks, is still an edit of the step; its
// undo leaves the set as it was.
TEST_F(ActionGraphUpkeepTest, LinkIdSetEditsArePushedWhateverTheSetHolds)
{
    load(objectJson({ action(1, 0, 0, 64, 64), action(2, 300, 0, 64, 64) }, { link(1, end(A, 1), end(A, 2), 0) }, {}));
    ObjActionLink *bunch = object->getActionLink(1);
    bunch->actionLinkIdList = { 7 };
    const struct {
        const char *key;
        int id;
    } cases[] = { { "addLinkId", 7 }, { "deleteLinkId", 8 } };
    for (const auto &c : cases) {
        const int steps = undoRedo.undoStack()->index();
        undoRedo.beginSequence("bunch");
        ActionGraphUpkeep(*object).setLinkValue(1, c.key, c.id);
        undoRedo.endSequence();
        EXPECT_EQ(undoRedo.undoStack()->index(), steps + 1) << c.key;
        EXPECT_EQ(bunch->actionLinkIdList, QSet<int>({ 7 })) << c.key;
        // An undo that simply removed the added id would empty the set here, and one that put the
        // deleted id back would leave 7 and 8.
        undoRedo.undo();
        EXPECT_EQ(bunch->actionLinkIdList, QSet<int>({ 7 })) << c.key;
    }
}

TEST_F(ActionGraphUpkeepTest, GroupBoxesFitTheirMembersAndName)
{
    load(objectJson({ action(1, 100, 50, 64, 32) }, {}, { group(1, { 1 }), group(2, { 1 }, true) }));
    ActionGraphUpkeep upkeep(*object);
    ObjActionGroup *open = object->getActionGroup(1);
    upkeep.updateGroupSize(*open, 40, 14);
    // The member's box gets 4 on each side, and the name's height plus 8 above it: x 100 - 4 = 96,
    // y 50 - 14 - 8 = 28, width 64 + 8 = 72, height 22 + 32 + 4 = 58.
    EXPECT_EQ(open->doubleField("x"), 96.0);
    EXPECT_EQ(open->doubleField("y"), 28.0);
    EXPECT_EQ(open->doubleField("width"), 72.0);
    EXPECT_EQ(open->doubleField("height"), 58.0);
    upkeep.updateGroupSize(*open, 80, 14);
    // The name asks for 80 + 28 = 108, more than the 72 around the member. The earlier name of 40
    // asked for 68 and lost.
    EXPECT_EQ(open->doubleField("width"), 108.0);

    ObjActionGroup *collapsed = object->getActionGroup(2);
    upkeep.updateGroupSize(*collapsed, 40, 14);
    // A collapsed box follows its name alone, 40 + 28 = 68 wide, and ignores the 72 its member
    // would need. The height 14 + 8 = 22 is raised to 24, while 20 + 8 = 28 is taken as it is.
    EXPECT_EQ(collapsed->doubleField("width"), 68.0);
    EXPECT_EQ(collapsed->doubleField("height"), 24.0);
    upkeep.updateGroupSize(*collapsed, 40, 20);
    EXPECT_EQ(collapsed->doubleField("height"), 28.0);
    // The first call changes four values, the second the width, the third width and height of the
    // collapsed group, the last its height: 4 + 1 + 2 + 1 = 8. No sequence is open, so each change
    // is a step.
    EXPECT_EQ(undoRedo.undoStack()->count(), 8) << "each change of the project's object is a step, unchanged values none";
}

TEST_F(ActionGraphUpkeepTest, RemovingCountedLinksLowersAndFinallyDeletesTheBunch)
{
    load(objectJson({ action(1, 0, 0, 64, 64), action(2, 0, 100, 64, 64), action(3, 300, 0, 64, 64) },
                    { link(1, end(A, 1), end(A, 3), 0), link(2, end(A, 2), end(A, 3), 0),
                      link(3, end(G, 7), end(A, 3), 2, { 1, 2 }) },
                    { group(7, { 1, 2 }) }));
    ActionGraphUpkeep upkeep(*object);
    // Action 2 is a member of group 7. Action 3 belongs to no group, which is told by -1.
    EXPECT_EQ(upkeep.getGroupIdByActionId(2), 7);
    EXPECT_EQ(upkeep.getGroupIdByActionId(3), -1);

    undoRedo.beginSequence("remove");
    // Takes link 1 out of the bunch that holds its id, so "num" falls from 2 to 1 and the set
    // keeps link 2. The two always have to agree.
    upkeep.updateBunchLinkByRemovingNormalLink(1);
    undoRedo.endSequence();
    ASSERT_TRUE(object->getActionLink(3));
    EXPECT_EQ(object->getActionLink(3)->intField("num"), 1);
    EXPECT_EQ(object->getActionLink(3)->actionLinkIdList, QSet<int>({ 2 }));

    undoRedo.beginSequence("remove");
    upkeep.updateBunchLinkByRemovingNormalLink(2);
    undoRedo.endSequence();
    EXPECT_FALSE(object->getActionLink(3)) << "the last member takes the bunch with it";
    // The first undo brings the deleted bunch back with one member, the second restores the count
    // and the id of link 1.
    undoRedo.undo();
    undoRedo.undo();
    ASSERT_TRUE(object->getActionLink(3));
    EXPECT_EQ(object->getActionLink(3)->intField("num"), 2);
    EXPECT_EQ(object->getActionLink(3)->actionLinkIdList, QSet<int>({ 1, 2 }));
}

TEST_F(ActionGraphUpkeepTest, BunchColourIsTheAverageOfItsMembers)
{
    QJsonObject red = link(1, end(A, 1), end(A, 3), 0);
    red.insert("a", 255);
    red.insert("r", 255);
    red.insert("g", 0);
    red.insert("b", 0);
    // The second link starts as a copy of the first, and each insert replaces the value under its
    // key, so green stays 0 in both.
    QJsonObject blue = red;
    blue.insert("id", 2);
    blue.insert("r", 0);
    blue.insert("b", 100);
    blue.insert("a", 100);
    load(objectJson({ action(1, 0, 0, 64, 64), action(3, 300, 0, 64, 64) },
                    { red, blue, link(3, end(G, 7), end(A, 3), 2, { 1, 2 }), link(4, end(G, 7), end(A, 3), 2) },
                    { group(7, { 1 }) }));
    ActionGraphUpkeep upkeep(*object);
    ObjActionLink *bunch = object->getActionLink(3);
    upkeep.updateBunckLinkColor(*bunch);
    bunch = object->getActionLink(3);
    // Each channel is averaged by itself and cut to a whole number: red 255 / 2 = 127, blue 100 /
    // 2 = 50, alpha 355 / 2 = 177.
    EXPECT_EQ(bunch->intField("r"), 127);
    EXPECT_EQ(bunch->intField("g"), 0);
    EXPECT_EQ(bunch->intField("b"), 50);
    EXPECT_EQ(bunch->intField("a"), 177);

    MessageCapture messages;
    // Link 4 lists no members, so there is nothing to divide by. The case is reported and the link
    // ends up with alpha 0.
    upkeep.updateBunckLinkColor(*object->getActionLink(4));
    EXPECT_EQ(messages.count("count == 0"), 1);
    EXPECT_EQ(object->getActionLink(4)->intField("a"), 0);
}

TEST_F(ActionGraphUpkeepTest, LinksOutOfAGroupAreCountedByBunchLinks)
{
    load(objectJson({ action(1, 0, 0, 64, 64), action(2, 0, 100, 64, 64), action(3, 300, 0, 64, 64),
                      action(5, 0, 300, 64, 64), action(6, 300, 300, 64, 64) },
                    { link(1, end(A, 1), end(A, 3), 0), link(9, end(A, 5), end(A, 6), 0) }, { group(7, { 1 }) }));
    ActionGraphUpkeep upkeep(*object);
    undoRedo.beginSequence("link");
    // Group 7 has action 1 as its only member, so link 1 alone already comes from every member and
    // an open bunch replaces it. The close bunch is made as well, but stays hidden while the group
    // is expanded.
    const ActionGraphUpkeep::Bunches first = upkeep.updateBunchLinkByAddingNormalLink(1);
    undoRedo.endSequence();
    EXPECT_FALSE(first.show) << "the open bunch stands for the new link";
    ASSERT_GE(first.openBunch, 0);
    ASSERT_GE(first.groupToAction, 0);
    const ObjActionLink *open = object->getActionLink(first.openBunch);
    EXPECT_EQ(open->intField("linkType"), 1);
    EXPECT_TRUE(open->boolField("visible")) << "shown while its group is expanded";
    EXPECT_EQ(open->actionLinkIdList, QSet<int>({ 1 }));
    const ObjActionLink *close = object->getActionLink(first.groupToAction);
    EXPECT_EQ(close->intField("linkType"), 2);
    EXPECT_EQ(close->intField("num"), 1);
    EXPECT_FALSE(close->boolField("visible"));

    // A second member's link to the same action is counted by the same close bunch.
    object->getActionGroup(7)->actionIdList.append(2);
    QJsonObject second = link(4, end(A, 2), end(A, 3), 0);
    std::unique_ptr<ObjActionLink> added(ObjActionLink::fromJson(JsonWrapper(second)));
    // The list takes a copy and the unique_ptr frees the parsed link. Appending may move the
    // elements, so the pointers fetched above are not used from here on.
    object->actionLinkList.append(*added);
    const ActionGraphUpkeep::Bunches next = upkeep.updateBunchLinkByAddingNormalLink(4);
    EXPECT_EQ(next.openBunch, -1);
    EXPECT_EQ(next.groupToAction, first.groupToAction);
    EXPECT_EQ(object->getActionLink(first.groupToAction)->intField("num"), 2);

    // Neither end of link 9 lies in a group, so no bunch counts it and the link itself is to be
    // shown.
    const ActionGraphUpkeep::Bunches outside = upkeep.updateBunchLinkByAddingNormalLink(9);
    EXPECT_TRUE(outside.show);
    EXPECT_EQ(outside.groupToAction, -1);
    EXPECT_EQ(outside.groupToGroup, -1);

    undoRedo.clear();
    const int links = object->actionLinkList.size();
    undoRedo.beginSequence("undo test");
    upkeep.updateBunchLinkByRemovingNormalLink(1);
    undoRedo.endSequence();
    // Exactly one link goes. The close bunch counted links 1 and 4 and lives on with one, and link
    // 1 itself is not deleted by this call.
    EXPECT_EQ(object->actionLinkList.size(), links - 1) << "the open bunch of the removed link goes";
}

TEST_F(ActionGraphUpkeepTest, AlikeLinksFromEveryMemberFormAnOpenBunchAndDissolveWhenTheyDiffer)
{
    load(objectJson({ action(1, 0, 0, 64, 64), action(2, 0, 100, 64, 64), action(3, 300, 0, 64, 64) },
                    { link(1, end(A, 1), end(A, 3), 0), link(2, end(A, 2), end(A, 3), 0) }, { group(7, { 1, 2 }) }));
    ActionGraphUpkeep upkeep(*object);
    upkeep.updateOpenBunchLink(1);
    // The last argument asks for type 1, so the normal links and any bunch of the other type are
    // left out. The result holds pointers into the list, which is why the test asks again after
    // the next update.
    const QList<ObjActionLink *> open = object->getLinkListByEnds(G, 7, -1, A, 3, -1, 1);
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(open.first()->actionLinkIdList, QSet<int>({ 1, 2 }));
    EXPECT_FALSE(object->getActionLink(1)->boolField("visible"));
    EXPECT_FALSE(object->getActionLink(2)->boolField("visible"));

    // A different memo is enough to make the two links unlike. Running the update for link 1 then
    // dissolves the bunch and also shows link 2 again.
    object->getActionLink(2)->setField("memo", "different");
    upkeep.updateOpenBunchLink(1);
    EXPECT_TRUE(object->getLinkListByEnds(G, 7, -1, A, 3, -1, 1).isEmpty());
    EXPECT_TRUE(object->getActionLink(1)->boolField("visible"));
    EXPECT_TRUE(object->getActionLink(2)->boolField("visible"));
}

TEST_F(ActionGraphUpkeepTest, RemovingABunchedLinkShowsTheOtherMembersOfItsOpenBunch)
{
    load(objectJson({ action(1, 0, 0, 64, 64), action(2, 0, 100, 64, 64), action(3, 300, 0, 64, 64) },
                    { link(1, end(A, 1), end(A, 3), 0), link(2, end(A, 2), end(A, 3), 0),
                      link(3, end(G, 7), end(A, 3), 1, { 1, 2 }) },
                    { group(7, { 1, 2 }) }));
    // Members of an open bunch are hidden while it stands for them. The loaded links are visible,
    // so the test sets this state by hand.
    object->getActionLink(1)->setField("visible", false);
    object->getActionLink(2)->setField("visible", false);
    ActionGraphUpkeep upkeep(*object);
    undoRedo.beginSequence("remove");
    upkeep.updateBunchLinkByRemovingNormalLink(1);
    undoRedo.endSequence();
    EXPECT_FALSE(object->getActionLink(3)) << "the open bunch goes with its link";
    EXPECT_TRUE(object->getActionLink(2)->boolField("visible")) << "the remaining member is drawn again";
    undoRedo.undo();
    EXPECT_TRUE(object->getActionLink(3));
    EXPECT_FALSE(object->getActionLink(2)->boolField("visible"));

    // Set directly and therefore not recorded. The undo above has brought the bunch back, so the
    // same removal runs again, now with its group collapsed.
    object->getActionGroup(7)->setField("collapsed", true);
    upkeep.updateBunchLinkByRemovingNormalLink(1);
    EXPECT_FALSE(object->getActionLink(2)->boolField("visible")) << "a member inside a collapsed group stays hidden";
}

namespace {

// The points as stored in the JSON and those the link must have once the object is read.
struct StrayLinkCase {
    const char *what;
    QJsonArray coords;
    QList<QPoint> expected;
};

QJsonArray strayLinkCoords(std::initializer_list<QPoint> points)
{
    QJsonArray coords;
    for (const QPoint &point : points)
        coords.append(QJsonArray { point.x(), point.y() });
    return coords;
}

} // namespace

// Boxes: action 1 at (0, 0) and action 2 at (300, 0), both 64 by 64, side by side.
TEST_F(ActionGraphUpkeepTest, ReadLinksWhoseEndsMissTheirBoxesStartAndEndOnThem)
{
    // The right edge of action 1 is 0 + 64 - 1 = 63 and the left edge of action 2 is 300. In the
    // third row the first end lies on its box and is still replaced, so one stray end refits both.
    // In the last row the bend at y 200 lies below the boxes, so the link leaves each by its
    // bottom edge at 63.
    const StrayLinkCase cases[] = {
        { "both ends at the plane's corner", strayLinkCoords({ { 0, 0 }, { 1, 1 } }), { { 63, 31 }, { 300, 31 } } },
        { "ends far from the boxes", strayLinkCoords({ { -500, 900 }, { 40, -700 } }), { { 63, 31 }, { 300, 31 } } },
        { "only the last end off its box", strayLinkCoords({ { 63, 10 }, { 5, 5 } }), { { 63, 31 }, { 300, 31 } } },
        { "ends on their boxes are kept", strayLinkCoords({ { 63, 10 }, { 300, 50 } }), { { 63, 10 }, { 300, 50 } } },
        { "a bend keeps its point", strayLinkCoords({ { 0, 0 }, { 182, 200 }, { 1, 1 } }),
          { { 60, 63 }, { 182, 200 }, { 303, 63 } } },
    };
    for (const StrayLinkCase &c : cases) {
        QJsonObject stored = link(1, end(A, 1), end(A, 2), 0);
        stored.insert("coordList", c.coords);
        // Reads the object without a project, so the test owns it and each row starts afresh.
        std::unique_ptr<ObjectData> read(ObjectData::fromJson(JsonWrapper(
                objectJson({ action(1, 0, 0, 64, 64), action(2, 300, 0, 64, 64) }, { stored }, {}))));
        ASSERT_TRUE(read) << c.what;
        EXPECT_EQ(read->getActionLink(1)->coordList, c.expected) << c.what;
    }
}

// The sample's walker draws its pairs of opposite links as parallel lines that start and end
// on the boxes away from the crossing points; opening the sample must not slant them.
TEST_F(ActionGraphUpkeepTest, ReadingTheStarterSampleKeepsEveryLinkAsStored)
{
    QFile file(starterSampleFolder() + "/data/project.json");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray objects = QJsonDocument::fromJson(file.readAll()).object().value("objectList").toArray();
    ASSERT_FALSE(objects.isEmpty());
    int links = 0;
    for (const QJsonValue &stored : objects) {
        std::unique_ptr<ObjectData> read(ObjectData::fromJson(JsonWrapper(QJsonDocument(stored.toObject()))));
        ASSERT_TRUE(read) << stored.toObject().value("name").toString().toStdString();
        for (const QJsonValue &storedLink : stored.toObject().value("actionLinkList").toArray()) {
            QList<QPoint> points;
            for (const QJsonValue &point : storedLink.toObject().value("coordList").toArray())
                points.append(QPoint(point.toArray().at(0).toInt(), point.toArray().at(1).toInt()));
            const int id = storedLink.toObject().value("id").toInt();
            EXPECT_EQ(read->getActionLink(id)->coordList, points) << read->name.toStdString() << " link " << id;
            links++;
        }
    }
    // Shows that the inner comparison really ran, since a wrong key would yield empty arrays and
    // pass without comparing. The number has to follow the sample when its links change.
    EXPECT_EQ(links, 18);
}

TEST_F(ActionGraphUpkeepTest, ReadLinksToGroupsFitAndLinksToMissingBoxesStay)
{
    QJsonObject toGroup = link(1, end(A, 1), end(G, 7), 0);
    // No action 9 is loaded, so this end has no box.
    QJsonObject toNothing = link(2, end(A, 1), end(A, 9), 0);
    QJsonObject placedGroup = group(7, {});
    placedGroup.insert("x", 300.0);
    load(objectJson({ action(1, 0, 0, 64, 64) }, { toGroup, toNothing }, { placedGroup }));
    // The group's box is fitted like an action's: the line leaves action 1 at 63 and meets the
    // group at its left edge, 300.
    EXPECT_EQ(object->getActionLink(1)->coordList, QList<QPoint>({ { 63, 31 }, { 300, 31 } }));
    EXPECT_EQ(object->getActionLink(2)->coordList.last(), QPoint(1, 1)) << "an end without a box has nothing to fit";
    EXPECT_EQ(undoRedo.undoStack()->count(), 0) << "reading records no edit";
}

// Which of a new link's bunch links is drawn follows which of the two groups is collapsed.
TEST_F(ActionGraphUpkeepTest, ANewLinkBetweenGroupsIsDrawnByTheBunchOfTheCollapsedSides)
{
    struct Case {
        bool sourceCollapsed;
        bool targetCollapsed;
        bool groupToGroup;
        bool groupToAction;
        bool actionToGroup;
        bool show;
    };
    // In each row just one of the four is drawn: the bunch whose group ends are the collapsed
    // groups, or the link itself when neither group is collapsed.
    const Case cases[] = {
        { true, true, true, false, false, false },
        { true, false, false, true, false, false },
        { false, true, false, false, true, false },
        { false, false, false, false, false, true },
    };
    int objectId = 10;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "source collapsed " << c.sourceCollapsed << ", target collapsed "
                                        << c.targetCollapsed);
        QJsonObject json = objectJson({ action(1, 0, 0, 64, 64), action(2, 0, 100, 64, 64), action(3, 300, 0, 64, 64),
                          action(4, 300, 100, 64, 64) },
                        { link(1, end(A, 1), end(A, 3), 0) },
                        { group(7, { 1, 2 }, c.sourceCollapsed), group(8, { 3, 4 }, c.targetCollapsed) });
        // Each case edits an object of its own.
        json.insert("id", objectId++);
        load(json);
        ActionGraphUpkeep upkeep(*object);
        const ActionGraphUpkeep::Bunches bunches = upkeep.updateBunchLinkByAddingNormalLink(1);
        EXPECT_EQ(bunches.openBunch, -1) << "the source group has more members than the link's action";
        // All three bunches are made in each case, even those that stay hidden. Only their
        // visibility depends on the groups.
        ASSERT_GE(bunches.groupToGroup, 0);
        ASSERT_GE(bunches.groupToAction, 0);
        ASSERT_GE(bunches.actionToGroup, 0);
        EXPECT_EQ(object->getActionLink(bunches.groupToGroup)->boolField("visible"), c.groupToGroup);
        EXPECT_EQ(object->getActionLink(bunches.groupToAction)->boolField("visible"), c.groupToAction);
        EXPECT_EQ(object->getActionLink(bunches.actionToGroup)->boolField("visible"), c.actionToGroup);
        EXPECT_EQ(bunches.show, c.show);
    }
}

// A link between two actions of one group is counted by all three bunches, the group to itself
// among them.
TEST_F(ActionGraphUpkeepTest, ALinkInsideOneGroupJoinsTheGroupToItself)
{
    load(objectJson({ action(1, 0, 0, 64, 64), action(2, 0, 100, 64, 64) }, { link(1, end(A, 1), end(A, 2), 0) },
                    { group(7, { 1, 2 }) }));
    ActionGraphUpkeep upkeep(*object);
    const ActionGraphUpkeep::Bunches bunches = upkeep.updateBunchLinkByAddingNormalLink(1);
    ASSERT_GE(bunches.groupToGroup, 0);
    const ObjActionLink *self = object->getActionLink(bunches.groupToGroup);
    EXPECT_EQ(self->ends[0].type, G);
    EXPECT_EQ(self->ends[0].id, 7);
    EXPECT_EQ(self->ends[1].type, G);
    EXPECT_EQ(self->ends[1].id, 7);
    EXPECT_EQ(self->intField("num"), 1);
    EXPECT_GE(bunches.groupToAction, 0);
    EXPECT_GE(bunches.actionToGroup, 0);
    // The one group is expanded, so the link itself is drawn and the bunches merely count it.
    EXPECT_TRUE(bunches.show);
}

// A new link's points: a box lends its centre, an end that is no box none (the first (0, 0),
// the second the first's), and a missing action makes no link.
TEST_F(ActionGraphUpkeepTest, ANewLinkBetweenEndsThatAreNoBoxesStartsAtTheOrigin)
{
    load(objectJson({ action(1, 0, 0, 64, 64), action(2, 10.6, 0.6, 33, 47) }, {}, {}));
    ActionGraphUpkeep upkeep(*object);
    undoRedo.beginSequence("link");
    // The arguments are type, id and shortcut index of each end and then the link type. The result
    // is the new link's id, or -1 when no link is made.
    const int id = upkeep.appendNewLinkSub(1, 5, -1, 1, 6, -1, 0);
    undoRedo.endSequence();
    ASSERT_GE(id, 0);
    EXPECT_EQ(object->getActionLink(id)->coordList, (QList<QPoint>{ QPoint(0, 0), QPoint(0, 0) }));

    // The link is recorded with the centre of its box taken from the box's own coordinates
    // before they are cut to whole units: 10.6 + 33 / 2 = 27.1 gives 27, where the cut box
    // would give 10 + 16 = 26.
    undoRedo.beginSequence("centre");
    ASSERT_GE(upkeep.appendNewLinkSub(A, 2, -1, 1, 6, -1, 0), 0);
    undoRedo.endSequence();
    // The newest step is the last on the stack. Its first child carries the new link as JSON text,
    // and that text is examined here, not the link in the list.
    const QUndoCommand *step = undoRedo.undoStack()->command(undoRedo.undoStack()->count() - 1);
    ASSERT_TRUE(step && step->childCount() > 0);
    const auto *added = dynamic_cast<const UndoMergeableCommand *>(step->child(0));
    ASSERT_TRUE(added);
    const QJsonObject recorded = QJsonDocument::fromJson(added->value().toString().toUtf8()).object();
    // The height works like the width: 0.6 + 47 / 2 = 24.1 gives 24, where the cut box would give
    // 23. The second end is no box and takes over the first point.
    EXPECT_EQ(recorded.value("coordList").toArray(), (QJsonArray { QJsonArray { 27, 24 }, QJsonArray { 27, 24 } }));
    undoRedo.undo();

    // A missing end is told under the operation's name, with the missing id; the first one
    // missing ends the operation.
    const struct {
        int firstType, firstId, secondType, secondId;
        const char *message;
    } missing[] = {
        { A, 1, A, 9, "actionData not found 9" },
        { A, 9, A, 1, "actionData not found 9" },
        { A, 1, G, 8, "groupData not found 8" },
        { G, 8, A, 9, "groupData not found 8" },
    };
    for (const auto &c : missing) {
        MessageCapture messages;
        EXPECT_EQ(upkeep.appendNewLinkSub(c.firstType, c.firstId, -1, c.secondType, c.secondId, -1, 0), -1);
        // Keeps just the warnings that name the operation, so that messages from the lookups
        // underneath would not disturb the count. The last row has two missing ends and still
        // expects one warning, for the first.
        const QStringList warnings = messages.warnings().filter("ObjectData::appendNewLinkSub");
        ASSERT_EQ(warnings.size(), 1) << c.message;
        EXPECT_TRUE(warnings.first().endsWith(c.message)) << warnings.first().toStdString();
        // The one link is that of the first call, since the second was undone. A refused call must
        // not leave a link behind.
        EXPECT_EQ(object->actionLinkList.size(), 1);
    }
}
