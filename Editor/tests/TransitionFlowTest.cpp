/*
 * Exercises the transition flow's data and the canvas that edits it: reading and writing, link
 * geometry, collapsing groups, the start link, mouse gestures and drawing. The first fixture fills
 * the project's flow from JSON, and its tests edit it through flow() and compare fields or the
 * whole written text. Edits between beginSequence and endSequence are recorded for undo, while
 * edits outside apply directly and mostly serve as setup. The canvas fixture builds on the first,
 * puts a graph item over the same project and clears the undo stack, so its tests count just the
 * steps their gestures make.
 */
#include "GraphChangeRecorder.h"
#include "MessageCapture.h"
#include "ProjectData.h"
#include "ProjectData/TransitionFlowData.h"
#include "quick/Gui.h"
#include "quick/ObjectActionGraphItem.h"
#include "UndoRedo.h"
#include "tool/JsonWrapper.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUndoStack>

#include <functional>
#include <memory>

namespace {

// Apart from id and position the screens differ only in sceneMenuId, and -1 there is what marks
// the start node. A list without such a screen gets one added on reading.
QJsonObject screenJson(int id, int sceneMenuId, int x, int y)
{
    return { { "id", id }, { "scene", true }, { "sceneMenuId", sceneMenuId }, { "x", x }, { "y", y },
             { "width", 100 }, { "height", 40 } };
}

// Goes through the real parser, so the result can be null and callers assert it before use.
std::unique_ptr<TransitionFlowData> readFlow(const QJsonArray &screens)
{
    return std::unique_ptr<TransitionFlowData>(TransitionFlowData::fromJson(JsonWrapper(QJsonObject {
            { "flowScreenList", screens }, { "flowLinkList", QJsonArray() }, { "flowGroupList", QJsonArray() } })));
}

class TransitionFlowTest : public ::testing::Test
{
protected:
    TransitionFlowData &flow() { return project.transitionFlowData(); }

    // The project's flow: a start node (1) and scene screens 2 (scene 10) and 3 (scene 11).
    void SetUp() override
    {
        // The flow is read into a temporary and then assigned, so the project keeps its own flow
        // object and the temporary goes away at the end of SetUp.
        std::unique_ptr<TransitionFlowData> read = readFlow(
                { screenJson(1, -1, 0, 0), screenJson(2, 10, 300, 0), screenJson(3, 11, 300, 200) });
        ASSERT_TRUE(read);
        flow().assign(*read);
    }

    // Comparing this text covers everything the flow writes in one check, which makes it the
    // tests' measure of an exact undo.
    QString state() { return project.transitionFlowData().toJson(); }

    // Whatever edit does between the two calls becomes a single step, undone by one undo().
    void inTransaction(const std::function<void()> &edit)
    {
        undoRedo.beginSequence("edit");
        edit();
        undoRedo.endSequence();
    }

    // Declared before the project, so it is constructed first and destroyed last, and the undo
    // stack exists for the project's whole life.
    UndoRedo undoRedo;
    ProjectData project;
};

TEST_F(TransitionFlowTest, TextWrittenReadsBackAndIsWrittenIdentically)
{
    // The flow starts without links, so the first new id is 1 and id - 1 is its index, 0. The same
    // shortcut would fail once ids and positions drift apart.
    TransitionFlowLink &link = flow().flowLinkList[flow().appendNewLink(0, 2, 0, 3) - 1];
    // The memo holds quotes, a backslash and a line break, characters that must be escaped when
    // written and restored when read.
    link.setField("memo", "say \"hi\"\\\nbye");
    // Position 1 lies between the two end points, so the link now has a bend to carry through the
    // text.
    link.coordList.insert(1, QPoint(350, 100));
    link.endPointFactor[0] = 1800;
    SwitchVariableAssign assign;
    assign.setField("assignScript", "a = \"b\";");
    link.postMoveSwitchVariableAssignList.append(assign);
    link.postMoveObjectActionList.append(TransitionObjectAction());
    link.inputConditionList.append(LinkInputCondition());
    flow().updateActionLinkEndPoints(link.id());
    flow().appendNewGroup(5, 5);
    flow().insertGroupScreenId(1, 0, 2);

    const QString text = state();
    std::unique_ptr<TransitionFlowData> read(TransitionFlowData::fromJson(JsonWrapper(text)));
    ASSERT_TRUE(read);
    // Writing the parsed flow again must give the same characters, so a member lost, reordered or
    // formatted differently on the way fails here.
    EXPECT_EQ(read->toJson(), text);
    EXPECT_EQ(read->flowLinkList.last().textField("memo"), "say \"hi\"\\\nbye");
    EXPECT_TRUE(text.contains("\"screenIdList\": [ 2 ]"));
}

TEST_F(TransitionFlowTest, OlderAndShortLinksReadWithTheirDefaults)
{
    // The older form gives just the two screen ids in screenIdPair. Reading it yields typeIdPair
    // 0, 3, 0, 4, that is type 0 (a screen) for both ends.
    const QJsonObject older { { "id", 4 }, { "screenIdPair", QJsonArray { 3, 4 } }, { "inputConditionList", QJsonArray() },
                              { "switchVariableConditionList", QJsonArray() },
                              { "postMoveSwitchVariableAssignList", QJsonArray() },
                              { "postMoveObjectActionList", QJsonArray { QJsonObject { { "objectId", 2 } } } },
                              { "coordList", QJsonArray() } };
    std::unique_ptr<TransitionFlowLink> link(TransitionFlowLink::fromJson(JsonWrapper(older)));
    ASSERT_TRUE(link);
    EXPECT_EQ(link->getValue("typeIdPair"), (QVariantList { 0, 3, 0, 4 }));
    EXPECT_TRUE(link->isVisible());
    EXPECT_EQ(link->num(), 0);
    EXPECT_EQ(link->endPointFactor[0], -1);
    EXPECT_FALSE(link->boolField("noInput")) << "a missing member reads false, not the default";
    EXPECT_EQ(link->postMoveObjectActionList[0].intField("qualifierId"), -1);
    EXPECT_FALSE(link->postMoveObjectActionList[0].boolField("actionBox"));

    // An empty coordList is accepted, but a missing one makes the whole link unreadable and the
    // result null.
    QJsonObject broken = older;
    broken.remove("coordList");
    EXPECT_EQ(TransitionFlowLink::fromJson(JsonWrapper(broken)), nullptr);
}

TEST_F(TransitionFlowTest, StartNodeGetsTheFirstFreeIdAndABrokenFlowReadsEmptyWithAStartNode)
{
    // The ids 1, 2 and 4 are taken and no screen is a start node, so the added one fills the gap
    // with 3 instead of continuing at 5.
    std::unique_ptr<TransitionFlowData> read
            = readFlow({ screenJson(1, 5, 0, 0), screenJson(2, 6, 0, 0), screenJson(4, 7, 0, 0) });
    ASSERT_TRUE(read);
    ASSERT_EQ(read->flowScreenList.size(), 4);
    EXPECT_EQ(read->findStartScreen()->id(), 3);
    EXPECT_EQ(read->findStartScreen()->rect(), QRect(24, 24, 144, 48));

    // One value is not an object at all, the other is an object whose screen list is a number.
    // Both must fall back to a lone start node with id 1.
    for (const QJsonValue &value : { QJsonValue(5), QJsonValue(QJsonObject { { "flowScreenList", 1 } }) }) {
        // Created inside the loop so that each value is checked for exactly one message of its
        // own.
        MessageCapture messages;
        std::unique_ptr<TransitionFlowData> fallback(TransitionFlowData::fromProjectValue(value));
        ASSERT_EQ(fallback->flowScreenList.size(), 1);
        EXPECT_TRUE(fallback->flowScreenList[0].isStart());
        EXPECT_EQ(fallback->flowScreenList[0].id(), 1);
        EXPECT_EQ(messages.count("unreadable flow"), 1);
    }
}

TEST_F(TransitionFlowTest, EndPointsLieOnTheFacingSides)
{
    const int id = flow().appendNewLink(0, 1, 0, 2);
    // Screen 1 covers x 0 to 99, since a box of width 100 ends at 99, and screen 2 begins at 300.
    // Both are 40 high from y 0, which puts the link at y 20.
    EXPECT_EQ(flow().findLinkById(id)->coordList, (QList<QPoint> { QPoint(99, 20), QPoint(300, 20) }));
}

// A straight link between boxes that are not in line keeps its ends once they are fitted.
TEST_F(TransitionFlowTest, FittingAStraightLinkAgainMovesNothing)
{
    const int id = flow().appendNewLink(0, 1, 0, 3);
    // The first entry is the fit made on creation, followed by four refits. Comparing 0 with 1
    // catches a jump on the first refit, and 3 with 4 a slow drift.
    QList<QList<QPoint>> fits { flow().findLinkById(id)->coordList };
    for (int i = 0; i < 4; i++) {
        flow().updateActionLinkEndPoints(id);
        fits.append(flow().findLinkById(id)->coordList);
    }
    EXPECT_EQ(fits[1], fits[0]);
    EXPECT_EQ(fits[4], fits[3]);
}

// Screens 1 and 2 stand side by side, 2 and 3 one above the other, 1 and 3 neither.
TEST_F(TransitionFlowTest, LinkedScreensFaceEachOtherAcrossOrUpAndDown)
{
    ActionLinkGeometry::Facing facing;
    ASSERT_TRUE(flow().getMutualFacingInfo(*flow().findLinkById(flow().appendNewLink(0, 1, 0, 2)), &facing));
    EXPECT_TRUE(facing.horizontal);
    // 99 is the right edge of screen 1 and 300 the left edge of screen 2; 0 to 39 are the rows
    // screen 1 covers.
    EXPECT_EQ(QList<int>({ facing.a1, facing.a2, facing.lo1, facing.hi1 }), QList<int>({ 99, 300, 0, 39 }));
    ASSERT_TRUE(flow().getMutualFacingInfo(*flow().findLinkById(flow().appendNewLink(0, 3, 0, 2)), &facing));
    EXPECT_FALSE(facing.horizontal);
    // This link runs from screen 3 to screen 2, so the values come in that order: 200 is the top
    // of 3, 39 the bottom of 2, and 300 to 399 the columns they share.
    EXPECT_EQ(QList<int>({ facing.b1, facing.b2, facing.lo2, facing.hi2 }), QList<int>({ 200, 39, 300, 399 }));
    EXPECT_FALSE(flow().getMutualFacingInfo(*flow().findLinkById(flow().appendNewLink(0, 1, 0, 3)), &facing));

    // A copy, so giving its end type 2, a group, does not disturb the link in the flow. Facing is
    // worked out between screens; a group end is refused with a warning.
    TransitionFlowLink toGroup = *flow().findLinkById(flow().appendNewLink(0, 1, 0, 2));
    toGroup.endType[1] = 2;
    MessageCapture capture;
    EXPECT_FALSE(flow().getMutualFacingInfo(toGroup, &facing));
    EXPECT_TRUE(capture.hasWarning("not action"));
}

// The screens of the shipped templates and the sample are the size a new screen gets, so that a
// scene placed later is drawn as large as those a new project starts with.
TEST_F(TransitionFlowTest, ShippedFlowsHaveScreensOfTheNewScreensSize)
{
    const int id = flow().appendNewScreen(0, 400, true, 12);
    // The reference size is taken from a screen that was really created, so a changed default
    // makes this test point at the shipped files that no longer match.
    const QList<int> size { flow().getScreenValue(id, "width").toInt(), flow().getScreenValue(id, "height").toInt() };
    for (const QString &file : { "/resource/template/SideViewAction/data/project.json",
                                 "/resource/template/TopViewAction/data/project.json",
                                 "/../samples/Starter/data/project.json" }) {
        QFile json(QString(EDITOR_SOURCE_DIR) + file);
        ASSERT_TRUE(json.open(QIODevice::ReadOnly)) << qPrintable(file);
        const QJsonArray screens = QJsonDocument::fromJson(json.readAll()).object()
                .value("transitionFlow").toObject().value("flowScreenList").toArray();
        // A missing key would also yield an empty array, and the loop below would then pass
        // without checking anything.
        ASSERT_FALSE(screens.isEmpty()) << qPrintable(file);
        for (const QJsonValue &screen : screens) {
            EXPECT_EQ((QList<int> { screen["width"].toInt(), screen["height"].toInt() }), size)
                    << qPrintable(file) << " screen " << screen["id"].toInt();
        }
    }
}

TEST_F(TransitionFlowTest, SameEditsInsideAndOutsideATransactionGiveTheSameState)
{
    const QString before = state();
    // The same edits run twice from the same starting state. They use the ids returned by the
    // append calls, so the texts can match only if both runs hand out the same ids.
    const auto edits = [this] {
        const int screen = flow().appendNewScreen(300, 400, false, 7);
        const int link = flow().appendNewLink(0, 2, 0, screen);
        flow().setLinkValue(link, "memo", "m");
        flow().reverseLink(link);
        flow().changeLink(link, true, 0, 3);
        const int group = flow().appendNewGroup(0, 0);
        // Position 5 lies beyond the end of the empty group and 1 is exactly the end after that
        // insert. Both ways of editing therefore place the screens alike, although they differ for
        // an insert before the end.
        flow().insertGroupScreenId(group, 5, 2);
        flow().insertGroupScreenId(group, 1, 3);
        flow().setGroupCollapsed(group, true);
        // A new link has no object actions, so this delete must do nothing. The next call then
        // adds the entry that setLinkItemValue changes at 0.
        flow().deleteLinkItem(link, "postMoveObjectActionList", 0);
        flow().addLinkItem(link, "postMoveObjectActionList", TransitionObjectAction().toJson());
        flow().setLinkItemValue(link, "postMoveObjectActionList", 0, "objectId", 4);
        flow().removeScreen(screen);
    };
    edits();
    const QString direct = state();
    // Puts the flow back without recording. The assertion after it matters because the second run
    // is comparable only from an identical start.
    flow().assign(*std::unique_ptr<TransitionFlowData>(TransitionFlowData::fromJson(JsonWrapper(before))));
    ASSERT_EQ(state(), before);

    inTransaction(edits);
    EXPECT_EQ(state(), direct);
    undoRedo.undo();
    EXPECT_EQ(state(), before);
    undoRedo.redo();
    EXPECT_EQ(state(), direct);
}

TEST_F(TransitionFlowTest, MemoEditsOfOneLinkMergeAndOfTwoLinksDoNot)
{
    const int a = flow().appendNewLink(0, 2, 0, 3);
    const int b = flow().appendNewLink(0, 3, 0, 2);
    const int steps = undoRedo.undoStack()->count();
    // Two edits go to link a and one to link b, all under the step name "memo".
    for (const auto &edit : { qMakePair(a, QString("x")), qMakePair(a, QString("xy")), qMakePair(b, QString("z")) }) {
        undoRedo.beginSingle("memo");
        flow().setLinkValue(edit.first, "memo", edit.second);
        undoRedo.endSingle();
    }
    // The three edits share one stack entry. Within it the edits of a collapse to "xy" while b
    // keeps its own value, so a single undo empties both memos and a redo restores both.
    EXPECT_EQ(undoRedo.undoStack()->count(), steps + 1);
    EXPECT_EQ(flow().getLinkValue(a, "memo").toString(), "xy") << "the other link's memo is not taken over";
    EXPECT_EQ(flow().getLinkValue(b, "memo").toString(), "z");
    undoRedo.undo();
    EXPECT_EQ(flow().getLinkValue(a, "memo").toString(), QString()) << "undo restores the memo before the first edit";
    EXPECT_EQ(flow().getLinkValue(b, "memo").toString(), QString());
    undoRedo.redo();
    EXPECT_EQ(flow().getLinkValue(a, "memo").toString(), "xy");
    EXPECT_EQ(flow().getLinkValue(b, "memo").toString(), "z");
}

TEST_F(TransitionFlowTest, OutOfRangeDeletesDoNothingAndRecordedInsertsUseTheIndex)
{
    const int link = flow().appendNewLink(0, 2, 0, 3);
    flow().addLinkItem(link, "postMoveObjectActionList", TransitionObjectAction().toJson());
    const int group = flow().appendNewGroup(0, 0);
    flow().insertGroupScreenId(group, 0, 2);
    for (bool recorded : { false, true }) {
        const QString before = state();
        const auto edits = [&] {
            // The list holds one entry, so 1 is just past the end and -1 before the start. The
            // group likewise holds one screen, at 0.
            flow().deleteLinkItem(link, "postMoveObjectActionList", 1);
            flow().deleteLinkItem(link, "postMoveObjectActionList", -1);
            flow().deleteGroupScreenId(group, 1);
        };
        if (recorded)
            inTransaction(edits);
        else
            edits();
        // Positions and sizes are stripped from both texts, so a box that is fitted again does not
        // fail the test, while a lost entry or screen does.
        EXPECT_EQ(state().remove(QRegExp("\"(x|y|width|height)\": -?\\d+")), QString(before).remove(QRegExp("\"(x|y|width|height)\": -?\\d+")))
                << "recorded " << recorded;
    }
    // Only a recorded insert takes the place; a direct one adds the screen at the end.
    for (bool recorded : { false, true }) {
        // Resets the membership directly, so both passes start from the single screen 2 and differ
        // only in how the insert is made.
        flow().findGroupById(group)->screenIdList = { 2 };
        if (recorded)
            inTransaction([&] { flow().insertGroupScreenId(group, 0, 3); });
        else
            flow().insertGroupScreenId(group, 0, 3);
        EXPECT_EQ(flow().findGroupById(group)->screenIdList, recorded ? QList<int>({ 3, 2 }) : QList<int>({ 2, 3 }))
                << "recorded " << recorded;
    }
}

TEST_F(TransitionFlowTest, CollapsingMakesOneGroupLinkPerOutsideScreenAndExpandingHidesIt)
{
    const int extra = flow().appendNewScreen(600, 0, true, 12);
    const int toB = flow().appendNewLink(0, 2, 0, extra);
    const int alsoToB = flow().appendNewLink(0, 3, 0, extra);
    const int inside = flow().appendNewLink(0, 2, 0, 3);
    const int group = flow().appendNewGroup(0, 0);
    flow().insertGroupScreenId(group, 0, 2);
    flow().insertGroupScreenId(group, 1, 3);
    const int links = flow().flowLinkList.size();

    // Finds the link from the group, type 2, to the outside screen, type 0, by its ends. It gives
    // -1 when there is none, so the later check against links proves both that it exists and that
    // it was added after the older ones.
    const auto groupLinkIndex = [&] {
        for (int i = 0; i < flow().flowLinkList.size(); i++) {
            if (flow().flowLinkList[i].getValue("typeIdPair") == QVariantList { 2, group, 0, extra })
                return i;
        }
        return -1;
    };
    inTransaction([&] { flow().setGroupCollapsed(group, true); });
    ASSERT_EQ(flow().flowLinkList.size(), links + 2) << "one link to the outside screen, one from the start node";
    const int index = groupLinkIndex();
    ASSERT_GE(index, links);
    // toB and alsoToB both lead from the group's screens to the same outside screen, so one group
    // link stands for the two and counts them.
    EXPECT_EQ(flow().flowLinkList[index].num(), 2);
    EXPECT_EQ(flow().flowLinkList[index].getValue("linkType"), 2);
    EXPECT_TRUE(flow().flowLinkList[index].isVisible());
    // The link between the two members is hidden as well, because both of its ends have
    // disappeared into the group.
    for (int id : { toB, alsoToB, inside })
        EXPECT_FALSE(flow().findLinkById(id)->isVisible()) << id;

    inTransaction([&] { flow().setGroupCollapsed(group, false); });
    // Expanding hides the group link but keeps it in the list, which is why index stays valid for
    // the checks that follow.
    EXPECT_EQ(flow().flowLinkList.size(), links + 2);
    EXPECT_FALSE(flow().flowLinkList[index].isVisible());
    EXPECT_EQ(flow().flowLinkList[index].num(), 2);
    for (int id : { toB, alsoToB, inside })
        EXPECT_TRUE(flow().findLinkById(id)->isVisible()) << id;

    inTransaction([&] { flow().setGroupCollapsed(group, true); });
    EXPECT_EQ(flow().flowLinkList.size(), links + 2) << "collapsing again re-shows the same group links";
    EXPECT_TRUE(flow().flowLinkList[index].isVisible());
}

TEST_F(TransitionFlowTest, RemovingACollapsedGroupShowsItsLinksAndRemovesItsGroupLinksInOneStep)
{
    const int link = flow().appendNewLink(0, 2, 0, 3);
    const int group = flow().appendNewGroup(0, 0);
    // Only screen 2 joins the group, so the link to screen 3 crosses its border and is hidden by
    // the collapse.
    flow().insertGroupScreenId(group, 0, 2);
    flow().setGroupCollapsed(group, true);
    ASSERT_FALSE(flow().findLinkById(link)->isVisible());
    const QString collapsed = state();

    inTransaction([&] { flow().removeGroup(group); });
    EXPECT_TRUE(flow().findLinkById(link)->isVisible());
    EXPECT_TRUE(flow().flowGroupList.isEmpty());
    for (const TransitionFlowLink &remaining : flow().flowLinkList)
        EXPECT_TRUE(remaining.endType[0] != 2 && remaining.endType[1] != 2);
    undoRedo.undo();
    // The undo must return to the collapsed state exactly: the group, its group links and the
    // hidden flag of the link.
    EXPECT_EQ(state(), collapsed);
}

TEST_F(TransitionFlowTest, SettingTheGroupsScreensIsOneUndoStep)
{
    const int group = flow().appendNewGroup(0, 0);
    flow().insertGroupScreenId(group, 0, 2);
    const int steps = undoRedo.undoStack()->count();
    // No sequence is opened here, so the call has to record its own step. It replaces the whole
    // list and keeps the given order, 3 before 1.
    project.setTransitionFlowGroupScreenIdList(group, { 3, 1 });
    EXPECT_EQ(flow().findGroupById(group)->screenIdList, (QList<int> { 3, 1 }));
    EXPECT_EQ(undoRedo.undoStack()->count(), steps + 1);
    undoRedo.undo();
    EXPECT_EQ(flow().findGroupById(group)->screenIdList, (QList<int> { 2 }));
}

TEST_F(TransitionFlowTest, StartLinkFollowsTheScreensAndAPastedLinkJoinsTheChosenScreens)
{
    flow().ensureStartLink();
    EXPECT_EQ(flow().getStartSceneId(), 10);
    EXPECT_EQ(flow().getScreenValue(2, "startLinked").toBool(), true);
    flow().removeScreen(2);
    // ensureStartLink is not called again: removing screen 2, the start link's target, must itself
    // lead the start on to screen 3 with scene 11.
    EXPECT_EQ(flow().getStartSceneId(), 11);
    // A start link to a menu screen is passed over for a later one to a scene.
    const int menu = flow().appendNewScreen(0, 600, false, 7);
    flow().appendNewLink(0, flow().findStartScreen()->id(), 0, menu);
    // Moved to the front so that a search in list order meets the menu link first and has to pass
    // over it.
    flow().flowLinkList.move(flow().flowLinkList.size() - 1, 0);
    EXPECT_EQ(flow().getStartSceneId(), 11);

    // The flow itself accepts a link into the start node; the refusal tested further down belongs
    // to the canvas.
    const int link = flow().appendNewLink(0, 3, 0, 1);
    flow().setLinkValue(link, "priority", 4);
    flow().findLinkById(link)->coordList.insert(1, QPoint(5, 500));
    project.copyTransitionFlowLink(link);
    const int other = flow().appendNewScreen(0, 400, true, 12);
    // A negative result means nothing was pasted. The copy takes its ends from the arguments,
    // while the priority and the bend at (5, 500) come from the copied link.
    const int pasted = project.pasteTransitionFlowLink(other, 3);
    ASSERT_GE(pasted, 0);
    const TransitionFlowLink *copy = flow().findLinkById(pasted);
    EXPECT_EQ(copy->getValue("typeIdPair"), (QVariantList { 0, other, 0, 3 }));
    EXPECT_EQ(copy->intField("priority"), 4);
    EXPECT_EQ(copy->coordList.size(), 3);
    EXPECT_EQ(copy->coordList[1], QPoint(5, 500));
}

// A replaced link is told to the graph views as that link, on the step and on its undo and redo.
TEST_F(TransitionFlowTest, AReplacedLinkIsReportedToTheGraphViews)
{
    const int link = flow().appendNewLink(0, 2, 0, 3);
    flow().setLinkValue(link, "priority", 4);
    // Copied from the existing link so that everything except the priority, the id included, stays
    // as it was.
    TransitionFlowLink replacement(*flow().findLinkById(link));
    replacement.setField("priority", 9);
    // Created after the setup edits, so they are not among the changes it reports. Each take() is
    // expected to hold just the latest change.
    GraphChangeRecorder recorder;
    const QList<ActionGraphChanges::Item> reported = { { Gui::TypeActionLink, link, -1 } };

    inTransaction([&] { flow().setLink(link, replacement); });
    EXPECT_EQ(flow().findLinkById(link)->intField("priority"), 9);
    EXPECT_EQ(recorder.take(), reported);
    undoRedo.undo();
    EXPECT_EQ(flow().findLinkById(link)->intField("priority"), 4);
    EXPECT_EQ(recorder.take(), reported);
    undoRedo.redo();
    EXPECT_EQ(flow().findLinkById(link)->intField("priority"), 9);
    EXPECT_EQ(recorder.take(), reported);
}

} // namespace

namespace {

// The flow canvas: the graph item with actionGraph off, over the fixture's start node (1,
// at 0, 0) and screens 2 (300, 0) and 3 (300, 200), each 100 x 40.
class TransitionFlowCanvasTest : public TransitionFlowTest
{
protected:
    // The base fixture has to fill the flow first. Clearing the undo stack at the end makes
    // steps() start from zero.
    void SetUp() override
    {
        TransitionFlowTest::SetUp();
        item.setActionGraph(false);
        undoRedo.clear();
    }

    // Steps that can be undone; a step that changed nothing leaves none.
    int steps() const { return undoRedo.undoStack()->index(); }
    QPoint screenAt(int id) { return flow().findScreenById(id)->rect().topLeft(); }
    // Compares the end ids without their types, so it suits tests where both ends are screens. It
    // gives -1 when no link matches.
    int linkTo(int from, int to)
    {
        for (const TransitionFlowLink &link : flow().flowLinkList) {
            if (link.endId[0] == from && link.endId[1] == to)
                return link.id();
        }
        return -1;
    }
    static QList<int> ids(const QVariantList &list)
    {
        QList<int> result;
        for (const QVariant &entry : list)
            result.append(entry.toMap().value("id").toInt());
        return result;
    }

    // A member of the derived fixture, so it is destroyed before the project and the undo stack it
    // works with.
    ObjectActionGraphItem item;
};

} // namespace

TEST_F(TransitionFlowCanvasTest, ADragOfAScreenIsOneStepThatNamesTheFlowAndCarriesItsLinks)
{
    item.setFocusGraphItem(Gui::TypeAction, 3, -1);
    const int linkId = flow().appendNewLink(0, 2, 0, 3);
    undoRedo.clear();
    const QPoint lastPoint = flow().findLinkById(linkId)->coordList.last();
    item.beginGesture(350, 220, 0);
    item.onPositionChanged(363, 220, 0);
    // The press at (350, 220) and this move shift the box by 13 from (300, 200) to (313, 200), and
    // the nearest multiples of 24 are 312 and 192.
    EXPECT_EQ(screenAt(3), QPoint(312, 192)) << "the screen lands on the grid";
    item.endGesture(400, 268, 0);
    // The offset counts from the press, not from the previous move: 50 and 48 give (350, 248),
    // which rounds to (360, 240).
    EXPECT_EQ(screenAt(3), QPoint(360, 240));
    EXPECT_NE(flow().findLinkById(linkId)->coordList.last(), lastPoint) << "the link follows its screen";
    EXPECT_FALSE(undoRedo.inTransaction());
    ASSERT_EQ(steps(), 1);
    EXPECT_EQ(undoRedo.undoStack()->text(0), "transitionFlowGraphItem.onPressed(2)");
    undoRedo.undo();
    EXPECT_EQ(screenAt(3), QPoint(300, 200));
    EXPECT_EQ(flow().findLinkById(linkId)->coordList.last(), lastPoint);

    item.beginGesture(350, 220, 0);
    item.onPositionChanged(390, 220, 0);
    item.cancelGesture();
    EXPECT_FALSE(undoRedo.inTransaction()) << "a cancelled press closes its step";
    // With the press cancelled no gesture is running, so a further move is not taken.
    EXPECT_FALSE(item.onPositionChanged(420, 220, 0));
}

TEST_F(TransitionFlowCanvasTest, LinkingRefusesTheStartNodeAndTheSameScreenAndFocusesTheNewLink)
{
    const int links = flow().flowLinkList.size();
    // The targets lie inside the start node, inside screen 2 itself and on empty canvas.
    const struct {
        int from;
        QPointF target;
        const char *why;
    } refused[] = {
        { 2, { 10, 10 }, "nothing leads into the start node" },
        { 2, { 310, 10 }, "nor from a screen to itself" },
        { 2, { 900, 900 }, "nor to nowhere" },
    };
    for (const auto &each : refused) {
        // Linking has to be started again for each target, because a refused press also ends it.
        item.startLinking(Gui::TypeAction, each.from, -1, 0, 0);
        ASSERT_TRUE(item.linking());
        EXPECT_FALSE(item.beginGesture(each.target.x(), each.target.y(), 0)) << each.why;
        EXPECT_FALSE(item.linking());
        EXPECT_EQ(flow().flowLinkList.size(), links) << each.why;
        EXPECT_EQ(steps(), 0) << each.why;
    }

    item.startLinking(Gui::TypeAction, 2, -1, 0, 0);
    // The press inside screen 3 already completes the link; no endGesture is needed.
    EXPECT_TRUE(item.beginGesture(310, 210, 0));
    const int made = linkTo(2, 3);
    ASSERT_GE(made, 0);
    EXPECT_EQ(item.focusGraphItem(), (QVariantList { Gui::TypeActionLink, made, false, -1 }));
    EXPECT_EQ(undoRedo.undoStack()->text(0), "transitionFlowGraphItem.onPressed");
    undoRedo.undo();
    EXPECT_LT(linkTo(2, 3), 0);
}

TEST_F(TransitionFlowCanvasTest, PickingScreensIntoAGroupIsUndoneMembershipAndAll)
{
    const int groupId = flow().appendNewGroup(600, 0);
    undoRedo.clear();
    item.startActionSelecting(groupId);
    ASSERT_TRUE(item.actionSelecting());
    EXPECT_TRUE(item.beginGesture(310, 10, 0));
    // Gives the colour of the first rectangle drawn exactly at rect, or an invalid colour when
    // there is none, which then fails the comparison.
    const auto shownIn = [this](const QRectF &rect) {
        const ActionGraphPicture picture = item.picture();
        for (const ActionGraphPicture::Rect &each : picture.rects()) {
            if (each.rect == rect)
                return each.color;
        }
        return QColor();
    };
    EXPECT_EQ(shownIn(QRectF(300, 0, 100, 40)), QColor(166, 166, 166, 127)) << "a picked screen shows as it is";
    EXPECT_EQ(shownIn(QRectF(300, 200, 100, 40)), QColor(166, 166, 166, 127)) << "as does one still to pick";
    EXPECT_TRUE(item.beginGesture(310, 210, 0));
    EXPECT_TRUE(item.actionSelecting()) << "each click picks one more screen";
    EXPECT_EQ(flow().findGroupById(groupId)->screenIdList, QList<int>({ 2, 3 }));
    // Each pick is its own step, so the undo below takes screen 3 out again and leaves screen 2 in
    // the group.
    EXPECT_EQ(steps(), 2);
    const QVariantList rect = item.getRect(Gui::TypeActionGroup, groupId, -1);
    EXPECT_LE(rect.at(0).toInt(), 300) << "the group box fits around its screens";
    EXPECT_FALSE(item.beginGesture(900, 900, 0));
    EXPECT_FALSE(item.actionSelecting()) << "a click elsewhere ends the pick";

    undoRedo.undo();
    EXPECT_EQ(flow().findGroupById(groupId)->screenIdList, QList<int>({ 2 }));
    // Leaving the group empties its list but does not remove the group, so the undo can put the
    // screen back into it.
    item.moveOutOfGroup(2);
    EXPECT_TRUE(flow().findGroupById(groupId)->screenIdList.isEmpty());
    undoRedo.undo();
    EXPECT_EQ(flow().findGroupById(groupId)->screenIdList, QList<int>({ 2 })) << "moving out is undone too";
}

TEST_F(TransitionFlowCanvasTest, HitsShowsAndCollapsesLikeTheActionGraph)
{
    const int linkId = flow().appendNewLink(0, 2, 0, 3);
    const int groupId = flow().appendNewGroup(600, 0);
    flow().insertGroupScreenId(groupId, 0, 3);
    // Screens 2 and 3 stand one above the other, so their link runs down near x 350 between y 39
    // and 200, and y 100 lies on it.
    EXPECT_EQ(item.getGraphItemAt(350, 100), (QVariantList { Gui::TypeActionLink, linkId, -1 }));
    // The last row of screen 2 is y 39, so y 41 misses the box by two rows and still counts as a
    // hit here, but not in getBoxAt.
    EXPECT_EQ(item.getGraphItemAt(302, 41), (QVariantList { Gui::TypeAction, 2, -1 })) << "boxes are hit generously";
    EXPECT_EQ(item.getBoxAt(302, 41), (QVariantList { -1, -1, -1 })) << "but exactly for re-pointing";
    EXPECT_EQ(ids(item.actions()), QList<int>({ 1, 2, 3 }));

    const QVariantList group = item.getRect(Gui::TypeActionGroup, groupId, -1);
    const QPoint corner(group.at(0).toInt(), group.at(1).toInt());
    undoRedo.clear();
    // Pressing and releasing at the same point 8 in from the group's corner makes this a click on
    // the square, not a drag.
    item.beginGesture(corner.x() + 8, corner.y() + 8, 0);
    item.endGesture(corner.x() + 8, corner.y() + 8, 0);
    EXPECT_TRUE(flow().findGroupById(groupId)->isCollapsed()) << "the square at the corner collapses the group";
    EXPECT_EQ(ids(item.actions()), QList<int>({ 1, 2 }));
    EXPECT_EQ(steps(), 1);
    undoRedo.undo();
    EXPECT_FALSE(flow().findGroupById(groupId)->isCollapsed());
}

TEST_F(TransitionFlowCanvasTest, AFinishEndGoesOntoAnotherScreenAndTheStartLinkKeepsItsStart)
{
    flow().ensureStartLink();
    const int fourth = flow().appendNewScreen(0, 200, true, 12);
    int startLink = -1;
    for (const TransitionFlowLink &each : flow().flowLinkList) {
        if (flow().isStartLink(each))
            startLink = each.id();
    }
    // Makes the link by hand if no start link was found, so the drags below have one to work on.
    if (startLink < 0)
        startLink = flow().appendNewLink(0, 1, 0, 2);
    undoRedo.clear();
    int startChanges = 0;
    QObject::connect(&item, &ObjectActionGraphItem::startLinkChanged, [&] { startChanges++; });
    // The link must have the focus before the press, which lands on its first or last point and so
    // takes hold of that end.
    const auto dragEnd = [&](int end, const QPointF &to) {
        item.setFocusGraphItem(Gui::TypeActionLink, startLink, -1);
        const QPoint at = end == 0 ? flow().findLinkById(startLink)->coordList.first()
                                   : flow().findLinkById(startLink)->coordList.last();
        item.beginGesture(at.x(), at.y(), 0);
        item.endGesture(to.x(), to.y(), 0);
    };
    const int startScreen = flow().findLinkById(startLink)->endId[0];
    // The point (20, 220) lies in the fourth screen, placed at (0, 200), so the drop has a valid
    // target and is refused because of the end being dragged.
    dragEnd(0, QPointF(20, 220));
    EXPECT_EQ(flow().findLinkById(startLink)->endId[0], startScreen) << "the start end stays on the start node";
    dragEnd(1, QPointF(20, 220));
    EXPECT_EQ(flow().findLinkById(startLink)->endId[1], fourth);
    // One signal for two drags: the refused one must not announce a change.
    EXPECT_EQ(startChanges, 1);
}

TEST_F(TransitionFlowCanvasTest, ShiftMakesALinkBetweenScreensAboveEachOtherStraightAtTheMouse)
{
    const int linkId = flow().appendNewLink(0, 2, 0, 3);
    undoRedo.clear();
    const auto points = [&] { return flow().findLinkById(linkId)->coordList; };
    const QList<QPoint> before = points();
    item.setFocusGraphItem(Gui::TypeActionLink, linkId, -1);
    item.beginGesture(before.last().x(), before.last().y(), 0);
    // Both screens cover x 300 to 399, so a vertical line at 330 touches both: it leaves screen 2
    // at y 39 and enters screen 3 at y 200.
    item.endGesture(330, before.last().y(), Qt::ShiftModifier);
    EXPECT_EQ(points().first(), QPoint(330, 39)) << "the link leaves the upper screen's bottom at the mouse";
    EXPECT_EQ(points().last(), QPoint(330, 200)) << "and enters the lower one's top";
    EXPECT_EQ(steps(), 1);
    undoRedo.undo();
    EXPECT_EQ(points(), before);
}

TEST_F(TransitionFlowCanvasTest, ADraggedInSceneIsDrawnUnderThePointerUntilTheDragEnds)
{
    // A second item over the same flow, without a drag, supplies the count to compare with, so the
    // test does not depend on how many rectangles a screen needs.
    ObjectActionGraphItem idle;
    idle.setActionGraph(false);
    const int plain = idle.picture().rects().size();
    item.dragStart(true, 99, 100, 50);
    EXPECT_TRUE(item.dragging());
    const ActionGraphPicture picture = item.picture();
    // One rectangle for the fill and four for the sides of the outline.
    EXPECT_EQ(picture.rects().size(), plain + 1 + 4) << "the preview's fill and outline";
    EXPECT_TRUE(std::any_of(picture.rects().cbegin(), picture.rects().cend(), [](const ActionGraphPicture::Rect &rect) {
        // The pointer is at y 50 and half of 32 is 16, so the preview's top is at 34.
        return rect.rect.top() == 34 && rect.rect.height() == 32;
    })) << "32 high and centred on the pointer";
    item.dragPositionChanged(200, 80);
    item.dragEnd(true);
    EXPECT_FALSE(item.dragging());
    EXPECT_EQ(item.picture().rects().size(), plain);
}

// As in the action graph, a screen box shows its name only while the pictures are shown.
TEST_F(TransitionFlowCanvasTest, WithThePicturesHiddenTheScreensShowNoNames)
{
    // Names are drawn as images whose key starts with "title:", so counting those keys counts the
    // names shown.
    const auto titles = [this] {
        int count = 0;
        const ActionGraphPicture picture = item.picture();
        for (const ActionGraphPicture::Image &image : picture.images())
            count += image.key.startsWith("title:") ? 1 : 0;
        return count;
    };
    item.setIconHidden(false);
    EXPECT_GT(titles(), 0) << "the screens show their names beside their pictures";
    item.setIconHidden(true);
    EXPECT_EQ(titles(), 0) << "a screen shows its name without its picture";
}

// With emphasis on, the screens the focus does not touch fade as the action graph's boxes do.
TEST_F(TransitionFlowCanvasTest, EmphasisFadesTheScreensTheFocusDoesNotTouch)
{
    const int linkId = flow().appendNewLink(0, 2, 0, 3);
    // The pictures have to be shown, because without them no title image would be drawn for the
    // opacity check.
    item.setIconHidden(false);
    // Ordered by screen id, so the entry for a screen is at id - 1; ownAlpha follows the same
    // order.
    const QRectF boxes[] = { QRectF(0, 0, 100, 40), QRectF(300, 0, 100, 40), QRectF(300, 200, 100, 40) };
    // The start node leads nowhere yet, so it is drawn at half its alpha before any emphasis.
    const int ownAlpha[] = { 255 / 2, 255, 255 };
    // Gives the alpha of the first rectangle exactly on the box, or -1 when none is drawn there,
    // which matches none of the expected values.
    const auto alphaOf = [](const ActionGraphPicture &shown, const QRectF &box) {
        for (const ActionGraphPicture::Rect &rect : shown.rects()) {
            if (rect.rect == box)
                return rect.color.alpha();
        }
        return -1;
    };
    const QString startTitle = "title:" + flow().findScreenById(1)->getName();
    const auto startTitleOpacity = [&startTitle](const ActionGraphPicture &shown) {
        for (const ActionGraphPicture::Image &image : shown.images()) {
            if (image.key == startTitle)
                return image.opacity;
        }
        return -1.0;
    };
    // Focus on screen 2 fades 1 and 3, even though 3 is linked to it. Focus on the link keeps both
    // of its ends and fades only 1. An id of -1 counts as no focus, so nothing fades.
    const struct {
        bool emphasis;
        int type;
        int id;
        QList<int> faint;
    } cases[] = {
        { false, Gui::TypeAction, 2, {} },
        { true, Gui::TypeAction, 2, { 1, 3 } },
        { true, Gui::TypeActionLink, linkId, { 1 } },
        { true, Gui::TypeActionGroup, -1, {} },
        { true, -1, -1, {} },
    };
    for (const auto &c : cases) {
        item.setEmphasis(c.emphasis);
        item.setFocusGraphItem(c.type, c.id, -1);
        const ActionGraphPicture shown = item.picture();
        for (int screen = 1; screen <= 3; screen++) {
            const bool faint = c.faint.contains(screen);
            // A faint box has a quarter of its own alpha in whole numbers: 255 becomes 63, and the
            // start node's 127 becomes 31.
            EXPECT_EQ(alphaOf(shown, boxes[screen - 1]), faint ? ownAlpha[screen - 1] / 4 : ownAlpha[screen - 1])
                    << "screen " << screen << " with the focus on " << c.type << ", " << c.id;
        }
        EXPECT_EQ(startTitleOpacity(shown), c.faint.contains(1) ? 0.25 : 1.0) << c.type << ", " << c.id;
    }
}
