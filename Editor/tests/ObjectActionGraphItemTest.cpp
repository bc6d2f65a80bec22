#include "ActionGraphFixture.h"
#include "ProjectData/ActionGraphEdit.h"
#include "quick/ObjectActionGraphItem.h"

namespace {

using namespace actiongraph;

class ObjectActionGraphItemTest : public ActionGraphTestBase
{
protected:
    static QList<int> ids(const QVariantList &list)
    {
        QList<int> result;
        for (const QVariant &item : list)
            result.append(item.toMap().value("id").toInt());
        return result;
    }
};

} // namespace

TEST_F(ObjectActionGraphItemTest, ShowsWhatIsDrawnOfTheChosenObjectOnly)
{
    QJsonObject withShortcuts = action(1, 0, 0, 120, 60);
    withShortcuts.insert("shortcutList", QJsonArray { QJsonObject { { "x", 0.0 }, { "y", 100.0 }, { "width", 60.0 },
                                                                    { "height", 30.0 } } });
    QJsonObject hidden = link(2, end(A, 2), end(A, 3), 0);
    hidden.insert("visible", false);
    load(objectJson({ withShortcuts, action(2, 200, 0, 120, 60), action(3, 400, 0, 120, 60) },
                    { link(1, end(A, 1), end(A, 2), 0), hidden }, { group(7, { 3 }, true) }));

    ObjectActionGraphItem item;
    EXPECT_TRUE(item.actions().isEmpty()) << "no object chosen";
    item.setObjectId(5);
    const QVariantList actions = item.actions();
    EXPECT_EQ(ids(actions), QList<int>({ 1, 2 })) << "an action inside a collapsed group is not drawn";
    const QVariantList shortcuts = actions.at(0).toMap().value("shortcuts").toList();
    ASSERT_EQ(shortcuts.size(), 1);
    EXPECT_EQ(shortcuts.at(0).toMap().value("y").toDouble(), 100.0);
    EXPECT_EQ(ids(item.links()), QList<int>({ 1 })) << "a hidden link is not drawn";
    EXPECT_EQ(ids(item.groups()), QList<int>({ 7 }));
    EXPECT_TRUE(item.groups().at(0).toMap().value("collapsed").toBool());
    item.setObjectId(99);
    EXPECT_TRUE(item.actions().isEmpty() && item.links().isEmpty()) << "an object that is not there shows nothing";
}

namespace {

// Two actions side by side in a group of their own, and three more in another group.
QJsonObject groupsObject()
{
    const auto placed = [](QJsonObject group, double x, double y, double width, double height) {
        group.insert("x", x);
        group.insert("y", y);
        group.insert("width", width);
        group.insert("height", height);
        return group;
    };
    return objectJson({ action(1, 0, 0, 96, 48), action(2, 0, 96, 96, 48), action(3, 0, 192, 96, 48),
                        action(4, 240, 0, 96, 48), action(5, 240, 96, 96, 48), action(6, 480, 0, 96, 48) },
                      {}, { placed(group(7, { 1, 2, 3 }), -8, -32, 112, 288), placed(group(8, { 4, 5 }), 232, -32, 112, 192) });
}

class ObjectActionGraphGestureTest : public ActionGraphTestBase
{
protected:
    void SetUp() override
    {
        load(groupsObject());
        item.setObjectId(5);
        undoRedo.clear();
    }

    int steps() const { return undoRedo.undoStack()->count(); }
    double actionX(int id) const { return object->getAction(id)->doubleField("x"); }
    int linkCount() const { return object->actionLinkList.size(); }

    ObjectActionGraphItem item;
};

} // namespace

TEST_F(ObjectActionGraphGestureTest, APressItsMovesAndTheReleaseAreOneUndoStep)
{
    item.setFocusGraphItem(Gui::TypeAction, 6, -1);
    item.beginGesture(500, 20, 0);
    EXPECT_TRUE(item.gestureOpen());
    item.onPositionChanged(513, 20, 0);
    EXPECT_EQ(actionX(6), 504.0) << "13 units move the box onto the next grid line";
    item.onPositionChanged(524, 20, 0);
    EXPECT_EQ(actionX(6), 504.0) << "11 more units are still on it";
    item.onPositionChanged(560, 20, 0);
    item.endGesture(560, 20, 0);
    EXPECT_FALSE(undoRedo.inTransaction());
    EXPECT_EQ(actionX(6), 552.0);
    EXPECT_EQ(steps(), 1);
    undoRedo.undo();
    EXPECT_EQ(actionX(6), 480.0);

    item.beginGesture(500, 20, Qt::ControlModifier);
    item.endGesture(513, 20, Qt::ControlModifier);
    EXPECT_EQ(actionX(6), 493.0) << "Control moves the box by the exact amount";
}

TEST_F(ObjectActionGraphGestureTest, ACancelledPressLeavesNoOpenTransaction)
{
    item.setFocusGraphItem(Gui::TypeAction, 6, -1);
    item.beginGesture(500, 20, 0);
    item.onPositionChanged(540, 20, 0);
    item.cancelGesture();
    EXPECT_FALSE(undoRedo.inTransaction());
    EXPECT_FALSE(item.gestureOpen());
    EXPECT_FALSE(item.onPositionChanged(600, 20, 0)) << "no drag goes on after the cancel";
    EXPECT_EQ(steps(), 1) << "what the press did stays one step";
    item.beginGesture(500, 20, 0);
    item.beginGesture(500, 20, 0);
    item.cancelGesture();
    EXPECT_FALSE(undoRedo.inTransaction()) << "a press without its release is closed by the next";
}

TEST_F(ObjectActionGraphGestureTest, LinkingGroupsLinksEveryMemberPairAndNeverABoxToItself)
{
    item.startLinking(Gui::TypeActionGroup, 7, -1, 0, 0);
    EXPECT_TRUE(item.linking());
    // Group 8 is hit at its outline, away from its members.
    const QVariantList group8 = item.getRect(Gui::TypeActionGroup, 8, -1);
    const double x = group8.at(2).toDouble() + 1, y = group8.at(3).toDouble() + 1;
    ASSERT_EQ(item.getGraphItemAt(x, y), QVariantList({ Gui::TypeActionGroup, 8, -1 }));
    EXPECT_TRUE(item.beginGesture(x, y, 0));
    EXPECT_FALSE(item.linking());
    EXPECT_FALSE(undoRedo.inTransaction());
    int normal = 0;
    for (const ObjActionLink &link : object->actionLinkList)
        normal += link.ends[0].type == A && link.ends[1].type == A ? 1 : 0;
    EXPECT_EQ(normal, 6);
    EXPECT_EQ(steps(), 1) << "the pick is one step";

    const int before = linkCount();
    item.startLinking(Gui::TypeAction, 6, -1, 0, 0);
    item.beginGesture(500, 20, 0);
    EXPECT_EQ(linkCount(), before) << "an action is not linked to itself";
    object->getAction(6)->shortcutList.append(ObjAction::Shortcut());
    ObjAction::Shortcut &shortcut = object->getAction(6)->shortcutList.last();
    for (const char *key : { "x", "y" })
        shortcut.setField(key, 600.0);
    for (const char *key : { "width", "height" })
        shortcut.setField(key, 48.0);
    item.startLinking(Gui::TypeAction, 6, -1, 0, 0);
    item.beginGesture(610, 610, 0);
    EXPECT_EQ(linkCount(), before) << "nor to its own shortcut box";
    item.startLinking(Gui::TypeAction, 6, -1, 0, 0);
    EXPECT_TRUE(item.onRightPressed());
    EXPECT_FALSE(item.linking());
}

TEST_F(ObjectActionGraphGestureTest, PickingAGroupMovesTheActionAndUndoRestoresMembership)
{
    item.startGroupSelecting(6);
    EXPECT_TRUE(item.groupSelecting());
    const QVariantList group8 = item.getRect(Gui::TypeActionGroup, 8, -1);
    item.beginGesture(group8.at(2).toDouble() + 1, group8.at(3).toDouble() + 1, 0);
    EXPECT_FALSE(item.groupSelecting());
    EXPECT_EQ(object->getActionGroup(8)->actionIdList, QList<int>({ 4, 5, 6 }));
    EXPECT_EQ(item.focusGraphItem().mid(0, 2), QVariantList({ Gui::TypeActionGroup, 8 }));
    undoRedo.undo();
    EXPECT_EQ(object->getActionGroup(8)->actionIdList, QList<int>({ 4, 5 }));

    item.startActionSelecting(7);
    item.beginGesture(250, 10, 0);
    item.beginGesture(250, 110, 0);
    EXPECT_TRUE(item.actionSelecting()) << "each click picks one more action";
    EXPECT_EQ(object->getActionGroup(7)->actionIdList, QList<int>({ 1, 2, 3, 4, 5 }));
    item.onRightPressed();
    EXPECT_FALSE(item.actionSelecting());
    undoRedo.undo();
    EXPECT_EQ(object->getActionGroup(7)->actionIdList, QList<int>({ 1, 2, 3, 4 })) << "one pick, one step";

    undoRedo.clear();
    item.moveOutOfGroup(1);
    EXPECT_EQ(object->getActionGroup(7)->actionIdList, QList<int>({ 2, 3, 4 }));
    undoRedo.undo();
    EXPECT_EQ(object->getActionGroup(7)->actionIdList, QList<int>({ 1, 2, 3, 4 }));
}

TEST_F(ObjectActionGraphGestureTest, HitTestsPreferLinksToBoxesAndBoxesToGroups)
{
    EXPECT_EQ(item.getGraphItemAt(10, 10), QVariantList({ A, 1, -1 })) << "the action inside its group";
    EXPECT_EQ(item.getGraphItemAt(478, 10), QVariantList({ -1, -1, -1 })) << "2 left of a box misses it";
    EXPECT_EQ(item.getGraphItemAt(578, 10), QVariantList({ A, 6, -1 })) << "2 right of it hits it";
    const int linkId = ActionGraphEdit(*object).appendNewLink({ A, 4, -1 }, { A, 6, -1 });
    ASSERT_GE(linkId, 0);
    const QPoint middle = (object->getActionLink(linkId)->coordList.first() + object->getActionLink(linkId)->coordList.last()) / 2;
    EXPECT_EQ(item.getGraphItemAt(middle.x(), middle.y()), QVariantList({ 1, linkId, -1 }));
    item.setFocusGraphItem(A, 6, -1);
    EXPECT_EQ(item.getHandleAt(528, 48), 2);
    EXPECT_EQ(item.getHandleAt(500, 20), 5);
    item.setObjectId(-1);
    EXPECT_EQ(item.getGraphItemAt(10, 10), QVariantList({ -1, -1, -1 }));
    EXPECT_EQ(item.focusGraphItem().at(0).toInt(), -1) << "another object clears the focus";
}

TEST_F(ObjectActionGraphGestureTest, ALitBoxHoldsItsLightAndFadesOnceAnotherIsLit)
{
    item.lightupAction(6);
    EXPECT_DOUBLE_EQ(item.outlineWidth(A, 6), 4.0);
    for (int i = 0; i < 40; i++)
        item.advanceFades();
    EXPECT_DOUBLE_EQ(item.outlineWidth(A, 6), 4.0) << "the action lit last holds";
    item.lightupAction(4);
    item.advanceFades();
    EXPECT_DOUBLE_EQ(item.outlineWidth(A, 6), 3.9);
    for (int i = 1; i < 30; i++)
        item.advanceFades();
    EXPECT_EQ(item.outlineWidth(A, 6), 0.0) << "after 30 frames the light is gone";
    EXPECT_DOUBLE_EQ(item.outlineWidth(A, 4), 4.0);

    object->getActionGroup(7)->setField("collapsed", true);
    item.lightupAction(2);
    EXPECT_DOUBLE_EQ(item.outlineWidth(G, 7), 4.0) << "an action in a collapsed group lights the group";
    EXPECT_EQ(item.outlineWidth(A, 2), 0.0);
}
