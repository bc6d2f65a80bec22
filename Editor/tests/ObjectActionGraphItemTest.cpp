/*
 * The tests cover the action graph canvas: what it shows, what a press hits, how gestures and
 * picking modes edit the object, and how the result is drawn. An ObjectActionGraphItem reads the
 * loaded object and turns it into an ActionGraphPicture, a list of keyed pieces made of
 * rectangles, strokes and images; ActionGraphNodes turns such a picture into scene graph nodes. So
 * the drawing can be checked from picture() without a window, and the nodes from hand-made
 * pictures with a fake factory. Several tests depend on order, because elements made since the
 * last refresh() are stacked differently from those present at it.
 */
#include "ActionGraphFixture.h"
#include "FakeNodeFactory.h"
#include "GraphChangeRecorder.h"
#include "ProjectData/ActionGraphEdit.h"
#include "ProjectData/ActionGraphUpkeep.h"
#include "ProjectData/AnimationData.h"
#include "quick/ActionGraphNodes.h"
#include "quick/ObjectActionGraphItem.h"

#include <QSGOpacityNode>
#include <QSGTransformNode>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>

namespace {

using namespace actiongraph;

// Has no item of its own, so its tests can look at one before an object is chosen and decide when
// it is made and destroyed.
class ObjectActionGraphItemTest : public ActionGraphTestBase
{
protected:
    // Reduces the item's maps to their ids in list order. A map without an id would show up as 0
    // and fail the comparison rather than be skipped.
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
    // Links are drawn unless their own "visible" field is false, so the record needs the field set
    // before the object is loaded.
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

// The content's extent, with a margin of 8 around each box and group, is the implicit size;
// its corner is the extent's top left. Boxes inside a collapsed group do not count.
TEST_F(ObjectActionGraphItemTest, TheImplicitSizeIsTheExtentOfTheShownBoxesAndGroups)
{
    load(objectJson({ action(1, 0, 0, 100, 40), action(2, 300, 200, 50, 50) }, {}, { group(7, { 2 }, true) }));
    ObjectActionGraphItem item;
    // With nothing shown the size is still not zero. The sum used below, edge + 8 + 2, gives 17
    // for an edge at 7, which is where a margin of 8 around the point (0, 0) ends.
    EXPECT_EQ(QSizeF(item.implicitWidth(), item.implicitHeight()), QSizeF(17, 17)) << "no object shown";
    EXPECT_EQ(item.getMinXy(), QPoint(0, 0));

    item.setObjectId(5);
    EXPECT_EQ(item.getMinXy(), QPoint(-8, -8));
    // The margin puts action 1 at -8 with a width of 116, so its last column is 0 + 100 + 8 - 1 =
    // 107. Adding 8 brings the corner at -8 to 0. Downwards action 1 only reaches 40 + 8 - 1 = 47,
    // so the group's 71 decides.
    EXPECT_EQ(QSizeF(item.implicitWidth(), item.implicitHeight()), QSizeF(107 + 8 + 2, 71 + 8 + 2))
            << "the first action's right edge, the group's bottom edge";

    item.onPressed(6, 6, 0);
    item.onReleased(6, 6, 0);
    ASSERT_FALSE(object->getActionGroup(7)->boolField("collapsed")) << "the press opened the group";
    // Opening a group changes its place and size, so the expected extent is computed from the
    // group as it is now and not from the loaded numbers.
    const ObjActionGroup *opened = object->getActionGroup(7);
    // Action 2 ends at 300 + 50 + 8 - 1 = 357 and, below, at 200 + 50 + 8 - 1 = 257. The group's
    // edge is reckoned in the same way, and the larger one counts.
    const int right = std::max(357, int(opened->doubleField("x") - 8) + int(opened->doubleField("width") + 16) - 1);
    const int bottom = std::max(257, int(opened->doubleField("y") - 8) + int(opened->doubleField("height") + 16) - 1);
    EXPECT_GT(right, 107);
    EXPECT_EQ(QSizeF(item.implicitWidth(), item.implicitHeight()), QSizeF(right + 8 + 2, bottom + 8 + 2))
            << "the second action counts once its group is open, and the group as it has grown";

    // A zoom scales the extent in units, plus the one pixel of the far edge, and grows the
    // graph from the item's corner.
    EXPECT_EQ(item.transformOrigin(), QQuickItem::TopLeft);
    item.setScaling(2);
    // The extent is right + 8 + 1 units, and one pixel is added after scaling. At a zoom of 1 that
    // is the right + 8 + 2 used above; at 2 the extra pixel is not doubled.
    EXPECT_EQ(QSizeF(item.implicitWidth(), item.implicitHeight()), QSizeF((right + 9) * 2 + 1, (bottom + 9) * 2 + 1));
    EXPECT_EQ(item.getMinXy(), QPoint(-8, -8)) << "the corner is in graph units";
}

namespace {

// Two actions side by side in a group of their own, and three more in another group.
QJsonObject groupsObject()
{
    // group() returns a record with a place of its own; the inserts replace its four numbers, so
    // the tests can rely on known group edges.
    const auto placed = [](QJsonObject group, double x, double y, double width, double height) {
        group.insert("x", x);
        group.insert("y", y);
        group.insert("width", width);
        group.insert("height", height);
        return group;
    };
    // Boxes 1 to 3 stand in a column at x 0 inside group 7, which covers x -8 to 104. Boxes 4 and
    // 5 stand at x 240 inside group 8, which covers x 232 to 344. Box 6 at x 480 belongs to no
    // group. Many expected numbers below follow from these places.
    return objectJson({ action(1, 0, 0, 96, 48), action(2, 0, 96, 96, 48), action(3, 0, 192, 96, 48),
                        action(4, 240, 0, 96, 48), action(5, 240, 96, 96, 48), action(6, 480, 0, 96, 48) },
                      {}, { placed(group(7, { 1, 2, 3 }), -8, -32, 112, 288), placed(group(8, { 4, 5 }), 232, -32, 112, 192) });
}

// Every test starts with the loaded object already shown and an empty undo history. As a member of
// the derived class, the item is destroyed before the base fixture's parts.
class ObjectActionGraphGestureTest : public ActionGraphTestBase
{
protected:
    void SetUp() override
    {
        load(groupsObject());
        item.setObjectId(5);
        // As the action program page shows it.
        item.setIconHidden(false);
        // Comes last, so that whatever loading and showing the object recorded is not counted by
        // steps().
        undoRedo.clear();
    }

    int steps() const { return undoRedo.undoStack()->count(); }
    double actionX(int id) const { return object->getAction(id)->doubleField("x"); }
    int linkCount() const { return object->actionLinkList.size(); }
    // The keys of the picture's pieces, in the order they are drawn.
    QStringList drawingOrder()
    {
        QStringList order;
        // The picture is held in a local, so it stays alive while its pieces are walked.
        const ActionGraphPicture shown = item.picture();
        for (const ActionGraphPicture::Piece &piece : shown.pieces())
            order.append(piece.key);
        return order;
    }
    // A 48 x 48 shortcut box of action 6 at (600, 600).
    void addShortcutOfAction6At600()
    {
        // Written straight into the object, without an undo step and without telling the item. The
        // box becomes shortcut 0 of action 6 and covers 600 to 648 both ways, away from the other
        // boxes.
        object->getAction(6)->shortcutList.append(ObjAction::Shortcut());
        ObjAction::Shortcut &shortcut = object->getAction(6)->shortcutList.last();
        for (const char *key : { "x", "y" })
            shortcut.setField(key, 600.0);
        for (const char *key : { "width", "height" })
            shortcut.setField(key, 48.0);
    }

    ObjectActionGraphItem item;
};

} // namespace

// A setting page that renamed or recoloured the focused box asks for it to be drawn again.
TEST_F(ObjectActionGraphGestureTest, TheFocusedElementIsDrawnAgainOnRequest)
{
    item.setFocusGraphItem(Gui::TypeAction, 6, -1);
    // The spy is made after the focus is set, so a redraw announced by setting the focus directly
    // is not taken for the answer to the request.
    QSignalSpy redrawn(&item, &ObjectActionGraphItem::graphChanged);
    item.updateFocusItem();
    EXPECT_TRUE(QTest::qWaitFor([&redrawn] { return redrawn.count() > 0; }));
}

TEST_F(ObjectActionGraphGestureTest, APressItsMovesAndTheReleaseAreOneUndoStep)
{
    item.setFocusGraphItem(Gui::TypeAction, 6, -1);
    item.beginGesture(500, 20, 0);
    EXPECT_TRUE(item.gestureOpen());
    // Grid lines are 24 apart and the box goes to the nearest: 480 + 13 = 493 is closer to 504
    // than to 480. Later 480 + 24 = 504 is exact, and 480 + 60 = 540, halfway between 528 and 552,
    // goes up to 552.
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

    // No move is sent between press and release, so the release itself has to apply the last
    // position: 480 + 13 = 493, with no rounding to the grid.
    item.beginGesture(500, 20, Qt::ControlModifier);
    item.endGesture(513, 20, Qt::ControlModifier);
    EXPECT_EQ(actionX(6), 493.0) << "Control moves the box by the exact amount";
}

TEST_F(ObjectActionGraphGestureTest, ACancelledPressLeavesNoOpenTransaction)
{
    item.setFocusGraphItem(Gui::TypeAction, 6, -1);
    item.beginGesture(500, 20, 0);
    item.onPositionChanged(540, 20, 0);
    // The cancel closes the transaction but does not roll it back, so the 40 units already dragged
    // remain as an ordinary step that can be undone.
    item.cancelGesture();
    EXPECT_FALSE(undoRedo.inTransaction());
    EXPECT_FALSE(item.gestureOpen());
    EXPECT_FALSE(item.onPositionChanged(600, 20, 0)) << "no drag goes on after the cancel";
    EXPECT_EQ(steps(), 1) << "what the press did stays one step";
    // Two presses in a row stand for a lost release. If the second opened another transaction
    // without closing the first, the single cancel would leave one open.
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
    // getRect() gives left, top, right and bottom, so one unit past the last two is the outline's
    // bottom right corner. The assertion makes sure the point hits the group before it is used for
    // the pick.
    const double x = group8.at(2).toDouble() + 1, y = group8.at(3).toDouble() + 1;
    ASSERT_EQ(item.getGraphItemAt(x, y), QVariantList({ Gui::TypeActionGroup, 8, -1 }));
    // A press in linking mode completes the link and ends the mode. It leaves no transaction open,
    // so no release has to follow.
    EXPECT_TRUE(item.beginGesture(x, y, 0));
    EXPECT_FALSE(item.linking());
    EXPECT_FALSE(undoRedo.inTransaction());
    // Only links from action to action are counted, since an end may also be a group. Three
    // members of group 7 times two of group 8 give 6.
    int normal = 0;
    for (const ObjActionLink &link : object->actionLinkList)
        normal += link.ends[0].type == A && link.ends[1].type == A ? 1 : 0;
    EXPECT_EQ(normal, 6);
    EXPECT_EQ(steps(), 1) << "the pick is one step";

    const int before = linkCount();
    item.startLinking(Gui::TypeAction, 6, -1, 0, 0);
    item.beginGesture(500, 20, 0);
    EXPECT_EQ(linkCount(), before) << "an action is not linked to itself";
    addShortcutOfAction6At600();
    item.startLinking(Gui::TypeAction, 6, -1, 0, 0);
    // The point (610, 610) lies in the shortcut box that starts at (600, 600). That box belongs to
    // action 6, the action the link starts from, so the pick must add nothing.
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
    // The press on the group's outline corner picks the group for the waiting action 6. The member
    // is appended behind 4 and 5, and the focus moves to the group.
    item.beginGesture(group8.at(2).toDouble() + 1, group8.at(3).toDouble() + 1, 0);
    EXPECT_FALSE(item.groupSelecting());
    EXPECT_EQ(object->getActionGroup(8)->actionIdList, QList<int>({ 4, 5, 6 }));
    EXPECT_EQ(item.focusGraphItem().mid(0, 2), QVariantList({ Gui::TypeActionGroup, 8 }));
    undoRedo.undo();
    EXPECT_EQ(object->getActionGroup(8)->actionIdList, QList<int>({ 4, 5 }));

    item.startActionSelecting(7);
    // The clicks fall on box 4 (240 to 336, 0 to 48) and box 5 (240 to 336, 96 to 144). Both are
    // members of group 8, so picking also takes actions that already have a group.
    item.beginGesture(250, 10, 0);
    item.beginGesture(250, 110, 0);
    EXPECT_TRUE(item.actionSelecting()) << "each click picks one more action";
    EXPECT_EQ(object->getActionGroup(7)->actionIdList, QList<int>({ 1, 2, 3, 4, 5 }));
    item.onRightPressed();
    EXPECT_FALSE(item.actionSelecting());
    undoRedo.undo();
    EXPECT_EQ(object->getActionGroup(7)->actionIdList, QList<int>({ 1, 2, 3, 4 })) << "one pick, one step";

    // Drops the picks from the history, so the next undo can only concern moveOutOfGroup().
    undoRedo.clear();
    item.moveOutOfGroup(1);
    EXPECT_EQ(object->getActionGroup(7)->actionIdList, QList<int>({ 2, 3, 4 }));
    undoRedo.undo();
    EXPECT_EQ(object->getActionGroup(7)->actionIdList, QList<int>({ 1, 2, 3, 4 }));
}

// The page's explicit redraws reach the graph; a group fits its members again on request.
TEST_F(ObjectActionGraphGestureTest, ExplicitRedrawsAndGroupFittingReachTheGraph)
{
    QSignalSpy changed(&item, &ObjectActionGraphItem::graphChanged);
    // An entry may be a pair of type and id or have a third number; both forms are passed here in
    // one list.
    item.refreshTypeIdList(QVariantList { QVariantList { G, 7 }, QVariantList { A, 1, -1 } });
    item.refreshActionIdList({ 4, 5 });
    item.updateFocusItem();
    EXPECT_TRUE(changed.wait());

    // setField() moves the box from y 192 to 400 but leaves the group as it is. The group reaches
    // its member only when updateGroupGeometry() is called, which is why the old rectangle is read
    // in between.
    object->getAction(3)->setField("y", 400.0);
    const QVariantList before = item.getRect(G, 7, -1);
    item.updateGroupGeometry(7);
    EXPECT_GT(item.getRect(G, 7, -1).at(3).toDouble(), before.at(3).toDouble()) << "the group grows to its moved member";
    // There is no group 99; the call has to return without doing anything.
    item.updateGroupGeometry(99);

    QSignalSpy apart(&item, &ObjectActionGraphItem::autoApartChanged);
    item.setAutoApart(true);
    // Setting the value it already has must not emit the signal again, so the count stays at 1.
    item.setAutoApart(true);
    EXPECT_TRUE(item.autoApart());
    EXPECT_EQ(apart.count(), 1);
}

TEST_F(ObjectActionGraphGestureTest, HitTestsPreferLinksToBoxesAndBoxesToGroups)
{
    // The point lies in box 1 and in group 7 as well, and the box is the one returned.
    EXPECT_EQ(item.getGraphItemAt(10, 10), QVariantList({ A, 1, -1 })) << "the action inside its group";
    // The tolerance is one-sided. Box 6 covers x 480 to 576, so 478 misses, while 578, just as far
    // outside on the other side, still hits.
    EXPECT_EQ(item.getGraphItemAt(478, 10), QVariantList({ -1, -1, -1 })) << "2 left of a box misses it";
    EXPECT_EQ(item.getGraphItemAt(578, 10), QVariantList({ A, 6, -1 })) << "2 right of it hits it";
    const int linkId = ActionGraphEdit(*object).appendNewLink({ A, 4, -1 }, { A, 6, -1 });
    ASSERT_GE(linkId, 0);
    // Halfway along the link lies the empty space between box 4, which ends at 336, and box 6,
    // which starts at 480, so only the link can be hit there.
    const QPoint middle = (object->getActionLink(linkId)->coordList.first() + object->getActionLink(linkId)->coordList.last()) / 2;
    EXPECT_EQ(item.getGraphItemAt(middle.x(), middle.y()), QVariantList({ 1, linkId, -1 }));
    // A link end lands on a box without the box's right and bottom edges.
    const struct {
        double x, y;
        QVariantList box;
    } ends[] = { { 480, 0, { A, 6, -1 } },       { 575.9, 47.9, { A, 6, -1 } }, { 576, 10, { -1, -1, -1 } },
                 { 500, 48, { -1, -1, -1 } }, { 479.9, 10, { -1, -1, -1 } } };
    for (const auto &end : ends)
        EXPECT_EQ(item.getBoxAt(end.x, end.y), end.box) << end.x << ", " << end.y;
    item.setFocusGraphItem(A, 6, -1);
    // Box 6 has the focus. (528, 48) is the middle of its bottom edge, 480 + 96 / 2, where handle
    // 2 lies; (500, 20) is inside the box, away from its edges, and gives 5.
    EXPECT_EQ(item.getHandleAt(528, 48), 2);
    EXPECT_EQ(item.getHandleAt(500, 20), 5);
    // Changing the object must also drop the focus, or its id would go on naming an element of an
    // object that is no longer shown.
    item.setObjectId(-1);
    EXPECT_EQ(item.getGraphItemAt(10, 10), QVariantList({ -1, -1, -1 }));
    EXPECT_EQ(item.focusGraphItem().at(0).toInt(), -1) << "another object clears the focus";
}

TEST_F(ObjectActionGraphGestureTest, ALitBoxHoldsItsLightAndFadesOnceAnotherIsLit)
{
    item.lightupAction(6);
    EXPECT_DOUBLE_EQ(item.outlineWidth(A, 6), 4.0);
    // Forty frames are more than the 30 that a released light lasts, so a light that was not held
    // would be dark by now.
    for (int i = 0; i < 40; i++)
        item.advanceFades();
    EXPECT_DOUBLE_EQ(item.outlineWidth(A, 6), 4.0) << "the action lit last holds";
    item.lightupAction(4);
    item.advanceFades();
    EXPECT_DOUBLE_EQ(item.outlineWidth(A, 6), 3.9);
    // Counts from 1 because one frame was taken above, which makes 30 in all. Losing 0.1 a frame
    // would still leave 1.0 by then, so the end at the 30th frame is a rule of its own.
    for (int i = 1; i < 30; i++)
        item.advanceFades();
    EXPECT_EQ(item.outlineWidth(A, 6), 0.0) << "after 30 frames the light is gone";
    EXPECT_DOUBLE_EQ(item.outlineWidth(A, 4), 4.0);

    // Box 2 is folded into group 7 and not drawn, so its light has to appear on the group; the
    // box's own outline stays at 0.
    object->getActionGroup(7)->setField("collapsed", true);
    item.lightupAction(2);
    EXPECT_DOUBLE_EQ(item.outlineWidth(G, 7), 4.0) << "an action in a collapsed group lights the group";
    EXPECT_EQ(item.outlineWidth(A, 2), 0.0);
}

// The timer only asks for frames; each frame drawn takes one step of the fades.
TEST_F(ObjectActionGraphGestureTest, FadesStepOncePerFrameDrawnNotPerTimerTick)
{
    // updatePolish() is protected in QQuickItem. The using declaration makes it public here, so
    // the test can play a drawn frame without a window.
    struct FramedItem : ObjectActionGraphItem {
        using ObjectActionGraphItem::updatePolish;
    } framed;
    framed.setObjectId(5);
    framed.lightupAction(6);
    framed.lightupAction(4);
    // The timer is a child object of the item, so it can be found and watched without an accessor.
    QTimer *timer = framed.findChild<QTimer *>();
    ASSERT_TRUE(timer && timer->isActive()) << "something lit keeps the timer running";
    QSignalSpy ticks(timer, &QTimer::timeout);
    // Three real ticks pass without a call to updatePolish(). If the tick itself moved the fade,
    // the outline of box 6 would be thinner than 4 afterwards.
    for (int i = 0; i < 3; i++)
        ASSERT_TRUE(ticks.wait());
    EXPECT_DOUBLE_EQ(framed.outlineWidth(A, 6), 4.0) << "ticks without a frame leave the fade where it was";
    framed.updatePolish();
    EXPECT_DOUBLE_EQ(framed.outlineWidth(A, 6), 3.9) << "one frame, one step";
    EXPECT_DOUBLE_EQ(framed.outlineWidth(A, 4), 4.0) << "the action lit last holds";
    // Lighting -1 lights nothing new but ends the hold on action 4, which can then fade to 0
    // within 30 frames.
    framed.lightupAction(-1);
    for (int i = 0; i < 30; i++)
        framed.updatePolish();
    EXPECT_EQ(framed.outlineWidth(A, 4), 0.0);
    EXPECT_TRUE(QTest::qWaitFor([timer] { return !timer->isActive(); })) << "nothing left to fade stops the timer";
}

namespace {

// The pictures of one key in a picture, in drawing order.
QList<ActionGraphPicture::Image> imagesOf(const ActionGraphPicture &picture, const QString &prefix)
{
    // Keys are matched by their beginning. "arrow:#" finds the link arrows of every colour, while
    // "arrow:down" and "arrow:right" are the group marks; a title prefix would also find longer
    // names that start alike.
    QList<ActionGraphPicture::Image> found;
    for (const ActionGraphPicture::Image &image : picture.images()) {
        if (image.key.startsWith(prefix))
            found.append(image);
    }
    return found;
}

// Compares the rectangle and the colour with its alpha. Neither the piece it belongs to nor its
// place in the drawing order matters, so tests about stacking use the piece keys or indexes
// instead.
bool hasRect(const ActionGraphPicture &picture, const QRectF &rect, const QColor &color)
{
    return std::any_of(picture.rects().cbegin(), picture.rects().cend(), [&](const ActionGraphPicture::Rect &r) {
        return r.rect == rect && r.color == color;
    });
}

} // namespace

// A group is fitted around its title as the drawing wrote it; before any drawing the title
// counts 8 units a character and 24 high.
TEST_F(ObjectActionGraphGestureTest, AGroupFitsTheTitleAsDrawnOrEightUnitsACharacterBefore)
{
    ObjActionGroup *group = object->getActionGroup(7);
    group->setField("collapsed", true);
    // No picture has been made yet, so the five letters of "group" count 8 units each: 40 + 28 =
    // 68 wide and 24 + 8 = 32 high.
    item.updateGroupGeometry(7);
    EXPECT_EQ(group->doubleField("width"), 5 * 8 + 28.0) << "\"group\" before it was drawn";
    EXPECT_EQ(group->doubleField("height"), 24 + 8.0);

    // Making the picture renders the title and records its size. The next call to
    // updateGroupGeometry() uses that size, so the order of these calls decides which numbers
    // apply.
    const QList<ActionGraphPicture::Image> titles = imagesOf(item.picture(), "title:group");
    ASSERT_FALSE(titles.isEmpty());
    const QSize drawn = titles.first().image.size();
    // If the drawn title happened to be 40 by 24, the width would agree with the estimate and the
    // test could not tell which of the two was used.
    ASSERT_NE(drawn, QSize(5 * 8, 24)) << "the fixture tells the two apart";
    item.updateGroupGeometry(7);
    EXPECT_EQ(group->doubleField("width"), drawn.width() + 28.0);
    EXPECT_EQ(group->doubleField("height"), std::max(drawn.height() + 8, 24) + 0.0);

    item.setActionGraph(false);
    EXPECT_EQ(item.getCommonActionIdByActionId(1), -1) << "the flow has no common actions";
}

// A reset of the drawing puts out the lights of boxes and links; a lit group's light fades on.
TEST_F(ObjectActionGraphGestureTest, ARefreshPutsOutLitBoxesAndLinksWhileALitGroupFades)
{
    const int linkId = ActionGraphEdit(*object).appendNewLink({ A, 4, -1 }, { A, 6, -1 });
    // All three lights are still at full width below, although only the last is held, because no
    // frame is taken in between.
    item.lightupAction(6);
    item.lightupLink(linkId);
    object->getActionGroup(7)->setField("collapsed", true);
    item.lightupAction(2);
    ASSERT_DOUBLE_EQ(item.outlineWidth(A, 6), 4.0);
    ASSERT_DOUBLE_EQ(item.outlineWidth(Gui::TypeActionLink, linkId), 4.0);
    ASSERT_DOUBLE_EQ(item.outlineWidth(G, 7), 4.0);
    // The refresh also ends the hold on the group that was lit last. Without that, the frame taken
    // below would leave its outline at 4.0.
    item.refresh();
    EXPECT_EQ(item.outlineWidth(A, 6), 0.0);
    EXPECT_EQ(item.outlineWidth(Gui::TypeActionLink, linkId), 0.0);
    EXPECT_DOUBLE_EQ(item.outlineWidth(G, 7), 4.0);
    item.advanceFades();
    EXPECT_DOUBLE_EQ(item.outlineWidth(G, 7), 3.9) << "no longer held";
}

// While picking, the action waiting for a group is dimmed; the members of a group being filled
// show in their own colour, the group's box around them.
TEST_F(ObjectActionGraphGestureTest, PickingDimsTheWaitingActionButNotTheMembersOfTheGroupFilled)
{
    const QRectF member(0, 96, 96, 48);
    // Dimming halves red, green and blue, 166 to 83, and leaves the alpha alone. The alpha of 127
    // is there in both cases because box 2 has no links.
    const QColor own(166, 166, 166, 127), dimmed(83, 83, 83, 127);
    item.startActionSelecting(7);
    EXPECT_TRUE(hasRect(item.picture(), member, own));
    item.onRightPressed();
    item.startGroupSelecting(2);
    EXPECT_TRUE(hasRect(item.picture(), member, dimmed));
}

// The line being drawn for a link runs from the middle of its start to the mouse, or from the
// graph's origin once the start is gone.
TEST_F(ObjectActionGraphGestureTest, TheRubberBandStartsAtTheMiddleOfTheStartOrAtTheOrigin)
{
    // The rubber band is recognised by its far end, the mouse position (700, 300) given to
    // startLinking(), so other strokes in the picture do not disturb the comparison.
    const auto bands = [this] {
        QList<QLineF> lines;
        const ActionGraphPicture picture = item.picture();
        for (const ActionGraphPicture::Stroke &stroke : picture.strokes()) {
            if (stroke.line.p2() == QPointF(700, 300))
                lines.append(stroke.line);
        }
        return lines;
    };
    item.startLinking(A, 6, -1, 700, 300);
    ASSERT_TRUE(item.linking());
    // The middle of box 6 is 480 + 96 / 2 = 528 and 48 / 2 = 24.
    EXPECT_EQ(bands(), QList<QLineF>({ QLineF(528, 24, 700, 300) }));
    // Removing the start box does not end linking. The band then has no box to start from and
    // falls back to (0, 0).
    ActionGraphEdit(*object).removeAction(6);
    EXPECT_EQ(bands(), QList<QLineF>({ QLineF(0, 0, 700, 300) }));
    item.stopLinking();
    EXPECT_TRUE(bands().isEmpty());
}

TEST_F(ObjectActionGraphGestureTest, ThePictureShowsBoxesTitlesGroupsLinksArrowsAndTheFocus)
{
    EXPECT_FALSE(item.picture().isEmpty());
    // The new link makes 4 and 6 linked boxes, drawn with an alpha of 255, while box 2 keeps the
    // 127 of a box without links.
    const int linkId = ActionGraphEdit(*object).appendNewLink({ A, 4, -1 }, { A, 6, -1 });
    const ActionGraphPicture picture = item.picture();
    const QColor grey(166, 166, 166, 255);
    EXPECT_TRUE(hasRect(picture, QRectF(240, 0, 96, 48), grey)) << "a linked box at its own colour";
    EXPECT_TRUE(hasRect(picture, QRectF(0, 96, 96, 48), QColor(166, 166, 166, 127))) << "an unlinked one faint";
    const QList<ActionGraphPicture::Image> titles = imagesOf(picture, "title:action 6");
    ASSERT_EQ(titles.size(), 1);
    EXPECT_TRUE(QRectF(480, 0, 96, 48).contains(titles.first().rect)) << "the title lies inside its box";
    EXPECT_GE(titles.first().rect.left(), 480 + 8.0) << "after the room of the icon";
    EXPECT_EQ(imagesOf(picture, "title:group").size(), 2) << "both groups show their names";
    EXPECT_EQ(imagesOf(picture, "arrow:down").size(), 2) << "and their expanded marks";

    const ObjActionLink *link = object->getActionLink(linkId);
    const QList<ActionGraphPicture::Image> arrows = imagesOf(picture, "arrow:#");
    ASSERT_EQ(arrows.size(), 1);
    const QPointF from = link->coordList.first(), to = link->coordList.last();
    EXPECT_NEAR(arrows.first().pivot.x(), (from.x() + to.x()) / 2, 1) << "the arrow in the middle of the link";
    // Turning by -90 makes the arrow point towards +x, so the picture it is made from points down
    // when the angle is 0.
    EXPECT_NEAR(arrows.first().angle, -90, 1) << "pointing along it, towards +x";
    // Adds up all strokes. That measures the link alone, because here boxes, groups and the focus
    // are drawn as rectangles and the link is the only thing made of strokes.
    const auto drawnLength = [](const ActionGraphPicture &shown) {
        const QList<ActionGraphPicture::Stroke> strokes = shown.strokes();
        return std::accumulate(strokes.cbegin(), strokes.cend(), 0.0,
                               [](double sum, const ActionGraphPicture::Stroke &s) { return sum + s.line.length(); });
    };
    const double length = QLineF(from, to).length();
    EXPECT_NEAR(drawnLength(picture), length, 1) << "a link with a condition is drawn whole";
    // The settings together leave the link with no condition: the change condition is set to 1, no
    // input is asked for and both condition lists are empty.
    ObjActionLink *blank = object->getActionLink(linkId);
    blank->setField("changeConditionType", 1);
    blank->setField("noInput", true);
    blank->setField("useInput", true);
    blank->inputConditionList.clear();
    blank->linkConditionList.clear();
    EXPECT_LT(drawnLength(item.picture()), length * 0.7) << "a link that asks for nothing is dashed";
    // A dash is 16 * 8 / 14, about 9.1 units long, in each 16 units. The last one may be cut off
    // by the link's end, so the sum may differ from the average share by up to one dash.
    EXPECT_NEAR(drawnLength(item.picture()), length * 8 / 14, 16 * 8 / 14.0)
            << "8 of the dash picture's 14 columns are drawn, every 16 units";

    const int handlesBefore = static_cast<int>(picture.rects().size());
    item.setFocusGraphItem(A, 6, -1);
    const ActionGraphPicture focused = item.picture();
    // The white squares are 8 by 8 and centred on the box's outline: the corner at (480, 0) gives
    // the handle at (476, -4). With four edges each, eight handles add 40 rectangles.
    EXPECT_EQ(focused.rects().size(), handlesBefore + 8 * 5) << "eight handles of a white square and four edges";
    EXPECT_TRUE(hasRect(focused, QRectF(476, -4, 8, 8), QColor(255, 255, 255, 255)));
    item.setFocusGraphItem(Gui::TypeActionLink, linkId, -1);
    const ActionGraphPicture chosenLink = item.picture();
    const QList<ActionGraphPicture::Image> marks = imagesOf(chosenLink, "arrow:#ffffffff");
    ASSERT_EQ(marks.size(), 1) << "a chosen link marks its arrow";
    // The white mark has a black edge of three lines round it, about the arrow's place.
    QList<ActionGraphPicture::Stroke> edges;
    for (const ActionGraphPicture::Stroke &stroke : chosenLink.strokes()) {
        // The distance to the arrow's pivot separates the mark's edge from other thin black lines.
        if (stroke.color == QColor(0, 0, 0, 255) && stroke.width == 1
            && QLineF(stroke.line.p1(), marks.first().pivot).length() < 12)
            edges.append(stroke);
    }
    ASSERT_EQ(edges.size(), 3);
    // Three strokes whose last end meets the first start form a closed triangle.
    EXPECT_EQ(edges.first().line.p1(), edges.last().line.p2()) << "the edge goes round the mark";
    item.startLinking(A, 6, -1, 700, 300);
    const QList<ActionGraphPicture::Stroke> band = item.picture().strokes();
    // The band is the last stroke, so it is drawn over the link.
    EXPECT_EQ(band.last().line, QLineF(528, 24, 700, 300)) << "the link being drawn runs from the box to the mouse";
}

// A focused link that is hidden or deleted meanwhile is no longer focused once the graph is drawn.
TEST_F(ObjectActionGraphGestureTest, AFocusedLinkThatIsGoneOrHiddenDropsTheFocus)
{
    // Both edits go past the item, so it learns of them only when it draws. Each pass of the loop
    // adds a fresh link, since the one before is hidden or removed.
    const QList<std::function<void(int)>> cases {
        [this](int linkId) { object->getActionLink(linkId)->setField("visible", false); },
        [this](int linkId) { ActionGraphEdit(*object).removeLink(linkId); },
    };
    for (int i = 0; i < cases.size(); i++) {
        const int linkId = ActionGraphEdit(*object).appendNewLink({ A, 4, -1 }, { A, 6, -1 });
        item.setFocusGraphItem(Gui::TypeActionLink, linkId, -1);
        QSignalSpy dropped(&item, &ObjectActionGraphItem::focusGraphItemChanged);
        // Making a picture is what checks the focus. This first one shows that the check leaves a
        // visible link alone, so the signal counted later comes from the edit.
        item.picture();
        EXPECT_EQ(dropped.count(), 0) << "a shown link keeps its focus, case " << i;
        cases[i](linkId);
        EXPECT_TRUE(imagesOf(item.picture(), "arrow:#ffffffff").isEmpty()) << "case " << i;
        EXPECT_EQ(dropped.count(), 1) << "case " << i;
        // This is the form of an empty focus: -1 for type, id and the last number, with false in
        // third place.
        EXPECT_EQ(item.focusGraphItem(), (QVariantList { -1, -1, false, -1 })) << "case " << i;
    }
}

// Lines keep their width on the screen at every zoom: the edges of handles and boxes one pixel,
// the link being drawn two, a link's ribbon 2 units inside an outline of one pixel.
TEST_F(ObjectActionGraphGestureTest, LinesKeepTheirScreenWidthAtEveryZoom)
{
    ActionGraphEdit(*object).appendNewLink({ A, 4, -1 }, { A, 6, -1 });
    const QColor black(0, 0, 0, 255);
    // Shapes are given in graph units, and a width of 1 / zoom units is one pixel. At a zoom of 4
    // an edge is 0.25 units thick, while the handle itself stays 8 units and so grows on the
    // screen.
    for (const double zoom : { 1.0, 2.0, 4.0 }) {
        item.setScaling(zoom);
        item.setFocusGraphItem(A, 6, -1);
        const ActionGraphPicture picture = item.picture();
        EXPECT_TRUE(hasRect(picture, QRectF(476, -4, 8, 1 / zoom), black)) << "a handle's top edge at zoom " << zoom;
        EXPECT_TRUE(hasRect(picture, QRectF(484, -4, 1 / zoom, 8), black)) << "its right edge, just outside it";
        EXPECT_TRUE(hasRect(picture, QRectF(476, 4, 8, 1 / zoom), black)) << "its bottom edge, just below it";
        // A box's outline takes the pixel just right of and below its fill.
        EXPECT_TRUE(hasRect(picture, QRectF(240, 0, 96 + 1 / zoom, 1 / zoom), black)) << "a box's top edge at zoom " << zoom;
        // Starts one pixel below the top because the top edge, 96 + 1 / zoom long, already covers
        // the corner. Together with the height of 48 - 1 / zoom it ends exactly at y 48.
        EXPECT_TRUE(hasRect(picture, QRectF(336, 1 / zoom, 1 / zoom, 48 - 1 / zoom), black)) << "its right edge";
        // A chosen group's frame, four units outside it, is one unit thick at every zoom.
        item.setFocusGraphItem(G, 7, -1);
        const QVariantList group = item.getRect(G, 7, -1);
        // The right value of getRect() is the last column inside the group, so the width needs the
        // + 1. The frame starts 4 units outside and is 4 + 4 + 1 units longer than the group is
        // wide.
        const double gx = group[0].toDouble(), gy = group[1].toDouble(), gw = group[2].toDouble() - gx + 1;
        EXPECT_TRUE(hasRect(item.picture(), QRectF(gx - 4, gy - 4, gw + 9, 1), black)) << "at zoom " << zoom;
        item.setFocusGraphItem(A, 6, -1);
        const QList<ActionGraphPicture::Stroke> strokes = picture.strokes();
        ASSERT_FALSE(strokes.isEmpty());
        // The ribbon's 2 units grow with the zoom and the outline's pixel does not: 3 units at a
        // zoom of 1, 2.5 at 2 and 2.25 at 4.
        EXPECT_DOUBLE_EQ(strokes.first().width, 2 + 1 / zoom) << "the link at zoom " << zoom;
        item.startLinking(A, 6, -1, 700, 300);
        // The band is 2 pixels wide and has no part that grows: 2, 1 and 0.5 units at the three
        // zooms.
        EXPECT_DOUBLE_EQ(item.picture().strokes().last().width, 2 / zoom) << "the band at zoom " << zoom;
    }
}

// With emphasis, what the focus does not touch is drawn at a quarter of its alpha, titles at 0.25.
TEST_F(ObjectActionGraphGestureTest, EmphasisFadesWhatTheFocusDoesNotTouch)
{
    const int linkId = ActionGraphEdit(*object).appendNewLink({ A, 4, -1 }, { A, 6, -1 });
    const auto opacityOf = [](const ActionGraphPicture &shown, const QString &title) {
        const QList<ActionGraphPicture::Image> found = imagesOf(shown, title);
        return found.isEmpty() ? -1.0 : found.first().opacity;
    };
    // The first stroke belongs to the link, the only element here that is drawn with strokes.
    const auto linkAlpha = [](const ActionGraphPicture &shown) { return shown.strokes().first().color.alpha(); };
    item.setFocusGraphItem(A, 6, -1);
    EXPECT_EQ(opacityOf(item.picture(), "title:action 4"), 1.0) << "nothing fades without emphasis";
    item.setEmphasis(true);
    // Focusing box 6 keeps its link bright but fades box 4 at the other end. Focusing box 1, which
    // has no links, fades the link too. A focused link keeps both its boxes bright, and a focused
    // group fades nothing.
    const struct {
        int type;
        int id;
        QList<int> bright;
        QList<int> faint;
        bool linkFaint;
    } cases[] = {
        { A, 6, { 6 }, { 4, 1 }, false },
        { A, 1, { 1 }, { 4, 6 }, true },
        { Gui::TypeActionLink, linkId, { 4, 6 }, { 1, 5 }, false },
        { Gui::TypeActionGroup, 7, { 1, 4, 6 }, {}, false },
    };
    for (const auto &each : cases) {
        item.setFocusGraphItem(each.type, each.id, -1);
        const ActionGraphPicture shown = item.picture();
        for (int id : each.bright)
            EXPECT_EQ(opacityOf(shown, QStringLiteral("title:action %1").arg(id)), 1.0) << each.type << each.id << id;
        for (int id : each.faint)
            EXPECT_EQ(opacityOf(shown, QStringLiteral("title:action %1").arg(id)), 0.25) << each.type << each.id << id;
        // The alpha is divided as an integer, 255 / 4 = 63.
        EXPECT_EQ(linkAlpha(shown), each.linkFaint ? 255 / 4 : 255) << each.type << each.id;
        const QList<ActionGraphPicture::Image> arrows = imagesOf(shown, "arrow:#");
        ASSERT_FALSE(arrows.isEmpty());
        // The arrow's key contains its colour with the alpha, so comparing it with the colour of
        // the link's first stroke shows that both faded alike.
        EXPECT_EQ(arrows.first().key.toStdString(),
                  ("arrow:" + shown.strokes().first().color.name(QColor::HexArgb)).toStdString())
                << "the arrow head fades with its link" << each.type << each.id;
    }
    item.setFocusGraphItem(A, 6, -1);
    EXPECT_TRUE(hasRect(item.picture(), QRectF(240, 0, 96, 48), QColor(166, 166, 166, 255 / 4)))
            << "the fill of a box the focus does not touch";
}

TEST_F(ObjectActionGraphGestureTest, ACollapsedGroupHidesItsBoxesAndABunchShowsItsCount)
{
    object->getActionGroup(8)->setField("collapsed", true);
    // The link leaves the collapsed group and stands for the links 1, 2 and 3. The count shown is
    // the length of this list, and those links need not exist in the object.
    QJsonObject bunch = link(9, end(G, 8), end(A, 6), Gui::LinkTypeCloseBunch, QJsonArray { 1, 2, 3 });
    object->actionLinkList.append(*ObjActionLink::fromJson(JsonWrapper(bunch)));
    // The link was appended as a bare record, so its end points have to be worked out before the
    // picture can place the arrow and the count on it.
    ActionGraphUpkeep(*object).updateActionLinkEndPoints(9);
    const ActionGraphPicture picture = item.picture();
    EXPECT_TRUE(imagesOf(picture, "title:action 4").isEmpty()) << "boxes inside a collapsed group are not drawn";
    EXPECT_EQ(imagesOf(picture, "arrow:right").size(), 1) << "the collapsed group's mark points right";
    const QList<ActionGraphPicture::Image> counts = imagesOf(picture, "count:");
    ASSERT_EQ(counts.size(), 1);
    EXPECT_EQ(counts.first().key, "count:3");
    // QImage gives equal cache keys only to images that share the same content, so equal keys mean
    // that the second picture reused the first one's rendered number.
    EXPECT_EQ(imagesOf(item.picture(), "count:").first().image.cacheKey(), counts.first().image.cacheKey())
            << "the count is not rendered again while it stays the same";
    const QPointF offset = counts.first().rect.center() - imagesOf(picture, "arrow:#").first().pivot;
    EXPECT_LE(offset.manhattanLength(), 1) << "the count sits on the arrow";
}

TEST_F(ObjectActionGraphGestureTest, TheInitialActionsBoxHasRoundedCorners)
{
    // The action where the object starts is set without a refresh; the next picture has to pick it
    // up by itself.
    object->setValue("initialActionId", 6);
    const QColor unlinked(166, 166, 166, 127);
    for (const double zoom : { 1.0, 2.0 }) {
        item.setScaling(zoom);
        const double pixel = 1 / zoom;
        const ActionGraphPicture picture = item.picture();
        EXPECT_FALSE(hasRect(picture, QRectF(480, 0, 96, 48), unlinked)) << "drawn square at zoom " << zoom;
        EXPECT_TRUE(hasRect(picture, QRectF(0, 0, 96, 48), unlinked)) << "another action stays square";
        // The corners take 8 units at the top and at the bottom. At a zoom of 2 a pixel is 0.5
        // units, so the middle is 95.5 wide and 48 - 0.5 - 16 = 31.5 high.
        EXPECT_TRUE(hasRect(picture, QRectF(480, 8, 96 - pixel, 48 - pixel - 16), unlinked))
                << "the middle between the corners, up to a pixel inside the right and bottom edges, at zoom " << zoom;
        QList<QRectF> fill;
        // Collects the strips that fill box 6. The colour and the bounds keep the fills of other
        // boxes and the black lines out.
        for (const ActionGraphPicture::Rect &rect : picture.rects()) {
            if (rect.color == unlinked && QRectF(480, 0, 96, 48).contains(rect.rect))
                fill.append(rect.rect);
        }
        ASSERT_FALSE(fill.isEmpty());
        const QRectF &topRow = *std::min_element(fill.cbegin(), fill.cend(),
                                                 [](const QRectF &a, const QRectF &b) { return a.top() < b.top(); });
        EXPECT_DOUBLE_EQ(topRow.height(), pixel) << "the corners are filled a screen pixel at a time";
        EXPECT_GT(topRow.left(), 480 + 4) << "the top row is narrowed by the corners";
        // The outline runs through the fill's own points: the ends of the straight sides.
        QList<QPointF> ends;
        // There is no link in this object and nothing is being linked, so every stroke in the
        // picture belongs to the rounded outline.
        for (const ActionGraphPicture::Stroke &stroke : picture.strokes()) {
            EXPECT_DOUBLE_EQ(stroke.width, 2 * pixel) << "an outline 2 pixels wide";
            ends << stroke.line.p1() << stroke.line.p2();
        }
        // The straight top side runs from 480 + 8 to 576 - 8 less a pixel, and the other sides
        // follow the same rule with the right and bottom edges one pixel further in.
        for (const QPointF &corner : { QPointF(488, 0), QPointF(568 - pixel, 0), QPointF(576 - pixel, 40 - pixel),
                                       QPointF(488, 48 - pixel), QPointF(480, 8) })
            EXPECT_TRUE(ends.contains(corner)) << corner.x() << ", " << corner.y() << " at zoom " << zoom;
    }
}

TEST_F(ObjectActionGraphGestureTest, CommonActionsAreShownInTheirGroupWhileTheyAreOn)
{
    QJsonObject common { { "id", 1 }, { "objAction", action(20, 700, 0, 96, 48) },
                         { "objActionLink", link(21, end(A, 4), end(A, 20), 0) },
                         { "objActionLink2", link(22, end(A, 20), end(A, 4), 0) } };
    object->commonActionSettingList.append(*ObjCommonActionSetting::fromJson(JsonWrapper(common)));
    // The common group covers x 680 to 820 and y -32 to 68, with box 20 inside it from 700 to 796.
    const QList<QPair<const char *, double>> place { { "x", 680.0 }, { "y", -32.0 }, { "width", 140.0 }, { "height", 100.0 } };
    for (const auto &value : place)
        object->commonActionGroup.setField(value.first, value.second);
    // With the flag off, the box is neither drawn nor hit, although its record is in the object.
    EXPECT_TRUE(imagesOf(item.picture(), "title:action 20").isEmpty()) << "off: not shown";
    EXPECT_EQ(item.getGraphItemAt(710, 10).at(0).toInt(), -1);
    object->setValue("commonActionSettingFlag", true);
    EXPECT_EQ(imagesOf(item.picture(), "title:action 20").size(), 1);
    QStringList order = drawingOrder();
    EXPECT_GT(order.indexOf("box:20"), order.indexOf("box:1")) << "shown since the last reset: drawn over the others";
    item.refresh();
    order = drawingOrder();
    EXPECT_LT(order.indexOf("box:20"), order.indexOf("box:1")) << "a common action's box draws under the object's own";
    EXPECT_GE(order.indexOf("box:20"), 0);
    EXPECT_EQ(item.getGraphItemAt(710, 10), QVariantList({ A, 20, -1 }));
    EXPECT_EQ(item.getBoxAt(710, 10), QVariantList({ -1, -1, -1 })) << "a link end finds no common action";
    EXPECT_EQ(item.getCommonActionIdByActionId(20), 1);
    EXPECT_EQ(item.getCommonActionIdByActionId(4), -1) << "the object's own action";
    // At x 682 the point is inside the group but left of box 20, so the group itself answers.
    EXPECT_EQ(item.getGraphItemAt(682, 60), QVariantList({ G, ObjectData::kCommonActionGroupId, -1 }));
    // Moved to x 300, the common group overlaps group 8, which ends at 344. The point (338, 60)
    // lies in both and outside box 4, so only the order of the groups decides.
    object->commonActionGroup.setField("x", 300.0);
    EXPECT_EQ(item.getGraphItemAt(338, 60), QVariantList({ G, 8, -1 })) << "a group over the common one answers first";
    object->commonActionGroup.setField("x", 680.0);
    item.setFocusGraphItem(A, 20, -1);
    item.beginGesture(710, 10, 0);
    // 700 + 25 = 725, and the nearest grid line is 720. The box started off the grid, so the undo
    // must bring back 700 and not a rounded place.
    item.onPositionChanged(735, 10, 0);
    item.endGesture(735, 10, 0);
    EXPECT_EQ(object->getAction(20)->doubleField("x"), 720.0) << "a common action's box moves on the grid";
    undoRedo.undo();
    EXPECT_EQ(object->getAction(20)->doubleField("x"), 700.0);
}

TEST_F(ObjectActionGraphGestureTest, CommonActionsStayWholeAndAloneInTheirGroup)
{
    QJsonObject common { { "id", 1 }, { "objAction", action(20, 700, 0, 96, 48) },
                         { "objActionLink", link(21, end(A, 4), end(A, 20), 0) },
                         { "objActionLink2", link(22, end(A, 20), end(A, 4), 0) } };
    object->commonActionSettingList.append(*ObjCommonActionSetting::fromJson(JsonWrapper(common)));
    // The group lists its action here, so the refused edits below can be seen to leave that list
    // alone.
    object->commonActionGroup.actionIdList = { 20 };
    object->setValue("commonActionSettingFlag", true);
    EXPECT_EQ(project.getCommonActionIdByActionId(5, 20), 1);
    EXPECT_EQ(project.getCommonActionIdByActionId(5, 4), -1);

    // A redo step that nothing below may drop.
    ProjectData::instance()->setObjectActionValue(5, 1, "name", "renamed");
    // An edit is made and undone so that there is something to redo. Any new step, even an empty
    // one, would discard it, which makes canRedo() a check that the refused edits recorded
    // nothing.
    undoRedo.undo();
    ASSERT_TRUE(undoRedo.undoStack()->canRedo());

    project.removeObjAction(5, 20, -1);
    EXPECT_EQ(object->commonActionSettingList.size(), 1) << "a common action goes with its setting alone";
    EXPECT_EQ(object->commonActionGroup.actionIdList, QList<int>({ 20 }));
    item.moveOutOfGroup(20);
    EXPECT_EQ(object->commonActionGroup.actionIdList, QList<int>({ 20 }));
    // Refusing has to come before the action is taken out of its old group; action 4 must still be
    // a member of group 8 afterwards.
    project.moveObjActionToGroup(5, 4, ObjectData::kCommonActionGroupId);
    EXPECT_EQ(object->commonActionGroup.actionIdList, QList<int>({ 20 })) << "the group takes no ordinary action";
    EXPECT_TRUE(object->getActionGroup(8)->actionIdList.contains(4));
    EXPECT_TRUE(undoRedo.undoStack()->canRedo()) << "refused edits leave the redo history";
}

TEST_F(ObjectActionGraphGestureTest, ShiftMakesALinkBetweenFacingBoxesStraightAtTheMouse)
{
    // Boxes 4 (240, 0) and 6 (480, 0), both 48 high: they face each other across x 335..480.
    const int linkId = ActionGraphEdit(*object).appendNewLink({ A, 4, -1 }, { A, 6, -1 });
    // Making the link is dropped from the history, so the one step counted below is the drag.
    undoRedo.clear();
    item.setFocusGraphItem(Gui::TypeActionLink, linkId, -1);
    // A copy of the point, not a reference, since the drag changes the list it comes from.
    const QPoint last = object->getActionLink(linkId)->coordList.last();
    item.beginGesture(last.x(), last.y(), 0);
    item.onPositionChanged(last.x(), 30, Qt::ShiftModifier);
    item.endGesture(last.x(), 30, Qt::ShiftModifier);
    const ObjActionLink *link = object->getActionLink(linkId);
    // Both ends take the mouse's y of 30, which lies within the height of 0 to 48 that the boxes
    // share. The x values are the last column of box 4, 240 + 96 - 1 = 335, and the left edge of
    // box 6.
    EXPECT_EQ(link->coordList.first(), QPoint(335, 30));
    EXPECT_EQ(link->coordList.last(), QPoint(480, 30));
    EXPECT_EQ(steps(), 1);
    undoRedo.undo();
    EXPECT_EQ(object->getActionLink(linkId)->coordList.last(), last);

    item.beginGesture(last.x(), last.y(), 0);
    // At y 90 the mouse is below both boxes, so no level line can join them and Shift changes
    // nothing about how the end follows.
    item.onPositionChanged(last.x() + 4, 90, Qt::ShiftModifier);
    item.endGesture(last.x() + 4, 90, Qt::ShiftModifier);
    link = object->getActionLink(linkId);
    EXPECT_NE(link->coordList.first().y(), link->coordList.last().y()) << "outside the facing range the end just follows";
}

// The picture holds one rectangle, one stroke and three images: plain, turned and faint. The
// counts below show which of them need a node of an extra kind.
TEST(ActionGraphNodesTest, BuildsRectanglesStrokesAndTurnedImagesAndKeepsTexturesWhileShown)
{
    FakeNodeFactory factory;
    ActionGraphNodes nodes;
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    ActionGraphPicture picture;
    picture.addRect(QRectF(0, 0, 10, 10), Qt::blue);
    picture.addStroke(QLineF(0, 0, 0, 10), 2, Qt::black);
    picture.addImage("a", image, QRectF(10, 10, 8, 8));
    picture.addImage("a", image, QRectF(20, 20, 8, 8), 90, QPointF(24, 24));
    picture.addImage("a", image, QRectF(30, 30, 8, 8), 0, QPointF(), 0.25);
    std::unique_ptr<QSGNode> root(nodes.update(nullptr, picture, factory));
    ASSERT_EQ(root->childCount(), 1) << "shapes before any piece form one piece";
    EXPECT_EQ(root->firstChild()->childCount(), 5);
    const QList<QSGOpacityNode *> faded = nodesOf<QSGOpacityNode>(root.get());
    ASSERT_EQ(faded.size(), 1);
    EXPECT_EQ(faded.first()->opacity(), 0.25) << "a faint image is drawn through its opacity";
    EXPECT_EQ(faded.first()->childCount(), 1);
    const QList<FakeRectangleNode *> rects = nodesOf<FakeRectangleNode>(root.get());
    ASSERT_EQ(rects.size(), 2);
    // The stroke runs down from (0, 0) to (0, 10) and is 2 wide. In its own axis that is 10 long
    // and 1 to each side, and a transform turns it so that (10, 0) lands on (0, 10).
    EXPECT_EQ(rects.at(1)->rect(), QRectF(0, -1, 10, 2)) << "a stroke is a rectangle along its own axis";
    const QList<QSGTransformNode *> turns = nodesOf<QSGTransformNode>(root.get());
    ASSERT_EQ(turns.size(), 2);
    EXPECT_EQ(turns.at(0)->matrix().map(QPointF(10, 0)).toPoint(), QPoint(0, 10)) << "turned onto the line";
    const QList<FakeImageNode *> images = nodesOf<FakeImageNode>(root.get());
    ASSERT_EQ(images.size(), 3);
    // The image covers 20 to 28 and its pivot is (24, 24), so relative to the pivot it starts at
    // -4.
    EXPECT_EQ(images.at(1)->rect(), QRectF(-4, -4, 8, 8)) << "a turned image lies about its pivot";
    EXPECT_EQ(factory.textures, 1) << "one key, one texture";
    QSGNode *same = nodes.update(root.get(), picture, factory);
    EXPECT_EQ(same, root.get());
    EXPECT_EQ(factory.textures, 1) << "kept from frame to frame";
    EXPECT_EQ(nodesOf<FakeImageNode>(root.get()), images) << "an unchanged picture keeps its nodes";
    // release() before reset() keeps the unique_ptr from deleting the tree that was handed to
    // update(), which returns the tree to keep.
    root.release();
    root.reset(nodes.update(same, ActionGraphPicture(), factory));
    EXPECT_EQ(nodes.textureCount(), 0) << "a texture no longer shown is gone";
}

// A picture of pieces: a box moved, one gone and one added build only their own nodes again.
TEST(ActionGraphNodesTest, OnlyThePiecesThatChangedAreBuiltAgain)
{
    // Counts the rectangle nodes made. Each box below has one rectangle, so the count is also the
    // number of pieces built. The counter is mutable because the factory method is const.
    struct CountingFactory : FakeNodeFactory {
        QSGRectangleNode *createRectangleNode() const override
        {
            built++;
            return FakeNodeFactory::createRectangleNode();
        }
        mutable int built = 0;
    } factory;
    ActionGraphNodes nodes;
    QImage icon(4, 4, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    const auto pictureOf = [&](const QList<std::pair<QString, QRectF>> &boxes) {
        ActionGraphPicture picture;
        for (const auto &box : boxes) {
            picture.beginPiece(box.first);
            picture.addRect(box.second, Qt::blue);
            // Each box has its own image key although the picture is the same, so there is one
            // texture for each box and a box that goes takes its texture with it.
            picture.addImage("icon:" + box.first, icon, box.second.adjusted(1, 1, -1, -1));
        }
        return picture;
    };
    const QRectF a(0, 0, 10, 10), b(20, 0, 10, 10), c(40, 0, 10, 10);
    std::unique_ptr<QSGNode> root(nodes.update(nullptr, pictureOf({ { "a", a }, { "b", b }, { "c", c } }), factory));
    const auto children = [&] {
        QList<QSGNode *> list;
        for (QSGNode *child = root->firstChild(); child; child = child->nextSibling())
            list.append(child);
        return list;
    };
    // The node pointers are remembered so that a kept piece can be told from one built anew with
    // the same content.
    const QList<QSGNode *> first = children();
    ASSERT_EQ(first.size(), 3);
    EXPECT_EQ(factory.textures, 3);
    EXPECT_EQ(factory.built, 3);
    nodes.update(root.get(), pictureOf({ { "a", a }, { "b", b }, { "c", c } }), factory);
    EXPECT_EQ(factory.built, 3) << "an unchanged picture was built again";

    EXPECT_EQ(nodes.update(root.get(), pictureOf({ { "a", a }, { "b", b.translated(5, 5) }, { "c", c } }), factory),
              root.get());
    QList<QSGNode *> now = children();
    ASSERT_EQ(now.size(), 3);
    EXPECT_EQ(factory.built, 4) << "only the moved box is built again";
    EXPECT_EQ(now.at(0), first.at(0));
    EXPECT_EQ(now.at(2), first.at(2));
    EXPECT_EQ(nodesOf<FakeRectangleNode>(now.at(1)).first()->rect(), b.translated(5, 5));
    EXPECT_EQ(factory.textures, 3) << "a rebuilt piece takes its texture from the cache";

    const QRectF d(60, 0, 10, 10);
    const QSGNode *movedB = now.at(1);
    // Piece a is gone, d is new and sits between the kept b and c. Only d needs nodes, which takes
    // the count from 4 to 5, and b has to move up to the first place.
    nodes.update(root.get(), pictureOf({ { "b", b.translated(5, 5) }, { "d", d }, { "c", c } }), factory);
    now = children();
    ASSERT_EQ(now.size(), 3);
    EXPECT_EQ(factory.built, 5) << "only the new box is built";
    EXPECT_EQ(now.at(0), movedB);
    EXPECT_EQ(now.at(2), first.at(2)) << "a kept piece takes its place in the drawing order";
    EXPECT_EQ(nodesOf<FakeRectangleNode>(now.at(1)).first()->rect(), d);
    EXPECT_EQ(nodes.textureCount(), 3) << "the texture of the box that went is gone";

    // No key of this picture was in the last one, so update() may return a different root, and the
    // holder has to take over whatever it returns.
    QSGNode *other = nodes.update(root.get(), pictureOf({ { "e", a } }), factory);
    root.release();
    root.reset(other);
    EXPECT_EQ(children().size(), 1) << "a picture that keeps nothing is a new tree";
}

TEST(ActionGraphPictureTest, DashesFollowTheWholeLengthOfAPolyline)
{
    ActionGraphPicture picture;
    // Each 16 units start with a dash of 9. The point at 10 falls in the first gap and must not
    // start a new dash: the next one begins at 16, and the one at 32 is cut off at the end, 40.
    picture.addPolyline({ QPointF(0, 0), QPointF(10, 0), QPointF(40, 0) }, 2, Qt::black, 16, 9);
    QList<QLineF> lines;
    for (const ActionGraphPicture::Stroke &stroke : picture.strokes())
        lines.append(stroke.line);
    EXPECT_EQ(lines, QList<QLineF>({ QLineF(0, 0, 9, 0), QLineF(16, 0, 25, 0), QLineF(32, 0, 40, 0) }));
    ActionGraphPicture solid;
    // The repeated point (10, 0) would give a stroke without length or direction, so four points
    // make two strokes here.
    solid.addPolyline({ QPointF(0, 0), QPointF(10, 0), QPointF(10, 0), QPointF(10, 5) }, 2, Qt::black);
    EXPECT_EQ(solid.strokes().size(), 2) << "pieces of no length are left out";
    ActionGraphPicture frame;
    // The box is 6 high and the frame 4 wide. Top and bottom edges of 4 would overlap, so the
    // width is cut to 6 / 2 = 3.
    frame.addOutline(QRectF(0, 0, 10, 6), 4, Qt::black);
    EXPECT_EQ(frame.rect(0).rect, QRectF(0, 0, 10, 3)) << "a frame is never wider than half the box";
}

// A page reload puts the canvas back to idle; an edit noticed while linking leaves the link going.
TEST_F(ObjectActionGraphGestureTest, RefreshEndsTheModeButAnEditSeenMeanwhileDoesNot)
{
    item.startLinking(Gui::TypeAction, 6, -1, 0, 0);
    QSignalSpy redrawn(&item, &ObjectActionGraphItem::graphChanged);
    // Asks for a redraw of the very box the link starts from, the case in which ending the mode
    // would be most tempting.
    item.refreshTypeIdList(QVariantList { QVariantList { Gui::TypeAction, 6 } });
    ASSERT_TRUE(QTest::qWaitFor([&redrawn] { return redrawn.count() > 0; }));
    EXPECT_TRUE(item.linking()) << "a redraw request is no reload";

    // The spy is made while linking is on, so the single signal it counts is the one from the
    // refresh.
    QSignalSpy linking(&item, &ObjectActionGraphItem::linkingChanged);
    item.refresh();
    EXPECT_FALSE(item.linking());
    EXPECT_EQ(linking.count(), 1) << "the page's bindings learn of the end";
    item.startGroupSelecting(6);
    item.refresh();
    EXPECT_FALSE(item.groupSelecting());
}

// Shortcut outlines in checkerboard dashes, the groups' marks and the folded boxes.
TEST_F(ObjectActionGraphGestureTest, PatternsMarksAndFoldedBoxesOfThePicture)
{
    addShortcutOfAction6At600();
    const QColor white(255, 255, 255), black(0, 0, 0);
    ActionGraphPicture picture = item.picture();
    EXPECT_TRUE(hasRect(picture, QRectF(600, 600, 4, 1), white));
    // The dashes start at the corner: white from 600 to 604, then black. Down the right edge, in
    // the last column 600 + 48 - 1 = 647, the second dash is black too.
    EXPECT_TRUE(hasRect(picture, QRectF(604, 600, 4, 1), black)) << "dashes of 4 units, alternating";
    EXPECT_TRUE(hasRect(picture, QRectF(647, 604, 1, 4), black)) << "down the right edge as well";

    const QList<ActionGraphPicture::Image> down = imagesOf(picture, "arrow:down");
    ASSERT_EQ(down.size(), 2);
    EXPECT_EQ(down.first().image.size(), QSize(36, 36)) << "half of the mark's picture";
    // Low in the picture, the middle column is painted and the column near the left side is clear,
    // so the triangle is narrow at the bottom.
    EXPECT_GT(qAlpha(down.first().image.pixel(18, 28)), 0) << "its point at the bottom";
    EXPECT_EQ(qAlpha(down.first().image.pixel(4, 28)), 0);

    object->getActionGroup(7)->setField("collapsed", true);
    picture = item.picture();
    const QList<ActionGraphPicture::Image> right = imagesOf(picture, "arrow:right");
    ASSERT_EQ(right.size(), 1);
    // The same two checks with x and y exchanged, for a triangle that narrows to the right.
    EXPECT_GT(qAlpha(right.first().image.pixel(28, 18)), 0) << "its point at the right";
    EXPECT_EQ(qAlpha(right.first().image.pixel(28, 4)), 0);
    for (int folded : { 1, 2, 3 }) {
        const auto piece = std::find_if(picture.pieces().cbegin(), picture.pieces().cend(), [folded](const auto &p) {
            return p.key == QStringLiteral("box:%1").arg(folded);
        });
        // A folded box keeps an empty piece in the list instead of losing it, so its place in the
        // drawing order is still there when the group opens.
        ASSERT_NE(piece, picture.pieces().cend()) << "box " << folded << " keeps its place";
        EXPECT_EQ(piece->count, 0) << "drawn empty";
    }
}

// Edits report to the graph view made last; once any view goes, none hears until another is made.
TEST_F(ObjectActionGraphItemTest, EditsReportOnlyToTheViewMadeLast)
{
    GraphChangeRecorder first;
    // Held in an optional so that it can be destroyed in the middle of the test, before the
    // recorders around it.
    std::optional<GraphChangeRecorder> second(std::in_place);
    ActionGraphChanges::notifyGraphItemChanged(A, 1, -1);
    EXPECT_TRUE(first.take().isEmpty());
    EXPECT_EQ(second->take(), QList<ActionGraphChanges::Item>({ { A, 1, -1 } }));

    {
        // The braces limit the item's life. While it exists it is the view made last and takes the
        // reports from the second recorder; its end must not hand them back.
        ObjectActionGraphItem item;
        QSignalSpy redrawn(&item, &ObjectActionGraphItem::graphChanged);
        ActionGraphChanges::notifyGraphItemChanged(A, 2, -1);
        EXPECT_TRUE(QTest::qWaitFor([&redrawn] { return redrawn.count() > 0; })) << "the item made last redraws";
        EXPECT_TRUE(second->take().isEmpty());
    }
    ActionGraphChanges::notifyGraphItemChanged(A, 3, -1);
    EXPECT_TRUE(first.take().isEmpty() && second->take().isEmpty()) << "the item went, so no view hears";

    GraphChangeRecorder third;
    // The second recorder is no longer the one that gets the reports, yet its destruction still
    // cuts off the third.
    second.reset();
    ActionGraphChanges::notifyGraphItemChanged(A, 4, -1);
    EXPECT_TRUE(third.take().isEmpty()) << "a view that went ends the reports for all";
}

// Elements drawn since the last reset lie over the others; a reset draws every one in list order.
TEST_F(ObjectActionGraphGestureTest, ElementsMadeSinceTheLastResetDrawOnTop)
{
    // The result is not used. Drawing once settles which elements already exist, so the group
    // added next counts as made since the last reset.
    drawingOrder();
    const int groupId = ActionGraphEdit(*object).appendNewGroup(0, 0);
    const QString newGroup = QStringLiteral("group:%1").arg(groupId);
    QStringList order = drawingOrder();
    EXPECT_GT(order.indexOf(newGroup), order.indexOf("box:6")) << "the new group over every box";
    EXPECT_LT(order.indexOf(newGroup), order.indexOf("focus")) << "the focus frame stays on top";
    EXPECT_LT(order.indexOf("group:7"), order.indexOf("box:1")) << "the others keep their places";
    item.refresh();
    order = drawingOrder();
    EXPECT_LT(order.indexOf(newGroup), order.indexOf("box:1")) << "after a reset groups lie under the boxes";
}

// The common actions' group shows its own colour while others are dimmed by a pick, until it is
// asked to be drawn again.
TEST_F(ObjectActionGraphGestureTest, TheCommonActionsGroupTakesThePicksDimmingOnlyWhenRedrawn)
{
    const QRectF commonRect(680, -32, 140, 100);
    // Written field by field into the object. The dimmed colour expected below is half of each of
    // 200, 100 and 50 with the alpha unchanged.
    for (const auto &value : QList<QPair<const char *, double>> {
                 { "x", commonRect.x() }, { "y", commonRect.y() }, { "width", commonRect.width() },
                 { "height", commonRect.height() }, { "r", 200 }, { "g", 100 }, { "b", 50 }, { "a", 255 } })
        object->commonActionGroup.setField(value.first, value.second);
    object->setValue("commonActionSettingFlag", true);
    const QColor own(200, 100, 50, 255), dimmed(100, 50, 25, 255);
    // The pick is started for group 7, so the common group is one of the others that a pick dims.
    item.startActionSelecting(7);
    EXPECT_TRUE(hasRect(item.picture(), commonRect, own)) << "made afresh by the pick, in its own colour";

    QSignalSpy redrawn(&item, &ObjectActionGraphItem::graphChanged);
    item.refreshTypeIdList(QVariantList { QVariantList { G, ObjectData::kCommonActionGroupId } });
    // The request is carried out later, so the test waits for the signal before it looks at the
    // colour.
    ASSERT_TRUE(QTest::qWaitFor([&redrawn] { return redrawn.count() > 0; }));
    EXPECT_TRUE(hasRect(item.picture(), commonRect, dimmed)) << "asked again, it follows the pick";
    // Ends the pick, so the next startActionSelecting() begins a new one and does not continue
    // with the group as it was redrawn.
    item.onRightPressed();
    item.startActionSelecting(7);
    EXPECT_TRUE(hasRect(item.picture(), commonRect, own)) << "the next pick starts afresh";
}

// An action's shortcut boxes lie over its own box, so one moved onto the box stays in sight.
TEST_F(ObjectActionGraphGestureTest, ShortcutBoxesLieOverTheirActionsBox)
{
    addShortcutOfAction6At600();
    ObjAction::Shortcut &shortcut = object->getAction(6)->shortcutList.last();
    const QRectF own = object->getAction(6)->getCoord(-1);
    // The shortcut now covers 488 to 536 by 8 to 56 and overlaps the box at (480, 0), so the order
    // of the two decides what is seen.
    shortcut.setField("x", own.x() + 8);
    shortcut.setField("y", own.y() + 8);
    item.refresh();
    const ActionGraphPicture shown = item.picture();
    const QList<ActionGraphPicture::Rect> &rects = shown.rects();
    // Rectangles later in the list are drawn over earlier ones, so a larger index means further
    // up. A rectangle that is not found gives -1, which the assertions below rule out before the
    // two are compared.
    const auto indexOf = [&rects](const QRectF &rect) {
        for (int i = 0; i < rects.size(); i++) {
            if (rects[i].rect == rect)
                return i;
        }
        return -1;
    };
    const int box = indexOf(own);
    const int overlying = indexOf(object->getAction(6)->getCoord(0));
    ASSERT_GE(box, 0);
    ASSERT_GE(overlying, 0);
    EXPECT_GT(overlying, box);
}

namespace {

// An animation whose one motion, "Stand" with id 1 as every animation's first motion has, shows
// a picture of one colour in its first direction.
AnimationData *oneColourAnimation(int id, const QColor &color)
{
    const QJsonObject direction { { "id", 1 }, { "name", "Down" }, { "timelineInfoList", QJsonArray() },
                                  { "frameList", QJsonArray() } };
    const QJsonObject motion { { "id", 1 }, { "name", "Stand" }, { "directionList", QJsonArray { direction } } };
    AnimationData *animation = AnimationData::fromJson(JsonWrapper(QJsonObject {
            { "id", id }, { "name", QString("animation %1").arg(id) }, { "type", 0 }, { "folder", false },
            { "resourceInfoList", QJsonArray() }, { "motionList", QJsonArray { motion } } }));
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(color);
    // The picture is set after loading, since the record has an empty timeline and frame list and
    // so describes no picture of its own.
    animation->motionList[0].directionList[0].image = picture;
    return animation;
}

} // namespace

// A box shows the picture of its motion in the object's animation as it is now: another
// animation with a motion of the same id shows its own picture, and a reset or a request to
// draw the box again takes the picture afresh.
TEST_F(ObjectActionGraphGestureTest, ABoxShowsTheIconOfTheObjectsAnimationAsItIsNow)
{
    project.collection<AnimationData>().appendData(oneColourAnimation(1, Qt::red));
    project.collection<AnimationData>().appendData(oneColourAnimation(2, Qt::blue));
    // The id is written directly for the start; the later change goes through setAnimationId(),
    // which also looks after the motions that the actions name.
    object->setValue("animationId", 1);
    object->getAction(6)->setField("animMotionId", 1);
    const auto iconColour = [this] {
        const QList<ActionGraphPicture::Image> icons = imagesOf(item.picture(), "icon:");
        // Anything but a single icon gives an invalid colour, which equals none of the expected
        // ones, so a missing or doubled icon fails too.
        return icons.size() == 1 ? icons.first().image.pixelColor(0, 0) : QColor();
    };
    ASSERT_EQ(iconColour(), QColor(Qt::red));
    object->setAnimationId(2);
    ASSERT_EQ(object->getAction(6)->intField("animMotionId"), 1) << "the motion of the same name kept its id";
    EXPECT_EQ(iconColour(), QColor(Qt::blue)) << "the old animation's picture";
    item.refresh();
    EXPECT_EQ(iconColour(), QColor(Qt::blue)) << "the old animation's picture after a reset";

    // The same animation, motion and direction with a new picture that no capture announced.
    QImage &shown = project.collection<AnimationData>().getData(2)->motionList[0].directionList[0].image;
    const QList<std::pair<const char *, std::function<void()>>> drawnAgain {
        { "reset", [this] { item.refresh(); } },
        { "box asked for", [this] { item.refreshActionIdList({ 6 }); } },
        { "focused box asked for", [this] {
             item.setFocusGraphItem(A, 6, -1);
             item.updateFocusItem();
         } },
    };
    // Each colour differs from the one before it and from the blue at the start, so an icon that
    // was not taken afresh is noticed in every pass.
    const QList<QColor> colours { Qt::green, Qt::yellow, Qt::cyan };
    for (int i = 0; i < drawnAgain.size(); i++) {
        const QColor before = iconColour();
        // The change alone must not show. The item goes on using the picture it took earlier until
        // one of the three requests is made, and only that request may bring the new colour.
        shown.fill(colours.at(i));
        EXPECT_EQ(iconColour(), before) << drawnAgain.at(i).first << ": the picture is kept between frames";
        QSignalSpy redrawn(&item, &ObjectActionGraphItem::graphChanged);
        drawnAgain.at(i).second();
        ASSERT_TRUE(QTest::qWaitFor([&redrawn] { return redrawn.count() > 0; })) << drawnAgain.at(i).first;
        EXPECT_EQ(iconColour(), colours.at(i)) << drawnAgain.at(i).first;
    }
}

// A shortcut box made since the last reset draws over every element made before it; a reset
// puts it back just over its action's box.
TEST_F(ObjectActionGraphGestureTest, AShortcutBoxMadeLaterDrawsOverWhatWasThereBefore)
{
    const int linkId = ActionGraphEdit(*object).appendNewLink({ A, 1, -1 }, { A, 6, -1 });
    const QString linkPiece = QStringLiteral("link:%1").arg(linkId);
    item.refresh();
    // As the refresh and this drawing come before makeShortcut(), all boxes and the link count as
    // older than the shortcut box.
    drawingOrder();
    // Action 1 had no shortcut, so the new one has the index 0, which is also the last part of its
    // piece key.
    const int index = item.makeShortcut(1);
    ASSERT_EQ(index, 0);
    QStringList order = drawingOrder();
    const int shortcut = order.indexOf("shortcut:1:0");
    ASSERT_GE(shortcut, 0);
    EXPECT_GT(shortcut, order.indexOf("box:6")) << "under the boxes after its action's";
    EXPECT_GT(shortcut, order.indexOf(linkPiece)) << "under the links";
    EXPECT_LT(shortcut, order.indexOf("focus")) << "the focus frame stays on top";
    item.refresh();
    order = drawingOrder();
    // Box 1 is the first box, so right after it means under all the other boxes again.
    EXPECT_EQ(order.indexOf("shortcut:1:0"), order.indexOf("box:1") + 1) << "after a reset it follows its action";
}

// Pieces that only change places are stacked in their new order.
TEST(ActionGraphNodesTest, PiecesThatOnlyChangePlacesAreRestacked)
{
    FakeNodeFactory factory;
    ActionGraphNodes nodes;
    // The boxes overlap, so a wrong stacking order would also be a wrong picture, not just another
    // order of nodes.
    const QHash<QString, QRectF> boxes { { "a", QRectF(0, 0, 10, 10) }, { "b", QRectF(5, 5, 10, 10) },
                                         { "c", QRectF(10, 10, 10, 10) } };
    const auto pictureOf = [&](const QStringList &keys) {
        ActionGraphPicture picture;
        for (const QString &key : keys) {
            picture.beginPiece(key);
            picture.addRect(boxes.value(key), Qt::blue);
        }
        return picture;
    };
    std::unique_ptr<QSGNode> root(nodes.update(nullptr, pictureOf({ "a", "b", "c" }), factory));
    const auto stacked = [&] {
        QList<QRectF> rects;
        for (QSGNode *child = root->firstChild(); child; child = child->nextSibling())
            rects.append(nodesOf<FakeRectangleNode>(child).first()->rect());
        return rects;
    };
    // The nodes are listed before the second update, so the check at the end can tell that c,
    // third here, moved to the front as the same node.
    const QList<QSGNode *> built = [&] {
        QList<QSGNode *> list;
        for (QSGNode *child = root->firstChild(); child; child = child->nextSibling())
            list.append(child);
        return list;
    }();
    EXPECT_EQ(nodes.update(root.get(), pictureOf({ "c", "a", "b" }), factory), root.get());
    EXPECT_EQ(stacked(), QList<QRectF>({ boxes["c"], boxes["a"], boxes["b"] }));
    EXPECT_EQ(root->firstChild(), built.at(2)) << "the piece's own node, moved";
}
