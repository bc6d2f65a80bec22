/*
 * Checks the data side of the action graph: where links meet their boxes, how links are queried,
 * compared, edited and reversed, and how filter effects are labelled, set and copied. The graph
 * tests build an object from JSON helpers, hand it to the fixture's project and edit its links and
 * actions. Such edits land on the fixture's undo stack, grouped into one step when they run
 * between beginSequence and endSequence, and the tests count the steps and undo them. Links copied
 * out of the project change in place and leave that stack alone. Problems reported as messages are
 * read through MessageCapture.
 */
#include "MessageCapture.h"
#include "ProjectData.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/ObjectUpkeep.h"
#include "UndoMergeableCommand.h"
#include "UndoRedo.h"
#include "GraphChangeRecorder.h"
#include "quick/ActionGraphChanges.h"
#include "quick/Gui.h"
#include "tool/JsonWrapper.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QUndoStack>

#include <optional>

#include <cmath>
#include <memory>

namespace {

QJsonObject box(int id, double x, double y, double width, double height)
{
    return { { "id", id }, { "name", QString("action %1").arg(id) }, { "objCommandList", QJsonArray() },
             { "x", x }, { "y", y }, { "width", width }, { "height", height } };
}

// An end is written as type, id and shortcut index, with type 0 for an action and -1 for no
// shortcut. A factor of -1 leaves the place of that end automatic. Tests that depend on the points
// set their own after loading.
QJsonObject actionLink(int id, int from, int to, const QJsonArray &factors = { -1, -1 })
{
    return { { "id", id }, { "typeIdPair", QJsonArray { QJsonArray { 0, from, -1 }, QJsonArray { 0, to, -1 } } },
             { "inputConditionList", QJsonArray() }, { "linkConditionList", QJsonArray() },
             { "coordList", QJsonArray { QJsonArray { 0, 0 }, QJsonArray { 1, 1 } } }, { "endPointFactor", factors } };
}

// The object's id is 5, the number that the recorded edits below pass as their first argument.
QJsonObject programJson(const QJsonArray &actions, const QJsonArray &links, int initialActionId = -1)
{
    QJsonObject json { { "id", 5 }, { "name", "object" }, { "initialActionId", initialActionId },
                       { "actionList", actions }, { "actionLinkList", links },
                       { "disappearSetting", QJsonObject { { "objCommandList", QJsonArray() } } },
                       { "moveDispDirectionSetting", QJsonObject() }, { "physicsSetting", QJsonObject { { "nonCollisionGroup", QJsonArray() } } },
                       { "aroundCharacterViewSetting", QJsonObject() } };
    for (const char *list : { "actionGroupList", "fireBulletSettingList", "effectSettingList", "connectSettingList",
                              "viewportLightSettingList", "commonActionSettingList", "invincibleSettingList",
                              "damagedSettingList" })
        json.insert(list, QJsonArray());
    return json;
}

// The links' polylines run between the two boxes' centres.
void joinCentres(ObjectData *object)
{
    for (ObjActionLink &l : object->actionLinkList) {
        // Looks both ends up as actions without asking for their type, so it serves only objects
        // whose links join existing actions.
        const QRectF from = object->getAction(l.ends[0].id)->getCoord(-1);
        const QRectF to = object->getAction(l.ends[1].id)->getCoord(-1);
        l.coordList = { from.center().toPoint(), to.center().toPoint() };
    }
}

// With y growing downward a positive angle turns clockwise on the screen. The result lies between
// -180 and 180, so differences of two angles have to be folded back into that range.
double degrees(const QVector2D &v)
{
    return std::atan2(v.y(), v.x()) * 180.0 / M_PI;
}

class ActionGraphTest : public ::testing::Test
{
protected:
    // Hands the object to the project and keeps a plain pointer to it for the test, which the
    // fixture never deletes. The null check comes first so that a failed read is not appended.
    void load(const QJsonObject &json)
    {
        object = ObjectData::fromJson(JsonWrapper(json));
        ASSERT_TRUE(object);
        project.collection<ObjectData>().appendData(object);
    }

    // The commands that one sequence pushed, with those merged into an earlier one.
    int pushedIn(int step) const
    {
        // A null command counts 0. A child into which two later edits were merged counts 3, itself
        // and those two, so merging cannot hide a push from the tests.
        const QUndoCommand *command = undoRedo.undoStack()->command(step);
        const int children = command ? command->childCount() : 0;
        int count = children;
        for (int i = 0; i < children; i++) {
            if (const auto *merging = dynamic_cast<const UndoMergeableCommand *>(command->child(i)))
                count += merging->mergedCommandCount();
        }
        return count;
    }

    UndoRedo undoRedo;
    ProjectData project;
    ObjectData *object = nullptr;
};

} // namespace

TEST_F(ActionGraphTest, CrossPointsOnRoundedInitialBoxesAndOnBoxCentres)
{
    load(programJson({ box(1, 0, 0, 30, 10), box(2, 100, 0, 40, 60), box(3, 0, 100, 7, 5) },
                    { actionLink(1, 1, 2), actionLink(2, 3, 2) }, 1));
    EXPECT_EQ(ActionLinkGeometry::cornerRadius(30, 10), 5.0f);
    EXPECT_EQ(ActionLinkGeometry::cornerRadius(40, 60), 8.0f);
    EXPECT_TRUE(object->getActionGroupCoord(Gui::TypeAction, 1, -1).initialAction);
    EXPECT_FALSE(object->getActionGroupCoord(Gui::TypeAction, 2, -1).initialAction);

    // An automatic end whose neighbour lies inside its box is the box's centre, in whole halves.
    object->getActionLink(2)->coordList = { QPoint(1, 101), QPoint(2, 102) };
    // The box is 7 by 5 at (0, 100). Its halves are cut to 3 and 2, which gives (3, 102) where the
    // exact centre is (3.5, 102.5). The line has no side to leave by, so the normal below is zero.
    EXPECT_EQ(object->getCrossPoint(2, false, -1), QVector3D(3, 102, 0));
    EXPECT_EQ(object->getEndPointNormal(2, false), QVector2D(0, 0));

    // Fixed positions: 0 is the top-left corner of a square box, 900 its top-right corner.
    const QVector3D topLeft = object->getCrossPoint(2, true, 0);
    EXPECT_NEAR(topLeft.x(), 100.0, 0.01);
    EXPECT_NEAR(topLeft.y(), 0.0, 0.01);
    const QVector3D topRight = object->getCrossPoint(2, true, 900);
    EXPECT_NEAR(topRight.x(), 140.0, 0.01);
    EXPECT_NEAR(topRight.y(), 0.0, 0.01);

    MessageCapture messages;
    EXPECT_EQ(object->getCrossPoint(9, false, -1), QVector3D());
    EXPECT_EQ(object->getEndPointNormal(9, false), QVector2D());
    EXPECT_EQ(messages.count("linkData not found"), 2);
    EXPECT_FALSE(object->getActionGroupCoord(Gui::TypeActionLink, 1, -1).found);
    EXPECT_EQ(messages.count("invalid type"), 1);
}

TEST_F(ActionGraphTest, AutomaticLinksBetweenTheSameBoxesFanOutTwentyDegreesApart)
{
    load(programJson({ box(1, 0, 0, 64, 64), box(2, 300, 0, 64, 64) },
                    { actionLink(1, 1, 2), actionLink(2, 1, 2), actionLink(5, 1, 2), actionLink(6, 1, 2, { 1350, -1 }) }));
    joinCentres(object);
    auto angles = [this](bool destination) {
        QList<long> result;
        for (int id : { 1, 2, 5, 6 }) {
            const double base = destination ? 180.0 : 0.0;
            double turn = degrees(object->getEndPointNormal(id, destination)) - base;
            // Folds the difference into -180 to 180. A normal at 200 degrees comes out of atan2 as
            // -160, and -160 - 180 = -340 folds to 20.
            turn = std::remainder(turn, 360.0);
            result.append(std::lround(turn));
        }
        return result;
    };
    EXPECT_EQ(angles(false), QList<long>({ 0, 20, 40, 0 })) << "a fixed end is not fanned by its siblings";
    // Here the normals point left, so a turn of -20 is 160 degrees, which leans downward just like
    // 20 degrees at the source: both ends bend to the same side. Link 6 is automatic at this end,
    // but with its source fixed it stays at 0 here too.
    EXPECT_EQ(angles(true), QList<long>({ 0, -20, -40, 0 }));

    // One automatic link back turns every link one step further.
    ObjActionLink back = object->actionLinkList.first();
    back.setField("id", 7);
    std::swap(back.ends[0], back.ends[1]);
    object->actionLinkList.append(back);
    joinCentres(object);
    // The turns 0, 20 and 40 become 20, 40 and 60, and link 6 goes from 0 to 20 as well in spite
    // of its fixed source.
    EXPECT_EQ(angles(false), QList<long>({ 20, 40, 60, 20 }));
    EXPECT_EQ(angles(true), QList<long>({ -20, -40, -60, -20 }));
}

TEST_F(ActionGraphTest, LinksAreListedByTheirEndsAndBoxesFaceEachOther)
{
    QJsonObject shortcutLink = actionLink(3, 2, 1);
    // The third number makes the link start at shortcut 0 of action 2 instead of at the action's
    // own box.
    shortcutLink.insert("typeIdPair", QJsonArray { QJsonArray { 0, 2, 0 }, QJsonArray { 0, 1, -1 } });
    QJsonObject withShortcut = box(2, 200, 20, 64, 64);
    withShortcut.insert("shortcutList", QJsonArray { QJsonObject { { "x", 5.0 }, { "y", 6.0 }, { "width", 7.0 }, { "height", 8.0 } } });
    load(programJson({ box(1, 0, 0, 64, 64), withShortcut }, { actionLink(1, 1, 2), actionLink(2, 1, 2), shortcutLink }, 1));

    auto ids = [](const QList<ObjActionLink *> &links) {
        QList<int> result;
        for (const ObjActionLink *l : links)
            result.append(l->id());
        return result;
    };
    // The arguments are type, id and shortcut index of the source, the same three of the
    // destination, and the link type. With -1 throughout every link matches, in the order of the
    // list.
    EXPECT_EQ(ids(object->getLinkListByEnds(-1, -1, -1, -1, -1, -1, -1)), QList<int>({ 1, 2, 3 }));
    EXPECT_EQ(ids(object->getLinkListByEnds(0, 2, -1, -1, -1, -1, -1)), QList<int>({ 3 })) << "shortcuts are not compared";
    EXPECT_EQ(ids(object->getLinkListByEnds(-1, -1, -1, 0, 2, -1, -1)), QList<int>({ 1, 2 }));
    EXPECT_EQ(ids(object->getLinkListByEnds(0, 1, -1, 0, 2, -1, 1)), QList<int>()) << "another link type";

    {
        MessageCapture messages;
        // An index past the shortcuts is reported and answered with the action's own box, so the
        // caller still gets a usable rect.
        EXPECT_EQ(object->getAction(2)->getCoord(3), QRectF(200, 20, 64, 64));
        EXPECT_EQ(messages.count("shortcutIndex out of range"), 1);
        EXPECT_EQ(object->getAction(2)->getCoord(0), QRectF(5, 6, 7, 8));
    }

    // Side by side: the source's right edge faces the destination's left edge; the rounded
    // initial box gives up its radius at top and bottom.
    ActionLinkGeometry::Facing facing;
    ASSERT_TRUE(object->getMutualFacingInfo(*object->getActionLink(1), &facing));
    EXPECT_TRUE(facing.horizontal);
    // The right edge is counted inside the box, 0 + 64 - 1 = 63. With its radius of 8 the initial
    // box offers y 8 to 55, the other box spans 20 to 83, and what they share is 20 to 55.
    EXPECT_EQ(facing.a1, 63);
    EXPECT_EQ(facing.a2, 200);
    EXPECT_EQ(facing.lo1, 20);
    EXPECT_EQ(facing.hi1, 55);
}

TEST_F(ActionGraphTest, PointAndFactorEditsPushOnlyWhatChangedAndUndo)
{
    load(programJson({ box(1, 0, 0, 64, 64), box(2, 300, 0, 64, 64) }, { actionLink(1, 1, 2) }));
    ObjActionLink *l = object->getActionLink(1);
    l->coordList = { QPoint(0, 0), QPoint(1, 1) };

    undoRedo.beginSequence("drag");
    // x stays 1 and only y goes from 1 to 9, so one of the point's two numbers is pushed. The
    // factors set next are already -1 and -1.
    l->setCoord(5, 1, QPoint(1, 9));
    l->setEndPointFactor(5, -1, -1);
    undoRedo.endSequence();
    EXPECT_EQ(pushedIn(0), 1) << "only the changed y; unchanged factors push nothing";
    EXPECT_EQ(l->coordList.at(1), QPoint(1, 9));

    undoRedo.beginSequence("factors");
    l->setEndPointFactor(5, 100, -1);
    undoRedo.endSequence();
    EXPECT_EQ(pushedIn(1), 1);

    // The page's value setter pushes both factors, changed or not.
    undoRedo.beginSequence("setObjectActionLink");
    project.setObjectActionLinkValue(5, 1, "endPointFactor", QVariantList { 100, -1 });
    undoRedo.endSequence();
    EXPECT_EQ(pushedIn(2), 2);
    // Three steps are on the stack, so three undos take back the setter's step, the factors and
    // the drag, in that order.
    undoRedo.undo();
    undoRedo.undo();
    undoRedo.undo();
    EXPECT_EQ(l->coordList.at(1), QPoint(1, 1));
    EXPECT_EQ(l->endPointFactor[0], -1);

    // A link outside the project is changed directly.
    ObjActionLink loose = *l;
    // The index is 0 after the undos, and a recorded edit would raise it to 1. The copy belongs to
    // no project, so it stays 0.
    loose.setCoord(5, 0, QPoint(7, 7));
    EXPECT_EQ(loose.coordList.at(0), QPoint(7, 7));
    EXPECT_EQ(undoRedo.undoStack()->index(), 0);
}

TEST_F(ActionGraphTest, ShortcutEditsAreCheckedAndLinkRecordsDeleteWithUndo)
{
    QJsonObject action = box(1, 0, 0, 64, 64);
    action.insert("shortcutList", QJsonArray { QJsonObject { { "x", 1.0 } }, QJsonObject { { "x", 2.0 } } });
    load(programJson({ action, box(2, 300, 0, 64, 64) }, { actionLink(1, 1, 2), actionLink(2, 2, 1) }));
    {
        MessageCapture messages;
        object->getAction(1)->setShortcutValue(5, 2, "x", 3.0);
        // Two shortcuts have the indexes 0 and 1, so 2 is the first one out of range. The count is
        // asserted because the next line takes the first warning, which an empty list does not
        // have.
        ASSERT_EQ(messages.count("shortcutIndex out of range"), 1);
        EXPECT_TRUE(messages.warnings().first().contains("5 2 2"));
    }
    object->getAction(1)->setShortcutValue(5, 1, "width", 30.0);
    EXPECT_EQ(object->getAction(1)->shortcutList.at(1).doubleField("width"), 30.0);
    object->getActionLink(2)->setShortcutIndex(5, true, 1);
    EXPECT_EQ(object->getActionLink(2)->ends[1].shortcutIndex, 1);

    // Held in an optional so that reset() can end the recording in the middle of the test, before
    // the undo further down.
    std::optional<GraphChangeRecorder> recorder(std::in_place);
    // The link's JSON names no visibility, and setting true changes nothing, so a link read that
    // way is visible.
    object->getActionLink(1)->setVisible(5, -1, true);
    EXPECT_TRUE(recorder->take().isEmpty()) << "the same value reports nothing";
    const int before = undoRedo.undoStack()->index();
    object->getActionLink(1)->setVisible(5, -1, false);
    EXPECT_EQ(undoRedo.undoStack()->index(), before + 1);
    EXPECT_EQ(recorder->take(), QList<ActionGraphChanges::Item>({ { Gui::TypeActionLink, 1, -1 } }));

    undoRedo.beginSequence("delete");
    object->removeLinkSub(1);
    // No link has the id 42. Its removal pushes nothing, which is why the step counts one command
    // and not two.
    object->removeLinkSub(42);
    undoRedo.endSequence();
    recorder.reset();
    EXPECT_EQ(pushedIn(undoRedo.undoStack()->index() - 1), 1);
    EXPECT_FALSE(object->getActionLink(1));
    undoRedo.undo();
    ASSERT_TRUE(object->getActionLink(1));
    // The undo puts the link back at its old place at the front of the list, with the hidden state
    // it had when it was deleted.
    EXPECT_EQ(object->actionLinkList.first().id(), 1);
    EXPECT_FALSE(object->actionLinkList.first().boolField("visible"));
}

TEST_F(ActionGraphTest, LinkQueriesCompareWhatABunchLinkMayStandFor)
{
    load(programJson({ box(1, 0, 0, 64, 64), box(2, 300, 0, 64, 64) }, { actionLink(1, 1, 2), actionLink(2, 2, 1) }));
    // Works on a copy of the list, so hiding its links leaves those of the project as they are.
    QList<ObjActionLink> links = object->actionLinkList;
    links[0].setField("visible", false);
    links[1].setField("visible", false);
    EXPECT_FALSE(ObjectData::isLinkedVisibly(0, 1, 0, 2, links)) << "hidden links join nothing";
    links[1].setField("visible", true);
    EXPECT_TRUE(ObjectData::isLinkedVisibly(0, 1, 0, 2, links)) << "a visible link from B to A counts";

    ObjActionLink blank;
    blank.setField("noInput", true);
    blank.setField("useInput", true);
    EXPECT_FALSE(blank.isConfigured());
    blank.ends[1] = { Gui::TypeActionGroup, 3, -1 };
    EXPECT_TRUE(blank.isConfigured()) << "a link to a group box is configured without conditions";

    ObjActionLink a = object->actionLinkList.at(0);
    ObjActionLink b = a;
    b.ends[0].id = 9;
    b.coordList.clear();
    std::unique_ptr<LinkInputCondition> one(LinkInputCondition::fromJson(JsonWrapper(QJsonObject { { "id", 1 } })));
    std::unique_ptr<LinkInputCondition> two(LinkInputCondition::fromJson(JsonWrapper(QJsonObject { { "id", 2 }, { "operationKeyId", 4 } })));
    ASSERT_TRUE(one && two);
    a.inputConditionList = { *one, *two };
    b.inputConditionList = { *two, *one };
    EXPECT_TRUE(a.hasSameSettings(b)) << "another start, other points and another order are alike";
    b.setField("memo", "other");
    EXPECT_FALSE(a.hasSameSettings(b));

    // Conditions compare their numbers exactly: 0.1 + 0.2 is not 0.3.
    b.setField("memo", a.textField("memo"));
    ObjActionLinkCondition compared;
    compared.setField("id", 1);
    compared.setField("type", 17);
    compared.payload()->setField("compareValue", 0.3);
    // The copy needs a payload of its own. If both shared one, the next line would change the
    // value in the first condition too, and the last comparison would find the links alike.
    ObjActionLinkCondition near = compared;
    near.payload()->setField("compareValue", 0.1 + 0.2);
    a.linkConditionList = { compared };
    b.linkConditionList = { compared };
    EXPECT_TRUE(a.hasSameSettings(b));
    b.linkConditionList = { near };
    EXPECT_FALSE(a.hasSameSettings(b)) << "a compared value a rounding apart";
}

TEST(FilterEffectLabel, NamesTheTypeWithItsLevelOrColourAndDuration)
{
    FilterEffect mosaic;
    mosaic.setField("effectType", 1);
    mosaic.setField("mosaic", 20);
    // The duration counts 300 to the second, so 450 reads as 1.5 seconds.
    mosaic.setField("duration300", 450);
    EXPECT_EQ(mosaic.getLabel(), "Mosaic 20% 1.5sec.");

    FilterEffect fill;
    fill.setField("effectType", 9);
    fill.setField("fillA", 128);
    fill.setField("fillR", 255);
    fill.setField("fillG", 0);
    fill.setField("fillB", 0);
    fill.setField("duration300", 300);
    EXPECT_EQ(fill.getLabel(), "Fill color Opacity:128 RGB(255, 0, 0) 1sec.");

    FilterEffect unknown;
    unknown.setField("effectType", 12);
    EXPECT_EQ(unknown.getLabel(), QString());

    // The pages hand the stored JSON text; empty or unreadable text labels nothing.
    EXPECT_EQ(ProjectData::getFilterEffectLabel(R"({"effectType": 1, "mosaic": 20, "duration300": 450})"),
              "Mosaic 20% 1.5sec.");
    EXPECT_EQ(ProjectData::getFilterEffectLabel(QString()), QString());
    EXPECT_EQ(ProjectData::getFilterEffectLabel("not json"), QString());
}

// A value set by name is stored as an integer; a name the effect lacks (compared exactly) is
// reported and changes nothing.
TEST(FilterEffectValue, NamedValuesAreIntegersAndOtherNamesAreReported)
{
    FilterEffect effect;
    // A double and a text both end up as integers: 20.0 as 20 and "12" as 12.
    effect.setValue("mosaic", 20.0);
    effect.setValue("fillR", "12");
    EXPECT_EQ(effect.field("mosaic"), QVariant(20));
    EXPECT_EQ(effect.field("fillR"), QVariant(12));
    const FilterEffect before = effect;
    for (const char *name : { "Mosaic", "noSuchKey", "" }) {
        MessageCapture messages;
        effect.setValue(name, 5);
        EXPECT_TRUE(messages.hasWarning("FilterEffect::setValue")) << name;
        EXPECT_EQ(messages.count("unknown propertyName"), 1) << name;
        EXPECT_TRUE(effect == before) << name;
    }
}

// A copy is a new object beside the copied one; an assignment takes the values only.
TEST(FilterEffectObject, ACopySharesTheParentAndAnAssignmentKeepsTheTargetsOwn)
{
    // The owner has to be declared before its children. Locals are destroyed in reverse order, so
    // each effect leaves the owner's list first; an owner destroyed earlier would delete children
    // that live on the stack.
    QObject owner;
    FilterEffect original(&owner);
    original.setField("effectType", 9);
    original.setField("fillR", 12);
    EXPECT_EQ(original.parent(), &owner);
    EXPECT_EQ(FilterEffect().intField("effectType"), 1) << "the defaults";

    const FilterEffect copy(original);
    EXPECT_EQ(copy.parent(), &owner);
    EXPECT_TRUE(copy == original);
    EXPECT_EQ(owner.children().size(), 2);

    QObject other;
    FilterEffect target(&other);
    target.setObjectName("kept");
    target = original;
    EXPECT_TRUE(target == original);
    EXPECT_EQ(target.parent(), &other);
    EXPECT_EQ(target.objectName(), "kept");

    const FilterEffect alone;
    EXPECT_EQ(FilterEffect(alone).parent(), nullptr) << "a member's copy stays without a parent";
}

TEST(ObjectUpkeepTest, OwnerIdsMapToWhereTheirSwitchesAreLookedUp)
{
    // -2 becomes the id given as second argument, -5 and -6 become -1, and -1, -3 and -4 become
    // -5. The ids 0 and 12 come back unchanged.
    const struct {
        int owner;
        int expected;
    } cases[] = { { -2, 7 }, { -5, -1 }, { -6, -1 }, { -1, -5 }, { -3, -5 }, { -4, -5 }, { 0, 0 }, { 12, 12 } };
    for (const auto &c : cases)
        EXPECT_EQ(ObjectUpkeep::sanitizeOwnerId(c.owner, 7), c.expected) << c.owner;

    // Two new conditions have the same id. A sort needs a comparison that is false both ways for
    // equal elements, so a "less or equal" would break it.
    LinkInputCondition a;
    LinkInputCondition b;
    EXPECT_FALSE(ObjectUpkeep::inputConditionIdLess(a, b));
    EXPECT_FALSE(ObjectUpkeep::inputConditionIdLess(b, a)) << "equal ids are in no order";
}

TEST_F(ActionGraphTest, ReversingALinkTwiceRestoresItAndUndoes)
{
    load(programJson({ box(1, 0, 0, 64, 64), box(2, 300, 0, 64, 64) }, { actionLink(1, 1, 2, { 3, 7 }) }));
    ObjActionLink loose = object->actionLinkList.first();
    // The two ends differ in type, id and shortcut index, so a swap that forgot one of the three
    // would show. Three points show in the same way that the whole line is turned and not just its
    // ends.
    loose.ends[0] = { 0, 5, 1 };
    loose.ends[1] = { 2, 9, -1 };
    loose.coordList = { QPoint(1, 1), QPoint(2, 2), QPoint(3, 3) };
    const ObjActionLink original = loose;
    ObjectUpkeep::reverseLinkEnds(*object, loose);
    EXPECT_EQ(loose.ends[0], (ObjActionLink::End { 2, 9, -1 }));
    EXPECT_EQ(loose.coordList, QList<QPoint>({ QPoint(3, 3), QPoint(2, 2), QPoint(1, 1) }));
    EXPECT_EQ(loose.endPointFactor[0], 7);
    ObjectUpkeep::reverseLinkEnds(*object, loose);
    EXPECT_EQ(loose.coordList, original.coordList);
    EXPECT_EQ(loose.ends[1], original.ends[1]);
    EXPECT_EQ(undoRedo.undoStack()->count(), 0) << "a link outside the project changes in place";

    ObjActionLink &recorded = object->actionLinkList.first();
    // The link in the project changes its ends, factors and points, and still one undo takes all
    // of it back. No sequence is opened here, so the function itself has to make it one step.
    ObjectUpkeep::reverseLinkEnds(*object, recorded);
    EXPECT_EQ(recorded.ends[0].id, 2);
    EXPECT_EQ(undoRedo.undoStack()->count(), 1);
    undoRedo.undo();
    EXPECT_EQ(recorded.ends[0].id, 1);
    EXPECT_EQ(recorded.endPointFactor[0], 3);
}
