/*
 * Exercises edits of an action graph on small JSON graphs, partly through ActionGraphEdit on the
 * loaded object and partly through ProjectData calls that name the object by its id 5. A typical
 * case loads a graph, makes an edit inside an undoRedo sequence, checks the object, then undoes
 * and checks that the former state is back. Three link types recur: 0 is a plain link, 1 an open
 * bunch and 2 a closed bunch, and bunches list the plain links they stand for. Refused edits are
 * recognised by their captured log messages.
 */
#include "ActionGraphFixture.h"
#include "CommandFixture.h"
#include "MessageCapture.h"
#include "ProjectData/ActionGraphEdit.h"

#include <QCoreApplication>
#include <functional>
#include <QTranslator>

namespace {

using namespace actiongraph;

// Adds short readers for the state that the cases compare before and after an edit. They read the
// object afresh on each call, so they also hold after an undo.
class ActionGraphEditTest : public ActionGraphTestBase
{
protected:
    // The link must exist, since the pointer is used unchecked; cases that expect a removed link
    // test getActionLink itself.
    bool visible(int linkId) const { return object->getActionLink(linkId)->boolField("visible"); }
    int initialAction() const { return object->field("initialActionId").toInt(); }
    // Counts top-level undo steps: a whole sequence is one step, however many edits it holds.
    int steps() const { return undoRedo.undoStack()->count(); }
};

// An action box with three shortcut boxes stacked below it at y 100, 150 and 200, which gives the
// valid shortcut indexes 0 to 2.
QJsonObject shortcutAction(int id)
{
    QJsonObject json = action(id, 0, 0, 120, 60);
    QJsonArray shortcuts;
    for (int i = 0; i < 3; i++)
        shortcuts.append(QJsonObject { { "x", 0.0 }, { "y", 100.0 + 50 * i }, { "width", 60.0 }, { "height", 30.0 } });
    json.insert("shortcutList", shortcuts);
    return json;
}

// Like end(), but the link is attached to one shortcut box of the action instead of the action
// box, where the index is -1.
QJsonArray shortcutEnd(int id, int shortcut)
{
    return QJsonArray { A, id, shortcut };
}

} // namespace

// A new action is named in the language of the window.
TEST_F(ActionGraphEditTest, NewActionsAreNamedInTheShippedTranslations)
{
    // The expected names differ from the untranslated "action001" that the next test gets, so a
    // translation that silently failed to apply would show up even for English.
    const struct {
        const char *language;
        QString name;
    } cases[] = {
        { "en_US", "Actions001" },
        { "ja_JP", QString::fromUtf8("アクション001") },
    };
    // Both rounds load into the same project, so each object gets an id of its own: 10, then 11.
    int objectId = 10;
    for (const auto &c : cases) {
        QJsonObject json = objectJson({}, {}, {});
        json.insert("id", objectId++);
        load(json);
        QTranslator translator;
        ASSERT_TRUE(translator.load(c.language, EDITOR_TRANSLATIONS_DIR)) << c.language;
        // The name is looked up while the action is appended, so the translator has to be
        // installed by then. It is removed before the checks, so a failing check cannot leave it
        // active for later tests.
        QCoreApplication::installTranslator(&translator);
        ActionGraphEdit(*object).appendNewAction(0, 0, -1);
        QCoreApplication::removeTranslator(&translator);
        ASSERT_EQ(object->actionList.size(), 1);
        EXPECT_EQ(object->actionList.at(0).textField("name"), c.name) << c.language;
    }
}

TEST_F(ActionGraphEditTest, NewBoxesTakeFreeIdsNumberedNamesAndTheFirstActionStarts)
{
    load(objectJson({}, {}, {}));
    const int before = initialAction();
    ActionGraphEdit edit(*object);
    // The sequence joins the four additions into one undo step, which is why a single undo()
    // further down empties both lists and restores the initial action.
    undoRedo.beginSequence("add");
    // The last argument is the group to join, -1 for none. Ids count up from 1 in an empty object.
    EXPECT_EQ(edit.appendNewAction(10, 20, -1), 1);
    EXPECT_EQ(edit.appendNewAction(300, 20, -1), 2);
    const int groupId = edit.appendNewGroup(0, 200);
    const int grouped = edit.appendNewAction(10, 240, groupId);
    undoRedo.endSequence();
    ASSERT_EQ(object->actionList.size(), 3);
    EXPECT_EQ(object->actionList.at(0).textField("name"), "action001");
    EXPECT_EQ(object->actionList.at(1).textField("name"), "action002");
    EXPECT_EQ(object->actionList.at(0).doubleField("width"), 168.0);
    EXPECT_EQ(object->actionList.at(0).doubleField("height"), 48.0);
    // Only the first action added to an empty object becomes the initial one; the second and the
    // grouped one do not replace it.
    EXPECT_EQ(initialAction(), 1) << "later actions leave the start alone";
    const ObjActionGroup *group = object->getActionGroup(groupId);
    ASSERT_TRUE(group);
    EXPECT_EQ(group->textField("name"), "group001");
    EXPECT_EQ(group->doubleField("width"), 16.0 * 8 + 8);
    EXPECT_EQ(group->doubleField("height"), 32.0);
    EXPECT_EQ(group->actionIdList, QList<int>({ grouped }));

    undoRedo.undo();
    EXPECT_TRUE(object->actionList.isEmpty()) << "one step takes it all back";
    EXPECT_TRUE(object->actionGroupList.isEmpty());
    EXPECT_EQ(initialAction(), before);
}

// The common actions' group lists the common actions alone: an action of the object's own that
// is added or pasted into it stays outside any group.
TEST_F(ActionGraphEditTest, TheCommonActionsGroupTakesNoActionOfTheObjectsOwn)
{
    load(objectJson({ action(1, 0, 0, 96, 48) }, {}, {}));
    // The list is filled by hand with id 20, which is no action of this object. It must come out
    // of both rounds as exactly { 20 }.
    object->commonActionGroup.actionIdList = { 20 };
    const int common = ObjectData::kCommonActionGroupId;
    // A copy rather than a pointer, because adding actions can reallocate the list that getAction
    // points into.
    const ObjAction copied = *object->getAction(1);
    const struct {
        const char *way;
        std::function<int(ActionGraphEdit &)> add;
    } cases[] = {
        { "appended", [&](ActionGraphEdit &edit) { return edit.appendNewAction(0, 100, common); } },
        { "pasted", [&](ActionGraphEdit &edit) { return edit.pasteAction(copied, 0, 200, common); } },
    };
    for (const auto &c : cases) {
        ActionGraphEdit edit(*object);
        const int id = c.add(edit);
        ASSERT_TRUE(object->getAction(id)) << c.way;
        EXPECT_EQ(object->commonActionGroup.actionIdList, QList<int>({ 20 })) << c.way;
        // Not being in the common list is not enough: the lookup from action to group must also
        // find no group for the new action.
        EXPECT_EQ(ActionGraphUpkeep(*object).getGroupIdByActionId(id), -1) << c.way;
    }
}

TEST_F(ActionGraphEditTest, NewLinksTakeTheLastColourAndMeetTheBoxOutlines)
{
    load(objectJson({ action(1, 0, 0, 64, 64), action(2, 300, 0, 64, 64), action(3, 0, 300, 64, 64) }, {},
                    { group(7, { 3 }) }));
    // The arguments run alpha, red, green, blue: the new link below reads back a = 200 and r = 10.
    project.setObjLinkLastColor(200, 10, 20, 30);
    ActionGraphEdit edit(*object);
    const int before = steps();
    MessageCapture messages;
    // Action 9 does not exist. The result is -1 with one message, and the unchanged step count
    // shows that nothing has to be undone after a refusal.
    EXPECT_EQ(edit.appendNewLink({ A, 1, -1 }, { A, 9, -1 }), -1);
    EXPECT_EQ(messages.count("actionId2 not found"), 1);
    EXPECT_EQ(steps(), before) << "a missing box is refused before anything is recorded";

    const int plain = project.appendNewObjLink(5, 1, 2);
    ASSERT_GE(plain, 0);
    const ObjActionLink *made = object->getActionLink(plain);
    EXPECT_EQ(made->intField("r"), 10);
    EXPECT_EQ(made->intField("a"), 200);
    // The points lie on the facing edges at half height. Action 1 covers x 0 to 63, as its last
    // pixel is 0 + 64 - 1, and action 2 starts at 300; both have their middle at y 0 + 64 / 2 =
    // 32.
    EXPECT_EQ(made->coordList.first(), QPoint(63, 32));
    EXPECT_EQ(made->coordList.last(), QPoint(300, 32));
    EXPECT_TRUE(visible(plain));
    EXPECT_EQ(object->actionLinkList.size(), 1) << "no bunch between two actions in no group";

    // Action 3 is the only member of group 7, so a link from it to action 1 leaves the group.
    // Besides the hidden plain link this creates two bunches from the group to action 1, one of
    // type 1 and one of type 2.
    const int crossing = project.appendNewObjLink(5, 3, 1);
    EXPECT_FALSE(visible(crossing)) << "the open bunch of the one-member group stands for it";
    EXPECT_EQ(object->getLinkListByEnds(G, 7, -1, A, 1, -1, 1).size(), 1);
    const QList<ObjActionLink *> close = object->getLinkListByEnds(G, 7, -1, A, 1, -1, 2);
    ASSERT_EQ(close.size(), 1);
    // num is the count of plain links that the bunch stands for, here just the crossing one.
    EXPECT_EQ(close.first()->intField("num"), 1);
    EXPECT_EQ(close.first()->intField("r"), 10) << "coloured like its member";
    project.setObjLinkLastColor(255, 0, 0, 0);
}

TEST_F(ActionGraphEditTest, RemovingAnActionTakesItsLinksAndMovesTheStart)
{
    // Links 1, 2 and 3 end at action 1, and bunch 5 stands for link 2 alone. Removing action 1
    // therefore takes all four, and only link 4, between actions 2 and 3, is left.
    QJsonObject json = objectJson({ action(1, 0, 0, 64, 64), action(2, 300, 0, 64, 64), action(3, 0, 300, 64, 64),
                                    action(4, 300, 300, 64, 64) },
                                  { link(1, end(A, 2), end(A, 1), 0), link(2, end(A, 3), end(A, 1), 0),
                                    link(3, end(A, 4), end(A, 1), 0), link(4, end(A, 2), end(A, 3), 0),
                                    link(5, end(G, 7), end(A, 1), 2, { 2 }) },
                                  { group(7, { 3 }) });
    json.insert("initialActionId", 1);
    load(json);
    ActionGraphEdit edit(*object);
    undoRedo.beginSequence("removeObjectAction");
    project.removeObjAction(5, 1, -1);
    undoRedo.endSequence();
    EXPECT_FALSE(object->getAction(1));
    QList<int> links;
    for (const ObjActionLink &l : object->actionLinkList)
        links.append(l.id());
    EXPECT_EQ(links, QList<int>({ 4 })) << "the links into it and the bunch that counted one go";
    EXPECT_EQ(initialAction(), 2);

    // The same object pointer is used after the undo, which relies on undo restoring the object in
    // place.
    undoRedo.undo();
    EXPECT_TRUE(object->getAction(1));
    EXPECT_EQ(object->actionLinkList.size(), 5);
    EXPECT_EQ(initialAction(), 1);

    // Taking the actions away one by one ends with an initial action of -1, the value for an empty
    // graph.
    for (int id : { 1, 2, 3, 4 })
        edit.removeAction(id);
    EXPECT_EQ(initialAction(), -1);
}

// References to the action from outside the graph are cleared before it leaves its group.
TEST_F(ActionGraphEditTest, RemovingAGroupedActionClearsItsReferencesFirst)
{
    // Action 2 holds command 4, which runs action 1 of object 5. That reference has to become -1
    // when action 1 goes, or the command would name an action that no longer exists.
    QJsonObject runner = action(2, 300, 0, 64, 64);
    runner.insert("objCommandList", QJsonArray { runAction(4, 5, 1) });
    load(objectJson({ action(1, 0, 0, 64, 64), runner }, {}, { group(7, { 1 }) }));
    undoRedo.beginSequence("removeObjectAction");
    project.removeObjAction(5, 1, -1);
    undoRedo.endSequence();
    EXPECT_EQ(object->getAction(2)->objCommandList.at(0).payload()->intField("actionId"), -1);
    // The step's first edit keeps its name when later edits of the object merge into it.
    const QUndoCommand *step = undoRedo.undoStack()->command(0);
    ASSERT_TRUE(step && step->childCount() > 0);
    EXPECT_TRUE(step->child(0)->text().contains("commandId:4")) << step->child(0)->text().toStdString();
    undoRedo.undo();
    EXPECT_EQ(object->getAction(2)->objCommandList.at(0).payload()->intField("actionId"), 1);
    EXPECT_EQ(object->getActionGroup(7)->actionIdList, QList<int>({ 1 }));
}

TEST_F(ActionGraphEditTest, RemovingAShortcutBoxReanchorsTheLinksOnIt)
{
    // The factors 450 and 900 differ from each other and from the default -1, so the checks can
    // tell which end was reset and which was kept.
    QJsonObject onOne = link(2, shortcutEnd(1, 1), end(A, 2), 0);
    onOne.insert("endPointFactor", QJsonArray { 450, 900 });
    load(objectJson({ shortcutAction(1), action(2, 300, 0, 64, 64) },
                    { link(1, shortcutEnd(1, 0), end(A, 2), 0), onOne, link(3, shortcutEnd(1, 2), end(A, 2), 0) }, {}));
    ActionGraphEdit edit(*object);
    undoRedo.beginSequence("removeObjectAction");
    edit.removeActionShortcut(1, 1);
    undoRedo.endSequence();
    EXPECT_EQ(object->getAction(1)->shortcutList.size(), 2);
    // Removing shortcut 1 of 0, 1 and 2 touches each link differently: the one on 0 stays, the one
    // on 1 falls back to the action box at -1, and the one on 2 moves down to 1 because its box
    // did.
    EXPECT_EQ(object->getActionLink(1)->ends[0].shortcutIndex, 0);
    EXPECT_EQ(object->getActionLink(2)->ends[0].shortcutIndex, -1);
    // The stored place belonged to the outline of the removed box, so it returns to -1 for that
    // end only.
    EXPECT_EQ(object->getActionLink(2)->endPointFactor[0], -1);
    EXPECT_EQ(object->getActionLink(2)->endPointFactor[1], 900) << "the other end keeps its place";
    EXPECT_EQ(object->getActionLink(3)->ends[0].shortcutIndex, 1);
    undoRedo.undo();
    EXPECT_EQ(object->getAction(1)->shortcutList.size(), 3);
    EXPECT_EQ(object->getActionLink(2)->ends[0].shortcutIndex, 1);
    EXPECT_EQ(object->getActionLink(2)->endPointFactor[0], 450);

    MessageCapture messages;
    // The undo brought back three shortcuts, so index 3 is the first one past the end. The second
    // call names an action that does not exist and fails with its own message.
    edit.removeActionShortcut(1, 3);
    edit.removeActionShortcut(9, 0);
    EXPECT_EQ(messages.count("shortcutIndex out of range"), 1);
    EXPECT_EQ(messages.count("actionData not found"), 1);
}

TEST_F(ActionGraphEditTest, ReversingALinkTurnsItsPointsAndFactors)
{
    // Different factors at the two ends make a swap visible; with equal ones a missing swap would
    // pass.
    QJsonObject bent = link(1, end(A, 1), end(A, 2), 0);
    bent.insert("endPointFactor", QJsonArray { 100, 2000 });
    load(objectJson({ action(1, 0, 0, 64, 64), action(2, 300, 0, 64, 64) }, { bent }, {}));
    // Three distinct points replace the two from the fixture, so that the check covers the order
    // of the middle one too.
    object->getActionLink(1)->coordList = { QPoint(1, 1), QPoint(2, 2), QPoint(3, 3) };
    project.reverseObjLink(5, 1);
    const ObjActionLink *reversed = object->getActionLink(1);
    EXPECT_EQ(reversed->ends[0].id, 2);
    EXPECT_EQ(reversed->coordList, QList<QPoint>({ QPoint(3, 3), QPoint(2, 2), QPoint(1, 1) }));
    EXPECT_EQ(reversed->endPointFactor[0], 2000);
    EXPECT_EQ(reversed->endPointFactor[1], 100);
    EXPECT_TRUE(visible(1));

    // Reversing and removing look up the link in the same way, so the unknown id 9 gives the same
    // message twice.
    MessageCapture messages;
    project.reverseObjLink(5, 9);
    project.removeObjLink(5, 9);
    EXPECT_EQ(messages.count("linkData not found"), 2);
}

// A link that stood hidden behind the open bunch of its action's group is drawn once it points
// into the group, where no open bunch stands for it.
TEST_F(ActionGraphEditTest, AReversedLinkIsDrawnAsItsNewEndsAllow)
{
    // Link 1 leaves group 7 through its member action 1, and bunches 2 and 3 both stand for it.
    // After the reversal it runs from action 3 to action 1 and enters the group.
    load(objectJson({ action(1, 0, 0, 64, 64), action(3, 300, 0, 64, 64) },
                    { link(1, end(A, 1), end(A, 3), 0), link(2, end(G, 7), end(A, 3), 1, { 1 }),
                      link(3, end(G, 7), end(A, 3), 2, { 1 }) },
                    { group(7, { 1 }) }));
    // The fixture's link JSON has no visible field, so the hidden state that goes with an open
    // bunch is set by hand.
    object->getActionLink(1)->setField("visible", false);
    project.reverseObjLink(5, 1);
    EXPECT_EQ(object->getActionLink(1)->ends[0].id, 3);
    for (const ObjActionLink &bunch : object->actionLinkList)
        EXPECT_NE(bunch.intField("linkType"), 1) << "the open bunch went with its only member";
    EXPECT_TRUE(visible(1));
}

TEST_F(ActionGraphEditTest, RemovingABunchLinkRemovesTheLinksItStandsFor)
{
    load(objectJson({ action(1, 0, 0, 64, 64), action(2, 0, 100, 64, 64), action(3, 300, 0, 64, 64) },
                    { link(1, end(A, 1), end(A, 3), 0), link(2, end(A, 2), end(A, 3), 0),
                      link(3, end(G, 7), end(A, 3), 2, { 1, 2 }) },
                    { group(7, { 1, 2 }) }));
    project.removeObjLink(5, 3);
    EXPECT_TRUE(object->actionLinkList.isEmpty());
}

TEST_F(ActionGraphEditTest, RemovingAGroupTakesTheLinksItsBunchLinksStandFor)
{
    // Bunches 2 and 3 stand for link 1 out of the group, and bunch 5 for link 4 into it, so both
    // directions are covered. Link 6 joins two actions outside the group.
    load(objectJson({ action(1, 0, 0, 64, 64), action(2, 0, 100, 64, 64), action(3, 300, 0, 64, 64),
                      action(4, 300, 300, 64, 64) },
                    { link(1, end(A, 1), end(A, 3), 0), link(2, end(G, 7), end(A, 3), 1, { 1 }),
                      link(3, end(G, 7), end(A, 3), 2, { 1 }), link(4, end(A, 3), end(A, 2), 0),
                      link(5, end(A, 3), end(G, 7), 2, { 4 }), link(6, end(A, 3), end(A, 4), 0) },
                    { group(7, { 1, 2 }) }));
    object->getActionLink(1)->setField("visible", false);
    undoRedo.beginSequence("removeObjectGroup");
    project.removeObjGroup(5, 7);
    undoRedo.endSequence();
    EXPECT_FALSE(object->getActionGroup(7));
    EXPECT_TRUE(object->getAction(1) && object->getAction(2)) << "the member actions stay";
    QList<int> links;
    for (const ObjActionLink &l : object->actionLinkList)
        links.append(l.id());
    EXPECT_EQ(links, QList<int>({ 6 })) << "only the link that no bunch of the group stood for stays";
    // The undo has to return the removed links with their state as well: link 1 comes back hidden,
    // not with a default visibility.
    undoRedo.undo();
    EXPECT_TRUE(object->getActionGroup(7));
    EXPECT_EQ(object->actionLinkList.size(), 6);
    EXPECT_FALSE(visible(1));
}

TEST_F(ActionGraphEditTest, LinkValuesOfABunchReachItsMembersAndRegroupThem)
{
    load(objectJson({ action(1, 0, 0, 64, 64), action(2, 0, 100, 64, 64), action(3, 300, 0, 64, 64) },
                    { link(1, end(A, 1), end(A, 3), 0), link(2, end(A, 2), end(A, 3), 0),
                      link(3, end(G, 7), end(A, 3), 1, { 1, 2 }) },
                    { group(7, { 1, 2 }) }));
    undoRedo.beginSequence("setObjectActionLink");
    // Written once to bunch 3, the value has to arrive at members 1 and 2 as well. As both receive
    // the same priority they remain alike, and the bunch may go on standing for them.
    project.setObjectActionLinkValue(5, 3, "priority", 4);
    undoRedo.endSequence();
    EXPECT_EQ(object->getActionLink(1)->intField("priority"), 4);
    EXPECT_EQ(object->getActionLink(2)->intField("priority"), 4);
    EXPECT_EQ(object->getActionLink(3)->intField("priority"), 4);
    EXPECT_TRUE(object->getActionLink(3)) << "still alike: the bunch stays";

    // Changing link 2 alone makes it differ from link 1. One open bunch cannot show two different
    // links, so it goes and both are drawn themselves.
    project.setObjectActionLinkValue(5, 2, "memo", "unlike");
    EXPECT_FALSE(object->getActionLink(3)) << "unlike members dissolve their open bunch";
    EXPECT_TRUE(visible(1));
    EXPECT_TRUE(visible(2));

    MessageCapture messages;
    project.setObjectActionLinkValue(5, 1, "noSuchKey", 1);
    EXPECT_EQ(messages.count("ObjActionLink::setValue"), 1);
}

TEST_F(ActionGraphEditTest, ApartPushesNearUnlinkedBoxesAwayAndLeavesFarOnes)
{
    // Two pairs in rows 300 apart, so that only the neighbours within a row matter to each other.
    // The distance counts from the last pixel of the left box: 223 - (100 + 64 - 1) = 60 and 233 -
    // 163 = 70.
    load(objectJson({ action(1, 100, 100, 64, 48), action(2, 223, 100, 64, 48), action(3, 100, 400, 64, 48),
                      action(4, 233, 400, 64, 48) },
                    {}, {}));
    ActionGraphEdit edit(*object);
    edit.applyApart();
    auto x = [this](int id) { return object->getAction(id)->doubleField("x"); };
    // Two passes of 0.75 move each box 1.5 outwards, and a drift of 0.002 is added to every x: 100
    // - 1.5 + 0.002 = 98.502 and 223 + 1.5 + 0.002 = 224.502.
    EXPECT_NEAR(x(1), 98.502, 0.01) << "60 apart: pushed by 0.75 in each of the two passes";
    EXPECT_NEAR(x(2), 224.502, 0.01);
    EXPECT_NEAR(x(3), 100.002, 0.01) << "70 apart: only the tiny drift";
    EXPECT_NEAR(x(4), 233.002, 0.01);

    load(objectJson({}, {}, {}));
    const int steps = undoRedo.undoStack()->count();
    ActionGraphEdit(*object).applyApart();
    EXPECT_EQ(undoRedo.undoStack()->count(), steps) << "no boxes, no change";
}
