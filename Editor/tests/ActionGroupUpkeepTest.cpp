/*
 * Checks how joining, leaving, collapsing and expanding an action group change which links of a
 * graph are drawn and what its bunch links hold. Each test loads a small graph built as JSON,
 * hides by hand what its starting state would not draw, and then calls ActionGroupUpkeep or
 * ActionGraphEdit on the fixture's object. The fourth argument of link is the type: 0 for a plain
 * link, 1 for an open bunch, 2 for a close bunch, the last two listing the plain links they stand
 * for.
 */
#include "ActionGraphFixture.h"
#include "MessageCapture.h"
#include "ProjectData/ActionGraphEdit.h"
#include "ProjectData/ActionGroupUpkeep.h"
#include "GraphChangeRecorder.h"
#include "quick/ActionGraphChanges.h"

#include <optional>

namespace {

using namespace actiongraph;

class ActionGroupUpkeepTest : public ActionGraphTestBase
{
protected:
    // The id must name an existing link, since the looked-up pointer is followed unchecked here
    // and in hide; linkAt is the way to ask about a link that may be gone.
    bool visible(int linkId) const { return object->getActionLink(linkId)->boolField("visible"); }
    void hide(int linkId) { object->getActionLink(linkId)->setField("visible", false); }
    // Finds bunches by what they join, because a bunch made by the upkeep gets an id the test
    // cannot know beforehand.
    QList<int> bunches(int fromType, int fromId, int toType, int toId, int linkType) const
    {
        QList<int> ids;
        for (const ObjActionLink *l : object->getLinkListByEnds(fromType, fromId, -1, toType, toId, -1, linkType))
            ids.append(l->id());
        return ids;
    }
    const ObjActionLink *linkAt(int id) const { return object->getActionLink(id); }
};

// Group 7 holds actions 1 and 2, whose unlike links 1 and 2 go to action 3 outside any group;
// close bunch 3 counts both. Group 8 holds action 4 with a link into group 7's action 1.
QJsonObject crossingLinks()
{
    // The differing memo is what makes link 2 unlike link 1, so group 7 has no open bunch here,
    // just close ones.
    QJsonObject other = link(2, end(A, 2), end(A, 3), 0);
    other.insert("memo", "unlike");
    return objectJson({ action(1, 0, 0, 64, 64), action(2, 0, 100, 64, 64), action(3, 300, 0, 64, 64),
                        action(4, 300, 300, 64, 64) },
                      { link(1, end(A, 1), end(A, 3), 0), other, link(3, end(G, 7), end(A, 3), 2, { 1, 2 }),
                        link(4, end(A, 4), end(A, 1), 0), link(5, end(G, 8), end(G, 7), 2, { 4 }),
                        link(6, end(A, 4), end(G, 7), 2, { 4 }), link(7, end(G, 8), end(A, 1), 2, { 4 }) },
                      { group(7, { 1, 2 }), group(8, { 4 }) });
}

} // namespace

TEST_F(ActionGroupUpkeepTest, CollapsingShowsTheBunchLinksAndExpandingTheLinksAgain)
{
    load(crossingLinks());
    for (int id : { 3, 5, 6, 7 })
        hide(id);
    ActionGroupUpkeep groups(*object);
    // The recorder sits in an optional so that it can be ended by hand: it takes the changes of
    // the collapse and is gone before undo and redo make changes of their own.
    std::optional<GraphChangeRecorder> recorder(std::in_place);
    // The sequence gathers the group's field and the changed links into one undo step, which the
    // single undo below depends on.
    undoRedo.beginSequence("collapse");
    groups.setGroupCollapsed(7, true);
    undoRedo.endSequence();
    const QList<ActionGraphChanges::Item> reported = recorder->take();
    recorder.reset();
    EXPECT_TRUE(object->getActionGroup(7)->boolField("collapsed"));
    EXPECT_FALSE(visible(1));
    EXPECT_FALSE(visible(2));
    EXPECT_TRUE(visible(3)) << "the close bunch to an action in no group is drawn";
    EXPECT_FALSE(visible(4)) << "the link into a member is hidden";
    EXPECT_TRUE(visible(6)) << "the far end of the bunch into the group is an expanded group's action";
    EXPECT_FALSE(visible(5)) << "the far group is expanded";
    for (const ActionGraphChanges::Item &item : { ActionGraphChanges::Item { G, 7, -1 }, { A, 1, -1 }, { A, 2, -1 } })
        EXPECT_TRUE(reported.contains(item)) << item.type << item.id;

    undoRedo.undo();
    EXPECT_FALSE(object->getActionGroup(7)->boolField("collapsed")) << "one step takes the collapse back";
    EXPECT_TRUE(visible(1));
    EXPECT_FALSE(visible(3));
    undoRedo.redo();
    EXPECT_TRUE(visible(3));

    // Collapsing the far group too: the bunch between the two groups is the one drawn.
    groups.setGroupCollapsed(8, true);
    // Bunches 5, 6 and 7 stand for the same link 4, and the two groups decide which is drawn: 6
    // while just group 7 is collapsed, 5 once both are.
    EXPECT_TRUE(visible(5));
    EXPECT_FALSE(visible(6));
    EXPECT_FALSE(visible(7));

    const int steps = undoRedo.undoStack()->count();
    groups.setGroupCollapsed(8, true);
    EXPECT_EQ(undoRedo.undoStack()->count(), steps) << "the state it already has records nothing";

    groups.setGroupCollapsed(8, false);
    groups.setGroupCollapsed(7, false);
    EXPECT_TRUE(visible(1));
    EXPECT_TRUE(visible(2));
    EXPECT_TRUE(visible(4));
    for (int id : { 3, 5, 6, 7 })
        EXPECT_FALSE(visible(id)) << id;

    MessageCapture messages;
    groups.setGroupCollapsed(99, true);
    EXPECT_EQ(messages.count("groupData not found"), 1);
}

TEST_F(ActionGroupUpkeepTest, ExpandingKeepsLinksBehindTheirOpenBunchHidden)
{
    // The group starts collapsed, with link 1 represented twice: by open bunch 2 and by close
    // bunch 3. Collapsed, link 3 is the one drawn; expanded, the open bunch takes over and link 1
    // must stay hidden behind it.
    load(objectJson({ action(1, 0, 0, 64, 64), action(3, 300, 0, 64, 64) },
                    { link(1, end(A, 1), end(A, 3), 0), link(2, end(G, 7), end(A, 3), 1, { 1 }),
                      link(3, end(G, 7), end(A, 3), 2, { 1 }) },
                    { group(7, { 1 }, true) }));
    for (int id : { 1, 2 })
        hide(id);
    ActionGroupUpkeep(*object).setGroupCollapsed(7, false);
    EXPECT_TRUE(visible(2));
    EXPECT_FALSE(visible(1));
    EXPECT_FALSE(visible(3));
}

TEST_F(ActionGroupUpkeepTest, AnActionJoiningAGroupJoinsItsBunchLinks)
{
    // Action 2 brings two links along. Link 2 matches link 1 and so should enter both existing
    // bunches, while link 6 leads into group 9 and has no bunch from group 7 yet.
    QJsonObject json = objectJson({ action(1, 0, 0, 64, 64), action(2, 0, 100, 64, 64), action(3, 300, 0, 64, 64),
                                    action(5, 300, 300, 64, 64), action(6, 500, 300, 64, 64) },
                                  { link(1, end(A, 1), end(A, 3), 0), link(2, end(A, 2), end(A, 3), 0),
                                    link(4, end(G, 7), end(A, 3), 1, { 1 }), link(5, end(G, 7), end(A, 3), 2, { 1 }),
                                    link(6, end(A, 2), end(A, 5), 0) },
                                  { group(7, { 1 }), group(9, { 5, 6 }) });
    load(json);
    hide(1);
    hide(5);
    ActionGraphEdit edit(*object);
    undoRedo.beginSequence("join");
    edit.addActionToGroup(7, 2);
    undoRedo.endSequence();
    EXPECT_EQ(linkAt(4)->actionLinkIdList, QSet<int>({ 1, 2 })) << "the alike link joins the open bunch";
    EXPECT_FALSE(visible(2));
    // The stored num follows the size of the member set, here from 1 to 2.
    EXPECT_EQ(linkAt(5)->intField("num"), 2);
    EXPECT_EQ(linkAt(5)->actionLinkIdList, QSet<int>({ 1, 2 }));
    const QList<int> toAction = bunches(G, 7, A, 5, 2);
    ASSERT_EQ(toAction.size(), 1) << "a new close bunch to the other group's action";
    EXPECT_EQ(linkAt(toAction.first())->intField("num"), 1);
    EXPECT_FALSE(visible(toAction.first())) << "hidden while the group is expanded";
    const QList<int> toGroup = bunches(G, 7, G, 9, 2);
    ASSERT_EQ(toGroup.size(), 1);
    EXPECT_FALSE(visible(toGroup.first())) << "shown only when both groups are collapsed";

    undoRedo.undo();
    EXPECT_EQ(object->getActionGroup(7)->actionIdList, QList<int>({ 1 }));
    EXPECT_EQ(linkAt(4)->actionLinkIdList, QSet<int>({ 1 }));
    EXPECT_TRUE(visible(2));
    EXPECT_TRUE(bunches(G, 7, G, 9, 2).isEmpty());

    // An unlike link dissolves the open bunch; its member is drawn again.
    object->getActionLink(2)->setField("memo", "unlike");
    // Links 1 and 2 now differ, so when action 2 joins, open bunch 4 cannot stand for both and
    // goes away; the group being expanded, link 1 is drawn itself.
    edit.addActionToGroup(7, 2);
    EXPECT_TRUE(bunches(G, 7, A, 3, 1).isEmpty());
    EXPECT_TRUE(visible(1));
}

TEST_F(ActionGroupUpkeepTest, AnActionLeavingAGroupTakesItsLinksOutOfTheBunchLinks)
{
    load(objectJson({ action(1, 0, 0, 64, 64), action(2, 0, 100, 64, 64), action(3, 300, 0, 64, 64) },
                    { link(1, end(A, 1), end(A, 3), 0), link(2, end(A, 2), end(A, 3), 0),
                      link(4, end(G, 7), end(A, 3), 1, { 1, 2 }), link(5, end(G, 7), end(A, 3), 2, { 1, 2 }) },
                    { group(7, { 1, 2 }) }));
    for (int id : { 1, 2, 5 })
        hide(id);
    ActionGraphEdit edit(*object);
    edit.removeActionFromGroup(7, 2);
    EXPECT_EQ(object->getActionGroup(7)->actionIdList, QList<int>({ 1 }));
    EXPECT_TRUE(visible(2)) << "the link of the action outside is drawn";
    EXPECT_FALSE(visible(1)) << "the remaining member's link stays behind the open bunch";
    EXPECT_EQ(linkAt(4)->actionLinkIdList, QSet<int>({ 1 }));
    EXPECT_EQ(linkAt(5)->actionLinkIdList, QSet<int>({ 1 }));
    EXPECT_EQ(linkAt(5)->intField("num"), 1);

    // Removing the last member leaves no link to stand for, so both bunches go and link 1 is drawn
    // directly.
    edit.removeActionFromGroup(7, 1);
    EXPECT_FALSE(linkAt(4)) << "an empty group keeps no bunch links";
    EXPECT_FALSE(linkAt(5));
    EXPECT_TRUE(visible(1));
}

TEST_F(ActionGroupUpkeepTest, RemainingAlikeMembersFormAnOpenBunchWhenTheOddOneLeaves)
{
    // Link 3 goes to the same action as links 1 and 2 but differs in memo, which is why the group
    // starts without an open bunch.
    QJsonObject odd = link(3, end(A, 4), end(A, 3), 0);
    odd.insert("memo", "unlike");
    load(objectJson({ action(1, 0, 0, 64, 64), action(2, 0, 100, 64, 64), action(4, 0, 200, 64, 64),
                      action(3, 300, 0, 64, 64) },
                    { link(1, end(A, 1), end(A, 3), 0), link(2, end(A, 2), end(A, 3), 0), odd },
                    { group(7, { 1, 2, 4 }) }));
    ActionGraphEdit(*object).removeActionFromGroup(7, 4);
    const QList<int> open = bunches(G, 7, A, 3, 1);
    ASSERT_EQ(open.size(), 1) << "exactly one bunch for the two alike links";
    EXPECT_EQ(linkAt(open.first())->actionLinkIdList, QSet<int>({ 1, 2 }));
    EXPECT_TRUE(visible(open.first()));
    EXPECT_FALSE(visible(1));
    EXPECT_FALSE(visible(2));
    EXPECT_TRUE(visible(3));
}
