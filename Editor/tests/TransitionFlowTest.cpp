#include "MessageCapture.h"
#include "ProjectData.h"
#include "ProjectData/TransitionFlowData.h"
#include "quick/TransitionFlowCanvasModel.h"
#include "UndoRedo.h"
#include "tool/JsonWrapper.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUndoStack>

#include <functional>
#include <memory>

namespace {

QJsonObject screenJson(int id, int sceneMenuId, int x, int y)
{
    return { { "id", id }, { "scene", true }, { "sceneMenuId", sceneMenuId }, { "x", x }, { "y", y },
             { "width", 100 }, { "height", 40 } };
}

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
        std::unique_ptr<TransitionFlowData> read = readFlow(
                { screenJson(1, -1, 0, 0), screenJson(2, 10, 300, 0), screenJson(3, 11, 300, 200) });
        ASSERT_TRUE(read);
        flow().assign(*read);
    }

    QString state() { return project.transitionFlowData().toJson(); }

    void inTransaction(const std::function<void()> &edit)
    {
        undoRedo.beginSequence("edit");
        edit();
        undoRedo.endSequence();
    }

    UndoRedo undoRedo;
    ProjectData project;
};

TEST_F(TransitionFlowTest, TextWrittenReadsBackAndIsWrittenIdentically)
{
    TransitionFlowLink &link = flow().flowLinkList[flow().appendNewLink(0, 2, 0, 3) - 1];
    link.setField("memo", "say \"hi\"\\\nbye");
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
    EXPECT_EQ(read->toJson(), text);
    EXPECT_EQ(read->flowLinkList.last().textField("memo"), "say \"hi\"\\\nbye");
    EXPECT_TRUE(text.contains("\"screenIdList\": [ 2 ]"));
}

TEST_F(TransitionFlowTest, OlderAndShortLinksReadWithTheirDefaults)
{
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

    QJsonObject broken = older;
    broken.remove("coordList");
    EXPECT_EQ(TransitionFlowLink::fromJson(JsonWrapper(broken)), nullptr);
}

TEST_F(TransitionFlowTest, StartNodeGetsTheFirstFreeIdAndABrokenFlowReadsEmptyWithAStartNode)
{
    std::unique_ptr<TransitionFlowData> read
            = readFlow({ screenJson(1, 5, 0, 0), screenJson(2, 6, 0, 0), screenJson(4, 7, 0, 0) });
    ASSERT_TRUE(read);
    ASSERT_EQ(read->flowScreenList.size(), 4);
    EXPECT_EQ(read->findStartScreen()->id(), 3);
    EXPECT_EQ(read->findStartScreen()->rect(), QRect(24, 24, 144, 48));

    for (const QJsonValue &value : { QJsonValue(5), QJsonValue(QJsonObject { { "flowScreenList", 1 } }) }) {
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
    EXPECT_EQ(flow().findLinkById(id)->coordList, (QList<QPoint> { QPoint(99, 20), QPoint(300, 20) }));
}

TEST_F(TransitionFlowTest, SameEditsInsideAndOutsideATransactionGiveTheSameState)
{
    const QString before = state();
    const auto edits = [this] {
        const int screen = flow().appendNewScreen(300, 400, false, 7);
        const int link = flow().appendNewLink(0, 2, 0, screen);
        flow().setLinkValue(link, "memo", "m");
        flow().reverseLink(link);
        flow().changeLink(link, true, 0, 3);
        const int group = flow().appendNewGroup(0, 0);
        flow().insertGroupScreenId(group, 5, 2);
        flow().insertGroupScreenId(group, 0, 3);
        flow().setGroupCollapsed(group, true);
        flow().deleteLinkItem(link, "postMoveObjectActionList", 0);
        flow().addLinkItem(link, "postMoveObjectActionList", TransitionObjectAction().toJson());
        flow().setLinkItemValue(link, "postMoveObjectActionList", 0, "objectId", 4);
        flow().removeScreen(screen);
    };
    edits();
    const QString direct = state();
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
    for (const auto &edit : { qMakePair(a, QString("x")), qMakePair(a, QString("xy")), qMakePair(b, QString("z")) }) {
        undoRedo.beginSingle("memo");
        flow().setLinkValue(edit.first, "memo", edit.second);
        undoRedo.endSingle();
    }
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

TEST_F(TransitionFlowTest, OutOfRangeDeletesDoNothingAndInsertsUseTheIndex)
{
    const int link = flow().appendNewLink(0, 2, 0, 3);
    flow().addLinkItem(link, "postMoveObjectActionList", TransitionObjectAction().toJson());
    const int group = flow().appendNewGroup(0, 0);
    flow().insertGroupScreenId(group, 0, 2);
    for (bool recorded : { false, true }) {
        const QString before = state();
        const auto edits = [&] {
            flow().deleteLinkItem(link, "postMoveObjectActionList", 1);
            flow().deleteLinkItem(link, "postMoveObjectActionList", -1);
            flow().deleteGroupScreenId(group, 1);
        };
        if (recorded)
            inTransaction(edits);
        else
            edits();
        EXPECT_EQ(state().remove(QRegExp("\"(x|y|width|height)\": -?\\d+")), QString(before).remove(QRegExp("\"(x|y|width|height)\": -?\\d+")))
                << "recorded " << recorded;
    }
    for (bool recorded : { false, true }) {
        flow().findGroupById(group)->screenIdList = { 2 };
        if (recorded)
            inTransaction([&] { flow().insertGroupScreenId(group, 0, 3); });
        else
            flow().insertGroupScreenId(group, 0, 3);
        EXPECT_EQ(flow().findGroupById(group)->screenIdList, (QList<int> { 3, 2 })) << "recorded " << recorded;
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
    EXPECT_EQ(flow().flowLinkList[index].num(), 2);
    EXPECT_EQ(flow().flowLinkList[index].getValue("linkType"), 2);
    EXPECT_TRUE(flow().flowLinkList[index].isVisible());
    for (int id : { toB, alsoToB, inside })
        EXPECT_FALSE(flow().findLinkById(id)->isVisible()) << id;

    inTransaction([&] { flow().setGroupCollapsed(group, false); });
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
    EXPECT_EQ(state(), collapsed);
}

TEST_F(TransitionFlowTest, SettingTheGroupsScreensIsOneUndoStep)
{
    const int group = flow().appendNewGroup(0, 0);
    flow().insertGroupScreenId(group, 0, 2);
    const int steps = undoRedo.undoStack()->count();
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
    EXPECT_EQ(flow().getStartSceneId(), 11);

    const int link = flow().appendNewLink(0, 3, 0, 1);
    flow().setLinkValue(link, "priority", 4);
    flow().findLinkById(link)->coordList.insert(1, QPoint(5, 500));
    project.copyTransitionFlowLink(link);
    const int other = flow().appendNewScreen(0, 400, true, 12);
    const int pasted = project.pasteTransitionFlowLink(other, 3);
    ASSERT_GE(pasted, 0);
    const TransitionFlowLink *copy = flow().findLinkById(pasted);
    EXPECT_EQ(copy->getValue("typeIdPair"), (QVariantList { 0, other, 0, 3 }));
    EXPECT_EQ(copy->intField("priority"), 4);
    EXPECT_EQ(copy->coordList.size(), 3);
    EXPECT_EQ(copy->coordList[1], QPoint(5, 500));
}

} // namespace

TEST_F(TransitionFlowTest, CanvasEditsAreOneUndoStepEach)
{
    TransitionFlowCanvasModel canvas;
    const int steps = undoRedo.undoStack()->count();
    const int linkId = canvas.appendLink(2, 3);
    ASSERT_GE(linkId, 0);
    EXPECT_EQ(undoRedo.undoStack()->count(), steps + 1);
    EXPECT_EQ(canvas.appendLink(2, 2), -1) << "a screen is not linked to itself";
    EXPECT_EQ(canvas.appendLink(2, 99), -1);

    const QString linked = state();
    const QPoint lastPoint = flow().findLinkById(linkId)->coordList.last();
    canvas.moveScreen(3, 500, 300);
    EXPECT_EQ(undoRedo.undoStack()->count(), steps + 2);
    EXPECT_EQ(flow().getScreenValue(3, "x").toInt(), 500);
    EXPECT_NE(flow().findLinkById(linkId)->coordList.last(), lastPoint) << "the link follows its screen";
    undoRedo.undo();
    EXPECT_EQ(state(), linked);
    undoRedo.undo();
    EXPECT_FALSE(flow().findLinkById(linkId));
}

TEST_F(TransitionFlowTest, CanvasBendsLinksAndRepointsTheirEndsOneStepEach)
{
    TransitionFlowCanvasModel canvas;
    const int linkId = canvas.appendLink(2, 3);
    const auto link = [&] { return flow().findLinkById(linkId); };
    ASSERT_EQ(link()->coordList.size(), 2);
    const auto steps = [&] { return undoRedo.undoStack()->index(); };
    const int before = steps();

    EXPECT_EQ(canvas.insertBend(linkId, 0, 500, 100), 1);
    ASSERT_EQ(link()->coordList.size(), 3);
    EXPECT_EQ(link()->coordList[1], QPoint(500, 100));
    canvas.moveBend(linkId, 1, 520, 110);
    EXPECT_EQ(link()->coordList[1], QPoint(520, 110));
    EXPECT_EQ(steps(), before + 2);
    canvas.moveBend(linkId, 0, 5, 5);
    canvas.removeBend(linkId, 2);
    EXPECT_EQ(canvas.insertBend(linkId, 2, 5, 5), -1) << "no segment starts at the last point";
    EXPECT_EQ(steps(), before + 2) << "the ends are no bends";
    canvas.removeBend(linkId, 1);
    EXPECT_EQ(link()->coordList.size(), 2);
    undoRedo.undo();
    ASSERT_EQ(link()->coordList.size(), 3);
    EXPECT_EQ(link()->coordList[1], QPoint(520, 110));

    const int fourth = flow().appendNewScreen(0, 200, true, 12);
    const int refused = steps();
    EXPECT_FALSE(canvas.moveLinkEnd(linkId, true, 10, 10)) << "no end goes onto the start";
    EXPECT_FALSE(canvas.moveLinkEnd(linkId, true, 310, 10)) << "nor onto the link's other end";
    EXPECT_FALSE(canvas.moveLinkEnd(linkId, true, 900, 900)) << "nor where there is no screen";
    int startLink = -1;
    for (const TransitionFlowLink &each : flow().flowLinkList) {
        if (flow().isStartLink(each))
            startLink = each.id();
    }
    ASSERT_GE(startLink, 0);
    EXPECT_FALSE(canvas.moveLinkEnd(startLink, true, 10, 210)) << "the start link keeps its ends";
    EXPECT_EQ(steps(), refused);

    EXPECT_TRUE(canvas.moveLinkEnd(linkId, true, 10, 210));
    EXPECT_EQ(link()->endId[1], fourth);
    const QPoint end = link()->coordList.last();
    EXPECT_TRUE(QRect(0, 200, 145, 49).contains(end)) << "the end lies on its new screen";
    undoRedo.undo();
    EXPECT_EQ(link()->endId[1], 3);

    EXPECT_TRUE(canvas.moveLinkEnd(linkId, true, 399, 220));
    EXPECT_EQ(link()->endId[1], 3);
    EXPECT_GE(link()->endPointFactor[1], 0) << "the end stays where it was put on its own screen";
    EXPECT_EQ(steps(), refused + 1);
}

TEST_F(TransitionFlowTest, CanvasLeavesOutCollapsedScreensAndHiddenLinks)
{
    TransitionFlowCanvasModel canvas;
    canvas.appendLink(2, 3);
    const auto ids = [](const QVariantList &items) {
        QList<int> result;
        for (const QVariant &item : items)
            result.append(item.toMap().value("id").toInt());
        return result;
    };
    EXPECT_EQ(ids(canvas.screens()), QList<int>({ 1, 2, 3 }));
    const int group = flow().appendNewGroup(250, 150);
    flow().insertGroupScreenId(group, 0, 3);
    flow().setGroupCollapsed(group, true);
    EXPECT_EQ(ids(canvas.screens()), QList<int>({ 1, 2 }));
    ASSERT_EQ(ids(canvas.groups()), QList<int>({ group }));
    EXPECT_TRUE(canvas.groups().first().toMap().value("collapsed").toBool());
    for (const QVariant &link : canvas.links())
        EXPECT_TRUE(flow().findLinkById(link.toMap().value("id").toInt())->isVisible());
}
